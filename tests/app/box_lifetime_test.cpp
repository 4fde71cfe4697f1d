// A window outlives the box it opened: the real message box and prompt, and a View item or File >
// Exit chosen on the window behind while the box is up, as an assistive technology reaches them
// through the box's modality. The currency window fetches from an address where nothing listens.

#include "app/window_switcher.h"
#include "frame/qt_prompts.h"
#include "rate_files.h"
#include "running_program.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

enum class Box { ChangePrompt, ErrorBox, FirstRunPrompt, FetchErrorBox };

// Runs action on the modal dialog once it is up, from inside its own event loop: at once for a box
// opened by the action that asks for it, later for one that waits for an answer from elsewhere.
void whenModalUp(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->deleteLater();
            poll->stop();
            action(modal);
        }
    });
    poll->start(10);
}

// An address on this machine where nothing listens.
QByteArray closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return "http://127.0.0.1:" + QByteArray::number(port) + "/rates.csv";
}

} // namespace

Q_DECLARE_METATYPE(Box)

class BoxLifetimeTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void aWindowOutlivesItsBox_data();
    void aWindowOutlivesItsBox();
};

void BoxLifetimeTest::cleanup() {
    QFile::remove(RunningProgram::rateFile());
    qunsetenv("CONVERTER_BOI_URL");
}

void BoxLifetimeTest::aWindowOutlivesItsBox_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("item");       // chosen on the window behind the box while it is up
    QTest::addColumn<QString>("shownAfter"); // the window on screen after; none: the program ended
    QTest::addColumn<QByteArray>("rateAfter"); // CC.ini after; null: none

    const QString temperature = QStringLiteral("Temprature converter");
    const QString time = QStringLiteral("Number to Time Converter");
    const QByteArray kept("4.21|");
    // The prompts are answered with 9, and that answer is taken unless the program ends.
    QTest::newRow("Change prompt, View")
        << Box::ChangePrompt << "mnuTC" << temperature << QByteArray("9|");
    QTest::newRow("Change prompt, Exit") << Box::ChangePrompt << "mnuExit" << QString() << kept;
    QTest::newRow("error box, View") << Box::ErrorBox << "mnuNTC" << time << kept;
    QTest::newRow("error box, Exit") << Box::ErrorBox << "mnuExit" << QString() << kept;
    // The box that says why today's rate could not be fetched opens when the fetch ends, from the
    // event loop: the window behind goes only once it has returned.
    QTest::newRow("Today's Rate error box, View")
        << Box::FetchErrorBox << "mnuTC" << temperature << kept;
    QTest::newRow("Today's Rate error box, Exit")
        << Box::FetchErrorBox << "mnuExit" << QString() << kept;
    // The temperature window is still on screen while the currency window, opening, asks.
    QTest::newRow("first-run prompt, View")
        << Box::FirstRunPrompt << "mnuNTC" << time << QByteArray("9|");
    QTest::newRow("first-run prompt, Exit")
        << Box::FirstRunPrompt << "mnuExit" << QString() << QByteArray();
}

void BoxLifetimeTest::aWindowOutlivesItsBox() {
    QFETCH(Box, box);
    QFETCH(QString, item);
    QFETCH(QString, shownAfter);
    QFETCH(QByteArray, rateAfter);

    QFile::remove(RunningProgram::rateFile());
    qputenv("CONVERTER_BOI_URL", closedPort());
    if (box != Box::FirstRunPrompt)
        writeFile(RunningProgram::rateFile(), "4.21|");
    QtPrompts prompts;
    WindowSwitcher switcher(prompts);
    QSignalSpy ended(&switcher, &WindowSwitcher::lastWindowClosed);
    switcher.start();
    if (box != Box::FirstRunPrompt)
        switcher.SwitchTo(WindowId::Form3);
    QPointer<QMainWindow> behind = switcher.current();
    QVERIFY(QTest::qWaitForWindowActive(behind));

    bool wasUp = false;
    whenModalUp([&](QWidget* modal) {
        wasUp = true;
        if (auto* field = modal->findChild<QLineEdit*>())
            field->setText(QStringLiteral("9"));
        behind->findChild<QAction*>(item)->trigger();
        // Answered from the box's own event loop, as the user would; Exit has closed it already.
        QTimer::singleShot(0, modal, [modal] {
            if (modal->isVisible())
                qobject_cast<QDialog*>(modal)->accept();
        });
    });
    switch (box) {
    case Box::ChangePrompt:
        behind->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        break;
    case Box::ErrorBox: // Convert with no amount
        behind->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        break;
    case Box::FirstRunPrompt:
        switcher.SwitchTo(WindowId::Form3);
        break;
    case Box::FetchErrorBox:
        behind->findChild<QAction*>(QStringLiteral("mnuTR"))->trigger();
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(wasUp, 30000);

    if (shownAfter.isEmpty()) {
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(!switcher.current());
        QTRY_VERIFY(!behind);
    } else {
        QTRY_VERIFY(switcher.current() && switcher.current()->windowTitle() == shownAfter);
        QVERIFY(switcher.current()->isVisible());
        QCOMPARE(ended.count(), 0);
    }
    QCOMPARE(fileBytes(RunningProgram::rateFile()), rateAfter);
}

QTEST_MAIN(BoxLifetimeTest)
#include "box_lifetime_test.moc"
