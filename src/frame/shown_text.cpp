#include "frame/shown_text.h"

#include "frame/translations.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>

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
    if (!QGuiApplication::isRightToLeft())
        return path;
    constexpr QChar kFirstStrongIsolate(0x2068);
    constexpr QChar kPopIsolate(0x2069);
    QStringList segments = path.split(QLatin1Char('/'));
    for (QString& segment : segments) {
        if (!segment.isEmpty())
            segment = kFirstStrongIsolate + segment + kPopIsolate;
    }
    return segments.join(QLatin1Char('/'));
}
