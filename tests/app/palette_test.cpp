// Every window and dialog drawn with a dark palette and with a high-contrast one: each text in the
// colour the palette gives it, on the palette's background, so that none vanishes into it.

#include "currency/rate_history_dialog.h"
#include "frame/shortcuts_dialog.h"
#include "running_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QStyle>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(WindowId)

namespace {

QPalette paletteOf(const QColor& window, const QColor& text, const QColor& base,
                   const QColor& button, const QColor& highlight, const QColor& disabledText) {
    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, base);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// As a desktop's dark theme gives it.
QPalette darkPalette() {
    return paletteOf(QColor(43, 43, 43), QColor(230, 230, 230), QColor(30, 30, 30),
                     QColor(60, 60, 60), QColor(42, 130, 218), QColor(140, 140, 140));
}

// White on black, as a high-contrast theme gives it.
QPalette highContrastPalette() {
    return paletteOf(Qt::black, Qt::white, Qt::black, Qt::black, QColor(255, 255, 0),
                     QColor(0, 255, 0));
}

QString textOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget))
        return field->text();
    if (const auto* list = qobject_cast<const QListWidget*>(&widget))
        return list->count() > 0 ? list->item(0)->text() : QString();
    return {};
}

// The role a widget's text takes: an item view's items are drawn as text on its base.
QPalette::ColorRole inkOf(const QWidget& widget) {
    return qobject_cast<const QAbstractItemView*>(&widget) ? QPalette::Text
                                                           : widget.foregroundRole();
}

// Whether some pixel of image is colour, give or take the edges of letters drawn smooth.
bool holds(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <=
                60)
                return true;
        }
    }
    return false;
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void everyTextTakesThePalettesColours_data();
    void everyTextTakesThePalettesColours();

private:
    void checkDrawnFromPalette(QWidget& window);

    std::unique_ptr<RunningProgram> m_program;
};

void PaletteTest::initTestCase() {
    // Rate History asks its bank as it opens: nothing may reach beyond this machine.
    for (const char* bank : {"CONVERTER_BOI_URL", "CONVERTER_ECB_URL", "CONVERTER_ECB_SPAN_URL"})
        qputenv(bank, "http://127.0.0.1:9/");
}

void PaletteTest::cleanup() {
    m_program.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void PaletteTest::everyTextTakesThePalettesColours_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("opened"); // an item chosen in the window, whose dialog is checked
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {{"dark", darkPalette()}, {"high contrast", highContrastPalette()}};
    for (const auto& [name, palette] : palettes) {
        QTest::addRow("temperature, %s", name) << palette << WindowId::Form1 << QString();
        QTest::addRow("time, %s", name) << palette << WindowId::Form2 << QString();
        QTest::addRow("time to number, %s", name)
            << palette << WindowId::Form2 << QStringLiteral("mnuTN");
        QTest::addRow("currency, %s", name) << palette << WindowId::Form3 << QString();
        QTest::addRow("rate history, %s", name)
            << palette << WindowId::Form3 << QStringLiteral("mnuRH");
        QTest::addRow("keyboard shortcuts, %s", name)
            << palette << WindowId::Form1 << QStringLiteral("mnuKeys");
    }
}

void PaletteTest::everyTextTakesThePalettesColours() {
    QFETCH(QPalette, palette);
    QFETCH(WindowId, window);
    QFETCH(QString, opened);
    QApplication::setPalette(palette);
    m_program = std::make_unique<RunningProgram>();
    QMainWindow* shown = m_program->show(window);
    QVERIFY(shown);
    if (opened.isEmpty())
        return checkDrawnFromPalette(*shown);

    shown->findChild<QAction*>(opened)->trigger();
    // The time window changes its mode; the others open a dialog over the window.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (window == WindowId::Form2)
        return checkDrawnFromPalette(*shown);
    QVERIFY(dialog);
    m_program->watchdog.allow(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    checkDrawnFromPalette(*dialog);
    dialog->reject();
}

// No widget sets colours of its own, by palette or style sheet, and every text is drawn in the
// colour its role takes from the palette.
void PaletteTest::checkDrawnFromPalette(QWidget& window) {
    QVERIFY(qApp->styleSheet().isEmpty());
    const QImage whole = window.grab().toImage();
    QVERIFY(holds(whole, window.palette().color(QPalette::Window)));
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        const QByteArray name =
            widget->objectName().toUtf8() + ' ' + widget->metaObject()->className();
        QVERIFY2(!widget->testAttribute(Qt::WA_SetPalette), name);
        QVERIFY2(widget->styleSheet().isEmpty(), name);
        if (textOf(*widget).trimmed().isEmpty())
            continue;
        const QColor ink = widget->palette().color(inkOf(*widget));
        QVERIFY2(holds(widget->grab().toImage(), ink), name + " lacks " + ink.name().toLatin1());
    }
}

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
