// Rate History opened from its shortcut until its chart is drawn: with the last 100 days kept in
// the cache and the bank out of reach, and with an empty cache against a local stand-in of the
// bank that answers at once. The program's own fetch runs through its helper, which must lie
// beside this program, as it lies beside the program.
//
// Usage: rate_history_bench [ROUNDS]   (QT_QPA_PLATFORM=offscreen suits it)
// Prints the median and the fastest of ROUNDS openings of each kind, in milliseconds.

#include "currency/form3.h"
#include "currency/rate_chart.h"
#include "frame/prompts.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A box would stop the count: none is expected, each is counted and left unanswered.
class NoPrompts : public Prompts {
public:
    int shown = 0;

protected:
    void runMessage(QWidget*, const QString&, const QString&, Icon) override { ++shown; }
    std::optional<QString> runPrompt(QWidget*, const QString&, const QString&,
                                     const QString&) override {
        ++shown;
        return std::nullopt;
    }
    void closeBoxes() override {}
};

// The Bank of Israel's answer for the weekdays of the last 100 days.
QByteArray hundredDays() {
    QByteArray csv = "SERIES_CODE,UNIT_MULT,TIME_PERIOD,OBS_VALUE\n";
    const QDate today = QDate::currentDate();
    for (QDate day = today.addDays(-100); day <= today; day = day.addDays(1))
        if (day.dayOfWeek() <= 5)
            csv += "RER_USD_ILS,0," + day.toString(Qt::ISODate).toLatin1() + ",3." +
                   QByteArray::number(600 + day.day()) + "\n";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: " +
           QByteArray::number(csv.size()) + "\r\nConnection: close\r\n\r\n" + csv;
}

// Answers every request whole, as soon as its head has arrived.
class StandIn : public QTcpServer {
public:
    StandIn() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket, this] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write(m_answer);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/rates/RER_USD_ILS?format=csv").arg(serverPort());
    }

private:
    QByteArray m_answer = hundredDays();
};

// Stops the clock at the first paint of a chart that has rates to draw.
class ChartDrawn : public QObject {
public:
    bool drawn = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* chart = qobject_cast<RateChart*>(watched); chart && !chart->series().empty())
                drawn = true;
        return false;
    }
};

// One opening of Rate History in a new window, in milliseconds, or -1 when no chart was drawn.
double openOnce(const QString& rateFolder, const QString& address) {
    NoPrompts prompts;
    RateAddresses addresses = RateAddresses::FromEnvironment();
    addresses.bankOfIsrael = address;
    Form3 window(prompts, rateFolder, addresses);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return -1;
    ChartDrawn chartDrawn;
    qApp->installEventFilter(&chartDrawn);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
    while (!chartDrawn.drawn && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&chartDrawn);
    return chartDrawn.drawn && prompts.shown == 0 ? elapsed : -1;
}

void report(const char* kind, std::vector<double> times) {
    std::ranges::sort(times);
    std::printf("%-40s median %7.1f ms   fastest %7.1f ms   (%zu rounds)\n", kind,
                times[times.size() / 2], times.front(), times.size());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir folder;
    QFile rate(folder.filePath(QStringLiteral("CC.ini")));
    if (!folder.isValid() || !rate.open(QIODevice::WriteOnly) || rate.write("3.7|") != 4)
        return 2;
    rate.close();

    StandIn bank;
    std::vector<double> empty;
    for (int round = 0; round <= rounds; ++round) {
        QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        const double time = openOnce(folder.path(), bank.address());
        if (time < 0)
            return 1;
        if (round > 0) // the first opening warms the caches of the system
            empty.push_back(time);
    }

    // The cache filled by one opening against the stand-in; then the bank is out of reach.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    if (openOnce(folder.path(), bank.address()) < 0)
        return 1;
    const QString unreachable = bank.address();
    bank.close();
    std::vector<double> kept;
    for (int round = 0; round < rounds; ++round) {
        const double time = openOnce(folder.path(), unreachable);
        if (time < 0)
            return 1;
        kept.push_back(time);
    }
    report("empty cache, local stand-in of the bank", empty);
    report("100 days kept, bank out of reach", kept);
    return 0;
}
