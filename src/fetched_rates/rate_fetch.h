#pragma once

// Fetching a bank's rates, only when the user asks: the latest rate, or the rates of a span of
// days. One request at a time, asynchronous, given up after a time limit. The request itself is
// the one network_get.h describes, made by the program's helper (helper_get.h); the answer is read
// by the bank's reader.

#include "bank_rates/rate_reading.h"
#include "currencies/currency_list.h"
#include "fetched_rates/helper_get.h"
#include "rate_file/rate_bank.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <string>

enum class FetchKind;

// Where each bank's rates are fetched from, how long a fetch may take and what makes the request.
// The addresses are kept as given, so that one refused is named as it was written.
struct RateAddresses {
    // The Bank of Israel's series of the dollar's representative rate, as CSV; the fetch adds
    // lastNObservations=1, or startperiod and endperiod, to its query. For another currency it
    // puts that currency's series in place of each part of the path that is RER_USD_ILS; an
    // address without one is asked as it is, and only the currency's series of its answer read.
    QString bankOfIsrael;
    // The European Central Bank's daily file, for the latest rate.
    QString ecbDaily;
    // Its file of the last 90 days, for a span.
    QString ecbSpan;
    std::chrono::milliseconds timeLimit;
    // The program's helper; tests that serve the answers themselves make the request in process.
    NetworkGetStarter startGet = StartHelperGet;
    // The folder the rates fetched are kept in (kept_rates.h); empty keeps none, as for the tests
    // that serve the answers themselves and count the requests.
    std::string keptFolder = {};

    // The banks' own addresses, each replaced by its variable when that is set (a test's local
    // server): CONVERTER_BOI_URL, CONVERTER_ECB_URL, CONVERTER_ECB_SPAN_URL; 15 seconds; the
    // user's cache folder.
    static RateAddresses FromEnvironment();
};

class RateFetch : public QObject {
    Q_OBJECT
public:
    // Every address must be https, or http to this machine itself (127.0.0.0/8, ::1, localhost);
    // any other is refused with a sentence that names it, and nothing is sent.
    explicit RateFetch(RateAddresses addresses, QObject* parent = nullptr);
    // A fetch still running is abandoned without a signal.
    ~RateFetch() override;

    // Starts a request for the bank's latest rate of currency, in shekels for one unit, unless one
    // is running. Ends in fetched(), with one rate, or failed(), never both, always after the call
    // has returned and each from the event loop itself, never from within the request's own
    // signals. A latest rate more than two weeks old is refused. The European Central Bank asked
    // for a currency it does not publish fails with a sentence that says so, and nothing is sent.
    void fetchLatest(RateBank bank, const Currency& currency = UsDollar());
    // Starts a request for the bank's rates of currency from day from to day to, unless one is
    // running. The European Central Bank's are those of its 90-day file that lie in the span.
    // Ends as fetchLatest() does; fetched() gives every rate published in the span.
    void fetchSpan(RateBank bank, QDate from, QDate to, const Currency& currency = UsDollar());
    // Abandons the running request, if any, without a signal.
    void cancel();
    bool running() const { return m_get != nullptr || m_delivering; }

signals:
    // rates: in ascending order of day, each day once, never empty; of the currency asked for.
    void fetched(RateBank bank, const RateSeries& rates);
    // problem: one whole sentence, in the user's language, that says what went wrong.
    void failed(const QString& problem);

private:
    void start(RateBank bank, bool span, QDate from, QDate to, const Currency& currency);
    void failSoon(const QString& problem);
    void deliverSoon(std::function<void()> deliver);
    void answered(const NetworkAnswer& answer);
    FetchKind kind() const;
    QString address() const;

    RateAddresses m_addresses;
    QObject* m_get = nullptr;
    // A result waits for the event loop; m_delivery tells the latest from those given up.
    bool m_delivering = false;
    quint64 m_delivery = 0;
    // What the running request asks for.
    RateBank m_bank = RateBank::BankOfIsrael;
    bool m_span = false;
    QDate m_from;
    QDate m_to;
    Currency m_currency = UsDollar();
};
