#include "time/form2.h"

#include "controls/number_alignment.h"
#include "frame/prompts.h"
#include "numeric/numeric_text.h"
#include "qt_text/qt_text.h"
#include "time/time_breakdown.h"
#include "time/time_sum.h"
#include "time/time_text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

using timecore::kTimeUnits;
using timecore::kUnitCount;

constexpr Twips kLabel2{150, 210, 960, 195};
constexpr Twips kText1{1170, 120, 975, 375};
constexpr Twips kCommand1{1170, 570, 975, 405};
constexpr Twips kLabel1{30, 1050, 3120, 465};
constexpr Twips kCommand2{990, 1620, 1425, 285};

constexpr Twips kCheck1Row0{60, 90, 945, 225};
constexpr Twips kText2Row0{1020, 60, 500, 285};
constexpr int kRowPitch = 300;
constexpr Twips kCommand3{1560, 60, 975, 405};
constexpr Twips kCommand4{1590, 510, 1425, 285};
constexpr Twips kLabel3{60, 2190, 1245, 225};

// The client area ends a little below the lowest control of the mode shown, so that the window
// has neither a cut control nor an empty band at its foot.
constexpr int kClientWidth = 3210;
constexpr int kFootMargin = 75;
constexpr int bottomOf(const Twips& place) {
    return place.top + place.height;
}
constexpr int kNumberToTimeHeight = bottomOf(kCommand2) + kFootMargin;
constexpr int kTimeToNumberHeight = bottomOf(kLabel3) + kFootMargin;

constexpr int kText1MaxLength = 9;
constexpr std::size_t kDaysRow = 3;

Twips rowPlace(Twips place, std::size_t row) {
    place.top += kRowPitch * static_cast<int>(row);
    return place;
}

template <typename Control>
Control* add(WindowFrame& frame, Control* control, const Twips& place, const char* name,
             int index = -1) {
    nameControl(*control, name, index);
    frame.layout.place(*control, place);
    return control;
}

// Both modes have a Convert and a Copy button; the description tells assistive tools which is
// which.
QPushButton* addButton(WindowFrame& frame, const QString& caption, const Twips& place,
                       const char* name, const QString& description) {
    auto* button = add(frame, new QPushButton(caption, frame.surface), place, name);
    button->setAccessibleName(caption);
    button->setAccessibleDescription(description);
    return button;
}

QAction* addModeItem(QMenu& menu, const char* name, const QString& caption, QKeyCombination key) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(QKeySequence(key));
    return item;
}

// Only the mode in force is checkable, and checked: styles draw an empty box beside an unchecked
// checkable item, and the other mode carries no mark at all.
void markMode(QAction& item, bool inForce) {
    item.setCheckable(true); // a mark can only be set or cleared on a checkable item
    item.setChecked(inForce);
    item.setCheckable(inForce);
}

} // namespace

Form2::Form2(Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts), m_frame(setUpWindowFrame(*this, WindowId::Form2)) {
    buildNumberToTime();
    buildTimeToNumber();
    buildOptionsMenu();
    changeMode(TimeMode::NumberToTime);
    finishWindowFrame(m_frame, WindowId::Form2, kNumberToTimeHeight);
    connect(qApp, &QApplication::focusChanged, this, &Form2::focusMoved);
}

// Destroying the window moves the focus out of it, after the window's own parts are gone.
Form2::~Form2() {
    disconnect(qApp, &QApplication::focusChanged, this, &Form2::focusMoved);
}

// Every other calculator counts in calendar averages; without this note our months and years
// would look wrong.
QString Form2::calendarNote() {
    return tr("A month is 4 weeks and a year is 12 such months (336 days).");
}

void Form2::buildNumberToTime() {
    QWidget* surface = m_frame.surface;
    m_label2 = add(m_frame, new QLabel(tr("Number here:"), surface), kLabel2, "Label2");
    m_text1 = add(m_frame, new QLineEdit(surface), kText1, "Text1");
    m_text1->setMaxLength(kText1MaxLength);
    AlignNumbersToReadingStart(*m_text1);
    m_text1->setAccessibleName(tr("Seconds to convert"));
    m_text1->setAccessibleDescription(tr("A number of seconds, at least 1"));
    m_text1->setToolTip(calendarNote());
    m_command1 = addButton(m_frame, tr("Convert"), kCommand1, "Command1",
                           tr("Breaks the seconds down into years, months, weeks, days, hours, "
                              "minutes and seconds"));
    m_label1 = add(m_frame, new QLabel(surface), kLabel1, "Label1");
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label1->setWordWrap(true);
    m_label1->setToolTip(calendarNote());
    m_command2 = addButton(m_frame, tr("Copy to clipboard"), kCommand2, "Command2",
                           tr("Copies the breakdown, once there is one"));
    m_command2->setEnabled(false);

    QWidget::setTabOrder(m_text1, m_command1);
    QWidget::setTabOrder(m_command1, m_command2);
    connect(m_command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(m_command2, &QPushButton::clicked, this, &Form2::Command2_Click);
}

void Form2::buildTimeToNumber() {
    QWidget* surface = m_frame.surface;
    QWidget* previous = m_command2;
    for (std::size_t i = 0; i < kUnitCount; ++i) {
        const int index = static_cast<int>(i);
        const QString caption = UnitCaption(i);
        m_check1[i] = add(m_frame, new QCheckBox(caption, surface), rowPlace(kCheck1Row0, i),
                          "Check1", index);
        m_check1[i]->setAccessibleName(caption);
        // Assistive tools read the tooltip as the box's description.
        m_check1[i]->setToolTip(calendarNote());
        m_text2[i] = add(m_frame, new QLineEdit(surface), rowPlace(kText2Row0, i), "Text2", index);
        m_text2[i]->setMaxLength(i == kDaysRow ? 1 : 2);
        AlignNumbersToReadingStart(*m_text2[i]);
        //: The name of the amount box beside a unit, as "Years amount".
        m_text2[i]->setAccessibleName(tr("%1 amount").arg(caption));
        //: %1 is the unit ("years"), %2 the largest amount.
        m_text2[i]->setAccessibleDescription(
            tr("Number of %1, 1 to %2")
                .arg(UnitName(i), toQtText(numeric::IntegerText(kTimeUnits[i].limit))));
        QWidget::setTabOrder(previous, m_check1[i]);
        QWidget::setTabOrder(m_check1[i], m_text2[i]);
        previous = m_text2[i];
    }
    m_command3 = addButton(m_frame, tr("Convert"), kCommand3, "Command3",
                           tr("Adds the ticked amounts up into seconds"));
    m_command4 = addButton(m_frame, tr("Copy to clipboard"), kCommand4, "Command4",
                           tr("Copies the total, once there is one"));
    m_command4->setEnabled(false);
    m_label3 = add(m_frame, new QLabel(surface), kLabel3, "Label3");
    m_label3->setToolTip(calendarNote());

    QWidget::setTabOrder(previous, m_command3);
    QWidget::setTabOrder(m_command3, m_command4);
    connect(m_command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(m_command4, &QPushButton::clicked, this, &Form2::Command4_Click);
}

void Form2::buildOptionsMenu() {
    QMenu* mnuOpts = addWindowMenu(*this, tr("&Options"));
    nameControl(*mnuOpts, "mnuOpts");
    m_mnuNT = addModeItem(*mnuOpts, "mnuNT", tr("&Number to Time Converter"), Qt::CTRL | Qt::Key_N);
    m_mnuTN = addModeItem(*mnuOpts, "mnuTN", tr("&Time to Number Converter"), Qt::CTRL | Qt::Key_T);
    connect(m_mnuNT, &QAction::triggered, this, &Form2::mnuNT_Click);
    connect(m_mnuTN, &QAction::triggered, this, &Form2::mnuTN_Click);
}

// Leaving an amount box is judged by where the focus lands. On the menu bar or in a menu (Alt,
// Alt with a menu's letter, F10), or in another program, it has not left for anything yet, and it
// usually comes back; only on another control of this window has the user moved on from the box.
void Form2::focusMoved(QWidget* old, QWidget* now) {
    if (m_checkingField)
        return;
    const auto left = std::find(m_text2.begin(), m_text2.end(), old);
    if (left != m_text2.end())
        m_leftAmount = static_cast<int>(left - m_text2.begin());
    if (!now || now->window() != this || now == menuBar())
        return;
    const std::optional<int> row = std::exchange(m_leftAmount, std::nullopt);
    // An amount box hidden with the focus in it was left by the program, not by the user.
    if (!row || now == m_text2[*row] || !m_text2[*row]->isVisible())
        return;
    // The check runs once the focus has settled: the amount box must have finished losing the
    // focus before the check may put the focus back into it.
    m_pendingFieldCheck = row;
    QMetaObject::invokeMethod(
        this, [this] { runPendingFieldCheck(); }, Qt::QueuedConnection);
}

void Form2::Command1_Click() {
    const std::optional<std::int32_t> total =
        timecore::SecondsFromEntry(toCoreText(m_text1->text()));
    if (!total) {
        Errs(0, 7);
        m_text1->setFocus();
        return;
    }
    m_command2->setEnabled(true);
    m_label1->setText(BreakdownSentence(*total));
}

void Form2::Command2_Click() {
    if (!m_label1->text().isEmpty())
        QGuiApplication::clipboard()->setText(m_label1->text());
}

// A click on a button can arrive before the check of the box it took the focus from has run. The
// check comes first, as the user left the box first; when it reports, the click is spent on its
// box, so that two boxes never stand on top of each other.
bool Form2::runPendingFieldCheck() {
    if (!m_pendingFieldCheck)
        return false;
    const int index = *std::exchange(m_pendingFieldCheck, std::nullopt);
    return Text2_LostFocus(index);
}

void Form2::Command3_Click() {
    if (runPendingFieldCheck())
        return;
    std::array<timecore::RowAmount, kUnitCount> rows;
    for (std::size_t i = 0; i < kUnitCount; ++i)
        rows[i] = {m_check1[i]->isChecked(), toCoreText(m_text2[i]->text())};

    const timecore::RowSum sum = timecore::SumRows(rows);
    switch (sum.status) {
    case timecore::SumStatus::Converted:
        m_label3->setText(toQtText(numeric::IntegerText(sum.total)));
        m_command4->setEnabled(true);
        break;
    case timecore::SumStatus::NothingToConvert:
        Errs(0, 8);
        break;
    case timecore::SumStatus::TooBig:
        report(TotalTooBigMessage());
        break;
    }
}

void Form2::Command4_Click() {
    if (runPendingFieldCheck())
        return;
    QGuiApplication::clipboard()->setText(m_label3->text());
}

void Form2::mnuNT_Click() {
    changeMode(TimeMode::NumberToTime);
}

void Form2::mnuTN_Click() {
    changeMode(TimeMode::TimeToNumber);
}

bool Form2::Text2_LostFocus(int Index) {
    const QScopedValueRollback checking(m_checkingField, true);
    const auto row = static_cast<std::size_t>(Index);
    if (!timecore::AmountOutOfRange(row, toCoreText(m_text2[row]->text())))
        return false;
    Errs(Index, Index);
    return true;
}

void Form2::changeMode(TimeMode mode) {
    const bool toNumber = mode == TimeMode::TimeToNumber;
    for (QWidget* control :
         std::array<QWidget*, 5>{m_label2, m_text1, m_command1, m_label1, m_command2})
        control->setVisible(!toNumber);
    for (std::size_t i = 0; i < kUnitCount; ++i) {
        m_check1[i]->setVisible(toNumber);
        m_text2[i]->setVisible(toNumber);
    }
    for (QWidget* control : std::array<QWidget*, 3>{m_command3, m_command4, m_label3})
        control->setVisible(toNumber);

    m_frame.layout.setClientSize(kClientWidth,
                                 toNumber ? kTimeToNumberHeight : kNumberToTimeHeight);
    markMode(*m_mnuTN, toNumber);
    markMode(*m_mnuNT, !toNumber);
    if (toNumber)
        m_check1[0]->setFocus();
    else
        m_text1->setFocus();
    setWindowTitle(toNumber ? tr("Time to Numbers Converter") : tr("Number to Time Converter"));
}

void Form2::Errs(int Index, int ErrNum) {
    const auto row = static_cast<std::size_t>(Index);
    report(ErrsMessage(ErrNum, m_text2[row]->text()));
    if (ErrNum < 7)
        m_text2[row]->setFocus();
}

void Form2::report(const QString& message) {
    m_prompts.showMessage(this, windowTitle(), message, Prompts::Icon::Critical);
}
