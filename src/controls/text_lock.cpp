#include "controls/text_lock.h"

#include "controls/entry_rules.h"
#include "controls/number_alignment.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyle>

namespace {

// Text1 is 15 twips, one pixel, smaller than the field each way.
constexpr int kInnerMarginPixels = 1;

const QString kTextKey = QStringLiteral("Text");

// The Windows virtual-key code of a key the field may let through, or 0 for any other key. The
// keypad is known by its modifier, where the codes give it values of its own.
int windowsKeyCode(const QKeyEvent& event) {
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? entry::kKeypadDigitKey0 : entry::kDigitKey0) + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Space:
        return entry::kSpaceKey;
    case Qt::Key_Backspace:
        return entry::kBackspaceKey;
    case Qt::Key_Delete:
        return entry::kDeleteKey;
    case Qt::Key_Period:
        return keypad ? entry::kKeypadPointKey : entry::kPeriodKey;
    case Qt::Key_Minus:
        return keypad ? entry::kKeypadMinusKey : entry::kMinusKey;
    default:
        return 0;
    }
}

// Shift+1 has the key of the digit but types '!', so an allowed key must also type an allowed
// character. Judging the character rather than the Shift state keeps layouts that need Shift for
// digits working.
bool keyMayEdit(const QKeyEvent& event) {
    const int code = windowsKeyCode(event);
    if (!entry::KeyAllowed(code))
        return false;
    if (code == entry::kBackspaceKey || code == entry::kDeleteKey)
        return true;
    return entry::AllTypeable(event.text().toStdU16String());
}

QString typeableOnly(const QString& text) {
    return QString::fromStdU16String(entry::KeepTypeable(text.toStdU16String()));
}

} // namespace

TextLock::TextLock(QWidget* parent) : QWidget(parent), m_text1(new QLineEdit(this)) {
    m_text1->setObjectName(QStringLiteral("Text1"));
    // The keys it refuses make no sound or sign, so a screen reader user is told up front.
    m_text1->setAccessibleDescription(tr("Only digits, space, point and minus are accepted"));
    m_text1->installEventFilter(this);
    AlignNumbersToReadingStart(*m_text1);
    setFocusProxy(m_text1);
}

QString TextLock::Text() const {
    return m_text1->text();
}

void TextLock::setText(const QString& NewText) {
    m_text1->setText(QString::fromStdU16String(entry::FilterText(NewText.toStdU16String())));
}

void TextLock::ReadProperties(const QVariantMap& saved) {
    setText(saved.contains(kTextKey) ? saved.value(kTextKey).toString() : Text());
}

void TextLock::WriteProperties(QVariantMap& saved) const {
    // The default is never stored, so a field holding it restores to whatever it holds then.
    if (Text() == QLatin1String(kDefaultText))
        saved.remove(kTextKey);
    else
        saved.insert(kTextKey, Text());
}

void TextLock::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // In right-to-left the field is mirrored like the window around it: the margin goes left.
    m_text1->setGeometry(QStyle::visualRect(
        layoutDirection(), rect(),
        QRect(0, 0, width() - kInnerMarginPixels, height() - kInnerMarginPixels)));
}

bool TextLock::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_text1)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Left unaccepted, Ctrl+X reaches the window's File > Exit instead of cutting.
        return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cut);
    case QEvent::KeyPress:
        return keyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        showContextMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::Drop:
        return drop(*static_cast<QDropEvent*>(event));
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the platform has one.
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        if (mouse.button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        m_text1->deselect();
        insertTypeable(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    case QEvent::InputMethod: {
        auto& input = *static_cast<QInputMethodEvent*>(event);
        input.setCommitString(typeableOnly(input.commitString()), input.replacementStart(),
                              input.replacementLength());
        return false;
    }
    default:
        return false;
    }
}

bool TextLock::keyPress(QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        insertTypeable(QGuiApplication::clipboard()->text());
        return true;
    }
    if (keyMayEdit(event))
        return false;
    // Any other key reaches Text1 while it is read-only, as if locked for that key alone: it can
    // still move the caret, select, copy or move the focus, but it cannot edit.
    const bool wasReadOnly = m_text1->isReadOnly();
    m_text1->setReadOnly(true);
    static_cast<QObject*>(m_text1)->event(&event);
    m_text1->setReadOnly(wasReadOnly);
    return true;
}

void TextLock::showContextMenu(const QContextMenuEvent& event) {
    QMenu* menu = m_text1->createStandardContextMenu();
    // The line edit names its items only by their captions, which it translates itself (Qt's own
    // translation, not the program's: the caption is passed as a name so that the program's
    // translation tools leave it to Qt).
    const char* const paste = "&Paste";
    for (QAction* item : menu->actions()) {
        if (item->text().startsWith(QLineEdit::tr(paste))) {
            disconnect(item, &QAction::triggered, m_text1, nullptr);
            connect(item, &QAction::triggered, this,
                    [this] { insertTypeable(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

bool TextLock::drop(QDropEvent& event) {
    const QString text = event.mimeData()->text();
    // A drag within Text1 only moves what is already there.
    if (event.source() == m_text1 || entry::AllTypeable(text.toStdU16String()))
        return false;
    QMimeData typeable;
    typeable.setText(typeableOnly(text));
    QDropEvent filtered(event.position(), event.possibleActions(), &typeable, event.buttons(),
                        event.modifiers());
    static_cast<QObject*>(m_text1)->event(&filtered);
    event.setDropAction(filtered.dropAction());
    event.setAccepted(filtered.isAccepted());
    return true;
}

void TextLock::insertTypeable(const QString& text) {
    m_text1->insert(typeableOnly(text));
}
