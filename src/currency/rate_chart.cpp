#include "currency/rate_chart.h"

#include "currency/label_places.h"
#include "currency/rate_history_sentences.h"
#include "currency/series_marks.h"
#include "frame/shown_text.h"

#include <QAccessibleWidget>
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

// As many decimals as the step has: a Lebanese pound's rates, near 0.00004, are parted by steps of
// 0.0000001. A float holds no more than nine digits.
int decimalsOf(double step) {
    return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 9);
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

// The ring round the selected day and the day under the pointer.
double ringRadius(const QFontMetricsF& metrics) {
    return metrics.averageCharWidth() * 1.1;
}

// A screen reader is told the chart is a chart, not a box of some kind.
QAccessibleInterface* chartInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("RateChart") && object != nullptr && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

struct RateChart::Scale {
    QRectF plot; // the rates' area, inside the axes
    QRectF line; // where the first and last day and the axis' ends lie, within plot
    QDate first;
    qint64 days = 0; // from the first day to the last
    double low = 0;  // the axis' ends, on grid lines
    double high = 0;
    double step = 0;
    int decimals = 0;
    bool axisRight = false; // the rates' axis on the right, where a right-to-left language starts
    QList<QDate> named;     // the days named along the bottom, the ends first

    double x(QDate day) const {
        const double share = days == 0 ? 0.5 : double(first.daysTo(day)) / double(days);
        return line.left() + share * line.width();
    }
    double y(double rate) const {
        return line.bottom() - (rate - low) / (high - low) * line.height();
    }
    QPointF at(const ReferenceRate& point) const { return {x(point.day), y(point.rate)}; }
    int gridLines() const { return int(std::lround((high - low) / step)); }
};

RateChart::RateChart(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    describe();
}

void RateChart::setSeries(RateSeries series, std::vector<QDate> partsFrom) {
    m_series = std::move(series);
    m_partsFrom = std::move(partsFrom);
    m_hovered = -1;
    m_selected = m_series.empty() ? -1 : int(m_series.size()) - 1;
    m_unselectedDay = QDate();
    describe();
    update();
}

void RateChart::setRateInUse(float rate) {
    m_rateInUse = rate;
    update();
}

void RateChart::select(int index) {
    if (index < -1 || index >= int(m_series.size()))
        return;
    m_unselectedDay = QDate();
    if (index == m_selected)
        return;
    m_selected = index;
    describe();
    update();
}

void RateChart::selectDay(QDate day) {
    const auto point = std::ranges::find(m_series, day, &ReferenceRate::day);
    select(point == m_series.end() ? -1 : int(point - m_series.begin()));
    if (m_selected < 0)
        m_unselectedDay = day;
}

void RateChart::choose(int index) {
    if (index < 0 || index >= int(m_series.size()) || index == m_selected)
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
    scale.axisRight = layoutDirection() == Qt::RightToLeft;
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
    const double gridSpan = std::max(high - low, high * 0.01);
    // Rates of nothing have no span to divide: a step of one keeps the axis whole.
    scale.step = gridSpan > 0 && std::isfinite(gridSpan) ? gridStep(gridSpan) : 1.0;
    scale.low = std::floor(low / scale.step) * scale.step;
    scale.high = std::ceil(high / scale.step) * scale.step;
    if (scale.high <= scale.low)
        scale.high = scale.low + scale.step;
    scale.decimals = decimalsOf(scale.step);

    const QFontMetricsF metrics(font());
    const double gap = metrics.averageCharWidth();
    const double axisWidth =
        std::max(metrics.horizontalAdvance(AxisRateText(scale.low, scale.decimals)),
                 metrics.horizontalAdvance(AxisRateText(scale.high, scale.decimals))) +
        gap * 2;
    const double line = metrics.height();
    QRectF plot = QRectF(rect()).adjusted(0, line / 2, 0, -(line * 1.5));
    if (scale.axisRight)
        plot.adjust(gap, 0, -axisWidth, 0);
    else
        plot.adjust(axisWidth, 0, -gap, 0);
    scale.plot = plot;
    // Room inside for the marks' values above the highest rate and below the lowest, clear of the
    // ring of a selected day, and for the ends' rings.
    const double inset = gap * 2;
    const double room = line + ringRadius(metrics) + 3;
    scale.line = plot.adjusted(inset, room, -inset, -room);

    // As many days as their dates fit, evenly spread; the ends first, so that they are the ones
    // kept when the room runs short.
    const double dateWidth =
        metrics.horizontalAdvance(ShortDateText(QDate(2000, 12, 28))) + gap * 3;
    const int fit = scale.line.width() > 0 ? int(scale.line.width() / dateWidth) : 0;
    const int named =
        scale.days == 0 ? 1 : int(std::max<qint64>(2, std::min<qint64>(fit, scale.days + 1)));
    const auto nth = [&](int i) {
        return named == 1 ? scale.first
                          : scale.first.addDays(std::lround(double(scale.days) * i / (named - 1)));
    };
    scale.named.append(nth(0));
    if (named > 1)
        scale.named.append(nth(named - 1));
    for (int i = 1; i < named - 1; ++i)
        scale.named.append(nth(i));
    return scale;
}

QPointF RateChart::pointAt(int index) const {
    return scale().at(m_series.at(std::size_t(index)));
}

QList<ChartText> RateChart::texts() const {
    return m_series.empty() ? QList<ChartText>() : textsOf(scale());
}

QSize RateChart::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 80, metrics.height() * 16};
}

QSize RateChart::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 50, metrics.height() * 10};
}

// Each text where it covers no other: the axis' rates and days first, then the rate in use and the
// marks, kept off the lines where they can be, and off the level line of the rate in use above
// all, whose value it would seem to be.
QList<ChartText> RateChart::textsOf(const Scale& s) const {
    const QFontMetricsF metrics(font());
    const double height = metrics.height();
    const double gap = metrics.averageCharWidth();
    const QRectF whole(rect());
    LabelPlaces places;
    QList<ChartText> texts;
    const auto place = [&](const QString& text, const QList<QRectF>& candidates,
                           const QRectF& bounds) {
        if (const std::optional<QRectF> at = places.take(candidates, bounds))
            texts.append({text, *at});
    };

    for (int i = 0; i <= s.gridLines(); ++i) {
        const double rate = s.low + i * s.step;
        const QString text = AxisRateText(rate, s.decimals);
        const double width = metrics.horizontalAdvance(text);
        const double left = s.axisRight ? s.plot.right() + gap : s.plot.left() - gap - width;
        place(text, {QRectF(left, s.y(rate) - height / 2, width, height)}, whole);
    }
    for (const QDate day : s.named) {
        const QString text = ShortDateText(day);
        const double width = metrics.horizontalAdvance(text);
        const double left = std::max(0.0, std::min(s.x(day) - width / 2, whole.width() - width));
        place(text, {QRectF(left, s.plot.bottom() + gap / 2, width, height)}, whole);
    }

    QPolygonF line;
    for (const ReferenceRate& point : m_series)
        line.append(s.at(point));
    places.avoid(line, 1);
    const int side = m_rateInUse > s.high ? 1 : m_rateInUse < s.low ? -1 : 0;
    if (m_rateInUse > 0 && side == 0) {
        const double y = s.y(m_rateInUse);
        places.avoid({QPointF(s.plot.left(), y), QPointF(s.plot.right(), y)}, 2);
    }
    // A mark's value stays clear of the ring the day has when it is selected, so that it stands
    // where it stands whichever day is selected; the ring's line is two pixels wide.
    const double ring = ringRadius(metrics) + 1;
    const std::vector<MarkedDay> marks = MarkedDays(m_series);
    for (const MarkedDay& mark : marks) {
        const QPointF point = s.at(m_series[mark.index]);
        places.block(QRectF(point.x() - ring, point.y() - ring, ring * 2, ring * 2));
    }

    if (m_rateInUse > 0) {
        const QString text = InUseText(m_rateInUse, side);
        const double width = metrics.horizontalAdvance(text);
        // At the start of time, where the line is least in the way of the latest mark; or at its
        // end.
        const double lefts[] = {s.plot.left() + gap, s.plot.right() - gap - width};
        const double y = s.y(m_rateInUse);
        const QList<double> tops = side > 0   ? QList<double>{s.plot.top() + 1}
                                   : side < 0 ? QList<double>{s.plot.bottom() - height - 1}
                                              : QList<double>{y - 2 - height, y + 2};
        QList<QRectF> candidates;
        for (const double left : lefts)
            for (const double top : tops)
                candidates.append(QRectF(left, top, width, height));
        place(text, candidates, s.plot);
    }

    for (const MarkedDay& mark : marks) {
        const ReferenceRate& day = m_series[mark.index];
        const QString text = MarkText(mark, day.rate);
        const double width = metrics.horizontalAdvance(text);
        const QPointF point = s.at(day);
        const auto inside = [&](double left) {
            return std::max(s.plot.left(), std::min(left, s.plot.right() - width));
        };
        const double lefts[] = {inside(point.x() - width / 2), inside(point.x() - width),
                                inside(point.x())};
        // The lowest's value below it, the others' above; else on the other side, a line further
        // off, or beside the ring.
        // A pixel apart, which no rounding of the sums takes back.
        const double above = point.y() - ring - 1 - height;
        const double below = point.y() + ring + 1;
        const bool under = mark.lowest && !mark.highest;
        const double tops[] = {under ? below : above, under ? above : below,
                               under ? below + height : above - height,
                               under ? above - height : below + height};
        QList<QRectF> candidates;
        for (const double top : tops)
            for (const double left : lefts)
                candidates.append(QRectF(left, top, width, height));
        candidates.append(QRectF(point.x() - ring - width, point.y() - height / 2, width, height));
        candidates.append(QRectF(point.x() + ring + 1, point.y() - height / 2, width, height));
        place(text, candidates, s.plot);
    }
    return texts;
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
    drawGrid(painter, s);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRateInUse(painter, s);
    drawLine(painter, s);
    painter.setPen(palette().color(QPalette::Text));
    for (const ChartText& text : textsOf(s))
        painter.drawText(text.place, Qt::AlignCenter, text.text);
}

// The rates' grid lines, and the days' ticks along the bottom.
void RateChart::drawGrid(QPainter& painter, const Scale& s) const {
    const Crisp crisp{painter.device()->devicePixelRatioF()};
    QColor gridColour = palette().color(QPalette::Text);
    gridColour.setAlphaF(0.15f);
    painter.setPen(QPen(gridColour, crisp.width()));
    for (int i = 0; i <= s.gridLines(); ++i) {
        const double y = crisp.at(s.y(s.low + i * s.step));
        painter.drawLine(QPointF(s.plot.left(), y), QPointF(s.plot.right(), y));
    }
    const double tick = QFontMetricsF(font()).averageCharWidth() / 2;
    const double baseline = crisp.at(s.plot.bottom());
    for (const QDate day : s.named) {
        const double x = crisp.at(s.x(day));
        painter.drawLine(QPointF(x, s.plot.top()), QPointF(x, baseline + tick));
    }
    painter.setPen(QPen(palette().color(QPalette::Text), crisp.width()));
    painter.drawLine(QPointF(s.plot.left(), baseline), QPointF(s.plot.right(), baseline));
}

// A dashed level line, unless the rate in use lies off the axis, where its value is pointed at.
void RateChart::drawRateInUse(QPainter& painter, const Scale& s) const {
    if (m_rateInUse <= 0 || m_rateInUse > s.high || m_rateInUse < s.low)
        return;
    const Crisp crisp{painter.device()->devicePixelRatioF()};
    const double y = crisp.at(s.y(m_rateInUse));
    painter.setPen(QPen(palette().color(QPalette::Text), crisp.width(), Qt::DashLine));
    painter.drawLine(QPointF(s.plot.left(), y), QPointF(s.plot.right(), y));
}

// The rates joined within each part, the selected day's rule down to its date and a ring round its
// rate, a ring round the day under the pointer, and a dot on each marked day and on each day alone
// in its part, which a line of no length would not show.
void RateChart::drawLine(QPainter& painter, const Scale& s) const {
    const Crisp crisp{painter.device()->devicePixelRatioF()};
    const QColor lineColour = palette().color(QPalette::Highlight);
    const auto startsAPart = [&](std::size_t i) {
        return i == 0 || std::ranges::find(m_partsFrom, m_series[i].day) != m_partsFrom.end();
    };
    QPainterPath path;
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        if (startsAPart(i))
            path.moveTo(s.at(m_series[i]));
        else
            path.lineTo(s.at(m_series[i]));
    }
    painter.setPen(QPen(lineColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    const QFontMetricsF metrics(font());
    const double ring = ringRadius(metrics);
    if (m_selected >= 0) {
        const QPointF point = s.at(m_series[std::size_t(m_selected)]);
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
        painter.drawEllipse(s.at(m_series[std::size_t(m_hovered)]), ring, ring);
    }
    const double dot = metrics.averageCharWidth() * 0.6;
    painter.setPen(Qt::NoPen);
    painter.setBrush(lineColour);
    for (const MarkedDay& mark : MarkedDays(m_series))
        painter.drawEllipse(s.at(m_series[mark.index]), dot, dot);
    for (std::size_t i = 0; i < m_series.size(); ++i)
        if (startsAPart(i) && (i + 1 == m_series.size() || startsAPart(i + 1)))
            painter.drawEllipse(s.at(m_series[i]), dot, dot);
}

int RateChart::nearestTo(const QPoint& position) const {
    if (m_series.empty())
        return -1;
    const Scale s = scale();
    // Time runs left to right: the days either side of the pointer are found by halving.
    const auto after =
        std::partition_point(m_series.begin(), m_series.end(), [&](const ReferenceRate& point) {
            return s.x(point.day) < position.x();
        });
    if (after == m_series.begin())
        return 0;
    if (after == m_series.end())
        return int(m_series.size()) - 1;
    const auto before = after - 1;
    const bool nearerBefore = position.x() - s.x(before->day) <= s.x(after->day) - position.x();
    return int((nearerBefore ? before : after) - m_series.begin());
}

// The selected day, else the day chosen without a point, else the day before the first.
QDate RateChart::keysFrom() const {
    if (m_selected >= 0)
        return m_series[std::size_t(m_selected)].day;
    return m_unselectedDay.isValid() ? m_unselectedDay : m_series.front().day.addDays(-1);
}

// The index of the first day after day; the series' size when there is none.
int RateChart::firstAfter(QDate day) const {
    return int(std::ranges::upper_bound(m_series, day, {}, &ReferenceRate::day) - m_series.begin());
}

// The day a week before day (direction < 0) or after it; where that day has no rate, the one past
// it, so that a step is never shorter than a week; an end of the series when it is nearer. -1 when
// no day lies that way.
int RateChart::weekFrom(QDate day, int direction) const {
    if (direction < 0)
        return firstAfter(day.addDays(-1)) == 0 ? -1 : std::max(firstAfter(day.addDays(-7)) - 1, 0);
    const int last = int(m_series.size()) - 1;
    return firstAfter(day) > last ? -1 : std::min(firstAfter(day.addDays(6)), last);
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
    // Time runs left to right in every language, so Right is always later. Past an end nothing
    // moves.
    const int last = int(m_series.size()) - 1;
    const QDate from = keysFrom();
    switch (event->key()) {
    case Qt::Key_Left:
        choose(firstAfter(from.addDays(-1)) - 1);
        break;
    case Qt::Key_Right:
        choose(firstAfter(from));
        break;
    case Qt::Key_PageUp:
        choose(weekFrom(from, -1));
        break;
    case Qt::Key_PageDown:
        choose(weekFrom(from, 1));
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
