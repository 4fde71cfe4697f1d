#include "currency/rate_chart.h"

#include "currency/rate_history_sentences.h"
#include "currency/series_marks.h"
#include "frame/shown_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// A rate step between grid lines of 1, 2 or 5 times a power of ten, giving about four lines.
double gridStep(double span) {
    const double rough = span / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

int decimalsOf(double step) {
    return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 4);
}

// Lines one device pixel thin (or two at twice the scale) stay sharp when they run along the
// device's pixels rather than between them, whatever the scale factor.
struct Crisp {
    double ratio;
    double width() const { return std::max(1.0, std::round(ratio)) / ratio; }
    double at(double coordinate) const {
        const double pixels = std::max(1.0, std::round(ratio));
        return (std::floor(coordinate * ratio) + pixels / 2) / ratio;
    }
};

} // namespace

struct RateChart::Scale {
    QRectF plot; // the rates' area, inside the axes
    QRectF line; // where the first and last day and the axis' ends lie, within plot
    QDate first;
    qint64 days = 0; // from the first day to the last
    double low = 0;  // the axis' ends, on grid lines
    double high = 0;
    double step = 0;
    bool mirrored = false;

    double x(QDate day) const {
        const double share = days == 0 ? 0.5 : double(first.daysTo(day)) / double(days);
        return mirrored ? line.right() - share * line.width() : line.left() + share * line.width();
    }
    double y(double rate) const {
        return line.bottom() - (rate - low) / (high - low) * line.height();
    }
};

RateChart::RateChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    describe();
}

void RateChart::setSeries(std::vector<ReferenceRate> series) {
    m_series = std::move(series);
    m_hovered = -1;
    m_selected = m_series.empty() ? -1 : int(m_series.size()) - 1;
    describe();
    update();
}

void RateChart::setRateInUse(float rate) {
    m_rateInUse = rate;
    update();
}

void RateChart::select(int index) {
    if (index < -1 || index >= int(m_series.size()) || index == m_selected)
        return;
    m_selected = index;
    describe();
    update();
}

void RateChart::choose(int index) {
    if (index == m_selected || index < 0)
        return;
    select(index);
    emit chosen(index);
}

void RateChart::describe() {
    if (m_series.empty()) {
        setAccessibleName(ChartName());
        setAccessibleDescription(QString());
        return;
    }
    // The name changes with the day, so a screen reader says each day as it is reached.
    setAccessibleName(m_selected < 0 ? ChartName() : PointText(m_series[std::size_t(m_selected)]));
    setAccessibleDescription(SeriesSummary(m_series));
}

RateChart::Scale RateChart::scale() const {
    Scale scale;
    scale.mirrored = layoutDirection() == Qt::RightToLeft;
    if (m_series.empty())
        return scale;
    scale.first = m_series.front().day;
    scale.days = scale.first.daysTo(m_series.back().day);

    const auto [lowest, highest] = std::minmax_element(
        m_series.begin(), m_series.end(),
        [](const ReferenceRate& a, const ReferenceRate& b) { return a.rate < b.rate; });
    double low = lowest->rate;
    double high = highest->rate;
    // The rate in use joins the axis when it lies near the rates; far off, it would flatten them,
    // and its line is only pointed at.
    const double span = std::max(high - low, high * 0.02);
    if (m_rateInUse > 0 && m_rateInUse >= low - span && m_rateInUse <= high + span) {
        low = std::min<double>(low, m_rateInUse);
        high = std::max<double>(high, m_rateInUse);
    }
    scale.step = gridStep(std::max(high - low, high * 0.01));
    scale.low = std::floor(low / scale.step) * scale.step;
    scale.high = std::ceil(high / scale.step) * scale.step;
    if (scale.high <= scale.low)
        scale.high = scale.low + scale.step;

    const QFontMetricsF metrics(font());
    const int decimals = decimalsOf(scale.step);
    const double axisWidth =
        std::max(metrics.horizontalAdvance(AxisRateText(scale.low, decimals)),
                 metrics.horizontalAdvance(AxisRateText(scale.high, decimals))) +
        metrics.averageCharWidth() * 2;
    const double line = metrics.height();
    QRectF plot = QRectF(rect()).adjusted(0, line / 2, 0, -(line * 1.5));
    if (scale.mirrored)
        plot.setRight(plot.right() - axisWidth);
    else
        plot.setLeft(plot.left() + axisWidth);
    plot.adjust(0, 0, -metrics.averageCharWidth(), 0);
    if (scale.mirrored)
        plot.translate(metrics.averageCharWidth(), 0);
    scale.plot = plot;
    // Room inside for the marks' values above the highest rate and below the lowest, and for the
    // ends' dots.
    const double inset = metrics.averageCharWidth() * 2;
    scale.line = plot.adjusted(inset, line * 1.4, -inset, -line * 1.4);
    return scale;
}

QPointF RateChart::pointAt(int index) const {
    const Scale s = scale();
    const ReferenceRate& point = m_series.at(std::size_t(index));
    return {s.x(point.day), s.y(point.rate)};
}

QSize RateChart::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 80, metrics.height() * 16};
}

QSize RateChart::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 50, metrics.height() * 10};
}

void RateChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    if (m_series.empty())
        return;
    const Scale s = scale();
    drawAxes(painter, s);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRateInUse(painter, s);
    drawLine(painter, s);
    drawMarks(painter, s);
}

// The rates' grid with their values beside it, and the days along the bottom: as many as fit,
// evenly spread, the first and last among them.
void RateChart::drawAxes(QPainter& painter, const Scale& s) const {
    const Crisp crisp{devicePixelRatioF()};
    const QFontMetricsF metrics(font());
    const Qt::Alignment axisSide = s.mirrored ? Qt::AlignLeft : Qt::AlignRight;
    const double gap = metrics.averageCharWidth();
    const QColor textColour = palette().color(QPalette::Text);
    QColor gridColour = textColour;
    gridColour.setAlphaF(0.15f);

    const int decimals = decimalsOf(s.step);
    const int lines = int(std::lround((s.high - s.low) / s.step));
    for (int i = 0; i <= lines; ++i) {
        const double rate = s.low + i * s.step;
        const double y = crisp.at(s.y(rate));
        painter.setPen(QPen(gridColour, crisp.width()));
        painter.drawLine(QPointF(s.plot.left(), y), QPointF(s.plot.right(), y));
        const QRectF label =
            s.mirrored ? QRectF(s.plot.right() + gap, y - metrics.height() / 2,
                                width() - s.plot.right() - gap, metrics.height())
                       : QRectF(0, y - metrics.height() / 2, s.plot.left() - gap, metrics.height());
        painter.setPen(textColour);
        painter.drawText(label, Qt::AlignVCenter | axisSide, AxisRateText(rate, decimals));
    }

    const QString widest = ShortDateText(QDate(2000, 12, 28));
    const double labelWidth = metrics.horizontalAdvance(widest) + gap * 3;
    const int labels =
        s.days == 0 ? 1 : std::clamp(int(s.line.width() / labelWidth), 2, int(s.days) + 1);
    const double baseline = crisp.at(s.plot.bottom());
    painter.drawLine(QPointF(s.plot.left(), baseline), QPointF(s.plot.right(), baseline));
    for (int i = 0; i < labels; ++i) {
        const QDate day =
            labels == 1 ? s.first : s.first.addDays(std::lround(double(s.days) * i / (labels - 1)));
        const double x = crisp.at(s.x(day));
        painter.setPen(QPen(gridColour, crisp.width()));
        painter.drawLine(QPointF(x, s.plot.top()), QPointF(x, baseline + gap / 2));
        const QString text = ShortDateText(day);
        const double textWidth = metrics.horizontalAdvance(text);
        const double left = std::clamp(x - textWidth / 2, 0.0, width() - textWidth);
        painter.setPen(textColour);
        painter.drawText(QRectF(left, baseline + gap / 2, textWidth, metrics.height()),
                         Qt::AlignCenter, text);
    }
}

// A level line, or where the rate in use lies off the axis, a note at that edge.
void RateChart::drawRateInUse(QPainter& painter, const Scale& s) const {
    if (m_rateInUse <= 0)
        return;
    const Crisp crisp{devicePixelRatioF()};
    const QFontMetricsF metrics(font());
    QColor levelColour = palette().color(QPalette::Text);
    levelColour.setAlphaF(0.6f);
    const bool above = m_rateInUse > s.high;
    const bool below = m_rateInUse < s.low;
    const double y = above   ? s.plot.top() + metrics.height() / 2
                     : below ? s.plot.bottom() - metrics.height() / 2
                             : crisp.at(s.y(m_rateInUse));
    if (!above && !below) {
        painter.setPen(QPen(levelColour, crisp.width() * 1.5, Qt::DashLine));
        painter.drawLine(QPointF(s.plot.left(), y), QPointF(s.plot.right(), y));
    }
    const QString text = InUseText(m_rateInUse, above ? 1 : below ? -1 : 0);
    const double textWidth = metrics.horizontalAdvance(text);
    const double gap = metrics.averageCharWidth();
    // At the start of time, where the line is least in the way of the latest mark.
    const double left = s.mirrored ? s.plot.right() - gap - textWidth : s.plot.left() + gap;
    painter.setPen(levelColour);
    painter.drawText(QRectF(left, y - metrics.height(), textWidth, metrics.height()),
                     Qt::AlignCenter, text);
}

// The rates joined, the selected day's rule down to its date and a ring round its rate, and a
// ring round the day under the pointer.
void RateChart::drawLine(QPainter& painter, const Scale& s) const {
    const Crisp crisp{devicePixelRatioF()};
    const QColor lineColour = palette().color(QPalette::Highlight);
    QPainterPath path;
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const QPointF point(s.x(m_series[i].day), s.y(m_series[i].rate));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.setPen(QPen(lineColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);

    const double ring = QFontMetricsF(font()).averageCharWidth() * 1.1;
    if (m_selected >= 0) {
        const QPointF point = pointAt(m_selected);
        QColor rule = lineColour;
        rule.setAlphaF(0.5f);
        painter.setPen(QPen(rule, crisp.width()));
        const double x = crisp.at(point.x());
        painter.drawLine(QPointF(x, s.plot.top()), QPointF(x, s.plot.bottom()));
        painter.setPen(QPen(lineColour, 2));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawEllipse(point, ring, ring);
    }
    if (m_hovered >= 0 && m_hovered != m_selected) {
        painter.setPen(QPen(lineColour, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(pointAt(m_hovered), ring, ring);
    }
}

// A dot on the lowest, highest and latest rate, its value above it (below it for the lowest),
// kept inside the chart.
void RateChart::drawMarks(QPainter& painter, const Scale& s) const {
    const QFontMetricsF metrics(font());
    const double dot = metrics.averageCharWidth() * 0.6;
    const SeriesMarks marks = MarksOf(m_series);
    const struct {
        std::size_t index;
        QString text;
        bool below;
    } shown[] = {{marks.lowest, LowestText(m_series[marks.lowest].rate), true},
                 {marks.highest, HighestText(m_series[marks.highest].rate), false},
                 {marks.latest, LatestText(m_series[marks.latest].rate), false}};
    QList<QRectF> taken;
    for (const auto& [index, text, below] : shown) {
        const QPointF point = pointAt(int(index));
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawEllipse(point, dot, dot);
        const double textWidth = metrics.horizontalAdvance(text);
        const double left =
            std::clamp(point.x() - textWidth / 2, s.plot.left(), s.plot.right() - textWidth);
        QRectF place(left, below ? point.y() + dot : point.y() - dot - metrics.height(), textWidth,
                     metrics.height());
        // The latest may be the highest or lowest too, or stand close to it: its value goes on
        // the other side of the line.
        for (const QRectF& other : taken)
            if (place.intersects(other))
                place.moveTop(below ? point.y() - dot - metrics.height() : point.y() + dot);
        taken.append(place);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(place, Qt::AlignCenter, text);
    }
}

int RateChart::nearestTo(const QPoint& position) const {
    int nearest = -1;
    double distance = 0;
    for (int i = 0; i < int(m_series.size()); ++i) {
        const double d = std::abs(pointAt(i).x() - position.x());
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

void RateChart::mouseMoveEvent(QMouseEvent* event) {
    const int hovered = nearestTo(event->position().toPoint());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
    if (hovered >= 0)
        QToolTip::showText(event->globalPosition().toPoint(),
                           PointText(m_series[std::size_t(hovered)]), this);
}

void RateChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        choose(nearestTo(event->position().toPoint()));
}

void RateChart::leaveEvent(QEvent*) {
    m_hovered = -1;
    QToolTip::hideText();
    update();
}

void RateChart::keyPressEvent(QKeyEvent* event) {
    if (m_series.empty())
        return QWidget::keyPressEvent(event);
    // The arrows move the way they point on screen: towards the past on the side time comes from.
    const int towardsRight = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const int last = int(m_series.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        choose(std::clamp(m_selected - towardsRight, 0, last));
        break;
    case Qt::Key_Right:
        choose(std::clamp(m_selected + towardsRight, 0, last));
        break;
    case Qt::Key_Home:
        choose(0);
        break;
    case Qt::Key_End:
        choose(last);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
}
