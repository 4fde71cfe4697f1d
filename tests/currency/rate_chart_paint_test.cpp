// The chart painted: at any size, from nothing to its full size, at one and two device pixels to
// the pixel, in each language, every text it draws stands clear of the others and within the
// chart; at the dialog's smallest size it still draws every mark and the rate in use, keeps them
// off the level line, and names a day bearing two marks once. Its colours are the palette's.

#include "currency/rate_chart.h"

#include "currency/rate_history_sentences.h"
#include "currency/series_marks.h"
#include "frame/translations.h"
#include "history_series.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Sizes a row asks for: the chart's own, or one far smaller.
enum class Room { Hint, Smallest, Squeezed, Tiny, OnePixel };

// Seventy business days that rise and fall about 4.20, ending at 4.2070 just under the rate in
// use, 4.2100: the latest mark stood on the level line.
RateSeries wave() {
    RateSeries series;
    QDate day(1999, 9, 23);
    for (int i = 0; i < 70; ++i, day = day.addDays(day.dayOfWeek() == 5 ? 3 : 1))
        series.push_back({float(4.2 + 0.06 * std::sin(i / 4.0) + 0.01 * std::sin(i * 1.3)), day});
    series.back().rate = 4.207f;
    return series;
}

RateSeries onePoint() {
    return {{3.6720f, QDate(2026, 12, 11)}};
}

RateSeries allEqual() {
    RateSeries series = twoWeeks();
    for (ReferenceRate& point : series)
        point.rate = 3.65f;
    return series;
}

// The latest rate is the highest: one mark names both.
RateSeries risingToTheEnd() {
    RateSeries series = twoWeeks();
    series.back().rate = 3.75f;
    return series;
}

RateSeries fallingToTheEnd() {
    RateSeries series = twoWeeks();
    series.back().rate = 3.61f;
    return series;
}

// The two weeks' rates as a currency worth a hundredth of a dollar (scale -2, the yen) or a
// hundred thousandth (-5, the Lebanese pound) would have them, each written with as many digits.
RateSeries scaled(int scale) {
    RateSeries series = twoWeeks();
    for (ReferenceRate& point : series)
        point.rate =
            (QString::number(double(point.rate), 'g', 4) + QStringLiteral("e%1").arg(scale))
                .toFloat();
    return series;
}

QImage painted(RateChart& chart, qreal ratio) {
    QImage image(chart.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    chart.render(&image);
    return image;
}

// Where the chart draws a rate: where it draws a day of that rate, or else in proportion between
// two days of different rates.
double yOf(const RateChart& chart, float rate) {
    const RateSeries& series = chart.series();
    const auto same = std::find_if(series.begin(), series.end(),
                                   [&](const ReferenceRate& p) { return p.rate == rate; });
    if (same != series.end())
        return chart.pointAt(int(same - series.begin())).y();
    const auto other = std::find_if(series.begin(), series.end(), [&](const ReferenceRate& p) {
        return p.rate != series.front().rate;
    });
    const auto index = int(other - series.begin());
    const double perShekel = (chart.pointAt(index).y() - chart.pointAt(0).y()) /
                             double(other->rate - series.front().rate);
    return chart.pointAt(0).y() + double(rate - series.front().rate) * perShekel;
}

// Whether the line joining the rates runs through place, looked for every half pixel along it.
bool crossesTheLine(const RateChart& chart, const QRectF& place) {
    for (int i = 1; i < int(chart.series().size()); ++i) {
        const QPointF from = chart.pointAt(i - 1);
        const QPointF to = chart.pointAt(i);
        const int steps = int(std::ceil(QLineF(from, to).length() * 2)) + 1;
        for (int step = 0; step <= steps; ++step)
            if (place.contains(from + (to - from) * step / steps))
                return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Room)

class RateChartPaintTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void textsStandClear_data();
    void textsStandClear();
    void coloursFollowThePalette_data();
    void coloursFollowThePalette();
    void noLineCrossesDaysNotKnown();
};

void RateChartPaintTest::cleanup() {
    installTranslations(QLocale(QLocale::English));
}

void RateChartPaintTest::textsStandClear_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<RateSeries>("series");
    QTest::addColumn<float>("rateInUse");
    QTest::addColumn<Room>("room");
    QTest::addColumn<qreal>("ratio");
    // The marks drawn at the chart's own size and its smallest, in English.
    QTest::addColumn<QStringList>("marks");
    // Whether the marks have room off the line of the rates; the wave crosses every place of its
    // latest mark that is off the level line.
    QTest::addColumn<bool>("offTheLine");

    const QStringList twoWeeksMarks{"Latest 3.6720", "Highest 3.7420", "Lowest 3.6500"};
    QTest::newRow("two weeks") << "en" << twoWeeks() << 3.7f << Room::Hint << 1.0 << twoWeeksMarks
                               << true;
    QTest::newRow("two weeks, twice the pixels")
        << "en" << twoWeeks() << 3.7f << Room::Hint << 2.0 << twoWeeksMarks << true;
    QTest::newRow("latest on the level line")
        << "en" << wave() << 4.21f << Room::Hint << 1.0 << QStringList() << false;
    QTest::newRow("latest on the level line, smallest")
        << "en" << wave() << 4.21f << Room::Smallest << 2.0 << QStringList() << false;
    // The rate in use far above: its value pointed at from the top, clear of the top rate.
    QTest::newRow("rate in use above, smallest")
        << "en" << wave() << 4.9f << Room::Smallest << 1.0 << QStringList() << false;
    QTest::newRow("rate in use below, smallest")
        << "en" << twoWeeks() << 2.9f << Room::Smallest << 1.0 << twoWeeksMarks << true;
    QTest::newRow("one point") << "en" << onePoint() << 3.7f << Room::Hint << 1.0
                               << QStringList{"Lowest, highest and latest 3.6720"} << false;
    QTest::newRow("one point, smallest")
        << "en" << onePoint() << 3.6720f << Room::Smallest << 2.0
        << QStringList{"Lowest, highest and latest 3.6720"} << false;
    QTest::newRow("all equal") << "en" << allEqual() << 0.0f << Room::Smallest << 1.0
                               << QStringList{"Lowest, highest and latest 3.6500"} << false;
    QTest::newRow("latest highest")
        << "en" << risingToTheEnd() << 3.7f << Room::Smallest << 1.0
        << QStringList{"Highest and latest 3.7500", "Lowest 3.6500"} << false;
    QTest::newRow("latest lowest")
        << "en" << fallingToTheEnd() << 3.7f << Room::Smallest << 1.0
        << QStringList{"Lowest and latest 3.6100", "Highest 3.7420"} << false;
    // Rates far below one shekel keep their digits beside the axis and on the marks.
    QTest::newRow("the yen's rates")
        << "en" << scaled(-2) << 0.037f << Room::Hint << 1.0
        << QStringList{"Latest 0.03672", "Highest 0.03742", "Lowest 0.0365"} << true;
    QTest::newRow("the Lebanese pound's rates, smallest")
        << "en" << scaled(-5) << 0.000037f << Room::Smallest << 2.0
        << QStringList{"Latest 0.00003672", "Highest 0.00003742", "Lowest 0.0000365"} << false;
    for (const char* language : {"he", "ar", "ru"}) {
        QTest::addRow("%s, the Lebanese pound's rates", language)
            << language << scaled(-5) << 0.000037f << Room::Hint << 1.0 << QStringList() << true;
        QTest::addRow("%s", language)
            << language << twoWeeks() << 3.7f << Room::Hint << 1.0 << QStringList() << true;
        QTest::addRow("%s, latest on the level line, smallest", language)
            << language << wave() << 4.21f << Room::Smallest << 2.0 << QStringList() << false;
        QTest::addRow("%s, one point, smallest", language)
            << language << onePoint() << 3.7f << Room::Smallest << 1.0 << QStringList() << false;
    }
    // Squeezed below its smallest size, the chart leaves texts out rather than pile them up.
    for (const Room room : {Room::Squeezed, Room::Tiny, Room::OnePixel})
        for (const qreal ratio : {1.0, 2.0})
            QTest::addRow("squeezed %d, ratio %g", int(room), ratio)
                << "ar" << wave() << 4.21f << room << ratio << QStringList() << false;
    QTest::newRow("empty") << "en" << RateSeries() << 3.7f << Room::Hint << 1.0 << QStringList()
                           << false;
}

void RateChartPaintTest::textsStandClear() {
    QFETCH(QString, language);
    QFETCH(RateSeries, series);
    QFETCH(float, rateInUse);
    QFETCH(Room, room);
    QFETCH(qreal, ratio);
    QFETCH(QStringList, marks);
    QFETCH(bool, offTheLine);
    installTranslations(QLocale(language));
    RateChart chart;
    chart.setSeries(series);
    chart.setRateInUse(rateInUse);
    const QSize size = room == Room::Hint       ? chart.sizeHint()
                       : room == Room::Smallest ? chart.minimumSizeHint()
                       : room == Room::Squeezed ? QSize(200, 120)
                       : room == Room::Tiny     ? QSize(30, 12)
                                                : QSize(1, 1);
    chart.resize(size);
    QVERIFY(!painted(chart, ratio).isNull());

    const QList<ChartText> texts = chart.texts();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const ChartText& text = texts[i];
        QVERIFY2(QRectF(chart.rect()).contains(text.place), qPrintable(text.text));
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!text.place.intersects(texts[j].place),
                     qPrintable(text.text + " covers " + texts[j].text));
    }
    if (series.empty() || (room != Room::Hint && room != Room::Smallest))
        return;
    // The rates beside the axis, each a number of its own: none rounded to another's digits.
    QList<double> axis;
    for (const ChartText& text : texts) {
        bool number = false;
        const double rate = text.text.toDouble(&number);
        if (number) {
            QVERIFY2(!axis.contains(rate) && rate > 0, qPrintable(text.text));
            axis.append(rate);
        }
    }
    QVERIFY(axis.size() >= 2);
    // Every mark, each day once, and the rate in use once.
    QStringList drawn;
    for (const ChartText& text : texts)
        drawn.append(text.text);
    QStringList expected;
    for (const MarkedDay& mark : MarkedDays(series))
        expected.append(MarkText(mark, series[mark.index].rate));
    if (!marks.isEmpty())
        QCOMPARE(expected, marks);
    for (const QString& text : expected)
        QVERIFY2(drawn.count(text) == 1, qPrintable(text + " in " + drawn.join(" | ")));
    const QStringList inUse{InUseText(rateInUse, -1), InUseText(rateInUse, 0),
                            InUseText(rateInUse, 1)};
    if (rateInUse > 0)
        QVERIFY2(std::count_if(drawn.begin(), drawn.end(),
                               [&](const QString& text) { return inUse.contains(text); }) == 1,
                 qPrintable(drawn.join(" | ")));

    // Nothing on the level line of a rate in use amid the rates, and the marks off the line of
    // the rates at the chart's own size, where there is room for that.
    const auto [lowest, highest] = std::minmax_element(
        series.begin(), series.end(),
        [](const ReferenceRate& a, const ReferenceRate& b) { return a.rate < b.rate; });
    const bool amid = rateInUse >= lowest->rate && rateInUse <= highest->rate;
    for (const ChartText& text : texts) {
        if (!expected.contains(text.text) && !inUse.contains(text.text))
            continue;
        if (amid) {
            const double level = yOf(chart, rateInUse);
            QVERIFY2(text.place.bottom() < level || text.place.top() > level,
                     qPrintable(text.text));
        }
        if (offTheLine && expected.contains(text.text))
            QVERIFY2(!crossesTheLine(chart, text.place), qPrintable(text.text));
    }
}

void RateChartPaintTest::coloursFollowThePalette_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("dark") << QColor(0x20, 0x22, 0x26) << QColor(0xe8, 0xe6, 0xe3)
                          << QColor(0x4c, 0xa8, 0xf0);
    QTest::newRow("high contrast") << QColor(Qt::black) << QColor(Qt::yellow) << QColor(Qt::cyan);
    QTest::newRow("light") << QColor(Qt::white) << QColor(0x10, 0x10, 0x10)
                           << QColor(0x00, 0x60, 0xb0);
}

void RateChartPaintTest::coloursFollowThePalette() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    RateChart chart;
    QPalette palette = chart.palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, highlight);
    chart.setPalette(palette);
    chart.setSeries(twoWeeks());
    chart.setRateInUse(3.7f);
    chart.resize(chart.sizeHint());
    const QImage image = painted(chart, 1);

    QCOMPARE(image.pixelColor(0, 0), base);
    // The highest day's dot, and every text, drawn whole in the palette's colours.
    QCOMPARE(image.pixelColor(chart.pointAt(3).toPoint()), highlight);
    for (const ChartText& drawn : chart.texts()) {
        const QRect place = drawn.place.toAlignedRect() & image.rect();
        bool found = false;
        for (int y = place.top(); y <= place.bottom() && !found; ++y)
            for (int x = place.left(); x <= place.right() && !found; ++x)
                found = image.pixelColor(x, y) == text;
        QVERIFY2(found, qPrintable(drawn.text));
    }
}

// Monday 7 December alone, and the days from Tuesday 8 on, drawn apart from the week before: the
// line stops where the days not known begin, and a day alone is still seen.
void RateChartPaintTest::noLineCrossesDaysNotKnown() {
    RateChart chart;
    chart.setSeries(twoWeeks(), {QDate(2026, 12, 7), QDate(2026, 12, 8)});
    chart.resize(chart.sizeHint());
    const QImage image = painted(chart, 1);
    const QColor line = chart.palette().color(QPalette::Highlight);
    const QColor base = chart.palette().color(QPalette::Base);
    // Whether the pixel at point, or between the days at first and second, is nearer the line's
    // colour than the ground's.
    const auto drawnAt = [&](QPointF point) {
        const QColor pixel = image.pixelColor(point.toPoint());
        const auto distance = [&](const QColor& colour) {
            return std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                   std::abs(pixel.blue() - colour.blue());
        };
        return distance(line) < distance(base);
    };
    const auto lineBetween = [&](int first, int second) {
        return drawnAt((chart.pointAt(first) + chart.pointAt(second)) / 2);
    };
    QVERIFY(lineBetween(3, 4));
    QVERIFY(!lineBetween(4, 5));
    QVERIFY(!lineBetween(5, 6));
    QVERIFY(lineBetween(6, 7));
    QCOMPARE(image.pixelColor(chart.pointAt(5).toPoint()), line);
    // As large as a marked day's dot.
    const QPointF reach(0, QFontMetricsF(chart.font()).averageCharWidth() * 0.6 * 0.7);
    QVERIFY(reach.y() >= 2);
    QVERIFY(drawnAt(chart.pointAt(5) + reach));
    QVERIFY(drawnAt(chart.pointAt(5) - reach));
}

QTEST_MAIN(RateChartPaintTest)
#include "rate_chart_paint_test.moc"
