// Each window opens where it was left, while that place still lies whole on a screen, and centred
// as before where it does not; Rate History keeps its size too.

#include "app/window_switcher.h"
#include "currency/form3.h"
#include "currency/rate_history_dialog.h"
#include "fake_prompts.h"
#include "frame/placement.h"
#include "modal_watchdog.h"
#include "rate_files.h"

#include <QAction>
#include <QMainWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(WindowId)

namespace {

QPoint centreOf(const QWidget& window) {
    return window.frameGeometry().center();
}

bool isCentred(const QWidget& window) {
    return (window.screen()->availableGeometry().center() - centreOf(window)).manhattanLength() <=
           4;
}

} // namespace

class WindowPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensWhereItWasLeftWhileThatFits_data();
    void opensWhereItWasLeftWhileThatFits();
    void notesWhereEachWindowWasLeft();
    void rateHistoryKeepsItsSizeAndPlace_data();
    void rateHistoryKeepsItsSizeAndPlace();

private:
    // The switcher showing the temperature window, or the window asked for.
    QMainWindow* start(WindowId id = WindowId::Form1);

    WindowPlaces m_places;
    FakePrompts m_prompts;
    std::unique_ptr<ModalWatchdog> m_watchdog;
    std::unique_ptr<WindowSwitcher> m_switcher;
};

void WindowPlacesTest::init() {
    m_places = {};
    m_watchdog = std::make_unique<ModalWatchdog>();
}

void WindowPlacesTest::cleanup() {
    m_switcher.reset();
    QCOMPARE(m_watchdog->closedDialogs, QStringList());
}

QMainWindow* WindowPlacesTest::start(WindowId id) {
    m_switcher = std::make_unique<WindowSwitcher>(m_prompts, &m_places);
    m_switcher->start();
    if (id != WindowId::Form1)
        m_switcher->SwitchTo(id);
    QMainWindow* window = m_switcher->current();
    if (window)
        (void)QTest::qWaitForWindowExposed(window);
    return window;
}

void WindowPlacesTest::opensWhereItWasLeftWhileThatFits_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("restored");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("temperature") << WindowId::Form1 << QStringLiteral("temperature")
                                 << QPoint(37, 41) << true;
    QTest::newRow("time") << WindowId::Form2 << QStringLiteral("time") << QPoint(12, 8) << true;
    // The screen that held it has gone, or the window would reach past the edge of this one.
    QTest::newRow("off every screen")
        << WindowId::Form1 << QStringLiteral("temperature") << QPoint(5000, 5000) << false;
    QTest::newRow("past the right edge") << WindowId::Form1 << QStringLiteral("temperature")
                                         << QPoint(screen.right() - 40, 10) << false;
    QTest::newRow("above the top") << WindowId::Form1 << QStringLiteral("temperature")
                                   << QPoint(10, screen.top() - 5) << false;
    // Each window has a place of its own.
    QTest::newRow("another window's place")
        << WindowId::Form1 << QStringLiteral("time") << QPoint(12, 8) << false;
}

void WindowPlacesTest::opensWhereItWasLeftWhileThatFits() {
    QFETCH(WindowId, window);
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(bool, restored);
    m_places.positions.insert(name, position);

    QMainWindow* shown = start(window);
    QVERIFY(shown);
    if (restored)
        QCOMPARE(shown->geometry().topLeft(), position);
    else
        QVERIFY2(isCentred(*shown), qPrintable(QStringLiteral("centre %1,%2")
                                                   .arg(centreOf(*shown).x())
                                                   .arg(centreOf(*shown).y())));
}

// Replaced by another window, closed through its title bar or by Exit: the place it stood at is
// noted each time.
void WindowPlacesTest::notesWhereEachWindowWasLeft() {
    QMainWindow* temperature = start();
    QVERIFY(temperature);
    temperature->move(50, 60);
    const QPoint temperatureAt = temperature->geometry().topLeft();
    m_switcher->SwitchTo(WindowId::Form2);
    QCOMPARE(m_places.positions.value(QStringLiteral("temperature")), temperatureAt);

    QMainWindow* time = m_switcher->current();
    QVERIFY(time && time != temperature);
    time->move(70, 80);
    const QPoint timeAt = time->geometry().topLeft();
    QSignalSpy ended(m_switcher.get(), &WindowSwitcher::lastWindowClosed);
    time->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(m_places.positions.value(QStringLiteral("time")), timeAt);

    // The next run opens each where it was left.
    QCOMPARE(start()->geometry().topLeft(), temperatureAt);
    m_switcher->SwitchTo(WindowId::Form2);
    QCOMPARE(m_switcher->current()->geometry().topLeft(), timeAt);
}

void WindowPlacesTest::rateHistoryKeepsItsSizeAndPlace_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("sizeKept");
    QTest::addColumn<bool>("positionKept");
    QTest::newRow("both fit") << QSize(520, 410) << QPoint(20, 30) << true << true;
    QTest::newRow("larger than any screen") << QSize(5000, 4000) << QPoint(20, 30) << false << true;
    QTest::newRow("off every screen") << QSize(520, 410) << QPoint(-6000, 30) << true << false;
}

// Its size comes back whenever it fits a screen; its place only where the window would lie whole
// on one, else the dialog opens over the currency window as before.
void WindowPlacesTest::rateHistoryKeepsItsSizeAndPlace() {
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    QFETCH(bool, sizeKept);
    QFETCH(bool, positionKept);
    const QString name = QStringLiteral("rate-history");
    m_places.sizes.insert(name, size);
    m_places.positions.insert(name, position);

    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("CC.ini")), "3.5|");
    // Nothing reaches beyond this machine: the fetch finds no helper there and fails in the dialog.
    RateAddresses addresses{QStringLiteral("http://127.0.0.1:9/boi"),
                            QStringLiteral("http://127.0.0.1:9/ecb"),
                            QStringLiteral("http://127.0.0.1:9/ecb90"), std::chrono::seconds(5)};
    Form3 window(m_prompts, folder.path(), addresses);
    window.keepPlacesIn(m_places);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    control<QAction>(window, "mnuRH")->trigger();
    auto* dialog = window.findChild<RateHistoryDialog*>();
    QVERIFY(dialog);
    m_watchdog->allow(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    if (sizeKept)
        QCOMPARE(dialog->size(), size);
    else
        // Its own size, which the screen holds.
        QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
    if (positionKept)
        QCOMPARE(dialog->geometry().topLeft(), position);
    else
        QVERIFY(dialog->geometry().topLeft() != position);

    dialog->resize(dialog->width() + 30, dialog->height() + 20);
    dialog->move(40, 50);
    const QRect left = dialog->geometry();
    dialog->reject();
    QCOMPARE(m_places.sizes.value(name), left.size());
    QCOMPARE(m_places.positions.value(name), left.topLeft());
}

QTEST_MAIN(WindowPlacesTest)
#include "window_places_test.moc"
