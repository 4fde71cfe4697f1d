#include "frame/twips_layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>
#include <cmath>

int twipsToPixels(int twips, double scale) {
    return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

QRect twipsToPixels(const Twips& rect, double scale) {
    const int left = twipsToPixels(rect.left, scale);
    const int top = twipsToPixels(rect.top, scale);
    // Width and height come from the far edges, so that neighbours that touch in twips still
    // touch in pixels after rounding.
    return QRect(left, top, twipsToPixels(rect.left + rect.width, scale) - left,
                 twipsToPixels(rect.top + rect.height, scale) - top);
}

namespace {

QString visibleCaption(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Pixels that a control spends beside its caption: the indicator of an option or check box, the
// bevel of a button.
QSize chromeOf(const QWidget& control) {
    const QStyle* style = control.style();
    if (qobject_cast<const QRadioButton*>(&control))
        return {style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control) + 2,
                0};
    if (qobject_cast<const QCheckBox*>(&control))
        return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control) + 2,
                0};
    if (qobject_cast<const QPushButton*>(&control))
        return {2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control), 4};
    if (qobject_cast<const QLineEdit*>(&control))
        // The frame, the box's own margin of two pixels each side, and the caret.
        return {2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control) + 5, 4};
    return {0, 0};
}

// The longest entry a box of limited length takes, in its widest digits: a number box must show
// every digit it lets the user type, whatever the language of the captions around it.
QString longestEntry(const QLineEdit& box) {
    constexpr int kUnlimited = 32767; // QLineEdit's own limit
    if (box.maxLength() >= kUnlimited)
        return QString();
    const QFontMetrics metrics(box.font());
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    return QString(box.maxLength(), widest);
}

} // namespace

// A label that does not wrap is sized to its text, as wide and as high as the text needs.
bool sizedToText(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label && !label->wordWrap();
}

double scaleNeededFor(const QWidget& control, const Twips& place) {
    // Only controls that show text have anything to fit; a rule or a container keeps its place,
    // and a label sized to its text takes the room it needs (see TwipsLayout::apply).
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        caption = visibleCaption(button->text());
    else if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        caption = longestEntry(*box);
    else if (!qobject_cast<const QLabel*>(&control))
        return 1.0;
    if (sizedToText(control))
        return 1.0;

    const QFontMetrics metrics(control.font());
    const QSize chrome = chromeOf(control);
    const double designWidth = place.width / double(kTwipsPerPixel);
    const double designHeight = place.height / double(kTwipsPerPixel);
    double needed = 1.0;
    if (!caption.isEmpty() && designWidth > 0)
        needed = (metrics.horizontalAdvance(caption) + chrome.width()) / designWidth;
    if (designHeight > 0)
        needed = std::max(needed, (metrics.height() + chrome.height()) / designHeight);
    return std::max(1.0, needed);
}

void TwipsLayout::place(QWidget& control, const Twips& rect) {
    m_placed.push_back({&control, rect});
}

QRect TwipsLayout::geometryAt(const Placed& placed, double scale) const {
    QRect geometry = twipsToPixels(placed.rect, scale);
    if (sizedToText(*placed.control)) {
        const QSize text = placed.control->sizeHint();
        geometry.setSize(geometry.size().expandedTo(text));
    }
    return geometry;
}

bool TwipsLayout::labelsCrowded(double scale) const {
    const auto isRule = [](const QWidget& control) {
        return qobject_cast<const QFrame*>(&control) && !qobject_cast<const QLabel*>(&control);
    };
    for (const Placed& label : m_placed) {
        if (!sizedToText(*label.control) || label.control->isHidden())
            continue;
        const QRect labelGeometry = geometryAt(label, scale);
        if (m_clientSize.isValid() &&
            labelGeometry.x() + labelGeometry.width() > twipsToPixels(m_clientSize.width(), scale))
            return true;
        for (const Placed& other : m_placed) {
            if (other.control == label.control || other.control->isHidden() ||
                isRule(*other.control))
                continue;
            if (labelGeometry.intersects(geometryAt(other, scale)))
                return true;
        }
    }
    return false;
}

void TwipsLayout::apply() {
    m_scale = 1.0;
    for (const Placed& placed : m_placed)
        m_scale = std::max(m_scale, scaleNeededFor(*placed.control, placed.rect));
    // Whole eighths keep the window's proportions tidy and stop one pixel of a long caption from
    // producing an odd factor.
    constexpr double kStep = 0.125;
    m_scale = std::ceil(m_scale / kStep) * kStep;
    // Labels grow with their text; where one would run into its neighbour or out of the window,
    // everything grows.
    constexpr double kLargestScale = 4.0;
    while (m_scale < kLargestScale && labelsCrowded(m_scale))
        m_scale += kStep;

    m_applied = true;
    if (m_clientSize.isValid())
        resizeSurface();
    placeControls();
}

void TwipsLayout::setClientSize(int widthTwips, int heightTwips) {
    m_clientSize = QSize(widthTwips, heightTwips);
    resizeSurface();
    if (m_applied && m_surface.isRightToLeft() && clientWidth() != m_mirroredWidth)
        placeControls();
}

int TwipsLayout::clientWidth() const {
    return m_clientSize.isValid() ? twipsToPixels(m_clientSize.width(), m_scale) : 0;
}

void TwipsLayout::resizeSurface() {
    m_surface.setFixedSize(clientWidth(), twipsToPixels(m_clientSize.height(), m_scale));
}

void TwipsLayout::placeControls() {
    m_mirroredWidth = clientWidth();
    const QRect client(0, 0, m_mirroredWidth, 0);
    for (const Placed& placed : m_placed) {
        placed.control->setGeometry(
            QStyle::visualRect(m_surface.layoutDirection(), client, geometryAt(placed, m_scale)));
    }
}

void resizeFromTextStart(QWidget& control, const QSize& size) {
    QRect geometry = control.geometry();
    const int right = geometry.x() + geometry.width();
    geometry.setSize(size);
    if (control.isRightToLeft())
        geometry.moveLeft(right - size.width());
    control.setGeometry(geometry);
}
