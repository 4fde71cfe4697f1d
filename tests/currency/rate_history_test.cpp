// Rate History in the currency window, against a local server that plays the chosen bank: opening
// it is the request, the rates drawn are the ones answered, a day is chosen by keys, by the chart
// or typed whole, a day without a rate gives the rate in force, a day outside the span drawn is
// fetched before any rate is offered for it, Use This Rate takes it as Change takes a rate, and
// neither Cancel nor any failure touches the rate in use. The rates fetched are kept: what is kept
// is drawn at once, rates kept apart drawn apart, only the days from the first not kept on are
// asked for, and offline it is all there is. Tab reaches every control in every state and language,
// and the dialog is never opened twice nor over a box.

#include "currency/day_field.h"
#include "currency/form3.h"
#include "currency/rate_chart.h"
#include "currency/rate_history_dialog.h"
#include "currency/rate_history_sentences.h"
#include "fetched_rates/kept_rates.h"
#include "frame/shown_text.h"
#include "frame/translations.h"
#include "get_helper/network_get.h"

#include "bank_files.h"
#include "fake_prompts.h"
#include "history_answers.h"
#include "modal_watchdog.h"
#include "rate_files.h"
#include "recorded_server.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(RateBank)
Q_DECLARE_METATYPE(QLocale::Language)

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

// A rate on every weekday from from to to, varying a little from day to day.
RateSeries weekdayRates(QDate from, QDate to) {
    RateSeries series;
    for (QDate day = from; day <= to; day = day.addDays(1))
        if (day.dayOfWeek() <= 5)
            series.push_back({3.6f + float(day.day()) / 1000, day});
    return series;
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
    void aDayOutsideTheSpanBringsItsSpan();
    void aDayOfTheFirstSpanDrawsNothingBefore2000();
    void theEuropeanCentralBanksDaysStayInItsFile();
    void aTypedDayIsTakenWhole_data();
    void aTypedDayIsTakenWhole();
    void theCalendarTakesADay();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void openedAgainItRaisesTheDialog();
    void behindABoxItWaitsForTheBox();
    void useThisRateTakesItAsChangeDoes_data();
    void useThisRateTakesItAsChangeDoes();
    void aDayBeingTypedIsTakenBeforeItsRateIsUsed();
    void f1GivesTheWindowsListOfKeys();
    void cancelChangesNothing();
    void failuresAreSaidInTheDialog_data();
    void failuresAreSaidInTheDialog();
    void whileFetchingItStaysUsableAndCancelEndsIt();
    void closingTheWindowEndsTheFetch();
    void offlineTheKeptRatesAreDrawn();
    void offlineRatesKeptApartAreDrawnApart();
    void onlyTheDaysNotKeptAreAskedFor();
    void aKeptPastSpanNeedsNoRequest();
    void aDayBetweenRatesKeptAsksForTheSpanDrawn();

private:
    void open(RateBank bank = RateBank::BankOfIsrael, const QString& address = QString(),
              std::chrono::milliseconds timeLimit = 30s);
    void openHistory();
    // The window and its Rate History, with rates drawn from the Bank of Israel.
    void openDrawn(const RateSeries& rates);
    void waitUntilFetched() {
        QTRY_VERIFY_WITH_TIMEOUT(label2()->isHidden() || retry()->isVisible(), 40000);
    }
    void expectTheRateUnchanged();
    // Types text into the Day field, reached from the chart by Tab, and ends it with end.
    void typeDay(const QString& text, Qt::Key end = Qt::Key_Tab);
    QString requestLine(int index) const {
        return QString::fromLatin1(m_server->requests[index].split('\n')[0].trimmed());
    }

    template <typename Control> Control* part(const char* name) const {
        return control<Control>(*m_dialog, name);
    }
    RateChart* chart() const { return part<RateChart>("Chart1"); }
    QLabel* label2() const { return part<QLabel>("Label2"); }
    QLabel* label3() const { return part<QLabel>("Label3"); }
    QPushButton* retry() const { return part<QPushButton>("Command1"); }
    QPushButton* use() const { return part<QPushButton>("Command2"); }
    DayField* date() const { return part<DayField>("Date1"); }
    QLineEdit* dayText() const { return date()->findChild<QLineEdit*>(); }
    QLabel* caption() const { return control<QLabel>(*m_window, "Label1"); }
    QString ratePath() const { return m_dir->filePath(QStringLiteral("CC.ini")); }
    QString originPath() const { return m_dir->filePath(QStringLiteral("rate-source.txt")); }
    std::string keptFolder() const {
        return m_dir->filePath(QStringLiteral("cache")).toStdString();
    }
    // Keeps rates as if the bank had answered for the span from from to to with them.
    void keep(QDate from, QDate to, const RateSeries& rates) {
        KeptRates session;
        KeepFetched(keptFolder(), RateBank::BankOfIsrael, "USD", {from, to, rates}, session);
        m_keeps = true;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Whether the window keeps the rates it fetches, in keptFolder().
    bool m_keeps = false;
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<RecordedServer> m_server;
    std::unique_ptr<Form3> m_window;
    QPointer<RateHistoryDialog> m_dialog;
    // One a test, so that a stray dialog fails that test alone.
    std::unique_ptr<ModalWatchdog> m_watchdog;
};

void RateHistoryTest::initTestCase() {
    installTranslations(QLocale(QLocale::English));
}

void RateHistoryTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_keeps = false;
    writeFile(ratePath(), "4.21|");
    m_prompts = std::make_unique<FakePrompts>();
    m_server = std::make_unique<RecordedServer>();
    m_watchdog = std::make_unique<ModalWatchdog>();
}

void RateHistoryTest::cleanup() {
    m_window.reset();
    installTranslations(QLocale(QLocale::English));
    m_server.reset();
    QCOMPARE(m_prompts->unexpectedQuestions, 0);
    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(m_watchdog->closedDialogs, QStringList());
}

void RateHistoryTest::open(RateBank bank, const QString& address,
                           std::chrono::milliseconds timeLimit) {
    if (bank == RateBank::EuropeanCentralBank)
        writeFile(m_dir->filePath(QStringLiteral("rate-bank.txt")), "ecb\n");
    RateAddresses addresses{m_server->url(kBoiPath).toString(),
                            m_server->url().toString(),
                            m_server->url(kEcbSpanPath).toString(),
                            timeLimit,
                            StartNetworkGet,
                            m_keeps ? keptFolder() : std::string()};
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
    m_watchdog->allow(m_dialog);
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    QVERIFY(m_dialog->isModal());
}

void RateHistoryTest::openDrawn(const RateSeries& rates) {
    m_server->reply = answerOf(RateBank::BankOfIsrael, rates);
    open();
    openHistory();
    waitUntilFetched();
}

void RateHistoryTest::typeDay(const QString& text, Qt::Key end) {
    chart()->setFocus();
    QTest::keyClick(chart(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dayText());
    QTest::keyClicks(dayText(), text);
    QTest::keyClick(dayText(), end);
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
    m_watchdog->allow(m_dialog);
    waitUntilFetched();
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::drawsTheRecentRates_data() {
    QTest::addColumn<RateBank>("bank");
    QTest::addColumn<bool>("secure");
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("euro");
    const QDate today = QDate::currentDate();
    const QString boiSpan =
        QStringLiteral("GET %1&startperiod=%2&endperiod=%3 HTTP/1.1")
            .arg(kBoiPath, today.addDays(-100).toString(Qt::ISODate), today.toString(Qt::ISODate));
    const QString ecbFile = QStringLiteral("GET %1 HTTP/1.1").arg(kEcbSpanPath);
    QTest::newRow("Bank of Israel") << RateBank::BankOfIsrael << false << boiSpan << false;
    QTest::newRow("Bank of Israel over TLS") << RateBank::BankOfIsrael << true << boiSpan << false;
    QTest::newRow("European Central Bank")
        << RateBank::EuropeanCentralBank << false << ecbFile << false;
    QTest::newRow("Bank of Israel, the euro")
        << RateBank::BankOfIsrael << false << QString(boiSpan).replace("USD", "EUR") << true;
    QTest::newRow("European Central Bank, the euro")
        << RateBank::EuropeanCentralBank << false << ecbFile << true;
}

void RateHistoryTest::drawsTheRecentRates() {
    QFETCH(RateBank, bank);
    QFETCH(bool, secure);
    QFETCH(QString, request);
    QFETCH(bool, euro);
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
    if (euro) {
        // The European Central Bank's shekels for a euro are its ILS rates themselves.
        m_server->reply.replace("RER_USD_ILS", "RER_EUR_ILS");
        writeFile(m_dir->filePath(QStringLiteral("rate-currency.txt")), "EUR\n");
        writeFile(m_dir->filePath(QStringLiteral("rates.txt")), "EUR 3.9 typed\n");
    }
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
    const QString mark = euro ? QStringLiteral("€EUR") : QStringLiteral("$USD");
    QCOMPARE(label3()->text(),
             QStringLiteral("No rate was published on %1, a %2; the rate of %3 is in force: 1 "
                            "%4 = 3.6720 \u20AANis.")
                 .arg(shownDay(today), QLocale(QLocale::English).dayName(today.dayOfWeek()),
                      shownDay(rates[9].day), mark));
    QCOMPARE(part<QLabel>("Label1")->text(),
             (bank == RateBank::BankOfIsrael
                  ? QStringLiteral("Bank of Israel representative rates, %1")
                  : QStringLiteral("European Central Bank reference rates, %1"))
                 .arg(euro ? QStringLiteral("in new shekels for one euro")
                           : QStringLiteral("in new shekels for one US dollar")));
    QCOMPARE(date()->text(), shownDay(QDate::currentDate()));
    QCOMPARE(QAccessible::queryAccessibleInterface(dayText())->text(QAccessible::Name),
             QStringLiteral("Day:"));
    QVERIFY(use()->isEnabled());
    QCOMPARE(chart()->cursor().shape(), Qt::ArrowCursor);
    QTest::keyClick(chart(), Qt::Key_Left);
    QCOMPARE(label3()->text(), QStringLiteral("Rate of %1: 1 %2 = %3 \u20AANis")
                                   .arg(shownDay(rates[8].day), mark,
                                        QString::number(double(rates[8].rate), 'f', 4)));
    if (euro)
        QCOMPARE(caption()->text(), QStringLiteral("Current currency: 1 €EUR = 3.9 \u20AANis"));
    else
        expectTheRateUnchanged();
}

void RateHistoryTest::keysChooseADay() {
    const RateSeries rates = recentRates();
    openDrawn(rates);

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
        QCOMPARE(date()->text(), shownDay(point.day));
        QCOMPARE(
            label3()->text(),
            QStringLiteral("Rate of %1: 1 $USD = %2 \u20AANis").arg(shownDay(point.day), rate));
    }
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::aDayWithoutARateTakesTheRateInForce() {
    const RateSeries rates = recentRates();
    openDrawn(rates);

    // Today, whatever day it is, has no rate yet: yesterday's or an earlier one is in force.
    QCOMPARE(date()->text(), shownDay(QDate::currentDate()));
    QCOMPARE(chart()->selected(), 9);

    // The Sunday within the two weeks drawn: Friday's rate holds.
    QDate sunday = rates[0].day;
    while (sunday.dayOfWeek() != 7)
        sunday = sunday.addDays(1);
    std::size_t friday = 0;
    while (rates[friday + 1].day < sunday)
        ++friday;
    typeDay(shownDay(sunday));
    const QString rate = QString::number(double(rates[friday].rate), 'f', 4);
    QCOMPARE(label3()->text(), QStringLiteral("No rate was published on %1, a Sunday; the rate of "
                                              "%2 is in force: 1 $USD = %3 \u20AANis.")
                                   .arg(shownDay(sunday), shownDay(rates[friday].day), rate));
    QCOMPARE(chart()->selected(), int(friday));
    QVERIFY(use()->isEnabled());
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::aDayOutsideTheSpanBringsItsSpan() {
    const RateSeries recent = recentRates();
    openDrawn(recent);

    // Saturday 3 January 2015, after the year's first two business days, typed as the field shows
    // days: nothing is asked for before the day is whole.
    m_server->reply = answerOf(
        RateBank::BankOfIsrael,
        {{3.889f, QDate(2014, 12, 31)}, {3.901f, QDate(2015, 1, 1)}, {3.913f, QDate(2015, 1, 2)}});
    chart()->setFocus();
    QTest::keyClick(chart(), Qt::Key_Tab);
    QTest::keyClicks(dayText(), QStringLiteral("2015-01-0"));
    QVERIFY(label2()->isHidden());
    QVERIFY(use()->isEnabled());
    QTest::keyClicks(dayText(), QStringLiteral("3"));
    QTest::keyClick(dayText(), Qt::Key_Return);
    // Enter took the day typed, and left the dialog open until its rate is known.
    QVERIFY(m_dialog);
    QVERIFY(!use()->isEnabled());
    QTRY_COMPARE(m_server->requests.size(), 2);
    QCOMPARE(requestLine(1),
             QStringLiteral("GET %1&startperiod=2014-09-25&endperiod=2015-01-03 HTTP/1.1")
                 .arg(kBoiPath));
    waitUntilFetched();
    QCOMPARE(chart()->series().size(), std::size_t(3));
    QCOMPARE(chart()->selected(), 2);
    QCOMPARE(date()->text(), QStringLiteral("2015-01-03"));
    QCOMPARE(
        label3()->text(),
        QStringLiteral("No rate was published on 2015-01-03, a Saturday; the rate of 2015-01-02 "
                       "is in force: 1 $USD = 3.9130 \u20AANis."));

    // Today, after the span: the recent span is asked for again, and until it comes no rate is
    // in force, the 2015 one least of all.
    m_server->reply.clear();
    const QDate today = QDate::currentDate();
    typeDay(shownDay(today), Qt::Key_Return);
    QTRY_COMPARE(m_server->requests.size(), 3);
    QCOMPARE(requestLine(2), QStringLiteral("GET %1&startperiod=%2&endperiod=%3 HTTP/1.1")
                                 .arg(kBoiPath, shownDay(today.addDays(-100)), shownDay(today)));
    QCOMPARE(label2()->text(), QStringLiteral("Fetching the rates of the last 90 days\u2026"));
    QVERIFY(!use()->isEnabled());
    QCOMPARE(label3()->text(), QString());
    // Enter again offers nothing either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(m_dialog);
    m_server->reply = answerOf(RateBank::BankOfIsrael, recent);
    m_server->answerHeld();
    waitUntilFetched();
    QCOMPARE(chart()->series().size(), recent.size());
    QCOMPARE(date()->text(), shownDay(today));
    QVERIFY(label3()->text().endsWith(QStringLiteral("1 $USD = 3.6720 \u20AANis.")));
    QVERIFY(use()->isEnabled());

    // A day chosen on the chart while another span is fetched ends that fetch: no late answer
    // replaces it.
    m_server->reply.clear();
    typeDay(QStringLiteral("2015-01-03"));
    QTRY_COMPARE(m_server->requests.size(), 4);
    QTest::keyClick(chart(), Qt::Key_Home);
    QTRY_COMPARE(m_server->openConnections(), 0);
    m_server->reply = answerOf(RateBank::BankOfIsrael, {{3.913f, QDate(2015, 1, 2)}});
    m_server->answerHeld();
    QVERIFY(label2()->isHidden());
    QCOMPARE(date()->text(), shownDay(recent[0].day));
    QCOMPARE(chart()->series().size(), recent.size());
    QTest::mouseClick(use(), Qt::LeftButton);
    QTRY_VERIFY(m_dialog.isNull());
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.7|"));
    QCOMPARE(fileBytes(originPath()),
             QByteArray("boi ") + isoDay(recent[0].day).c_str() + " 3.7\n");
    QCOMPARE(m_server->requests.size(), 4);
}

void RateHistoryTest::aDayOfTheFirstSpanDrawsNothingBefore2000() {
    openDrawn(recentRates());

    // Saturday 1 January 2000: the 90 days from it, and the days before it only for the rate in
    // force on it.
    m_server->reply = answerOf(RateBank::BankOfIsrael, {{4.153f, QDate(1999, 9, 23)},
                                                        {4.207f, QDate(1999, 12, 31)},
                                                        {4.193f, QDate(2000, 1, 3)},
                                                        {4.184f, QDate(2000, 1, 4)}});
    typeDay(QStringLiteral("2000-01-01"));
    QTRY_COMPARE(m_server->requests.size(), 2);
    QCOMPARE(requestLine(1),
             QStringLiteral("GET %1&startperiod=1999-12-22&endperiod=2000-03-31 HTTP/1.1")
                 .arg(kBoiPath));
    waitUntilFetched();
    QCOMPARE(chart()->series().size(), std::size_t(2));
    QCOMPARE(chart()->series().front().day, QDate(2000, 1, 3));
    QCOMPARE(chart()->selected(), -1);
    QCOMPARE(date()->text(), QStringLiteral("2000-01-01"));
    QCOMPARE(
        label3()->text(),
        QStringLiteral("No rate was published on 2000-01-01, a Saturday; the rate of 1999-12-31 "
                       "is in force: 1 $USD = 4.2070 \u20AANis."));
    QTest::keyClick(chart(), Qt::Key_Home);
    QCOMPARE(date()->text(), QStringLiteral("2000-01-03"));
    QCOMPARE(m_server->requests.size(), 2);

    // Answered without a rate before 2000, its first days are still offered, each said to have
    // none, and not asked for again, also while another span is being fetched.
    m_server->reply = answerOf(RateBank::BankOfIsrael, {{4.1f, QDate(2001, 5, 31)}});
    typeDay(QStringLiteral("2001-06-01"));
    waitUntilFetched();
    m_server->reply = answerOf(RateBank::BankOfIsrael,
                               {{4.193f, QDate(2000, 1, 3)}, {4.184f, QDate(2000, 1, 4)}});
    typeDay(QStringLiteral("2000-01-01"));
    waitUntilFetched();
    QCOMPARE(label3()->text(), QStringLiteral("No rate was published on or before 2000-01-01."));
    m_server->reply.clear();
    typeDay(QStringLiteral("2001-06-01"));
    QTRY_COMPARE(m_server->requests.size(), 5);
    typeDay(QStringLiteral("2000-01-02"));
    QVERIFY(label2()->isHidden());
    QCOMPARE(label3()->text(), QStringLiteral("No rate was published on or before 2000-01-02."));
    QTest::qWait(100);
    QCOMPARE(m_server->requests.size(), 5);
}

void RateHistoryTest::theEuropeanCentralBanksDaysStayInItsFile() {
    const RateSeries rates = recentRates();
    m_server->reply = answerOf(RateBank::EuropeanCentralBank, rates);
    open(RateBank::EuropeanCentralBank);
    openHistory();
    waitUntilFetched();

    // Refused as typed, and said so: the file reaches back no further.
    typeDay(QStringLiteral("2015-01-03"));
    QCOMPARE(date()->text(), QStringLiteral("2015-01-03"));
    QVERIFY(date()->refused());
    QCOMPARE(label3()->text(),
             QStringLiteral("The rates reach back only to %1.").arg(shownDay(rates.front().day)));
    QVERIFY(!use()->isEnabled());
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::aTypedDayIsTakenWhole_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("refusal"); // "" when the day is taken

    const QDate day = recentRates()[7].day;
    const QDate tomorrow = QDate::currentDate().addDays(1);
    const auto row = [](const char* name, QLocale::Language language, const QString& typed,
                        const char* how, QDate taken, const char* refusal = "") {
        QTest::newRow(name) << language << typed << QString::fromLatin1(how) << taken
                            << QString::fromLatin1(refusal);
    };
    const QString iso = day.toString(Qt::ISODate);
    const QString dotted = day.toString(QStringLiteral("dd.MM.yyyy"));
    const QString partial = day.toString(QStringLiteral("yyyy-MM"));
    row("English, Tab", QLocale::English, iso, "Tab", day);
    row("English, Enter", QLocale::English, iso, "Enter", day);
    row("English, Ctrl+A", QLocale::English, iso, "Ctrl+A", day);
    row("English, the caret in the middle", QLocale::English, iso, "caret", day);
    row("English, digits alone", QLocale::English, day.toString(QStringLiteral("yyyyMMdd")), "Tab",
        day);
    row("English, no leading zeros", QLocale::English, day.toString(QStringLiteral("yyyy-M-d")),
        "Tab", day);
    row("Hebrew, as shown", QLocale::Hebrew, dotted, "Tab", day);
    row("Hebrew, ISO", QLocale::Hebrew, iso, "Enter", day);
    row("Russian, as shown, Ctrl+A", QLocale::Russian, dotted, "Ctrl+A", day);
    row("Arabic, as shown", QLocale::Arabic, day.toString(QStringLiteral("d/M/yyyy")), "Tab", day);
    row("Arabic, ISO", QLocale::Arabic, iso, "Enter", day);
    row("a partial day", QLocale::English, partial, "Tab", {}, "not a day");
    row("a partial day, Enter", QLocale::English, partial + u'-', "Enter", {}, "not a day");
    row("30 February", QLocale::English, QStringLiteral("2026-02-30"), "Tab", {}, "not a day");
    row("30 February, digits alone", QLocale::English, QStringLiteral("20260230"), "Enter", {},
        "not a day");
    row("30 February, Hebrew", QLocale::Hebrew, QStringLiteral("30.02.2026"), "Tab", {},
        "not a day");
    row("a two-digit year", QLocale::Hebrew, day.toString(QStringLiteral("dd.MM.yy")), "Tab", {},
        "not a day");
    row("a letter", QLocale::English, iso + u'x', "Tab", {}, "not a day");
    row("before 2000", QLocale::English, QStringLiteral("1999-12-31"), "Tab", {}, "earliest");
    row("tomorrow", QLocale::English, tomorrow.toString(Qt::ISODate), "Enter", tomorrow, "to come");
}

void RateHistoryTest::aTypedDayIsTakenWhole() {
    QFETCH(QLocale::Language, language);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QDate, day);
    QFETCH(QString, refusal);
    installTranslations(QLocale(language));
    const RateSeries rates = recentRates();
    openDrawn(rates);

    chart()->setFocus();
    QTest::keyClick(chart(), Qt::Key_Tab);
    if (how == QLatin1String("Ctrl+A")) {
        QTest::keyClick(dayText(), Qt::Key_End);
        QTest::keyClick(dayText(), Qt::Key_A, Qt::ControlModifier);
    } else if (how == QLatin1String("caret")) {
        QTest::mouseClick(dayText(), Qt::LeftButton, {}, dayText()->rect().center());
        QVERIFY(!dayText()->hasSelectedText());
    }
    QTest::keyClicks(dayText(), typed);
    QTest::keyClick(dayText(), how == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Tab);

    QVERIFY(m_dialog);
    QCOMPARE(m_server->requests.size(), 1);
    QVERIFY(label2()->isHidden());
    if (refusal.isEmpty()) {
        QCOMPARE(date()->text(), ShortDateText(day));
        QVERIFY(!date()->refused());
        QCOMPARE(chart()->selected(), 7);
        QVERIFY(use()->isEnabled());
        return;
    }
    // As typed, marked, and said why; no rate offered.
    QCOMPARE(date()->text(), typed);
    QVERIFY(date()->refused());
    QCOMPARE(label3()->text(),
             refusal == QLatin1String("not a day")  ? NotADayText(QDate::currentDate())
             : refusal == QLatin1String("earliest") ? EarliestDayText({2000, 1, 1})
                                                    : DayToComeText(day));
    QCOMPARE(dayText()->accessibleDescription(), label3()->text());
    QVERIFY(!use()->isEnabled());
    // Enter again changes nothing and closes nothing.
    QTest::keyClick(dayText(), Qt::Key_Return);
    QVERIFY(m_dialog);
    QCOMPARE(date()->text(), typed);
    // A day chosen on the chart takes the mark away.
    QTest::keyClick(chart(), Qt::Key_Home);
    QCOMPARE(date()->text(), ShortDateText(rates[0].day));
    QVERIFY(!date()->refused());
    QVERIFY(use()->isEnabled());
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::theCalendarTakesADay() {
    const RateSeries rates = recentRates();
    openDrawn(rates);

    chart()->setFocus();
    QTest::keyClick(chart(), Qt::Key_Tab);
    QTest::keyClick(dayText(), Qt::Key_Down, Qt::AltModifier);
    auto* calendar = date()->findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->minimumDate(), QDate(2000, 1, 1));
    QCOMPARE(calendar->maximumDate(), QDate::currentDate());
    QCOMPARE(calendar->selectedDate(), QDate::currentDate());
    calendar->setSelectedDate(rates[7].day);
    QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(date()->text(), shownDay(rates[7].day));
    QCOMPARE(chart()->selected(), 7);
    QVERIFY(use()->isEnabled());
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::tabReachesEveryControl_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("controls");
    const QLocale::Language languages[] = {QLocale::English, QLocale::Hebrew, QLocale::Arabic,
                                           QLocale::Russian};
    const struct {
        const char* state;
        QStringList controls;
    } states[] = {
        {"fetching", {"Chart1", "Command3"}},
        {"drawn", {"Chart1", "Command2", "Command3", "Date1"}},
        {"failed", {"Chart1", "Command1", "Command3"}},
        {"fetching another span", {"Chart1", "Command3", "Date1"}},
    };
    for (const QLocale::Language language : languages)
        for (const auto& [state, controls] : states)
            QTest::addRow("%s, %s", qPrintable(QLocale::languageToString(language)), state)
                << language << QString::fromLatin1(state) << controls;
}

void RateHistoryTest::tabReachesEveryControl() {
    QFETCH(QLocale::Language, language);
    QFETCH(QString, state);
    QFETCH(QStringList, controls);
    installTranslations(QLocale(language));
    if (state == QLatin1String("failed"))
        m_server->reply = RecordedServer::answer(404, "Not found");
    else if (state != QLatin1String("fetching"))
        m_server->reply = answerOf(RateBank::BankOfIsrael, recentRates());
    open();
    openHistory();
    if (state == QLatin1String("fetching"))
        QTRY_COMPARE(m_server->requests.size(), 1);
    else
        waitUntilFetched();
    if (state == QLatin1String("fetching another span")) {
        m_server->reply.clear();
        typeDay(QStringLiteral("2015-01-03"), Qt::Key_Return);
        QTRY_COMPARE(m_server->requests.size(), 2);
    }

    // The control that has the focus, a field's part named as the field.
    const auto focused = [] {
        QWidget* widget = QApplication::focusWidget();
        return widget->objectName().isEmpty() ? widget->parentWidget()->objectName()
                                              : widget->objectName();
    };
    const auto round = [&](Qt::KeyboardModifiers modifiers) {
        QStringList reached{focused()};
        for (int step = 0; step < 10; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            if (focused() == reached.front())
                break;
            reached.append(focused());
        }
        return reached;
    };
    const QStringList forward = round(Qt::NoModifier);
    QStringList sorted = forward;
    sorted.sort();
    QCOMPARE(sorted, controls);
    // Shift+Tab goes the same round backwards.
    QStringList backward = round(Qt::ShiftModifier);
    std::reverse(backward.begin() + 1, backward.end());
    QCOMPARE(backward, forward);
}

void RateHistoryTest::openedAgainItRaisesTheDialog() {
    m_server->reply = answerOf(RateBank::BankOfIsrael, recentRates());
    open();
    openHistory();
    // As a screen reader reaches the menu item past the dialog's modality.
    control<QAction>(*m_window, "mnuRH")->trigger();
    control<QAction>(*m_window, "mnuRH")->trigger();
    QCOMPARE(m_window->findChildren<RateHistoryDialog*>().size(), 1);
    waitUntilFetched();
    QCOMPARE(m_server->requests.size(), 1);
}

void RateHistoryTest::behindABoxItWaitsForTheBox() {
    m_server->reply = RecordedServer::answer(503, "Busy");
    open();
    int dialogsUnderTheBox = -1;
    m_watchdog->allowEvery(RateHistoryDialog::staticMetaObject);
    m_prompts->whileShown = [&](const FakePrompts::Message&) {
        m_server->reply = answerOf(RateBank::BankOfIsrael, recentRates());
        control<QAction>(*m_window, "mnuRH")->trigger();
        dialogsUnderTheBox = int(m_window->findChildren<RateHistoryDialog*>().size());
    };
    control<QAction>(*m_window, "mnuTR")->trigger();
    QTRY_COMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(dialogsUnderTheBox, 0);
    // Once the box is answered, the dialog the user asked for opens.
    QTRY_COMPARE(m_window->findChildren<RateHistoryDialog*>().size(), 1);
    m_dialog = m_window->findChild<RateHistoryDialog*>();
    waitUntilFetched();
    QCOMPARE(m_server->requests.size(), 2);
    m_prompts->messages.clear();

    // A window closed behind the box, as when the program ends, opens nothing once it returns.
    m_dialog->reject();
    QTRY_VERIFY(m_dialog.isNull());
    m_server->reply = RecordedServer::answer(503, "Busy");
    m_prompts->whileShown = [&](const FakePrompts::Message&) {
        control<QAction>(*m_window, "mnuRH")->trigger();
        m_window->hide();
    };
    control<QAction>(*m_window, "mnuTR")->trigger();
    QTRY_COMPARE(m_prompts->messages.size(), 1);
    // The work waiting for the box runs from the next turn of the event loop.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_window->findChildren<RateHistoryDialog*>().size(), 0);
    QCOMPARE(m_server->requests.size(), 3);
    m_prompts->messages.clear();
}

void RateHistoryTest::useThisRateTakesItAsChangeDoes_data() {
    QTest::addColumn<RateBank>("bank");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<bool>("euro");
    for (const bool euro : {false, true}) {
        QTest::addRow("Bank of Israel%s", euro ? ", the euro" : "")
            << RateBank::BankOfIsrael << QStringLiteral("Bank of Israel representative rate of %1")
            << QByteArray("boi") << euro;
        QTest::addRow("European Central Bank%s", euro ? ", the euro" : "")
            << RateBank::EuropeanCentralBank
            << QStringLiteral("European Central Bank reference rate of %1") << QByteArray("ecb")
            << euro;
    }
}

// The euro's rates are asked for by its series, and the one used is kept beside the other
// currencies' rates; CC.ini and its origin stay the dollar's.
void RateHistoryTest::useThisRateTakesItAsChangeDoes() {
    QFETCH(RateBank, bank);
    QFETCH(QString, origin);
    QFETCH(QByteArray, word);
    QFETCH(bool, euro);
    const RateSeries rates = recentRates();
    QByteArray reply = answerOf(bank, rates);
    const QString kept = m_dir->filePath(QStringLiteral("rates.txt"));
    if (euro) {
        // The European Central Bank's shekels for a euro are its ILS rates themselves.
        reply.replace("RER_USD_ILS", "RER_EUR_ILS");
        writeFile(m_dir->filePath(QStringLiteral("rate-currency.txt")), "EUR\n");
        writeFile(kept, "EUR 3.9 typed\n");
    }
    m_server->reply = reply;
    open(bank);
    openHistory();
    waitUntilFetched();

    // Two days back by keys, then Enter.
    QTest::keyClick(chart(), Qt::Key_Left);
    QTest::keyClick(chart(), Qt::Key_Left);
    QTest::keyClick(chart(), Qt::Key_Return);
    QTRY_VERIFY(m_dialog.isNull());

    const QDate day = rates[7].day;
    const QByteArray line = word + ' ' + isoDay(day).c_str();
    QCOMPARE(caption()->text(), QStringLiteral("Current currency: 1 %1 = 3.65 \u20AANis")
                                    .arg(euro ? QStringLiteral("€EUR") : QStringLiteral("$USD")));
    QCOMPARE(fileBytes(ratePath()), euro ? QByteArray("4.21|") : QByteArray("3.65|"));
    QCOMPARE(fileBytes(originPath()), euro ? QByteArray() : line + " 3.65\n");
    QCOMPARE(fileBytes(kept), euro ? "EUR 3.65 " + line + '\n' : QByteArray());
    QCOMPARE(caption()->toolTip(), origin.arg(shownDay(day)));
    QCOMPARE(caption()->accessibleDescription(), origin.arg(shownDay(day)));
    QCOMPARE(m_server->requests.size(), 1);
    if (bank == RateBank::BankOfIsrael)
        QVERIFY(m_server->requests[0].startsWith(euro ? "GET /rates/RER_EUR_ILS?format=csv&"
                                                      : "GET /rates/RER_USD_ILS?format=csv&"));
}

// Use This Rate pressed with a day typed and not yet entered, as a screen reader or the button's
// access key presses it (the focus stays in the field), uses the rate of no day: it takes the day
// typed, shows its rate, and the next press uses it.
void RateHistoryTest::aDayBeingTypedIsTakenBeforeItsRateIsUsed() {
    const RateSeries rates = recentRates();
    openDrawn(rates);
    const auto press = [this] { use()->click(); };

    chart()->setFocus();
    QTest::keyClick(chart(), Qt::Key_Tab);
    QTest::keyClick(dayText(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dayText(), ShortDateText(rates[7].day));
    press();
    QVERIFY(m_dialog);
    QCOMPARE(chart()->selected(), 7);
    QCOMPARE(label3()->text(), ChosenRateText(rates[7]));
    expectTheRateUnchanged();

    press();
    QTRY_VERIFY(m_dialog.isNull());
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.65|"));
    QCOMPARE(m_server->requests.size(), 1);
}

// The list itself is the window's Help > Keyboard Shortcuts, which the program binds.
void RateHistoryTest::f1GivesTheWindowsListOfKeys() {
    openDrawn(recentRates());
    QSignalSpy asked(control<QAction>(*m_window, "mnuKeys"), &QAction::triggered);
    QTest::keyClick(chart(), Qt::Key_F1);
    QCOMPARE(asked.size(), 1);
}

void RateHistoryTest::cancelChangesNothing() {
    openDrawn(recentRates());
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
    retry()->setFocus();
    QTest::keyClick(retry(), Qt::Key_Space);
    QTRY_COMPARE(m_server->requests.size(), 2);
    waitUntilFetched();
    QVERIFY(label2()->isHidden());
    QVERIFY(!retry()->isVisible());
    // Retry hides with the focus on it: the focus goes to the chart, not to Cancel, where Enter
    // would cancel.
    QCOMPARE(QApplication::focusWidget(), chart());
    QCOMPARE(chart()->series().size(), std::size_t(10));
    QVERIFY(use()->isEnabled());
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

void RateHistoryTest::offlineTheKeptRatesAreDrawn() {
    const QDate today = QDate::currentDate();
    const RateSeries rates = weekdayRates(today.addDays(-100), today.addDays(-1));
    keep(today.addDays(-100), today, rates);
    open(RateBank::BankOfIsrael, closedPort());
    openHistory();
    // Drawn at once, before the fetch of the last week has failed.
    QCOMPARE(chart()->series().back().day, rates.back().day);
    QCOMPARE(
        label2()->text(),
        QStringLiteral("Fetching the rates from %1 on\u2026").arg(shownDay(today.addDays(-7))));
    waitUntilFetched();
    QCOMPARE(
        label2()->text(),
        QStringLiteral("Shown are the rates kept earlier; those from %1 on may be missing."
                       "\nThe rates could not be fetched: there is no connection to 127.0.0.1.")
            .arg(shownDay(today.addDays(-7))));
    QVERIFY(retry()->isVisible());
    QCOMPARE(chart()->series().front().day, weekdayRates(today.addDays(-90), today).front().day);
    QCOMPARE(chart()->series().back().day, rates.back().day);
    // Today's rate in force is known: the kept span reaches it.
    QVERIFY(use()->isEnabled());
    QVERIFY(label3()->text().contains(shownDay(rates.back().day)));
    // A day of the span drawn is taken without a request, and the failure is still said.
    QTest::keyClick(chart(), Qt::Key_Home);
    QCOMPARE(date()->text(), shownDay(chart()->series().front().day));
    QVERIFY(retry()->isVisible());
    QTest::mouseClick(use(), Qt::LeftButton);
    QTRY_VERIFY(m_dialog.isNull());
    QCOMPARE(m_server->requests.size(), 0);
}

void RateHistoryTest::offlineRatesKeptApartAreDrawnApart() {
    // Weeks fetched once for a day chosen long ago, and the latest rate Today's Rate took.
    const QDate today = QDate::currentDate();
    const RateSeries weeks = weekdayRates(today.addDays(-60), today.addDays(-40));
    keep(today.addDays(-60), today.addDays(-40), weeks);
    QDate latest = today.addDays(-1);
    while (latest.dayOfWeek() > 5)
        latest = latest.addDays(-1);
    keep(latest, latest, {{3.75f, latest}});
    open(RateBank::BankOfIsrael, closedPort());
    openHistory();
    RateSeries drawn = weeks;
    drawn.push_back({3.75f, latest});
    QCOMPARE(chart()->series().size(), drawn.size());
    QCOMPARE(chart()->series().front().day, drawn.front().day);
    QCOMPARE(chart()->series().back().day, latest);
    QCOMPARE(chart()->partsFrom(), std::vector<QDate>{latest});
    // Nothing kept says which rate is in force today.
    QVERIFY(!use()->isEnabled());
    QCOMPARE(label3()->text(),
             QStringLiteral("The rate of %1 has not been fetched yet.").arg(shownDay(today)));
    QCOMPARE(
        label2()->text(),
        QStringLiteral("Fetching the rates from %1 on\u2026").arg(shownDay(today.addDays(-90))));
    waitUntilFetched();
    QVERIFY(label2()->text().startsWith(
        QStringLiteral("Shown are the rates kept earlier; those from %1 on may be missing.")
            .arg(shownDay(today.addDays(-90)))));

    // A day between the spans kept has no rate known; a day of each span has its own.
    const auto expectChosen = [&](QDate day, const QString& said) {
        // Retry stands between the chart and the Day field.
        dayText()->setFocus();
        dayText()->selectAll();
        QTest::keyClicks(dayText(), shownDay(day));
        QTest::keyClick(dayText(), Qt::Key_Tab);
        QCOMPARE(label3()->text(), said);
        QCOMPARE(use()->isEnabled(), !said.startsWith(QStringLiteral("The rate of")));
    };
    expectChosen(today.addDays(-30), QStringLiteral("The rate of %1 has not been fetched yet.")
                                         .arg(shownDay(today.addDays(-30))));
    expectChosen(latest,
                 QStringLiteral("Rate of %1: 1 $USD = 3.7500 \u20AANis").arg(shownDay(latest)));
    expectChosen(weeks.back().day, QStringLiteral("Rate of %1: 1 $USD = %2 \u20AANis")
                                       .arg(shownDay(weeks.back().day))
                                       .arg(double(weeks.back().rate), 0, 'f', 4));
    QVERIFY(retry()->isVisible());
    QCOMPARE(m_server->requests.size(), 0);

    // The chart's keys go on from a day between the spans, to the days drawn either side of it.
    const QString between = QStringLiteral("The rate of %1 has not been fetched yet.")
                                .arg(shownDay(today.addDays(-30)));
    for (const auto& [key, reached] :
         {std::pair{Qt::Key_Left, weeks.back().day}, std::pair{Qt::Key_Right, latest}}) {
        expectChosen(today.addDays(-30), between);
        chart()->setFocus();
        QTest::keyClick(chart(), key);
        QCOMPARE(date()->text(), shownDay(reached));
        QVERIFY(use()->isEnabled());
    }

    // Back from a span long past that could not be fetched either, a day of the span drawn, with
    // a rate or between the spans, asks for its days not known again.
    const QString kept = QStringLiteral("Rate of %1: 1 $USD = %2 \u20AANis")
                             .arg(shownDay(weeks.back().day))
                             .arg(double(weeks.back().rate), 0, 'f', 4);
    for (const auto& [day, said] :
         {std::pair{today.addDays(-30), between}, std::pair{weeks.back().day, kept}}) {
        dayText()->setFocus();
        dayText()->selectAll();
        QTest::keyClicks(dayText(), shownDay(today.addDays(-300)));
        QTest::keyClick(dayText(), Qt::Key_Tab);
        waitUntilFetched();
        QVERIFY(label2()->text().startsWith(QStringLiteral("The rates could not be fetched")));
        expectChosen(day, said);
        waitUntilFetched();
        QVERIFY(label2()->text().startsWith(QStringLiteral("Shown are the rates kept earlier")));
        QVERIFY(retry()->isVisible());
    }
}

void RateHistoryTest::onlyTheDaysNotKeptAreAskedFor() {
    const QDate today = QDate::currentDate();
    const QDate keptTo = today.addDays(-20);
    keep(today.addDays(-110), keptTo, weekdayRates(today.addDays(-110), keptTo));
    const RateSeries recent = recentRates();
    m_server->reply = answerOf(RateBank::BankOfIsrael, recent);
    open();
    openHistory();
    // What is kept is drawn while the rest is fetched; no rate is offered for today yet.
    QCOMPARE(chart()->series().back().day, weekdayRates(today.addDays(-110), keptTo).back().day);
    QVERIFY(!use()->isEnabled());
    waitUntilFetched();
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(requestLine(0), QStringLiteral("GET %1&startperiod=%2&endperiod=%3 HTTP/1.1")
                                 .arg(kBoiPath, shownDay(keptTo.addDays(1)), shownDay(today)));
    QCOMPARE(chart()->series().back().day, recent.back().day);
    QCOMPARE(chart()->series().front().day, weekdayRates(today.addDays(-90), today).front().day);
    QVERIFY(use()->isEnabled());
    // And kept: the next opening draws them all and asks for the last week alone.
    const std::vector<SpanRates> kept = KeptWithin(
        LoadKeptRates(keptFolder(), RateBank::BankOfIsrael), "USD", today.addDays(-110), today);
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept[0].from, today.addDays(-110));
    QCOMPARE(kept[0].to, today);
    QCOMPARE(kept[0].series.back().day, recent.back().day);
    QTest::keyClick(m_dialog, Qt::Key_Escape);
    QTRY_VERIFY(m_dialog.isNull());
    m_server->reply.clear();
    openHistory();
    QCOMPARE(chart()->series().back().day, recent.back().day);
    QTRY_COMPARE(m_server->requests.size(), 2);
    QCOMPARE(requestLine(1), QStringLiteral("GET %1&startperiod=%2&endperiod=%3 HTTP/1.1")
                                 .arg(kBoiPath, shownDay(today.addDays(-7)), shownDay(today)));
    // A day chosen on the chart, then a text refused, while the last week comes: the answer, late,
    // offers no rate for the text refused.
    QTest::keyClick(chart(), Qt::Key_Home);
    QVERIFY(use()->isEnabled());
    typeDay(QStringLiteral("2026-02-30"));
    const QString refused = label3()->text();
    QVERIFY(refused.startsWith(QStringLiteral("That is not a day")));
    m_server->reply = answerOf(RateBank::BankOfIsrael, recent);
    m_server->answerHeld();
    waitUntilFetched();
    QCOMPARE(label3()->text(), refused);
    QVERIFY(!use()->isEnabled());
    QCOMPARE(m_server->requests.size(), 2);
}

void RateHistoryTest::aKeptPastSpanNeedsNoRequest() {
    keep(QDate(2014, 9, 25), QDate(2015, 1, 3),
         {{3.889f, QDate(2014, 12, 31)}, {3.901f, QDate(2015, 1, 1)}, {3.913f, QDate(2015, 1, 2)}});
    // The recent days kept too, from 185 days back: 90 days of them with the 10 before would hold
    // a day 100 days back, but reach into the last 90, and are not taken for it.
    const QDate today = QDate::currentDate();
    keep(today.addDays(-185), today.addDays(-30),
         weekdayRates(today.addDays(-185), today.addDays(-30)));
    const RateSeries recent = recentRates();
    openDrawn(recent);
    QCOMPARE(m_server->requests.size(), 1);

    // Not the last day kept: the span shown is the one kept that holds it.
    typeDay(QStringLiteral("2014-12-31"), Qt::Key_Return);
    QVERIFY(label2()->isHidden());
    QCOMPARE(label3()->text(), QStringLiteral("Rate of 2014-12-31: 1 $USD = 3.8890 \u20AANis"));
    QCOMPARE(chart()->series().size(), std::size_t(3));
    typeDay(QStringLiteral("2015-01-03"), Qt::Key_Return);
    QVERIFY(label2()->isHidden());
    QCOMPARE(chart()->series().size(), std::size_t(3));
    QCOMPARE(
        label3()->text(),
        QStringLiteral("No rate was published on 2015-01-03, a Saturday; the rate of 2015-01-02 "
                       "is in force: 1 $USD = 3.9130 \u20AANis."));
    QVERIFY(use()->isEnabled());
    QTest::qWait(100);
    QCOMPARE(m_server->requests.size(), 1);

    // A day among the recent ones brings them, up to today, with the last week asked again.
    typeDay(shownDay(today.addDays(-40)), Qt::Key_Return);
    QCOMPARE(chart()->series().back().day, recent.back().day);
    QTRY_COMPARE(m_server->requests.size(), 2);
    // A day just before them, whose 90 days kept would reach into them, brings the 90 days up to
    // it, which are not all kept.
    waitUntilFetched();
    typeDay(shownDay(today.addDays(-100)), Qt::Key_Return);
    QVERIFY(chart()->series().back().day <= today.addDays(-100));
    QTRY_COMPARE(m_server->requests.size(), 3);
}

void RateHistoryTest::aDayBetweenRatesKeptAsksForTheSpanDrawn() {
    // Two spans kept apart in 2014, the first days of December between them.
    keep(QDate(2014, 9, 25), QDate(2014, 11, 30),
         weekdayRates(QDate(2014, 9, 25), QDate(2014, 11, 30)));
    keep(QDate(2014, 12, 10), QDate(2015, 1, 3),
         weekdayRates(QDate(2014, 12, 10), QDate(2015, 1, 3)));
    openDrawn(recentRates());
    // Nothing more is answered: every fetch stays running.
    m_server->reply.clear();
    typeDay(QStringLiteral("2015-01-03"));
    QCOMPARE(chart()->series().back().day, QDate(2015, 1, 2));
    QTRY_COMPARE(m_server->requests.size(), 2);
    // Another span is asked for, and while it comes a day between the spans drawn is chosen: the
    // span drawn is asked for again, not the one ending on that day.
    typeDay(QStringLiteral("2020-06-15"));
    QTRY_COMPARE(m_server->requests.size(), 3);
    typeDay(QStringLiteral("2014-12-05"));
    QCOMPARE(label3()->text(), QStringLiteral("The rate of 2014-12-05 has not been fetched yet."));
    QCOMPARE(chart()->series().back().day, QDate(2015, 1, 2));
    QTRY_COMPARE(m_server->requests.size(), 4);
    const QString drawnAgain =
        QStringLiteral("GET %1&startperiod=2014-12-01&endperiod=2015-01-03 HTTP/1.1").arg(kBoiPath);
    QCOMPARE(requestLine(3), drawnAgain);
    // It fails; a day of the span drawn is chosen; Retry asks for the same days again.
    m_server->reply = RecordedServer::answer(404, "Not found");
    m_server->answerHeld();
    waitUntilFetched();
    QVERIFY(retry()->isVisible());
    QTest::keyClick(chart(), Qt::Key_Home);
    QCOMPARE(date()->text(), shownDay(chart()->series().front().day));
    QTest::mouseClick(retry(), Qt::LeftButton);
    QTRY_COMPARE(m_server->requests.size(), 5);
    QCOMPARE(requestLine(4), drawnAgain);
    QCOMPARE(chart()->series().back().day, QDate(2015, 1, 2));
}

QTEST_MAIN(RateHistoryTest)
#include "rate_history_test.moc"
