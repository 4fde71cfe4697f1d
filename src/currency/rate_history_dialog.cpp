#include "currency/rate_history_dialog.h"

#include "currencies/currency_list.h"
#include "currency/currency_names.h"
#include "currency/day_field.h"
#include "currency/rate_chart.h"
#include "currency/rate_history_sentences.h"
#include "currency/typed_day.h"
#include "fetched_rates/kept_rates.h"
#include "frame/dialog_buttons.h"
#include "frame/shown_text.h"
#include "frame/translations.h"
#include "frame/window_frame.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The days the chart draws and offers.
constexpr int kRecentDays = 90;
// Asked for before those, so that the first days drawn hold a rate in force whatever holidays
// came before them.
constexpr int kLeadDays = 10;
// The days up to today whose rates the bank may still publish or correct: asked for again even when
// kept. A span asked for is never shorter, so that it holds a business day.
constexpr int kUnsettledDays = 7;
// As far back as a day can be chosen from the Bank of Israel.
const QDate kEarliestDay(2000, 1, 1);

// The kRecentDays up to today for a day among them, else those up to the day, but none before
// kEarliestDay: from it on then.
std::pair<QDate, QDate> spanHolding(QDate day, QDate today) {
    QDate to = day.daysTo(today) <= kRecentDays ? today : day;
    QDate from = to.addDays(-kRecentDays);
    if (from < kEarliestDay) {
        from = kEarliestDay;
        to = std::min(today, from.addDays(kRecentDays));
    }
    return {from, to};
}

// The kRecentDays holding day, all before the recent ones, whose rates, with those of the
// kLeadDays before them, are all kept in one of spans, the day as near their end as the days kept
// allow: they need no request. Nothing when no such days are kept.
std::optional<std::pair<QDate, QDate>> keptSpanHolding(QDate day, QDate today,
                                                       const std::vector<SpanRates>& spans) {
    for (const SpanRates& span : spans) {
        const QDate from = std::max(span.from.addDays(kLeadDays), day.addDays(-kRecentDays));
        const QDate to = from.addDays(kRecentDays);
        if (span.from <= day && from <= day && to <= span.to && to < today.addDays(-kRecentDays) &&
            from >= kEarliestDay)
            return std::pair{from, to};
    }
    return std::nullopt;
}

// Whose rates they are, and what they count.
QString headingOf(RateBank bank, const Currency& currency) {
    if (bank == RateBank::BankOfIsrael)
        //: %1 is what a rate counts: "in new shekels for one US dollar".
        return QCoreApplication::translate("RateHistoryDialog",
                                           "Bank of Israel representative rates, %1")
            .arg(RateUnitText(currency));
    //: %1 is what a rate counts: "in new shekels for one US dollar".
    return QCoreApplication::translate("RateHistoryDialog",
                                       "European Central Bank reference rates, %1")
        .arg(RateUnitText(currency));
}

} // namespace

RateHistoryDialog::RateHistoryDialog(RateBank bank, const RateAddresses& addresses, float rateInUse,
                                     QWidget* parent, const Currency& currency)
    : QDialog(parent), m_bank(bank), m_currency(currency), m_today(QDate::currentDate()),
      m_fetch(new RateFetch(addresses, this)), m_keptFolder(addresses.keptFolder) {
    setWindowTitle(tr("Rate History"));
    createControls(rateInUse);
    connectSignals();
}

void RateHistoryDialog::createControls(float rateInUse) {
    Label1 = new QLabel(headingOf(m_bank, m_currency), this);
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
    Date1 = new DayField(this);
    nameControl(*Date1, "Date1");
    Date1->setRange(firstDay(), m_today);
    Date1->setDay(m_today);
    Date1->setEnabled(false);
    Date1->setLabel(*Label4);
    Label3 = new QLabel(this);
    nameControl(*Label3, "Label3");
    Label3->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    Command2 = buttons->addButton(tr("&Use This Rate"), QDialogButtonBox::AcceptRole);
    nameControl(*Command2, "Command2");
    // Enter takes the day chosen, wherever the focus is (in the Day field, once the day typed is
    // the day taken).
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

    // Tab goes the way the controls were made, as they read: chart, Retry, Day, the buttons.
    Chart1->setFocus();
}

void RateHistoryDialog::connectSignals() {
    connect(Command1, &QPushButton::clicked, this, &RateHistoryDialog::Command1_Click);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &RateHistoryDialog::keysAsked);
    connect(Command2, &QPushButton::clicked, this, &RateHistoryDialog::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Chart1, &RateChart::chosen, this, &RateHistoryDialog::Chart1_Chosen);
    connect(Date1, &DayField::entered, this, &RateHistoryDialog::Date1_Entered);
    connect(m_fetch, &RateFetch::fetched, this, &RateHistoryDialog::fetched);
    connect(m_fetch, &RateFetch::failed, this, &RateHistoryDialog::fetchFailed);
}

// Opening the dialog is the user's request for the rates.
void RateHistoryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_opened) {
        m_opened = true;
        if (!m_keptFolder.empty())
            m_kept = LoadKeptRates(m_keptFolder, m_bank);
        fetchFor(m_today);
    }
}

void RateHistoryDialog::done(int result) {
    // Nothing may arrive for a dialog that has gone.
    m_fetch->cancel();
    QDialog::done(result);
}

// What is kept of the span holding day is drawn at once, and the days from the first not kept on
// are fetched; until they come no rate is offered for them.
void RateHistoryDialog::fetchFor(QDate day) {
    const int around = kRecentDays + kLeadDays;
    const auto [from, to] = keptSpanHolding(day, m_today,
                                            KeptWithin(m_kept, m_currency.code,
                                                       day.addDays(-around), day.addDays(around)))
                                .value_or(spanHolding(day, m_today));
    fetchSpan(from, to, day);
}

// The span of from to to drawn with what is kept of it, and the days from the first not kept on
// fetched, to show day.
void RateHistoryDialog::fetchSpan(QDate from, QDate to, QDate day) {
    m_asked = {from.addDays(-kLeadDays), to, {}};
    m_fetchedFor = day;
    m_chosen.reset();
    Command2->setEnabled(false);
    Label3->clear();
    m_fetch->cancel();
    std::vector<SpanRates> kept = KeptWithin(m_kept, m_currency.code, m_asked.from, to);
    const bool drawn =
        std::ranges::any_of(kept, [](const SpanRates& span) { return !span.series.empty(); });
    m_fetchedFrom = m_asked.from;
    if (drawn) {
        if (kept.front().from == m_asked.from) {
            if (kept.front().to == to && to < m_today.addDays(-kUnsettledDays)) {
                draw(std::move(kept), true);
                showDay(day);
                return setStatus(QString(), false);
            }
            m_fetchedFrom = std::max(
                m_asked.from, std::min(kept.front().to.addDays(1), to.addDays(-kUnsettledDays)));
        }
        draw(std::move(kept), false);
        showDay(day);
    }
    m_fetch->fetchSpan(m_bank, m_fetchedFrom, m_asked.to, m_currency);
    if (drawn)
        setStatus(FetchingFromText(std::max(m_fetchedFrom, m_firstOffered)), false);
    else
        setStatus(to == m_today ? FetchingRecentText(kRecentDays) : FetchingUpToText(to), false);
}

void RateHistoryDialog::setStatus(const QString& text, bool failed) {
    Label2->setText(text);
    Label2->setVisible(!text.isEmpty());
    // Hidden with the focus on it, Retry would leave it to Cancel, and Enter would cancel.
    if (!failed && Command1->hasFocus())
        Chart1->setFocus(Qt::OtherFocusReason);
    Command1->setVisible(failed);
    if (m_fetch->running())
        Chart1->setCursor(Qt::BusyCursor);
    else
        Chart1->unsetCursor();
}

void RateHistoryDialog::fetched(RateBank, const RateSeries& series) {
    setStatus(QString(), false);
    const SpanRates answered{m_fetchedFrom, m_asked.to, series};
    if (m_keptFolder.empty()) {
        draw({answered}, true);
    } else {
        KeepFetched(m_keptFolder, m_bank, m_currency.code, answered, m_kept);
        draw(KeptWithin(m_kept, m_currency.code, m_asked.from, m_asked.to), true);
    }
    // A text refused since stands, with no rate offered.
    if (!Date1->refused())
        showDay(m_fetchedFor);
}

// What is known of the span asked for takes the chart's place: the rates the bank answered with,
// or those kept, in spans apart from one another.
void RateHistoryDialog::draw(std::vector<SpanRates> known, bool whole) {
    m_drawnFrom = m_asked.from;
    m_drawnTo = m_asked.to;
    m_drawnWhole = whole;
    m_known = std::move(known);
    m_firstOffered = m_asked.from.addDays(kLeadDays);
    // Of the European Central Bank's file, a day before its first rate has none known.
    if (m_bank == RateBank::EuropeanCentralBank && !m_known.empty() &&
        m_known.front().from == m_drawnFrom && !m_known.front().series.empty())
        m_firstOffered = std::max(m_firstOffered, m_known.front().series.front().day);
    RateSeries drawn;
    std::vector<QDate> partsFrom;
    for (const SpanRates& span : m_known)
        for (const ReferenceRate& rate : span.series) {
            if (rate.day < m_firstOffered)
                continue;
            if (!drawn.empty() && &rate == &span.series.front())
                partsFrom.push_back(rate.day);
            drawn.push_back(rate);
        }
    Chart1->setSeries(std::move(drawn), std::move(partsFrom));
    Date1->setRange(firstDay(), m_today);
    Date1->setEnabled(true);
}

void RateHistoryDialog::fetchFailed(const QString& problem) {
    setStatus(askedIsDrawn() ? NotFetchedText(std::max(m_fetchedFrom, m_firstOffered), problem)
                             : problem,
              true);
}

// Whether the span asked for last is the one drawn: what is fetched is the days of it not kept.
bool RateHistoryDialog::askedIsDrawn() const {
    return m_drawnFrom.isValid() && m_drawnFrom == m_asked.from;
}

void RateHistoryDialog::Command1_Click() {
    // Asks again for what failed, for the day it was asked for or chosen in the span drawn since,
    // whatever text was refused since.
    Date1->setDay(m_fetchedFor);
    fetchSpan(m_asked.from.addDays(kLeadDays), m_asked.to, m_fetchedFor);
}

void RateHistoryDialog::Chart1_Chosen(int index) {
    const QDate day = Chart1->series()[std::size_t(index)].day;
    Date1->setDay(day);
    chooseDay(day);
}

// The first day a rate can be chosen for: the Bank of Israel's earliest, or the European Central
// Bank's first in its file.
QDate RateHistoryDialog::firstDay() const {
    if (m_bank == RateBank::BankOfIsrael)
        return kEarliestDay;
    return m_firstOffered.isValid() ? m_firstOffered : m_today.addDays(-kRecentDays);
}

void RateHistoryDialog::Date1_Entered(const QString& text) {
    const std::optional<QDate> day = TypedDay(text, ShortDateFormat());
    if (!day)
        return refuse(NotADayText(m_today));
    if (*day > m_today)
        return refuse(DayToComeText(*day));
    if (*day < firstDay())
        return refuse(EarliestDayText(firstDay()));
    Date1->setDay(*day);
    chooseDay(*day);
}

// The day typed stands as it is, and no rate is offered for it.
void RateHistoryDialog::refuse(const QString& why) {
    // The user has moved on from a day still being fetched, unless the fetch is of the days drawn.
    if (!askedIsDrawn()) {
        m_fetch->cancel();
        setStatus(QString(), false);
    }
    m_chosen.reset();
    Command2->setEnabled(false);
    Date1->setRefused(why);
    Label3->setText(why);
}

void RateHistoryDialog::chooseDay(QDate day) {
    if (!m_drawnFrom.isValid() || day < m_firstOffered || day > m_drawnTo)
        return fetchFor(day);
    if (askedIsDrawn()) {
        // The days drawn not known yet still come, or Retry asks for them again: the day chosen is
        // the one they show.
        m_fetchedFor = day;
    } else if (!m_drawnWhole) {
        // Back from another span to the one drawn, whose days not known are asked for again.
        return fetchSpan(m_drawnFrom.addDays(kLeadDays), m_drawnTo, day);
    } else {
        // The user has moved on from a day still being fetched: its answer is not wanted.
        m_fetch->cancel();
        setStatus(QString(), false);
    }
    showDay(day);
}

// Whether the bank answered for the days drawn from the first one asked for up to day, and
// published no rate on any of them.
bool RateHistoryDialog::noRateBefore(QDate day) const {
    return !m_known.empty() && m_known.front().from == m_drawnFrom && day <= m_known.front().to &&
           !RateInForce(m_known, day);
}

void RateHistoryDialog::showDay(QDate day) {
    m_chosen = RateInForce(m_known, day);
    Command2->setEnabled(m_chosen.has_value());
    // The day of the rate in force is selected; one before the days drawn, or none, selects none
    // of them, and the chart's keys go on from that day, or from the day chosen.
    Chart1->selectDay(m_chosen ? m_chosen->day : day);
    if (!m_chosen)
        Label3->setText(noRateBefore(day) ? NoRateBeforeText(day) : NotFetchedYetText(day));
    else
        Label3->setText(m_chosen->day == day ? ChosenRateText(*m_chosen, m_currency)
                                             : NoRateText(day, *m_chosen, m_currency));
}

void RateHistoryDialog::Command2_Click() {
    // Its access key, or a screen reader's press, reaches the button with the focus still in the
    // Day field: a day typed there is taken as Enter takes it, and its rate, if one is in force,
    // is shown to be used by the next press. The day taken before is never the answer.
    if (Date1->typing())
        return Date1_Entered(Date1->text());
    if (!m_chosen)
        return;
    emit rateChosen(m_bank, *m_chosen);
    accept();
}
