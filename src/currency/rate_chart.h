#pragma once

// The rates of a span of days drawn as a line over time: days along the bottom, new shekels for a
// dollar up the side, the lowest, highest and latest rate marked with their values, and the rate
// in use as a level line. Time runs in the reading direction, from right to left when the layout
// is. One day is selected at a time: a click or the arrow keys (Home and End for the ends) choose
// it, and the pointer shows the day under it. A screen reader hears the selected day and its rate
// as the chart's name, and what the chart shows as its description.

#include "bank_rates/rate_reading.h"

#include <QWidget>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

class RateChart : public QWidget {
    Q_OBJECT
public:
    explicit RateChart(QWidget* parent = nullptr);

    // Days ascending, each once. Selects the latest day.
    void setSeries(RateSeries series);
    const RateSeries& series() const { return m_series; }
    // Drawn as a level line; 0 draws none.
    void setRateInUse(float rate);

    // The index of the selected day in the series; -1 when there is none.
    int selected() const { return m_selected; }
    // -1 selects none.
    void select(int index);

    // Where the rate of the day at index is drawn, in the widget's coordinates.
    QPointF pointAt(int index) const;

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
    void drawAxes(QPainter& painter, const Scale& s) const;
    void drawRateInUse(QPainter& painter, const Scale& s) const;
    void drawLine(QPainter& painter, const Scale& s) const;
    void drawMarks(QPainter& painter, const Scale& s) const;
    int nearestTo(const QPoint& position) const;
    void choose(int index);
    void describe();

    RateSeries m_series;
    float m_rateInUse = 0.0f;
    int m_selected = -1;
    int m_hovered = -1;
};
