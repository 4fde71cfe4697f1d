/*
 * Turns a NetworkAnswer into the helper's bytes and back, so both processes read one form.
 * AnswerBytes looks up the outcome's name in kOutcomeNames and writes the line, then `where` and
 * the body. AnswerFromBytes parses the same form strictly and gives nothing at the first stray. An
 * outcome not in the table is written with an empty name, which AnswerFromBytes refuses.
 */
#include "get_helper/network_answer_bytes.h"

#include <array>
#include <utility>

namespace {

using Outcome = NetworkAnswer::Outcome;

constexpr std::array<std::pair<Outcome, const char*>, 8> kOutcomeNames{{
    {Outcome::Answered, "answered"},
    {Outcome::NoConnection, "no-connection"},
    {Outcome::Status, "status"},
    {Outcome::RedirectRefused, "redirect-refused"},
    {Outcome::BrokenOff, "broken-off"},
    {Outcome::Unverified, "unverified"},
    {Outcome::TooLarge, "too-large"},
    {Outcome::TimedOut, "timed-out"},
}};

// A count written as the form writes it: decimal digits, no sign, no leading zero.
std::optional<qsizetype> countOf(const QByteArray& field, qsizetype largest) {
    // Nine digits at most keep count * 10 from overflowing before the range check. Refusing a
    // leading zero gives each count one spelling only.
    if (field.isEmpty() || field.size() > 9 || (field.size() > 1 && field.front() == '0'))
        return std::nullopt;
    qsizetype count = 0;
    for (const char digit : field) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        count = count * 10 + (digit - '0');
    }
    if (count > largest)
        return std::nullopt;
    return count;
}

} // namespace

QByteArray AnswerBytes(const NetworkAnswer& answer) {
    QByteArray name;
    for (const auto& [outcome, outcomeName] : kOutcomeNames) {
        if (outcome == answer.outcome)
            name = outcomeName;
    }
    QByteArray where = answer.where.toUtf8();
    if (where.size() > kLongestAnswerWhere) {
        // Backs off over continuation bytes so the cut lands on a character's start. For example,
        // if byte 4096 continues a two-byte character that starts at 4095, the cut becomes 4095.
        qsizetype cut = kLongestAnswerWhere;
        // UTF-8 continuation bytes are 10xxxxxx.
        while (cut > 0 && (static_cast<unsigned char>(where[cut]) & 0xC0) == 0x80)
            --cut;
        where.truncate(cut);
    }
    return name + ' ' + QByteArray::number(answer.status) + ' ' + QByteArray::number(where.size()) +
           '\n' + where + answer.body;
}

std::optional<NetworkAnswer> AnswerFromBytes(const QByteArray& bytes) {
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd < 0 || lineEnd > kLongestAnswerHeader)
        return std::nullopt;
    const QList<QByteArray> fields = bytes.left(lineEnd).split(' ');
    if (fields.size() != 3)
        return std::nullopt;

    std::optional<Outcome> outcome;
    for (const auto& [candidate, name] : kOutcomeNames) {
        if (fields[0] == name)
            outcome = candidate;
    }
    const std::optional<qsizetype> status = countOf(fields[1], 999);
    const std::optional<qsizetype> whereSize = countOf(fields[2], kLongestAnswerWhere);
    // The stated length of `where` must fit in the bytes after the line, or `mid` would quietly
    // return fewer.
    if (!outcome || !status || !whereSize || lineEnd + 1 + *whereSize > bytes.size())
        return std::nullopt;

    const QByteArray where = bytes.mid(lineEnd + 1, *whereSize);
    QByteArray body = bytes.mid(lineEnd + 1 + *whereSize);
    if (*outcome != Outcome::Answered && !body.isEmpty())
        return std::nullopt;
    // fromUtf8 replaces invalid bytes, so a round trip that differs shows `where` was not UTF-8.
    const QString whereText = QString::fromUtf8(where);
    if (whereText.toUtf8() != where)
        return std::nullopt;
    return NetworkAnswer{*outcome, static_cast<int>(*status), whereText, std::move(body)};
}
