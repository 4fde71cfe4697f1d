// The file of the windows' places beside CC.ini: what it keeps comes back as written, and anything
// but the lines the program writes is left out.

#include "rate_file/window_places_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Registering the type lets the data table carry WindowPlaces values to QFETCH in
// keepsOnlyTheLinesItWrites.
Q_DECLARE_METATYPE(WindowPlaces)

namespace {

// Gives places with a single position under the name "temperature" and no sizes, the value most
// rows expect to read back.
WindowPlaces temperatureAt(int x, int y) {
    WindowPlaces places;
    places.positions.insert(QStringLiteral("temperature"), QPoint(x, y));
    return places;
}

} // namespace

// Each test function, and each data row, gets its own temporary folder from init, so no file
// written by one row is left for the next.
class WindowPlacesFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void liesBesideTheRateFile();
    void readsBackWhatItWrote();
    void keepsOnlyTheLinesItWrites_data();
    void keepsOnlyTheLinesItWrites();
    void readsNothingWhereThereIsNoFile();

private:
    // The name is the one liesBesideTheRateFile expects beside CC.ini, placed in the current
    // temporary folder.
    std::string path() const {
        return QDir(m_dir->path()).filePath("window-places.txt").toStdString();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Replacing m_dir destroys the previous QTemporaryDir, which removes the folder and whatever the
// last row left in it.
void WindowPlacesFileTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void WindowPlacesFileTest::liesBesideTheRateFile() {
    QCOMPARE(PlacesPathBeside("/home/user/.config/converter/CC.ini"),
             std::string("/home/user/.config/converter/window-places.txt"));
}

// The written bytes are checked as well as the read-back, and the insertion order (temperature,
// time, rate-history) differs from the expected file order.
void WindowPlacesFileTest::readsBackWhatItWrote() {
    WindowPlaces places = temperatureAt(412, 300);
    // A screen left of or above the first has negative coordinates.
    places.positions.insert(QStringLiteral("time"), QPoint(-1200, -40));
    places.positions.insert(QStringLiteral("rate-history"), QPoint(20, 30));
    places.sizes.insert(QStringLiteral("rate-history"), QSize(640, 480));
    QVERIFY(WriteWindowPlaces(path(), places));

    QFile written(QString::fromStdString(path()));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Positions come before sizes, and within each kind the names are in sorted order; each line
    // is kind, name and two decimal integers, single-spaced and ended by a newline.
    QCOMPARE(written.readAll(), QByteArray("position rate-history 20 30\n"
                                           "position temperature 412 300\n"
                                           "position time -1200 -40\n"
                                           "size rate-history 640 480\n"));
    QCOMPARE(ReadWindowPlaces(path()), places);
}

// Each row gives raw file bytes and what a read must keep; a malformed line is dropped on its own,
// while a file cut inside its last line or grown too long yields nothing at all.
void WindowPlacesFileTest::keepsOnlyTheLinesItWrites_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WindowPlaces>("kept");
    const WindowPlaces nothing;
    const WindowPlaces temperature = temperatureAt(10, 20);
    WindowPlaces sized;
    sized.sizes.insert(QStringLiteral("rate-history"), QSize(640, 480));

    QTest::newRow("a position") << QByteArray("position temperature 10 20\n") << temperature;
    QTest::newRow("a size") << QByteArray("size rate-history 640 480\n") << sized;
    QTest::newRow("a good line after a bad one")
        << QByteArray("position temperature ten 20\nposition temperature 10 20\n") << temperature;
    // A file that ends inside its last line was cut short.
    QTest::newRow("a line without its end") << QByteArray("position temperature 10 20") << nothing;
    QTest::newRow("another kind") << QByteArray("colour temperature 10 20\n") << nothing;
    QTest::newRow("a name in capitals") << QByteArray("position Temperature 10 20\n") << nothing;
    QTest::newRow("a name with a space") << QByteArray("position rate history 10 20\n") << nothing;
    QTest::newRow("one number") << QByteArray("position temperature 10\n") << nothing;
    QTest::newRow("three numbers") << QByteArray("position temperature 10 20 30\n") << nothing;
    QTest::newRow("two spaces") << QByteArray("position temperature  10 20\n") << nothing;
    QTest::newRow("a plus sign") << QByteArray("position temperature +10 20\n") << nothing;
    QTest::newRow("a fraction") << QByteArray("position temperature 10.5 20\n") << nothing;
    QTest::newRow("an exponent") << QByteArray("position temperature 1e3 20\n") << nothing;
    QTest::newRow("a carriage return") << QByteArray("position temperature 10 20\r\n") << nothing;
    QTest::newRow("beyond any desktop")
        << QByteArray("position temperature 100001 20\n") << nothing;
    QTest::newRow("beyond an int")
        << QByteArray("position temperature 99999999999999999999 20\n") << nothing;
    QTest::newRow("an empty size") << QByteArray("size rate-history 0 480\n") << nothing;
    QTest::newRow("a negative size") << QByteArray("size rate-history 640 -480\n") << nothing;
    // The explicit length of 13 keeps the leading NUL and the bytes after it; without it the array
    // would stop at the NUL and be empty.
    QTest::newRow("bytes of no text") << QByteArray("\0\xff\xfe position\n", 13) << nothing;
    // No file the program writes is that long; nothing of it is trusted.
    QTest::newRow("too long") << QByteArray("position temperature 10 20\n") + QByteArray(5000, '\n')
                              << nothing;
}

void WindowPlacesFileTest::keepsOnlyTheLinesItWrites() {
    QFETCH(QByteArray, bytes);
    QFETCH(WindowPlaces, kept);
    QFile file(QString::fromStdString(path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The write must report the full length, so a short write cannot pass for a file the reader
    // rejected.
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QCOMPARE(ReadWindowPlaces(path()), kept);
}

// A missing file and a folder at the path must both read as empty places, and writing over the
// folder must report failure.
void WindowPlacesFileTest::readsNothingWhereThereIsNoFile() {
    QCOMPARE(ReadWindowPlaces(path()), WindowPlaces());
    // A folder in its place is no file of places either.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("window-places.txt")));
    QCOMPARE(ReadWindowPlaces(path()), WindowPlaces());
    QVERIFY(!WriteWindowPlaces(path(), temperatureAt(10, 20)));
}

QTEST_GUILESS_MAIN(WindowPlacesFileTest)
#include "window_places_file_test.moc"
