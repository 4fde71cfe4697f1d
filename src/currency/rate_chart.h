#pragma once

// The rates of a span of days drawn as a line over time: days along the bottom, from left to right
// in every language, new shekels for a unit up the side where the language starts reading, the
// lowest, highest and latest rate marked with their values, and the rate in use as a level line.
// One day is selected at a time: a click or the keys (Left and Right a day, Page Up and Page Down
// a week, Home and End the ends) choose it, and the pointer shows the day under it. A screen reader
// hears a chart, the selected day and its rate as its name, and what it shows as its description.
// The colours are the palette's, so a dark or high-contrast palette gives a chart of its colours.

#include "bank_rates/rate_reading.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

// A text of the chart, and where it is drawn.
struct ChartText {
    QString text;
    QRectF place;
};

class RateChart : public QWidget {
    Q_OBJECT
public:
    explicit RateChart(QWidget* parent = nullptr);

    // Days ascending, each once. Selects the latest day. Each day of partsFrom, one of series,
    // starts a part of the line of its own: the days before it, back to the day drawn before it,
    // are not known, and no line crosses them.
    void setSeries(RateSeries series, std::vector<QDate> partsFrom = {});
    const RateSeries& series() const { return m_series; }
    const std::vector<QDate>& partsFrom() const { return m_partsFrom; }
    // Drawn as a level line; 0 draws none.
    void setRateInUse(float rate);

    // The index of the selected day in the series; -1 when there is none.
    int selected() const { return m_selected; }
    // -1 selects none.
    void select(int index);
    // Selects the point of day, or none when day has none; the keys then step from day.
    void selectDay(QDate day);

    // Where the rate of the day at index is drawn, in the widget's coordinates.
    QPointF pointAt(int index) const;
    // The texts drawn at the widget's size, none over another nor beyond the widget: the rates
    // beside the axis, the days below it, the rate in use and the marks' values. Those with no
    // room are left out.
    QList<ChartText> texts() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose another day, by pointer or keyboard.
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Scale;
    Scale scale() const;
    QList<ChartText> textsOf(const Scale& s) const;
    void drawGrid(QPainter& painter, const Scale& s) const;
    void drawRateInUse(QPainter& painter, const Scale& s) const;
    void drawLine(QPainter& painter, const Scale& s) const;
    int nearestTo(const QPoint& position) const;
    QDate keysFrom() const;
    int firstAfter(QDate day) const;
    int weekFrom(QDate day, int direction) const;
    void choose(int index);
    void describe();

    RateSeries m_series;
    std::vector<QDate> m_partsFrom;
    float m_rateInUse = 0.0f;
    int m_selected = -1;
    // The day chosen when no point is selected, where the keys step from.
    QDate m_unselectedDay;
    int m_hovered = -1;
};
