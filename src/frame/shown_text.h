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

// A path to show. Right to left, each folder name is set apart between its slashes, so that names
// written right to left still stand in the path's own order, left to right.
QString PathText(const QString& path);
