#pragma once

// Fetching today's reference rates, only when asked: one request at a time, asynchronous, given
// up after a time limit. The request itself is made by network_get.h.

#include "bank_rates/reference_rates.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

struct NetworkAnswer;

// Where the rates are fetched from and how long a fetch may take.
struct RateSource {
    QUrl address;
    std::chrono::milliseconds timeLimit;

    // The bank's daily file, or the address in CONVERTER_RATE_URL when that is set (a mirror, or
    // a test's local server); 15 seconds.
    static RateSource FromEnvironment();
};

class RateFetch : public QObject {
    Q_OBJECT
public:
    // The address must be https, or http to this machine itself (127.0.0.0/8, ::1, localhost);
    // any other gives the no-connection failure without a request.
    explicit RateFetch(RateSource source, QObject* parent = nullptr);
    // A fetch still running is abandoned without a signal.
    ~RateFetch() override;

    // Starts a request unless one is running. Ends in fetched() or failed(), never both, and
    // always after start() has returned.
    void start();
    // Abandons the running request, if any, without a signal.
    void cancel();
    bool running() const { return m_get != nullptr || m_failing; }

signals:
    void fetched(const ReferenceRate& rate);
    // problem: one sentence that says what went wrong.
    void failed(const QString& problem);

private:
    void failSoon(const QString& problem);
    void answered(const NetworkAnswer& answer);

    RateSource m_source;
    QObject* m_get = nullptr;
    bool m_failing = false;
};
