// Rate History in the currency window, against a local server that plays the chosen bank: opening
// it is the request, the rates drawn are the ones answered, a day is chosen by keys, by the chart
// or by its date, a day without a rate gives the rate in force, Use This Rate takes it as Change
// takes a rate, and neither Cancel nor any failure touches the rate in use.

#include "bank_rates/network_get.h"
#include "currency/form3.h"
#include "currency/rate_chart.h"
#include "currency/rate_history_dialog.h"
#include "frame/translations.h"

#include "bank_files.h"
#include "fake_prompts.h"
#include "history_answers.h"
#include "modal_watchdog.h"
#include "rate_files.h"
#include "recorded_server.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(RateBank)

namespace {

const QString kCaption421 = QStringLiteral("Current currency: 1 $USD = 4.21 \u20AANis");
const QString kBoiPath = QStringLiteral("/rates/RER_USD_ILS?format=csv");
const QString kEcbSpanPath = QStringLiteral("/eurofxref-hist-90d.xml");

// An address on this machine where nothing listens.
QString closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/rates.csv").arg(port);
}

} // namespace

class RateHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingIsBuiltOrAskedBeforeItOpens();
    void drawsTheRecentRates_data();
    void drawsTheRecentRates();
    void keysChooseADay();
    void aDayWithoutARateTakesTheRateInForce();
    void aDayBeforeTheSpanBringsItsSpan();
    void theEuropeanCentralBanksDaysStayInItsFile();
    void useThisRateTakesItAsChangeDoes_data();
    void useThisRateTakesItAsChangeDoes();
    void cancelChangesNothing();
    void failuresAreSaidInTheDialog_data();
    void failuresAreSaidInTheDialog();
    void whileFetchingItStaysUsableAndCancelEndsIt();
    void closingTheWindowEndsTheFetch();

private:
    void open(RateBank bank = RateBank::BankOfIsrael, const QString& address = QString(),
              std::chrono::milliseconds timeLimit = 30s);
    void openHistory();
    void waitUntilFetched() {
        QTRY_VERIFY_WITH_TIMEOUT(label2()->isHidden() || retry()->isVisible(), 40000);
    }
    void expectTheRateUnchanged();

    template <typename Control> Control* part(const char* name) const {
        return control<Control>(*m_dialog, name);
    }
    RateChart* chart() const { return part<RateChart>("Chart1"); }
    QLabel* label2() const { return part<QLabel>("Label2"); }
    QLabel* label3() const { return part<QLabel>("Label3"); }
    QPushButton* retry() const { return part<QPushButton>("Command1"); }
    QPushButton* use() const { return part<QPushButton>("Command2"); }
    QDateEdit* date() const { return part<QDateEdit>("Date1"); }
    QLabel* caption() const { return control<QLabel>(*m_window, "Label1"); }
    QString ratePath() const { return m_dir->filePath(QStringLiteral("CC.ini")); }
    QString originPath() const { return m_dir->filePath(QStringLiteral("rate-source.txt")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<RecordedServer> m_server;
    std::unique_ptr<Form3> m_window;
    QPointer<RateHistoryDialog> m_dialog;
    ModalWatchdog m_watchdog;
};

void RateHistoryTest::initTestCase() {
    installTranslations(QLocale(QLocale::English));
}

void RateHistoryTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeFile(ratePath(), "4.21|");
    m_prompts = std::make_unique<FakePrompts>();
    m_server = std::make_unique<RecordedServer>();
}

void RateHistoryTest::cleanup() {
    m_window.reset();
    m_server.reset();
    QCOMPARE(m_prompts->unexpectedQuestions, 0);
    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(m_watchdog.closedDialogs, QStringList());
}

void RateHistoryTest::open(RateBank bank, const QString& address,
                           std::chrono::milliseconds timeLimit) {
    if (bank == RateBank::EuropeanCentralBank)
        writeFile(m_dir->filePath(QStringLiteral("rate-bank.txt")), "ecb\n");
    RateAddresses addresses{m_server->url(kBoiPath).toString(), m_server->url().toString(),
                            m_server->url(kEcbSpanPath).toString(), timeLimit, StartNetworkGet};
    if (!address.isEmpty())
        (bank == RateBank::BankOfIsrael ? addresses.bankOfIsrael : addresses.ecbSpan) = address;
    m_window = std::make_unique<Form3>(*m_prompts, m_dir->path(), addresses);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void RateHistoryTest::openHistory() {
    control<QAction>(*m_window, "mnuRH")->trigger();
    m_dialog = m_window->findChild<RateHistoryDialog*>();
    QVERIFY(m_dialog);
    m_watchdog.allow(m_dialog);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    QVERIFY(m_dialog->isModal());
}

void RateHistoryTest::expectTheRateUnchanged() {
    QCOMPARE(caption()->text(), kCaption421);
    QCOMPARE(caption()->toolTip(), QString());
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
    QVERIFY(!QFile::exists(originPath()));
}

void RateHistoryTest::nothingIsBuiltOrAskedBeforeItOpens() {
    m_server->reply = answerOf(RateBank::BankOfIsrael, recentRates());
    open();
    QCOMPARE(m_window->findChildren<RateChart*>().size(), 0);
    QCOMPARE(m_window->findChildren<RateHistoryDialog*>().size(), 0);
    QTest::qWait(100);
    QCOMPARE(m_server->requests.size(), 0);

    // Its shortcut works from the amount's field, which has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    m_dialog = m_window->findChild<RateHistoryDialog*>();
    QVERIFY(m_dialog);
    m_watchdog.allow(m_dialog);
    waitUntilFetched();
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::drawsTheRecentRates_data() {
    QTest::addColumn<RateBank>("bank");
    QTest::addColumn<bool>("secure");
    QTest::addColumn<QString>("request");
    const QDate today = QDate::currentDate();
    const QString boiSpan =
        QStringLiteral("GET %1&startperiod=%2&endperiod=%3 HTTP/1.1")
            .arg(kBoiPath, today.addDays(-100).toString(Qt::ISODate), today.toString(Qt::ISODate));
    QTest::newRow("Bank of Israel") << RateBank::BankOfIsrael << false << boiSpan;
    QTest::newRow("Bank of Israel over TLS") << RateBank::BankOfIsrael << true << boiSpan;
    QTest::newRow("European Central Bank") << RateBank::EuropeanCentralBank << false
                                           << QStringLiteral("GET %1 HTTP/1.1").arg(kEcbSpanPath);
}

void RateHistoryTest::drawsTheRecentRates() {
    QFETCH(RateBank, bank);
    QFETCH(bool, secure);
    QFETCH(QString, request);
    const QSslConfiguration systemDefault = QSslConfiguration::defaultConfiguration();
    if (secure) {
        // The local server's certificate is trusted here as the bank's is on any system.
        QSslConfiguration trusting = systemDefault;
        trusting.addCaCertificate(RecordedServer::testCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
        m_server = std::make_unique<RecordedServer>(RecordedServer::Scheme::Https);
    }
    const RateSeries rates = recentRates();
    m_server->reply = answerOf(bank, rates);
    open(bank);
    openHistory();
    waitUntilFetched();
    QSslConfiguration::setDefaultConfiguration(systemDefault);

    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(QString::fromLatin1(m_server->requests[0].split('\n')[0].trimmed()), request);
    const RateSeries& drawn = chart()->series();
    QCOMPARE(int(drawn.size()), int(rates.size()));
    for (std::size_t i = 0; i < rates.size(); ++i) {
        QCOMPARE(drawn[i].day, rates[i].day);
        QCOMPARE(drawn[i].rate, rates[i].rate);
    }
    // The later of the two lowest days is marked, and the latest day is chosen.
    QCOMPARE(chart()->accessibleDescription(),
             QStringLiteral("10 rates from %1 to %2: lowest 3.6500 on %3, highest 3.7420 on %4, "
                            "latest 3.6720 on %2.")
                 .arg(shownDay(rates[0].day), shownDay(rates[9].day), shownDay(rates[7].day),
                      shownDay(rates[3].day)));
    QCOMPARE(chart()->accessibleName(), shownDay(rates[9].day) + QStringLiteral(": 3.6720"));
    QVERIFY(chart()->hasFocus());
    // Today has no rate yet: the latest is in force.
    const QDate today = QDate::currentDate();
    QCOMPARE(label3()->text(),
             QStringLiteral("No rate was published on %1, a %2; the rate of %3 is in force: 1 "
                            "$USD = 3.6720 \u20AANis.")
                 .arg(shownDay(today), QLocale(QLocale::English).dayName(today.dayOfWeek()),
                      shownDay(rates[9].day)));
    QCOMPARE(date()->date(), QDate::currentDate());
    QVERIFY(use()->isEnabled());
    QCOMPARE(chart()->cursor().shape(), Qt::ArrowCursor);
    expectTheRateUnchanged();
}

void RateHistoryTest::keysChooseADay() {
    const RateSeries rates = recentRates();
    m_server->reply = answerOf(RateBank::BankOfIsrael, rates);
    open();
    openHistory();
    waitUntilFetched();

    const struct {
        Qt::Key key;
        std::size_t index;
    } moves[] = {{Qt::Key_Left, 8},
                 {Qt::Key_Left, 7},
                 {Qt::Key_Home, 0},
                 {Qt::Key_Right, 1},
                 {Qt::Key_End, 9}};
    for (const auto& [key, index] : moves) {
        QTest::keyClick(chart(), key);
        const ReferenceRate& point = rates[index];
        const QString rate = QString::number(double(point.rate), 'f', 4);
        QCOMPARE(chart()->accessibleName(), shownDay(point.day) + QStringLiteral(": ") + rate);
        QCOMPARE(date()->date(), point.day);
        QCOMPARE(
            label3()->text(),
            QStringLiteral("Rate of %1: 1 $USD = %2 \u20AANis").arg(shownDay(point.day), rate));
    }
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::aDayWithoutARateTakesTheRateInForce() {
    const RateSeries rates = recentRates();
    m_server->reply = answerOf(RateBank::BankOfIsrael, rates);
    open();
    openHistory();
    waitUntilFetched();

    // Today, whatever day it is, has no rate yet: yesterday's or an earlier one is in force.
    QCOMPARE(date()->date(), QDate::currentDate());
    QCOMPARE(chart()->selected(), 9);

    // The Sunday within the two weeks drawn: Friday's rate holds.
    QDate sunday = rates[0].day;
    while (sunday.dayOfWeek() != 7)
        sunday = sunday.addDays(1);
    std::size_t friday = 0;
    while (rates[friday + 1].day < sunday)
        ++friday;
    date()->setDate(sunday);
    const QString rate = QString::number(double(rates[friday].rate), 'f', 4);
    QCOMPARE(label3()->text(), QStringLiteral("No rate was published on %1, a Sunday; the rate of "
                                              "%2 is in force: 1 $USD = %3 \u20AANis.")
                                   .arg(shownDay(sunday), shownDay(rates[friday].day), rate));
    QCOMPARE(chart()->selected(), int(friday));
    QVERIFY(use()->isEnabled());
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::aDayBeforeTheSpanBringsItsSpan() {
    m_server->reply = answerOf(RateBank::BankOfIsrael, recentRates());
    open();
    openHistory();
    waitUntilFetched();

    // Saturday 3 January 2015, after the year's first two business days.
    m_server->reply = answerOf(
        RateBank::BankOfIsrael,
        {{3.889f, QDate(2014, 12, 31)}, {3.901f, QDate(2015, 1, 1)}, {3.913f, QDate(2015, 1, 2)}});
    date()->setFocus();
    date()->setDate(QDate(2015, 1, 3));
    QTRY_COMPARE(m_server->requests.size(), 2);
    QCOMPARE(QString::fromLatin1(m_server->requests[1].split('\n')[0].trimmed()),
             QStringLiteral("GET %1&startperiod=2014-09-25&endperiod=2015-01-03 HTTP/1.1")
                 .arg(kBoiPath));
    waitUntilFetched();

    QCOMPARE(chart()->series().size(), std::size_t(3));
    QCOMPARE(chart()->selected(), 2);
    QCOMPARE(date()->date(), QDate(2015, 1, 3));
    QCOMPARE(
        label3()->text(),
        QStringLiteral("No rate was published on 2015-01-03, a Saturday; the rate of 2015-01-02 "
                       "is in force: 1 $USD = 3.9130 \u20AANis."));
    QTest::mouseClick(use(), Qt::LeftButton);
    QTRY_VERIFY(m_dialog.isNull());
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.913|"));
    QCOMPARE(fileBytes(originPath()), QByteArray("boi 2015-01-02 3.913\n"));
}

void RateHistoryTest::theEuropeanCentralBanksDaysStayInItsFile() {
    const RateSeries rates = recentRates();
    m_server->reply = answerOf(RateBank::EuropeanCentralBank, rates);
    open(RateBank::EuropeanCentralBank);
    openHistory();
    waitUntilFetched();

    QCOMPARE(date()->minimumDate(), rates.front().day);
    QCOMPARE(date()->maximumDate(), QDate::currentDate());
    date()->setDate(QDate(2015, 1, 3));
    QCOMPARE(date()->date(), rates.front().day);
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::useThisRateTakesItAsChangeDoes_data() {
    QTest::addColumn<RateBank>("bank");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("Bank of Israel")
        << RateBank::BankOfIsrael << QStringLiteral("Bank of Israel representative rate of %1")
        << QByteArray("boi");
    QTest::newRow("European Central Bank")
        << RateBank::EuropeanCentralBank
        << QStringLiteral("European Central Bank reference rate of %1") << QByteArray("ecb");
}

void RateHistoryTest::useThisRateTakesItAsChangeDoes() {
    QFETCH(RateBank, bank);
    QFETCH(QString, origin);
    QFETCH(QByteArray, word);
    const RateSeries rates = recentRates();
    m_server->reply = answerOf(bank, rates);
    open(bank);
    openHistory();
    waitUntilFetched();

    // Two days back by keys, then Enter.
    QTest::keyClick(chart(), Qt::Key_Left);
    QTest::keyClick(chart(), Qt::Key_Left);
    QTest::keyClick(chart(), Qt::Key_Return);
    QTRY_VERIFY(m_dialog.isNull());

    const QDate day = rates[7].day;
    QCOMPARE(caption()->text(), QStringLiteral("Current currency: 1 $USD = 3.65 \u20AANis"));
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.65|"));
    QCOMPARE(fileBytes(originPath()), word + ' ' + isoDay(day).c_str() + " 3.65\n");
    QCOMPARE(caption()->toolTip(), origin.arg(shownDay(day)));
    QCOMPARE(caption()->accessibleDescription(), origin.arg(shownDay(day)));
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::cancelChangesNothing() {
    m_server->reply = answerOf(RateBank::BankOfIsrael, recentRates());
    open();
    openHistory();
    waitUntilFetched();
    QTest::keyClick(chart(), Qt::Key_Home);
    QTest::mouseClick(part<QPushButton>("Command3"), Qt::LeftButton);
    QTRY_VERIFY(m_dialog.isNull());
    expectTheRateUnchanged();

    // Escape, as any dialog.
    openHistory();
    waitUntilFetched();
    QTest::keyClick(chart(), Qt::Key_Home);
    QTest::keyClick(chart(), Qt::Key_Escape);
    QTRY_VERIFY(m_dialog.isNull());
    expectTheRateUnchanged();
}

void RateHistoryTest::failuresAreSaidInTheDialog_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("address"); // the server's when empty
    QTest::addColumn<QString>("problem");

    const QString failed = QStringLiteral("The rates could not be fetched: ");
    const QDate tomorrow = QDate::currentDate().addDays(1);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    QTest::newRow("HTTP 404") << RecordedServer::answer(404, "Not found") << QString()
                              << failed + QStringLiteral("the server answered with status 404.");
    QTest::newRow("an HTML page") << RecordedServer::answer(
                                         200, "<!DOCTYPE html>\n<html><body>Moved</body></html>\n")
                                  << QString()
                                  << failed + QStringLiteral("the answer was not a rate file.");
    QTest::newRow("a rate outside the band")
        << answerOf(RateBank::BankOfIsrael, {{3.7f, yesterday.addDays(-1)}, {123.5f, yesterday}})
        << QString()
        << failed + QStringLiteral("the rate of %1 gives 123.5 new shekels for a dollar, outside "
                                   "0.1 to 100.")
                        .arg(shownDay(yesterday));
    QTest::newRow("a day still to come")
        << answerOf(RateBank::BankOfIsrael, {{3.7f, yesterday}, {3.71f, tomorrow}}) << QString()
        << failed + QStringLiteral("the answer gives a rate of %1, a day still to come.")
                        .arg(shownDay(tomorrow));
    QTest::newRow("no connection")
        << QByteArray() << closedPort()
        << failed + QStringLiteral("there is no connection to 127.0.0.1.");
}

void RateHistoryTest::failuresAreSaidInTheDialog() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, address);
    QFETCH(QString, problem);
    m_server->reply = reply;
    open(RateBank::BankOfIsrael, address);
    openHistory();
    waitUntilFetched();

    QCOMPARE(label2()->text(), problem);
    QVERIFY(retry()->isVisible());
    QVERIFY(!use()->isEnabled());
    QVERIFY(chart()->series().empty());
    QCOMPARE(chart()->cursor().shape(), Qt::ArrowCursor);
    expectTheRateUnchanged();

    // Retry asks again, and an answer then is taken.
    if (!address.isEmpty())
        return;
    m_server->reply = answerOf(RateBank::BankOfIsrael, recentRates());
    QTest::mouseClick(retry(), Qt::LeftButton);
    QTRY_COMPARE(m_server->requests.size(), 2);
    waitUntilFetched();
    QVERIFY(label2()->isHidden());
    QVERIFY(!retry()->isVisible());
    QCOMPARE(chart()->series().size(), std::size_t(10));
    expectTheRateUnchanged();
}

void RateHistoryTest::whileFetchingItStaysUsableAndCancelEndsIt() {
    // The server takes the request and never answers.
    open(RateBank::BankOfIsrael, QString(), 2s);
    openHistory();
    QTRY_COMPARE(m_server->requests.size(), 1);

    QCOMPARE(label2()->text(), QStringLiteral("Fetching the rates of the last 90 days\u2026"));
    QVERIFY(!retry()->isVisible());
    QVERIFY(!use()->isEnabled());
    QCOMPARE(chart()->cursor().shape(), Qt::BusyCursor);
    // The dialog answers at once.
    QTest::mouseClick(part<QPushButton>("Command3"), Qt::LeftButton);
    QVERIFY(!m_dialog || !m_dialog->isVisible());
    QTRY_COMPARE(m_server->openConnections(), 0);
    // Past the time limit, nothing arrives.
    QTest::qWait(2500);
    expectTheRateUnchanged();

    // Left to run, the request gives up at the time limit, and says so.
    openHistory();
    waitUntilFetched();
    QCOMPARE(label2()->text(),
             QStringLiteral("The rates could not be fetched: it took longer than 2 seconds."));
    QVERIFY(retry()->isVisible());
    expectTheRateUnchanged();
}

void RateHistoryTest::closingTheWindowEndsTheFetch() {
    open();
    openHistory();
    QTRY_COMPARE(m_server->requests.size(), 1);
    // Kept, so that a late answer would have a window to change.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->close();
    m_server->reply = answerOf(RateBank::BankOfIsrael, recentRates());
    QTRY_VERIFY(m_dialog.isNull());
    QTRY_COMPARE(m_server->openConnections(), 0);
    QTest::qWait(300);
    expectTheRateUnchanged();
}

QTEST_MAIN(RateHistoryTest)
#include "rate_history_test.moc"
