// The answer the helper hands the program: every outcome comes back as it went, and bytes that
// stray from the form in any way are refused rather than half read.

#include "get_helper/network_answer_bytes.h"

#include <gtest/gtest.h>

namespace {

using Outcome = NetworkAnswer::Outcome;

bool same(const NetworkAnswer& a, const NetworkAnswer& b) {
    return a.outcome == b.outcome && a.status == b.status && a.where == b.where && a.body == b.body;
}

TEST(NetworkAnswerBytes, EveryOutcomeComesBackAsItWent) {
    const NetworkAnswer answers[] = {
        {Outcome::Answered, 200, QString(), QByteArray("a,b\n1,2\n\0\xff", 10)},
        {Outcome::Answered, 204, QString(), QByteArray()},
        {Outcome::NoConnection, 0, QStringLiteral("www.boi.org.il")},
        {Outcome::Status, 404},
        {Outcome::RedirectRefused, 301, QStringLiteral("http://bank.example/שער")},
        {Outcome::BrokenOff, 200, QStringLiteral("edge.example")},
        {Outcome::Unverified, 0, QStringLiteral("edge.example")},
        {Outcome::TooLarge},
        {Outcome::TimedOut},
    };
    for (const NetworkAnswer& answer : answers) {
        const std::optional<NetworkAnswer> back = AnswerFromBytes(AnswerBytes(answer));
        ASSERT_TRUE(back) << AnswerBytes(answer).toStdString();
        EXPECT_TRUE(same(*back, answer)) << AnswerBytes(answer).toStdString();
    }
}

// A redirect to an address longer than the form carries is still said as a redirect, its address
// cut short at a character's start.
TEST(NetworkAnswerBytes, CutsALongWhereShort) {
    const QString address =
        QStringLiteral("http://example.invalid/") + QString(3000, QChar(0x05D0));
    const std::optional<NetworkAnswer> read =
        AnswerFromBytes(AnswerBytes({NetworkAnswer::Outcome::RedirectRefused, 0, address}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->outcome, NetworkAnswer::Outcome::RedirectRefused);
    EXPECT_LE(read->where.toUtf8().size(), kLongestAnswerWhere);
    EXPECT_TRUE(address.startsWith(read->where));
    EXPECT_GT(read->where.size(), 2000);
}

TEST(NetworkAnswerBytes, RefusesBytesThatStrayFromTheForm) {
    const QByteArray strays[] = {
        "",
        "answered 200 0",                     // no end of line
        "answered 200\nbody",                 // a field missing
        "answered 200 0 0\nbody",             // a field too many
        "answered  200 0\nbody",              // two spaces
        "delivered 200 0\nbody",              // no such outcome
        "helper-failed 0 0\n",                // the program's own, never the helper's
        "answered 2x0 0\nbody",               // not a number
        "answered -200 0\nbody",              // a sign
        "answered 0200 0\nbody",              // a leading zero
        "answered 1000 0\nbody",              // no such status
        "no-connection 0 20\nwww.boi.org.il", // where is shorter than said
        "no-connection 0 5000\n",             // where longer than any name
        "status 404 0\n<html>",               // a body after a failure
        "no-connection 0 2\n\xff\xfe",        // where not UTF-8
        QByteArray(70, 'a') + "\n",           // a line too long to be the header
    };
    for (const QByteArray& stray : strays)
        EXPECT_FALSE(AnswerFromBytes(stray)) << stray.toStdString();
}

} // namespace
