#pragma once

// The sentences that say why a fetch of rates failed, in the user's language: each one whole, for
// translators to word as their language wants, and each naming what happened.

#include "bank_rates/rate_reading.h"
#include "currencies/currency_list.h"

#include <QString>

#include <chrono>

struct NetworkAnswer;

// What the user asked for: today's rate, or the rates of a span of days.
enum class FetchKind { Latest, Span };

// The address is neither https nor plain http to this machine; it is named as given.
QString RefusedAddressProblem(FetchKind kind, const QString& address);
// A request that got no rates: no connection, an error status, a redirect refused, an answer
// broken off or too large, a certificate not verified, timeLimit passed, or the helper that makes
// it failed. address names the
// server when the answer does not.
QString NetworkProblem(FetchKind kind, const NetworkAnswer& answer,
                       std::chrono::milliseconds timeLimit, const QString& address);
// An answer the reader refused for the rates of currency, naming the day or else the line at fault
// where the reader did.
QString RefusalProblem(FetchKind kind, const RateRefusal& refusal, const Currency& currency);
// The European Central Bank asked for a currency it publishes no rate of; the Bank of Israel does.
QString UnpublishedProblem(FetchKind kind, const Currency& currency);
