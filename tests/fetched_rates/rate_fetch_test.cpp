// Fetching the rates of a span of days, as the rate history asks for them, from a local server
// that plays both banks' part: the Bank of Israel asked for exactly the span, the European Central
// Bank's 90-day file cut to it; failures said as one sentence about the rates; and nothing
// arrives once a fetch is cancelled or the fetch is gone.

#include "fetched_rates/rate_fetch.h"
#include "get_helper/network_get.h"

#include "bank_files.h"
#include "recorded_server.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Taken once, as the program starts; every span asked for and every day in the answers is counted
// from it.
const QDate kToday = QDate::currentDate();

QByteArray answer(const std::string& body) {
    // An answer of status 200 carrying the body, in the form RecordedServer::answer gives its
    // replies.
    return RecordedServer::answer(200, QByteArray::fromStdString(body));
}

std::string isoDay(QDate day) {
    // The day in ISO 8601 form, as the bank files' builders take their days.
    return day.toString(Qt::ISODate).toStdString();
}

// A request that answers from the event loop with answerGiven, as a request's own signal would,
// and notes when its callback has returned; afterAnswer runs inside that callback once the fetch
// has had the answer.
NetworkAnswer answerGiven{NetworkAnswer::Outcome::Status, 503};
// False while the request's callback runs and true once it has returned, so a signal sent during
// the callback can be told apart from one sent later.
bool answerReturned = false;
std::function<void()> afterAnswer;

// It stands where StartNetworkGet would go; the address, time limit and size limit are ignored,
// and the answer is always answerGiven.
QObject* answeringGet(const QUrl&, std::chrono::milliseconds, qsizetype, QObject* parent,
                      std::function<void(const NetworkAnswer&)> done) {
    // Parented to the caller's object, so the request goes when that object is deleted.
    auto* request = new QObject(parent);
    // A zero-delay single shot runs at the next turn of the event loop, never inside the call that
    // started the request; with the request as its context, it does not run at all once the
    // request is deleted.
    QTimer::singleShot(0, request, [done = std::move(done)] {
        // Reset before done runs, so any result sent while done is still running is noted as
        // coming inside the request.
        answerReturned = false;
        done(answerGiven);
        if (afterAnswer)
            afterAnswer();
        answerReturned = true;
    });
    return request;
}

} // namespace

// QTest::addColumn and QFETCH need NetworkAnswer known to Qt's meta-type system.
Q_DECLARE_METATYPE(NetworkAnswer)

class RateFetchTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before each test function and cleanup after it, so every test has a server
    // of its own with no request recorded.
    void init();
    void cleanup();

    void asksTheBankOfIsraelForTheSpan();
    void cutsTheEuropeanCentralBanksFileToTheSpan();
    void asksTheBankOfIsraelForTheCurrencysSeries_data();
    void asksTheBankOfIsraelForTheCurrencysSeries();
    void theEuropeanCentralBankIsNotAskedForWhatItDoesNotPublish();
    void failuresSpeakOfTheRates_data();
    void failuresSpeakOfTheRates();
    void aMissingHelperIsNamed();
    void resultsComeFromTheEventLoop_data();
    void resultsComeFromTheEventLoop();
    void oneRequestAtATime();
    void nothingArrivesAfterCancel();
    void nothingArrivesOnceGone();

private:
    // The Israeli bank's address already carries a query, to which the fetch adds its own
    // parameters; the European bank's address is its 90-day file.
    std::unique_ptr<RateFetch> fetch() {
        return std::make_unique<RateFetch>(
            RateAddresses{m_server->url(QStringLiteral("/rates?format=csv")).toString(),
                          m_server->url().toString(),
                          m_server->url(QStringLiteral("/eurofxref-hist-90d.xml")).toString(), 30s,
                          StartNetworkGet});
    }

    // Holds the reply the server gives and the raw requests it has received.
    std::unique_ptr<RecordedServer> m_server;
};

void RateFetchTest::init() {
    m_server = std::make_unique<RecordedServer>();
}

void RateFetchTest::cleanup() {
    // Closes the server before the next test makes its own.
    m_server.reset();
}

void RateFetchTest::asksTheBankOfIsraelForTheSpan() {
    // The span runs from a hundred days back to today, while the answer's last rate is
    // yesterday's.
    const QDate from = kToday.addDays(-100);
    const QDate last = kToday.addDays(-1);
    m_server->reply = answer(boiAnswer({{isoDay(from), "3.7"}, {isoDay(last), "3.672"}}));
    const auto rates = fetch();
    QSignalSpy fetched(rates.get(), &RateFetch::fetched);
    QSignalSpy failed(rates.get(), &RateFetch::failed);

    rates->fetchSpan(RateBank::BankOfIsrael, from, kToday);
    // Running right after the call shows that the result is not given before fetchSpan returns.
    QVERIFY(rates->running());
    QTRY_COMPARE(fetched.size(), 1);

    QCOMPARE(failed.size(), 0);
    QVERIFY(!rates->running());
    QCOMPARE(m_server->requests.size(), 1);
    const QByteArray request = m_server->requests[0];
    // Only the request line, up to the first CR, is compared: the day asked as the end, today,
    // stands there, and not the last day that has a rate.
    QCOMPARE(request.left(request.indexOf('\r')),
             "GET /rates?format=csv&startperiod=" + from.toString(Qt::ISODate).toLatin1() +
                 "&endperiod=" + kToday.toString(Qt::ISODate).toLatin1() + " HTTP/1.1");
    // The fetched signal carries the bank first and the series second.
    QCOMPARE(fetched[0][0].value<RateBank>(), RateBank::BankOfIsrael);
    const auto series = fetched[0][1].value<RateSeries>();
    QCOMPARE(series.size(), 2u);
    QCOMPARE(series[0].day, from);
    QCOMPARE(series[0].rate, 3.7f);
    QCOMPARE(series[1].day, last);
    QCOMPARE(series[1].rate, 3.672f);
}

void RateFetchTest::cutsTheEuropeanCentralBanksFileToTheSpan() {
    // Days one, five and eighty back; the span asked runs from ten back to two back, so only the
    // day five back lies inside it.
    m_server->reply = answer(ecbFile({{isoDay(kToday.addDays(-1)), "1", "3.6"},
                                      {isoDay(kToday.addDays(-5)), "1", "3.7"},
                                      {isoDay(kToday.addDays(-80)), "1", "3.8"}}));
    const auto rates = fetch();
    QSignalSpy fetched(rates.get(), &RateFetch::fetched);

    rates->fetchSpan(RateBank::EuropeanCentralBank, kToday.addDays(-10), kToday.addDays(-2));
    QTRY_COMPARE(fetched.size(), 1);

    // The whole file is fetched, with no query, and then cut to the span.
    QVERIFY(m_server->requests[0].startsWith("GET /eurofxref-hist-90d.xml HTTP/1.1"));
    const auto series = fetched[0][1].value<RateSeries>();
    QCOMPARE(series.size(), 1u);
    QCOMPARE(series[0].day, kToday.addDays(-5));
    QCOMPARE(series[0].rate, 3.7f);
}

void RateFetchTest::asksTheBankOfIsraelForTheCurrencysSeries_data() {
    const std::string day = isoDay(kToday.addDays(-1));
    // Several series at once, as the bank may answer; only the one asked for is read.
    const QByteArray reply =
        answer(kBoiHeader + boiLine(day, "3.672") + boiLine(day, "2.3591", "2", "RER_JPY_ILS") +
               boiLine(day, "4.02", "0", "RER_EUR_ILS") + boiLine(day, "5", "0", "RER_CHF_ILS"));
    // The start of every failure of fetchLatest; fetchSpan failures start "The rates" instead.
    const QString failed = QStringLiteral("Today's rate could not be fetched: ");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("problem");
    QTest::newRow("USD") << QStringLiteral("USD") << reply << QByteArray("/data/RER_USD_ILS")
                         << 3.672f << QString();
    QTest::newRow("EUR") << QStringLiteral("EUR") << reply << QByteArray("/data/RER_EUR_ILS")
                         << 4.02f << QString();
    // The yen line's value stands for 100 yen, so 2.3591 yields 0.023591 per yen.
    QTest::newRow("JPY, quoted for 100")
        << QStringLiteral("JPY") << reply << QByteArray("/data/RER_JPY_ILS") << 0.023591f
        << QString();
    // The answer holds no pound line, and no other currency's rate stands in for it.
    QTest::newRow("a currency the answer lacks")
        << QStringLiteral("GBP") << reply << QByteArray("/data/RER_GBP_ILS") << 0.0f
        << failed + QStringLiteral("the answer held no rate.");
    // Its band is the franc's own, and said as such: no dollar in it.
    QTest::newRow("a rate outside the currency's band")
        << QStringLiteral("CHF") << answer(kBoiHeader + boiLine(day, "50", "0", "RER_CHF_ILS"))
        << QByteArray("/data/RER_CHF_ILS") << 0.0f
        << failed + QStringLiteral("the rate of %1 gives 50 new shekels for 1 CHF, outside 0.25 "
                                   "to 45.")
                        .arg(kToday.addDays(-1).toString(Qt::ISODate));
}

// The address names the dollar's series; another currency's takes its place.
void RateFetchTest::asksTheBankOfIsraelForTheCurrencysSeries() {
    QFETCH(QString, code);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, path);
    QFETCH(float, rate);
    QFETCH(QString, problem);
    m_server->reply = reply;
    // Only the Israeli bank is asked here, so the other addresses are left empty.
    RateFetch rates(
        RateAddresses{m_server->url(QStringLiteral("/data/RER_USD_ILS?format=csv")).toString(),
                      {},
                      {},
                      30s,
                      StartNetworkGet});
    QSignalSpy fetched(&rates, &RateFetch::fetched);
    QSignalSpy failed(&rates, &RateFetch::failed);

    // Every code in the rows is one CurrencyOf knows.
    rates.fetchLatest(RateBank::BankOfIsrael, *CurrencyOf(code.toStdString()));
    // Waits for either signal, since some rows fail and others succeed.
    QTRY_COMPARE(fetched.size() + failed.size(), 1);

    // value(0) gives an empty array when nothing was asked, so the comparison below fails rather
    // than reading past the end.
    const QByteArray request = m_server->requests.value(0);
    QCOMPARE(request.left(request.indexOf('\r')),
             "GET " + path + "?format=csv&lastNObservations=1 HTTP/1.1");
    if (problem.isEmpty()) {
        QCOMPARE(fetched.size(), 1);
        const auto series = fetched[0][1].value<RateSeries>();
        QCOMPARE(series.size(), 1u);
        QCOMPARE(series[0].day, kToday.addDays(-1));
        QCOMPARE(series[0].rate, rate);
    } else {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(), problem);
    }
}

// Its rates of such a currency would have to be made up: the user is told where to find them,
// from the event loop as any other result, and nothing is sent.
void RateFetchTest::theEuropeanCentralBankIsNotAskedForWhatItDoesNotPublish() {
    const auto rates = fetch();
    QSignalSpy fetched(rates.get(), &RateFetch::fetched);
    QSignalSpy failed(rates.get(), &RateFetch::failed);
    const Currency dinar = *CurrencyOf("JOD");
    const QString unpublished = QStringLiteral(
        "could not be fetched: the European Central Bank publishes no rate for JOD, but the Bank "
        "of Israel does.");

    rates->fetchLatest(RateBank::EuropeanCentralBank, dinar);
    // Nothing yet right after the call: the failure waits for the event loop.
    QCOMPARE(failed.size(), 0);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(), QStringLiteral("Today's rate ") + unpublished);
    // A span fetch of the same currency is turned away in the same words, under "The rates".
    rates->fetchSpan(RateBank::EuropeanCentralBank, kToday.addDays(-3), kToday, dinar);
    QTRY_COMPARE(failed.size(), 2);
    QCOMPARE(failed[1][0].toString(), QStringLiteral("The rates ") + unpublished);

    // Gives any request that was sent time to reach the server before nothing is checked.
    QTest::qWait(200);
    QCOMPARE(m_server->requests.size(), 0);
    QCOMPARE(fetched.size(), 0);
}

void RateFetchTest::failuresSpeakOfTheRates_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("problem");
    // Each problem is wrapped by the test below as "The rates could not be fetched: ", the problem
    // and a period.
    QTest::newRow("not a rate file")
        << answer("<html/>") << QStringLiteral("the answer was not a rate file");
    // The bank published nothing in those days: a span of holidays.
    QTest::newRow("no rate in the span")
        << answer(boiAnswer({})) << QStringLiteral("the bank published no rate in those days");
    QTest::newRow("HTTP 503") << RecordedServer::answer(503, "Busy")
                              << QStringLiteral("the server answered with status 503");
    QTest::newRow("a day that cannot be read")
        << answer(boiAnswer({{isoDay(kToday.addDays(-2)), "3.66"}, {"yesterday", "3.672"}}))
        << QStringLiteral("line 3 of the answer could not be read");
    // The header promises 100 bytes but the body is the 12 bytes of "SERIES_CODE,", so the answer
    // ends short of its length.
    QTest::newRow("an answer cut short")
        << RecordedServer::answer(200, "SERIES_CODE,", "Content-Length: 100\r\n")
        << QStringLiteral("the answer from 127.0.0.1 did not arrive whole");
}

void RateFetchTest::failuresSpeakOfTheRates() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, problem);
    m_server->reply = reply;
    const auto rates = fetch();
    QSignalSpy fetched(rates.get(), &RateFetch::fetched);
    QSignalSpy failed(rates.get(), &RateFetch::failed);

    // Every row fetches a span, so the message starts "The rates".
    rates->fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(fetched.size(), 0);
    QCOMPARE(failed[0][0].toString(),
             QStringLiteral("The rates could not be fetched: ") + problem + QLatin1Char('.'));
}

// As the program fetches, through its helper, here where no helper lies beside the program.
void RateFetchTest::aMissingHelperIsNamed() {
    // No get function is given, so the fetch goes through the helper, which this test's folder
    // lacks.
    RateFetch rates(
        RateAddresses{m_server->url(QStringLiteral("/rates?format=csv")).toString(), {}, {}, 30s});
    QSignalSpy failed(&rates, &RateFetch::failed);

    rates.fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(),
             QStringLiteral("The rates could not be fetched: %1/converter-get, the part of the "
                            "program that fetches rates, is missing.")
                 .arg(QCoreApplication::applicationDirPath()));
    // Without the helper, nothing reaches the server.
    QCOMPARE(m_server->requests.size(), 0);
}

void RateFetchTest::resultsComeFromTheEventLoop_data() {
    QTest::addColumn<NetworkAnswer>("given");
    QTest::addColumn<bool>("fetches");
    // An answered request of status 200 whose body holds today's dollar rate.
    QTest::newRow("rates") << NetworkAnswer{NetworkAnswer::Outcome::Answered,
                                            200,
                                            {},
                                            QByteArray::fromStdString(
                                                boiAnswer({{isoDay(kToday), "3.672"}}))}
                           << true;
    // An answer of status 503, which the fetch reports as a failure.
    QTest::newRow("a failure") << NetworkAnswer{NetworkAnswer::Outcome::Status, 503} << false;
}

// Whoever takes the result may open a box with an event loop of its own: never inside the
// request's signal, and a fetch cancelled there gives nothing.
void RateFetchTest::resultsComeFromTheEventLoop() {
    QFETCH(NetworkAnswer, given);
    QFETCH(bool, fetches);
    answerGiven = given;
    // answeringGet takes the network's place, so the answer comes from its single shot.
    RateFetch rates(RateAddresses{
        m_server->url(QStringLiteral("/rates?format=csv")).toString(), {}, {}, 30s, answeringGet});
    QStringList results;
    // A result noted as "inside the request" would mean the fetch sent it while the request's
    // callback was still running.
    const auto note = [&](const char* result) {
        results << QLatin1String(result) + (answerReturned ? "" : " inside the request");
    };
    connect(&rates, &RateFetch::fetched, this, [&] { note("fetched"); });
    connect(&rates, &RateFetch::failed, this, [&] { note("failed"); });

    rates.fetchLatest(RateBank::BankOfIsrael);
    QTRY_COMPARE(results.size(), 1);
    // Exactly one result, and sent after the callback returned.
    QCOMPARE(results, QStringList{QLatin1String(fetches ? "fetched" : "failed")});
    QVERIFY(!rates.running());

    // In a second round, the fetch is cancelled inside the callback, just after done has had the
    // answer; a result already waiting to be sent must be dropped.
    answerReturned = false;
    afterAnswer = [&rates] { rates.cancel(); };
    rates.fetchLatest(RateBank::BankOfIsrael);
    QTRY_VERIFY(answerReturned);
    afterAnswer = nullptr;
    // Runs whatever the fetch still had waiting; none of it may add a result.
    QCoreApplication::processEvents();
    QCOMPARE(results.size(), 1);
    QVERIFY(!rates.running());
}

void RateFetchTest::oneRequestAtATime() {
    const auto rates = fetch(); // the server holds every request unanswered
    rates->fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(m_server->requests.size(), 1);
    // Asked while the first request is still open, neither call sends anything within the wait
    // below.
    rates->fetchLatest(RateBank::EuropeanCentralBank);
    rates->fetchSpan(RateBank::EuropeanCentralBank, kToday.addDays(-3), kToday);
    QTest::qWait(200);
    QCOMPARE(m_server->requests.size(), 1);
    // One connection open shows that no second request was even started.
    QCOMPARE(m_server->openConnections(), 1);
}

void RateFetchTest::nothingArrivesAfterCancel() {
    const auto rates = fetch();
    QSignalSpy fetched(rates.get(), &RateFetch::fetched);
    QSignalSpy failed(rates.get(), &RateFetch::failed);
    rates->fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(m_server->requests.size(), 1);

    rates->cancel();
    // Cancel ends the fetch at once, before its connection has closed.
    QVERIFY(!rates->running());
    // Set only after cancel, so any rate that arrived could belong only to the cancelled request.
    m_server->reply = answer(boiAnswer({{isoDay(kToday), "3.672"}}));
    QTRY_COMPARE(m_server->openConnections(), 0);
    // A refusal waiting for its turn is dropped too.
    auto refused =
        std::make_unique<RateFetch>(RateAddresses{QStringLiteral("ftp://x/"), {}, {}, 1s});
    QSignalSpy refusedFailed(refused.get(), &RateFetch::failed);
    refused->fetchLatest(RateBank::BankOfIsrael);
    refused->cancel();
    QTest::qWait(200);

    // Nothing from the cancelled request, nor from the refusal.
    QCOMPARE(fetched.size() + failed.size() + refusedFailed.size(), 0);
    // The fetch can be used again.
    rates->fetchLatest(RateBank::BankOfIsrael);
    // The same object fetches again after cancel, and the reply is now set, so this fetch
    // succeeds.
    QTRY_COMPARE(fetched.size(), 1);
}

void RateFetchTest::nothingArrivesOnceGone() {
    auto rates = fetch();
    bool arrived = false;
    // The lambdas write to a local; connections end when the fetch is deleted, so a result sent
    // afterward could not reach them.
    connect(rates.get(), &RateFetch::fetched, this, [&] { arrived = true; });
    connect(rates.get(), &RateFetch::failed, this, [&] { arrived = true; });
    rates->fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(m_server->requests.size(), 1);

    // The fetch is deleted while its request is still open.
    rates.reset();
    m_server->reply = answer(boiAnswer({{isoDay(kToday), "3.672"}}));
    // Deleting the fetch closes its connection even though the server had not answered.
    QTRY_COMPARE(m_server->openConnections(), 0);
    // Leaves time for any late delivery before checking that none came.
    QTest::qWait(200);
    QVERIFY(!arrived);
}

QTEST_MAIN(RateFetchTest)
#include "rate_fetch_test.moc"
