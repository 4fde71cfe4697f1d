// Each language's longest texts fit where the program shows them: the longest breakdown in the
// time window's result, the caption of the longest rate in the currency window, the converted
// amounts that fill a line of its result, the labels of Rate History, and every error box, shown
// as the program shows it. What is drawn is held against the room it has, as well as what the
// font measures: a right-to-left line or a broken join can be drawn wider than measured. CMake
// runs it again at a desktop scale factor of 2.

#include "currencies/currency_list.h"
#include "currency/rate_keeping.h"
#include "fetched_rates/kept_rates.h"
#include "frame/qt_prompts.h"
#include "frame/translations.h"
#include "rate_history_nowhere.h"
#include "running_program.h"
#include "time/time_breakdown.h"
#include "time/time_text.h"
#include "time/time_units.h"
#include "when_modal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

Q_DECLARE_METATYPE(Reading)

namespace {

// The program keeps another currency's rate and the currency chosen beside itself, as CC.ini: a
// test that chooses currencies starts without them, and leaves none for the tests after it.
void removeTheCurrencyFiles() {
    const QDir folder(QCoreApplication::applicationDirPath());
    QFile::remove(folder.filePath(QStringLiteral("rates.txt")));
    QFile::remove(folder.filePath(QStringLiteral("rate-currency.txt")));
}

// What of the label's text it does not show: a wrapped text needs more lines than its height
// holds, or a word, which is not broken, is wider than the label; a text that is not wrapped has
// a line wider than the label or more lines than its height.
QString cutText(const QLabel& label) {
    const QFontMetrics metrics = label.fontMetrics();
    const QString text = label.text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QStringList pieces =
        label.wordWrap() ? text.split(QRegularExpression(QStringLiteral("\\s")), Qt::SkipEmptyParts)
                         : lines;
    for (const QString& piece : pieces) {
        if (metrics.horizontalAdvance(piece) > label.width())
            return QStringLiteral("'%1' is wider than its %2 px").arg(piece).arg(label.width());
    }
    const int height = label.wordWrap() ? label.heightForWidth(label.width())
                                        : int(lines.size()) * metrics.lineSpacing();
    if (height > label.height())
        return QStringLiteral("'%1' needs %2 px of height, has %3")
            .arg(text)
            .arg(height)
            .arg(label.height());
    return QString();
}

// Where the label's text is drawn: the columns, in the label's own pixels, where drawing it
// changes the label.
QList<int> inkedColumns(QLabel& label) {
    const QString text = label.text();
    const QImage drawn = label.grab().toImage();
    label.setText(QString());
    const QImage blank = label.grab().toImage();
    label.setText(text);
    QList<int> columns;
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixel(x, y) != blank.pixel(x, y)) {
                const int column = int(x / drawn.devicePixelRatio());
                if (columns.isEmpty() || columns.last() != column)
                    columns.append(column);
                break;
            }
        }
    }
    return columns;
}

// What of the label's text is drawn past the edge its lines run to, as the text is drawn rather
// than as its font measures it. A label that wraps its text has the lines wrapped short of that
// edge, so a line that reaches it is all but cut. One that does not is drawn once more with room
// to spare beyond that edge, which its text must leave blank.
QString drawnPastItsEnd(QLabel& label) {
    const Qt::Alignment alignment =
        QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    const bool endsLeft = alignment & Qt::AlignRight;
    const auto problem = [&label] {
        return QStringLiteral("'%1' is drawn past the end of its %2 px")
            .arg(label.text())
            .arg(label.width());
    };
    if (label.wordWrap()) {
        const int end = endsLeft ? 0 : label.width() - 1;
        return inkedColumns(label).contains(end) ? problem() : QString();
    }
    const QRect room = label.geometry();
    const int spare = 4 * label.fontMetrics().averageCharWidth();
    label.setGeometry(room.adjusted(endsLeft ? -spare : 0, 0, endsLeft ? 0 : spare, 0));
    const QList<int> columns = inkedColumns(label);
    label.setGeometry(room);
    const bool past =
        !columns.isEmpty() && (endsLeft ? columns.first() < spare : columns.last() >= room.width());
    return past ? problem() : QString();
}

// The total of seconds whose breakdown is the widest in the language: each unit at its widest
// count, from 1 to the largest that a total of seconds the window takes can hold.
std::int32_t widestBreakdown(const QFontMetrics& metrics) {
    // 72 years and the largest of every smaller unit still fit a 32-bit count of seconds.
    constexpr std::int32_t kLargest[] = {72, 11, 3, 6, 23, 59, 59};
    std::int64_t total = 0;
    for (std::size_t unit = 0; unit < timecore::kUnitCount; ++unit) {
        std::int32_t widest = 1;
        for (std::int32_t count = 1; count <= kLargest[unit]; ++count) {
            if (metrics.horizontalAdvance(CountText(unit, count)) >
                metrics.horizontalAdvance(CountText(unit, widest)))
                widest = count;
        }
        total += std::int64_t{widest} * timecore::kTimeUnits[unit].seconds;
    }
    Q_ASSERT(total <= std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(total);
}

// Shows each message in the real message box and gives what of it does not fit.
QStringList cutInBoxes(const QString& title, const QStringList& messages) {
    QStringList cut;
    for (const QString& message : messages) {
        whenModal([&cut](QWidget* modal) {
            const QRect screen = modal->screen()->availableGeometry();
            if (!screen.contains(modal->frameGeometry()))
                cut.append(QStringLiteral("a box leaves the screen"));
            const auto* text = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (const QString problem = cutText(*text); !problem.isEmpty())
                cut.append(problem);
            qobject_cast<QDialog*>(modal)->reject();
        });
        QtPrompts().showMessage(nullptr, title, message, Prompts::Icon::Critical);
    }
    return cut;
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

private slots:
    void theLongestBreakdownFits_data() { languages(); }
    void theLongestBreakdownFits();
    void theLongestRateCaptionFits_data() { languages(); }
    void theLongestRateCaptionFits();
    void everyCurrencysTextsAreDrawnWhole_data() { languages(); }
    void everyCurrencysTextsAreDrawnWhole();
    void everyConvertedAmountIsDrawnWhole_data();
    void everyConvertedAmountIsDrawnWhole();
    void theRateHistoryLabelsAreDrawnWhole_data() { languages(); }
    void theRateHistoryLabelsAreDrawnWhole();
    void everyErrorBoxShowsItsWholeText_data() { languages(); }
    void everyErrorBoxShowsItsWholeText();

private:
    static void languages() {
        QTest::addColumn<Reading>("reading");
        for (const Reading& reading : {kEnglish, kHebrew, kArabic, kRussian})
            QTest::newRow(QLocale::languageToString(reading.language).toLatin1()) << reading;
    }
};

void TextsFitTest::theLongestBreakdownFits() {
    QFETCH(Reading, reading);
    const std::unique_ptr<RunningProgram> program = runIn(reading);
    QMainWindow* window = program->show(WindowId::Form2);
    QVERIFY(window);
    auto* result = window->findChild<QLabel*>(QStringLiteral("Label1"));
    const std::int32_t total = widestBreakdown(result->fontMetrics());
    // As Convert writes it; the nine characters of the entry could not give every such total.
    result->setText(BreakdownSentence(total));
    const QString cut = cutText(*result);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QVERIFY(program->prompts.messages.isEmpty());
}

void TextsFitTest::theLongestRateCaptionFits() {
    QFETCH(Reading, reading);
    const std::unique_ptr<RunningProgram> program = runIn(reading);
    QMainWindow* window = program->show(WindowId::Form3);
    QVERIFY(window);
    // The longest rate text: a sign, seven digits and an exponent.
    program->prompts.queueAnswer(QStringLiteral("-12345678"));
    window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    auto* caption = window->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(caption->text().contains(QStringLiteral("1.234568E+07")));
    const QString cut = cutText(*caption);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    QVERIFY2(window->centralWidget()->rect().contains(caption->geometry()),
             "the caption leaves the window");
}

// Each currency chosen in the open window, at its longest rate: the caption and the two
// directions fit the room the window made for the dollar's.
void TextsFitTest::everyCurrencysTextsAreDrawnWhole() {
    QFETCH(Reading, reading);
    // Beside the program, as CC.ini: each currency is asked for its first rate.
    removeTheCurrencyFiles();
    const std::unique_ptr<RunningProgram> program = runIn(reading);
    QMainWindow* window = program->show(WindowId::Form3);
    QVERIFY(window);
    auto* caption = window->findChild<QLabel*>(QStringLiteral("Label1"));
    QStringList cut;
    for (QAction* item : window->findChildren<QAction*>()) {
        // The dollar's are the window's own from the start.
        if (!item->objectName().startsWith(QStringLiteral("mnuCur_")) || item->isChecked())
            continue;
        program->prompts.queueAnswer(QStringLiteral("-12345678"));
        item->trigger();
        if (const QString problem = cutText(*caption); !problem.isEmpty())
            cut.append(problem);
        if (!window->centralWidget()->rect().contains(caption->geometry()))
            cut.append(caption->text() + QStringLiteral(" leaves the window"));
        for (const char* option : {"Option1_0", "Option1_1"}) {
            const auto* button = window->findChild<QRadioButton*>(QLatin1String(option));
            const QStyle& style = *button->style();
            const int room =
                button->width() -
                style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) -
                style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            if (button->fontMetrics().horizontalAdvance(button->text()) > room)
                cut.append(
                    QStringLiteral("'%1' is wider than its %2 px").arg(button->text()).arg(room));
        }
    }
    // The choice is the program's, kept for the tests after this one: the dollar again.
    window->findChild<QAction*>(QStringLiteral("mnuCur_0"))->trigger();
    removeTheCurrencyFiles();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QVERIFY(program->prompts.messages.isEmpty());
}

// Each currency, at the dollar's rate where the currency can have it, else midway in its band:
// its code or sign and as many digits as a yen or a Lebanese pound comes to.
void TextsFitTest::everyConvertedAmountIsDrawnWhole_data() {
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("currency");
    QTest::addColumn<QString>("rate");
    for (const Reading& reading : {kEnglish, kHebrew, kArabic, kRussian}) {
        for (std::size_t i = 0; i < Currencies().size(); ++i) {
            const Currency& currency = Currencies()[i];
            const double rate = currency.highestRate >= 3.7
                                    ? 3.7
                                    : std::sqrt(currency.lowestRate * currency.highestRate);
            QTest::addRow("%s, %s", qPrintable(QLocale::languageToString(reading.language)),
                          std::string(currency.code).c_str())
                << reading << int(i) << QString::number(rate, 'g', 2);
        }
    }
}

void TextsFitTest::everyConvertedAmountIsDrawnWhole() {
    QFETCH(Reading, reading);
    QFETCH(int, currency);
    QFETCH(QString, rate);
    // Each currency is asked for its first rate; the dollar's is the window's own.
    removeTheCurrencyFiles();
    const std::unique_ptr<RunningProgram> program = runIn(reading);
    QMainWindow* window = program->show(WindowId::Form3);
    QVERIFY(window);
    program->prompts.queueAnswer(rate);
    if (currency == 0)
        window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    else
        window->findChild<QAction*>(QStringLiteral("mnuCur_%1").arg(currency))->trigger();
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* convert = window->findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* result = window->findChild<QLabel*>(QStringLiteral("Label3"));
    QStringList cut;
    // Amounts of every length up to where the sentence takes three lines, so that each way its
    // first line can end is tried: the lines end near the edge at 11 and 12 digits.
    for (const char* option : {"Option1_0", "Option1_1"}) {
        window->findChild<QRadioButton*>(QLatin1String(option))->click();
        QString amount;
        for (int digits = 1; digits <= 16; ++digits) {
            amount.append(QChar(u'0' + digits % 10));
            for (const QString& typed : {amount, QString(digits, u'9')}) {
                field->setText(typed);
                convert->click();
                if (const QString problem = cutText(*result); !problem.isEmpty())
                    cut.append(problem);
                if (const QString problem = drawnPastItsEnd(*result); !problem.isEmpty())
                    cut.append(problem);
            }
        }
    }
    // The choice is the program's, kept for the tests after this one: the dollar again.
    window->findChild<QAction*>(QStringLiteral("mnuCur_0"))->trigger();
    removeTheCurrencyFiles();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QVERIFY(program->prompts.messages.isEmpty());
}

// For each currency: its heading names it, and its rate in force today, the least it can be where
// that is longest.
void TextsFitTest::theRateHistoryLabelsAreDrawnWhole() {
    QFETCH(Reading, reading);
    installTranslations(QLocale(reading.language));
    // Its failure, at once, is one of the labels; with rates kept, the longer failure that says
    // they are drawn, and the rate in force today.
    const QTemporaryDir cache;
    const QDate today = QDate::currentDate();
    KeptRates session;
    QStringList cut;
    for (const Currency& currency : Currencies()) {
        const float rate = currency.lowestRate < 0.1 ? float(currency.lowestRate) : 3.7f;
        KeepFetched(cache.path().toStdString(), RateBank::BankOfIsrael, currency.code,
                    {today.addDays(-100), today, {{rate, today.addDays(-3)}}}, session);
        for (const std::string& keptFolder : {std::string(), cache.path().toStdString()}) {
            const std::unique_ptr<RateHistoryDialog> dialog =
                showRateHistoryAskingNowhere(keptFolder, currency);
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                if (const QString problem = drawnPastItsEnd(*label); !problem.isEmpty())
                    cut.append(problem);
            }
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TextsFitTest::everyErrorBoxShowsItsWholeText() {
    QFETCH(Reading, reading);
    const std::unique_ptr<RunningProgram> program = runIn(reading);
    QMainWindow* window = program->show(WindowId::Form3);
    QVERIFY(window);
    // The currency window's own errors, and the rate file's with a long path.
    window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    program->prompts.queueAnswer(QStringLiteral("abc"));
    (void)AskNewRate(program->prompts, *window);
    SaveRate(program->prompts, *window,
             "/dev/null/Documents/no such folder/תוכנות/ממיר לשקלים/CC.ini", 4.21f);
    QStringList messages;
    for (const FakePrompts::Message& message : program->prompts.messages)
        messages.append(message.text);
    QCOMPARE(messages.size(), 3);
    // Every error of the time window.
    for (int errNum = 0; errNum <= 8; ++errNum)
        messages.append(ErrsMessage(errNum, QStringLiteral("-1.5e+308")));
    messages.append(TotalTooBigMessage());

    const QStringList cut = cutInBoxes(window->windowTitle(), messages);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(TextsFitTest)
#include "texts_fit_test.moc"
