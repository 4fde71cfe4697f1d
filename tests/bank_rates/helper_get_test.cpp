// The request as the program makes it, through its helper: the real helper fetches from a local
// server; a helper that is missing, fails, crashes, writes what is not an answer, hangs, or that
// others may write ends the request with a failure the program can name, never with an answer;
// and the helper takes nothing but a web address.

#include "bank_rates/helper_get.h"

#include "recorded_server.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace std::chrono_literals;

// Each test runs the helper as a separate process. m_dir holds every script made for a test and
// the path of the missing helper.
class HelperGetTest : public QObject {
    Q_OBJECT
private slots:
    void theHelperFetchesFromTheServer_data();
    void theHelperFetchesFromTheServer();
    void aHelperThatGivesNoAnswerFails_data();
    void aHelperThatGivesNoAnswerFails();
    void aHelperThatHangsIsEnded();
    void theHelperTakesOnlyWebAddresses_data();
    void theHelperTakesOnlyWebAddresses();

private:
    // Runs a request through helper and waits for its end.
    std::optional<NetworkAnswer> get(const QString& helper, const QUrl& address,
                                     std::chrono::milliseconds timeLimit = 30s);
    // A helper of the test's making: a shell script with this body.
    QString script(const QByteArray& body);

    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

std::optional<NetworkAnswer> HelperGetTest::get(const QString& helper, const QUrl& address,
                                                std::chrono::milliseconds timeLimit) {
    // Filled only by the answer callback; it stays empty if no answer comes in time.
    std::optional<NetworkAnswer> result;
    // Lives only for this call and is handed to StartHelperGetWith along with the callback.
    QObject owner;
    StartHelperGetWith(helper, address, timeLimit, 1000, &owner,
                       [&result](const NetworkAnswer& answer) { result = answer; });
    // QTRY_VERIFY_WITH_TIMEOUT runs the event loop for up to 15000 ms and returns from its
    // function on failure. Wrapping it in a void lambda lets a failure fall through to returning
    // an empty result, which callers catch with QVERIFY(answer).
    [&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 15000); }();
    return result;
}

QString HelperGetTest::script(const QByteArray& body) {
    // Counts across all calls, so every script gets its own file name in m_dir.
    static int count = 0;
    QFile file(m_dir.filePath(QStringLiteral("helper-%1").arg(++count)));
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body + "\n");
    // Owner read and execute only, so no one else may write the file. The "others may write it"
    // row adds WriteOther to one script to break exactly that.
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
    // Apart from the answered row, the expected status is 0 or 404 and the body is empty: only an
    // Answered outcome passes the body through.
    QTest::newRow("too large") << RecordedServer::answer(200, QByteArray(2000, 'x'))
                               << int(NetworkAnswer::Outcome::TooLarge) << 0 << QByteArray();
}

void HelperGetTest::theHelperFetchesFromTheServer() {
    QFETCH(QByteArray, reply);
    QFETCH(int, outcome);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    // The server replies with the canned reply and records each request it gets.
    RecordedServer server;
    server.reply = reply;

    const std::optional<NetworkAnswer> answer = get(QStringLiteral(HELPER), server.url());

    QVERIFY(answer);
    QCOMPARE(int(answer->outcome), outcome);
    QCOMPARE(answer->status, status);
    QCOMPARE(answer->body, body);
    // The real helper makes exactly one request per fetch.
    QCOMPARE(server.requests.size(), 1);
}

void HelperGetTest::aHelperThatGivesNoAnswerFails_data() {
    QTest::addColumn<QString>("helper");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("no-such-helper"));
    // An empty path still fails as HelperFailed and is named as the empty string.
    QTest::newRow("no path known") << QString();
    QTest::newRow("exits with a failure") << script("exit 3");
    QTest::newRow("crashes") << script("kill -SEGV $$");
    QTest::newRow("writes what is not an answer") << script("echo '<html>'");
    // The output before the failure is well formed, yet a failing exit still refuses it.
    QTest::newRow("a whole answer, then fails") << script("printf 'answered 200 0\\n4.2'; exit 1");
    QTest::newRow("says too much") << script("printf 'answered 200 0\\n'; head -c 9000 /dev/zero");
    // Written like the others, then made writable by others so that only the permissions set it
    // apart.
    const QString shared = script("printf 'answered 200 0\\n3.7'");
    QFile::setPermissions(shared, QFile::permissions(shared) | QFile::WriteOther);
    QTest::newRow("others may write it") << shared;
}

void HelperGetTest::aHelperThatGivesNoAnswerFails() {
    QFETCH(QString, helper);
    const std::optional<NetworkAnswer> answer =
        get(helper, QUrl(QStringLiteral("http://127.0.0.1:9/rates.csv")));
    QVERIFY(answer);
    QCOMPARE(answer->outcome, NetworkAnswer::Outcome::HelperFailed);
    // The failure names the helper path that was used, so the program can report it.
    QCOMPARE(answer->where, helper);
    QVERIFY(answer->body.isEmpty());
}

void HelperGetTest::aHelperThatHangsIsEnded() {
    // exec puts sleep in place of the shell, so the running process is the one that must be ended.
    const QString helper = script("exec /bin/sleep 60");
    const std::optional<NetworkAnswer> answer =
        get(helper, QUrl(QStringLiteral("http://127.0.0.1:9/rates.csv")), 100ms);
    QVERIFY(answer);
    QCOMPARE(answer->outcome, NetworkAnswer::Outcome::TimedOut);
}

// The row names mark the first argument as the address, the second as the time limit and the third
// as the size.
void HelperGetTest::theHelperTakesOnlyWebAddresses_data() {
    QTest::addColumn<QStringList>("arguments");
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
    // The helper must refuse bad arguments with a normal exit and code 2, writing nothing on
    // standard output.
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 2);
    QVERIFY(helper.readAllStandardOutput().isEmpty());
}

// Runs the tests without a widget application; the moc include is needed for the Q_OBJECT class in
// this .cpp file.
QTEST_GUILESS_MAIN(HelperGetTest)
#include "helper_get_test.moc"
