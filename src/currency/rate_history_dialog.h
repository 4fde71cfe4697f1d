#pragma once

// Rate History: the rates a bank published over the last 90 days, fetched as the dialog opens and
// drawn as a line, and any day's rate taken for use. A day is chosen on the chart or typed; a day
// without a rate gives the rate in force on it, the last published before it. The Bank of Israel's
// rates reach back to 2000: a day before the span drawn brings the span up to it. While a fetch
// runs the dialog stays usable; a failure is said in the dialog, with Retry, and changes nothing.
// Closing the dialog ends any fetch.

#include "bank_rates/rate_fetch.h"

#include <QDate>
#include <QDialog>

#include <optional>

QT_BEGIN_NAMESPACE
class QDateEdit;
class QLabel;
class QPushButton;
QT_END_NAMESPACE

class RateChart;

class RateHistoryDialog : public QDialog {
    Q_OBJECT
public:
    // bank's rates come from its address among addresses; rateInUse is drawn as a level line.
    RateHistoryDialog(RateBank bank, const RateAddresses& addresses, float rateInUse,
                      QWidget* parent = nullptr);

signals:
    // Use This Rate: the rate of the day chosen, or the rate in force on it, and the day bank
    // published it for.
    void rateChosen(RateBank bank, const ReferenceRate& rate);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private slots:
    void Command1_Click();
    void Command2_Click();
    void Chart1_Chosen(int index);
    void Date1_Change(QDate day);

private:
    void createControls(float rateInUse);
    void connectSignals();
    void fetchRecent();
    void fetchUpTo(QDate day);
    void fetched(RateBank bank, const RateSeries& series);
    void fetchFailed(const QString& problem);
    void setStatus(const QString& text, bool failed);
    void showDay(QDate day);

    RateBank m_bank;
    bool m_opened = false;
    RateFetch* m_fetch;
    // The day chosen when the rates were asked for, to be shown when they come.
    QDate m_fetchedFor;
    std::optional<ReferenceRate> m_chosen;

    QLabel* Label1;
    RateChart* Chart1;
    QLabel* Label2;
    QPushButton* Command1;
    QLabel* Label4;
    QDateEdit* Date1;
    QLabel* Label3;
    QPushButton* Command2;
    QPushButton* Command3;
};
