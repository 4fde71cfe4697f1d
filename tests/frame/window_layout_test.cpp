// Geometry of the three windows: design twips become pixels, and at whatever font the desktop
// uses, in every language, no caption is cut, no two controls overlap and every number box shows
// the longest entry it takes. Right to left every window is the mirror image of itself left to
// right, and an empty number box waits at its right edge.

#include "frame/twips_layout.h"
#include "running_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <map>
#include <memory>

Q_DECLARE_METATYPE(WindowId)
Q_DECLARE_METATYPE(Reading)

namespace {

// Pixels a control needs beside its caption text.
int chromeWidth(const QWidget& control) {
    const QStyle* style = control.style();
    if (qobject_cast<const QRadioButton*>(&control))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
    if (qobject_cast<const QCheckBox*>(&control))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
    if (qobject_cast<const QPushButton*>(&control))
        return 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
    return 0;
}

QString captionOf(const QWidget& control) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(&control))
        text = label->text();
    return text.remove(QLatin1Char('&'));
}

QList<QWidget*> visibleControls(QMainWindow& window) {
    QList<QWidget*> controls;
    for (QWidget* child :
         window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->objectName() != QLatin1String("Frame1"))
            controls.append(child);
    }
    return controls;
}

// Fills the window's result with the longest text it shows: every unit of the breakdown with a
// two-digit count, every amount at its largest, a long conversion.
void showLongestResult(QMainWindow& window, WindowId id, const QString& mode) {
    const auto click = [&window](const QString& name) {
        window.findChild<QPushButton*>(name)->click();
    };
    const auto type = [&window](const QString& name, const QString& text) {
        auto* box = window.findChild<QWidget*>(name);
        qobject_cast<QLineEdit*>(box->focusProxy() ? box->focusProxy() : box)->setText(text);
    };
    if (id == WindowId::Form3) {
        type(QStringLiteral("TextLock1"), QStringLiteral("-123456789.123"));
        click(QStringLiteral("Command2"));
    } else if (mode.isEmpty()) {
        type(QStringLiteral("Text1"), QStringLiteral("987033599"));
        click(QStringLiteral("Command1"));
    } else {
        const int largest[] = {32, 11, 51, 6, 23, 59, 59};
        for (int row = 0; row < 7; ++row) {
            window.findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(row))->setChecked(true);
            type(QStringLiteral("Text2_%1").arg(row), QString::number(largest[row]));
        }
        click(QStringLiteral("Command3"));
    }
}

// The text boxes of the controls, the box inside a numeric-entry field included.
QList<QLineEdit*> boxesOf(const QList<QWidget*>& controls) {
    QList<QLineEdit*> boxes;
    for (QWidget* control : controls) {
        if (auto* box =
                qobject_cast<QLineEdit*>(control->focusProxy() ? control->focusProxy() : control))
            boxes.append(box);
    }
    return boxes;
}

// Where the caret of the box is drawn, once the box has laid out its text.
QRect caretOf(QLineEdit& box) {
    (void)box.grab();
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

// An empty box puts its caret at the edge the window reads from.
QString caretMisplaced(QLineEdit& box) {
    if (!box.text().isEmpty())
        return QString();
    const QRect caret = caretOf(box);
    const bool atRight = caret.center().x() > box.width() / 2;
    if (atRight == box.isRightToLeft())
        return QString();
    return QStringLiteral("%1's empty caret is at x %2 of %3")
        .arg(box.objectName())
        .arg(caret.x())
        .arg(box.width());
}

// A box of limited length shows its longest entry, in its widest digits, without scrolling: the
// caret moves from the first digit to past the last by the whole width of the text.
QString longestEntryCut(QLineEdit& box) {
    if (box.maxLength() >= 32767)
        return QString();
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (box.fontMetrics().horizontalAdvance(QLatin1Char(digit)) >
            box.fontMetrics().horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    const QString entry(box.maxLength(), widest);
    box.setText(entry);
    box.setCursorPosition(0);
    const int start = caretOf(box).x();
    box.setCursorPosition(entry.size());
    const int shown = caretOf(box).x() - start;
    const int needed = box.fontMetrics().horizontalAdvance(entry);
    if (shown == needed)
        return QString();
    return QStringLiteral("%1 shows %2 px of its %3 px entry %4")
        .arg(box.objectName())
        .arg(shown)
        .arg(needed)
        .arg(entry);
}

// Shows a window of a running program and triggers the menu items given, in order.
QMainWindow* showWindow(RunningProgram& program, WindowId window, const QStringList& items) {
    if (window != WindowId::Form1)
        program.switcher.SwitchTo(window);
    QMainWindow* shown = program.switcher.current();
    if (!QTest::qWaitForWindowExposed(shown))
        return nullptr;
    for (const QString& item : items)
        shown->findChild<QAction*>(item)->trigger();
    return shown;
}

// A control's place in its parent, and the width of the parent it is mirrored in.
struct Place {
    QRect geometry;
    int parentWidth;
};

QRect mirrored(const Place& place) {
    const QRect& geometry = place.geometry;
    return {place.parentWidth - geometry.x() - geometry.width(), geometry.y(), geometry.width(),
            geometry.height()};
}

// The client area's size and every named control, shown or hidden, by its parent's name and its
// own, as a window is laid out when read one way. The program is run anew for it, as a window
// takes its direction when it opens.
struct Laid {
    bool rightToLeft = false;
    QSize client;
    std::map<QString, Place> places;
};

Laid layOut(const Reading& reading, WindowId window, const QStringList& items,
            const QString& newRate) {
    const std::unique_ptr<RunningProgram> program = runIn(reading);
    QMainWindow* shown = showWindow(*program, window, items);
    if (!shown)
        return {};
    if (!newRate.isEmpty()) {
        program->prompts.queueAnswer(newRate);
        shown->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
    Laid laid{shown->isRightToLeft(), shown->centralWidget()->size(), {}};
    for (const QWidget* control : shown->centralWidget()->findChildren<QWidget*>()) {
        const QWidget* parent = control->parentWidget();
        if (!control->objectName().isEmpty())
            laid.places[parent->objectName() + QLatin1Char('/') + control->objectName()] = {
                control->geometry(), parent->width()};
    }
    return laid;
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void twipsBecomePixels_data();
    void twipsBecomePixels();
    void aWideFontEnlargesTheLayout();
    void aLabelRunningOutOfTheWindowEnlargesTheLayout_data();
    void aLabelRunningOutOfTheWindowEnlargesTheLayout();
    void rightToLeftMirrorsTheDesign_data();
    void rightToLeftMirrorsTheDesign();

    void captionsFitAndControlsDoNotOverlap_data();
    void captionsFitAndControlsDoNotOverlap();
    void rightToLeftMirrorsEveryWindow_data();
    void rightToLeftMirrorsEveryWindow();
    void indicatorsAndMenusStandOnTheRightInRightToLeft_data();
    void indicatorsAndMenusStandOnTheRightInRightToLeft();
};

void WindowLayoutTest::twipsBecomePixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("pixels");
    QTest::newRow("one pixel") << 15 << 1.0 << 1;
    QTest::newRow("form1 width") << 4080 << 1.0 << 272;
    QTest::newRow("rounds to nearest") << 1125 << 1.0 << 75;
    QTest::newRow("half a pixel rounds up") << 1358 << 1.0 << 91; // 90.53
    QTest::newRow("negative left of the separator") << -500 << 1.0 << -33;
    QTest::newRow("scaled") << 4080 << 1.25 << 340;
}

void WindowLayoutTest::twipsBecomePixels() {
    QFETCH(int, twips);
    QFETCH(double, scale);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips, scale), pixels);
}

void WindowLayoutTest::aWideFontEnlargesTheLayout() {
    QWidget surface;
    QPushButton button(QStringLiteral("Copy to clipboard"), &surface);
    QFont wide = button.font();
    wide.setPointSizeF(wide.pointSizeF() * 3);
    button.setFont(wide);

    TwipsLayout layout(surface);
    layout.place(button, {60, 60, 1425, 285});
    layout.apply();
    layout.setClientSize(3000, 1000);

    QVERIFY(layout.scale() > 1.0);
    QVERIFY(button.width() >= QFontMetrics(wide).horizontalAdvance(button.text()));
    QCOMPARE(surface.width(), twipsToPixels(3000, layout.scale()));
}

void WindowLayoutTest::aLabelRunningOutOfTheWindowEnlargesTheLayout_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// A translated caption can be longer than the design allows for: the label sized to it must not
// run out of the window.
void WindowLayoutTest::aLabelRunningOutOfTheWindowEnlargesTheLayout() {
    QFETCH(Qt::LayoutDirection, direction);
    QWidget surface;
    surface.setLayoutDirection(direction);
    QLabel label(QStringLiteral("A caption far longer than its place"), &surface);

    TwipsLayout layout(surface);
    layout.setClientSize(1500, 600);
    layout.place(label, {60, 60, 600, 195});
    layout.apply();

    QVERIFY(layout.scale() > 1.0);
    QCOMPARE(surface.width(), twipsToPixels(1500, layout.scale()));
    QVERIFY2(surface.rect().contains(label.geometry()),
             qPrintable(QStringLiteral("label at %1..%2 of %3")
                            .arg(label.x())
                            .arg(label.x() + label.width())
                            .arg(surface.width())));
}

void WindowLayoutTest::rightToLeftMirrorsTheDesign_data() {
    QTest::addColumn<bool>("clientSizeFirst");
    QTest::newRow("client size set first") << true;
    // The controls then follow the right edge when it moves.
    QTest::newRow("client size set last") << false;
}

void WindowLayoutTest::rightToLeftMirrorsTheDesign() {
    QFETCH(bool, clientSizeFirst);
    QWidget surface;
    surface.setLayoutDirection(Qt::RightToLeft);
    QPushButton button(QStringLiteral("Go"), &surface);
    QLabel label(QStringLiteral("Sized to its text, which is long"), &surface);

    TwipsLayout layout(surface);
    if (clientSizeFirst)
        layout.setClientSize(6000, 1500);
    layout.place(button, {60, 60, 1425, 285});
    layout.place(label, {150, 600, 300, 195});
    layout.apply();
    if (!clientSizeFirst)
        layout.setClientSize(6000, 1500);

    QCOMPARE(layout.scale(), 1.0);
    // Left edge = client width - left - width: 400 - 4 - 95.
    QCOMPARE(button.geometry(), QRect(301, 4, 95, 19));
    // A label sized to its text grows leftwards, from its right edge at 400 - 10.
    QVERIFY(label.width() > twipsToPixels(300));
    QCOMPARE(label.x() + label.width(), 390);

    // Grown again later, it keeps that edge.
    resizeFromTextStart(label, {label.width() + 20, label.height()});
    QCOMPARE(label.x() + label.width(), 390);
}

void WindowLayoutTest::captionsFitAndControlsDoNotOverlap_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<bool>("longestResult");
    const QString timeToNumber = QStringLiteral("mnuTN");
    for (const Reading& reading : kReadings) {
        const char* suffix = reading.rowSuffix;
        QTest::addRow("temperature%s", suffix) << WindowId::Form1 << QString() << reading << false;
        QTest::addRow("time, number to time%s", suffix)
            << WindowId::Form2 << QString() << reading << false;
        QTest::addRow("time, time to number%s", suffix)
            << WindowId::Form2 << timeToNumber << reading << false;
        QTest::addRow("currency%s", suffix) << WindowId::Form3 << QString() << reading << false;
        QTest::addRow("time, longest breakdown%s", suffix)
            << WindowId::Form2 << QString() << reading << true;
        QTest::addRow("time, largest total%s", suffix)
            << WindowId::Form2 << timeToNumber << reading << true;
        QTest::addRow("currency, long conversion%s", suffix)
            << WindowId::Form3 << QString() << reading << true;
    }
}

void WindowLayoutTest::captionsFitAndControlsDoNotOverlap() {
    QFETCH(WindowId, window);
    QFETCH(QString, mode);
    QFETCH(Reading, reading);
    QFETCH(bool, longestResult);

    const std::unique_ptr<RunningProgram> running = runIn(reading);
    RunningProgram& program = *running;
    QMainWindow* shown =
        showWindow(program, window, mode.isEmpty() ? QStringList() : QStringList{mode});
    QVERIFY(shown);
    QCOMPARE(shown->isRightToLeft(), reading.rightToLeft());
    if (longestResult)
        showLongestResult(*shown, window, mode);

    const QList<QWidget*> controls = visibleControls(*shown);
    QVERIFY(!controls.isEmpty());
    const QRect client = shown->centralWidget()->rect();
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        QVERIFY2(client.contains(control->geometry()), qPrintable(name + " leaves the window"));

        const QString caption = captionOf(*control);
        const QFontMetrics metrics(control->font());
        const auto* label = qobject_cast<QLabel*>(control);
        const bool oneLine = !label || !label->wordWrap();
        if (!caption.isEmpty() && oneLine) {
            const int needed = metrics.horizontalAdvance(caption) + chromeWidth(*control);
            QVERIFY2(needed <= control->width(),
                     qPrintable(QStringLiteral("%1 '%2' needs %3 px, has %4")
                                    .arg(name, caption)
                                    .arg(needed)
                                    .arg(control->width())));
        }
        if (!oneLine) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(name + " has more lines than room"));
        }
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QLabel*>(control)) {
            QVERIFY2(metrics.height() <= control->height(),
                     qPrintable(name + " is lower than its font"));
        }
        for (QWidget* other : controls) {
            QVERIFY2(other == control || !control->geometry().intersects(other->geometry()),
                     qPrintable(name + " overlaps " + other->objectName()));
        }
    }
    if (!longestResult) {
        for (QLineEdit* box : boxesOf(controls)) {
            const QString misplaced = caretMisplaced(*box);
            QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
            const QString cut = longestEntryCut(*box);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }
    QVERIFY(program.watchdog.closedDialogs.isEmpty());
    QVERIFY(program.prompts.messages.isEmpty());
}

void WindowLayoutTest::rightToLeftMirrorsEveryWindow_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QStringList>("items");
    // When not empty, the rate is changed to this once the window is shown.
    QTest::addColumn<QString>("newRate");
    // Read right to left; the same language left to right gives the places mirrored.
    QTest::addColumn<Reading>("reading");
    const QStringList timeToNumber{QStringLiteral("mnuTN")};
    for (const Reading& reading : {kMirroredEnglish, kHebrew, kArabic}) {
        const char* suffix = reading.rowSuffix;
        QTest::addRow("temperature%s", suffix)
            << WindowId::Form1 << QStringList() << QString() << reading;
        QTest::addRow("time, number to time%s", suffix)
            << WindowId::Form2 << QStringList() << QString() << reading;
        QTest::addRow("time, time to number%s", suffix)
            << WindowId::Form2 << timeToNumber << QString() << reading;
        QTest::addRow("time, back to number to time%s", suffix)
            << WindowId::Form2 << timeToNumber + QStringList{QStringLiteral("mnuNT")} << QString()
            << reading;
        QTest::addRow("currency%s", suffix)
            << WindowId::Form3 << QStringList() << QString() << reading;
        // The rate's caption grows with the rate, from where its text starts.
        QTest::addRow("currency, after a longer rate%s", suffix)
            << WindowId::Form3 << QStringList() << QStringLiteral("12345.67") << reading;
    }
}

void WindowLayoutTest::rightToLeftMirrorsEveryWindow() {
    QFETCH(WindowId, window);
    QFETCH(QStringList, items);
    QFETCH(QString, newRate);
    QFETCH(Reading, reading);

    const Reading sameLanguageLeftToRight{"", reading.language, Qt::LeftToRight};
    const Laid leftToRight = layOut(sameLanguageLeftToRight, window, items, newRate);
    const Laid rightToLeft = layOut(reading, window, items, newRate);

    QVERIFY(leftToRight.client.isValid());
    QVERIFY(!leftToRight.rightToLeft);
    QVERIFY(rightToLeft.rightToLeft);
    QCOMPARE(rightToLeft.client, leftToRight.client);
    QVERIFY(leftToRight.places.size() > 2);
    QCOMPARE(rightToLeft.places.size(), leftToRight.places.size());
    for (const auto& [name, place] : leftToRight.places) {
        QVERIFY2(rightToLeft.places.count(name), qPrintable(name));
        const Place& actual = rightToLeft.places.at(name);
        QCOMPARE(actual.parentWidth, place.parentWidth);
        const QRect expected = mirrored(place);
        QVERIFY2(actual.geometry == expected,
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5; its mirror is at %6,%7 %8x%9")
                                .arg(name)
                                .arg(actual.geometry.x())
                                .arg(actual.geometry.y())
                                .arg(actual.geometry.width())
                                .arg(actual.geometry.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
    }
}

void WindowLayoutTest::indicatorsAndMenusStandOnTheRightInRightToLeft_data() {
    QTest::addColumn<Reading>("reading");
    QTest::newRow("English, right to left") << kMirroredEnglish;
    QTest::newRow("Hebrew") << kHebrew;
    QTest::newRow("Arabic") << kArabic;
}

// The toolkit mirrors what the layout does not place: indicators stand on the right of their
// captions, the first menu stands at the right of the bar and menus open from the right.
void WindowLayoutTest::indicatorsAndMenusStandOnTheRightInRightToLeft() {
    QFETCH(Reading, reading);
    const struct {
        WindowId window;
        QStringList items;
    } windows[] = {
        {WindowId::Form1, {}}, {WindowId::Form2, {QStringLiteral("mnuTN")}}, {WindowId::Form3, {}}};
    for (const auto& [window, items] : windows) {
        const std::unique_ptr<RunningProgram> program = runIn(reading);
        QMainWindow* shown = showWindow(*program, window, items);
        QVERIFY(shown);
        QVERIFY(shown->isRightToLeft());

        int indicators = 0;
        for (QAbstractButton* button : shown->centralWidget()->findChildren<QAbstractButton*>()) {
            const bool option = qobject_cast<QRadioButton*>(button);
            if ((!option && !qobject_cast<QCheckBox*>(button)) || !button->isVisible())
                continue;
            QStyleOptionButton style;
            style.initFrom(button);
            style.text = button->text();
            const QRect indicator = button->style()->subElementRect(
                option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &style,
                button);
            const QRect caption = button->style()->subElementRect(
                option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style,
                button);
            QVERIFY2(indicator.left() > caption.right(), qPrintable(button->objectName()));
            ++indicators;
        }
        QVERIFY(indicators >= 2);

        // At the screen's right edge, so that even at a large scale factor there is room on the
        // left for a menu that opens from the right.
        const QRect screen = shown->screen()->availableGeometry();
        shown->move(screen.right() - shown->frameGeometry().width() + 1, screen.top());
        QMenuBar* bar = shown->menuBar();
        const QList<QAction*> titles = bar->actions();
        QVERIFY(titles.size() >= 2);
        QVERIFY(bar->actionGeometry(titles.first()).left() > bar->width() / 2);
        for (qsizetype i = 1; i < titles.size(); ++i)
            QVERIFY(bar->actionGeometry(titles[i]).right() <
                    bar->actionGeometry(titles[i - 1]).left());
        for (QAction* title : titles) {
            const QRect place = bar->actionGeometry(title);
            QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
            QMenu* menu = title->menu();
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QCOMPARE(menu->geometry().right(), bar->mapToGlobal(place.topRight()).x());
            menu->hide();
        }
    }
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
