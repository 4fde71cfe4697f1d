/*
 * Places texts one at a time. `avoid` and `block` record weighted polylines and covered
 * rectangles. Each `take` then picks, from candidates in preference order, one within bounds that
 * overlaps nothing taken and crosses the least line weight, and marks it taken. Lines and blocks
 * must be recorded before the `take` calls they should affect.
 */
#include "currency/label_places.h"

#include <QLineF>

#include <algorithm>

namespace {

// Whether the segment from a to b runs through area, taken a pixel wider on each side for the
// thickness of the line.
bool crosses(const QRectF& area, const QPointF& a, const QPointF& b) {
    const QRectF wide = area.adjusted(-1, -1, 1, 1);
    // An endpoint inside counts, which catches a segment lying wholly within the area that meets
    // no edge.
    if (wide.contains(a) || wide.contains(b))
        return true;
    const QLineF segment(a, b);
    const QLineF edges[] = {{wide.topLeft(), wide.topRight()},
                            {wide.topRight(), wide.bottomRight()},
                            {wide.bottomRight(), wide.bottomLeft()},
                            {wide.bottomLeft(), wide.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
        return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

} // namespace

void LabelPlaces::avoid(QPolygonF line, int weight) {
    m_lines.append({std::move(line), weight});
}

void LabelPlaces::block(const QRectF& area) {
    m_taken.append(area);
}

int LabelPlaces::crossed(const QRectF& place) const {
    int weight = 0;
    for (const Line& line : m_lines)
        for (qsizetype i = 1; i < line.points.size(); ++i)
            if (crosses(place, line.points[i - 1], line.points[i])) {
                weight += line.weight;
                // A polyline adds its weight once, however many of its segments cross the place.
                break;
            }
    return weight;
}

std::optional<QRectF> LabelPlaces::take(const QList<QRectF>& places, const QRectF& bounds) {
    std::optional<QRectF> best;
    int bestCrossed = 0;
    for (const QRectF& place : places) {
        if (!bounds.contains(place) ||
            std::any_of(m_taken.begin(), m_taken.end(),
                        [&](const QRectF& taken) { return taken.intersects(place); }))
            continue;
        const int weight = crossed(place);
        // Strict `<` keeps the earlier of equal weights: with weights 2, 1 and 1, the second place
        // wins.
        if (!best || weight < bestCrossed) {
            best = place;
            bestCrossed = weight;
        }
        // No later place can beat a weight of zero, so the search stops.
        if (weight == 0)
            break;
    }
    if (best)
        m_taken.append(*best);
    return best;
}
