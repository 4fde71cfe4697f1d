// The real message box and input prompt, closed by a zero-delay timer the way a user would.

#include "frame/qt_prompts.h"
#include "frame/translations.h"
#include "when_modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

enum class Dialog { Message, Prompt };
// Where the window on screen is, if any: the dialog's parent, or a window shown while the parent,
// still being built, is not.
enum class Shown { Parent, OtherWindow, Nothing };

// Shows the message box or the input prompt with this title and parent, and gives its frame and
// width, and whether it kept that width when it laid itself out again while it was up.
struct ShownDialog {
    QRect frame;
    int width = 0;
    bool keptWidth = false;
};

ShownDialog showDialog(Dialog dialog, const QString& title, QWidget* parent) {
    ShownDialog shown;
    whenModal([&shown](QWidget* modal) {
        shown.frame = modal->frameGeometry();
        shown.width = modal->width();
        QEvent layoutRequest(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(modal, &layoutRequest);
        shown.keptWidth = modal->width() == shown.width;
        qobject_cast<QDialog*>(modal)->reject();
    });
    QtPrompts prompts;
    if (dialog == Dialog::Message)
        prompts.showMessage(parent, title, QStringLiteral("6: Overflow"), Prompts::Icon::Critical);
    else
        (void)prompts.askText(parent, QStringLiteral("Enter new currency please"), title,
                              QString());
    return shown;
}

// A desktop theme that gives dialog buttons icons, as many do; the offscreen platform gives none.
class ButtonIconsStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Opens the message box or the input prompt; gives what the prompt gave, nothing for a message.
std::optional<QString> openBox(Prompts& prompts, Dialog dialog) {
    if (dialog == Dialog::Prompt)
        return prompts.askText(nullptr, QStringLiteral("Enter new currency please"),
                               QStringLiteral("New Currency"), QString());
    prompts.showMessage(nullptr, QStringLiteral("Currency Converter"), QStringLiteral("m"),
                        Prompts::Icon::Critical);
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Dialog)
Q_DECLARE_METATYPE(Shown)

class QtPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void messageShowsLineBreaksTitleAndIcon();
    void promptGivesTheTextOrNothingOnCancel();
    void dialogsAppearOverTheWindowOnScreen_data();
    void dialogsAppearOverTheWindowOnScreen();
    void dialogsAreWideEnoughForTheirTitle_data();
    void dialogsAreWideEnoughForTheirTitle();
    void buttonsShowTheirWholeLabel_data();
    void buttonsShowTheirWholeLabel();
    void workAfterBoxesWaitsForTheCodeThatOpenedTheBox();
    void droppedBoxesCloseAndNoneOpensAgain_data();
    void droppedBoxesCloseAndNoneOpensAgain();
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

void QtPromptsTest::dialogsAppearOverTheWindowOnScreen_data() {
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<Shown>("shown");

    QTest::newRow("message over its parent") << Dialog::Message << Shown::Parent;
    // A window asks for its rate while it is being built, before it is shown.
    QTest::newRow("message from a window not shown yet") << Dialog::Message << Shown::OtherWindow;
    QTest::newRow("message with no window shown") << Dialog::Message << Shown::Nothing;
    QTest::newRow("prompt over its parent") << Dialog::Prompt << Shown::Parent;
    QTest::newRow("prompt from a window not shown yet") << Dialog::Prompt << Shown::OtherWindow;
    QTest::newRow("prompt with no window shown") << Dialog::Prompt << Shown::Nothing;
}

// Centred over the window on screen, which is off the screen's centre, whether or not that is the
// dialog's parent; centred on the screen when no window is shown.
void QtPromptsTest::dialogsAppearOverTheWindowOnScreen() {
    QFETCH(Dialog, dialog);
    QFETCH(Shown, shown);

    QWidget onScreen;
    QWidget notShown;
    QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    if (shown != Shown::Nothing) {
        onScreen.setGeometry(QRect(centre + QPoint(20, 40), QSize(300, 200)));
        onScreen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&onScreen));
        centre = onScreen.frameGeometry().center();
    }
    const QRect frame =
        showDialog(dialog, QStringLiteral("Error"), shown == Shown::Parent ? &onScreen : &notShown)
            .frame;
    QVERIFY2((frame.center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("dialog centred at %1,%2, expected %3,%4")
                            .arg(frame.center().x())
                            .arg(frame.center().y())
                            .arg(centre.x())
                            .arg(centre.y())));
}

void QtPromptsTest::dialogsAreWideEnoughForTheirTitle_data() {
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<QString>("title");

    // The temperature window's overflow box: a short text, and a title cut on a framed desktop.
    QTest::newRow("short message") << Dialog::Message << QStringLiteral("Error");
    QTest::newRow("long title") << Dialog::Message << QStringLiteral("Temprature converter");
    QTest::newRow("prompt") << Dialog::Prompt << QStringLiteral("New Currency");
}

// A window manager draws the title in bold, beside the window's icon and three buttons, in the
// frame; those need about eight lines' height.
void QtPromptsTest::dialogsAreWideEnoughForTheirTitle() {
    QFETCH(Dialog, dialog);
    QFETCH(QString, title);

    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const ShownDialog shown = showDialog(dialog, title, nullptr);
    QCOMPARE_GE(shown.width, metrics.horizontalAdvance(title) + 8 * metrics.height());
    QVERIFY(shown.keptWidth);
}

void QtPromptsTest::buttonsShowTheirWholeLabel_data() {
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "he", "ar", "ru"}) {
        QTest::addRow("message, %s", language) << Dialog::Message << language;
        QTest::addRow("prompt, %s", language) << Dialog::Prompt << language;
    }
}

// Each button holds its label, and its icon beside it where it has one. Right to left the style
// would draw the icon over the label's room, so there a button has none.
void QtPromptsTest::buttonsShowTheirWholeLabel() {
    QFETCH(Dialog, dialog);
    QFETCH(QString, language);
    QApplication::setStyle(new ButtonIconsStyle);
    installTranslations(QLocale(language));
    QStringList cut;
    whenModal([&cut](QWidget* modal) {
        const QStyle* style = modal->style();
        for (const QAbstractButton* button :
             modal->findChild<QDialogButtonBox*>()->findChildren<QAbstractButton*>()) {
            if (button->isRightToLeft() && !button->icon().isNull())
                cut.append(button->text() + QStringLiteral(" has an icon right to left"));
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + icon +
                               2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            if (button->width() < needed)
                cut.append(QStringLiteral("%1 is %2 pixels wide of %3")
                               .arg(button->text())
                               .arg(button->width())
                               .arg(needed));
        }
        qobject_cast<QDialog*>(modal)->reject();
    });
    QtPrompts prompts;
    openBox(prompts, dialog);
    installTranslations(QLocale(QLocale::English));
    QApplication::setStyle(QStringLiteral("fusion"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// The code that opened a box goes on with the window behind it once the box returns: work that
// would close that window runs after it, in the order asked, and not at all once its context is
// gone.
void QtPromptsTest::workAfterBoxesWaitsForTheCodeThatOpenedTheBox() {
    QtPrompts prompts;
    QObject context;
    QStringList done;
    const auto note = [&done](const char* what) { return [&done, what] { done << what; }; };
    prompts.afterBoxes(context, note("with no box up"));
    QCOMPARE(done, QStringList{QStringLiteral("with no box up")});

    whenModal([&](QWidget* modal) {
        prompts.afterBoxes(context, note("first"));
        QObject gone;
        prompts.afterBoxes(gone, note("for a context gone"));
        prompts.afterBoxes(context, note("second"));
        qobject_cast<QDialog*>(modal)->accept();
    });
    openBox(prompts, Dialog::Message);
    done << QStringLiteral("the code after the box");
    prompts.afterBoxes(context, note("asked once the box was gone"));
    QTRY_COMPARE(done.size(), 5);
    QCOMPARE(done, (QStringList{QStringLiteral("with no box up"),
                                QStringLiteral("the code after the box"), QStringLiteral("first"),
                                QStringLiteral("second"),
                                QStringLiteral("asked once the box was gone")}));
}

void QtPromptsTest::droppedBoxesCloseAndNoneOpensAgain_data() {
    QTest::addColumn<Dialog>("dialog");
    QTest::newRow("message") << Dialog::Message;
    QTest::newRow("prompt with a rate typed") << Dialog::Prompt;
}

void QtPromptsTest::droppedBoxesCloseAndNoneOpensAgain() {
    QFETCH(Dialog, dialog);
    QtPrompts prompts;
    whenModal([&prompts](QWidget* modal) {
        if (auto* prompt = qobject_cast<QInputDialog*>(modal))
            prompt->setTextValue(QStringLiteral("4.21"));
        prompts.dropBoxes();
        QVERIFY(!modal->isVisible());
    });
    QCOMPARE(openBox(prompts, dialog), std::nullopt);
    QVERIFY(prompts.boxesDropped());

    // A box shown now would run its event loop, where this closes it.
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            modal->reject();
        }
    });
    QCOMPARE(openBox(prompts, Dialog::Prompt), std::nullopt);
    openBox(prompts, Dialog::Message);
    QCoreApplication::processEvents();
    QVERIFY(!shown);
}

QTEST_MAIN(QtPromptsTest)
#include "qt_prompts_test.moc"
