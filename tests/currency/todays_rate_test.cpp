// Today's rate in the currency window, fetched from a local server that plays the bank's part:
// taken exactly as Change takes a rate, refused whole with one sentence when anything is wrong,
// and never in the way of the window or of the user's own rate.

#include "currency/form3.h"
#include "frame/translations.h"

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

const QString kCaption421 = QStringLiteral("Current currency: 1 $USD = 4.21 \u20AANis");
const QString kTenAt421 = QStringLiteral("Converted value: 10 $USD = 42.1 \u20AANis");

QByteArray rateAnswer(const std::string& file) {
    return RecordedServer::answer(200, QByteArray::fromStdString(file));
}

// The bank's file of yesterday, giving 3.9512 / 1.0802 = 3.657841 shekels per dollar.
QDate bankDay() {
    return QDate::currentDate().addDays(-1);
}
std::string goodFile() {
    return bankFile(bankDay().toString(Qt::ISODate).toStdString(), "1.0802", "3.9512");
}

// An address on this machine where nothing listens.
QUrl closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/eurofxref-daily.xml").arg(port));
}

} // namespace

class TodaysRateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void takesTheRateAsChangeDoes();
    void fetchesOverHttps();
    void failuresLeaveTheRateAsItWas_data();
    void failuresLeaveTheRateAsItWas();
    void theWindowWorksOnUntilTheTimeLimit();
    void aSecondRequestCannotStart();
    void changeWinsOverAFetchAndNotesItsDay();
    void sendsNothingButTheRequest();
    void switchingOrExitingMidFetchEndsCleanly_data();
    void switchingOrExitingMidFetchEndsCleanly();
    void aClosedWindowTakesNothingThatArrives();

private:
    void open(const QUrl& address, std::chrono::milliseconds timeLimit = 30s);
    void open() { open(m_server->url()); }
    void fetch() { mnuTR()->trigger(); }
    void waitUntilFetched() { QTRY_VERIFY_WITH_TIMEOUT(mnuTR()->isEnabled(), 40000); }
    void convertTen();
    void expectTheRateUnchanged();

    QAction* mnuTR() const { return control<QAction>(*m_window, "mnuTR"); }
    QLabel* label1() const { return control<QLabel>(*m_window, "Label1"); }
    QString ratePath() const { return m_dir->filePath(QStringLiteral("CC.ini")); }
    QString originPath() const { return m_dir->filePath(QStringLiteral("rate-source.txt")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<RecordedServer> m_server;
    std::unique_ptr<Form3> m_window;
    ModalWatchdog m_watchdog;
};

void TodaysRateTest::initTestCase() {
    // The English texts' plural forms, as the program installs them.
    installTranslations(QLocale(QLocale::English));
}

void TodaysRateTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeFile(ratePath(), "4.21|");
    writeFile(m_dir->filePath(QStringLiteral("rate-bank.txt")), "ecb\n");
    m_prompts = std::make_unique<FakePrompts>();
    m_server = std::make_unique<RecordedServer>();
}

void TodaysRateTest::cleanup() {
    m_window.reset();
    m_server.reset();
    qunsetenv("CONVERTER_BOI_URL");
    QCOMPARE(m_prompts->unexpectedQuestions, 0);
    QCOMPARE(m_watchdog.closedDialogs, QStringList());
}

void TodaysRateTest::open(const QUrl& address, std::chrono::milliseconds timeLimit) {
    const QString text = address.toString();
    m_window = std::make_unique<Form3>(*m_prompts, m_dir->path(),
                                       RateAddresses{text, text, text, timeLimit});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TodaysRateTest::convertTen() {
    auto* input = control<QLineEdit>(*m_window, "Text1");
    input->clear();
    QTest::keyClicks(input, QStringLiteral("10"));
    QTest::mouseClick(control<QPushButton>(*m_window, "Command2"), Qt::LeftButton);
}

void TodaysRateTest::expectTheRateUnchanged() {
    QCOMPARE(label1()->text(), kCaption421);
    QCOMPARE(label1()->toolTip(), QString());
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
    QVERIFY(!QFile::exists(originPath()));
    convertTen();
    QCOMPARE(control<QLabel>(*m_window, "Label3")->text(), kTenAt421);
}

void TodaysRateTest::takesTheRateAsChangeDoes() {
    m_server->reply = rateAnswer(goodFile());
    open();
    // Nothing is fetched, and nothing shows, until the user asks.
    QCOMPARE(m_server->requests.size(), 0);
    QCOMPARE(label1()->toolTip(), QString());

    fetch();
    waitUntilFetched();

    QCOMPARE(m_prompts->messages.size(), 0);
    const QString caption = QStringLiteral("Current currency: 1 $USD = 3.657841 \u20AANis");
    const QString origin = QStringLiteral("European Central Bank reference rate of ") +
                           bankDay().toString(QStringLiteral("M/d/yyyy"));
    QCOMPARE(label1()->text(), caption);
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.657841|"));
    QCOMPARE(label1()->toolTip(), origin);
    QCOMPARE(label1()->accessibleDescription(), origin);
    convertTen();
    QCOMPARE(control<QLabel>(*m_window, "Label3")->text(),
             QStringLiteral("Converted value: 10 $USD = 36.58 \u20AANis"));

    // The next start reads the rate and its origin back.
    m_window.reset();
    open();
    QCOMPARE(label1()->text(), caption);
    QCOMPARE(label1()->toolTip(), origin);

    // Once CC.ini holds another rate, the origin no longer speaks of it.
    m_window.reset();
    writeFile(ratePath(), "5|");
    open();
    QCOMPARE(label1()->toolTip(), QString());
    QCOMPARE(m_server->requests.size(), 1);
}

void TodaysRateTest::fetchesOverHttps() {
    // The local server's certificate is trusted here as the bank's is on any system.
    const QSslConfiguration systemDefault = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = systemDefault;
    trusting.addCaCertificate(RecordedServer::testCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    m_server = std::make_unique<RecordedServer>(RecordedServer::Scheme::Https);
    m_server->reply = rateAnswer(goodFile());
    open();

    fetch();
    waitUntilFetched();
    QSslConfiguration::setDefaultConfiguration(systemDefault);

    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(label1()->text(), QStringLiteral("Current currency: 1 $USD = 3.657841 \u20AANis"));
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.657841|"));
}

void TodaysRateTest::failuresLeaveTheRateAsItWas_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QUrl>("address"); // the server's when empty
    QTest::addColumn<bool>("secure");
    QTest::addColumn<QString>("problem");

    const QString notARateFile = QStringLiteral("the answer was not a rate file");
    const std::string day = bankDay().toString(Qt::ISODate).toStdString();
    const auto row = [&](const char* name, const std::string& file) {
        QTest::newRow(name) << rateAnswer(file) << QUrl() << false << notARateFile;
    };
    row("ILS missing", bankFile(day, "1.0802", ""));
    row("USD missing", bankFile(day, "", "3.9512"));
    row("a rate of 0", bankFile(day, "0", "3.9512"));
    row("a rate of -1", bankFile(day, "1.0802", "-1"));
    row("a rate of abc", bankFile(day, "abc", "3.9512"));
    row("a rate of 1e999", bankFile(day, "1.0802", "1e999"));
    row("truncated XML", goodFile().substr(0, goodFile().size() / 2));
    row("entity declarations", withEntity(goodFile()));
    // Well formed so far (whitespace may follow the root), and not even finished: reading must
    // stop at its size, not wait for its end.
    QTest::newRow("a 2 MiB body") << RecordedServer::answer(
                                         200,
                                         QByteArray::fromStdString(goodFile()) +
                                             QByteArray(2 * 1024 * 1024, ' '),
                                         "Connection: keep-alive\r\nContent-Length: 4194304\r\n")
                                  << QUrl() << false << notARateFile;

    QTest::newRow("HTTP 404") << RecordedServer::answer(404, "Not found") << QUrl() << false
                              << QStringLiteral("the server answered with status 404");
    QTest::newRow("HTTP 500") << RecordedServer::answer(500, "Oops") << QUrl() << false
                              << QStringLiteral("the server answered with status 500");
    QTest::newRow("a redirect to plain http")
        << RecordedServer::answer(302, "", "Location: http://127.0.0.1:9/eurofxref-daily.xml\r\n")
        << QUrl() << false
        << QStringLiteral("the server sent the request on to "
                          "http://127.0.0.1:9/eurofxref-daily.xml, which is not an https address");
    const QUrl closed = closedPort();
    QTest::newRow("no connection")
        << QByteArray() << closed << false << QStringLiteral("there is no connection to 127.0.0.1");
    // Refused before anything is sent: plain http could be read or changed on the way.
    const QUrl elsewhere(QStringLiteral("http://192.0.2.1/eurofxref-daily.xml"));
    QTest::newRow("plain http beyond this machine")
        << QByteArray() << elsewhere << false
        << QStringLiteral("the address http://192.0.2.1/eurofxref-daily.xml is not one the program "
                          "uses, as it is neither https nor on this computer");
    // Certificates are checked as Qt checks them by default, and no failure is waved through.
    QTest::newRow("a certificate no one vouches for")
        << rateAnswer(goodFile()) << QUrl() << true
        << QStringLiteral("there is no connection to 127.0.0.1");
}

void TodaysRateTest::failuresLeaveTheRateAsItWas() {
    QFETCH(QByteArray, reply);
    QFETCH(QUrl, address);
    QFETCH(bool, secure);
    QFETCH(QString, problem);
    if (secure)
        m_server = std::make_unique<RecordedServer>(RecordedServer::Scheme::Https);
    m_server->reply = reply;
    open(address.isEmpty() ? m_server->url() : address);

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

void TodaysRateTest::theWindowWorksOnUntilTheTimeLimit() {
    // The server takes the request and never answers.
    open(m_server->url(), 1s);
    fetch();
    QTRY_COMPARE(m_server->requests.size(), 1);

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
    QTRY_COMPARE(m_server->openConnections(), 0);
}

void TodaysRateTest::aSecondRequestCannotStart() {
    open(); // the server holds every request unanswered
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(m_server->requests.size(), 1);

    fetch();
    QTest::mouseClick(control<QPushButton>(*m_window, "Command3"), Qt::LeftButton);
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
    QTest::qWait(200);
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->openConnections(), 1);
}

void TodaysRateTest::changeWinsOverAFetchAndNotesItsDay() {
    open();
    // A user who has never fetched a rate sees Change as it always was.
    m_prompts->queueAnswer(QStringLiteral("3.8"));
    QTest::mouseClick(control<QPushButton>(*m_window, "Command1"), Qt::LeftButton);
    QCOMPARE(label1()->toolTip(), QString());
    QVERIFY(!QFile::exists(originPath()));

    m_server->reply = rateAnswer(goodFile());
    fetch();
    waitUntilFetched();
    m_server->reply.clear();
    fetch();
    QTRY_COMPARE(m_server->requests.size(), 2);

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
             QStringLiteral("Entered by hand on ") + today.toString(QStringLiteral("M/d/yyyy")));
    QCOMPARE(fileBytes(originPath()),
             QStringLiteral("hand %1 3.9\n").arg(today.toString(Qt::ISODate)).toLatin1());
}

void TodaysRateTest::sendsNothingButTheRequest() {
    m_server->reply = RecordedServer::answer(200, QByteArray::fromStdString(goodFile()),
                                             "Set-Cookie: visitor=42\r\n");
    open();
    fetch();
    waitUntilFetched();
    fetch();
    waitUntilFetched();

    QCOMPARE(m_server->requests.size(), 2);
    const QByteArrayList allowed{"host", "connection", "accept-encoding", "accept-language",
                                 "user-agent"};
    for (const QByteArray& request : m_server->requests) {
        const QByteArrayList lines = request.split('\n');
        QCOMPARE(lines[0].trimmed(), QByteArray("GET /eurofxref-daily.xml HTTP/1.1"));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray name = lines[i].left(lines[i].indexOf(':')).toLower();
            QVERIFY2(allowed.contains(name), lines[i].constData());
            // The desktop's language is not told.
            if (name == "accept-language")
                QCOMPARE(lines[i].mid(lines[i].indexOf(':') + 1).trimmed(), QByteArray("*"));
        }
    }
}

void TodaysRateTest::switchingOrExitingMidFetchEndsCleanly_data() {
    QTest::addColumn<bool>("exit");
    QTest::newRow("switching to the temperature window") << false;
    QTest::newRow("File > Exit") << true;
}

void TodaysRateTest::switchingOrExitingMidFetchEndsCleanly() {
    QFETCH(bool, exit);
    // The whole program, which takes its source from the environment.
    qputenv("CONVERTER_BOI_URL", m_server->url().toEncoded());
    RunningProgram program;
    program.switcher.SwitchTo(WindowId::Form3);
    QPointer<QMainWindow> currency = program.switcher.current();
    QVERIFY(QTest::qWaitForWindowActive(currency));
    QTest::keyClick(currency, Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(m_server->requests.size(), 1);

    if (exit)
        control<QAction>(*currency, "mnuExit")->trigger();
    else
        program.switcher.SwitchTo(WindowId::Form1);
    // Were the answer to come now, there is no one left to take it.
    m_server->reply = rateAnswer(goodFile());

    QTRY_VERIFY(currency.isNull());
    QTRY_COMPARE(m_server->openConnections(), 0);
    QCOMPARE(program.prompts.messages.size(), 0);
    QCOMPARE(fileBytes(RunningProgram::rateFile()), QByteArray("4.21|"));
}

void TodaysRateTest::aClosedWindowTakesNothingThatArrives() {
    m_server->reply = rateAnswer(goodFile());
    open();
    // A closed window is deleted when the event loop next turns, and an answer may come first:
    // kept here, the window stays to show what that answer would do.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    fetch();
    m_window->close();
    QTest::qWait(500);

    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
    QCOMPARE(label1()->text(), kCaption421);
}

QTEST_MAIN(TodaysRateTest)
#include "todays_rate_test.moc"
