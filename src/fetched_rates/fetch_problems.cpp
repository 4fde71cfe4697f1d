#include "fetched_rates/fetch_problems.h"

#include "frame/shown_text.h"
#include "get_helper/network_get.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The same failure said of today's rate and of the rates of a span.
struct Sentence {
    const char* latest;
    const char* span;
};

QString translated(FetchKind kind, const Sentence& sentence, int count = -1) {
    return QCoreApplication::translate(
        "RateFetch", kind == FetchKind::Latest ? sentence.latest : sentence.span, nullptr, count);
}

const Sentence kRefusedAddress = {
    //: %1 is the address as it was given.
    QT_TRANSLATE_NOOP("RateFetch",
                      "Today's rate could not be fetched: the address %1 is not one "
                      "the program uses, as it is neither https nor on this computer."),
    //: %1 is the address as it was given.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: the address %1 is not one the "
                                   "program uses, as it is neither https nor on this computer.")};
const Sentence kNoConnection = {
    //: %1 is the server's name.
    QT_TRANSLATE_NOOP("RateFetch",
                      "Today's rate could not be fetched: there is no connection to %1."),
    //: %1 is the server's name.
    QT_TRANSLATE_NOOP("RateFetch",
                      "The rates could not be fetched: there is no connection to %1.")};
const Sentence kStatus = {
    //: %1 is the HTTP status, as 404.
    QT_TRANSLATE_NOOP("RateFetch",
                      "Today's rate could not be fetched: the server answered with status %1."),
    //: %1 is the HTTP status, as 404.
    QT_TRANSLATE_NOOP("RateFetch",
                      "The rates could not be fetched: the server answered with status %1.")};
const Sentence kRedirectRefused = {
    //: %1 is the address the server sent the request on to.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: the server sent the "
                                   "request on to %1, which is not an https address."),
    //: %1 is the address the server sent the request on to.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: the server sent the request "
                                   "on to %1, which is not an https address.")};
const Sentence kBrokenOff = {
    //: %1 is the server's name.
    QT_TRANSLATE_NOOP(
        "RateFetch", "Today's rate could not be fetched: the answer from %1 did not arrive whole."),
    //: %1 is the server's name.
    QT_TRANSLATE_NOOP("RateFetch",
                      "The rates could not be fetched: the answer from %1 did not arrive whole.")};
const Sentence kUnverified = {
    //: %1 is the server's name.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: the certificate of %1 "
                                   "could not be verified."),
    //: %1 is the server's name.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: the certificate of %1 could "
                                   "not be verified.")};
const Sentence kTooLarge = {
    QT_TRANSLATE_NOOP("RateFetch",
                      "Today's rate could not be fetched: the answer was too large to be a rate "
                      "file."),
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: the answer was too large to be "
                                   "a rate file.")};
const Sentence kTimedOut = {
    QT_TRANSLATE_N_NOOP("RateFetch",
                        "Today's rate could not be fetched: it took longer than %n second(s)."),
    QT_TRANSLATE_N_NOOP("RateFetch",
                        "The rates could not be fetched: it took longer than %n second(s).")};
// The helper's faults, each said where the user would act otherwise.
const Sentence kHelperMissing = {
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: %1, the part of the "
                                   "program that fetches rates, is missing."),
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: %1, the part of the program "
                                   "that fetches rates, is missing.")};
const Sentence kHelperNotRun = {
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: %1, the part of the "
                                   "program that fetches rates, is not run: others may change it."),
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: %1, the part of the program "
                                   "that fetches rates, is not run: others may change it.")};
const Sentence kHelperNotStarted = {
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: %1, the part of the "
                                   "program that fetches rates, could not be started."),
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: %1, the part of the program "
                                   "that fetches rates, could not be started.")};
const Sentence kHelperFailed = {
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: %1, the part of the "
                                   "program that fetches rates, stopped with an error."),
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: %1, the part of the program "
                                   "that fetches rates, stopped with an error.")};
const Sentence kHelperGarbled = {
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch",
                      "Today's rate could not be fetched: %1, the part of the program that "
                      "fetches rates, gave an answer this copy of the program cannot read."),
    //: %1 is the path of the program's helper that makes the request.
    QT_TRANSLATE_NOOP("RateFetch",
                      "The rates could not be fetched: %1, the part of the program that fetches "
                      "rates, gave an answer this copy of the program cannot read.")};

const Sentence& helperSentence(NetworkAnswer::HelperFault fault) {
    switch (fault) {
    case NetworkAnswer::HelperFault::Missing:
        break;
    case NetworkAnswer::HelperFault::OthersMayChange:
        return kHelperNotRun;
    case NetworkAnswer::HelperFault::NotStarted:
        return kHelperNotStarted;
    case NetworkAnswer::HelperFault::Failed:
        return kHelperFailed;
    case NetworkAnswer::HelperFault::Garbled:
        return kHelperGarbled;
    }
    return kHelperMissing;
}
const Sentence kNotARateFile = {
    QT_TRANSLATE_NOOP("RateFetch",
                      "Today's rate could not be fetched: the answer was not a rate file."),
    QT_TRANSLATE_NOOP("RateFetch",
                      "The rates could not be fetched: the answer was not a rate file.")};
const Sentence kUnreadableDay = {
    //: %1 is a date.
    QT_TRANSLATE_NOOP("RateFetch",
                      "Today's rate could not be fetched: the answer's rate of %1 could not be "
                      "read."),
    //: %1 is a date.
    QT_TRANSLATE_NOOP(
        "RateFetch", "The rates could not be fetched: the answer's rate of %1 could not be read.")};
const Sentence kUnreadableLine = {
    //: %1 is the number of a line of the answer, counted from 1.
    QT_TRANSLATE_NOOP(
        "RateFetch", "Today's rate could not be fetched: line %1 of the answer could not be read."),
    //: %1 is the number of a line of the answer, counted from 1.
    QT_TRANSLATE_NOOP("RateFetch",
                      "The rates could not be fetched: line %1 of the answer could not be read.")};
const Sentence kNoRates = {
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: the answer held no rate."),
    QT_TRANSLATE_NOOP("RateFetch",
                      "The rates could not be fetched: the bank published no rate in those days.")};
const Sentence kTooOld = {
    //: %1 is a date.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: the bank's latest rate is "
                                   "of %1, more than two weeks ago."),
    //: %1 is a date.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: the bank's latest rate is of "
                                   "%1, more than two weeks ago.")};
const Sentence kInTheFuture = {
    //: %1 is a date.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: the answer gives a rate of "
                                   "%1, a day still to come."),
    //: %1 is a date.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: the answer gives a rate of %1, "
                                   "a day still to come.")};
const Sentence kOutOfBand = {
    //: %1 is a date, %2 a number of new shekels.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: the rate of %1 gives %2 "
                                   "new shekels for a dollar, outside 0.1 to 100."),
    //: %1 is a date, %2 a number of new shekels.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: the rate of %1 gives %2 new "
                                   "shekels for a dollar, outside 0.1 to 100.")};
// The same of any currency but the dollar, whose band is its own.
const Sentence kOutOfCurrencyBand = {
    //: %1 is a date, %2 a number of new shekels, %3 the currency's code (as JPY), %4 and %5 the
    //: lowest and highest number of new shekels for one unit the program takes.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: the rate of %1 gives %2 "
                                   "new shekels for 1 %3, outside %4 to %5."),
    //: %1 is a date, %2 a number of new shekels, %3 the currency's code (as JPY), %4 and %5 the
    //: lowest and highest number of new shekels for one unit the program takes.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: the rate of %1 gives %2 new "
                                   "shekels for 1 %3, outside %4 to %5.")};
const Sentence kUnpublished = {
    //: %1 is the currency's code, as JOD.
    QT_TRANSLATE_NOOP("RateFetch", "Today's rate could not be fetched: the European Central Bank "
                                   "publishes no rate for %1, but the Bank of Israel does."),
    //: %1 is the currency's code, as JOD.
    QT_TRANSLATE_NOOP("RateFetch", "The rates could not be fetched: the European Central Bank "
                                   "publishes no rate for %1, but the Bank of Israel does.")};

QString codeText(const Currency& currency) {
    return QString::fromLatin1(currency.code.data(), static_cast<qsizetype>(currency.code.size()));
}

// A band's end as written in the currency list: 0.000002, never 2e-06.
QString bandText(double end) {
    return QString::number(end, 'f', QLocale::FloatingPointShortest);
}

} // namespace

QString RefusedAddressProblem(FetchKind kind, const QString& address) {
    return translated(kind, kRefusedAddress).arg(address);
}

QString NetworkProblem(FetchKind kind, const NetworkAnswer& answer,
                       std::chrono::milliseconds timeLimit, const QString& address) {
    const QString where = answer.where.isEmpty() ? address : answer.where;
    switch (answer.outcome) {
    case NetworkAnswer::Outcome::NoConnection:
        return translated(kind, kNoConnection).arg(where);
    case NetworkAnswer::Outcome::Status:
        return translated(kind, kStatus).arg(answer.status);
    case NetworkAnswer::Outcome::RedirectRefused:
        return translated(kind, kRedirectRefused).arg(where);
    case NetworkAnswer::Outcome::BrokenOff:
        return translated(kind, kBrokenOff).arg(where);
    case NetworkAnswer::Outcome::Unverified:
        return translated(kind, kUnverified).arg(where);
    case NetworkAnswer::Outcome::TooLarge:
        return translated(kind, kTooLarge);
    case NetworkAnswer::Outcome::TimedOut: {
        // A limit of a part of a second is said as the whole second it did not reach.
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(timeLimit).count();
        return translated(kind, kTimedOut, static_cast<int>(seconds));
    }
    case NetworkAnswer::Outcome::HelperFailed:
        return translated(kind, helperSentence(answer.fault))
            .arg(PathText(answer.where.isEmpty() ? QStringLiteral("converter-get") : answer.where));
    case NetworkAnswer::Outcome::Answered:
        break;
    }
    return translated(kind, kNotARateFile);
}

QString RefusalProblem(FetchKind kind, const RateRefusal& refusal, const Currency& currency) {
    switch (refusal.reason) {
    case RateRefusal::Reason::NotARateFile:
        if (refusal.day.isValid())
            return translated(kind, kUnreadableDay).arg(ShortDateText(refusal.day));
        if (refusal.line > 0)
            return translated(kind, kUnreadableLine).arg(refusal.line);
        break;
    case RateRefusal::Reason::NoRates:
        return translated(kind, kNoRates);
    case RateRefusal::Reason::TooOld:
        return translated(kind, kTooOld).arg(ShortDateText(refusal.day));
    case RateRefusal::Reason::InTheFuture:
        return translated(kind, kInTheFuture).arg(ShortDateText(refusal.day));
    case RateRefusal::Reason::OutOfBand: {
        const QString rate = QString::number(refusal.rate, 'g', 7);
        if (currency.code == UsDollar().code)
            return translated(kind, kOutOfBand).arg(ShortDateText(refusal.day), rate);
        return translated(kind, kOutOfCurrencyBand)
            .arg(ShortDateText(refusal.day), rate, codeText(currency),
                 bandText(currency.lowestRate), bandText(currency.highestRate));
    }
    }
    return translated(kind, kNotARateFile);
}

QString UnpublishedProblem(FetchKind kind, const Currency& currency) {
    return translated(kind, kUnpublished).arg(codeText(currency));
}
