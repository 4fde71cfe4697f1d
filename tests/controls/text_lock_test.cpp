/*
 * Checks the TextLock field as a user meets it. Each test gets a fresh window holding the lock and
 * a plain QLineEdit after it, focused on the lock's inner field "Text1". Keys, shortcuts, pastes,
 * drops and input-method text go to that inner field, and the result is read back through Text().
 * Typed and arriving text keep the minus sign, while the Text property and saved properties filter
 * it out. Cleanup destroys the window and then checks that the watchdog recorded no closed
 * dialogs.
 */
#include "controls/text_lock.h"

#include "modal_watchdog.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

// How text reaches the field other than by typing.
enum class Arrival { CtrlV, ShiftInsert, ContextMenu, Drop, InputMethod };
// Needed so Arrival can be a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Arrival)

class TextLockTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedNumbersGoIn_data();
    void typedNumbersGoIn();
    void refusedKeysChangeNothing_data();
    void refusedKeysChangeNothing();
    void editingAndMovingKeysWork();
    void tabMovesTheFocusOn();
    void ctrlXIsLeftToTheWindow();
    void arrivingTextKeepsTypeableCharacters_data();
    void arrivingTextKeepsTypeableCharacters();
    void textWritesAreFiltered_data();
    void textWritesAreFiltered();
    void savedTextRoundTrips();
    void innerBoxIsOnePixelSmaller_data();
    void innerBoxIsOnePixelSmaller();

private:
    // Looks the inner field up by object name and dereferences it, so the lock must keep a child
    // named "Text1".
    QLineEdit& text1() { return *m_lock->findChild<QLineEdit*>(QStringLiteral("Text1")); }

    ModalWatchdog m_watchdog;
    // Owns the whole window; resetting it in cleanup deletes the lock and m_next with it.
    std::unique_ptr<QWidget> m_window;
    TextLock* m_lock = nullptr;
    // The next widget in tab order, which Tab must move focus to.
    QLineEdit* m_next = nullptr;
};

void TextLockTest::init() {
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_lock = new TextLock(m_window.get());
    m_lock->setMinimumSize(120, 24);
    m_next = new QLineEdit(m_window.get());
    layout->addWidget(m_lock);
    layout->addWidget(m_next);
    m_window->show();
    m_window->activateWindow();
    // Key clicks need an active window, so init waits for it before moving focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_lock->setFocus();
    // Waits until focus has reached the inner field, since every key test sends its keys there.
    QTRY_VERIFY(text1().hasFocus());
}

void TextLockTest::cleanup() {
    // The window goes first so that any dialog left open is dealt with before the watchdog is
    // checked.
    m_window.reset();
    QVERIFY(m_watchdog.closedDialogs.isEmpty());
}

void TextLockTest::typedNumbersGoIn_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("main keyboard") << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("keypad") << Qt::KeyboardModifiers(Qt::KeypadModifier);
    // Some layouts need Shift for the digits; what is typed is still a digit.
    QTest::newRow("shift held") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TextLockTest::typedNumbersGoIn() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // Covers every digit, minus, point and space once, each with the row's modifier.
    for (const char key : QByteArray("-12.5 0346789"))
        QTest::keyClick(&text1(), key, modifiers);
    QCOMPARE(m_lock->Text(), QStringLiteral("-12.5 0346789"));
    QVERIFY(!text1().isReadOnly());
}

void TextLockTest::refusedKeysChangeNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Each row sends a key code together with the character it produces, because the two can
    // differ: Key_1 under Shift gives "!".
    const auto row = [](const char* name, Qt::Key key, const char* text,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::newRow(name) << int(key) << QString::fromLatin1(text) << modifiers;
    };
    row("letter", Qt::Key_A, "a");
    row("Shift+1 on the digit's key", Qt::Key_1, "!", Qt::ShiftModifier);
    row("Shift+1 as the symbol's key", Qt::Key_Exclam, "!", Qt::ShiftModifier);
    row("Shift+minus", Qt::Key_Underscore, "_", Qt::ShiftModifier);
    row("comma", Qt::Key_Comma, ",");
    row("keypad plus", Qt::Key_Plus, "+", Qt::KeypadModifier);
    row("Ctrl+X", Qt::Key_X, "\x18", Qt::ControlModifier);
    row("Ctrl+Z", Qt::Key_Z, "\x1a", Qt::ControlModifier);
}

// The whole text is selected first, so that a refused key that typed or deleted anything shows.
void TextLockTest::refusedKeysChangeNothing() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QTest::keyClicks(&text1(), "12");
    text1().selectAll();
    QTest::sendKeyEvent(QTest::Click, &text1(), Qt::Key(key), text, modifiers);
    QCOMPARE(m_lock->Text(), QStringLiteral("12"));
    QVERIFY(!text1().isReadOnly());
}

void TextLockTest::editingAndMovingKeysWork() {
    // Cleared so the later clipboard check can only pass through this test's own copy.
    QApplication::clipboard()->clear();
    QTest::keyClicks(&text1(), "123");
    QTest::keyClick(&text1(), Qt::Key_Left);
    QTest::keyClick(&text1(), '9');
    QCOMPARE(m_lock->Text(), QStringLiteral("1293"));

    QTest::keyClick(&text1(), Qt::Key_Home);
    QTest::keyClick(&text1(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(text1().selectedText(), QStringLiteral("1"));
    QTest::keyClick(&text1(), Qt::Key_Delete);
    QTest::keyClick(&text1(), Qt::Key_End);
    QTest::keyClick(&text1(), Qt::Key_Backspace);
    // Traced: "123", Left, then 9 gives "1293". Home and Shift+Right select "1"; Delete gives
    // "293"; End and Backspace give "29".
    QCOMPARE(m_lock->Text(), QStringLiteral("29"));

    QTest::keyClick(&text1(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(text1().selectedText(), QStringLiteral("29"));
    // Copying is allowed and leaves the text as it was.
    QTest::keyClick(&text1(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("29"));
    QCOMPARE(m_lock->Text(), QStringLiteral("29"));
}

void TextLockTest::tabMovesTheFocusOn() {
    QTest::keyClick(&text1(), Qt::Key_Tab);
    QTRY_VERIFY(m_next->hasFocus());
    QVERIFY(!text1().isReadOnly());
}

// The window's File > Exit owns Ctrl+X: an accepted override would make the field cut instead.
void TextLockTest::ctrlXIsLeftToTheWindow() {
    QTest::keyClicks(&text1(), "12");
    text1().selectAll();
    // ShortcutOverride is the event the field answers to claim a shortcut; leaving it unaccepted
    // lets the window's own Ctrl+X fire.
    QKeyEvent cut(QEvent::ShortcutOverride, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    QApplication::sendEvent(&text1(), &cut);
    QVERIFY(!cut.isAccepted());

    QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier,
                   QStringLiteral("\x03"));
    QApplication::sendEvent(&text1(), &copy);
    // Ctrl+C, by contrast, is still claimed by the field.
    QVERIFY(copy.isAccepted());
}

void TextLockTest::arrivingTextKeepsTypeableCharacters_data() {
    QTest::addColumn<Arrival>("arrival");
    QTest::newRow("Ctrl+V") << Arrival::CtrlV;
    QTest::newRow("Shift+Insert") << Arrival::ShiftInsert;
    QTest::newRow("context menu") << Arrival::ContextMenu;
    QTest::newRow("drop") << Arrival::Drop;
    QTest::newRow("input method") << Arrival::InputMethod;
}

// The arriving text goes in at the caret, in place of the selection, as typed text would.
void TextLockTest::arrivingTextKeepsTypeableCharacters() {
    QFETCH(Arrival, arrival);
    const QString arriving = QStringLiteral("a1-b2.3 x");
    QApplication::clipboard()->setText(arriving);
    QTest::keyClicks(&text1(), "78");
    // Selects the "8", so the arriving text replaces it.
    QTest::keyClick(&text1(), Qt::Key_Left, Qt::ShiftModifier);

    switch (arrival) {
    case Arrival::CtrlV:
        QTest::keyClick(&text1(), Qt::Key_V, Qt::ControlModifier);
        break;
    case Arrival::ShiftInsert:
        QTest::keyClick(&text1(), Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Arrival::ContextMenu: {
        const QPoint inside(2, 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, text1().mapToGlobal(inside));
        QApplication::sendEvent(&text1(), &event);
        // The context menu opens as the active popup, which is where its actions are found.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        const auto paste = std::find_if(items.begin(), items.end(), [](const QAction* item) {
            // Matches Qt's own mnemonic text for Paste, so the lookup depends on that text.
            return item->text().startsWith(QLatin1String("&Paste"));
        });
        QVERIFY(paste != items.end());
        (*paste)->trigger();
        menu->close();
        break;
    }
    case Arrival::Drop: {
        // A drop goes in where it lands; the end of the text keeps the expectation simple.
        text1().deselect();
        QMimeData data;
        data.setText(arriving);
        const QPointF end(text1().width() - 2, text1().height() / 2);
        // The enter event goes first, as a real drag sends it before the drop.
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&text1(), &enter);
        QDropEvent event(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&text1(), &event);
        QVERIFY(event.isAccepted());
        // Keeping typeable characters turns "a1-b2.3 x" into "1-2.3 ", which is added after the
        // unselected "78".
        QCOMPARE(m_lock->Text(), QStringLiteral("781-2.3 "));
        return;
    }
    case Arrival::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(arriving);
        QApplication::sendEvent(&text1(), &event);
        break;
    }
    }
    // The same "1-2.3 " takes the place of the selected "8", giving "7" + "1-2.3 ".
    QCOMPARE(m_lock->Text(), QStringLiteral("71-2.3 "));
}

void TextLockTest::textWritesAreFiltered_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("minus and letter dropped") << "-12a.5 "
                                              << "12.5 ";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("backspace character kept") << "1\b2"
                                              << "1\b2";
}

void TextLockTest::textWritesAreFiltered() {
    QFETCH(QString, written);
    QFETCH(QString, shown);
    // Some text is typed first, so the write must replace it rather than just fill an empty field.
    QTest::keyClicks(&text1(), "99");
    m_lock->setProperty("Text", written);
    QCOMPARE(m_lock->Text(), shown);
    QCOMPARE(text1().text(), shown);
}

void TextLockTest::savedTextRoundTrips() {
    // Reading saved properties filters like the Text property: "-3a0" becomes "30".
    m_lock->ReadProperties({{QStringLiteral("Text"), QStringLiteral("-3a0")}});
    QCOMPARE(m_lock->Text(), QStringLiteral("30"));

    QVariantMap saved{{QStringLiteral("Other"), 1}};
    // Adds the Text key and leaves the map's other keys alone.
    m_lock->WriteProperties(saved);
    QCOMPARE(saved.value(QStringLiteral("Text")), QVariant(QStringLiteral("30")));

    // Nothing saved: the current text stays, passed through the filter once more.
    m_lock->setText(QString());
    QTest::keyClicks(&text1(), "-4");
    // "-4" got in by typing; reading an empty map filters the current text, leaving "4".
    m_lock->ReadProperties({});
    QCOMPARE(m_lock->Text(), QStringLiteral("4"));

    m_lock->setText(QLatin1String(TextLock::kDefaultText));
    m_lock->WriteProperties(saved);
    // With the default text, writing removes the Text key left there by the earlier write, and
    // keeps Other.
    QVERIFY(!saved.contains(QStringLiteral("Text")));
    QCOMPARE(saved.value(QStringLiteral("Other")), QVariant(1));
    m_lock->setText(QStringLiteral("55"));
    // With no Text key in the map, reading keeps the current "55".
    m_lock->ReadProperties(saved);
    QCOMPARE(m_lock->Text(), QStringLiteral("55"));
}

void TextLockTest::innerBoxIsOnePixelSmaller_data() {
    QTest::addColumn<QSize>("field");
    // 1770 x 300 twips, the design size, and 900 x 400 twips.
    QTest::newRow("design size") << QSize(118, 20);
    QTest::newRow("900 x 400 twips") << QSize(60, 27);
}

void TextLockTest::innerBoxIsOnePixelSmaller() {
    QFETCH(QSize, field);
    // Undoes the 120 x 24 minimum set in init, so the smaller fixed sizes can apply.
    m_lock->setMinimumSize(0, 0);
    m_lock->setFixedSize(field);
    // At 15 twips a pixel, 1770 x 300 becomes 118 x 20 and 900 x 400 becomes 60 x 26.7, rounded to
    // 27. The inner field sits at the origin, one pixel narrower and shorter than the lock, for
    // example 117 x 19.
    QCOMPARE(text1().geometry(), QRect(QPoint(0, 0), field - QSize(1, 1)));
}

// QTEST_MAIN is used here because the widgets need a full application.
QTEST_MAIN(TextLockTest)
#include "text_lock_test.moc"
