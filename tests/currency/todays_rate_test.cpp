// Today's rate in the currency window, fetched from a local server that plays both banks' part
// (the Bank of Israel by default, the European Central Bank when chosen): taken exactly as Change
// takes a rate, refused whole with one sentence that says what happened when anything is wrong,
// and never in the way of the window or of the user's own rate.

#include "currency/form3.h"
#include "fetched_rates/kept_rates.h"
#include "frame/translations.h"
#include "get_helper/network_get.h"

#include "bank_files.h"
#include "rate_files.h"
#include "recorded_server.h"
#include "running_program.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The caption Label1 shows for the 4.21 rate that init writes into CC.ini.
const QString kCaption421 = QStringLiteral("Current currency: 1 $USD = 4.21 \u20AANis");
// What Label3 shows after convertTen at 4.21: 10 × 4.21 = 42.1.
const QString kTenAt421 = QStringLiteral("Converted value: 10 $USD = 42.1 \u20AANis");

// A 200 answer whose Content-Length and Connection: close come from RecordedServer::answer, so the
// body is complete and the connection ends.
QByteArray rateAnswer(const std::string& file) {
    return RecordedServer::answer(200, QByteArray::fromStdString(file));
}

// Yesterday: a rate day that the checks take as neither in the future nor more than two weeks old.
QDate bankDay() {
    return QDate::currentDate().addDays(-1);
}
// The day as YYYY-MM-DD text, the form the bank file helpers take.
std::string isoDay(QDate day) {
    return day.toString(Qt::ISODate).toStdString();
}
// A day as the English texts write it.
QString shownDay(QDate day) {
    return day.toString(Qt::ISODate);
}
// The European Central Bank's file of yesterday, giving 3.9512 / 1.0802 = 3.657841 shekels per
// dollar.
std::string goodFile() {
    return bankFile(isoDay(bankDay()), "1.0802", "3.9512");
}
// The Bank of Israel's answer of yesterday: 3.672 shekels per dollar.
std::string goodBoiAnswer() {
    return boiAnswer({{isoDay(bankDay()), "3.672"}});
}

// The request the window sends on this path adds &lastNObservations=1 to the query, as
// takesTheRateAsChangeDoes expects.
const QString kBoiPath = QStringLiteral("/rates/RER_USD_ILS?format=csv");

// The server says yes and closes the connection 5,000 bytes short of the length it gave.
QByteArray cutShortAnswer() {
    const QByteArray whole = QByteArray::fromStdString(goodBoiAnswer());
    // Because the headers already name a Content-Length, answer() adds none of its own, and the
    // client waits for 5,000 bytes that never come.
    return RecordedServer::answer(
        200, whole,
        "Connection: close\r\nContent-Length: " + QByteArray::number(whole.size() + 5000) + "\r\n");
}

// An address on this machine where nothing listens.
QUrl closedPort() {
    // Listening without a port makes the system pick a free one, and closing right away leaves
    // that port with no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/rates.csv").arg(port));
}

} // namespace

// Each slot runs between init and cleanup, with a fresh directory, server and prompts; data
// functions give one run per row.
class TodaysRateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void takesTheRateAsChangeDoes_data();
    void takesTheRateAsChangeDoes();
    void theChosenBankIsRemembered();
    void takesAnotherCurrencysRateIntoItsOwnFile_data();
    void takesAnotherCurrencysRateIntoItsOwnFile();
    void fetchesOverHttps();
    void failuresLeaveTheRateAsItWas_data();
    void failuresLeaveTheRateAsItWas();
    void theWindowWorksOnUntilTheTimeLimit();
    void aSecondRequestCannotStart();
    void changeWinsOverAFetchAndNotesItsDay();
    void sendsNothingButTheRequest();
    void theHelperSaysEachFailureAsItIs_data();
    void theHelperSaysEachFailureAsItIs();
    void switchingOrExitingMidFetchEndsCleanly_data();
    void switchingOrExitingMidFetchEndsCleanly();
    void aClosedWindowTakesNothingThatArrives();

private:
    // The window, fetching from the server, or the chosen bank's address replaced by address.
    void open(const QString& address = QString(), std::chrono::milliseconds timeLimit = 30s);
    // Must come before open: the window reads the choice file when it is built, and open() checks
    // whether the file exists to decide which address to replace.
    void chooseEuropeanCentralBank() { writeFile(choicePath(), "ecb\n"); }
    void fetch() { mnuTR()->trigger(); }
    // The fetch menu item is disabled while a fetch runs; 40,000 ms is longer than the 30 s
    // default limit, so even a fetch that runs until the limit ends within the wait.
    void waitUntilFetched() { QTRY_VERIFY_WITH_TIMEOUT(mnuTR()->isEnabled(), 40000); }
    void convertTen();
    void expectTheRateUnchanged();

    // Controls are found by object name in the window open() built, so these need m_window to be
    // set.
    QAction* mnuTR() const { return control<QAction>(*m_window, "mnuTR"); }
    QLabel* label1() const { return control<QLabel>(*m_window, "Label1"); }
    // All three files sit in the per-test temporary directory that the window is given as its own.
    QString ratePath() const { return m_dir->filePath(QStringLiteral("CC.ini")); }
    QString originPath() const { return m_dir->filePath(QStringLiteral("rate-source.txt")); }
    QString choicePath() const { return m_dir->filePath(QStringLiteral("rate-bank.txt")); }
    std::string keptFolder() const {
        return m_dir->filePath(QStringLiteral("cache")).toStdString();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<RecordedServer> m_server;
    std::unique_ptr<Form3> m_window;
    // cleanup requires its closedDialogs to stay empty, so any dialog it has to close fails the
    // test.
    ModalWatchdog m_watchdog;
};

// Installs the plural forms once for all tests, so that texts such as "1 second" read as the
// program shows them.
void TodaysRateTest::initTestCase() {
    // The English texts' plural forms, as the program installs them.
    installTranslations(QLocale(QLocale::English));
}

// Every test starts from CC.ini holding 4.21 and from a plain http server whose empty reply holds
// each request unanswered until a test sets one.
void TodaysRateTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeFile(ratePath(), "4.21|");
    m_prompts = std::make_unique<FakePrompts>();
    m_server = std::make_unique<RecordedServer>();
}

// The window is destroyed before the server it may still be fetching from; the environment
// variable set by the whole-program tests is cleared before the next test.
void TodaysRateTest::cleanup() {
    m_window.reset();
    m_server.reset();
    qunsetenv("CONVERTER_BOI_URL");
    QCOMPARE(m_prompts->unexpectedQuestions, 0);
    QCOMPARE(m_watchdog.closedDialogs, QStringList());
}

void TodaysRateTest::open(const QString& address, std::chrono::milliseconds timeLimit) {
    // The server stands in for the Bank of Israel, the daily European file and the 90-day history,
    // each at its own path; all paths get the same reply.
    RateAddresses addresses{m_server->url(kBoiPath).toString(),
                            m_server->url().toString(),
                            m_server->url(QStringLiteral("/eurofxref-hist-90d.xml")).toString(),
                            timeLimit,
                            StartNetworkGet,
                            keptFolder()};
    // Chooses which field the address replaces: the daily European address when a choice file
    // exists, whatever it holds, otherwise the Bank of Israel's.
    if (!address.isEmpty())
        (QFile::exists(choicePath()) ? addresses.ecbDaily : addresses.bankOfIsrael) = address;
    m_window = std::make_unique<Form3>(*m_prompts, m_dir->path(), addresses);
    m_window->show();
    // The window must be active before key clicks such as Ctrl+R can reach it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Types 10 into Text1 afresh and clicks Command2; the result appears in Label3.
void TodaysRateTest::convertTen() {
    auto* input = control<QLineEdit>(*m_window, "Text1");
    input->clear();
    QTest::keyClicks(input, QStringLiteral("10"));
    QTest::mouseClick(control<QPushButton>(*m_window, "Command2"), Qt::LeftButton);
}

// A failed or given-up fetch must leave no trace: caption, tooltip, CC.ini, the origin file and
// conversion at 4.21 must all be as before.
void TodaysRateTest::expectTheRateUnchanged() {
    QCOMPARE(label1()->text(), kCaption421);
    QCOMPARE(label1()->toolTip(), QString());
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
    QVERIFY(!QFile::exists(originPath()));
    convertTen();
    QCOMPARE(control<QLabel>(*m_window, "Label3")->text(), kTenAt421);
}

// Each row is one bank: the rate as the caption writes it, the tooltip naming its origin, the
// first request line, and ten dollars converted. The European rate is 3.9512 / 1.0802 = 3.657841,
// so ten dollars give 36.57841, shown as 36.58.
void TodaysRateTest::takesTheRateAsChangeDoes_data() {
    QTest::addColumn<bool>("european");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("tenDollars");

    QTest::newRow("the Bank of Israel, by default")
        << false << rateAnswer(goodBoiAnswer()) << QStringLiteral("3.672")
        << QStringLiteral("Bank of Israel representative rate of ") + shownDay(bankDay())
        << QByteArray("GET /rates/RER_USD_ILS?format=csv&lastNObservations=1 HTTP/1.1")
        << QStringLiteral("36.72");
    QTest::newRow("the European Central Bank, when chosen")
        << true << rateAnswer(goodFile()) << QStringLiteral("3.657841")
        << QStringLiteral("European Central Bank reference rate of ") + shownDay(bankDay())
        << QByteArray("GET /eurofxref-daily.xml HTTP/1.1") << QStringLiteral("36.58");
}

void TodaysRateTest::takesTheRateAsChangeDoes() {
    QFETCH(bool, european);
    QFETCH(QByteArray, reply);
    QFETCH(QString, rate);
    QFETCH(QString, origin);
    QFETCH(QByteArray, request);
    QFETCH(QString, tenDollars);
    // Chosen before open(), since the window reads the choice when it is built.
    if (european)
        chooseEuropeanCentralBank();
    m_server->reply = reply;
    open();
    // Nothing is fetched, and nothing shows, until the user asks.
    QCOMPARE(m_server->requests.size(), 0);
    QCOMPARE(label1()->toolTip(), QString());

    fetch();
    waitUntilFetched();

    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(m_server->requests.size(), 1);
    // Only the request line is compared, cut at the first carriage return.
    QCOMPARE(m_server->requests[0].left(m_server->requests[0].indexOf('\r')), request);
    const QString caption = QStringLiteral("Current currency: 1 $USD = %1 \u20AANis").arg(rate);
    QCOMPARE(label1()->text(), caption);
    // CC.ini holds the rate as text followed by '|', as init wrote 4.21.
    QCOMPARE(fileBytes(ratePath()), (rate + QLatin1Char('|')).toLatin1());
    QCOMPARE(label1()->toolTip(), origin);
    QCOMPARE(label1()->accessibleDescription(), origin);
    convertTen();
    QCOMPARE(control<QLabel>(*m_window, "Label3")->text(),
             QStringLiteral("Converted value: 10 $USD = %1 \u20AANis").arg(tenDollars));

    // The next start reads the rate and its origin back.
    m_window.reset();
    // Reopening must show the same caption and tooltip without asking the server again.
    open();
    QCOMPARE(label1()->text(), caption);
    QCOMPARE(label1()->toolTip(), origin);

    // Once CC.ini holds another rate, the origin no longer speaks of it.
    m_window.reset();
    writeFile(ratePath(), "5|");
    open();
    QCOMPARE(label1()->toolTip(), QString());
    // Opening never fetches: the count is still the one request from before.
    QCOMPARE(m_server->requests.size(), 1);

    // The rate is kept with the bank's other rates, the bank's answer for its day; the bank is
    // asked again all the same.
    const RateBank bank = european ? RateBank::EuropeanCentralBank : RateBank::BankOfIsrael;
    const std::vector<SpanRates> kept =
        KeptWithin(LoadKeptRates(keptFolder(), bank), "USD", bankDay(), bankDay());
    // One span holding one entry: the day asked for holds exactly the rate fetched.
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept[0].series.size(), std::size_t(1));
    // Compared as a float, so 3.672 must equal "3.672" converted by toFloat.
    QCOMPARE(kept[0].series[0].rate, rate.toFloat());
    // Although the rate is already kept, fetching again still sends a request, as the count of 2
    // shows.
    fetch();
    waitUntilFetched();
    QCOMPARE(m_server->requests.size(), 2);
}

// The euro's rate, asked for by its series, goes beside the other currencies' rates and leaves
// the dollar's CC.ini and its origin alone.
void TodaysRateTest::takesAnotherCurrencysRateIntoItsOwnFile_data() {
    // The European rows give the euro's rate directly as the ILS entry, 3.9512, since that bank's
    // file quotes every currency per euro; origin is the tag written into rates.txt.
    QTest::addColumn<bool>("european");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("origin");
    const std::string day = isoDay(bankDay());
    QTest::newRow("the Bank of Israel")
        << false << rateAnswer(kBoiHeader + boiLine(day, "4.0783", "0", "RER_EUR_ILS"))
        << QByteArray("GET /rates/RER_EUR_ILS?format=csv&lastNObservations=1 HTTP/1.1")
        << QStringLiteral("4.0783") << QStringLiteral("boi");
    QTest::newRow("the European Central Bank")
        << true << rateAnswer(ecbRatesFile({{day, {{"USD", "1.0802"}, {"ILS", "3.9512"}}}}))
        << QByteArray("GET /eurofxref-daily.xml HTTP/1.1") << QStringLiteral("3.9512")
        << QStringLiteral("ecb");
}

void TodaysRateTest::takesAnotherCurrencysRateIntoItsOwnFile() {
    QFETCH(bool, european);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, request);
    QFETCH(QString, rate);
    QFETCH(QString, origin);
    if (european)
        chooseEuropeanCentralBank();
    // rate-currency.txt makes EUR the window's currency, and its typed rate of 3.9 in rates.txt is
    // what the caption shows before the fetch.
    writeFile(m_dir->filePath(QStringLiteral("rate-currency.txt")), "EUR\n");
    const QString rates = m_dir->filePath(QStringLiteral("rates.txt"));
    writeFile(rates, "EUR 3.9 typed\nGBP 4.9 typed\n");
    m_server->reply = reply;
    open();
    QCOMPARE(label1()->text(), QStringLiteral("Current currency: 1 €EUR = 3.9 ₪Nis"));

    fetch();
    waitUntilFetched();

    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->requests[0].left(m_server->requests[0].indexOf('\r')), request);
    QCOMPARE(label1()->text(), QStringLiteral("Current currency: 1 €EUR = %1 ₪Nis").arg(rate));
    // Only the EUR line is rewritten, as rate, origin tag and day, e.g. "EUR 4.0783 boi" and
    // yesterday; the GBP line keeps its typed rate.
    QCOMPARE(fileBytes(rates), QStringLiteral("EUR %1 %2 %3\nGBP 4.9 typed\n")
                                   .arg(rate, origin, shownDay(bankDay()))
                                   .toLatin1());
    QVERIFY(label1()->toolTip().endsWith(shownDay(bankDay())));
    // The dollar's CC.ini keeps the 4.21 written by init.
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
    QVERIFY(!QFile::exists(originPath()));
    convertTen();
    QVERIFY(control<QLabel>(*m_window, "Label3")
                ->text()
                .startsWith(QStringLiteral("Converted value: 10 €EUR = ")));
}

// The reply is a European file, so the fetch after reopening with that bank chosen succeeds.
void TodaysRateTest::theChosenBankIsRemembered() {
    m_server->reply = rateAnswer(goodFile());
    open();
    auto* bankOfIsrael = control<QAction>(*m_window, "mnuRS_0");
    auto* european = control<QAction>(*m_window, "mnuRS_1");
    auto* command = control<QPushButton>(*m_window, "Command3");
    QCOMPARE(bankOfIsrael->text(), QStringLiteral("&Bank of Israel (representative rate)"));
    QCOMPARE(european->text(), QStringLiteral("&European Central Bank (reference rate)"));
    QVERIFY(bankOfIsrael->isChecked() && !european->isChecked());
    QCOMPARE(command->accessibleDescription(),
             QStringLiteral("Fetches today's representative rate from the Bank of Israel"));
    // With the default bank, no choice file is written.
    QVERIFY(!QFile::exists(choicePath()));

    // Choosing the European bank writes "ecb\n" and changes the fetch button's description and the
    // menu item's tooltip to match.
    european->trigger();
    QVERIFY(european->isChecked() && !bankOfIsrael->isChecked());
    QCOMPARE(command->accessibleDescription(),
             QStringLiteral("Fetches today's reference rate from the European Central Bank"));
    QCOMPARE(mnuTR()->toolTip(), command->accessibleDescription());
    QCOMPARE(fileBytes(choicePath()), QByteArray("ecb\n"));

    // The next start asks the bank chosen.
    m_window.reset();
    open();
    QVERIFY(control<QAction>(*m_window, "mnuRS_1")->isChecked());
    fetch();
    waitUntilFetched();
    QCOMPARE(m_prompts->messages.size(), 0);
    QVERIFY(m_server->requests.value(0).startsWith("GET /eurofxref-daily.xml "));

    // Going back writes "boi\n" rather than deleting the file.
    control<QAction>(*m_window, "mnuRS_0")->trigger();
    QCOMPARE(fileBytes(choicePath()), QByteArray("boi\n"));
    // A choice file of anything else is the default.
    m_window.reset();
    // "ECB" differs from the "ecb\n" the menu writes in case and in its missing newline.
    writeFile(choicePath(), "ECB");
    open();
    QVERIFY(control<QAction>(*m_window, "mnuRS_0")->isChecked());
}

void TodaysRateTest::fetchesOverHttps() {
    // The local server's certificate is trusted here as the bank's is on any system.
    const QSslConfiguration systemDefault = QSslConfiguration::defaultConfiguration();
    // Copies the default configuration so it can be put back once the fetch is done.
    QSslConfiguration trusting = systemDefault;
    trusting.addCaCertificate(RecordedServer::testCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    // The https server replaces the http one from init, and must start after the trusting
    // configuration is in place.
    m_server = std::make_unique<RecordedServer>(RecordedServer::Scheme::Https);
    m_server->reply = rateAnswer(goodBoiAnswer());
    open();

    fetch();
    waitUntilFetched();
    QSslConfiguration::setDefaultConfiguration(systemDefault);

    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(label1()->text(), QStringLiteral("Current currency: 1 $USD = 3.672 \u20AANis"));
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.672|"));
}

// Each row must end in exactly one critical message of the given problem, the rate left as it was.
// Worked examples: 3.704 / 0.001 = 3704 shekels per dollar, above 100; 1e999 is beyond the range
// of a double; a rate from 15 days ago is more than two weeks old.
void TodaysRateTest::failuresLeaveTheRateAsItWas_data() {
    QTest::addColumn<bool>("european");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("address"); // the server's when null
    QTest::addColumn<bool>("secure");
    QTest::addColumn<QString>("problem");

    const QString notARateFile = QStringLiteral("the answer was not a rate file");
    const std::string day = isoDay(bankDay());
    const QDate tomorrow = QDate::currentDate().addDays(1);
    const QDate stale = QDate::currentDate().addDays(-15);
    const QString inTheFuture = QStringLiteral("the answer gives a rate of %1, a day still to come")
                                    .arg(shownDay(tomorrow));
    // Rows built here use the server's own address over plain http.
    const auto ecb = [&](const char* name, const std::string& file, const QString& problem) {
        QTest::newRow(name) << true << rateAnswer(file) << QString() << false << problem;
    };
    const auto boi = [&](const char* name, const std::string& answer, const QString& problem) {
        QTest::newRow(name) << false << rateAnswer(answer) << QString() << false << problem;
    };
    ecb("ECB: ILS missing", bankFile(day, "1.0802", ""), notARateFile);
    ecb("ECB: USD missing", bankFile(day, "", "3.9512"), notARateFile);
    ecb("ECB: a rate of 0", bankFile(day, "0", "3.9512"), notARateFile);
    ecb("ECB: a rate of -1", bankFile(day, "1.0802", "-1"), notARateFile);
    ecb("ECB: a rate of abc", bankFile(day, "abc", "3.9512"), notARateFile);
    ecb("ECB: a rate of 1e999", bankFile(day, "1.0802", "1e999"), notARateFile);
    ecb("ECB: truncated XML", goodFile().substr(0, goodFile().size() / 2), notARateFile);
    ecb("ECB: entity declarations", withEntity(goodFile()), notARateFile);
    // A second USD entry is inserted before GBP, so the file names the dollar twice.
    ecb("ECB: two USD entries",
        replaced(goodFile(), "<Cube currency='GBP'",
                 "<Cube currency='USD' rate='2'/><Cube currency='GBP'"),
        notARateFile);
    // The same elements under another namespace must not be read as the bank's.
    ecb("ECB: outside the bank's namespaces",
        replaced(goodFile(), "http://www.ecb.int/vocabulary/2002-08-01/eurofxref", "urn:rates"),
        notARateFile);
    ecb("ECB: dated 0001-01-01", bankFile("0001-01-01", "1.0802", "3.9512"),
        QStringLiteral("the bank's latest rate is of 0001-01-01, more than two weeks ago"));
    ecb("ECB: dated tomorrow", bankFile(isoDay(tomorrow), "1.0802", "3.9512"), inTheFuture);
    ecb("ECB: 3,704 shekels for a dollar", bankFile(day, "0.001", "3.704"),
        QStringLiteral("the rate of %1 gives 3704 new shekels for a dollar, outside 0.1 to 100")
            .arg(shownDay(bankDay())));

    boi("BoI: an HTML page", "<!DOCTYPE html>\n<html><body>Unavailable</body></html>\n",
        notARateFile);
    boi("BoI: OBS_VALUE missing", replaced(goodBoiAnswer(), "OBS_VALUE", "VALUE"), notARateFile);
    const QString dayAtFault =
        QStringLiteral("the answer's rate of %1 could not be read").arg(shownDay(bankDay()));
    // The quoted field keeps its comma as part of the value, which is not a decimal point the rate
    // reader takes.
    boi("BoI: a comma decimal", boiAnswer({{day, "\"3,672\""}}), dayAtFault);
    // One bad rate fails the whole answer, even though an earlier day's rate reads well.
    boi("BoI: one unreadable rate among others",
        boiAnswer({{isoDay(bankDay().addDays(-1)), "3.66"}, {day, "abc"}}), dayAtFault);
    // A day that does not exist in the calendar makes its line unreadable, and the message names
    // the line, not a day.
    boi("BoI: a day that cannot be read", boiAnswer({{"2026-02-30", "3.672"}}),
        QStringLiteral("line 2 of the answer could not be read"));
    // The same day twice is refused even when both rates agree.
    boi("BoI: a day twice", boiAnswer({{day, "3.672"}, {day, "3.672"}}), notARateFile);
    boi("BoI: the header alone", kBoiHeader, QStringLiteral("the answer held no rate"));
    boi("BoI: dated tomorrow", boiAnswer({{isoDay(tomorrow), "3.672"}}), inTheFuture);
    boi("BoI: a rate of 15 days ago", boiAnswer({{isoDay(stale), "3.672"}}),
        QStringLiteral("the bank's latest rate is of %1, more than two weeks ago")
            .arg(shownDay(stale)));
    boi("BoI: 3,704 shekels for a dollar", boiAnswer({{day, "3704"}}),
        QStringLiteral("the rate of %1 gives 3704 new shekels for a dollar, outside 0.1 to 100")
            .arg(shownDay(bankDay())));
    // Well formed so far, and not even finished: reading must stop at its size, not wait for its
    // end.
    QTest::newRow("a 2 MiB body") << false
                                  << RecordedServer::answer(
                                         200,
                                         QByteArray::fromStdString(goodBoiAnswer()) +
                                             QByteArray(2 * 1024 * 1024, '\n'),
                                         "Connection: keep-alive\r\nContent-Length: 4194304\r\n")
                                  << QString() << false
                                  << QStringLiteral("the answer was too large to be a rate file");
    // The server said yes and sent what cannot be unpacked: it did not arrive whole.
    QTest::newRow("an answer that cannot be unpacked")
        << false << RecordedServer::answer(200, "not gzip at all", "Content-Encoding: gzip\r\n")
        << QString() << false << QStringLiteral("the answer from 127.0.0.1 did not arrive whole");
    // The message blames delivery, not content, when the body ends before the Content-Length the
    // server gave.
    QTest::newRow("an answer cut short")
        << false << cutShortAnswer() << QString() << false
        << QStringLiteral("the answer from 127.0.0.1 did not arrive whole");

    QTest::newRow("HTTP 404") << false << RecordedServer::answer(404, "Not found") << QString()
                              << false << QStringLiteral("the server answered with status 404");
    // Run with the European bank, so a status failure is said the same way for either bank.
    QTest::newRow("HTTP 500") << true << RecordedServer::answer(500, "Oops") << QString() << false
                              << QStringLiteral("the server answered with status 500");
    // The redirect points at plain http, so it is refused instead of followed; the message names
    // the address it was sent on to.
    QTest::newRow("a redirect to plain http")
        << false
        << RecordedServer::answer(302, "", "Location: http://127.0.0.1:9/eurofxref-daily.xml\r\n")
        << QString() << false
        << QStringLiteral("the server sent the request on to "
                          "http://127.0.0.1:9/eurofxref-daily.xml, which is not an https address");
    // The empty reply does not matter: the address replaces the server's with a port no one
    // listens on.
    QTest::newRow("no connection") << false << QByteArray() << closedPort().toString() << false
                                   << QStringLiteral("there is no connection to 127.0.0.1");
    // Refused before anything is sent: plain http could be read or changed on the way. Each is
    // named as it was given.
    const auto refused = [](const char* name, const QString& address) {
        QTest::newRow(name) << false << QByteArray() << address << false
                            << QStringLiteral("the address %1 is not one the program uses, as it "
                                              "is neither https nor on this computer")
                                   .arg(address);
    };
    // Plain http to a host beyond this machine is refused, though the scheme itself is allowed
    // locally.
    refused("plain http beyond this machine", QStringLiteral("http://192.0.2.1/rates.csv"));
    refused("another scheme", QStringLiteral("ftp://127.0.0.1/rates.csv"));
    refused("a garbage address", QStringLiteral("::not an address::"));
    // The leading space is kept in the message, since each address is named as it was given.
    refused("a leading space", QStringLiteral(" https://edge.example/rates.csv"));
    // A host name far longer than any DNS allows must still be refused with the same sentence.
    refused("a host of 3,000 characters",
            QStringLiteral("https://%1/rates.csv").arg(QString(3000, QLatin1Char('a'))));
    // Certificates are checked as Qt checks them by default, and no failure is waved through:
    // one that cannot be verified is said as such, not as a dead network.
    QTest::newRow("a certificate no one vouches for")
        << false << rateAnswer(goodBoiAnswer()) << QString() << true
        << QStringLiteral("the certificate of 127.0.0.1 could not be verified");
}

// Failures go through the fake prompts, so the test can read the title, text and icon of the one
// message shown.
void TodaysRateTest::failuresLeaveTheRateAsItWas() {
    QFETCH(bool, european);
    QFETCH(QByteArray, reply);
    QFETCH(QString, address);
    QFETCH(bool, secure);
    QFETCH(QString, problem);
    if (european)
        chooseEuropeanCentralBank();
    // This https server's certificate is not added as trusted, unlike in fetchesOverHttps, so
    // verification must fail.
    if (secure)
        m_server = std::make_unique<RecordedServer>(RecordedServer::Scheme::Https);
    m_server->reply = reply;
    // A null address keeps the server's own for the chosen bank.
    open(address);

    fetch();
    waitUntilFetched();

    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages[0].title, kCaption);
    QCOMPARE(m_prompts->messages[0].text,
             QStringLiteral("Error!\r\n\r\nToday's rate could not be fetched: ") + problem +
                 QLatin1Char('.'));
    QCOMPARE(m_prompts->messages[0].icon, Prompts::Icon::Critical);
    expectTheRateUnchanged();
}

// init's empty reply makes the server hold the request, so only the 1 s limit ends the fetch.
void TodaysRateTest::theWindowWorksOnUntilTheTimeLimit() {
    // The server takes the request and never answers.
    open(QString(), 1s);
    fetch();
    QTRY_COMPARE(m_server->requests.size(), 1);

    // While the fetch runs, both ways to start another are disabled, yet converting still works at
    // the old rate.
    QVERIFY(!mnuTR()->isEnabled());
    QVERIFY(!control<QPushButton>(*m_window, "Command3")->isEnabled());
    QCOMPARE(m_window->cursor().shape(), Qt::BusyCursor);
    convertTen();
    QCOMPARE(control<QLabel>(*m_window, "Label3")->text(), kTenAt421);

    waitUntilFetched();
    QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(control<QPushButton>(*m_window, "Command3")->isEnabled());
    QCOMPARE(m_prompts->messages.size(), 1);
    // The sentence names the limit in force, shortened here.
    QCOMPARE(m_prompts->messages[0].text,
             QStringLiteral("Error!\r\n\r\nToday's rate could not be fetched: it took longer "
                            "than 1 second."));
    expectTheRateUnchanged();
    // Reaching the limit must also close the connection the server holds.
    QTRY_COMPARE(m_server->openConnections(), 0);
}

// With the request held, a second fetch through the menu, the button or Ctrl+R must send nothing
// and open no second connection.
void TodaysRateTest::aSecondRequestCannotStart() {
    open(); // the server holds every request unanswered
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(m_server->requests.size(), 1);

    fetch();
    QTest::mouseClick(control<QPushButton>(*m_window, "Command3"), Qt::LeftButton);
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
    // Gives any second request time to reach the server before counting.
    QTest::qWait(200);
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->openConnections(), 1);
}

// The first Change happens before any fetch; then one fetch succeeds and a second is held open so
// that Change lands while it runs.
void TodaysRateTest::changeWinsOverAFetchAndNotesItsDay() {
    open();
    // A user who has never fetched a rate sees Change as it always was.
    m_prompts->queueAnswer(QStringLiteral("3.8"));
    QTest::mouseClick(control<QPushButton>(*m_window, "Command1"), Qt::LeftButton);
    QCOMPARE(label1()->toolTip(), QString());
    QVERIFY(!QFile::exists(originPath()));

    m_server->reply = rateAnswer(goodBoiAnswer());
    fetch();
    waitUntilFetched();
    // An empty reply holds the next request, so the following fetch stays running.
    m_server->reply.clear();
    fetch();
    QTRY_COMPARE(m_server->requests.size(), 2);

    // After a fetch has been taken, Change records the typed rate's origin as by hand, with
    // today's date.
    m_prompts->queueAnswer(QStringLiteral("3.9"));
    QTest::mouseClick(control<QPushButton>(*m_window, "Command1"), Qt::LeftButton);

    // The fetch still running is given up: the user's own rate is the newer.
    QVERIFY(mnuTR()->isEnabled());
    QTRY_COMPARE(m_server->openConnections(), 0);
    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(label1()->text(), QStringLiteral("Current currency: 1 $USD = 3.9 \u20AANis"));
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.9|"));
    const QDate today = QDate::currentDate();
    QCOMPARE(label1()->toolTip(),
             QStringLiteral("Entered by hand on ") + today.toString(Qt::ISODate));
    QCOMPARE(fileBytes(originPath()),
             QStringLiteral("hand %1 3.9\n").arg(today.toString(Qt::ISODate)).toLatin1());
}

// The cookie sent with the first answer must not come back in the second request.
void TodaysRateTest::sendsNothingButTheRequest() {
    m_server->reply = RecordedServer::answer(200, QByteArray::fromStdString(goodBoiAnswer()),
                                             "Set-Cookie: visitor=42\r\n");
    open();
    fetch();
    waitUntilFetched();
    fetch();
    waitUntilFetched();

    QCOMPARE(m_server->requests.size(), 2);
    // Header names are compared in lower case, and only these may appear.
    const QByteArrayList allowed{"host", "connection", "accept-encoding", "accept-language",
                                 "user-agent"};
    for (const QByteArray& request : m_server->requests) {
        // The stored head has no closing blank line, so each line after the first is one header.
        const QByteArrayList lines = request.split('\n');
        QCOMPARE(lines[0].trimmed(),
                 QByteArray("GET /rates/RER_USD_ILS?format=csv&lastNObservations=1 HTTP/1.1"));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray name = lines[i].left(lines[i].indexOf(':')).toLower();
            QVERIFY2(allowed.contains(name), lines[i].constData());
            // The desktop's language is not told.
            if (name == "accept-language")
                QCOMPARE(lines[i].mid(lines[i].indexOf(':') + 1).trimmed(), QByteArray("*"));
        }
    }
}

// Each row is one kind of failure that the program's helper, not the window's own request, must
// name the same way.
void TodaysRateTest::theHelperSaysEachFailureAsItIs_data() {
    QTest::addColumn<bool>("secure");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("problem");
    QTest::newRow("an answer cut short")
        << false << cutShortAnswer()
        << QStringLiteral("the answer from 127.0.0.1 did not arrive whole");
    QTest::newRow("a certificate no one vouches for")
        << true << rateAnswer(goodBoiAnswer())
        << QStringLiteral("the certificate of 127.0.0.1 could not be verified");
    // 2 << 20 = 2,097,152 newlines, and with no headers given answer() sets a Content-Length that
    // matches, so the body is complete and still refused for its size.
    QTest::newRow("a 2 MiB body") << false
                                  << RecordedServer::answer(
                                         200, QByteArray::fromStdString(goodBoiAnswer()) +
                                                  QByteArray(2 << 20, '\n'))
                                  << QStringLiteral("the answer was too large to be a rate file");
}

// The whole program, whose helper makes the request and hands the program what happened.
void TodaysRateTest::theHelperSaysEachFailureAsItIs() {
    QFETCH(bool, secure);
    QFETCH(QByteArray, reply);
    QFETCH(QString, problem);
    if (secure)
        m_server = std::make_unique<RecordedServer>(RecordedServer::Scheme::Https);
    m_server->reply = reply;
    // The whole program takes the bank's address from this variable; cleanup unsets it.
    qputenv("CONVERTER_BOI_URL", m_server->url(kBoiPath).toEncoded());
    RunningProgram program;
    program.switcher.SwitchTo(WindowId::Form3);
    QMainWindow* currency = program.switcher.current();
    QVERIFY(QTest::qWaitForWindowActive(currency));
    // Counts messages shown so far, so only the one the fetch causes is checked.
    const int before = program.prompts.messages.size();

    QTest::keyClick(currency, Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(program.prompts.messages.size(), before + 1, 40000);
    QCOMPARE(program.prompts.messages.constLast().text,
             QStringLiteral("Error!\r\n\r\nToday's rate could not be fetched: ") + problem +
                 QLatin1Char('.'));
    // A failure must leave the program's rate file reading 4.21|.
    QCOMPARE(fileBytes(RunningProgram::rateFile()), QByteArray("4.21|"));
}

// Both ways of leaving the currency window while its fetch is held must end it without a message.
void TodaysRateTest::switchingOrExitingMidFetchEndsCleanly_data() {
    QTest::addColumn<bool>("exit");
    QTest::newRow("switching to the temperature window") << false;
    QTest::newRow("File > Exit") << true;
}

void TodaysRateTest::switchingOrExitingMidFetchEndsCleanly() {
    QFETCH(bool, exit);
    // The whole program, which takes its source from the environment.
    qputenv("CONVERTER_BOI_URL", m_server->url(kBoiPath).toEncoded());
    RunningProgram program;
    program.switcher.SwitchTo(WindowId::Form3);
    QPointer<QMainWindow> currency = program.switcher.current();
    QVERIFY(QTest::qWaitForWindowActive(currency));
    QTest::keyClick(currency, Qt::Key_R, Qt::ControlModifier);
    // The request has reached the server and is held, since the reply is still empty.
    QTRY_COMPARE(m_server->requests.size(), 1);

    if (exit)
        control<QAction>(*currency, "mnuExit")->trigger();
    else
        program.switcher.SwitchTo(WindowId::Form1);
    // Were the answer to come now, there is no one left to take it.
    m_server->reply = rateAnswer(goodBoiAnswer());

    // The window must be deleted, and the server's held connection must then close.
    QTRY_VERIFY(currency.isNull());
    QTRY_COMPARE(m_server->openConnections(), 0);
    QCOMPARE(program.prompts.messages.size(), 0);
    // Setting reply does not send to the held socket, so nothing reaches the program and its rate
    // file keeps 4.21.
    QCOMPARE(fileBytes(RunningProgram::rateFile()), QByteArray("4.21|"));
}

// The server answers at once, so an answer can arrive after close.
void TodaysRateTest::aClosedWindowTakesNothingThatArrives() {
    m_server->reply = rateAnswer(goodBoiAnswer());
    open();
    // A closed window is deleted when the event loop next turns, and an answer may come first:
    // kept here, the window stays to show what that answer would do.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    fetch();
    m_window->close();
    // Half a second lets the answer arrive and be handled, or ignored, before checking.
    QTest::qWait(500);

    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
    QCOMPARE(label1()->text(), kCaption421);
}

// Creates the application and runs every private slot as a test, with init and cleanup around
// each.
QTEST_MAIN(TodaysRateTest)
#include "todays_rate_test.moc"
