// The chart of the rate history: its points follow the days and the rates, time from left to right
// in every language; it is a chart to a screen reader, which hears its marks and the selected day;
// the pointer and the keys choose a day, Right always a later one.

#include "currency/rate_chart.h"

#include "frame/translations.h"
#include "history_series.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

Q_DECLARE_METATYPE(Qt::LayoutDirection)

class RateChartTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pointsFollowTheDaysAndTheRates_data();
    void pointsFollowTheDaysAndTheRates();
    void timeRunsLeftToRightInEveryLanguage_data();
    void timeRunsLeftToRightInEveryLanguage();
    void describesItsMarks();
    void keysMoveTheWayTheyPoint_data();
    void keysMoveTheWayTheyPoint();
    void thePointerShowsAndChoosesADay();
    void aNewSeriesSelectsItsLatestDay();

private:
    void show(Qt::LayoutDirection direction);

    std::unique_ptr<RateChart> m_chart;
};

void RateChartTest::init() {
    installTranslations(QLocale(QLocale::English));
    m_chart = std::make_unique<RateChart>();
}

void RateChartTest::cleanup() {
    m_chart.reset();
}

void RateChartTest::show(Qt::LayoutDirection direction) {
    m_chart->setLayoutDirection(direction);
    m_chart->resize(600, 300);
    m_chart->setSeries(twoWeeks());
    m_chart->setRateInUse(3.7f);
    m_chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_chart.get()));
}

void RateChartTest::pointsFollowTheDaysAndTheRates_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void RateChartTest::pointsFollowTheDaysAndTheRates() {
    QFETCH(Qt::LayoutDirection, direction);
    show(direction);
    const RateSeries series = twoWeeks();

    // A day's width is the same everywhere: the weekend between two weeks takes three.
    const double day = m_chart->pointAt(1).x() - m_chart->pointAt(0).x();
    QVERIFY(day > 0);
    for (int i = 1; i < int(series.size()); ++i) {
        const double days =
            double(series[std::size_t(i - 1)].day.daysTo(series[std::size_t(i)].day));
        QCOMPARE(m_chart->pointAt(i).x() - m_chart->pointAt(i - 1).x(), days * day);
    }
    // Higher rates stand higher, in proportion.
    const double perShekel = (m_chart->pointAt(1).y() - m_chart->pointAt(0).y()) /
                             double(series[1].rate - series[0].rate);
    QVERIFY(perShekel < 0);
    for (int i = 0; i < int(series.size()); ++i) {
        const double expected = m_chart->pointAt(0).y() +
                                double(series[std::size_t(i)].rate - series[0].rate) * perShekel;
        QVERIFY(std::abs(m_chart->pointAt(i).y() - expected) < 0.01);
        QVERIFY(m_chart->rect().contains(m_chart->pointAt(i).toPoint()));
    }
}

void RateChartTest::timeRunsLeftToRightInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "he", "ar", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The rest of the window is mirrored in Hebrew and Arabic; time is not, and the rates' axis stands
// on the side the language starts reading from.
void RateChartTest::timeRunsLeftToRightInEveryLanguage() {
    QFETCH(QString, language);
    QCOMPARE(installTranslations(QLocale(language)), language);
    m_chart = std::make_unique<RateChart>();
    const bool rightToLeft = language == "he" || language == "ar";
    QCOMPARE(m_chart->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    show(m_chart->layoutDirection());
    for (int i = 1; i < int(twoWeeks().size()); ++i)
        QVERIFY(m_chart->pointAt(i).x() > m_chart->pointAt(i - 1).x());
    const ChartText lowestRate = m_chart->texts().front();
    QVERIFY(rightToLeft ? lowestRate.place.left() > m_chart->pointAt(9).x()
                        : lowestRate.place.right() < m_chart->pointAt(0).x());
}

void RateChartTest::describesItsMarks() {
    const QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(m_chart.get());
    QVERIFY(chart != nullptr);
    QCOMPARE(chart->role(), QAccessible::Chart);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Rates over time"));
    show(Qt::LeftToRight);
    // The lowest rate comes twice: the later day is marked.
    QCOMPARE(m_chart->accessibleDescription(),
             QStringLiteral("10 rates from 2026-11-30 to 2026-12-11: lowest 3.6500 on 2026-12-09, "
                            "highest 3.7420 on 2026-12-03, latest 3.6720 on 2026-12-11."));
    QCOMPARE(m_chart->accessibleName(), QStringLiteral("2026-12-11: 3.6720"));
    QCOMPARE(chart->text(QAccessible::Name), m_chart->accessibleName());
    QCOMPARE(chart->text(QAccessible::Description), m_chart->accessibleDescription());
}

void RateChartTest::keysMoveTheWayTheyPoint_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("heard");
    // The day chosen first, when it is not the latest: the keys start from it.
    QTest::addColumn<QDate>("from");
    const QList<int> back{Qt::Key_Left, Qt::Key_Left};
    QTest::newRow("Left goes back")
        << Qt::LeftToRight << back << 7 << "2026-12-09: 3.6500" << QDate();
    QTest::newRow("Left goes back, right to left")
        << Qt::RightToLeft << back << 7 << "2026-12-09: 3.6500" << QDate();
    QTest::newRow("Right goes on, right to left")
        << Qt::RightToLeft << QList<int>{Qt::Key_Home, Qt::Key_Right} << 1 << "2026-12-01: 3.7100"
        << QDate();
    QTest::newRow("Home") << Qt::LeftToRight << QList<int>{Qt::Key_Home} << 0
                          << "2026-11-30: 3.7000" << QDate();
    QTest::newRow("End after Home") << Qt::LeftToRight << QList<int>{Qt::Key_Home, Qt::Key_End} << 9
                                    << "2026-12-11: 3.6720" << QDate();
    // A week back from Friday the 11th is Friday the 4th, and on from Monday the 30th, Monday the
    // 7th.
    QTest::newRow("Page Up goes a week back")
        << Qt::RightToLeft << QList<int>{Qt::Key_PageUp} << 4 << "2026-12-04: 3.6900" << QDate();
    QTest::newRow("Page Down goes a week on")
        << Qt::LeftToRight << QList<int>{Qt::Key_Home, Qt::Key_PageDown} << 5
        << "2026-12-07: 3.6600" << QDate();
    // Two weeks back from the 11th lies before the first day, which holds.
    QTest::newRow("Page Up to the first")
        << Qt::LeftToRight << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp} << 0
        << "2026-11-30: 3.7000" << QDate();
    QTest::newRow("Page Down at the latest")
        << Qt::LeftToRight << QList<int>{Qt::Key_PageDown} << 9 << "2026-12-11: 3.6720" << QDate();
    // The ends hold.
    QTest::newRow("Right at the latest, right to left")
        << Qt::RightToLeft << QList<int>{Qt::Key_Right} << 9 << "2026-12-11: 3.6720" << QDate();
    QTest::newRow("Left past the first")
        << Qt::LeftToRight << QList<int>{Qt::Key_Home, Qt::Key_Left} << 0 << "2026-11-30: 3.7000"
        << QDate();
    // A day without a point, the weekend's or one before the first, selects none: the keys go on
    // to the days either side of it.
    const QDate saturday(2026, 12, 5);
    QTest::newRow("Left from the weekend")
        << Qt::RightToLeft << QList<int>{Qt::Key_Left} << 4 << "2026-12-04: 3.6900" << saturday;
    QTest::newRow("Right from the weekend")
        << Qt::LeftToRight << QList<int>{Qt::Key_Right} << 5 << "2026-12-07: 3.6600" << saturday;
    QTest::newRow("Page Down from the weekend") << Qt::LeftToRight << QList<int>{Qt::Key_PageDown}
                                                << 9 << "2026-12-11: 3.6720" << QDate(2026, 12, 6);
    // From Monday the 30th, the first day, Page Down would go to Monday the 7th.
    QTest::newRow("Page Down from before the first")
        << Qt::LeftToRight << QList<int>{Qt::Key_PageDown} << 4 << "2026-12-04: 3.6900"
        << QDate(2026, 11, 27);
    // Nothing lies before a day before the first: nothing moves.
    for (const int key : {Qt::Key_Left, Qt::Key_PageUp})
        QTest::addRow("%s from before the first", key == Qt::Key_Left ? "Left" : "Page Up")
            << Qt::LeftToRight << QList<int>{key} << -1 << "Rates over time" << QDate(2026, 11, 27);
    QTest::newRow("Right from before the first")
        << Qt::LeftToRight << QList<int>{Qt::Key_Right} << 0 << "2026-11-30: 3.7000"
        << QDate(2026, 11, 27);
}

void RateChartTest::keysMoveTheWayTheyPoint() {
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QList<int>, keys);
    QFETCH(int, selected);
    QFETCH(QString, heard);
    QFETCH(QDate, from);
    show(direction);
    if (from.isValid()) {
        m_chart->selectDay(from);
        QCOMPARE(m_chart->selected(), -1);
    }
    const int initial = m_chart->selected();
    QSignalSpy chosen(m_chart.get(), &RateChart::chosen);
    m_chart->setFocus();
    for (const int key : keys)
        QTest::keyClick(m_chart.get(), Qt::Key(key));
    QCOMPARE(m_chart->selected(), selected);
    QCOMPARE(m_chart->accessibleName(), heard);
    // The last move said is to the day selected; a single key that moves nothing says nothing.
    if (!chosen.isEmpty())
        QCOMPARE(chosen.last().at(0).toInt(), selected);
    QCOMPARE(chosen.isEmpty(), selected == initial && keys.size() == 1);
}

void RateChartTest::thePointerShowsAndChoosesADay() {
    show(Qt::RightToLeft);
    QSignalSpy chosen(m_chart.get(), &RateChart::chosen);
    // Near enough: the day nearest the pointer counts.
    const QPoint third = (m_chart->pointAt(2) + QPointF(2, 40)).toPoint();
    QTest::mouseMove(m_chart.get(), third);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("2026-12-02: 3.7300"));
    QCOMPARE(m_chart->selected(), 9);

    QTest::mouseClick(m_chart.get(), Qt::LeftButton, {}, third);
    QCOMPARE(m_chart->selected(), 2);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(m_chart->accessibleName(), QStringLiteral("2026-12-02: 3.7300"));
}

void RateChartTest::aNewSeriesSelectsItsLatestDay() {
    show(Qt::LeftToRight);
    m_chart->select(2);
    RateSeries shorter = twoWeeks();
    shorter.resize(4);
    m_chart->setSeries(shorter);
    QCOMPARE(m_chart->selected(), 3);
    QCOMPARE(m_chart->accessibleName(), QStringLiteral("2026-12-03: 3.7420"));
    m_chart->setSeries({});
    QCOMPARE(m_chart->selected(), -1);
    QCOMPARE(m_chart->accessibleName(), QStringLiteral("Rates over time"));
}

QTEST_MAIN(RateChartTest)
#include "rate_chart_test.moc"
