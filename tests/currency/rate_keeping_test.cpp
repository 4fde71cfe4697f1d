#include "currency/rate_keeping.h"
#include "rate_file/rate_store.h"

#include "fake_prompts.h"
#include "modal_watchdog.h"
#include "rate_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// QCOMPARE would compare floats only roughly; a rate must be the very Single.
void compareExactly(float actual, float expected) {
    QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 is not %2")
                                                .arg(double(actual), 0, 'g', 9)
                                                .arg(double(expected), 0, 'g', 9)));
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// What lies in folder, below it included: names, kinds, permissions and where links point, but
// not what files hold. A step that is to create or replace nothing leaves it as it was.
QString layout(const QString& folder) {
    QStringList entries;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(
             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = dir.filePath(name);
        struct stat info {};
        if (lstat(native(path).constData(), &info) != 0) {
            entries << name + QStringLiteral(" vanished");
            continue;
        }
        QString entry = QStringLiteral("%1 %2").arg(name).arg(info.st_mode, 0, 8);
        if (S_ISLNK(info.st_mode))
            entry += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
        else if (S_ISDIR(info.st_mode))
            entry += QStringLiteral(" {") + layout(path) + QLatin1Char('}');
        entries << entry;
    }
    return entries.join(QStringLiteral("; "));
}

// The first bytes of a regular file: enough to tell it from another, without reading a huge one
// whole or waiting on a FIFO.
QByteArray headOf(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(16);
}

// The odd things a CC.ini can be, made at path: "file" (holding "4.21|"), "folder", "fifo",
// "device" (a node standing for /dev/null), "dangling link", "link to " one of these, which then
// lies in elsewhere, or "another user's " one of these, which then belongs to nobody. Empty when
// it was made, else why this system does not let the test make it.
QString makeRateFile(const QString& kind, const QString& path, const QString& elsewhere) {
    const auto madeIf = [](bool made) {
        return made ? QString() : QStringLiteral("this system does not let the test make it");
    };
    static const QString linkTo = QStringLiteral("link to ");
    if (kind.startsWith(linkTo)) {
        const QString target = QDir(elsewhere).filePath(QStringLiteral("target"));
        if (!QDir().mkpath(elsewhere))
            return madeIf(false);
        const QString notMade = makeRateFile(kind.mid(linkTo.size()), target,
                                             QDir(elsewhere).filePath(QStringLiteral("further")));
        return notMade.isEmpty() ? madeIf(QFile::link(target, path)) : notMade;
    }
    static const QString anotherUsers = QStringLiteral("another user's ");
    if (kind.startsWith(anotherUsers)) {
        if (geteuid() != 0)
            return QStringLiteral("only root may give a file or link to another user");
        const QString notMade = makeRateFile(kind.mid(anotherUsers.size()), path, elsewhere);
        const passwd* nobody = getpwnam("nobody");
        return notMade.isEmpty()
                   ? madeIf(nobody != nullptr &&
                            lchown(native(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0)
                   : notMade;
    }
    if (kind == QLatin1String("dangling link"))
        return madeIf(QDir().mkpath(elsewhere) &&
                      QFile::link(QDir(elsewhere).filePath(QStringLiteral("nothing")), path));
    if (kind == QLatin1String("file")) {
        writeFile(path, "4.21|");
        return madeIf(true);
    }
    if (kind == QLatin1String("folder"))
        return madeIf(QDir().mkdir(path));
    if (kind == QLatin1String("fifo"))
        return madeIf(mkfifo(native(path).constData(), 0644) == 0);
    if (kind == QLatin1String("device"))
        return madeIf(mknod(native(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
    qFatal("no such kind of rate file");
}

// While one lives, the process acts as an ordinary user would, for whom a file of mode 200 cannot
// be read: root, as the tests usually run, reads every file, so it acts as nobody.
class OrdinaryUser {
public:
    OrdinaryUser() {
        if (geteuid() == 0)
            m_actingAsNobody = seteuid(nobody()) == 0;
    }
    ~OrdinaryUser() {
        if (m_actingAsNobody)
            seteuid(0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Whom the files of such a user belong to.
    static uid_t nobody() {
        const passwd* entry = getpwnam("nobody");
        return entry != nullptr ? entry->pw_uid : 65534;
    }
    static uid_t user() { return geteuid() == 0 ? nobody() : geteuid(); }

private:
    bool m_actingAsNobody = false;
};

// The bytes of a file that its owner may not read, read back as that owner may after allowing
// himself: root reads any file, but the tests may run as the ordinary user who owns it. The
// file's mode is left as it was.
QByteArray bytesOfUnreadable(const QString& path) {
    struct stat info {};
    if (stat(native(path).constData(), &info) != 0 ||
        chmod(native(path).constData(), info.st_mode | S_IRUSR) != 0)
        return {};
    const QByteArray bytes = fileBytes(path);
    if (chmod(native(path).constData(), info.st_mode & 07777) != 0)
        return {};
    return bytes;
}

} // namespace

class RateKeepingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadAsksWhenNoRateIsStored_data();
    void loadAsksWhenNoRateIsStored();
    void loadWritesNothingWhenTheProgramEndsAtThePrompt_data();
    void loadWritesNothingWhenTheProgramEndsAtThePrompt();
    void loadReadsAStoredRateWithoutAsking_data();
    void loadReadsAStoredRateWithoutAsking();
    void loadReportsAFileItCannotRead_data();
    void loadReportsAFileItCannotRead();
    void loadReplacesAFileItCannotReadWithTheAnswer();
    void loadKeepsAFileTheUserMayNotReadUnlessAnswered();
    void loadKeepsARateThatCannotBeWritten();
    void loadStartsFromTheFileBesideAnInstalledCopy_data();
    void loadStartsFromTheFileBesideAnInstalledCopy();

    void askNewRate_data();
    void askNewRate();
    void saveReplacesOnlyARegularFile_data();
    void saveReplacesOnlyARegularFile();
    void saveKeepsOwnerAndPermissionsButTheOwnerMayReadAndWrite_data();
    void saveKeepsOwnerAndPermissionsButTheOwnerMayReadAndWrite();
    void saveThatFailsKeepsTheOldFile();

    void rateIsKeptBesideTheProgramUnlessInstalled_data();
    void rateIsKeptBesideTheProgramUnlessInstalled();

private:
    RateFiles files() const { return RateFilesIn(m_dir->path()); }
    QString ratePath() const { return m_dir->filePath(QStringLiteral("CC.ini")); }
    QString elsewhere() const { return m_dir->filePath(QStringLiteral("elsewhere")); }
    // A folder that cannot be created, root or not: its parent is a regular file.
    QString unwritableFolder() const;
    // The one box that says the rate could not be read from path, and why when it is another
    // user's.
    void expectReadBox(const QString& path, bool othersFile = false);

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

void RateKeepingTest::expectReadBox(const QString& path, bool othersFile) {
    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages[0].title, kCaption);
    QCOMPARE(m_prompts->messages[0].text,
             QStringLiteral("Error!\r\n\r\nThe currency could not be read from\r\n") + path +
                 (othersFile ? QStringLiteral("\r\nIt belongs to another user.") : QString()));
    QCOMPARE(m_prompts->messages[0].icon, Prompts::Icon::Critical);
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
    // Nothing in it to lose.
    QTest::newRow("empty file, Cancel") << true << true << "" << 0.0f << QByteArray("0|");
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

    compareExactly(LoadRate(*m_prompts, *m_window, files()), rate);

    QCOMPARE(m_prompts->questions.size(), 1);
    QCOMPARE(m_prompts->questions[0].prompt, QStringLiteral("Enter new currency please"));
    QCOMPARE(m_prompts->questions[0].title, QStringLiteral("New Currency"));
    QCOMPARE(m_prompts->questions[0].initial, QString());
    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(fileBytes(ratePath()), bytes);
}

void RateKeepingTest::loadWritesNothingWhenTheProgramEndsAtThePrompt_data() {
    QTest::addColumn<bool>("emptyFile");
    QTest::newRow("no file") << false;
    QTest::newRow("empty file") << true;
}

// File > Exit while the prompt is up: nobody cancelled it, and a rate typed in it is not given.
void RateKeepingTest::loadWritesNothingWhenTheProgramEndsAtThePrompt() {
    QFETCH(bool, emptyFile);
    if (emptyFile)
        writeFile(ratePath(), QByteArray());
    const QString before = layout(m_dir->path());
    m_prompts->queueEnd(QStringLiteral("4.21"));

    compareExactly(LoadRate(*m_prompts, *m_window, files()), 0.0f);

    QCOMPARE(m_prompts->questions.size(), 1);
    QCOMPARE(layout(m_dir->path()), before);
    QVERIFY(fileBytes(ratePath()).isEmpty());
}

void RateKeepingTest::loadReadsAStoredRateWithoutAsking_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("rate");

    QTest::newRow("3.8|") << QByteArray("3.8|") << 3.8f;
    QTest::newRow("3.8| CR LF") << QByteArray("3.8|\r\n") << 3.8f;
    QTest::newRow("3.8 alone") << QByteArray("3.8") << 3.0f;
    QTest::newRow("1.234568E+07|") << QByteArray("1.234568E+07|") << 12345680.0f;
    QTest::newRow("a second line") << QByteArray("4.21|\n9|") << 4.21f;
    // The longest first line that is read, and a short one before whatever follows.
    QTest::newRow("a first line of 4 KiB") << "3.8" + QByteArray(4092, ' ') + "|" << 3.8f;
    QTest::newRow("1 MiB after the first line") << "4.21|\n" + QByteArray(1 << 20, '7') << 4.21f;
}

void RateKeepingTest::loadReadsAStoredRateWithoutAsking() {
    QFETCH(QByteArray, bytes);
    QFETCH(float, rate);
    writeFile(ratePath(), bytes);

    compareExactly(LoadRate(*m_prompts, *m_window, files()), rate);

    QCOMPARE(m_prompts->questions.size(), 0);
    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(fileBytes(ratePath()), bytes);
}

void RateKeepingTest::loadReportsAFileItCannotRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("othersFile");

    // Made by the test itself.
    QTest::newRow("a first line beyond 4 KiB") << "long line" << false;
    QTest::newRow("1 GiB without a line end") << "huge" << false;
    // Made by makeRateFile.
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a fifo") << "fifo" << false;
    QTest::newRow("a device") << "device" << false;
    QTest::newRow("a link to a folder") << "link to folder" << false;
    QTest::newRow("a link to a fifo") << "link to fifo" << false;
    QTest::newRow("a link to a device") << "link to device" << false;
    // Not followed, as a save would not follow it: one rule says which file is the user's.
    QTest::newRow("another user's link to a file") << "another user's link to file" << true;
    // Planted beside a copy of the program in a folder that others can write, as /tmp is.
    QTest::newRow("another user's file") << "another user's file" << true;
    QTest::newRow("a link to another user's file") << "link to another user's file" << true;
}

// Cancel at the prompt that follows gives 0 for the session and leaves the file as it was.
void RateKeepingTest::loadReportsAFileItCannotRead() {
    QFETCH(QString, kind);
    QFETCH(bool, othersFile);
    if (kind == QLatin1String("long line")) {
        writeFile(ratePath(), "3.8" + QByteArray(4093, ' ') + "|");
    } else if (kind == QLatin1String("huge")) {
        // Sparse: no disk is used, and reading it whole would take seconds and gigabytes.
        QFile huge(ratePath());
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));
    } else if (const QString notMade = makeRateFile(kind, ratePath(), elsewhere());
               !notMade.isEmpty()) {
        QSKIP(qPrintable(notMade));
    }
    const QString before = layout(m_dir->path());
    const QByteArray start = headOf(ratePath());
    m_prompts->queueCancel();

    compareExactly(LoadRate(*m_prompts, *m_window, files()), 0.0f);

    expectReadBox(ratePath(), othersFile);
    QCOMPARE(m_prompts->questions.size(), 1);
    QCOMPARE(layout(m_dir->path()), before);
    QCOMPARE(headOf(ratePath()), start);
}

void RateKeepingTest::loadReplacesAFileItCannotReadWithTheAnswer() {
    writeFile(ratePath(), "3.8" + QByteArray(5000, ' ') + "|");
    m_prompts->queueAnswer(QStringLiteral("4.21"));

    compareExactly(LoadRate(*m_prompts, *m_window, files()), 4.21f);

    expectReadBox(ratePath());
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
}

void RateKeepingTest::loadKeepsAFileTheUserMayNotReadUnlessAnswered() {
    writeFile(ratePath(), "4.21|");
    QVERIFY(QFile::setPermissions(ratePath(), QFileDevice::WriteOwner));
    // The user's own file in the user's own folder, which the user may replace but not read.
    for (const QString& path : {m_dir->path(), ratePath()})
        QCOMPARE(chown(native(path).constData(), OrdinaryUser::user(), gid_t(-1)), 0);

    float rate = 1.0f;
    {
        const OrdinaryUser user;
        m_prompts->queueCancel();
        rate = LoadRate(*m_prompts, *m_window, files());
    }
    compareExactly(rate, 0.0f);
    expectReadBox(ratePath());
    QCOMPARE(bytesOfUnreadable(ratePath()), QByteArray("4.21|"));

    {
        const OrdinaryUser user;
        m_prompts->queueAnswer(QStringLiteral("3.8"));
        rate = LoadRate(*m_prompts, *m_window, files());
    }
    compareExactly(rate, 3.8f);
    QCOMPARE(m_prompts->messages.size(), 2);
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.8|"));
    // Readable by the user again, and still kept from others' eyes.
    struct stat info {};
    QCOMPARE(stat(native(ratePath()).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
}

void RateKeepingTest::loadKeepsARateThatCannotBeWritten() {
    const RateFiles unwritable = RateFilesIn(unwritableFolder());
    m_prompts->queueAnswer(QStringLiteral("4.21"));

    compareExactly(LoadRate(*m_prompts, *m_window, unwritable), 4.21f);

    QCOMPARE(m_prompts->messages.size(), 1);
    const FakePrompts::Message& message = m_prompts->messages[0];
    QCOMPARE(message.title, kCaption);
    QCOMPARE(message.icon, Prompts::Icon::Critical);
    QVERIFY2(message.text.startsWith(QStringLiteral("Error!\r\n\r\n")) &&
                 message.text.contains(RatePathText(unwritable.path)),
             qPrintable(message.text));
}

void RateKeepingTest::loadStartsFromTheFileBesideAnInstalledCopy_data() {
    QTest::addColumn<QByteArray>("users");
    QTest::addColumn<QByteArray>("beside");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QByteArray>("usersAfter");

    const QByteArray none;
    QTest::newRow("only beside") << none << QByteArray("3.8|") << "" << 3.8f << none;
    QTest::newRow("the user's first")
        << QByteArray("4.21|") << QByteArray("3.8|") << "" << 4.21f << QByteArray("4.21|");
    QTest::newRow("neither") << none << none << "5" << 5.0f << QByteArray("5|");
    QTest::newRow("beside, unreadable") << none << "3.8" + QByteArray(5000, ' ') + "|"
                                        << "5" << 5.0f << QByteArray("5|");
}

// The file beside gives the starting rate and is never written.
void RateKeepingTest::loadStartsFromTheFileBesideAnInstalledCopy() {
    QFETCH(QByteArray, users);
    QFETCH(QByteArray, beside);
    QFETCH(QString, answer);
    QFETCH(float, rate);
    QFETCH(QByteArray, usersAfter);
    const QString usersPath = ratePath();
    QVERIFY(QDir().mkpath(elsewhere()));
    const QString besidePath = QDir(elsewhere()).filePath(QStringLiteral("CC.ini"));
    if (!users.isNull())
        writeFile(usersPath, users);
    if (!beside.isNull())
        writeFile(besidePath, beside);
    if (!answer.isEmpty())
        m_prompts->queueAnswer(answer);

    compareExactly(LoadRate(*m_prompts, *m_window,
                            {native(usersPath).toStdString(), native(besidePath).toStdString()}),
                   rate);

    QCOMPARE(m_prompts->questions.size(), answer.isEmpty() ? 0 : 1);
    if (beside.size() > 4096)
        expectReadBox(besidePath);
    else
        QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(fileBytes(usersPath), usersAfter);
    QCOMPARE(fileBytes(besidePath), beside);
}

void RateKeepingTest::askNewRate_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("message");

    const QString notANumber = QStringLiteral("Error!\r\n\r\nThe currency must be a number.");
    QTest::newRow("Cancel") << true << "" << false << 0.0f << "";
    QTest::newRow("a non-number") << false << "abc" << false << 0.0f << notANumber;
    QTest::newRow("nothing") << false << "" << false << 0.0f << notANumber;
    QTest::newRow("a number and more") << false << "3.8|" << false << 0.0f << notANumber;
    QTest::newRow("beyond a Single")
        << false << "1e39" << false << 0.0f << "Error!\r\n\r\nThe currency is too large.";
    QTest::newRow("3.8 with blanks") << false << " 3.8 " << true << 3.8f << "";
    QTest::newRow("12345678") << false << "12345678" << true << 12345678.0f << "";
}

void RateKeepingTest::askNewRate() {
    QFETCH(bool, cancel);
    QFETCH(QString, answer);
    QFETCH(bool, changed);
    QFETCH(float, rate);
    QFETCH(QString, message);
    if (cancel)
        m_prompts->queueCancel();
    else
        m_prompts->queueAnswer(answer);

    const std::optional<float> result = AskNewRate(*m_prompts, *m_window);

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
}

void RateKeepingTest::saveReplacesOnlyARegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");

    QTest::newRow("nothing") << "" << true;
    QTest::newRow("a file") << "file" << true;
    // The link stays and the file it points at gets the rate, as an editor would save it.
    QTest::newRow("a link to a file") << "link to file" << true;
    QTest::newRow("a link to a link to a file") << "link to link to file" << true;
    // Nothing is created or replaced, anywhere.
    QTest::newRow("a dangling link") << "dangling link" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a fifo") << "fifo" << false;
    QTest::newRow("a device") << "device" << false;
    QTest::newRow("a link to a folder") << "link to folder" << false;
    QTest::newRow("a link to a fifo") << "link to fifo" << false;
    QTest::newRow("a link to a device") << "link to device" << false;
    // Planted where others may write, as in /tmp, to have the save replace a file of the user's.
    QTest::newRow("another user's link to a file") << "another user's link to file" << false;
}

void RateKeepingTest::saveReplacesOnlyARegularFile() {
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    if (!kind.isEmpty()) {
        const QString notMade = makeRateFile(kind, ratePath(), elsewhere());
        if (!notMade.isEmpty())
            QSKIP(qPrintable(notMade));
    }
    const QString before = layout(m_dir->path());

    SaveRate(*m_prompts, *m_window, files().path, 3.8f);

    if (saved) {
        QCOMPARE(m_prompts->messages.size(), 0);
        QCOMPARE(fileBytes(ratePath()), QByteArray("3.8|"));
        if (!kind.isEmpty())
            QCOMPARE(layout(m_dir->path()), before);
    } else {
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages[0].text, notSavedMessage(ratePath()));
        QCOMPARE(layout(m_dir->path()), before);
    }
}

void RateKeepingTest::saveKeepsOwnerAndPermissionsButTheOwnerMayReadAndWrite_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modeAfter");
    QTest::addColumn<bool>("keepsOwner");

    // A file its owner could not read would bring the read-error box back at every start.
    QTest::newRow("a file of mode 200") << "file" << 0200 << 0600 << true;
    QTest::newRow("a file of mode 0") << "file" << 0 << 0600 << true;
    QTest::newRow("a file of mode 400") << "file" << 0400 << 0600 << true;
    // What others may do with it stays as the owner set it.
    QTest::newRow("a file of mode 640") << "file" << 0640 << 0640 << true;
    QTest::newRow("a file of mode 604") << "file" << 0604 << 0604 << true;
    QTest::newRow("a link to a file of mode 200") << "link to file" << 0200 << 0600 << true;
    // Root saving it, another user's file becomes root's: left theirs, it would never be read.
    QTest::newRow("another user's file") << "another user's file" << 0640 << 0640 << false;
    QTest::newRow("a link to another user's file")
        << "link to another user's file" << 0640 << 0640 << false;
}

void RateKeepingTest::saveKeepsOwnerAndPermissionsButTheOwnerMayReadAndWrite() {
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(int, modeAfter);
    QFETCH(bool, keepsOwner);
    const QString notMade = makeRateFile(kind, ratePath(), elsewhere());
    if (!notMade.isEmpty())
        QSKIP(qPrintable(notMade));
    QCOMPARE(chmod(native(ratePath()).constData(), mode_t(mode)), 0);
    struct stat before {};
    QCOMPARE(stat(native(ratePath()).constData(), &before), 0);

    SaveRate(*m_prompts, *m_window, files().path, 3.8f);

    QCOMPARE(m_prompts->messages.size(), 0);
    QCOMPARE(fileBytes(ratePath()), QByteArray("3.8|"));
    struct stat after {};
    QCOMPARE(stat(native(ratePath()).constData(), &after), 0);
    QCOMPARE(int(after.st_mode & 07777), modeAfter);
    if (keepsOwner) {
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
    } else {
        QCOMPARE(after.st_uid, geteuid());
    }
}

void RateKeepingTest::saveThatFailsKeepsTheOldFile() {
    writeFile(ratePath(), "4.21|");
    {
        const TinyFileLimit limit;
        SaveRate(*m_prompts, *m_window, files().path, 12345678.0f);
    }

    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages[0].title, kCaption);
    QVERIFY2(m_prompts->messages[0].text.contains(ratePath()),
             qPrintable(m_prompts->messages[0].text));
    QCOMPARE(fileBytes(ratePath()), QByteArray("4.21|"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("CC.ini")});
}

void RateKeepingTest::rateIsKeptBesideTheProgramUnlessInstalled_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("besideIt");

    // "here" is a folder of the user's that can be written, "unwritable" one that cannot.
    QTest::newRow("a folder of the user's") << "here" << false << true;
    QTest::newRow("a folder that cannot be written") << "unwritable" << false << false;
    // Root can write there, but the program is everyone's.
    QTest::newRow("an installed copy") << "here" << true << false;
}

void RateKeepingTest::rateIsKeptBesideTheProgramUnlessInstalled() {
    QFETCH(QString, program);
    QFETCH(bool, installed);
    QFETCH(bool, besideIt);
    const QString folder = program == QLatin1String("here") ? m_dir->path() : unwritableFolder();
    const QString userFolder = m_dir->filePath(QStringLiteral("user/converter"));

    const RateFiles chosen =
        ChooseRateFiles(native(folder).toStdString(), installed, native(userFolder).toStdString());

    const std::string beside =
        native(QDir(folder).filePath(QStringLiteral("CC.ini"))).toStdString();
    if (besideIt) {
        QCOMPARE(chosen.path, beside);
        QCOMPARE(chosen.startingPath, std::string());
    } else {
        QCOMPARE(chosen.path, native(userFolder + QStringLiteral("/CC.ini")).toStdString());
        QCOMPARE(chosen.startingPath, beside);
    }
    // The user's folder is made by the first save into it, for the user alone, and not before.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("user"))));
    SaveRate(*m_prompts, *m_window, chosen.path, 3.8f);
    QCOMPARE(m_prompts->messages.size(), 0);
    if (besideIt) {
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("user"))));
    } else {
        for (const QString& made : {m_dir->filePath(QStringLiteral("user")), userFolder}) {
            struct stat info {};
            QCOMPARE(stat(native(made).constData(), &info), 0);
            QCOMPARE(info.st_mode & 07777, mode_t(0700));
        }
    }
}

QTEST_MAIN(RateKeepingTest)
#include "rate_keeping_test.moc"
