#pragma once

// Days and paths as the user's language shows them inside its sentences.

#include <QString>

QT_BEGIN_NAMESPACE
class QDate;
QT_END_NAMESPACE

// The day in the short form of the language installed, in European digits: 13.12.2026 in Hebrew
// and Russian. English, the language the texts are written in, keeps 2026-12-13.
QString ShortDateText(const QDate& day);
// The pattern ShortDateText writes in, for a field that reads days back.
QString ShortDateFormat();

// A path to show. Each folder name is set apart between its slashes, so that names written right
// to left still stand in the path's own order, left to right: always in a right-to-left language,
// and in a left-to-right one when some name is written right to left (any other path is kept as
// it is).
QString PathText(const QString& path);
