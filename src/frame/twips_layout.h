#pragma once

// Places controls by the twips of the window's design (15 twips to one logical pixel) and keeps
// their captions whole. The design was drawn for a narrower font than most desktops use, so the
// layout measures every caption it places and, when one would be cut, enlarges the whole window
// by one uniform factor instead of cutting text or crowding its neighbours.
//
// In a right-to-left layout direction the window reads from its right edge, so the design is
// mirrored: each control stands as far from the right edge as the design puts it from the left.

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
// font, to fit, or a text box of limited length for its longest entry; 1 or more.
double scaleNeededFor(const QWidget& control, const Twips& place);

class TwipsLayout {
public:
    explicit TwipsLayout(QWidget& surface) : m_surface(surface) {}

    // Records a control and its design place. A label that is not word-wrapped is sized to its
    // text, growing downwards and, from where its text starts, towards where it ends.
    void place(QWidget& control, const Twips& rect);

    // Fixes the window's scale from the captions placed so far, puts every control in place and
    // sizes the surface when its size is known. Call once, after the last place() and after
    // hiding the controls that start hidden; a label sized to its text then also stays inside
    // the client area when setClientSize() came first.
    void apply();

    // Sets the size of the area that holds the controls, in design twips. Mirrored controls keep
    // their distance from the right edge, so they move when it does.
    void setClientSize(int widthTwips, int heightTwips);

    double scale() const { return m_scale; }

private:
    struct Placed {
        QWidget* control;
        Twips rect;
    };

    // The control's place at this scale as the design draws it, left to right.
    QRect geometryAt(const Placed& placed, double scale) const;
    // Whether a label sized to its text would overlap another shown control, or run out of the
    // client area, at this scale.
    bool labelsCrowded(double scale) const;
    // The surface's width in pixels at the current scale; 0 until setClientSize().
    int clientWidth() const;
    void resizeSurface();
    // Puts every control in place at the current scale, mirrored in right-to-left.
    void placeControls();

    QWidget& m_surface;
    std::vector<Placed> m_placed;
    double m_scale = 1.0;
    bool m_applied = false;
    // In twips; invalid until setClientSize().
    QSize m_clientSize;
    // The surface width in pixels that the controls were last mirrored against.
    int m_mirroredWidth = -1;
};

// Gives a control a new size while it keeps the edge its text starts from: the left one in
// left-to-right, the right one in right-to-left. For controls that grow with their text after
// the layout has placed them.
void resizeFromTextStart(QWidget& control, const QSize& size);
