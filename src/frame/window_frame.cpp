#include "frame/window_frame.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

struct FrameDesign {
    const char* caption;
    int clientWidth;
    int clientHeight;
    Twips separator;
    const char* temperatureItem;
};

// The texts of the frame, translated where they are shown.
QString translated(const char* text) {
    return QCoreApplication::translate("WindowFrame", text);
}

FrameDesign designOf(WindowId id) {
    switch (id) {
    case WindowId::Form1:
        return {QT_TRANSLATE_NOOP("WindowFrame", "Temprature converter"),
                4080,
                1680,
                {-500, 0, 5170, 30},
                QT_TRANSLATE_NOOP("WindowFrame", "&Temperature converneter")};
    case WindowId::Form2:
        return {QT_TRANSLATE_NOOP("WindowFrame", "Number to Time Converter"),
                3210,
                2475,
                {-500, 0, 4300, 30},
                QT_TRANSLATE_NOOP("WindowFrame", "&Temperature converter")};
    case WindowId::Form3:
        break;
    }
    return {QT_TRANSLATE_NOOP("WindowFrame", "Currency Converter"),
            3660,
            2475,
            {-500, 0, 5800, 30},
            QT_TRANSLATE_NOOP("WindowFrame", "&Temperature converter")};
}

QAction* addItem(QMenu& menu, const char* name, const char* caption, QKeySequence shortcut) {
    QAction* item = menu.addAction(translated(caption));
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

// The window's own View item carries a fixed mark. Only it is checkable: styles draw an empty
// box beside an unchecked checkable item, and the others carry no mark at all.
void markOwnViewItem(QAction& item) {
    item.setCheckable(true);
    item.setChecked(true);
    QObject::connect(&item, &QAction::triggered, &item, [&item] { item.setChecked(true); });
}

QAction& ownViewItem(const WindowFrame& frame, WindowId id) {
    switch (id) {
    case WindowId::Form1:
        return *frame.mnuTC;
    case WindowId::Form2:
        return *frame.mnuNTC;
    case WindowId::Form3:
        break;
    }
    return *frame.mnuCC;
}

// F10 opens the first menu, as on other desktops; Qt's menu bar only answers Alt.
void openFirstMenuOnF10(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, bar,
                     [bar] { bar->setActiveAction(bar->actions().value(0)); });
}

} // namespace

void nameControl(QObject& control, const char* name, int index) {
    control.setObjectName(index < 0
                              ? QLatin1String(name)
                              : QLatin1String(name) + QLatin1Char('_') + QString::number(index));
}

WindowFrame setUpWindowFrame(QMainWindow& window, WindowId id) {
    const FrameDesign design = designOf(id);
    window.setWindowTitle(translated(design.caption));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setAttribute(Qt::WA_DeleteOnClose);

    auto* surface = new QWidget(&window);
    window.setCentralWidget(surface);
    // The window takes exactly the size of its menu bar and client area, and follows the client
    // area when a window changes its height.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    WindowFrame frame{surface, TwipsLayout(*surface),
                      nullptr, nullptr,
                      nullptr, nullptr,
                      nullptr, nullptr,
                      nullptr, nullptr,
                      nullptr};

    auto* separator = new QFrame(surface);
    nameControl(*separator, "Frame1");
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    frame.layout.place(*separator, design.separator);

    QMenuBar* bar = window.menuBar();
    frame.mnuFile = bar->addMenu(translated(QT_TRANSLATE_NOOP("WindowFrame", "&File")));
    nameControl(*frame.mnuFile, "mnuFile");
    frame.mnuExit = addItem(*frame.mnuFile, "mnuExit", QT_TRANSLATE_NOOP("WindowFrame", "&Exit"),
                            QKeySequence(Qt::CTRL | Qt::Key_X));
    // Ctrl+Q quits on every desktop; Ctrl+X, the one the menu shows, stays for those used to it.
    frame.mnuExit->setShortcuts({frame.mnuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q)});

    frame.mnuView = bar->addMenu(translated(QT_TRANSLATE_NOOP("WindowFrame", "&View")));
    nameControl(*frame.mnuView, "mnuView");
    frame.mnuTC = addItem(*frame.mnuView, "mnuTC", design.temperatureItem,
                          QKeySequence(Qt::CTRL | Qt::Key_F1));
    frame.mnuNTC = addItem(*frame.mnuView, "mnuNTC",
                           QT_TRANSLATE_NOOP("WindowFrame", "&Numbers to Time converter"),
                           QKeySequence(Qt::CTRL | Qt::Key_F2));
    frame.mnuCC =
        addItem(*frame.mnuView, "mnuCC", QT_TRANSLATE_NOOP("WindowFrame", "&Currency converter"),
                QKeySequence(Qt::CTRL | Qt::Key_F3));
    markOwnViewItem(ownViewItem(frame, id));

    frame.mnuHelp = bar->addMenu(translated(QT_TRANSLATE_NOOP("WindowFrame", "&Help")));
    nameControl(*frame.mnuHelp, "mnuHelp");
    // F1 alone is help on every desktop; Ctrl+F1 is the View menu's.
    frame.mnuKeys =
        addItem(*frame.mnuHelp, "mnuKeys", QT_TRANSLATE_NOOP("WindowFrame", "&Keyboard Shortcuts"),
                QKeySequence(Qt::Key_F1));
    frame.mnuAbout = addItem(*frame.mnuHelp, "mnuAbout",
                             QT_TRANSLATE_NOOP("WindowFrame", "&About Converter"), QKeySequence());
    openFirstMenuOnF10(window);
    return frame;
}

QMenu* addWindowMenu(QMainWindow& window, const QString& title) {
    QMenuBar* bar = window.menuBar();
    auto* menu = new QMenu(title, bar);
    const auto* help = window.findChild<QMenu*>(QStringLiteral("mnuHelp"));
    bar->insertMenu(help ? help->menuAction() : nullptr, menu);
    return menu;
}

void finishWindowFrame(WindowFrame& frame, WindowId id, int clientHeightTwips) {
    const FrameDesign design = designOf(id);
    // The client size comes first: labels must stay inside it, and in right-to-left the controls
    // are placed from its right edge.
    frame.layout.setClientSize(design.clientWidth,
                               clientHeightTwips > 0 ? clientHeightTwips : design.clientHeight);
    frame.layout.apply();
}
