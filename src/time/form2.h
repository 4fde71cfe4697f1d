#pragma once

// The time window. In its first mode it breaks a count of seconds down into years, months,
// weeks, days, hours, minutes and seconds; in its second it adds amounts of those units up into
// seconds. The Options menu switches between the two; both keep their contents while hidden.

#include "frame/window_frame.h"
#include "time/time_units.h"

#include <QMainWindow>

#include <array>
#include <optional>

QT_BEGIN_NAMESPACE
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
QT_END_NAMESPACE

class Prompts;

class Form2 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form2(Prompts& prompts, QWidget* parent = nullptr);
    ~Form2() override;

private slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void mnuNT_Click();
    void mnuTN_Click();
    // True when it reported the field out of range.
    bool Text2_LostFocus(int Index);
    void focusMoved(QWidget* old, QWidget* now);

private:
    // Runs the field check still waiting for the focus to settle, if any; true when it reported
    // a field out of range.
    bool runPendingFieldCheck();
    enum class TimeMode { NumberToTime, TimeToNumber };

    void buildNumberToTime();
    void buildTimeToNumber(); // after buildNumberToTime, whose controls come first in tab order
    void buildOptionsMenu();
    void changeMode(TimeMode mode);
    void Errs(int Index, int ErrNum);
    void report(const QString& message);
    static QString calendarNote();

    Prompts& m_prompts;
    WindowFrame m_frame;

    // Number to time.
    QLabel* m_label2;
    QLineEdit* m_text1;
    QPushButton* m_command1;
    QLabel* m_label1;
    QPushButton* m_command2;

    // Time to number, one row per unit.
    std::array<QCheckBox*, timecore::kUnitCount> m_check1{};
    std::array<QLineEdit*, timecore::kUnitCount> m_text2{};
    QPushButton* m_command3;
    QPushButton* m_command4;
    QLabel* m_label3;

    QAction* m_mnuNT;
    QAction* m_mnuTN;

    // Set while a field check runs: the focus it moves, and the box it shows, are not the user
    // leaving another field.
    bool m_checkingField = false;
    // The amount box the focus last left, until the focus lands on a control of the window again.
    std::optional<int> m_leftAmount;
    // The amount box the user has just left for another control, until its check has run.
    std::optional<int> m_pendingFieldCheck;
};
