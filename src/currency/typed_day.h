#pragma once

// A day as the user types it into a field that shows days in a pattern (ShortDateFormat's): the
// whole text is read, never a part of it, and a text that is not one whole day of the calendar
// gives nothing, never another day.

#include <QDate>
#include <QString>

#include <optional>

// text read in the order pattern writes day, month and year ("dd.MM.yyyy": 13.12.2026), or in ISO
// order when it starts with the year (2026-12-13), whatever the pattern. The parts stand between
// any marks of punctuation or spaces, or run together as eight digits in the pattern's order
// (13122026, or 20261213 for "yyyy-MM-dd"). The year has four digits, as a two-digit one leaves
// the century to guess; day and month one or two. Any script's digits are read, and the marks of
// direction a right-to-left pattern writes are overlooked. Nothing for a part missing, a letter,
// or a day the calendar does not have (2026-02-30).
std::optional<QDate> TypedDay(const QString& text, const QString& pattern);
