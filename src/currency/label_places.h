#pragma once

// Places for a chart's texts, so that no text covers another. A text is offered places in the
// order it prefers them and takes the first that lies within its bounds, covers nothing taken
// before it and crosses none of the chart's lines; when each place it may take crosses a line, it
// takes the one that crosses the lightest. A text with no place free of the others is left out:
// a chart too small for its texts shows fewer of them, never one over another.

#include <QList>
#include <QPolygonF>
#include <QRectF>

#include <optional>

class LabelPlaces {
public:
    // A line drawn across the chart, which a text crosses only when it must; of two lines, the one
    // of more weight is crossed last.
    void avoid(QPolygonF line, int weight);
    // Something drawn that no text may cover.
    void block(const QRectF& area);
    // The first place, of the most preferred that lie within bounds and cover nothing, now taken.
    std::optional<QRectF> take(const QList<QRectF>& places, const QRectF& bounds);

private:
    int crossed(const QRectF& place) const;

    struct Line {
        QPolygonF points;
        int weight;
    };
    QList<QRectF> m_taken;
    QList<Line> m_lines;
};
