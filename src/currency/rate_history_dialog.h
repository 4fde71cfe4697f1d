#pragma once

// Rate History: the rates a bank published over the last 90 days, fetched as the dialog opens and
// drawn as a line, and any day's rate taken for use. A day is chosen on the chart, typed or picked
// from a calendar; a day without a rate gives the rate in force on it, the last published before
// it. The Bank of Israel's rates reach back to 2000: a day outside the span drawn, before or after
// it, brings the 90 days that hold it, and until they come no rate is offered. The rates fetched
// are kept (fetched_rates/kept_rates.h): what is kept of a span is drawn at once, the days between
// rates kept apart left undrawn, and the days from the first not kept on are fetched, with the last
// week always, which the bank may still publish or correct; a day before the last 90 brings, when
// they are kept with the 10 before them, 90 days holding it that are all before the last 90,
// which are not asked for at all. A typed text that is not a day the bank can have a rate of is
// refused, and said so, as it stands. While a fetch runs the dialog stays usable, and a day of
// another span ends it; a failure is said in the dialog, with Retry, and changes nothing. Closing
// the dialog ends any fetch.

#include "fetched_rates/kept_rates_format.h"
#include "fetched_rates/rate_fetch.h"

#include <QDate>
#include <QDialog>

#include <optional>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
class QLabel;
class QPushButton;
QT_END_NAMESPACE

class DayField;
class RateChart;

class RateHistoryDialog : public QDialog {
    Q_OBJECT
public:
    // bank's rates of currency come from its address among addresses; rateInUse is drawn as a
    // level line.
    RateHistoryDialog(RateBank bank, const RateAddresses& addresses, float rateInUse,
                      QWidget* parent = nullptr, const Currency& currency = UsDollar());

signals:
    // Use This Rate: the rate of the day chosen, or the rate in force on it, and the day bank
    // published it for.
    void rateChosen(RateBank bank, const ReferenceRate& rate);
    // F1: the list of keys, which the window's Help menu gives.
    void keysAsked();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private slots:
    void Command1_Click();
    void Command2_Click();
    void Chart1_Chosen(int index);
    void Date1_Entered(const QString& text);

private:
    void createControls(float rateInUse);
    void connectSignals();
    void fetchFor(QDate day);
    void fetchSpan(QDate from, QDate to, QDate day);
    void fetched(RateBank bank, const RateSeries& series);
    void draw(std::vector<SpanRates> known, bool whole);
    void fetchFailed(const QString& problem);
    bool askedIsDrawn() const;
    void setStatus(const QString& text, bool failed);
    void chooseDay(QDate day);
    bool noRateBefore(QDate day) const;
    void showDay(QDate day);
    void refuse(const QString& why);
    QDate firstDay() const;

    RateBank m_bank;
    const Currency m_currency;
    const QDate m_today;
    bool m_opened = false;
    RateFetch* m_fetch;
    // Where the rates are kept, empty when they are not, and what is kept there.
    std::string m_keptFolder;
    KeptRates m_kept;
    // The span drawn, as asked for, what is known of it, and the first day of it offered: the days
    // before it are asked for only for the rate in force on the first days.
    QDate m_drawnFrom;
    QDate m_drawnTo;
    std::vector<SpanRates> m_known;
    // Whether every day drawn is known: the bank answered for them, or they were kept whole and
    // are settled.
    bool m_drawnWhole = false;
    QDate m_firstOffered;
    // The span being fetched, and the day chosen that brought it, to be shown when it comes; the
    // first day asked for, after those kept.
    SpanRates m_asked;
    QDate m_fetchedFor;
    QDate m_fetchedFrom;
    std::optional<ReferenceRate> m_chosen;

    QLabel* Label1;
    RateChart* Chart1;
    QLabel* Label2;
    QPushButton* Command1;
    QLabel* Label4;
    DayField* Date1;
    QLabel* Label3;
    QPushButton* Command2;
    QPushButton* Command3;
};
