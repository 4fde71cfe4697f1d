#include "currency/form3.h"

#include "controls/text_lock.h"

#include "fake_prompts.h"
#include "modal_watchdog.h"
#include "rate_files.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

class Form3Test : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsItsControlsAsDesigned();
    void opensAskingForARateWhenNoneIsStored();
    void startsWithTheFocusInTheInput();

    void convert_data();
    void convert();
    void convertReportsWhatItCannotConvert_data();
    void convertReportsWhatItCannotConvert();

    void change_data();
    void change();

private:
    // Opens the window on CC.ini holding stored, or on no CC.ini when stored is null, and shows
    // it.
    void open(const QByteArray& stored);
    void convert(int direction, const QString& typed);
    QString ratePath() const { return m_dir->filePath(QStringLiteral("CC.ini")); }
    QLineEdit* input() const { return control<QLineEdit>(*m_window, "Text1"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<Form3> m_window;
    ModalWatchdog m_watchdog;
};

void Form3Test::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<FakePrompts>();
}

void Form3Test::cleanup() {
    m_window.reset();
    QCOMPARE(m_prompts->unexpectedQuestions, 0);
    QCOMPARE(m_watchdog.closedDialogs, QStringList());
}

void Form3Test::open(const QByteArray& stored) {
    if (!stored.isNull())
        writeFile(ratePath(), stored);
    m_window = std::make_unique<Form3>(*m_prompts, m_dir->path());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Picks a direction, types into the field as a user would, and clicks Convert.
void Form3Test::convert(int direction, const QString& typed) {
    auto* option = control<QRadioButton>(*m_window, direction == 0 ? "Option1_0" : "Option1_1");
    QTest::mouseClick(option, Qt::LeftButton);
    QVERIFY(option->isChecked());
    input()->clear();
    QTest::keyClicks(input(), typed);
    QCOMPARE(input()->text(), typed);
    QTest::mouseClick(control<QPushButton>(*m_window, "Command2"), Qt::LeftButton);
}

void Form3Test::showsItsControlsAsDesigned() {
    open("4.21|");
    const QWidget& window = *m_window;

    QCOMPARE(window.windowTitle(), kCaption);
    QCOMPARE(control<QRadioButton>(window, "Option1_0")->text(),
             QStringLiteral("$USD to \u20AANis"));
    QVERIFY(control<QRadioButton>(window, "Option1_0")->isChecked());
    QCOMPARE(control<QRadioButton>(window, "Option1_1")->text(),
             QStringLiteral("\u20AANis to $USD"));
    QVERIFY(!control<QRadioButton>(window, "Option1_1")->isChecked());
    QCOMPARE(control<QLabel>(window, "Label1")->text(),
             QStringLiteral("Current currency: 1 $USD = 4.21 \u20AANis"));
    QCOMPARE(control<QPushButton>(window, "Command1")->text(), QStringLiteral("Change"));
    QCOMPARE(control<QLabel>(window, "Label2")->text(), QStringLiteral("Number to convert:"));
    QCOMPARE(control<TextLock>(window, "TextLock1")->Text(), QString());
    QCOMPARE(control<QPushButton>(window, "Command2")->text(), QStringLiteral("Convert"));
    QCOMPARE(control<QLabel>(window, "Label3")->text(), QStringLiteral("Converted value:"));
    QVERIFY(control<QLabel>(window, "Label3")->wordWrap());
    QCOMPARE(m_prompts->questions.size(), 0);

    for (const char* name : {"Option1_0", "Option1_1", "Command1", "TextLock1", "Command2"})
        QVERIFY2(!control<QWidget>(window, name)->accessibleName().isEmpty(), name);
    // A result label named for assistive tools would be read by that name, not by its text.
    for (const char* name : {"Label1", "Label3"})
        QVERIFY2(control<QWidget>(window, name)->accessibleName().isEmpty(), name);
}

void Form3Test::opensAskingForARateWhenNoneIsStored() {
    m_prompts->queueAnswer(QStringLiteral("3.8"));
    open(QByteArray());

    QCOMPARE(m_prompts->questions.size(), 1);
    QCOMPARE(m_prompts->questions[0].title, QStringLiteral("New Currency"));
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(),
             QStringLiteral("Current currency: 1 $USD = 3.8 \u20AANis"));
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.8|"));
}

void Form3Test::startsWithTheFocusInTheInput() {
    open("4.21|");
    QCOMPARE(QApplication::focusWidget(), input());
}

void Form3Test::convert_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence");

    const auto row = [](const char* typed, int direction, const QString& sentence) {
        QTest::addRow("%s %s", direction == 0 ? "dollars" : "shekels", typed)
            << direction << QString::fromLatin1(typed) << sentence;
    };
    row("100", 0, QStringLiteral("Converted value: 100 $USD = 421 \u20AANis"));
    row("1", 0, QStringLiteral("Converted value: 1 $USD = 4.21 \u20AANis"));
    row("1000", 0, QStringLiteral("Converted value: 1000 $USD = 4,210 \u20AANis"));
    row("12345", 0, QStringLiteral("Converted value: 12345 $USD = 51,972.45 \u20AANis"));
    row("0", 0, QStringLiteral("Converted value: 0 $USD = 0 \u20AANis"));
    row("-5", 0, QStringLiteral("Converted value: -5 $USD = -21.05 \u20AANis"));
    row("421", 1, QStringLiteral("Converted value: 421 Nis = 100 $USD"));
    row("100", 1, QStringLiteral("Converted value: 100 Nis = 23.75 $USD"));
    row("1", 1, QStringLiteral("Converted value: 1 Nis = .24 $USD"));
    row("0", 1, QStringLiteral("Converted value: 0 Nis = 0 $USD"));
    row("-", 0, QStringLiteral("Converted value: - $USD = 0 \u20AANis"));
}

void Form3Test::convert() {
    QFETCH(int, direction);
    QFETCH(QString, typed);
    QFETCH(QString, sentence);
    open("4.21|");

    convert(direction, typed);

    QCOMPARE(control<QLabel>(*m_window, "Label3")->text(), sentence);
    QCOMPARE(m_prompts->messages.size(), 0);
}

void Form3Test::convertReportsWhatItCannotConvert_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("nothing typed") << QByteArray("4.21|") << 0 << ""
                                   << "Error!\r\n\r\nYou must enter a value to convert";
    QTest::newRow("shekels at a rate of 0")
        << QByteArray("0|") << 1 << "5"
        << "Error!\r\n\r\nThe currency rate is 0: set a rate with Change first.";
    const QString tooLarge = QStringLiteral("Error!\r\n\r\nThe value is too large to convert.");
    QTest::newRow("beyond any number")
        << QByteArray("4.21|") << 0 << QStringLiteral("1") + QString(400, QLatin1Char('0'))
        << tooLarge;
    // About 1e308 is a number; what it converts to is beyond the double range.
    const QString nines308(308, QLatin1Char('9'));
    QTest::newRow("308 nines in dollars") << QByteArray("4.21|") << 0 << nines308 << tooLarge;
    QTest::newRow("308 nines in shekels at a tiny rate")
        << QByteArray("0.0001|") << 1 << nines308 << tooLarge;
}

void Form3Test::convertReportsWhatItCannotConvert() {
    QFETCH(QByteArray, stored);
    QFETCH(int, direction);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    open(stored);
    convert(0, QStringLiteral("1"));
    const QString before = control<QLabel>(*m_window, "Label3")->text();

    convert(direction, typed);

    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages[0].title, kCaption);
    QCOMPARE(m_prompts->messages[0].text, message);
    QCOMPARE(m_prompts->messages[0].icon, Prompts::Icon::Critical);
    QCOMPARE(control<QLabel>(*m_window, "Label3")->text(), before);
    // The click took the focus to Convert; the report gives it back to the input.
    QCOMPARE(QApplication::focusWidget(), input());
}

void Form3Test::change_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("rateShown");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("tenDollars");

    const QString before = QStringLiteral("Current currency: 1 $USD = 4.21 \u20AANis");
    const QString tenAtBefore = QStringLiteral("Converted value: 10 $USD = 42.1 \u20AANis");
    const QString after = QStringLiteral("Current currency: 1 $USD = 3.8 \u20AANis");
    const QString tenAtAfter = QStringLiteral("Converted value: 10 $USD = 38 \u20AANis");
    QTest::newRow("Cancel") << true << "" << false << "" << before << QByteArray("4.21|")
                            << tenAtBefore;
    QTest::newRow("a non-number") << false << "abc" << false
                                  << "Error!\r\n\r\nThe currency must be a number." << before
                                  << QByteArray("4.21|") << tenAtBefore;
    QTest::newRow("3.8") << false << "3.8" << false << "" << after << QByteArray("3.8|")
                         << tenAtAfter;
    // The new rate is in force, and shown, while the box says it is not on disk.
    QTest::newRow("3.8 on a full disk")
        << false << "3.8" << true << notSavedMessage(QStringLiteral("<path>")) << after
        << QByteArray("4.21|") << tenAtAfter;
}

void Form3Test::change() {
    QFETCH(bool, cancel);
    QFETCH(QString, answer);
    QFETCH(bool, diskFull);
    QFETCH(QString, message);
    QFETCH(QString, rateShown);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, tenDollars);
    message.replace(QStringLiteral("<path>"), ratePath());
    open("4.21|");
    if (cancel)
        m_prompts->queueCancel();
    else
        m_prompts->queueAnswer(answer);
    auto* rateLabel = control<QLabel>(*m_window, "Label1");
    QString shownWithTheBox;
    m_prompts->whileShown = [&](const FakePrompts::Message&) {
        shownWithTheBox = rateLabel->text();
    };

    {
        std::optional<TinyFileLimit> limit;
        if (diskFull)
            limit.emplace();
        QTest::mouseClick(control<QPushButton>(*m_window, "Command1"), Qt::LeftButton);
    }

    QCOMPARE(m_prompts->questions.size(), 1);
    QCOMPARE(m_prompts->messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(m_prompts->messages[0].title, kCaption);
        QCOMPARE(m_prompts->messages[0].text, message);
        QCOMPARE(shownWithTheBox, rateShown);
    }
    QCOMPARE(rateLabel->text(), rateShown);
    QCOMPARE(fileBytes(ratePath()), bytes);
    // The conversion uses the rate shown.
    convert(0, QStringLiteral("10"));
    QCOMPARE(control<QLabel>(*m_window, "Label3")->text(), tenDollars);
}

QTEST_MAIN(Form3Test)
#include "form3_test.moc"
