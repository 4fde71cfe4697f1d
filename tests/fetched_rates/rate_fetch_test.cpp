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

const QDate kToday = QDate::currentDate();

QByteArray answer(const std::string& body) {
    return RecordedServer::answer(200, QByteArray::fromStdString(body));
}

std::string isoDay(QDate day) {
    return day.toString(Qt::ISODate).toStdString();
}

// A request that answers from the event loop with answerGiven, as a request's own signal would,
// and notes when its callback has returned; afterAnswer runs inside that callback once the fetch
// has had the answer.
NetworkAnswer answerGiven{NetworkAnswer::Outcome::Status, 503};
bool answerReturned = false;
std::function<void()> afterAnswer;

QObject* answeringGet(const QUrl&, std::chrono::milliseconds, qsizetype, QObject* parent,
                      std::function<void(const NetworkAnswer&)> done) {
    auto* request = new QObject(parent);
    QTimer::singleShot(0, request, [done = std::move(done)] {
        answerReturned = false;
        done(answerGiven);
        if (afterAnswer)
            afterAnswer();
        answerReturned = true;
    });
    return request;
}

} // namespace

Q_DECLARE_METATYPE(NetworkAnswer)

class RateFetchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void asksTheBankOfIsraelForTheSpan();
    void cutsTheEuropeanCentralBanksFileToTheSpan();
    void failuresSpeakOfTheRates_data();
    void failuresSpeakOfTheRates();
    void aMissingHelperIsNamed();
    void resultsComeFromTheEventLoop_data();
    void resultsComeFromTheEventLoop();
    void oneRequestAtATime();
    void nothingArrivesAfterCancel();
    void nothingArrivesOnceGone();

private:
    std::unique_ptr<RateFetch> fetch() {
        return std::make_unique<RateFetch>(
            RateAddresses{m_server->url(QStringLiteral("/rates?format=csv")).toString(),
                          m_server->url().toString(),
                          m_server->url(QStringLiteral("/eurofxref-hist-90d.xml")).toString(), 30s,
                          StartNetworkGet});
    }

    std::unique_ptr<RecordedServer> m_server;
};

void RateFetchTest::init() {
    m_server = std::make_unique<RecordedServer>();
}

void RateFetchTest::cleanup() {
    m_server.reset();
}

void RateFetchTest::asksTheBankOfIsraelForTheSpan() {
    const QDate from = kToday.addDays(-100);
    const QDate last = kToday.addDays(-1);
    m_server->reply = answer(boiAnswer({{isoDay(from), "3.7"}, {isoDay(last), "3.672"}}));
    const auto rates = fetch();
    QSignalSpy fetched(rates.get(), &RateFetch::fetched);
    QSignalSpy failed(rates.get(), &RateFetch::failed);

    rates->fetchSpan(RateBank::BankOfIsrael, from, kToday);
    QVERIFY(rates->running());
    QTRY_COMPARE(fetched.size(), 1);

    QCOMPARE(failed.size(), 0);
    QVERIFY(!rates->running());
    QCOMPARE(m_server->requests.size(), 1);
    const QByteArray request = m_server->requests[0];
    QCOMPARE(request.left(request.indexOf('\r')),
             "GET /rates?format=csv&startperiod=" + from.toString(Qt::ISODate).toLatin1() +
                 "&endperiod=" + kToday.toString(Qt::ISODate).toLatin1() + " HTTP/1.1");
    QCOMPARE(fetched[0][0].value<RateBank>(), RateBank::BankOfIsrael);
    const auto series = fetched[0][1].value<RateSeries>();
    QCOMPARE(series.size(), 2u);
    QCOMPARE(series[0].day, from);
    QCOMPARE(series[0].rate, 3.7f);
    QCOMPARE(series[1].day, last);
    QCOMPARE(series[1].rate, 3.672f);
}

void RateFetchTest::cutsTheEuropeanCentralBanksFileToTheSpan() {
    m_server->reply = answer(ecbFile({{isoDay(kToday.addDays(-1)), "1", "3.6"},
                                      {isoDay(kToday.addDays(-5)), "1", "3.7"},
                                      {isoDay(kToday.addDays(-80)), "1", "3.8"}}));
    const auto rates = fetch();
    QSignalSpy fetched(rates.get(), &RateFetch::fetched);

    rates->fetchSpan(RateBank::EuropeanCentralBank, kToday.addDays(-10), kToday.addDays(-2));
    QTRY_COMPARE(fetched.size(), 1);

    QVERIFY(m_server->requests[0].startsWith("GET /eurofxref-hist-90d.xml HTTP/1.1"));
    const auto series = fetched[0][1].value<RateSeries>();
    QCOMPARE(series.size(), 1u);
    QCOMPARE(series[0].day, kToday.addDays(-5));
    QCOMPARE(series[0].rate, 3.7f);
}

void RateFetchTest::failuresSpeakOfTheRates_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("problem");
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

    rates->fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(fetched.size(), 0);
    QCOMPARE(failed[0][0].toString(),
             QStringLiteral("The rates could not be fetched: ") + problem + QLatin1Char('.'));
}

// As the program fetches, through its helper, here where no helper lies beside the program.
void RateFetchTest::aMissingHelperIsNamed() {
    RateFetch rates(
        RateAddresses{m_server->url(QStringLiteral("/rates?format=csv")).toString(), {}, {}, 30s});
    QSignalSpy failed(&rates, &RateFetch::failed);

    rates.fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(),
             QStringLiteral("The rates could not be fetched: %1/converter-get, the part of the "
                            "program that fetches rates, is missing.")
                 .arg(QCoreApplication::applicationDirPath()));
    QCOMPARE(m_server->requests.size(), 0);
}

void RateFetchTest::resultsComeFromTheEventLoop_data() {
    QTest::addColumn<NetworkAnswer>("given");
    QTest::addColumn<bool>("fetches");
    QTest::newRow("rates") << NetworkAnswer{NetworkAnswer::Outcome::Answered,
                                            200,
                                            {},
                                            QByteArray::fromStdString(
                                                boiAnswer({{isoDay(kToday), "3.672"}}))}
                           << true;
    QTest::newRow("a failure") << NetworkAnswer{NetworkAnswer::Outcome::Status, 503} << false;
}

// Whoever takes the result may open a box with an event loop of its own: never inside the
// request's signal, and a fetch cancelled there gives nothing.
void RateFetchTest::resultsComeFromTheEventLoop() {
    QFETCH(NetworkAnswer, given);
    QFETCH(bool, fetches);
    answerGiven = given;
    RateFetch rates(RateAddresses{
        m_server->url(QStringLiteral("/rates?format=csv")).toString(), {}, {}, 30s, answeringGet});
    QStringList results;
    const auto note = [&](const char* result) {
        results << QLatin1String(result) + (answerReturned ? "" : " inside the request");
    };
    connect(&rates, &RateFetch::fetched, this, [&] { note("fetched"); });
    connect(&rates, &RateFetch::failed, this, [&] { note("failed"); });

    rates.fetchLatest(RateBank::BankOfIsrael);
    QTRY_COMPARE(results.size(), 1);
    QCOMPARE(results, QStringList{QLatin1String(fetches ? "fetched" : "failed")});
    QVERIFY(!rates.running());

    answerReturned = false;
    afterAnswer = [&rates] { rates.cancel(); };
    rates.fetchLatest(RateBank::BankOfIsrael);
    QTRY_VERIFY(answerReturned);
    afterAnswer = nullptr;
    QCoreApplication::processEvents();
    QCOMPARE(results.size(), 1);
    QVERIFY(!rates.running());
}

void RateFetchTest::oneRequestAtATime() {
    const auto rates = fetch(); // the server holds every request unanswered
    rates->fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(m_server->requests.size(), 1);
    rates->fetchLatest(RateBank::EuropeanCentralBank);
    rates->fetchSpan(RateBank::EuropeanCentralBank, kToday.addDays(-3), kToday);
    QTest::qWait(200);
    QCOMPARE(m_server->requests.size(), 1);
    QCOMPARE(m_server->openConnections(), 1);
}

void RateFetchTest::nothingArrivesAfterCancel() {
    const auto rates = fetch();
    QSignalSpy fetched(rates.get(), &RateFetch::fetched);
    QSignalSpy failed(rates.get(), &RateFetch::failed);
    rates->fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(m_server->requests.size(), 1);

    rates->cancel();
    QVERIFY(!rates->running());
    m_server->reply = answer(boiAnswer({{isoDay(kToday), "3.672"}}));
    QTRY_COMPARE(m_server->openConnections(), 0);
    // A refusal waiting for its turn is dropped too.
    auto refused =
        std::make_unique<RateFetch>(RateAddresses{QStringLiteral("ftp://x/"), {}, {}, 1s});
    QSignalSpy refusedFailed(refused.get(), &RateFetch::failed);
    refused->fetchLatest(RateBank::BankOfIsrael);
    refused->cancel();
    QTest::qWait(200);

    QCOMPARE(fetched.size() + failed.size() + refusedFailed.size(), 0);
    // The fetch can be used again.
    rates->fetchLatest(RateBank::BankOfIsrael);
    QTRY_COMPARE(fetched.size(), 1);
}

void RateFetchTest::nothingArrivesOnceGone() {
    auto rates = fetch();
    bool arrived = false;
    connect(rates.get(), &RateFetch::fetched, this, [&] { arrived = true; });
    connect(rates.get(), &RateFetch::failed, this, [&] { arrived = true; });
    rates->fetchSpan(RateBank::BankOfIsrael, kToday.addDays(-3), kToday);
    QTRY_COMPARE(m_server->requests.size(), 1);

    rates.reset();
    m_server->reply = answer(boiAnswer({{isoDay(kToday), "3.672"}}));
    QTRY_COMPARE(m_server->openConnections(), 0);
    QTest::qWait(200);
    QVERIFY(!arrived);
}

QTEST_MAIN(RateFetchTest)
#include "rate_fetch_test.moc"
