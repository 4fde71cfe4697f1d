#include "frame/shown_text.h"

#include "frame/translations.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

QString ShortDateFormat() {
    const QString language = installedLanguage();
    if (language.isEmpty() || language.startsWith(QLatin1String("en")))
        return QStringLiteral("yyyy-MM-dd");
    QString format = QLocale(language).dateFormat(QLocale::ShortFormat);
    // A year in two digits leaves the century to guess.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString ShortDateText(const QDate& day) {
    // The pattern is the language's; QDate writes it with the C locale's digits, the program's
    // 0-9 in every language, where the language's own locale may write others (Arabic's).
    return day.toString(ShortDateFormat());
}

QString PathText(const QString& path) {
    // Left to right, only folder names written right to left need setting apart: two of them in
    // a row would otherwise run together from the right, slash and all.
    const bool namesRunRightToLeft = std::any_of(path.cbegin(), path.cend(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    if (!QGuiApplication::isRightToLeft() && !namesRunRightToLeft)
        return path;
    // Each name is embedded in its own direction between left-to-right marks, which order it in
    // the path as an isolate would. The isolates themselves (U+2066-2069) are missing from the
    // fonts most desktops carry, and Qt searches every fallback font for a missing character.
    constexpr QChar kLeftToRightMark(0x200E);
    constexpr QChar kLeftToRightEmbedding(0x202A);
    constexpr QChar kRightToLeftEmbedding(0x202B);
    constexpr QChar kPopDirectionalFormatting(0x202C);
    QStringList segments = path.split(QLatin1Char('/'));
    for (QString& segment : segments) {
        if (segment.isEmpty())
            continue;
        const QChar embedding =
            segment.isRightToLeft() ? kRightToLeftEmbedding : kLeftToRightEmbedding;
        segment = QString(kLeftToRightMark) + embedding + segment + kPopDirectionalFormatting +
                  kLeftToRightMark;
    }
    return segments.join(QLatin1Char('/'));
}
