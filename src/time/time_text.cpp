#include "time/time_text.h"

#include "frame/error_message.h"
#include "numeric/numeric_text.h"
#include "qt_text/qt_text.h"
#include "time/time_breakdown.h"
#include "time/time_units.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

struct DisambiguatedText {
    const char* source;
    const char* comment;
};

struct UnitTexts {
    // A count of the unit in the sentence, its plural chosen by the count.
    const char* counted;
    // A count of exactly two, kept apart for the languages that have a dual form.
    DisambiguatedText two;
    const char* caption;
    const char* name;
};

// In the order of timecore::kTimeUnits. " Minute" is capitalised on purpose.
constexpr std::array<UnitTexts, timecore::kUnitCount> kUnitTexts{{
    {QT_TRANSLATE_N_NOOP("TimeText", "%n year(s)"),
     QT_TRANSLATE_NOOP3("TimeText", "2 years", "exactly two"),
     QT_TRANSLATE_NOOP("TimeText", "Years"), QT_TRANSLATE_NOOP("TimeText", "years")},
    {QT_TRANSLATE_N_NOOP("TimeText", "%n month(s)"),
     QT_TRANSLATE_NOOP3("TimeText", "2 months", "exactly two"),
     QT_TRANSLATE_NOOP("TimeText", "Months"), QT_TRANSLATE_NOOP("TimeText", "months")},
    {QT_TRANSLATE_N_NOOP("TimeText", "%n week(s)"),
     QT_TRANSLATE_NOOP3("TimeText", "2 weeks", "exactly two"),
     QT_TRANSLATE_NOOP("TimeText", "Weeks"), QT_TRANSLATE_NOOP("TimeText", "weeks")},
    {QT_TRANSLATE_N_NOOP("TimeText", "%n day(s)"),
     QT_TRANSLATE_NOOP3("TimeText", "2 days", "exactly two"), QT_TRANSLATE_NOOP("TimeText", "Days"),
     QT_TRANSLATE_NOOP("TimeText", "days")},
    {QT_TRANSLATE_N_NOOP("TimeText", "%n hour(s)"),
     QT_TRANSLATE_NOOP3("TimeText", "2 hours", "exactly two"),
     QT_TRANSLATE_NOOP("TimeText", "Hours"), QT_TRANSLATE_NOOP("TimeText", "hours")},
    {QT_TRANSLATE_N_NOOP("TimeText", "%n Minute(s)"),
     QT_TRANSLATE_NOOP3("TimeText", "2 Minutes", "exactly two"),
     QT_TRANSLATE_NOOP("TimeText", "Minutes"), QT_TRANSLATE_NOOP("TimeText", "minutes")},
    {QT_TRANSLATE_N_NOOP("TimeText", "%n second(s)"),
     QT_TRANSLATE_NOOP3("TimeText", "2 seconds", "exactly two"),
     QT_TRANSLATE_NOOP("TimeText", "Seconds"), QT_TRANSLATE_NOOP("TimeText", "seconds")},
}};

// A text of the table above.
QString translated(const char* text, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("TimeText", text, comment, n);
}

// The join before the last count, where many languages say "and"; some write it differently
// before a count in figures ("and 39 seconds") and before one in words ("and one second").
QString lastJoin(const QString& part) {
    const auto firstShown = std::find_if(part.cbegin(), part.cend(), [](QChar c) {
        return c.category() != QChar::Other_Format; // past any direction marks around the figures
    });
    if (firstShown != part.cend() && firstShown->isDigit())
        //: Joins the last count of a time, written in figures, to those before it: "1 hour, 2
        //: Minutes". A language that says "and" before the last count writes it here.
        return QCoreApplication::translate("TimeText", "%1, %2", "last count, in figures");
    //: Joins the last count of a time, written in words, to those before it: "1 hour, one
    //: Minute" where a language spells the count out. A language that says "and" before the last
    //: count writes it here.
    return QCoreApplication::translate("TimeText", "%1, %2", "last count, in words");
}

} // namespace

QString BreakdownSentence(std::int32_t total) {
    const timecore::UnitCounts counts = timecore::CountUnits(total);
    QStringList parts;
    for (std::size_t unit = 0; unit < counts.size(); ++unit) {
        if (counts[unit] != 0)
            parts.append(CountText(unit, counts[unit]));
    }
    if (parts.isEmpty())
        return QString(); // nothing to break down, and nothing to close
    QString sentence = parts.takeFirst();
    while (!parts.isEmpty()) {
        const QString part = parts.takeFirst();
        sentence = parts.isEmpty()
                       ? lastJoin(part).arg(sentence, part)
                       //: Joins the counts of a time, largest first: "1 year, 2 months". A
                       //: language that joins every count with "and" writes its "and" here.
                       : QCoreApplication::translate("TimeText", "%1, %2").arg(sentence, part);
    }
    //: Closes the counts of a time into a sentence.
    return QCoreApplication::translate("TimeText", "%1.").arg(sentence);
}

QString ErrsMessage(int errNum, const QString& amount) {
    if (errNum == 7)
        return ErrorText(QCoreApplication::translate("TimeText",
                                                     "You have to enter a value to convert\r\n"
                                                     "or the value you have entered is invalid"));
    if (errNum == 8)
        return ErrorText(QCoreApplication::translate(
            "TimeText", "You must select the fields you want to convert"));

    const auto unit = static_cast<std::size_t>(errNum);
    //: %1 is the amount as the user typed it, %2 the unit ("years"), %3 the largest amount.
    return ErrorText(QCoreApplication::translate(
                         "TimeText", "The number %1 is too big/small.The maximum nuber of %2 is "
                                     "%3.\r\nThe minimum is 1")
                         .arg(amount, UnitName(unit),
                              toQtText(numeric::IntegerText(timecore::kTimeUnits.at(unit).limit))));
}

QString TotalTooBigMessage() {
    return ErrorText(QCoreApplication::translate("TimeText", "The total is too big to convert."));
}

QString CountText(std::size_t unit, std::int32_t count) {
    const UnitTexts& texts = kUnitTexts.at(unit);
    if (count == 2)
        return translated(texts.two.source, texts.two.comment);
    return translated(texts.counted, nullptr, count);
}

QString UnitCaption(std::size_t unit) {
    return translated(kUnitTexts.at(unit).caption);
}

QString UnitName(std::size_t unit) {
    return translated(kUnitTexts.at(unit).name);
}
