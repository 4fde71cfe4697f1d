#include "frame/qt_prompts.h"

#include "frame/dialog_buttons.h"
#include "frame/placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

namespace {

// The window the user sees: the dialog's parent once that is on screen; else, as a window may ask
// something while it is being built, before it is shown, the active window or any on screen.
const QWidget* shownWindow(const QWidget& dialog) {
    if (const QWidget* parent = dialog.parentWidget(); parent && parent->window()->isVisible())
        return parent->window();
    if (const QWidget* active = QApplication::activeWindow(); active && active != &dialog)
        return active;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != &dialog && window->isVisible() && window->windowType() == Qt::Window)
            return window;
    return nullptr;
}

// The window manager draws the title in the dialog's frame, often in bold, beside the window's icon
// and its buttons, and cuts it where they leave too little room. Their size is unknown before the
// dialog is framed; an icon and three buttons with their spacing take about eight lines' height.
int titleWidth(const QWidget& dialog) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(dialog.windowTitle()) + 8 * metrics.height();
}

// A dialog sizes itself to its layout each time it lays itself out, so the room for the title goes
// into the layout: in a row of its own, across every column of a grid.
void makeRoomForTitle(QDialog& dialog) {
    QLayout* layout = dialog.layout();
    if (!layout)
        return;
    const QMargins margins = layout->contentsMargins();
    auto* room = new QSpacerItem(titleWidth(dialog) - margins.left() - margins.right(), 0);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(room);
    layout->activate();
}

// A dialog with whole button labels in the program's words, wide enough for its title and centred
// over the window the user sees, or else the screen: Qt centres a dialog over its parent even while
// that is not on screen. Both are done as it is about to appear, when it has its layout and size.
template <class Dialog> class PlacedDialog final : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* event) override {
        if (!event->spontaneous()) {
            NameStandardButtons(*this);
            DropButtonIconsRightToLeft(*this);
            makeRoomForTitle(*this);
        }
        Dialog::showEvent(event);
        if (event->spontaneous())
            return;
        if (const QWidget* window = shownWindow(*this))
            centreFrame(*this, frameMarginsOf(*window), frameGeometryOf(*window));
        else if (const QScreen* screen = this->screen())
            centreFrame(*this, {}, screen->availableGeometry());
    }
};

// The prompt's field runs left to right, as numbers do in every language the program speaks.
// Left to find its direction itself, an empty field asks the input method, and Qt 6.4's Wayland
// plug-in crashes answering on a compositor that has no seat. Qt sets a field's direction only as
// the keyboard's direction key does.
void writeLeftToRight(QInputDialog& dialog) {
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &leftToRight);
    }
}

} // namespace

void QtPrompts::runMessage(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    PlacedDialog<QMessageBox> box(
        icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, title,
        QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    run(box);
}

std::optional<QString> QtPrompts::runPrompt(QWidget* parent, const QString& prompt,
                                            const QString& title, const QString& initial) {
    PlacedDialog<QInputDialog> dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    writeLeftToRight(dialog);
    if (run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtPrompts::closeBoxes() {
    for (QDialog* box : m_running)
        box->reject();
}

int QtPrompts::run(QDialog& box) {
    m_running.push_back(&box);
    const int result = box.exec();
    m_running.pop_back();
    return result;
}
