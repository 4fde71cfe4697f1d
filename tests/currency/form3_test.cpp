/*
 * Drives the converter window Form3 through real clicks, typing and menu actions, with FakePrompts
 * receiving every question and message box and a temporary directory holding the rate files the
 * window reads and writes. Each test writes the files it needs: CC.ini for the dollar's rate,
 * rates.txt for other currencies' rates and rate-currency.txt for the chosen currency. It then
 * opens the window on that directory and checks label texts, the prompts recorded and the bytes
 * left on disk. Answers and cancels are queued on FakePrompts before the action that asks, since
 * the question comes up during that action. init gives every test a fresh directory and prompts,
 * and cleanup fails a test when its prompts counted an unexpected question or the watchdog closed
 * a dialog.
 */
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

#include <algorithm>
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

    void convertsAnotherCurrency_data();
    void convertsAnotherCurrency();
    void changesTheRateOfTheCurrencyChosen_data();
    void changesTheRateOfTheCurrencyChosen();
    void remembersTheCurrencyChosen();
    void asksForTheFirstRateOfACurrency();
    void aChoiceReachedPastAPromptWaitsForItsAnswer();
    void aRateThatCouldNotBeSavedHoldsAcrossCurrencies();
    void aRateSavedIsReadAgainAfterAnotherCurrency();
    void saysTheBankPublishesNoRateOfTheCurrency();

private:
    // Opens the window on CC.ini holding stored, or on no CC.ini when stored is null, and shows
    // it.
    void open(const QByteArray& stored);
    void convert(int direction, const QString& typed);
    // The dollar's rate file, whose contents take the form '4.21|'.
    QString ratePath() const { return m_dir->filePath(QStringLiteral("CC.ini")); }
    // Any other file in the same temporary directory, such as rates.txt or rate-currency.txt.
    QString besideRate(const char* name) const { return m_dir->filePath(QLatin1String(name)); }
    // Options > Currency > the currency of code.
    void chooseCurrency(const char* code);
    QString shown(const char* name) const { return control<QLabel>(*m_window, name)->text(); }
    QLineEdit* input() const { return control<QLineEdit>(*m_window, "Text1"); }

    // init recreates it for each test, so no file written by one test is seen by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePrompts> m_prompts;
    // Reset in cleanup and in tests that reopen the window, so a new Form3 reads the files afresh.
    std::unique_ptr<Form3> m_window;
    // Lives for the whole run; cleanup expects its closedDialogs list to stay empty.
    ModalWatchdog m_watchdog;
};

void Form3Test::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<FakePrompts>();
}

void Form3Test::cleanup() {
    // The window is destroyed first; only then are the prompt counts and the watchdog's list
    // checked.
    m_window.reset();
    QCOMPARE(m_prompts->unexpectedQuestions, 0);
    QCOMPARE(m_watchdog.closedDialogs, QStringList());
}

void Form3Test::open(const QByteArray& stored) {
    // A null array, as QByteArray() gives, writes nothing and leaves any CC.ini already there in
    // place.
    if (!stored.isNull())
        writeFile(ratePath(), stored);
    // Form3 gets the prompts by reference and the directory to read its rate files from.
    m_window = std::make_unique<Form3>(*m_prompts, m_dir->path());
    m_window->show();
    // Waiting for activation lets the later clicks, key presses and focus checks reach the window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Picks a direction, types into the field as a user would, and clicks Convert.
void Form3Test::convert(int direction, const QString& typed) {
    // Direction 0 is the first option, into shekels; 1 is the second, out of shekels.
    auto* option = control<QRadioButton>(*m_window, direction == 0 ? "Option1_0" : "Option1_1");
    QTest::mouseClick(option, Qt::LeftButton);
    QVERIFY(option->isChecked());
    input()->clear();
    QTest::keyClicks(input(), typed);
    // Confirms the field took every character typed, so each row's result reflects exactly that
    // input.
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
    // No rate question is asked when CC.ini already holds a rate.
    QCOMPARE(m_prompts->questions.size(), 0);

    for (const char* name : {"Option1_0", "Option1_1", "Command1", "TextLock1", "Command2"})
        QVERIFY2(!control<QWidget>(window, name)->accessibleName().isEmpty(), name);
    // A result label named for assistive tools would be read by that name, not by its text.
    for (const char* name : {"Label1", "Label3"})
        QVERIFY2(control<QWidget>(window, name)->accessibleName().isEmpty(), name);
}

void Form3Test::opensAskingForARateWhenNoneIsStored() {
    // The answer is queued before open because the window asks for the rate while it opens.
    m_prompts->queueAnswer(QStringLiteral("3.8"));
    open(QByteArray());

    QCOMPARE(m_prompts->questions.size(), 1);
    QCOMPARE(m_prompts->questions[0].title, QStringLiteral("New Currency"));
    QCOMPARE(control<QLabel>(*m_window, "Label1")->text(),
             QStringLiteral("Current currency: 1 $USD = 3.8 \u20AANis"));
    // The answer is saved to CC.ini in the same '|'-terminated form that open writes.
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
    // Worked values at 4.21: 100 × 4.21 = 421, 1000 gives 4,210, 12345 gives 51,972.45 and -5
    // gives -21.05; shekels divide, so 421 gives 100 and 100 gives 23.75.
    row("100", 0, QStringLiteral("Converted value: 100 $USD = 421 \u20AANis"));
    row("1", 0, QStringLiteral("Converted value: 1 $USD = 4.21 \u20AANis"));
    row("1000", 0, QStringLiteral("Converted value: 1000 $USD = 4,210 \u20AANis"));
    row("12345", 0, QStringLiteral("Converted value: 12345 $USD = 51,972.45 \u20AANis"));
    row("0", 0, QStringLiteral("Converted value: 0 $USD = 0 \u20AANis"));
    row("-5", 0, QStringLiteral("Converted value: -5 $USD = -21.05 \u20AANis"));
    row("421", 1, QStringLiteral("Converted value: 421 Nis = 100 $USD"));
    row("100", 1, QStringLiteral("Converted value: 100 Nis = 23.75 $USD"));
    // 1 / 4.21 ≈ 0.2375, which rounds to .24 and is written without a leading zero.
    row("1", 1, QStringLiteral("Converted value: 1 Nis = .24 $USD"));
    row("0", 1, QStringLiteral("Converted value: 0 Nis = 0 $USD"));
    // A lone '-' converts to 0 instead of raising the 'must enter a value' error.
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

    // An empty field is refused before any rate is used.
    QTest::newRow("nothing typed") << QByteArray("4.21|") << 0 << ""
                                   << "Error!\r\n\r\nYou must enter a value to convert";
    // A rate of 0 blocks only the shekels direction; the test's warm-up conversion of 1 dollar
    // still succeeds at 0.
    QTest::newRow("shekels at a rate of 0")
        << QByteArray("0|") << 1 << "5"
        << "Error!\r\n\r\nThe currency rate is 0: set a rate with Change first.";
    const QString tooLarge = QStringLiteral("Error!\r\n\r\nThe value is too large to convert.");
    QTest::newRow("beyond any number")
        << QByteArray("4.21|") << 0 << QStringLiteral("1") + QString(400, QLatin1Char('0'))
        << tooLarge;
    // About 1e308 is a number; what it converts to is beyond the double range.
    const QString nines308(308, QLatin1Char('9'));
    // 308 nines × 4.21 ≈ 4.2e308, past the largest double, which is near 1.8e308; divided by
    // 0.0001 the amount is about 1e312.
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
    // A successful conversion comes first, so the label holds a result that the failing conversion
    // must leave unchanged. Dollars are used because they convert at every stored rate, 0
    // included.
    convert(0, QStringLiteral("1"));
    const QString before = control<QLabel>(*m_window, "Label3")->text();

    convert(direction, typed);

    // Exactly one critical box, titled with the window's caption, reports the failure.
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
    // Cancel still counts as one question, shows no box and keeps both the rate and CC.ini.
    QTest::newRow("Cancel") << true << "" << false << "" << before << QByteArray("4.21|")
                            << tenAtBefore;
    // A non-number is refused with a box, and the old rate stays shown, saved and used.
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
    // The expected message names the rate file, whose temporary path is known only at run time.
    message.replace(QStringLiteral("<path>"), ratePath());
    open("4.21|");
    if (cancel)
        m_prompts->queueCancel();
    else
        m_prompts->queueAnswer(answer);
    auto* rateLabel = control<QLabel>(*m_window, "Label1");
    QString shownWithTheBox;
    // Records the rate label while a message box is up, showing that the label had already changed
    // when the box appeared.
    m_prompts->whileShown = [&](const FakePrompts::Message&) {
        shownWithTheBox = rateLabel->text();
    };

    {
        // The limit exists only inside this block, so only the save made by the click meets it,
        // and the reads and conversions after it do not.
        std::optional<TinyFileLimit> limit;
        if (diskFull)
            limit.emplace();
        QTest::mouseClick(control<QPushButton>(*m_window, "Command1"), Qt::LeftButton);
    }

    QCOMPARE(m_prompts->questions.size(), 1);
    // Only rows with a message expect a box; success and Cancel show none.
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
    // 10 dollars give 42.1 at the old rate of 4.21, and 38 at the new rate of 3.8.
    QCOMPARE(control<QLabel>(*m_window, "Label3")->text(), tenDollars);
}

void Form3Test::chooseCurrency(const char* code) {
    // Menu actions are named mnuCur_ followed by the currency's index in Currencies(), so the code
    // is looked up there first. The code must be listed, since otherwise the index equals the
    // list's size and names no action.
    const auto currencies = Currencies();
    const auto found = std::ranges::find(currencies, std::string_view(code), &Currency::code);
    const QString name = QStringLiteral("mnuCur_%1").arg(found - currencies.begin());
    control<QAction>(*m_window, name.toLatin1().constData())->trigger();
}

// Each row: the currency chosen, its line in rates.txt, then the window's texts.
void Form3Test::convertsAnotherCurrency_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toShekels");
    QTest::addColumn<QString>("fromShekels");
    // Each rates.txt line gives a code, its rate and a further tag such as typed.
    QTest::newRow("euro") << QByteArray("EUR") << QByteArray("EUR 4.0783 boi 2026-12-11\n")
                          << QStringList{"€EUR to ₪Nis", "₪Nis to €EUR"}
                          << "Current currency: 1 €EUR = 4.0783 ₪Nis"
                          << "Converted value: 100 €EUR = 407.83 ₪Nis"
                          << "Converted value: 100 Nis = 24.52 €EUR";
    // 100 × 0.02361 = 2.361, shown as 2.36; 100 / 0.02361 ≈ 4235.49.
    QTest::newRow("yen") << QByteArray("JPY") << QByteArray("JPY 0.02361 typed\n")
                         << QStringList{"¥JPY to ₪Nis", "₪Nis to ¥JPY"}
                         << "Current currency: 1 ¥JPY = 0.02361 ₪Nis"
                         << "Converted value: 100 ¥JPY = 2.36 ₪Nis"
                         << "Converted value: 100 Nis = 4,235.49 ¥JPY";
    QTest::newRow("without a sign")
        << QByteArray("CHF") << QByteArray("CHF 4.1 typed\n")
        << QStringList{"CHF to ₪Nis", "₪Nis to CHF"} << "Current currency: 1 CHF = 4.1 ₪Nis"
        << "Converted value: 100 CHF = 410 ₪Nis"
        << "Converted value: 100 Nis = 24.39 CHF";
}

void Form3Test::convertsAnotherCurrency() {
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, kept);
    QFETCH(QStringList, options);
    QFETCH(QString, caption);
    QFETCH(QString, toShekels);
    QFETCH(QString, fromShekels);
    // rate-currency.txt chooses the currency the window opens on; CC.ini still holds the dollar's
    // 4.21, which none of these texts use.
    writeFile(besideRate("rate-currency.txt"), code + '\n');
    writeFile(besideRate("rates.txt"), kept);
    open("4.21|");

    QCOMPARE(control<QRadioButton>(*m_window, "Option1_0")->text(), options[0]);
    QCOMPARE(control<QRadioButton>(*m_window, "Option1_1")->text(), options[1]);
    QCOMPARE(shown("Label1"), caption);
    convert(0, QStringLiteral("100"));
    QCOMPARE(shown("Label3"), toShekels);
    convert(1, QStringLiteral("100"));
    QCOMPARE(shown("Label3"), fromShekels);
    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(m_prompts->questions.size(), 0);
}

void Form3Test::changesTheRateOfTheCurrencyChosen_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("kept");
    // For the euro, its line is replaced in place with '3.95 typed', dropping what followed the
    // rate, while the GBP and JPY lines stay as written.
    QTest::newRow("euro") << QByteArray("EUR") << "3.95"
                          << "Current currency: 1 €EUR = 3.95 ₪Nis"
                          << QByteArray("EUR 3.95 typed\nGBP 4.9 typed\nJPY 0.02 typed\n");
    // For the yen, only the last line changes, from 0.02 to 0.0236.
    QTest::newRow("yen") << QByteArray("JPY") << "0.0236"
                         << "Current currency: 1 ¥JPY = 0.0236 ₪Nis"
                         << QByteArray(
                                "EUR 4.0783 boi 2026-12-11\nGBP 4.9 typed\nJPY 0.0236 typed\n");
}

// The rate goes to rates.txt, beside the other currencies' rates; CC.ini stays the dollar's.
void Form3Test::changesTheRateOfTheCurrencyChosen() {
    QFETCH(QByteArray, code);
    QFETCH(QString, answer);
    QFETCH(QString, caption);
    QFETCH(QByteArray, kept);
    writeFile(besideRate("rate-currency.txt"), code + '\n');
    writeFile(besideRate("rates.txt"),
              "EUR 4.0783 boi 2026-12-11\nGBP 4.9 typed\nJPY 0.02 typed\n");
    open("4.21|");
    m_prompts->queueAnswer(answer);

    QTest::mouseClick(control<QPushButton>(*m_window, "Command1"), Qt::LeftButton);

    QCOMPARE(shown("Label1"), caption);
    QCOMPARE(fileBytes(besideRate("rates.txt")), kept);
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
    // A typed rate has no day to tell.
    QCOMPARE(control<QLabel>(*m_window, "Label1")->toolTip(), QString());
    QCOMPARE(m_prompts->messages.size(), 0);
}

void Form3Test::remembersTheCurrencyChosen() {
    // The euro already has a rate in rates.txt, so choosing it asks nothing.
    writeFile(besideRate("rates.txt"), "EUR 4.0783 typed\n");
    open("4.21|");
    chooseCurrency("EUR");
    QCOMPARE(shown("Label1"), QStringLiteral("Current currency: 1 €EUR = 4.0783 ₪Nis"));
    QCOMPARE(fileBytes(besideRate("rate-currency.txt")), QByteArray("EUR\n"));

    m_window.reset();
    // A null array keeps the CC.ini the first open wrote, so the reopened window finds both the
    // dollar's rate and the saved choice.
    open(QByteArray());
    QCOMPARE(shown("Label1"), QStringLiteral("Current currency: 1 €EUR = 4.0783 ₪Nis"));
    QCOMPARE(control<QRadioButton>(*m_window, "Option1_0")->text(), QStringLiteral("€EUR to ₪Nis"));
    // mnuCur_1 is the euro's action, matching the euro's index in Currencies().
    QVERIFY(control<QAction>(*m_window, "mnuCur_1")->isChecked());

    // Back to the dollar: its rate and texts as they always were.
    chooseCurrency("USD");
    QCOMPARE(shown("Label1"), QStringLiteral("Current currency: 1 $USD = 4.21 ₪Nis"));
    QCOMPARE(control<QRadioButton>(*m_window, "Option1_1")->text(), QStringLiteral("₪Nis to $USD"));
    QCOMPARE(control<QRadioButton>(*m_window, "Option1_0")->accessibleName(),
             QStringLiteral("US dollars to new shekels"));
    QCOMPARE(fileBytes(besideRate("rate-currency.txt")), QByteArray("USD\n"));
    QCOMPARE(m_prompts->questions.size(), 0);
}

// Cancelled, the question leaves the currency without a rate, and the window says so rather than
// convert at none.
void Form3Test::asksForTheFirstRateOfACurrency() {
    // No rates.txt exists, so the yen has no rate and choosing it asks for one.
    open("4.21|");
    m_prompts->queueCancel();
    chooseCurrency("JPY");
    QCOMPARE(m_prompts->questions.size(), 1);
    QCOMPARE(m_prompts->questions[0].title, QStringLiteral("New Currency"));
    QCOMPARE(shown("Label1"), QStringLiteral("Current currency: no rate of ¥JPY yet"));
    QCOMPARE(shown("Label3"), QStringLiteral("Converted value:"));
    // Both directions refuse to convert, each one adding a message.
    for (const int direction : {0, 1}) {
        convert(direction, QStringLiteral("100"));
        QCOMPARE(m_prompts->messages.size(), direction + 1);
        QCOMPARE(m_prompts->messages.last().text,
                 QStringLiteral("Error!\r\n\r\nThere is no rate of ¥JPY yet: set one with Change "
                                "or Today's Rate first."));
    }
    // The cancelled question writes nothing into rates.txt.
    QCOMPARE(fileBytes(besideRate("rates.txt")), QByteArray());

    m_prompts->queueAnswer(QStringLiteral("0.0236"));
    // Change now asks for the yen's rate and saves it to rates.txt, leaving CC.ini alone.
    QTest::mouseClick(control<QPushButton>(*m_window, "Command1"), Qt::LeftButton);
    QCOMPARE(shown("Label1"), QStringLiteral("Current currency: 1 ¥JPY = 0.0236 ₪Nis"));
    QCOMPARE(fileBytes(besideRate("rates.txt")), QByteArray("JPY 0.0236 typed\n"));
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
}

// A screen reader reaches the menu past the prompt of the pound's first rate and chooses the yen:
// the answer is the pound's, and the yen is chosen, and asked for, once it is given.
void Form3Test::aChoiceReachedPastAPromptWaitsForItsAnswer() {
    writeFile(besideRate("rates.txt"), "EUR 4 typed\n");
    open("4.21|");
    // Runs while the pound's question is open; it clears itself first, so the yen's question,
    // asked later, does not choose again.
    m_prompts->whileAsked = [this](const FakePrompts::Question&) {
        m_prompts->whileAsked = nullptr;
        chooseCurrency("JPY");
    };
    // Answers are taken in order: 4.7 for the pound, then 0.03 for the yen.
    m_prompts->queueAnswer(QStringLiteral("4.7"));
    m_prompts->queueAnswer(QStringLiteral("0.03"));
    chooseCurrency("GBP");
    // QTRY lets the event loop run until the yen's choice and its question have been carried out.
    QTRY_COMPARE(m_prompts->questions.size(), 2);
    QTRY_COMPARE(shown("Label1"), QStringLiteral("Current currency: 1 \u00A5JPY = 0.03 \u20AANis"));
    // Both new rates are added after the euro's line, the pound's first.
    QCOMPARE(fileBytes(besideRate("rates.txt")),
             QByteArray("EUR 4 typed\nGBP 4.7 typed\nJPY 0.03 typed\n"));
    QCOMPARE(fileBytes(besideRate("rate-currency.txt")), QByteArray("JPY\n"));
}

// The box says a rate not saved holds until the program ends: so it does, whatever currency is
// chosen meanwhile.
void Form3Test::aRateThatCouldNotBeSavedHoldsAcrossCurrencies() {
    // A directory named rates.txt in the directory makes saving that file fail.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("rates.txt")));
    open("4.21|");
    m_prompts->queueAnswer(QStringLiteral("4.1"));
    // The euro has no stored rate, so it is asked for; 4.1 cannot be saved, and a box says so.
    chooseCurrency("EUR");
    QCOMPARE(m_prompts->messages.size(), 1);
    QVERIFY(m_prompts->messages[0].text.contains(QStringLiteral("until the program ends")));
    chooseCurrency("USD");
    // The dollar still shows its rate from CC.ini.
    QCOMPARE(shown("Label1"), QStringLiteral("Current currency: 1 $USD = 4.21 \u20AANis"));
    chooseCurrency("EUR");
    QCOMPARE(shown("Label1"), QStringLiteral("Current currency: 1 \u20ACEUR = 4.1 \u20AANis"));
    // Still one question: the euro's unsaved 4.1 was kept, not asked for again.
    QCOMPARE(m_prompts->questions.size(), 1);
    m_prompts->messages.clear();
}

// A rate its file kept is read from it again: another copy of the program may have changed it.
void Form3Test::aRateSavedIsReadAgainAfterAnotherCurrency() {
    open("4.21|");
    m_prompts->queueAnswer(QStringLiteral("4.1"));
    chooseCurrency("EUR");
    chooseCurrency("USD");
    // Another writer changes the euro's line while the dollar is chosen.
    writeFile(besideRate("rates.txt"), "EUR 4.2 typed\n");
    chooseCurrency("EUR");
    QCOMPARE(shown("Label1"), QStringLiteral("Current currency: 1 \u20ACEUR = 4.2 \u20AANis"));
}

// The European Central Bank is not asked for a rate it does not publish, and the rate stays.
void Form3Test::saysTheBankPublishesNoRateOfTheCurrency() {
    // rate-bank.txt picks which bank today's rate is asked from.
    writeFile(besideRate("rate-bank.txt"), "ecb\n");
    writeFile(besideRate("rate-currency.txt"), "JOD\n");
    writeFile(besideRate("rates.txt"), "JOD 5.1 typed\n");
    open("4.21|");
    // mnuTR asks for today's rate; the message arrives later, hence the QTRY.
    control<QAction>(*m_window, "mnuTR")->trigger();
    QTRY_COMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages[0].text,
             QStringLiteral("Error!\r\n\r\nToday's rate could not be fetched: the European Central "
                            "Bank publishes no rate for JOD, but the Bank of Israel does."));
    QCOMPARE(shown("Label1"), QStringLiteral("Current currency: 1 JOD = 5.1 ₪Nis"));
    QCOMPARE(fileBytes(besideRate("rates.txt")), QByteArray("JOD 5.1 typed\n"));
    // Command3 is left enabled after the refusal.
    QVERIFY(control<QPushButton>(*m_window, "Command3")->isEnabled());
}

QTEST_MAIN(Form3Test)
#include "form3_test.moc"
