#include "currency/form3.h"

#include "controls/text_lock.h"
#include "currencies/currency_list.h"
#include "currency/currency_names.h"
#include "currency/currency_sentences.h"
#include "currency/rate_history_dialog.h"
#include "currency/rate_keeping.h"
#include "fetched_rates/kept_rates.h"
#include "frame/error_message.h"
#include "frame/placement.h"
#include "frame/prompts.h"
#include "frame/window_frame.h"
#include "numeric/numeric_error.h"
#include "qt_text/qt_text.h"
#include "rate_file/bank_choice.h"
#include "rate_file/currency_choice.h"
#include "rate_file/currency_rates.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

Form3::Form3(Prompts& prompts, QWidget* parent)
    : Form3(prompts, ProgramRateFiles(), RateAddresses::FromEnvironment(), parent) {}

Form3::Form3(Prompts& prompts, const QString& rateFolder, QWidget* parent)
    : Form3(prompts, RateFilesIn(rateFolder), RateAddresses::FromEnvironment(), parent) {}

Form3::Form3(Prompts& prompts, const QString& rateFolder, const RateAddresses& addresses,
             QWidget* parent)
    : Form3(prompts, RateFilesIn(rateFolder), addresses, parent) {}

Form3::Form3(Prompts& prompts, const RateFiles& rateFiles, const RateAddresses& addresses,
             QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts), m_addresses(addresses) {
    WindowFrame frame = setUpWindowFrame(*this, WindowId::Form3);
    QWidget* surface = frame.surface;

    // Their captions and names are the currency's, given as it is loaded.
    const int optionTops[2] = {90, 390};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(surface);
        nameControl(*Option1[i], "Option1", i);
        frame.layout.place(*Option1[i], {30, optionTops[i], 1365, 225});
    }
    Option1[0]->setChecked(true);

    Label1 = new QLabel(surface);
    nameControl(*Label1, "Label1");
    frame.layout.place(*Label1, {30, 690, 2550, 195});

    Command1 = new QPushButton(tr("Change"), surface);
    nameControl(*Command1, "Command1");
    Command1->setAccessibleName(tr("Change currency"));
    frame.layout.place(*Command1, {30, 960, 915, 315});

    Label2 = new QLabel(tr("Number to convert:"), surface);
    nameControl(*Label2, "Label2");
    frame.layout.place(*Label2, {30, 1350, 1365, 195});

    TextLock1 = new TextLock(surface);
    nameControl(*TextLock1, "TextLock1");
    // Screen readers read the box inside the field, which takes the focus; the field keeps the
    // name too, for tools that stop at it.
    const QString inputName = tr("Number to convert");
    TextLock1->setAccessibleName(inputName);
    TextLock1->focusProxy()->setAccessibleName(inputName);
    TextLock1->ReadProperties({{QStringLiteral("Text"), QString()}});
    frame.layout.place(*TextLock1, {1440, 1290, 1065, 285});

    Command2 = new QPushButton(tr("Convert"), surface);
    nameControl(*Command2, "Command2");
    Command2->setAccessibleName(Command2->text());
    frame.layout.place(*Command2, {2550, 1290, 1065, 315});

    Label3 = new QLabel(tr("Converted value:"), surface);
    nameControl(*Label3, "Label3");
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame.layout.place(*Label3, {30, 1620, 3585, 825});
    // Its lines wrap short of its end, the side they run to: one the font measures to fill the
    // label whole has its last glyph drawn against the edge, and cut where a desktop draws it a
    // pixel wider than measured, as a code ending a long amount ("CHF", "€EUR") does at some
    // lengths in any language.
    const int end = Label3->fontMetrics().averageCharWidth() / 2;
    Label3->setContentsMargins(Label3->isRightToLeft() ? end : 0, 0,
                               Label3->isRightToLeft() ? 0 : end, 0);

    createRateCommand();
    frame.layout.place(*Command3, {2055, 960, 1560, 315});
    createHistoryCommand();

    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    // Top to bottom as laid out; the chain is a ring, so from the input it runs on to Convert.
    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Command1);
    setTabOrder(Command1, Command3);
    setTabOrder(Command3, TextLock1);
    setTabOrder(TextLock1, Command2);

    // Loading before the layout is fixed sizes Label1, and the window, to the rate's caption.
    Form_Load(rateFiles);
    finishWindowFrame(frame, WindowId::Form3);
    TextLock1->setFocus();
}

// Today's rate, from the menu and from a button beside Change: the one command of this window
// that reaches the network, and only when the user gives it.
void Form3::createRateCommand() {
    QMenu* mnuOpts = addWindowMenu(*this, tr("&Options"));
    nameControl(*mnuOpts, "mnuOpts");
    mnuOpts->setToolTipsVisible(true);
    mnuTR = mnuOpts->addAction(tr("&Today's Rate"));
    nameControl(*mnuTR, "mnuTR");
    mnuTR->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(mnuTR, &QAction::triggered, this, &Form3::mnuTR_Click);

    Command3 = new QPushButton(tr("Today's Rate"), centralWidget());
    nameControl(*Command3, "Command3");
    Command3->setAccessibleName(tr("Today's rate"));
    connect(Command3, &QPushButton::clicked, this, &Form3::mnuTR_Click);
    createSourceChoice(*mnuOpts);
    createCurrencyChoice(*mnuOpts);
}

// Options > Rate Source: the bank Today's Rate asks, one of two, remembered for the next start.
void Form3::createSourceChoice(QMenu& mnuOpts) {
    QMenu* mnuRSMenu = mnuOpts.addMenu(tr("Rate &Source"));
    nameControl(*mnuRSMenu, "mnuRSMenu");
    auto* group = new QActionGroup(this);
    const QString captions[2] = {tr("&Bank of Israel (representative rate)"),
                                 tr("&European Central Bank (reference rate)")};
    const RateBank banks[2] = {RateBank::BankOfIsrael, RateBank::EuropeanCentralBank};
    for (int i = 0; i < 2; ++i) {
        mnuRS[i] = mnuRSMenu->addAction(captions[i]);
        nameControl(*mnuRS[i], "mnuRS", i);
        mnuRS[i]->setCheckable(true);
        group->addAction(mnuRS[i]);
        connect(mnuRS[i], &QAction::triggered, this, [this, bank = banks[i]] {
            chooseBank(bank);
            // Without the file only the choice of a later run is lost; this run keeps it.
            WriteBankChoice(m_bankChoicePath, bank);
        });
    }
}

void Form3::chooseBank(RateBank bank) {
    m_bank = bank;
    mnuRS[bank == RateBank::BankOfIsrael ? 0 : 1]->setChecked(true);
    const QString description =
        bank == RateBank::BankOfIsrael
            ? tr("Fetches today's representative rate from the Bank of Israel")
            : tr("Fetches today's reference rate from the European Central Bank");
    mnuTR->setToolTip(description);
    Command3->setAccessibleDescription(description);
}

// Options > Currency: the currency converted against the shekel, remembered for the next start.
void Form3::createCurrencyChoice(QMenu& mnuOpts) {
    QMenu* mnuCurMenu = mnuOpts.addMenu(tr("&Currency"));
    nameControl(*mnuCurMenu, "mnuCurMenu");
    auto* group = new QActionGroup(this);
    for (const Currency& currency : Currencies()) {
        QAction* item = mnuCurMenu->addAction(CurrencyName(currency));
        nameControl(*item, "mnuCur", static_cast<int>(mnuCur.size()));
        item->setCheckable(true);
        group->addAction(item);
        // A prompt that is up asks for the rate of the currency it opened for: a choice reached
        // past it (a screen reader reaches the menu) waits for its answer.
        connect(item, &QAction::triggered, this, [this, currency] {
            m_prompts.afterBoxes(*this, [this, currency] {
                // Closed meanwhile (the user went to another window): nothing is asked over it.
                if (isVisible())
                    chooseCurrency(currency);
            });
        });
        mnuCur.push_back(item);
    }
}

void Form3::chooseCurrency(const Currency& currency) {
    if (currency.code == m_currency.code)
        return;
    // What is on its way, or open, is of the currency left.
    stopFetching();
    if (m_history)
        m_history->reject();
    // Without the file only the choice of a later run is lost; this run keeps it.
    WriteCurrencyChoice(m_currencyChoicePath, currency);
    Label3->setText(tr("Converted value:"));
    loadRateOf(currency);
}

// The currency's names and its rate: the dollar's from CC.ini, asked for as at the first start
// when there is none; another's from rates.txt, asked for when it has none yet, which the user may
// cancel and leave the currency without a rate.
void Form3::loadRateOf(const Currency& currency) {
    m_currency = currency;
    const auto chosen = std::ranges::find(Currencies(), currency.code, &Currency::code);
    mnuCur[static_cast<std::size_t>(chosen - Currencies().begin())]->setChecked(true);
    const currency::Direction directions[2] = {currency::Direction::DollarsToShekels,
                                               currency::Direction::ShekelsToDollars};
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setText(DirectionCaption(currency, directions[i]));
        // A screen reader spells the signs out; the names say the currencies.
        Option1[i]->setAccessibleName(DirectionName(currency, directions[i]));
    }
    Command1->setAccessibleDescription(RateQuestionDescription(currency));

    // A rate set this session that its file could not keep holds until the program ends.
    if (const auto used = m_ratesInUse.find(currency.code); used != m_ratesInUse.end()) {
        Rate = used->second.rate;
        m_hasRate = true;
        showRate();
        showOrigin(used->second.origin);
        return;
    }
    if (isDollar()) {
        Rate = LoadRate(m_prompts, *this, m_rateFiles);
        m_hasRate = true;
        showRate();
        const std::optional<RateOrigin> origin = ReadRateOrigin(m_originPath);
        m_keepsOrigin = origin.has_value();
        // An origin that speaks of another rate is out of date: CC.ini was changed by other means.
        showOrigin(origin && origin->rate == Rate ? origin : std::nullopt);
        return;
    }
    const CurrencyRates kept = ReadCurrencyRates(m_currencyRatesPath);
    const auto found = kept.find(currency.code);
    if (found == kept.end()) {
        m_hasRate = false;
        Rate = 0.0f;
        showRate();
        showOrigin(std::nullopt);
        if (const std::optional<float> rate = AskNewRate(m_prompts, *this))
            UseNewRate(*rate);
        return;
    }
    Rate = found->second.rate;
    m_hasRate = true;
    showRate();
    const CurrencyRate& rate = found->second;
    showOrigin(rate.bank ? std::optional(RateOrigin::Fetched(*rate.bank, rate.day, rate.rate))
                         : std::nullopt);
}

// Rate History: its dialog is built when the user opens it, and only then fetches.
void Form3::createHistoryCommand() {
    auto* mnuOpts = findChild<QMenu*>(QStringLiteral("mnuOpts"));
    mnuRH = mnuOpts->addAction(tr("Rate &History…"));
    nameControl(*mnuRH, "mnuRH");
    mnuRH->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuRH->setToolTip(tr("Shows the rates of the last 90 days and takes the rate of any day"));
    connect(mnuRH, &QAction::triggered, this, &Form3::mnuRH_Click);
}

void Form3::Form_Load(const RateFiles& rateFiles) {
    m_rateFiles = rateFiles;
    RatePath = rateFiles.path;
    m_originPath = OriginPathBeside(RatePath);
    m_currencyRatesPath = CurrencyRatesPathBeside(RatePath);
    m_currencyChoicePath = CurrencyChoicePathBeside(RatePath);
    loadRateOf(ReadCurrencyChoice(m_currencyChoicePath));
    m_bankChoicePath = BankChoicePathBeside(RatePath);
    chooseBank(ReadBankChoice(m_bankChoicePath));
}

void Form3::closeEvent(QCloseEvent* event) {
    // Nothing may arrive for a window that has gone.
    if (m_fetch)
        m_fetch->cancel();
    if (m_history)
        m_history->reject();
    QMainWindow::closeEvent(event);
}

void Form3::UseNewRate(float rate, const std::optional<RateOrigin>& fetched) {
    Rate = rate;
    m_hasRate = true;
    // The rate is in force before it is on disk: a box about the file must find it shown.
    showRate();
    // Worked out before any box about the file opens: the window may take another rate meanwhile.
    std::optional<RateOrigin> origin = fetched;
    // Only a user who has fetched a rate is told where a typed one came from.
    if (isDollar() && !fetched && m_keepsOrigin)
        origin = RateOrigin{RateOrigin::Kind::ByHand, QDate::currentDate(), rate};
    const std::string code(m_currency.code);
    bool saved = false;
    if (isDollar()) {
        saved = SaveRate(m_prompts, *this, RatePath, rate);
        showRate();
        if (origin)
            noteOrigin(*origin);
    } else {
        saved = WriteCurrencyRate(
            m_currencyRatesPath, code,
            {rate, origin ? origin->bank() : std::nullopt, origin ? origin->day : QDate()});
        if (!saved)
            ReportNotSaved(m_prompts, *this, m_currencyRatesPath);
        showRate();
        showOrigin(origin);
    }
    // A rate its file could not keep holds until the program ends, whatever currency is chosen
    // meanwhile; one it kept is read from the file again, which another copy may have changed.
    if (saved)
        m_ratesInUse.erase(code);
    else
        m_ratesInUse.insert_or_assign(code, RateInUse{rate, origin});
}

void Form3::showRate() {
    Label1->setText(m_hasRate ? RateCaption(Rate, m_currency) : NoRateCaption(m_currency));
    // Sized to its text: a longer rate must not be cut.
    resizeFromTextStart(*Label1, {Label1->sizeHint().width(), Label1->height()});
}

void Form3::showOrigin(const std::optional<RateOrigin>& origin) {
    const QString text = origin ? OriginText(*origin) : QString();
    Label1->setToolTip(text);
    Label1->setAccessibleDescription(text);
}

void Form3::noteOrigin(const RateOrigin& origin) {
    m_keepsOrigin = true;
    showOrigin(origin);
    // Without the file only the tooltip of a later run is lost; CC.ini has had its say.
    WriteRateOrigin(m_originPath, origin);
}

void Form3::Command1_Click() {
    const std::optional<float> rate = AskNewRate(m_prompts, *this);
    if (!rate)
        return;
    // The rate the user gave is newer than any being fetched.
    stopFetching();
    UseNewRate(*rate);
}

void Form3::stopFetching() {
    if (m_fetch && m_fetch->running()) {
        m_fetch->cancel();
        setFetching(false);
    }
}

void Form3::mnuTR_Click() {
    if (!m_fetch) {
        m_fetch = new RateFetch(m_addresses, this);
        connect(m_fetch, &RateFetch::fetched, this, &Form3::rateFetched);
        connect(m_fetch, &RateFetch::failed, this, &Form3::fetchFailed);
    }
    // A second press cannot start a second request: the command is disabled, and a fetch that
    // runs ignores start().
    setFetching(true);
    m_fetch->fetchLatest(m_bank, m_currency);
}

// Reached again past the dialog's modality (a screen reader, voice control), the command raises
// the dialog that is open; reached behind a box, it waits for the box to be answered.
void Form3::mnuRH_Click() {
    m_prompts.afterBoxes(*this, [this] {
        // The window may have been closed behind the box, as the program ended.
        if (!isVisible())
            return;
        // A dialog just closed is hidden until it is deleted.
        if (m_history && m_history->isVisible()) {
            m_history->raise();
            m_history->activateWindow();
            return;
        }
        m_history = new RateHistoryDialog(m_bank, m_addresses, Rate, this, m_currency);
        m_history->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_history, &RateHistoryDialog::rateChosen, this, &Form3::historyRateChosen);
        // The window's own Help > Keyboard Shortcuts, which the dialog's F1 stands in for.
        if (auto* keys = findChild<QAction*>(QStringLiteral("mnuKeys")))
            connect(m_history, &RateHistoryDialog::keysAsked, keys, &QAction::trigger);
        if (m_places) {
            const QString name = QStringLiteral("rate-history");
            restorePlace(*m_history, *m_places, name, frameMarginsOf(*this),
                         PlaceKept::PositionAndSize);
            keepPlace(*m_history, *m_places, name, PlaceKept::PositionAndSize);
        }
        m_history->open();
    });
}

void Form3::historyRateChosen(RateBank bank, const ReferenceRate& chosen) {
    // As with Change, the rate the user chose is newer than any being fetched.
    stopFetching();
    UseNewRate(chosen.rate, RateOrigin::Fetched(bank, chosen.day, chosen.rate));
}

void Form3::setFetching(bool fetching) {
    mnuTR->setEnabled(!fetching);
    Command3->setEnabled(!fetching);
    if (fetching)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void Form3::rateFetched(RateBank bank, const RateSeries& fetched) {
    setFetching(false);
    const ReferenceRate& latest = fetched.back();
    // The bank answered for the day of its latest rate: Rate History need not ask for it again.
    if (!m_addresses.keptFolder.empty()) {
        KeptRates kept;
        KeepFetched(m_addresses.keptFolder, bank, m_currency.code,
                    {latest.day, latest.day, {latest}}, kept);
    }
    UseNewRate(latest.rate, RateOrigin::Fetched(bank, latest.day, latest.rate));
}

void Form3::fetchFailed(const QString& problem) {
    setFetching(false);
    ShowError(m_prompts, *this, problem);
}

void Form3::Command2_Click() {
    const QString amount = TextLock1->Text();
    QString problem;
    if (amount.isEmpty()) {
        problem = tr("You must enter a value to convert");
    } else if (!m_hasRate) {
        //: %1 is the currency as a sentence writes it after an amount ("€EUR").
        problem = tr("There is no rate of %1 yet: set one with Change or Today's Rate first.")
                      .arg(CurrencyMark(m_currency));
    } else {
        const auto direction = Option1[0]->isChecked() ? currency::Direction::DollarsToShekels
                                                       : currency::Direction::ShekelsToDollars;
        try {
            Label3->setText(ConversionSentence(amount, Rate, direction, m_currency));
            return;
        } catch (const numeric::NumericError& error) {
            problem = error.kind() == numeric::NumericErrorKind::DivisionByZero
                          ? tr("The currency rate is 0: set a rate with Change first.")
                          : tr("The value is too large to convert.");
        }
    }
    ShowError(m_prompts, *this, problem);
    TextLock1->setFocus();
}
