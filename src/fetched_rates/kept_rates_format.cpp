/*
 * Turns kept rates into the file's bytes and back, and merges fetched spans into them.
 * KeptRatesBytes writes the one form. ReadKeptRates reads each line on its own, then takes the
 * result only if inOrder holds and writing it again gives back the very bytes read, so any other
 * text is refused. Keep adds one answer and Join folds in another file's rates, both keeping each
 * currency's spans in order of day with at least one day between them. KeptWithin cuts out a
 * window of days.
 */
#include "fetched_rates/kept_rates_format.h"

#include "currencies/currency_list.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <system_error>

namespace {

constexpr std::string_view kFirstLine = "converter-kept-rates 1\n";

std::string dayText(QDate day) {
    return day.toString(Qt::ISODate).toStdString();
}

std::string rateText(float rate) {
    char text[32];
    // to_chars without a format gives the shortest text that reads back as the same float, which
    // the byte comparison in ReadKeptRates then requires; 32 chars leaves room for any such text.
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), rate);
    return std::string(text, end.ptr);
}

// The next line of rest, without its end, taken off rest; nothing when no line ends there.
std::optional<std::string_view> takeLine(std::string_view& rest) {
    // A last line without its newline makes this fail, so a file cut short mid-line is refused
    // rather than read in part.
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
}

// The four fields of a line: a word, a code, a day and a day or a rate.
std::optional<std::vector<std::string_view>> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    // Splits at every space, so a doubled or trailing space gives an extra empty field and the
    // count check fails.
    for (std::size_t space = line.find(' '); space != std::string_view::npos;
         space = line.find(' ')) {
        fields.push_back(line.substr(0, space));
        line.remove_prefix(space + 1);
    }
    fields.push_back(line);
    if (fields.size() != 4)
        return std::nullopt;
    return fields;
}

QDate readDay(std::string_view text) {
    return QDate::fromString(QString::fromLatin1(text.data(), qsizetype(text.size())), Qt::ISODate);
}

std::optional<float> readRate(std::string_view text, const Currency& currency) {
    float rate = 0;
    const std::from_chars_result end =
        std::from_chars(text.data(), text.data() + text.size(), rate);
    // The number must fill the whole field: with "3.687x" from_chars stops at the x and the rate
    // is refused, as is a rate outside the currency's band.
    if (end.ec != std::errc() || end.ptr != text.data() + text.size() ||
        !WithinBand(currency, rate))
        return std::nullopt;
    return rate;
}

// Reads each line as its form allows alone; the order and the days' places are left to the
// comparison with the bytes written back.
std::optional<KeptRates> readLines(std::string_view rest, QDate today) {
    KeptRates kept;
    while (!rest.empty()) {
        const std::optional<std::string_view> line = takeLine(rest);
        if (!line)
            return std::nullopt;
        const auto fields = fieldsOf(*line);
        if (!fields)
            return std::nullopt;
        const std::string_view kind = (*fields)[0];
        const std::string_view code = (*fields)[1];
        const std::optional<Currency> currency = CurrencyOf(code);
        const QDate day = readDay((*fields)[2]);
        if (!currency || !day.isValid())
            return std::nullopt;
        // A rate line joins the latest span of its own code even when other codes' lines come
        // between; such interleaving is caught later, since writing back groups each code's lines
        // together and the bytes differ.
        std::vector<SpanRates>& spans = kept[std::string(code)];
        if (kind == "span") {
            const QDate to = readDay((*fields)[3]);
            // A span reaching past today refuses the whole file, not just this span.
            if (!to.isValid() || to < day || to > today)
                return std::nullopt;
            spans.push_back({day, to, {}});
        } else if (kind == "rate") {
            const std::optional<float> rate = readRate((*fields)[3], *currency);
            // A rate before any span of its code has nothing to belong to; whether its day lies
            // inside that span is left to inOrder.
            if (!rate || spans.empty())
                return std::nullopt;
            spans.back().series.push_back({*rate, day});
        } else {
            return std::nullopt;
        }
    }
    return kept;
}

// Whether each currency's spans are in order of day, apart from one another, and each one's rates
// lie within it in order of day, each day once, as Keep() keeps them.
bool inOrder(const KeptRates& kept) {
    for (const auto& [code, spans] : kept) {
        QDate after;
        for (const SpanRates& span : spans) {
            // Spans must leave a gap of at least one day: one ending 09-10 followed by one
            // starting 09-11 is refused, as Keep and Join would have joined them.
            if (after.isValid() && span.from <= after.addDays(1))
                return false;
            QDate rateAfter = span.from.addDays(-1);
            for (const ReferenceRate& rate : span.series) {
                if (rate.day <= rateAfter || rate.day > span.to)
                    return false;
                rateAfter = rate.day;
            }
            after = span.to;
        }
    }
    return true;
}

} // namespace

std::string KeptRatesBytes(const KeptRates& kept) {
    std::string bytes(kFirstLine);
    for (const auto& [code, spans] : kept) {
        for (const SpanRates& span : spans) {
            bytes += "span " + code + ' ' + dayText(span.from) + ' ' + dayText(span.to) + '\n';
            for (const ReferenceRate& rate : span.series)
                bytes +=
                    "rate " + code + ' ' + dayText(rate.day) + ' ' + rateText(rate.rate) + '\n';
        }
    }
    return bytes;
}

std::optional<KeptRates> ReadKeptRates(std::string_view bytes, QDate today) {
    if (bytes.size() > kLargestKeptRates || !bytes.starts_with(kFirstLine))
        return std::nullopt;
    std::optional<KeptRates> kept = readLines(bytes.substr(kFirstLine.size()), today);
    // The currencies out of order, a currency's lines among another's, a text written otherwise:
    // the bytes written back are not the ones read.
    if (!kept || !inOrder(*kept) || KeptRatesBytes(*kept) != bytes)
        return std::nullopt;
    return kept;
}

void Keep(KeptRates& kept, std::string_view code, const SpanRates& answered) {
    auto found = kept.find(code);
    if (found == kept.end())
        found = kept.emplace(std::string(code), std::vector<SpanRates>{}).first;
    std::vector<SpanRates>& spans = found->second;
    SpanRates joined{answered.from, answered.to, {}};
    RateSeries rates;
    std::vector<SpanRates> apart;
    for (SpanRates& span : spans) {
        // A span that ends more than a day before the answer or starts more than a day after it
        // stays apart; any other touches or overlaps it. With a kept span 09-01 to 09-10 and an
        // answer 09-11 to 09-20, 09-10 plus one day is not before 09-11, so the joined span runs
        // 09-01 to 09-20.
        if (span.to.addDays(1) < answered.from || span.from > answered.to.addDays(1)) {
            apart.push_back(std::move(span));
            continue;
        }
        joined.from = std::min(joined.from, span.from);
        joined.to = std::max(joined.to, span.to);
        std::ranges::copy_if(span.series, std::back_inserter(rates),
                             [&](const ReferenceRate& rate) {
                                 // Kept rates on the answer's days are dropped even where the
                                 // answer has none there: the answer stands for those days.
                                 return rate.day < answered.from || rate.day > answered.to;
                             });
    }
    std::ranges::copy_if(answered.series, std::back_inserter(rates),
                         [&](const ReferenceRate& rate) {
                             return rate.day >= answered.from && rate.day <= answered.to;
                         });
    std::ranges::sort(rates, {}, &ReferenceRate::day);
    // A day twice in an answer keeps its first rate.
    const auto repeated = std::ranges::unique(rates, {}, &ReferenceRate::day);
    rates.erase(repeated.begin(), repeated.end());
    joined.series = std::move(rates);
    apart.push_back(std::move(joined));
    std::ranges::sort(apart, {}, &SpanRates::from);
    spans = std::move(apart);
}

void Join(KeptRates& kept, const KeptRates& other) {
    for (const auto& [code, theirs] : other) {
        std::vector<SpanRates>& mine = kept[code];
        // Within their spans their rates stand, and no others: they answered for those days.
        RateSeries rates;
        // Mine's rates, read span by span, and theirs' spans both run in order of day, so one
        // iterator walked forward serves every rate and the pass stays linear.
        auto span = theirs.begin();
        for (const SpanRates& each : mine)
            for (const ReferenceRate& rate : each.series) {
                while (span != theirs.end() && span->to < rate.day)
                    ++span;
                if (span == theirs.end() || rate.day < span->from)
                    rates.push_back(rate);
            }
        for (const SpanRates& each : theirs)
            rates.insert(rates.end(), each.series.begin(), each.series.end());
        std::ranges::sort(rates, {}, &ReferenceRate::day);

        std::vector<SpanRates> both;
        both.reserve(mine.size() + theirs.size());
        std::ranges::merge(mine, theirs, std::back_inserter(both), {}, &SpanRates::from,
                           &SpanRates::from);
        std::vector<SpanRates> joined;
        for (const SpanRates& each : both) {
            // Mine 09-01 to 09-10 and theirs 09-05 to 09-15 fold into 09-01 to 09-15; a span
            // starting 09-17 opens a new one, as 09-17 is after 09-16.
            if (joined.empty() || each.from > joined.back().to.addDays(1))
                joined.push_back({each.from, each.to, {}});
            else
                joined.back().to = std::max(joined.back().to, each.to);
        }
        auto rate = rates.begin();
        // Every rate lies inside a span of mine or theirs, hence inside one joined span, and both
        // run in order of day, so handing them out in order fills each span with exactly its own.
        for (SpanRates& each : joined)
            for (; rate != rates.end() && rate->day <= each.to; ++rate)
                each.series.push_back(*rate);
        mine = std::move(joined);
    }
}

std::vector<SpanRates> KeptWithin(const KeptRates& kept, std::string_view code, QDate from,
                                  QDate to) {
    std::vector<SpanRates> within;
    const auto found = kept.find(code);
    if (found == kept.end())
        return within;
    for (const SpanRates& span : found->second) {
        if (span.to < from || span.from > to)
            continue;
        // A span 09-01 to 09-30 asked for 09-10 to 10-05 is cut to 09-10 to 09-30, and only its
        // rates on those days go with it.
        SpanRates cut{std::max(from, span.from), std::min(to, span.to), {}};
        std::ranges::copy_if(
            span.series, std::back_inserter(cut.series),
            [&](const ReferenceRate& rate) { return rate.day >= cut.from && rate.day <= cut.to; });
        within.push_back(std::move(cut));
    }
    return within;
}
