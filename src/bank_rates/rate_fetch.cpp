#include "bank_rates/rate_fetch.h"

#include "bank_rates/network_get.h"

#include <QCoreApplication>

namespace {

constexpr char kBankAddress[] = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
constexpr std::chrono::seconds kTimeLimit{15};
// The bank's file is about 2 KiB; a larger answer is not it.
constexpr qsizetype kLargestAnswer = 1024 * 1024;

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

// Plain http could be read or changed on the way; on this machine there is no way.
bool safeAddress(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString host = address.host();
    const bool thisMachine =
        host == QLatin1String("localhost") || host == QLatin1String("::1") || loopbackIPv4(host);
    return address.scheme() == QLatin1String("https") ||
           (address.scheme() == QLatin1String("http") && thisMachine);
}

// Each failure is one whole sentence, for translators to word as their language wants.
QString noConnection(const QString& host) {
    //: %1 is the server's name, or the address refused.
    return QCoreApplication::translate(
               "RateFetch", "Today's rate could not be fetched: there is no connection to %1.")
        .arg(host);
}

QString notARateFile() {
    return QCoreApplication::translate(
        "RateFetch", "Today's rate could not be fetched: the answer was not a rate file.");
}

} // namespace

RateSource RateSource::FromEnvironment() {
    const QString address = qEnvironmentVariable("CONVERTER_RATE_URL");
    return {QUrl(address.isEmpty() ? QString::fromLatin1(kBankAddress) : address), kTimeLimit};
}

RateFetch::RateFetch(RateSource source, QObject* parent)
    : QObject(parent), m_source(std::move(source)) {}

RateFetch::~RateFetch() {
    cancel();
}

void RateFetch::start() {
    if (running())
        return;
    if (!safeAddress(m_source.address))
        return failSoon(noConnection(m_source.address.toDisplayString()));
    m_get = StartNetworkGet(m_source.address, m_source.timeLimit, kLargestAnswer, this,
                            [this](const NetworkAnswer& answer) { answered(answer); });
}

void RateFetch::cancel() {
    m_failing = false;
    delete m_get;
    m_get = nullptr;
}

void RateFetch::failSoon(const QString& problem) {
    m_failing = true;
    QMetaObject::invokeMethod(
        this,
        [this, problem] {
            if (!m_failing)
                return;
            m_failing = false;
            emit failed(problem);
        },
        Qt::QueuedConnection);
}

void RateFetch::answered(const NetworkAnswer& answer) {
    // Called from within the request: it goes once control is back in the event loop.
    m_get->deleteLater();
    m_get = nullptr;
    switch (answer.outcome) {
    case NetworkAnswer::Outcome::Answered:
        if (const auto rate = ReadReferenceRates(answer.body, QDate::currentDate()))
            emit fetched(*rate);
        else
            emit failed(notARateFile());
        return;
    case NetworkAnswer::Outcome::NoConnection:
        emit failed(noConnection(answer.host));
        return;
    case NetworkAnswer::Outcome::Status:
        //: %1 is the HTTP status, as 404.
        emit failed(tr("Today's rate could not be fetched: the server answered with status %1.")
                        .arg(answer.status));
        return;
    case NetworkAnswer::Outcome::TooLarge:
        emit failed(notARateFile());
        return;
    case NetworkAnswer::Outcome::TimedOut:
        //: %1 is the time limit in seconds, 15.
        emit failed(tr("Today's rate could not be fetched: it took longer than %1 seconds.")
                        .arg(kTimeLimit.count()));
        return;
    }
}
