// A long run of random use across the three windows and both modes of the time window. Whatever
// the user does, the program keeps exactly one window on screen until it is told to end, answers
// one action with at most one box (and a field check with at most one more) titled as its window
// is, never opens a real dialog behind the prompts' back (Rate History and the list of keys, its
// own, are closed as they open), keeps the numeric-entry fields to number characters, and keeps
// CC.ini whole and in step with the rate the currency window shows; with another currency chosen
// under Options > Currency, the window shows that currency's rate from rates.txt, or says it has
// none.
//
// MONKEY_SEED replays a run.

#include "monkey.h"

#include "app/window_switcher.h"
#include "controls/text_lock.h"
#include "currency/currency_sentences.h"
#include "currency/rate_history_dialog.h"
#include "fake_prompts.h"
#include "frame/shortcuts_dialog.h"
#include "modal_watchdog.h"
#include "rate_file/currency_choice.h"
#include "rate_file/currency_rates.h"
#include "rate_file/rate_format.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr int kActions = 20000;
constexpr std::size_t kLogLength = 40;

const QString kTemperatureCaption = QStringLiteral("Temprature converter");
const QString kCurrencyCaption = QStringLiteral("Currency Converter");
// Help > About's box, the same over every window.
const QString kAboutTitle = QStringLiteral("About Converter");
const QStringList kEveryScreen{kTemperatureCaption, QStringLiteral("Number to Time Converter"),
                               QStringLiteral("Time to Numbers Converter"), kCurrencyCaption};

// The switcher opens the currency window on CC.ini beside the program, here the test program.
QString ratePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CC.ini"));
}

// Every file the program keeps beside CC.ini, so that a run starts as a first start.
void removeTheProgramsFiles() {
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const char* name : {"CC.ini", "rate-source.txt", "rate-bank.txt", "rate-currency.txt",
                             "rates.txt", "window-places.txt"})
        QFile::remove(folder.filePath(QLatin1String(name)));
}

// Why the bytes of CC.ini are not a whole rate file, or nothing when they are one.
QString rateFileProblem(const QByteArray& bytes) {
    static const QRegularExpression whole(QStringLiteral("^-?[0-9.]+(E[+-][0-9]+)?\\|$"));
    if (!whole.match(QString::fromLatin1(bytes)).hasMatch())
        return QStringLiteral("CC.ini holds \"%1\"").arg(QString::fromLatin1(bytes));
    // Written by the program, the file is the exact text of the rate it gives back.
    const std::string again = currency::RateFileBytes(currency::RateFromFile(bytes.toStdString()));
    if (again != bytes.toStdString())
        return QStringLiteral("CC.ini holds \"%1\", which writes back as \"%2\"")
            .arg(QString::fromLatin1(bytes), QString::fromStdString(again));
    return {};
}

QString visibleWindowsProblem() {
    QStringList shown;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(topLevel) && topLevel->isVisible())
            shown << topLevel->windowTitle();
    }
    if (shown.size() == 1)
        return {};
    return QStringLiteral("windows on screen: [%1]").arg(shown.join(QLatin1String(", ")));
}

QString numericFieldProblem(const QMainWindow& window) {
    static const QRegularExpression typeable(QStringLiteral("^[0-9 .-]*$"));
    for (const TextLock* field : window.findChildren<TextLock*>()) {
        if (!typeable.match(field->Text()).hasMatch())
            return QStringLiteral("%1 holds \"%2\"").arg(field->objectName(), field->Text());
    }
    return {};
}

// The currency window shows the rate its file holds: the only writer of the file is that window.
QString currencyRateProblem(const QMainWindow& window, const QByteArray& stored) {
    const auto* label1 = window.findChild<QLabel*>(QStringLiteral("Label1"));
    if (!label1)
        return QStringLiteral("the currency window has no Label1");
    const QString expected = RateCaption(currency::RateFromFile(stored.toStdString()));
    if (label1->text() != expected)
        return QStringLiteral("Label1 reads \"%1\" while CC.ini holds \"%2\"")
            .arg(label1->text(), QString::fromLatin1(stored));
    return {};
}

// Why the currency window, converting another currency than the dollar, does not show the rate
// rates.txt holds for it, or that it has none; nothing when it does.
QString otherCurrencyProblem(const QMainWindow& window, const Currency& currency,
                             const CurrencyRates& kept) {
    const auto* label1 = window.findChild<QLabel*>(QStringLiteral("Label1"));
    const auto found = kept.find(currency.code);
    const QString expected =
        found == kept.end() ? NoRateCaption(currency) : RateCaption(found->second.rate, currency);
    if (!label1 || label1->text() != expected)
        return QStringLiteral("the currency window reads \"%1\", not \"%2\"")
            .arg(label1 ? label1->text() : QString(), expected);
    return {};
}

bool focusInAmountBox() {
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->objectName().startsWith(QLatin1String("Text2_"));
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void randomUseKeepsTheProgramSound();

private:
    void startProgram();
    void queueAnswerWhenNone();
    // What the program did in answer to the last action, for the log.
    QString outcome(qsizetype messagesBefore, qsizetype questionsBefore,
                    int unexpectedBefore) const;
    QString problemAfterAction(qsizetype messagesBefore, bool fieldMayCheck) const;
    void remember(int index, const QString& action);
    QString failure(int index, const QString& problem) const;

    quint32 m_seed = 0;

    std::unique_ptr<Monkey> m_monkey;
    // Each start of the program has prompts of its own, as each process has: File > Exit drops
    // the boxes of the run it ends. The current run's are the last.
    std::vector<std::unique_ptr<FakePrompts>> m_promptsOfEachRun;
    FakePrompts* m_prompts = nullptr;
    std::unique_ptr<WindowSwitcher> m_switcher;
    std::unique_ptr<ModalWatchdog> m_watchdog;
    bool m_ended = false;
    int m_answersQueued = 0;
    QString m_nextAnswer;
    std::deque<QString> m_log;
};

void MonkeyTest::initTestCase() {
    // The offscreen platform says so at every popup it cannot grab for; the program is not at
    // fault, and thousands of lines would bury the report.
    static const QtMessageHandler forward = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                forward(type, context, message);
        });
    bool valid = true;
    m_seed = qEnvironmentVariableIsSet("MONKEY_SEED")
                 ? qEnvironmentVariable("MONKEY_SEED").toUInt(&valid)
                 : QRandomGenerator::system()->generate();
    QVERIFY2(valid, "MONKEY_SEED must be a whole number below 2^32");
    qInfo("monkey seed %u (replay with MONKEY_SEED=%u)", m_seed, m_seed);
}

void MonkeyTest::init() {
    removeTheProgramsFiles();
    m_monkey = std::make_unique<Monkey>(m_seed);
    m_watchdog = std::make_unique<ModalWatchdog>();
    m_log.clear();
    startProgram();
}

void MonkeyTest::cleanup() {
    m_switcher.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_watchdog.reset();
    m_promptsOfEachRun.clear();
    m_prompts = nullptr;
    m_monkey.reset();
    removeTheProgramsFiles();
}

void MonkeyTest::startProgram() {
    m_ended = false;
    m_promptsOfEachRun.push_back(std::make_unique<FakePrompts>());
    m_prompts = m_promptsOfEachRun.back().get();
    m_answersQueued = 0;
    m_switcher = std::make_unique<WindowSwitcher>(*m_prompts);
    connect(m_switcher.get(), &WindowSwitcher::lastWindowClosed, this, [this] { m_ended = true; });
    m_switcher->start();
    QCoreApplication::processEvents();
}

// Keeps one answer ready for the rate prompt most of the time; a prompt met with none is
// cancelled, as FakePrompts does.
void MonkeyTest::queueAnswerWhenNone() {
    const int answered = int(m_prompts->questions.size()) - m_prompts->unexpectedQuestions;
    if (m_answersQueued > answered || !m_monkey->chance(85))
        return;
    const std::optional<QString> answer = m_monkey->answer();
    if (answer) {
        m_prompts->queueAnswer(*answer);
        m_nextAnswer = QLatin1Char('"') + *answer + QLatin1Char('"');
    } else {
        m_prompts->queueCancel();
        m_nextAnswer = QStringLiteral("Cancel");
    }
    ++m_answersQueued;
}

QString MonkeyTest::outcome(qsizetype messagesBefore, qsizetype questionsBefore,
                            int unexpectedBefore) const {
    QString seen;
    for (qsizetype i = questionsBefore; i < m_prompts->questions.size(); ++i)
        seen += QStringLiteral(" -> prompt");
    if (m_prompts->questions.size() > questionsBefore)
        seen += m_prompts->unexpectedQuestions > unexpectedBefore
                    ? QStringLiteral(" unanswered")
                    : QStringLiteral(" answered ") + m_nextAnswer.left(40);
    for (qsizetype i = messagesBefore; i < m_prompts->messages.size(); ++i)
        seen +=
            QStringLiteral(" -> box \"%1\"").arg(m_prompts->messages[i].text.simplified().left(60));
    return seen;
}

QString MonkeyTest::problemAfterAction(qsizetype messagesBefore, bool fieldMayCheck) const {
    if (!m_watchdog->closedDialogs.isEmpty())
        return QStringLiteral("a real dialog opened: ") +
               m_watchdog->closedDialogs.join(QLatin1String(", "));
    const qsizetype boxes = m_prompts->messages.size() - messagesBefore;
    if (boxes > (fieldMayCheck ? 2 : 1))
        return QStringLiteral("%1 boxes for one action").arg(boxes);

    QFile file(ratePath());
    QByteArray stored;
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("CC.ini cannot be read");
        stored = file.readAll();
        if (QString problem = rateFileProblem(stored); !problem.isEmpty())
            return problem;
    }

    QMainWindow* window = m_switcher->current();
    if (m_ended)
        return window ? QStringLiteral("the program ended with a window still open") : QString();
    if (!window)
        return QStringLiteral("no window is open, yet the program did not end");
    if (!window->isVisible())
        return QStringLiteral("the current window \"%1\" is hidden").arg(window->windowTitle());
    if (QString problem = visibleWindowsProblem(); !problem.isEmpty())
        return problem;
    if (QString problem = numericFieldProblem(*window); !problem.isEmpty())
        return problem;
    // A box is titled with the caption of the window that shows it, the temperature window's
    // trap and the About box excepted.
    const QString title = window->windowTitle() == kTemperatureCaption ? QStringLiteral("Error")
                                                                       : window->windowTitle();
    for (qsizetype i = messagesBefore; i < m_prompts->messages.size(); ++i) {
        if (m_prompts->messages[i].title != title && m_prompts->messages[i].title != kAboutTitle)
            return QStringLiteral("a box titled \"%1\" over \"%2\"")
                .arg(m_prompts->messages[i].title, window->windowTitle());
    }
    if (window->windowTitle() == kCurrencyCaption) {
        const std::string rateFile = ratePath().toStdString();
        const Currency chosen = ReadCurrencyChoice(CurrencyChoicePathBeside(rateFile));
        if (chosen.code != UsDollar().code)
            return otherCurrencyProblem(*window, chosen,
                                        ReadCurrencyRates(CurrencyRatesPathBeside(rateFile)));
        if (!file.exists())
            return QStringLiteral("the currency window is open without CC.ini");
        return currencyRateProblem(*window, stored);
    }
    return {};
}

void MonkeyTest::remember(int index, const QString& action) {
    m_log.push_back(QStringLiteral("%1: %2").arg(index).arg(action));
    if (m_log.size() > kLogLength)
        m_log.pop_front();
}

QString MonkeyTest::failure(int index, const QString& problem) const {
    QString report = QStringLiteral("after action %1 of seed %2: %3\nlast actions:")
                         .arg(index)
                         .arg(m_seed)
                         .arg(problem);
    for (const QString& line : m_log)
        report += QStringLiteral("\n  ") + line;
    return report;
}

void MonkeyTest::randomUseKeepsTheProgramSound() {
    QMap<QString, int> actionsOn;
    int restarts = 0;
    for (int index = 0; index < kActions; ++index) {
        queueAnswerWhenNone();
        QMainWindow* window = m_switcher->current();
        actionsOn[window->windowTitle()]++;
        const bool fieldMayCheck = focusInAmountBox();
        const qsizetype messagesBefore = m_prompts->messages.size();
        const qsizetype questionsBefore = m_prompts->questions.size();
        const int unexpectedBefore = m_prompts->unexpectedQuestions;

        QString action = m_monkey->act(*window);
        // Rate History and the list of keys are dialogs of the program's own: the user looks at
        // them and closes them.
        QPointer<QDialog> own = window->findChild<RateHistoryDialog*>();
        if (!own)
            own = window->findChild<ShortcutsDialog*>();
        m_watchdog->allow(own);
        // Twice: a field check is queued behind the focus change that asks for it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (own) {
            action += QStringLiteral(" -> ") + own->windowTitle() + QStringLiteral(", closed");
            own->reject();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        remember(index, action + outcome(messagesBefore, questionsBefore, unexpectedBefore));
        if (QString problem = problemAfterAction(messagesBefore, fieldMayCheck); !problem.isEmpty())
            QFAIL(qPrintable(failure(index, problem)));

        if (m_ended) {
            // The user starts the program again, now and then after deleting its rate.
            ++restarts;
            m_switcher.reset();
            if (m_monkey->chance(30))
                QFile::remove(ratePath());
            startProgram();
            remember(index, QStringLiteral("program started again"));
        }
    }

    QStringList visits;
    for (auto screen = actionsOn.cbegin(); screen != actionsOn.cend(); ++screen)
        visits << QStringLiteral("%1: %2").arg(screen.key()).arg(screen.value());
    qInfo("actions per window: %s", qPrintable(visits.join(QLatin1String("; "))));
    qsizetype boxes = 0, prompts = 0;
    int unanswered = 0;
    for (const auto& run : m_promptsOfEachRun) {
        boxes += run->messages.size();
        prompts += run->questions.size();
        unanswered += run->unexpectedQuestions;
    }
    qInfo("%d restarts, %lld boxes, %lld prompts of which %d met no answer", restarts,
          qlonglong(boxes), qlonglong(prompts), unanswered);
    // A run that never reached a window, or never ended, would pass without testing it.
    for (const QString& screen : kEveryScreen)
        QVERIFY2(actionsOn.value(screen) > kActions / 50, qPrintable(screen));
    QVERIFY(restarts > 0);
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
