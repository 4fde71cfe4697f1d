#pragma once

#include "currencies/currency_list.h"
#include "fetched_rates/rate_fetch.h"
#include "rate_file/rate_origin.h"
#include "rate_file/rate_store.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class QMenu;
QT_END_NAMESPACE

class Prompts;
class RateHistoryDialog;
class TextLock;
struct WindowPlaces;

// The currency window: converts between a currency, US dollars unless the user chose another
// under Options > Currency, and Israeli new shekels at a rate the user sets, or fetches when asked
// from the bank the user chose (the Bank of Israel unless the European Central Bank is chosen).
// The dollar's rate is kept in CC.ini, the others' in rates.txt beside it.
class Form3 : public QMainWindow {
    Q_OBJECT
public:
    // Keeps CC.ini beside the program, or in the user's configuration folder for an installed
    // copy or one whose folder cannot be written.
    explicit Form3(Prompts& prompts, QWidget* parent = nullptr);
    // Keeps CC.ini in rateFolder.
    Form3(Prompts& prompts, const QString& rateFolder, QWidget* parent = nullptr);
    // Keeps CC.ini in rateFolder and fetches today's rate from addresses.
    Form3(Prompts& prompts, const QString& rateFolder, const RateAddresses& addresses,
          QWidget* parent = nullptr);

    // Makes rate the one in force for the currency chosen, as Change does with the user's answer:
    // shows it, then writes it to its file, noting where it came from, a bank's rate of a day
    // when fetched; when that fails a box says so and the rate holds for the session.
    void UseNewRate(float rate, const std::optional<RateOrigin>& fetched = std::nullopt);

    // Rate History opens at the size and place places last saw it at, when they still fit on a
    // screen, and notes there where it was left. places must outlive the window.
    void keepPlacesIn(WindowPlaces& places) { m_places = &places; }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void Command1_Click();
    void Command2_Click();
    void mnuTR_Click();
    void mnuRH_Click();

private:
    Form3(Prompts& prompts, const RateFiles& rateFiles, const RateAddresses& addresses,
          QWidget* parent);
    void Form_Load(const RateFiles& rateFiles);
    void createRateCommand();
    void createSourceChoice(QMenu& mnuOpts);
    void chooseBank(RateBank bank);
    void createCurrencyChoice(QMenu& mnuOpts);
    void chooseCurrency(const Currency& currency);
    void loadRateOf(const Currency& currency);
    bool isDollar() const { return m_currency.code == UsDollar().code; }
    void stopFetching();
    void createHistoryCommand();
    void showRate();
    void showOrigin(const std::optional<RateOrigin>& origin);
    void noteOrigin(const RateOrigin& origin);
    void setFetching(bool fetching);
    void rateFetched(RateBank bank, const RateSeries& fetched);
    void fetchFailed(const QString& problem);
    void historyRateChosen(RateBank bank, const ReferenceRate& chosen);

    Prompts& m_prompts;
    float Rate = 0.0f;
    // Only another currency can be without a rate: the user cancelled the question for its first.
    bool m_hasRate = true;
    Currency m_currency = UsDollar();
    // The rates set this session that their files could not keep, by currency, with the origin
    // shown: they hold until the program ends.
    struct RateInUse {
        float rate;
        std::optional<RateOrigin> origin;
    };
    std::map<std::string, RateInUse, std::less<>> m_ratesInUse;
    RateFiles m_rateFiles;
    std::string m_currencyChoicePath;
    std::string m_currencyRatesPath;
    // The system's bytes: a folder name need not be valid UTF-8.
    std::string RatePath;
    std::string m_originPath;
    // Whether the user has ever fetched a rate: only then does Change note its day.
    bool m_keepsOrigin = false;
    RateAddresses m_addresses;
    RateFetch* m_fetch = nullptr;
    std::string m_bankChoicePath;
    RateBank m_bank = RateBank::BankOfIsrael;
    QPointer<RateHistoryDialog> m_history;
    WindowPlaces* m_places = nullptr;

    QRadioButton* Option1[2];
    QLabel* Label1;
    QPushButton* Command1;
    QLabel* Label2;
    TextLock* TextLock1;
    QPushButton* Command2;
    QLabel* Label3;
    QPushButton* Command3;
    QAction* mnuTR;
    QAction* mnuRS[2];
    QAction* mnuRH;
    std::vector<QAction*> mnuCur;
};
