// The real message box and input prompt, closed by a zero-delay timer the way a user would.

#include "frame/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs action on the modal dialog as soon as it is up.
void whenModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        action(modal);
    });
}

} // namespace

class QtPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void messageShowsLineBreaksTitleAndIcon();
    void promptGivesTheTextOrNothingOnCancel();
};

void QtPromptsTest::messageShowsLineBreaksTitleAndIcon() {
    QtPrompts prompts;
    QString shownText, shownTitle;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shownText = box->text();
        shownTitle = box->windowTitle();
        shownIcon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    prompts.showMessage(nullptr, QStringLiteral("Currency Converter"),
                        QStringLiteral("Error!\r\n\r\nYou must enter a value to convert"),
                        Prompts::Icon::Critical);
    QCOMPARE(shownText, QStringLiteral("Error!\n\nYou must enter a value to convert"));
    QCOMPARE(shownTitle, QStringLiteral("Currency Converter"));
    QCOMPARE(shownIcon, QMessageBox::Critical);
}

void QtPromptsTest::promptGivesTheTextOrNothingOnCancel() {
    QtPrompts prompts;
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Currency"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Enter new currency please"));
        dialog->setTextValue(QStringLiteral("4.21"));
        dialog->accept();
    });
    QCOMPARE(prompts.askText(nullptr, QStringLiteral("Enter new currency please"),
                             QStringLiteral("New Currency"), QString()),
             std::optional<QString>(QStringLiteral("4.21")));

    whenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(prompts.askText(nullptr, QStringLiteral("Enter new currency please"),
                             QStringLiteral("New Currency"), QString()),
             std::nullopt);
}

QTEST_MAIN(QtPromptsTest)
#include "qt_prompts_test.moc"
