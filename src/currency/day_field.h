#pragma once

// The Day field of the rate history: a day typed whole, or picked from a calendar that drops down
// from the arrow at its end (or Alt+Down, F4). What is typed is read only when the user is done:
// Enter, or the focus leaving the field; Enter with the day already taken goes on to the dialog's
// default button. A typed character starts a new day when the field still shows the day taken and
// nothing of it is selected, wherever the caret stood. The field reads nothing itself: it hands
// the text on, and shows the day it is told has been taken, or that the text has been refused.

#include <QDate>
#include <QString>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QCalendarWidget;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;
QT_END_NAMESPACE

class DayField : public QWidget {
    Q_OBJECT
public:
    explicit DayField(QWidget* parent = nullptr);

    // label names the field, and its access key brings the keyboard to it, as a buddy's.
    void setLabel(QLabel& label);
    // The days the calendar offers.
    void setRange(QDate first, QDate last);
    // Shows day as the day taken, written as ShortDateText writes it, and no longer refused.
    void setDay(QDate day);
    QString text() const;
    // Marks the text as refused (a screen reader hears why), or takes the mark away.
    void setRefused(const QString& why);
    bool refused() const { return m_refused; }
    // Whether the field holds a text other than the day taken, typed and not yet entered.
    bool typing() const;

signals:
    // A text other than the day taken, once the user is done typing it, or a day picked from the
    // calendar, as the field shows it.
    void entered(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openCalendar();
    void picked(QDate day);
    bool keyPressed(const QKeyEvent& key);

    QLineEdit* m_edit;
    QToolButton* m_drop;
    QWidget* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QDate m_first;
    QDate m_last;
    // The day taken, and its text.
    QDate m_day;
    QString m_taken;
    bool m_refused = false;
};
