#include "currency/rate_keeping.h"
#include "currency/rate_store.h"

#include "fake_prompts.h"
#include "modal_watchdog.h"
#include "rate_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace {

// QCOMPARE would compare floats only roughly; a rate must be the very Single.
void compareExactly(float actual, float expected) {
    QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 is not %2")
                                                .arg(double(actual), 0, 'g', 9)
                                                .arg(double(expected), 0, 'g', 9)));
}

// Files may not grow beyond a few bytes while one lives: writing fails as on a full disk, which
// no folder's permissions can bring about for a test running as root.
class TinyFileLimit {
public:
    TinyFileLimit() {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_saved;
        tiny.rlim_cur = 3;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyFileLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    TinyFileLimit(const TinyFileLimit&) = delete;
    TinyFileLimit& operator=(const TinyFileLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace

class RateKeepingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadAsksWhenNoRateIsStored_data();
    void loadAsksWhenNoRateIsStored();
    void loadReadsAStoredRateWithoutAsking_data();
    void loadReadsAStoredRateWithoutAsking();
    void loadKeepsARateThatCannotBeWritten();

    void change_data();
    void change();
    void changeThatFailsToWriteKeepsTheOldFile();

    void rateFolderIsTheProgramsWhileItCanBeWritten();

private:
    QString ratePath() const { return RatePathIn(m_dir->path()); }
    // A folder that cannot be created, root or not: its parent is a regular file.
    QString unwritableFolder() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<QWidget> m_window;
    ModalWatchdog m_watchdog;
};

void RateKeepingTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<FakePrompts>();
    m_window = std::make_unique<QWidget>();
    m_window->setWindowTitle(kCaption);
}

void RateKeepingTest::cleanup() {
    QCOMPARE(m_prompts->unexpectedQuestions, 0);
    QCOMPARE(m_watchdog.closedDialogs, QStringList());
}

QString RateKeepingTest::unwritableFolder() const {
    writeFile(m_dir->filePath(QStringLiteral("afile")), "x");
    return m_dir->filePath(QStringLiteral("afile/sub"));
}

void RateKeepingTest::loadAsksWhenNoRateIsStored_data() {
    QTest::addColumn<bool>("emptyFile");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no file, 4.21") << false << false << "4.21" << 4.21f << QByteArray("4.21|");
    QTest::newRow("no file, Cancel") << false << true << "" << 0.0f << QByteArray("0|");
    QTest::newRow("no file, 12345678")
        << false << false << "12345678" << 12345678.0f << QByteArray("1.234568E+07|");
    QTest::newRow("no file, a non-number") << false << false << "abc" << 0.0f << QByteArray("0|");
    QTest::newRow("no file, read leniently")
        << false << false << " 3.8x" << 3.8f << QByteArray("3.8|");
    QTest::newRow("empty file, 4.21") << true << false << "4.21" << 4.21f << QByteArray("4.21|");
}

void RateKeepingTest::loadAsksWhenNoRateIsStored() {
    QFETCH(bool, emptyFile);
    QFETCH(bool, cancel);
    QFETCH(QString, answer);
    QFETCH(float, rate);
    QFETCH(QByteArray, bytes);
    if (emptyFile)
        writeFile(ratePath(), QByteArray());
    if (cancel)
        m_prompts->queueCancel();
    else
        m_prompts->queueAnswer(answer);

    compareExactly(LoadRate(*m_prompts, *m_window, ratePath()), rate);

    QCOMPARE(m_prompts->questions.size(), 1);
    QCOMPARE(m_prompts->questions[0].prompt, QStringLiteral("Enter new currency please"));
    QCOMPARE(m_prompts->questions[0].title, QStringLiteral("New Currency"));
    QCOMPARE(m_prompts->questions[0].initial, QString());
    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(fileBytes(ratePath()), bytes);
}

void RateKeepingTest::loadReadsAStoredRateWithoutAsking_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("rate");

    QTest::newRow("3.8|") << QByteArray("3.8|") << 3.8f;
    QTest::newRow("3.8| CR LF") << QByteArray("3.8|\r\n") << 3.8f;
    QTest::newRow("3.8 alone") << QByteArray("3.8") << 3.0f;
    QTest::newRow("1.234568E+07|") << QByteArray("1.234568E+07|") << 12345680.0f;
    QTest::newRow("a second line") << QByteArray("4.21|\n9|") << 4.21f;
}

void RateKeepingTest::loadReadsAStoredRateWithoutAsking() {
    QFETCH(QByteArray, bytes);
    QFETCH(float, rate);
    writeFile(ratePath(), bytes);

    compareExactly(LoadRate(*m_prompts, *m_window, ratePath()), rate);

    QCOMPARE(m_prompts->questions.size(), 0);
    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(fileBytes(ratePath()), bytes);
}

void RateKeepingTest::loadKeepsARateThatCannotBeWritten() {
    const QString path = RatePathIn(unwritableFolder());
    m_prompts->queueAnswer(QStringLiteral("4.21"));

    compareExactly(LoadRate(*m_prompts, *m_window, path), 4.21f);

    QCOMPARE(m_prompts->messages.size(), 1);
    const FakePrompts::Message& message = m_prompts->messages[0];
    QCOMPARE(message.title, kCaption);
    QCOMPARE(message.icon, Prompts::Icon::Critical);
    QVERIFY2(message.text.startsWith(QStringLiteral("Error!\r\n\r\n")) &&
                 message.text.contains(path),
             qPrintable(message.text));
}

void RateKeepingTest::change_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("bytes");

    const QString notANumber = QStringLiteral("Error!\r\n\r\nThe currency must be a number.");
    QTest::newRow("Cancel") << true << "" << false << 0.0f << "" << QByteArray("4.21|");
    QTest::newRow("a non-number") << false << "abc" << false << 0.0f << notANumber
                                  << QByteArray("4.21|");
    QTest::newRow("nothing") << false << "" << false << 0.0f << notANumber << QByteArray("4.21|");
    QTest::newRow("a number and more")
        << false << "3.8|" << false << 0.0f << notANumber << QByteArray("4.21|");
    QTest::newRow("beyond a Single")
        << false << "1e39" << false << 0.0f << "Error!\r\n\r\nThe currency is too large."
        << QByteArray("4.21|");
    QTest::newRow("3.8 with blanks")
        << false << " 3.8 " << true << 3.8f << "" << QByteArray("3.8|");
    QTest::newRow("12345678") << false << "12345678" << true << 12345678.0f << ""
                              << QByteArray("1.234568E+07|");
}

void RateKeepingTest::change() {
    QFETCH(bool, cancel);
    QFETCH(QString, answer);
    QFETCH(bool, changed);
    QFETCH(float, rate);
    QFETCH(QString, message);
    QFETCH(QByteArray, bytes);
    writeFile(ratePath(), "4.21|");
    if (cancel)
        m_prompts->queueCancel();
    else
        m_prompts->queueAnswer(answer);

    const std::optional<float> result = ChangeRate(*m_prompts, *m_window, ratePath());

    QCOMPARE(result.has_value(), changed);
    if (result)
        compareExactly(*result, rate);
    QCOMPARE(m_prompts->questions.size(), 1);
    QCOMPARE(m_prompts->questions[0].title, QStringLiteral("New Currency"));
    if (message.isEmpty()) {
        QCOMPARE(m_prompts->messages.size(), 0);
    } else {
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages[0].title, kCaption);
        QCOMPARE(m_prompts->messages[0].text, message);
        QCOMPARE(m_prompts->messages[0].icon, Prompts::Icon::Critical);
    }
    QCOMPARE(fileBytes(ratePath()), bytes);
}

void RateKeepingTest::changeThatFailsToWriteKeepsTheOldFile() {
    writeFile(ratePath(), "4.21|");
    m_prompts->queueAnswer(QStringLiteral("12345678"));

    std::optional<float> result;
    {
        const TinyFileLimit limit;
        result = ChangeRate(*m_prompts, *m_window, ratePath());
    }

    // The new rate holds for the session all the same.
    QVERIFY(result.has_value());
    compareExactly(*result, 12345678.0f);
    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages[0].title, kCaption);
    QVERIFY2(m_prompts->messages[0].text.contains(ratePath()),
             qPrintable(m_prompts->messages[0].text));
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("CC.ini")});
}

void RateKeepingTest::rateFolderIsTheProgramsWhileItCanBeWritten() {
    const QString userFolder = m_dir->filePath(QStringLiteral("user/converter"));
    QCOMPARE(ChooseRateFolder(m_dir->path(), userFolder), m_dir->path());
    QVERIFY(!QFileInfo::exists(userFolder));

    QCOMPARE(ChooseRateFolder(unwritableFolder(), userFolder), userFolder);
    QVERIFY(QFileInfo(userFolder).isDir());
    // With no user folder known, the program's own is kept, to fail there with a box.
    QCOMPARE(ChooseRateFolder(unwritableFolder(), QString()), unwritableFolder());
}

QTEST_MAIN(RateKeepingTest)
#include "rate_keeping_test.moc"
