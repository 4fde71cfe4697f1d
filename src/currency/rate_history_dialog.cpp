#include "currency/rate_history_dialog.h"

#include "currency/rate_chart.h"
#include "currency/rate_history_sentences.h"
#include "frame/dialog_buttons.h"
#include "frame/shown_text.h"
#include "frame/translations.h"
#include "frame/window_frame.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The days the chart draws. The Bank of Israel's span reaches 100 days back, so that its first
// days hold a rate in force whatever holidays came before; the European Central Bank's file holds
// about 90.
constexpr int kRecentDays = 90;
constexpr int kSpanDays = 100;
// As far back as a day can be chosen from the Bank of Israel.
const QDate kEarliestDay(2000, 1, 1);

} // namespace

RateHistoryDialog::RateHistoryDialog(RateBank bank, const RateAddresses& addresses, float rateInUse,
                                     QWidget* parent)
    : QDialog(parent), m_bank(bank), m_fetch(new RateFetch(addresses, this)) {
    setWindowTitle(tr("Rate History"));
    createControls(rateInUse);
    connectSignals();
}

void RateHistoryDialog::createControls(float rateInUse) {
    Label1 = new QLabel(m_bank == RateBank::BankOfIsrael
                            ? tr("Bank of Israel representative rates, in new shekels for one US "
                                 "dollar")
                            : tr("European Central Bank reference rates, in new shekels for one "
                                 "US dollar"),
                        this);
    nameControl(*Label1, "Label1");
    Label1->setWordWrap(true);

    Chart1 = new RateChart(this);
    nameControl(*Chart1, "Chart1");
    Chart1->setRateInUse(rateInUse);

    Label2 = new QLabel(this);
    nameControl(*Label2, "Label2");
    Label2->setWordWrap(true);
    Command1 = new QPushButton(tr("&Retry"), this);
    nameControl(*Command1, "Command1");
    Command1->hide();

    Label4 = new QLabel(tr("&Day:"), this);
    nameControl(*Label4, "Label4");
    Date1 = new QDateEdit(this);
    nameControl(*Date1, "Date1");
    // The day reads as ShortDateText writes it: right to left, the field would turn its sections
    // round, so only its calendar follows the dialog, naming months and weekdays in the
    // interface's language.
    Date1->setLayoutDirection(Qt::LeftToRight);
    // The digits 0-9, as everywhere in the program, where the language's locale may write others.
    Date1->setLocale(QLocale::c());
    Date1->setDisplayFormat(ShortDateFormat());
    Date1->setCalendarPopup(true);
    // A day being typed is taken once it is whole (Enter, or the focus moving on), not at every
    // digit, each of which could ask the bank for another span.
    Date1->setKeyboardTracking(false);
    Date1->calendarWidget()->setLayoutDirection(layoutDirection());
    Date1->calendarWidget()->setLocale(InterfaceLocale());
    const QDate today = QDate::currentDate();
    Date1->setDateRange(
        m_bank == RateBank::BankOfIsrael ? kEarliestDay : today.addDays(-kRecentDays), today);
    Date1->setDate(today);
    Date1->setEnabled(false);
    Label4->setBuddy(Date1);
    Label3 = new QLabel(this);
    nameControl(*Label3, "Label3");
    Label3->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    Command2 = buttons->addButton(tr("&Use This Rate"), QDialogButtonBox::AcceptRole);
    nameControl(*Command2, "Command2");
    // Enter takes the day chosen, wherever the focus is.
    Command2->setDefault(true);
    Command2->setEnabled(false);
    Command3 = buttons->addButton(QDialogButtonBox::Cancel);
    nameControl(*Command3, "Command3");
    NameStandardButtons(*this);
    DropButtonIconsRightToLeft(*this);

    auto* status = new QHBoxLayout;
    status->addWidget(Label2, 1);
    status->addWidget(Command1);
    auto* day = new QHBoxLayout;
    day->addWidget(Label4);
    day->addWidget(Date1);
    day->addWidget(Label3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Chart1, 1);
    layout->addLayout(status);
    layout->addLayout(day);
    layout->addWidget(buttons);

    setTabOrder(Chart1, Date1);
    setTabOrder(Date1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command1);
    Chart1->setFocus();
}

void RateHistoryDialog::connectSignals() {
    connect(Command1, &QPushButton::clicked, this, &RateHistoryDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &RateHistoryDialog::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Chart1, &RateChart::chosen, this, &RateHistoryDialog::Chart1_Chosen);
    connect(Date1, &QDateEdit::dateChanged, this, &RateHistoryDialog::Date1_Change);
    connect(m_fetch, &RateFetch::fetched, this, &RateHistoryDialog::fetched);
    connect(m_fetch, &RateFetch::failed, this, &RateHistoryDialog::fetchFailed);
}

// Opening the dialog is the user's request for the rates.
void RateHistoryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        fetchRecent();
    }
}

void RateHistoryDialog::done(int result) {
    // Nothing may arrive for a dialog that has gone.
    m_fetch->cancel();
    QDialog::done(result);
}

void RateHistoryDialog::fetchRecent() {
    const QDate today = QDate::currentDate();
    m_fetchedFor = today;
    m_fetch->cancel();
    m_fetch->fetchSpan(m_bank, today.addDays(-kSpanDays), today);
    setStatus(FetchingRecentText(kRecentDays), false);
}

// A day before the span drawn: the span up to it takes the chart's place.
void RateHistoryDialog::fetchUpTo(QDate day) {
    m_fetchedFor = day;
    m_chosen.reset();
    Command2->setEnabled(false);
    Label3->clear();
    m_fetch->cancel();
    m_fetch->fetchSpan(m_bank, day.addDays(-kSpanDays), day);
    setStatus(FetchingUpToText(day), false);
}

void RateHistoryDialog::setStatus(const QString& text, bool failed) {
    Label2->setText(text);
    Label2->setVisible(!text.isEmpty());
    Command1->setVisible(failed);
    if (m_fetch->running())
        Chart1->setCursor(Qt::BusyCursor);
    else
        Chart1->unsetCursor();
}

void RateHistoryDialog::fetched(RateBank, const RateSeries& series) {
    setStatus(QString(), false);
    Chart1->setSeries(series);
    if (m_bank == RateBank::EuropeanCentralBank)
        Date1->setMinimumDate(series.front().day);
    Date1->setEnabled(true);
    const QSignalBlocker quiet(Date1);
    Date1->setDate(m_fetchedFor);
    showDay(m_fetchedFor);
}

void RateHistoryDialog::fetchFailed(const QString& problem) {
    setStatus(problem, true);
}

void RateHistoryDialog::Command1_Click() {
    // Asks again for what failed.
    if (Chart1->series().empty())
        fetchRecent();
    else
        fetchUpTo(Date1->date());
}

void RateHistoryDialog::Chart1_Chosen(int index) {
    const QDate day = Chart1->series()[std::size_t(index)].day;
    const QSignalBlocker quiet(Date1);
    Date1->setDate(day);
    showDay(day);
}

void RateHistoryDialog::Date1_Change(QDate day) {
    const RateSeries& series = Chart1->series();
    if (m_bank == RateBank::BankOfIsrael && (series.empty() || day < series.front().day))
        return fetchUpTo(day);
    // The user has moved on from a day still being fetched.
    m_fetch->cancel();
    setStatus(QString(), false);
    showDay(day);
}

void RateHistoryDialog::showDay(QDate day) {
    const RateSeries& series = Chart1->series();
    m_chosen = RateInForce(series, day);
    Command2->setEnabled(m_chosen.has_value());
    if (!m_chosen) {
        Label3->setText(NoRateBeforeText(day));
        return;
    }
    const auto inForce =
        std::find_if(series.begin(), series.end(),
                     [&](const ReferenceRate& point) { return point.day == m_chosen->day; });
    Chart1->select(int(inForce - series.begin()));
    Label3->setText(m_chosen->day == day ? ChosenRateText(*m_chosen) : NoRateText(day, *m_chosen));
}

void RateHistoryDialog::Command2_Click() {
    if (!m_chosen)
        return;
    emit rateChosen(m_bank, *m_chosen);
    accept();
}
