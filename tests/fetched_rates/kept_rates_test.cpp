// The kept rates on disk: where they lie, what is read back, a file not the program's set aside
// and rebuilt, another user's file or link left alone, a folder that cannot be written leaving
// the rates kept for the session, and two writers at once never leaving a torn file.

#include "fetched_rates/kept_rates.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Every kept file opens with this line, and a store holding nothing is written as this line alone,
// so comparing a load against it checks that nothing was read.
const std::string kHead = "converter-kept-rates 1\n";

// An unopenable path gives the word "missing" rather than an empty string, so one EXPECT_EQ can
// tell a file that is absent from one that is empty.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "missing";
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the next line reads them; any earlier content is cut away.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A folder of the test's own, gone with it.
class Folder {
public:
    // mkdtemp creates the folder with mode 0700 and writes its name into the array in place; the
    // name is copied into m_path before the array goes out of scope.
    Folder() {
        char name[] = "/tmp/kept_rates_test.XXXXXX";
        m_path = ::mkdtemp(name);
    }
    // The path is quoted so that it stays one word to the shell; rm -rf also takes away whatever
    // the test made inside, even the folder of mode 0500, since its parent stays writable.
    ~Folder() { std::system(("rm -rf '" + m_path + "'").c_str()); }
    const std::string& path() const { return m_path; }
    // The name may hold slashes and name folders not yet made, as "new/converter" does.
    std::string operator/(const std::string& name) const { return m_path + '/' + name; }

private:
    std::string m_path;
};

// Each offset moves the week by seven days; a week keeps rates on its first day and on the day
// four after, and none on the rest.
SpanRates week(int offset, float rate) {
    // Weeks long past, for every offset the tests give: the file keeps no day to come.
    const QDate monday = QDate(2025, 1, 6).addDays(7 * offset);
    return {monday, monday.addDays(6), {{rate, monday}, {rate, monday.addDays(4)}}};
}

// The expected file text for a store of only that dollar week, made by the format's own Keep and
// KeptRatesBytes rather than spelled out by hand.
std::string weekBytes(int offset, float rate) {
    KeptRates kept;
    Keep(kept, "USD", week(offset, rate));
    return KeptRatesBytes(kept);
}

} // namespace

// The rows show the rule: an absolute cache home is used with "/converter" appended; an unset,
// empty or relative one falls back to home's ".cache/converter"; with no home, the path starts at
// the root.
TEST(KeptRates, LieInTheUsersCacheFolder) {
    const struct {
        const char* xdgCacheHome;
        const char* home;
        std::string folder;
    } rows[] = {
        {"/var/cache/ann", "/home/ann", "/var/cache/ann/converter"},
        {nullptr, "/home/ann", "/home/ann/.cache/converter"},
        {"", "/home/ann", "/home/ann/.cache/converter"},
        {"cache", "/home/ann", "/home/ann/.cache/converter"},
        {nullptr, nullptr, "/.cache/converter"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(KeptRatesFolder(row.xdgCacheHome, row.home), row.folder);
    // The folder is given as it stands; only the file name differs with the bank.
    EXPECT_EQ(KeptRatesPath("/c", RateBank::BankOfIsrael), "/c/boi-rates.txt");
    EXPECT_EQ(KeptRatesPath("/c", RateBank::EuropeanCentralBank), "/c/ecb-rates.txt");
}

TEST(KeptRates, AreKeptPerBankAndReadBack) {
    const Folder cache;
    // Neither "new" nor "converter" exists yet, so KeepFetched has to make both.
    const std::string folder = cache / "new/converter";
    KeptRates session;
    KeepFetched(folder, RateBank::BankOfIsrael, "USD", week(0, 3.7f), session);
    EXPECT_EQ(readFile(folder + "/boi-rates.txt"), weekBytes(0, 3.7f));
    EXPECT_EQ(KeptRatesBytes(LoadKeptRates(folder, RateBank::BankOfIsrael)), weekBytes(0, 3.7f));
    // Keeping the Israeli bank's rates leaves the other bank's file unmade, and it loads as
    // nothing.
    EXPECT_EQ(KeptRatesBytes(LoadKeptRates(folder, RateBank::EuropeanCentralBank)), kHead);
    // The folders made are the user's alone.
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask drops the file-type bits; only the innermost folder made is checked.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // What another copy kept meanwhile stays, with this one's answer.
    writeFile(folder + "/boi-rates.txt", weekBytes(2, 3.8f));
    // A fresh session, so whatever the file holds beside its own answer can only have come from
    // reading the file again as it writes.
    KeptRates other;
    KeepFetched(folder, RateBank::BankOfIsrael, "USD", week(1, 3.75f), other);
    // The expectation keeps both weeks through Keep, so it holds whether or not the two weeks end
    // up joined into one span.
    KeptRates both;
    Keep(both, "USD", week(2, 3.8f));
    Keep(both, "USD", week(1, 3.75f));
    EXPECT_EQ(readFile(folder + "/boi-rates.txt"), KeptRatesBytes(both));
}

TEST(KeptRates, AFileNotTheProgramsIsSetAsideAndRebuilt) {
    const struct {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"damaged", weekBytes(0, 3.7f).substr(0, 60)},
        {"foreign", "[General]\nrate=3.7\n"},
        {"too large", kHead + std::string(kLargestKeptRates, '#')},
    };
    for (const auto& row : rows) {
        const Folder cache;
        const std::string path = cache / "boi-rates.txt";
        // A copy set aside earlier, so the check below shows that setting aside replaces it.
        writeFile(path + ".bad", "an older one");
        writeFile(path, row.bytes);
        EXPECT_EQ(KeptRatesBytes(LoadKeptRates(cache.path(), RateBank::BankOfIsrael)), kHead)
            << row.name;
        // The refused bytes now lie in ".bad", in the older copy's place, and nothing is left
        // under the file's own name.
        EXPECT_EQ(readFile(path + ".bad"), row.bytes) << row.name;
        EXPECT_EQ(readFile(path), "missing") << row.name;

        // With the refused text put back, keeping an answer writes a file of that answer alone,
        // and ".bad" still holds the refused bytes.
        writeFile(path, row.bytes);
        KeptRates session;
        KeepFetched(cache.path(), RateBank::BankOfIsrael, "USD", week(0, 3.7f), session);
        EXPECT_EQ(readFile(path), weekBytes(0, 3.7f)) << row.name;
        EXPECT_EQ(readFile(path + ".bad"), row.bytes) << row.name;
    }
}

// Kept under a clock that was ahead, or read under one that is behind: not used, not replaced and
// not set aside, so that the days are found again once they have come.
TEST(KeptRates, AFileOfDaysToComeIsLeftAsItIs) {
    const Folder cache;
    const std::string path = cache / "boi-rates.txt";
    // A span ending tomorrow is one ReadKeptRates refuses, its end lying after the day it is given
    // as today.
    const QDate tomorrow = QDate::currentDate().addDays(1);
    KeptRates ahead;
    Keep(ahead, "USD", {tomorrow, tomorrow, {{3.7f, tomorrow}}});
    writeFile(path, KeptRatesBytes(ahead));
    EXPECT_EQ(KeptRatesBytes(LoadKeptRates(cache.path(), RateBank::BankOfIsrael)), kHead);
    KeptRates session;
    KeepFetched(cache.path(), RateBank::BankOfIsrael, "USD", week(0, 3.7f), session);
    // The answer is kept for the session even though the file was neither used nor replaced.
    EXPECT_EQ(KeptRatesBytes(session), weekBytes(0, 3.7f));
    EXPECT_EQ(readFile(path), KeptRatesBytes(ahead));
    EXPECT_EQ(readFile(path + ".bad"), "missing");
}

TEST(KeptRates, AnotherUsersFileOrLinkIsLeftAlone) {
    const passwd* nobody = ::getpwnam("nobody");
    // Only root can give a file to another user; without root or that user, the test is skipped
    // rather than failed.
    if (nobody == nullptr || ::geteuid() != 0)
        GTEST_SKIP() << "needs root and the user nobody, to give a file to another user";
    const Folder cache;
    const std::string path = cache / "boi-rates.txt";
    const std::string target = cache / "elsewhere.txt";
    const struct {
        const char* name;
        bool link;
    } rows[] = {{"a file", false}, {"a link to the user's own file", true}};
    for (const auto& row : rows) {
        ::unlink(path.c_str());
        writeFile(target, weekBytes(0, 3.7f));
        if (row.link) {
            ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        } else {
            writeFile(path, weekBytes(0, 3.7f));
        }
        // lchown changes the owner of a link itself and not of its target, so in the link row the
        // target stays the user's own and only the link is another user's.
        ASSERT_EQ(::lchown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        EXPECT_EQ(KeptRatesBytes(LoadKeptRates(cache.path(), RateBank::BankOfIsrael)), kHead)
            << row.name;
        KeptRates session;
        KeepFetched(cache.path(), RateBank::BankOfIsrael, "USD", week(1, 3.75f), session);
        // Neither replaced nor set aside; the session keeps the answer.
        EXPECT_EQ(readFile(path), weekBytes(0, 3.7f)) << row.name;
        // The target still holding the first week shows that the write did not go through the
        // link.
        EXPECT_EQ(readFile(target), weekBytes(0, 3.7f)) << row.name;
        EXPECT_EQ(readFile(path + ".bad"), "missing") << row.name;
        EXPECT_EQ(KeptRatesBytes(session), weekBytes(1, 3.75f)) << row.name;
    }
}

TEST(KeptRates, AFolderThatCannotBeWrittenKeepsThemForTheSession) {
    const Folder cache;
    // A plain file where a folder would go, so "file/converter" can never be made.
    writeFile(cache / "file", "a file where a folder would go");
    ASSERT_EQ(::mkdir((cache / "read-only").c_str(), 0500), 0);
    // Root writes in any folder, whatever its permissions.
    const bool permissionsHold = ::geteuid() != 0;
    for (const std::string& folder : {cache / "file/converter", cache / "read-only"}) {
        // Under root the mode 0500 would not stop a write, so that row would prove nothing.
        if (folder.ends_with("read-only") && !permissionsHold)
            continue;
        EXPECT_EQ(KeptRatesBytes(LoadKeptRates(folder, RateBank::BankOfIsrael)), kHead) << folder;
        KeptRates session;
        KeepFetched(folder, RateBank::BankOfIsrael, "USD", week(0, 3.7f), session);
        EXPECT_EQ(KeptRatesBytes(session), weekBytes(0, 3.7f)) << folder;
        // Nothing reached the disk, and no error stopped the session from keeping the answer.
        EXPECT_EQ(readFile(folder + "/boi-rates.txt"), "missing") << folder;
    }
}

TEST(KeptRates, TwoWritersAtOnceNeverLeaveATornFile) {
    const Folder cache;
    const std::string path = cache / "boi-rates.txt";
    std::atomic<bool> writing = true;
    std::atomic<int> reads = 0;
    std::atomic<int> torn = 0;
    // The reader reads the file over and over while the writers run; any text ReadKeptRates
    // refuses would be a file caught half written.
    std::thread reader([&] {
        while (writing) {
            const std::string bytes = readFile(path);
            // Before the first write there is no file; those tries are not counted as reads.
            if (bytes == "missing")
                continue;
            ++reads;
            if (!ReadKeptRates(bytes, QDate::currentDate()))
                ++torn;
        }
    });
    // Offsets run over 0 to 19 in the first writer and 30 to 49 in the second, so the two never
    // keep the same week; the rate steps through seven values, from 3.70 to 3.76.
    const auto writer = [&](int offset) {
        for (int round = 0; round < 200; ++round) {
            // A fresh session each round, so every call must read the file the other writer may
            // just have replaced.
            KeptRates session;
            KeepFetched(cache.path(), RateBank::BankOfIsrael, "USD",
                        week(offset + round % 20, 3.7f + float(round % 7) / 100), session);
        }
    };
    std::thread first(writer, 0);
    std::thread second(writer, 30);
    first.join();
    second.join();
    // The reader stops only once both writers are done, so it has watched every write.
    writing = false;
    reader.join();
    // A count of zero would let the test pass without ever seeing a file.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(ReadKeptRates(readFile(path), QDate::currentDate()).has_value());
    // A torn file read back by a writer would have been set aside here.
    EXPECT_EQ(readFile(path + ".bad"), "missing");
}
