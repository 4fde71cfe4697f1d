// Geometry of the three windows: design twips become pixels, and at whatever font the desktop
// uses no caption is cut and no two controls overlap.

#include "frame/twips_layout.h"
#include "running_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

Q_DECLARE_METATYPE(WindowId)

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

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void twipsBecomePixels_data();
    void twipsBecomePixels();
    void aWideFontEnlargesTheLayout();

    void captionsFitAndControlsDoNotOverlap_data();
    void captionsFitAndControlsDoNotOverlap();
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

void WindowLayoutTest::captionsFitAndControlsDoNotOverlap_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("mode");
    QTest::newRow("temperature") << WindowId::Form1 << QString();
    QTest::newRow("time, number to time") << WindowId::Form2 << QString();
    QTest::newRow("time, time to number") << WindowId::Form2 << QStringLiteral("mnuTN");
    QTest::newRow("currency") << WindowId::Form3 << QString();
}

void WindowLayoutTest::captionsFitAndControlsDoNotOverlap() {
    QFETCH(WindowId, window);
    QFETCH(QString, mode);

    RunningProgram program;
    WindowSwitcher& switcher = program.switcher;
    if (window != WindowId::Form1)
        switcher.SwitchTo(window);
    QMainWindow* shown = switcher.current();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (!mode.isEmpty())
        shown->findChild<QAction*>(mode)->trigger();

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
    QVERIFY(program.watchdog.closedDialogs.isEmpty());
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
