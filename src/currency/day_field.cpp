#include "currency/day_field.h"

#include "frame/shown_text.h"
#include "frame/translations.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>

DayField::DayField(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_drop(new QToolButton(this)) {
    m_edit->installEventFilter(this);
    // As wide as the widest day written as shown or in ISO form, and a digit more: a line edit
    // of its own would take room the sentence beside it needs.
    const QDate widest(2000, 12, 28);
    const QFontMetrics metrics = m_edit->fontMetrics();
    const int textWidth = std::max(metrics.horizontalAdvance(ShortDateText(widest)),
                                   metrics.horizontalAdvance(widest.toString(Qt::ISODate))) +
                          metrics.horizontalAdvance(u'0');
    QStyleOptionFrame frame;
    frame.initFrom(m_edit);
    frame.lineWidth = m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, m_edit);
    m_edit->setFixedWidth(
        m_edit->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &frame, {textWidth, metrics.height()}, m_edit)
            .width());
    m_drop->setArrowType(Qt::DownArrow);
    // Part of the field, as a combo box's arrow: Tab goes to the field, Alt+Down opens it.
    m_drop->setFocusPolicy(Qt::NoFocus);
    m_drop->setAccessibleName(tr("Calendar"));
    connect(m_drop, &QToolButton::clicked, this, &DayField::openCalendar);
    // Right to left, the arrow stands at the field's left end, away from its label.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_drop);
    setFocusProxy(m_edit);
    // A label's access key gives its buddy the focus only when the buddy takes focus itself.
    setFocusPolicy(m_edit->focusPolicy());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DayField::setLabel(QLabel& label) {
    label.setBuddy(this);
    // A screen reader names a field after the label whose buddy it is, and the text is a part of
    // this one.
    m_edit->setAccessibleName(QString(label.text()).remove(u'&'));
}

void DayField::setRange(QDate first, QDate last) {
    m_first = first;
    m_last = last;
    if (m_calendar)
        m_calendar->setDateRange(first, last);
}

void DayField::setDay(QDate day) {
    m_day = day;
    m_taken = ShortDateText(day);
    m_edit->setText(m_taken);
    setRefused(QString());
}

QString DayField::text() const {
    return m_edit->text();
}

bool DayField::typing() const {
    return m_edit->text() != m_taken;
}

void DayField::setRefused(const QString& why) {
    m_refused = !why.isEmpty();
    QPalette palette = this->palette();
    // A red that reads on the field's own base, light or dark (about 7:1 against either).
    if (m_refused)
        palette.setColor(QPalette::Text, palette.color(QPalette::Base).lightnessF() > 0.5
                                             ? QColor(0xb0, 0x00, 0x00)
                                             : QColor(0xff, 0x80, 0x80));
    m_edit->setPalette(palette);
    m_edit->setAccessibleDescription(why);
}

bool DayField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress)
        return keyPressed(static_cast<const QKeyEvent&>(*event));
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<const QFocusEvent*>(event)->reason();
        // The calendar dropping down, or another window coming up, is no end of typing.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            m_edit->text() != m_taken)
            emit entered(m_edit->text());
    }
    return QWidget::eventFilter(watched, event);
}

bool DayField::keyPressed(const QKeyEvent& key) {
    if (key.key() == Qt::Key_F4 ||
        (key.key() == Qt::Key_Down && key.modifiers().testFlag(Qt::AltModifier))) {
        openCalendar();
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (m_edit->text() == m_taken)
            return false;
        emit entered(m_edit->text());
        return true;
    }
    const bool typed = !key.text().isEmpty() && key.text().at(0).isPrint() &&
                       !(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (typed && m_edit->text() == m_taken && !m_edit->hasSelectedText())
        m_edit->clear();
    return false;
}

void DayField::openCalendar() {
    if (!m_popup) {
        m_popup = new QWidget(this, Qt::Popup);
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setLocale(InterfaceLocale());
        m_calendar->setDateRange(m_first, m_last);
        auto* layout = new QHBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_calendar);
        connect(m_calendar, &QCalendarWidget::activated, this, &DayField::picked);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DayField::picked);
    }
    m_popup->setLayoutDirection(layoutDirection());
    m_calendar->setSelectedDate(m_day);
    m_popup->adjustSize();
    const int x = isRightToLeft() ? width() - m_popup->width() : 0;
    m_popup->move(mapToGlobal(QPoint(x, height())));
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DayField::picked(QDate day) {
    m_popup->hide();
    m_edit->setFocus(Qt::PopupFocusReason);
    m_edit->setText(ShortDateText(day));
    if (m_edit->text() != m_taken)
        emit entered(m_edit->text());
}
