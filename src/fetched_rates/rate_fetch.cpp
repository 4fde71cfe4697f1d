#include "fetched_rates/rate_fetch.h"

#include "bank_rates/boi_reader.h"
#include "bank_rates/ecb_reader.h"
#include "fetched_rates/fetch_problems.h"
#include "fetched_rates/kept_rates.h"
#include "get_helper/network_get.h"

#include <QUrlQuery>

#include <algorithm>

namespace {

constexpr char kBankOfIsraelAddress[] = "https://edge.boi.gov.il/FusionEdgeServer/sdmx/v2/data/"
                                        "dataflow/BOI.STATISTICS/EXR/1.0/RER_USD_ILS?format=csv";
constexpr char kEcbDailyAddress[] = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
constexpr char kEcbSpanAddress[] =
    "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist-90d.xml";
constexpr std::chrono::seconds kTimeLimit{15};
// The banks' answers are a few KiB, the 90-day file about 50, and the Bank of Israel's span of
// years well under this; a larger answer is not one of them.
constexpr qsizetype kLargestAnswer = 1024 * 1024;
// No name the system could look up is longer.
constexpr qsizetype kLongestHost = 253;

bool loopbackIPv4(const QString& host) {
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts[0] != QLatin1String("127"))
        return false;
    for (const QString& part : parts) {
        bool number = false;
        if (part.toUInt(&number) > 255 || !number)
            return false;
    }
    return true;
}

// Plain http could be read or changed on the way; on this machine there is no way. The address is
// taken only as written, without the repairs a tolerant reading would make.
bool safeAddress(const QString& text) {
    const QUrl address(text, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty() || address.host().size() > kLongestHost ||
        text != text.trimmed())
        return false;
    const QString host = address.host();
    const bool thisMachine =
        host == QLatin1String("localhost") || host == QLatin1String("::1") || loopbackIPv4(host);
    return address.scheme() == QLatin1String("https") ||
           (address.scheme() == QLatin1String("http") && thisMachine);
}

QString fromEnvironment(const char* name, const char* bankAddress) {
    const QString address = qEnvironmentVariable(name);
    return address.isEmpty() ? QString::fromLatin1(bankAddress) : address;
}

QString dayText(QDate day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

// The Bank of Israel's address of the dollar's series, turned to currency's.
void askForSeries(QUrl& url, const Currency& currency) {
    const QString dollars = BoiSeries(UsDollar());
    QStringList parts = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
    std::ranges::replace(parts, dollars, BoiSeries(currency));
    url.setPath(parts.join(QLatin1Char('/')), QUrl::StrictMode);
}

} // namespace

RateAddresses RateAddresses::FromEnvironment() {
    return {fromEnvironment("CONVERTER_BOI_URL", kBankOfIsraelAddress),
            fromEnvironment("CONVERTER_ECB_URL", kEcbDailyAddress),
            fromEnvironment("CONVERTER_ECB_SPAN_URL", kEcbSpanAddress),
            kTimeLimit,
            StartHelperGet,
            UserKeptRatesFolder()};
}

RateFetch::RateFetch(RateAddresses addresses, QObject* parent)
    : QObject(parent), m_addresses(std::move(addresses)) {}

RateFetch::~RateFetch() {
    cancel();
}

void RateFetch::fetchLatest(RateBank bank, const Currency& currency) {
    start(bank, false, {}, {}, currency);
}

void RateFetch::fetchSpan(RateBank bank, QDate from, QDate to, const Currency& currency) {
    start(bank, true, from, to, currency);
}

void RateFetch::start(RateBank bank, bool span, QDate from, QDate to, const Currency& currency) {
    if (running())
        return;
    m_bank = bank;
    m_span = span;
    m_from = from;
    m_to = to;
    m_currency = currency;
    if (bank == RateBank::EuropeanCentralBank && !currency.publishedByEcb)
        return failSoon(UnpublishedProblem(kind(), currency));
    const QString text = address();
    if (!safeAddress(text))
        return failSoon(RefusedAddressProblem(kind(), text));
    QUrl url(text, QUrl::StrictMode);
    if (bank == RateBank::BankOfIsrael) {
        askForSeries(url, currency);
        QUrlQuery query(url);
        if (span) {
            query.addQueryItem(QStringLiteral("startperiod"), dayText(from));
            query.addQueryItem(QStringLiteral("endperiod"), dayText(to));
        } else {
            query.addQueryItem(QStringLiteral("lastNObservations"), QStringLiteral("1"));
        }
        url.setQuery(query);
    }
    m_get = m_addresses.startGet(url, m_addresses.timeLimit, kLargestAnswer, this,
                                 [this](const NetworkAnswer& answer) { answered(answer); });
}

void RateFetch::cancel() {
    m_delivering = false;
    delete m_get;
    m_get = nullptr;
}

FetchKind RateFetch::kind() const {
    return m_span ? FetchKind::Span : FetchKind::Latest;
}

QString RateFetch::address() const {
    if (m_bank == RateBank::BankOfIsrael)
        return m_addresses.bankOfIsrael;
    return m_span ? m_addresses.ecbSpan : m_addresses.ecbDaily;
}

void RateFetch::failSoon(const QString& problem) {
    deliverSoon([this, problem] { emit failed(problem); });
}

// Whoever takes the result may open a box and run its event loop: that happens once control is
// back in the event loop, never inside the request's own signal. A result given up by cancel(),
// or left from a request before it, is dropped.
void RateFetch::deliverSoon(std::function<void()> deliver) {
    m_delivering = true;
    const quint64 delivery = ++m_delivery;
    QMetaObject::invokeMethod(
        this,
        [this, delivery, deliver = std::move(deliver)] {
            if (!m_delivering || delivery != m_delivery)
                return;
            m_delivering = false;
            deliver();
        },
        Qt::QueuedConnection);
}

void RateFetch::answered(const NetworkAnswer& answer) {
    // Called from within the request: it goes once control is back in the event loop.
    m_get->deleteLater();
    m_get = nullptr;
    if (answer.outcome != NetworkAnswer::Outcome::Answered)
        return failSoon(
            NetworkProblem(kind(), answer, m_addresses.timeLimit, QUrl(address()).host()));
    const QDate today = QDate::currentDate();
    const RateReading read = m_bank == RateBank::BankOfIsrael
                                 ? ReadBoiRates(answer.body, today, m_currency)
                                 : ReadEcbRates(answer.body, today, m_currency);
    const RateReading wanted = m_span ? Within(read, m_from, m_to) : LatestOf(read, today);
    if (!wanted.series)
        return failSoon(RefusalProblem(kind(), wanted.refusal, m_currency));
    deliverSoon([this, bank = m_bank, series = *wanted.series] { emit fetched(bank, series); });
}
