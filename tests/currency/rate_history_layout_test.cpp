// Geometry of the Rate History dialog, at whatever scale factor the desktop gives (the test runs
// at 1, 1.25, 1.5 and 2), in English and in Hebrew: every control inside, none over another, no
// caption cut, the Day field's arrow at its far end from its label; right to left, the dialog is
// the mirror image of left to right, but for the time its chart draws from left to right.

#include "currency/day_field.h"
#include "currency/rate_chart.h"
#include "currency/rate_history_dialog.h"
#include "frame/shown_text.h"
#include "frame/translations.h"
#include "get_helper/network_get.h"

#include "history_answers.h"
#include "rate_files.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

Q_DECLARE_METATYPE(Qt::LayoutDirection)

namespace {

// The dialog's own controls, as they stand in it.
std::map<QString, QRect> placesIn(const QDialog& dialog) {
    std::map<QString, QRect> places;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !control->isVisible())
            continue;
        places[name] = QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
    }
    return places;
}

} // namespace

class RateHistoryLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void everyControlFits_data();
    void everyControlFits();
    void rightToLeftMirrorsTheDialog_data();
    void rightToLeftMirrorsTheDialog();

private:
    // The dialog read in language and direction, its rates fetched.
    RateHistoryDialog* open(QLocale::Language language, Qt::LayoutDirection direction);

    std::unique_ptr<RecordedServer> m_server;
    std::unique_ptr<RateHistoryDialog> m_dialog;
};

void RateHistoryLayoutTest::cleanup() {
    m_dialog.reset();
    m_server.reset();
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

RateHistoryDialog* RateHistoryLayoutTest::open(QLocale::Language language,
                                               Qt::LayoutDirection direction) {
    m_dialog.reset();
    QGuiApplication::setLayoutDirection(direction);
    installTranslations(QLocale(language));
    m_server = std::make_unique<RecordedServer>();
    m_server->reply = answerOf(RateBank::BankOfIsrael, recentRates());
    const RateAddresses addresses{m_server->url(QStringLiteral("/rates?format=csv")).toString(),
                                  QStringLiteral("none:"), QStringLiteral("none:"),
                                  std::chrono::seconds(30), StartNetworkGet};
    m_dialog = std::make_unique<RateHistoryDialog>(RateBank::BankOfIsrael, addresses, 4.21f);
    m_dialog->show();
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        return nullptr;
    auto* status = m_dialog->findChild<QLabel*>(QStringLiteral("Label2"));
    if (!QTest::qWaitFor([status] { return status->isHidden(); }, 20000))
        return nullptr;
    // The texts just shown are laid out when the event loop next turns.
    QCoreApplication::sendPostedEvents();
    return m_dialog.get();
}

void RateHistoryLayoutTest::everyControlFits_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("English") << QLocale::English << Qt::LeftToRight;
    QTest::newRow("English, right to left") << QLocale::English << Qt::RightToLeft;
    QTest::newRow("Hebrew") << QLocale::Hebrew << Qt::LayoutDirectionAuto;
    QTest::newRow("Arabic") << QLocale::Arabic << Qt::LayoutDirectionAuto;
    QTest::newRow("Russian") << QLocale::Russian << Qt::LeftToRight;
}

void RateHistoryLayoutTest::everyControlFits() {
    QFETCH(QLocale::Language, language);
    QFETCH(Qt::LayoutDirection, direction);
    RateHistoryDialog* dialog = open(language, direction);
    QVERIFY(dialog);
    QCOMPARE(dialog->isRightToLeft(), direction != Qt::LeftToRight);

    const std::map<QString, QRect> places = placesIn(*dialog);
    QVERIFY(places.size() >= 7);
    for (const auto& [name, place] : places) {
        QVERIFY2(dialog->rect().contains(place), qPrintable(name + " leaves the dialog"));
        for (const auto& [otherName, other] : places)
            QVERIFY2(name == otherName || !place.intersects(other),
                     qPrintable(name + " overlaps " + otherName));
        auto* control = dialog->findChild<QWidget*>(name);
        const QFontMetrics metrics(control->font());
        // A button as wide as its style draws its caption, a day field as its day needs.
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<DayField*>(control))
            QVERIFY2(control->width() >= control->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                    .arg(name)
                                    .arg(control->sizeHint().width())
                                    .arg(control->width())));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QVERIFY2(label->heightForWidth(label->width()) <= label->height() ||
                         (!label->wordWrap() &&
                          metrics.horizontalAdvance(label->text().remove(u'&')) <= label->width()),
                     qPrintable(name + " cuts its text"));
        }
    }
    // The day's text stands between its label and the arrow, which touches only the field.
    const auto placeOf = [dialog](const QWidget* part) {
        return QRect(part->mapTo(dialog, QPoint(0, 0)), part->size());
    };
    auto* day = dialog->findChild<DayField*>(QStringLiteral("Date1"));
    const QRect label = places.at(QStringLiteral("Label4"));
    const QRect text = placeOf(day->findChild<QLineEdit*>());
    const QRect arrow = placeOf(day->findChild<QToolButton*>());
    if (dialog->isRightToLeft())
        QVERIFY(arrow.right() < text.left() && text.right() < label.left());
    else
        QVERIFY(label.right() < text.left() && text.right() < arrow.left());
    QVERIFY(day->findChild<QLineEdit*>()->width() >=
            day->fontMetrics().horizontalAdvance(ShortDateText(QDate(2000, 12, 28))));
    // The chart's days stand inside it.
    auto* chart = dialog->findChild<RateChart*>(QStringLiteral("Chart1"));
    for (int i = 0; i < int(chart->series().size()); ++i)
        QVERIFY(chart->rect().contains(chart->pointAt(i).toPoint()));
}

void RateHistoryLayoutTest::rightToLeftMirrorsTheDialog_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::newRow("English") << QLocale::English;
    QTest::newRow("Hebrew") << QLocale::Hebrew;
}

void RateHistoryLayoutTest::rightToLeftMirrorsTheDialog() {
    QFETCH(QLocale::Language, language);
    RateHistoryDialog* dialog = open(language, Qt::LeftToRight);
    QVERIFY(dialog);
    QVERIFY(!dialog->isRightToLeft());
    const QSize size = dialog->size();
    const std::map<QString, QRect> leftToRight = placesIn(*dialog);
    std::vector<QPointF> points;
    auto* chart = dialog->findChild<RateChart*>(QStringLiteral("Chart1"));
    for (int i = 0; i < int(chart->series().size()); ++i)
        points.push_back(chart->pointAt(i));

    dialog = open(language, Qt::RightToLeft);
    QVERIFY(dialog);
    QVERIFY(dialog->isRightToLeft());
    QCOMPARE(dialog->size(), size);
    const std::map<QString, QRect> rightToLeft = placesIn(*dialog);
    QCOMPARE(rightToLeft.size(), leftToRight.size());
    for (const auto& [name, place] : leftToRight) {
        const QRect mirrored(size.width() - place.x() - place.width(), place.y(), place.width(),
                             place.height());
        QVERIFY2(rightToLeft.count(name) && rightToLeft.at(name) == mirrored,
                 qPrintable(name + " is not where its mirror image is"));
    }
    // Time still runs from left to right, only the rates' axis changes side.
    chart = dialog->findChild<RateChart*>(QStringLiteral("Chart1"));
    QCOMPARE(int(chart->series().size()), int(points.size()));
    for (int i = 0; i < int(points.size()); ++i) {
        QCOMPARE(chart->pointAt(i).x() - chart->pointAt(0).x(),
                 points[std::size_t(i)].x() - points[0].x());
        QCOMPARE(chart->pointAt(i).y(), points[std::size_t(i)].y());
    }
}

QTEST_MAIN(RateHistoryLayoutTest)
#include "rate_history_layout_test.moc"
