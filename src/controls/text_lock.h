#pragma once

// TextLock: the numeric-entry field. A one-line box, Text1, that lets only number keys change its
// text: digits, space, backspace, delete, period and minus, from the main keyboard or the keypad.
// Text that arrives otherwise (pasted, dropped, from an input method) keeps only the characters
// those keys type. Text written through the Text property is filtered again, more strictly: only
// digits, spaces, backspace characters and periods survive, so a minus sign is dropped there.
// Focus requests on the field go to Text1, which is also its focusProxy().

#include <QVariantMap>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QLineEdit;
QT_END_NAMESPACE

class TextLock : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
public:
    // The value of Text that is never saved, being the default.
    static constexpr const char* kDefaultText = "123465789";

    explicit TextLock(QWidget* parent = nullptr);

    QString Text() const;
    // Filtered assignment (FilterText).
    void setText(const QString& NewText);

    // Restores Text from a window's saved values, keeping the current text when none was saved.
    void ReadProperties(const QVariantMap& saved);
    // Saves Text, unless it is the default.
    void WriteProperties(QVariantMap& saved) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QKeyEvent& event);
    void showContextMenu(const QContextMenuEvent& event);
    bool drop(QDropEvent& event);
    void insertTypeable(const QString& text);

    QLineEdit* m_text1;
};
