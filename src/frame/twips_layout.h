#pragma once

// Places controls by the twips of the window's design (15 twips to one logical pixel) and keeps
// their captions whole. The design was drawn for a narrower font than most desktops use, so the
// layout measures every caption it places and, when one would be cut, enlarges the whole window
// by one uniform factor instead of cutting text or crowding its neighbours.

#include <QRect>
#include <QSize>

#include <vector>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

constexpr int kTwipsPerPixel = 15;

// left, top, width, height in twips.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Pixels for twips at the given scale, rounded to the nearest pixel.
int twipsToPixels(int twips, double scale = 1.0);
QRect twipsToPixels(const Twips& rect, double scale = 1.0);

// The factor by which a control's design place must grow for its caption, in the control's own
// font, to fit; 1 or more.
double scaleNeededFor(const QWidget& control, const Twips& place);

class TwipsLayout {
public:
    explicit TwipsLayout(QWidget& surface) : m_surface(surface) {}

    // Records a control and its design place. A label that is not word-wrapped is sized to its
    // text, growing rightwards and downwards from its place.
    void place(QWidget& control, const Twips& rect);

    // Fixes the window's scale from the captions placed so far and puts every control in place.
    // Call once, after the last place() and after hiding the controls that start hidden.
    void apply();

    // Sets the size of the area that holds the controls, in design twips.
    void setClientSize(int widthTwips, int heightTwips);

    double scale() const { return m_scale; }

private:
    struct Placed {
        QWidget* control;
        Twips rect;
    };

    QRect geometryAt(const Placed& placed, double scale) const;
    // Whether a label sized to its text would overlap another shown control at this scale.
    bool labelsCrowdOthers(double scale) const;

    QWidget& m_surface;
    std::vector<Placed> m_placed;
    double m_scale = 1.0;
};
