// The request as the program makes it, through its helper: the real helper fetches from a local
// server; a helper that is missing, that others may have put in place or changed, that cannot be
// started, fails, crashes, writes what is not an answer, or hangs ends the request with a failure
// that says which, never with an answer; and the helper takes nothing but a web address.

#include "fetched_rates/fetch_problems.h"
#include "fetched_rates/helper_get.h"

#include "recorded_server.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <grp.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Fault = NetworkAnswer::HelperFault;

namespace {

// Turns a path into the bytes the file system uses for it, so that POSIX calls and
// StartHelperGetWith get the same name Qt made.
QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Gives the file or link at path to nobody: another user, when the test runs as root. Empty when
// done, else why not.
QString giveToAnotherUser(const QString& path) {
    // Giving a file away needs root, so other users get the reason back, and
    // aHelperThatGivesNoAnswerFails skips that row with it.
    if (geteuid() != 0)
        return QStringLiteral("only root may give a file or link to another user");
    const passwd* nobody = getpwnam("nobody");
    // lchown changes the link itself and not its target, so the link rows give away only the link,
    // while HELPER and /bin/sh keep their owners.
    if (nobody == nullptr || lchown(native(path).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
        return QStringLiteral("this system has no user nobody to give a file to");
    return {};
}

// How many users have gid as their group, as their primary group or listed in it, and whether any
// of them is not uid.
struct Members {
    // Each membership counts once, so a user whose primary group is gid and who is also listed in
    // it counts twice.
    int count = 0;
    // True as soon as one member, found either way, is not uid.
    bool others = false;
};
Members membersOf(gid_t gid, uid_t uid) {
    Members members;
    const passwd* user = getpwuid(uid);
    // Listed members are names, not ids, so the user's name is found once to compare against them;
    // if uid has no entry, every listed member counts as another user.
    const std::string name = user != nullptr ? user->pw_name : "";
    // Rewinds the password database, so the scan starts at its first entry even after earlier
    // lookups.
    setpwent();
    for (const passwd* entry = getpwent(); entry != nullptr; entry = getpwent()) {
        if (entry->pw_gid == gid) {
            ++members.count;
            members.others = members.others || entry->pw_uid != uid;
        }
    }
    endpwent();
    if (const group* listing = getgrgid(gid)) {
        // gr_mem is a list of names ended by a null pointer.
        for (char** listed = listing->gr_mem; *listed != nullptr; ++listed) {
            ++members.count;
            members.others = members.others || name != *listed;
        }
    }
    return members;
}

// A group with members other than this user, which a file of this user's can be given to.
std::optional<gid_t> aGroupOfOthers() {
    std::optional<gid_t> found;
    setgrent();
    // Stops at the first group found; each group checked walks the whole password database through
    // membersOf.
    for (const group* entry = getgrent(); entry != nullptr && !found; entry = getgrent()) {
        const gid_t gid = entry->gr_gid;
        if (membersOf(gid, geteuid()).others)
            found = gid;
    }
    endgrent();
    return found;
}

} // namespace

class HelperGetTest : public QObject {
    Q_OBJECT
private slots:
    void theHelperFetchesFromTheServer_data();
    void theHelperFetchesFromTheServer();
    void aHelperThatGivesNoAnswerFails_data();
    void aHelperThatGivesNoAnswerFails();
    void aHelperGroupWritableByTheOwnerAloneRuns();
    void theHelperRunsInTheRootFolder();
    void theHelperRunsFromAFolderOfAnyName();
    void eachFaultHasItsSentence_data();
    void eachFaultHasItsSentence();
    void aHelperThatHangsIsEnded();
    void theHelperTakesOnlyWebAddresses_data();
    void theHelperTakesOnlyWebAddresses();

private:
    // Runs a request through helper and waits for its end.
    std::optional<NetworkAnswer> get(const QString& helper, const QUrl& address,
                                     std::chrono::milliseconds timeLimit = 30s);
    // A helper of the test's making: a shell script with this body.
    QString script(const QByteArray& body);

    // Holds every script and link the tests make, across all test functions, so the static
    // counters in script and linkTo keep names from being reused.
    QTemporaryDir m_dir;
};

std::optional<NetworkAnswer> HelperGetTest::get(const QString& helper, const QUrl& address,
                                                std::chrono::milliseconds timeLimit) {
    std::optional<NetworkAnswer> result;
    // Declared after result, so it is destroyed before result when get returns.
    QObject owner;
    StartHelperGetWith(native(helper).toStdString(), address, timeLimit, 1000, &owner,
                       [&result](const NetworkAnswer& answer) { result = answer; });
    // QTRY_VERIFY_WITH_TIMEOUT runs events while it waits and leaves by a plain return on failure,
    // which only a void function allows; inside the lambda a timeout leaves result empty, and the
    // caller's QVERIFY(answer) fails on it.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 15000); }();
    return result;
}

QString HelperGetTest::script(const QByteArray& body) {
    static int count = 0;
    QFile file(m_dir.filePath(QStringLiteral("helper-%1").arg(++count)));
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body + "\n");
    // Read and execute for the owner only, with no write bit for anyone, so a script starts as one
    // that no other user may change; rows add bits to it from here.
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    return file.fileName();
}

void HelperGetTest::theHelperFetchesFromTheServer_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("answered") << RecordedServer::answer(200, "a,b\n1,2\n")
                              << int(NetworkAnswer::Outcome::Answered) << 200
                              << QByteArray("a,b\n1,2\n");
    QTest::newRow("a status") << RecordedServer::answer(404, "<html>gone</html>")
                              << int(NetworkAnswer::Outcome::Status) << 404 << QByteArray();
    // A reply too large to pass gives no status and no body.
    QTest::newRow("too large") << RecordedServer::answer(200, QByteArray(2000, 'x'))
                               << int(NetworkAnswer::Outcome::TooLarge) << 0 << QByteArray();
}

void HelperGetTest::theHelperFetchesFromTheServer() {
    QFETCH(QByteArray, reply);
    QFETCH(int, outcome);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    RecordedServer server;
    // Set before the request starts, so the server's first and only reply is this one.
    server.reply = reply;

    const std::optional<NetworkAnswer> answer = get(QStringLiteral(HELPER), server.url());

    QVERIFY(answer);
    QCOMPARE(int(answer->outcome), outcome);
    QCOMPARE(answer->status, status);
    QCOMPARE(answer->body, body);
    // Exactly one request reaches the server, even when it answers 404.
    QCOMPARE(server.requests.size(), 1);
}

void HelperGetTest::aHelperThatGivesNoAnswerFails_data() {
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("notMade");
    QTest::addColumn<Fault>("fault");
    // An empty notMade means the row can run; any other text is the reason the test function skips
    // it.
    const QString made;
    const auto linkTo = [this](const QString& target) {
        static int count = 0;
        const QString link = m_dir.filePath(QStringLiteral("link-%1").arg(++count));
        // Makes a symbolic link whose target need not exist, as the row of a link that leads
        // nowhere needs.
        QFile::link(target, link);
        return link;
    };

    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("no-such-helper")) << made
                             << Fault::Missing;
    QTest::newRow("no path known") << QString() << made << Fault::Missing;
    QTest::newRow("a link that leads nowhere")
        << linkTo(m_dir.filePath(QStringLiteral("nothing"))) << made << Fault::Missing;

    // In a folder others can write, as /tmp is, another user may have put these in place.
    const QString othersLink = linkTo(QStringLiteral(HELPER));
    QTest::newRow("another user's link to the helper")
        << othersLink << giveToAnotherUser(othersLink) << Fault::OthersMayChange;
    const QString othersShell = linkTo(QStringLiteral("/bin/sh"));
    QTest::newRow("another user's link to an interpreter")
        << othersShell << giveToAnotherUser(othersShell) << Fault::OthersMayChange;
    // The script writes an answer the helper's own way; that answer is read as Answered with body
    // 3.7 elsewhere, so a fault here comes only from who may change the file.
    const QString othersFile = script("printf 'answered 200 0\\n3.7'");
    QTest::newRow("another user's file")
        << othersFile << giveToAnotherUser(othersFile) << Fault::OthersMayChange;
    const QString shared = script("printf 'answered 200 0\\n3.7'");
    QFile::setPermissions(shared, QFile::permissions(shared) | QFile::WriteOther);
    QTest::newRow("others may write it") << shared << made << Fault::OthersMayChange;
    const QString groups = script("printf 'answered 200 0\\n3.7'");
    const std::optional<gid_t> others = aGroupOfOthers();
    // True only when a group of others exists, the file is given to it (uid_t(-1) keeps the owner)
    // and the group may write it; otherwise the row is skipped with the reason below.
    const bool grouped =
        others && chown(native(groups).constData(), uid_t(-1), *others) == 0 &&
        QFile::setPermissions(groups, QFile::permissions(groups) | QFile::WriteGroup);
    QTest::newRow("a group with other members may write it")
        << groups
        << (grouped ? made : QStringLiteral("this user may give a file no group of others"))
        << Fault::OthersMayChange;

    QTest::newRow("a folder") << m_dir.path() << made << Fault::NotStarted;
    const QString unrunnable = script("printf 'answered 200 0\\n3.7'");
    // Readable and writable by the owner but not executable, so the file cannot be started even
    // though nothing else about it is wrong.
    QFile::setPermissions(unrunnable, QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("a file of the user's that is not executable")
        << unrunnable << made << Fault::NotStarted;

    QTest::newRow("exits with a failure") << script("exit 3") << made << Fault::Failed;
    QTest::newRow("crashes") << script("kill -SEGV $$") << made << Fault::Failed;
    // A whole answer followed by a failing exit still ends as Failed, never as the answer it
    // wrote.
    QTest::newRow("a whole answer, then fails")
        << script("printf 'answered 200 0\\n4.2'; exit 1") << made << Fault::Failed;
    QTest::newRow("writes what is not an answer")
        << script("echo '<html>'") << made << Fault::Garbled;
    // A right first line followed by 9000 zero bytes is read as Garbled rather than cut short into
    // an answer.
    QTest::newRow("says too much")
        << script("printf 'answered 200 0\\n'; head -c 9000 /dev/zero") << made << Fault::Garbled;
}

void HelperGetTest::aHelperThatGivesNoAnswerFails() {
    QFETCH(QString, helper);
    QFETCH(QString, notMade);
    QFETCH(Fault, fault);
    if (!notMade.isEmpty())
        QSKIP(qPrintable(notMade));
    const std::optional<NetworkAnswer> answer =
        get(helper, QUrl(QStringLiteral("http://127.0.0.1:9/rates.csv")));
    QVERIFY(answer);
    QCOMPARE(answer->outcome, NetworkAnswer::Outcome::HelperFailed);
    QCOMPARE(answer->fault, fault);
    // where is the path exactly as given, the link's own name and not its target.
    QCOMPARE(answer->where, helper);
    QVERIFY(answer->body.isEmpty());
}

// With umask 002, as a user with a group of their own has it, a build leaves the helper
// group-writable; the group is the user alone.
void HelperGetTest::aHelperGroupWritableByTheOwnerAloneRuns() {
    const Members members = membersOf(getegid(), geteuid());
    // Runs only when the user's effective group has members and all of them are this user.
    if (members.others || members.count == 0)
        QSKIP("this user's group is not theirs alone");
    const QString helper = script("printf 'answered 200 0\\n3.7'");
    QVERIFY(QFile::setPermissions(helper, QFile::permissions(helper) | QFile::WriteGroup |
                                              QFile::ReadGroup | QFile::ExeGroup));
    // uid_t(-1) leaves the owner as it is and sets the group to the effective group.
    QCOMPARE(chown(native(helper).constData(), uid_t(-1), getegid()), 0);

    const std::optional<NetworkAnswer> answer =
        get(helper, QUrl(QStringLiteral("http://127.0.0.1:9/rates.csv")));

    QVERIFY(answer);
    QCOMPARE(answer->outcome, NetworkAnswer::Outcome::Answered);
    QCOMPARE(answer->body, QByteArray("3.7"));
}

// An interpreter reached through a link of the user's own is run, but what it is given never
// reaches the folder the program was started from: there another user may have left a file named
// as the address, for the interpreter to take for its script.
void HelperGetTest::theHelperRunsInTheRootFolder() {
    QTemporaryDir startFolder;
    QVERIFY(startFolder.isValid());
    const QString planted = startFolder.filePath(QStringLiteral("http:/127.0.0.1:9/rates.csv"));
    const QString marker = startFolder.filePath(QStringLiteral("planted-ran"));
    QVERIFY(QDir().mkpath(QFileInfo(planted).path()));
    QFile plant(planted);
    QVERIFY(plant.open(QIODevice::WriteOnly));
    plant.write("touch '" + native(marker) + "'\n");
    plant.close();
    // A link of the user's own to /bin/sh passes the ownership checks, so the shell is started and
    // given the address as its argument.
    const QString shell = m_dir.filePath(QStringLiteral("shell"));
    QVERIFY(QFile::link(QStringLiteral("/bin/sh"), shell));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(startFolder.path()));

    const std::optional<NetworkAnswer> answer =
        get(shell, QUrl(QStringLiteral("http://127.0.0.1:9/rates.csv")));

    // The old folder is restored before any check, because a failing QVERIFY returns at once and
    // would leave the remaining tests in the planted folder.
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(answer);
    QCOMPARE(answer->outcome, NetworkAnswer::Outcome::HelperFailed);
    // The shell is run and stops with an error, so it found no script at the address, in the
    // folder the helper ran in, rather than the planted one.
    QCOMPARE(answer->fault, Fault::Failed);
    QVERIFY2(!QFileInfo::exists(marker), "the planted script ran");
}

void HelperGetTest::aHelperThatHangsIsEnded() {
    // exec makes the process the request must end the sleep itself, not a shell with a sleeping
    // child.
    const QString helper = script("exec /bin/sleep 60");
    const std::optional<NetworkAnswer> answer =
        get(helper, QUrl(QStringLiteral("http://127.0.0.1:9/rates.csv")), 100ms);
    QVERIFY(answer);
    QCOMPARE(answer->outcome, NetworkAnswer::Outcome::TimedOut);
}

void HelperGetTest::theHelperTakesOnlyWebAddresses_data() {
    QTest::addColumn<QStringList>("arguments");
    // The helper is started directly with the address, the time limit and the size; for every row
    // it exits with code 2 and writes nothing.
    QTest::newRow("a file") << QStringList{"file:///etc/passwd", "1000", "1000"};
    QTest::newRow("no address") << QStringList{"", "1000", "1000"};
    QTest::newRow("no time limit") << QStringList{"https://127.0.0.1/", "0", "1000"};
    QTest::newRow("no size") << QStringList{"https://127.0.0.1/", "1000", "x"};
    QTest::newRow("too few") << QStringList{"https://127.0.0.1/"};
}

void HelperGetTest::theHelperTakesOnlyWebAddresses() {
    QFETCH(QStringList, arguments);
    QProcess helper;
    helper.start(QStringLiteral(HELPER), arguments);
    QVERIFY(helper.waitForFinished());
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 2);
    QVERIFY(helper.readAllStandardOutput().isEmpty());
}

// A folder whose name is not UTF-8, which Qt cannot name.
void HelperGetTest::theHelperRunsFromAFolderOfAnyName() {
    // The byte \xe9 alone is not UTF-8, so the folder is made with std::string and POSIX calls,
    // and the path reaches StartHelperGetWith as bytes without passing through QString.
    const std::string folder = native(m_dir.path()).toStdString() + "/caf\xe9";
    QCOMPARE(mkdir(folder.c_str(), 0700), 0);
    const std::string helper = folder + "/converter-get";
    std::ofstream(helper) << "#!/bin/sh\nprintf 'answered 200 0\\n3.7'\n";
    QCOMPARE(chmod(helper.c_str(), 0700), 0);
    std::optional<NetworkAnswer> result;
    QObject owner;
    StartHelperGetWith(helper, QUrl(QStringLiteral("http://127.0.0.1:9/rates.csv")), 30s, 1000,
                       &owner, [&result](const NetworkAnswer& answer) { result = answer; });
    // Used directly here, because this test function returns void.
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 15000);
    QCOMPARE(result->outcome, NetworkAnswer::Outcome::Answered);
    QCOMPARE(result->body, QByteArray("3.7"));
}

void HelperGetTest::eachFaultHasItsSentence_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("end");
    QTest::newRow("missing") << Fault::Missing << "is missing.";
    QTest::newRow("others may change it")
        << Fault::OthersMayChange << "is not run: others may change it.";
    QTest::newRow("not started") << Fault::NotStarted << "could not be started.";
    QTest::newRow("failed") << Fault::Failed << "stopped with an error.";
    QTest::newRow("garbled") << Fault::Garbled
                             << "gave an answer this copy of the program cannot read.";
}

void HelperGetTest::eachFaultHasItsSentence() {
    QFETCH(Fault, fault);
    QFETCH(QString, end);
    // A HelperFailed answer that names the helper at /opt/x/converter-get and carries the row's
    // fault.
    const NetworkAnswer answer{
        NetworkAnswer::Outcome::HelperFailed, 0, QStringLiteral("/opt/x/converter-get"), {}, fault};
    // For FetchKind::Latest the sentence names the helper's path, says what it is, and ends with
    // the row's words for the fault.
    QCOMPARE(NetworkProblem(FetchKind::Latest, answer, 15s, QString()),
             QStringLiteral("Today's rate could not be fetched: /opt/x/converter-get, the part of "
                            "the program that fetches rates, ") +
                 end);
}

// Runs the tests under a QCoreApplication, whose event loop the QTRY waits, the requests and
// QProcess use.
QTEST_GUILESS_MAIN(HelperGetTest)
#include "helper_get_test.moc"
