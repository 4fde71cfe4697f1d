#pragma once

// A NetworkAnswer as the helper writes it to the program: one line of three fields, the outcome's
// name, the HTTP status and the length in bytes of `where`, each followed by one space but the
// last, which ends the line; then `where` in UTF-8, then the body, to the end.
//   answered 200 0\n<body>
//   no-connection 0 15\nwww.boi.org.il

#include "get_helper/network_get.h"

#include <QByteArray>

#include <optional>

// The line's length at most, and that of `where`: host names and addresses are far shorter, and
// this bounds what the program takes on trust. The two together are what the helper may write
// beyond the body.
constexpr qsizetype kLongestAnswerHeader = 64;
constexpr qsizetype kLongestAnswerWhere = 4096;
constexpr qsizetype kLongestAnswerHeading = kLongestAnswerHeader + kLongestAnswerWhere;

// `where` longer than kLongestAnswerWhere bytes is cut there, at a character's start: a redirect to
// a very long address is still said as a redirect.
QByteArray AnswerBytes(const NetworkAnswer& answer);
// The answer those bytes hold, or nothing where they stray from the form in any way; a body
// after any outcome but answered is such a stray, and so is HelperFailed, the program's own.
std::optional<NetworkAnswer> AnswerFromBytes(const QByteArray& bytes);
