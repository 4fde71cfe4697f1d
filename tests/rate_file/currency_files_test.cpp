// The files of the currencies other than the dollar beside CC.ini: the rates kept for each, read
// line by line so that one bad line costs no other, and the currency chosen.

#include "rate_file/currency_choice.h"
#include "rate_file/kept_rates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

const QDate kToday(2026, 12, 13);

} // namespace

class CurrencyFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void readsEachGoodLine_data();
    void readsEachGoodLine();
    void keepsTheOtherCurrenciesRates();
    void readsTheChoiceStrictly_data();
    void readsTheChoiceStrictly();
    void believesNoOtherUsersFileOrLink();

private:
    std::string path(const char* name) const { return (m_dir->path() + '/' + name).toStdString(); }
    void write(const char* name, const QByteArray& bytes) {
        QFile file(QString::fromStdString(path(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const char* name) const {
        QFile file(QString::fromStdString(path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void CurrencyFilesTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Each row: the file, then what it gives, one "code rate origin day" line for each rate read.
void CurrencyFilesTest::readsEachGoodLine_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("read");
    const auto row = [](const char* name, const char* file, QStringList read) {
        QTest::newRow(name) << QByteArray(file) << read;
    };
    row("typed", "CHF 4.1 typed\n", {"CHF 4.1 typed"});
    row("fetched", "EUR 4.0783 boi 2026-12-11\nJPY 0.02361 ecb 2026-12-11\n",
        {"EUR 4.0783 boi 2026-12-11", "JPY 0.02361 ecb 2026-12-11"});
    row("CRLF, no last line end", "EUR 4.0783 boi 2026-12-11\r\nGBP 4.9 typed",
        {"EUR 4.0783 boi 2026-12-11", "GBP 4.9 typed"});
    // A bad line costs only itself.
    row("bad lines among good ones",
        "EUR 4.0783 boi 2026-12-11\n"
        "XYZ 1 typed\n"              // no such currency
        "USD 3.6 typed\n"            // the dollar's rate is CC.ini's
        "eur 4 typed\n"              // a code as the banks do not write it
        "GBP banana typed\n"         // a word for a rate
        "GBP 4.90000001 typed\n"     // not as SingleText writes it
        "CHF 4.1 typed 2026-12-11\n" // a typed rate has no day
        "CHF 4.1 boi\n"              // a bank's rate has one
        "DKK 0.5 fed 2026-12-11\n"   // no such bank
        "NOK 0.3 ecb 2026-12-14\n"   // tomorrow
        "SEK 0.3 ecb 1999-12-31\n"   // before 2000
        "ZAR 0.2 boi 11.12.2026\n"   // another form of day
        "JOD 5.1  typed\n"           // two spaces
        "\n"
        "JPY 0.02361 ecb 2026-12-11\n",
        {"EUR 4.0783 boi 2026-12-11", "JPY 0.02361 ecb 2026-12-11"});
    row("the first line of a currency stands", "EUR 4.0783 typed\nEUR 3.9 typed\n",
        {"EUR 4.0783 typed"});
    row("nothing", "", {});
}

void CurrencyFilesTest::readsEachGoodLine() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, read);
    write("rates.txt", file);

    QStringList lines;
    for (const auto& [code, kept] : ReadKeptRates(path("rates.txt"), kToday)) {
        QString line = QString::fromStdString(code) + ' ' + QString::number(kept.rate) + ' ';
        if (!kept.bank)
            line += QStringLiteral("typed");
        else
            line += (*kept.bank == RateBank::BankOfIsrael ? QStringLiteral("boi ")
                                                          : QStringLiteral("ecb ")) +
                    kept.day.toString(Qt::ISODate);
        lines.append(line);
    }
    lines.sort();
    read.sort();
    QCOMPARE(lines, read);
}

void CurrencyFilesTest::keepsTheOtherCurrenciesRates() {
    const std::string rates = KeptRatesPathBeside(path("CC.ini"));
    QCOMPARE(QString::fromStdString(rates), m_dir->path() + QStringLiteral("/rates.txt"));
    write("rates.txt", "GBP 4.9 typed\nXYZ 1 typed\n");

    QVERIFY(KeepRate(rates, "EUR", {4.0783f, RateBank::BankOfIsrael, {2026, 12, 11}}));
    QVERIFY(KeepRate(rates, "JPY", {0.02361f, std::nullopt, {}}));
    QVERIFY(KeepRate(rates, "GBP", {4.95f, RateBank::EuropeanCentralBank, {2026, 12, 11}}));

    // The bad line is not written back; each good one is kept.
    QCOMPARE(read("rates.txt"), QByteArray("EUR 4.0783 boi 2026-12-11\n"
                                           "GBP 4.95 ecb 2026-12-11\n"
                                           "JPY 0.02361 typed\n"));
    QCOMPARE(QFile::permissions(QString::fromStdString(rates)) & QFile::WriteOwner,
             QFile::WriteOwner);
    // Not a file that can be replaced: nothing is written, and it says so.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!KeepRate(path("folder"), "EUR", {4.0f, std::nullopt, {}}));
}

void CurrencyFilesTest::readsTheChoiceStrictly_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("chosen");
    const auto row = [](const char* name, const char* file, const char* chosen) {
        QTest::newRow(name) << QByteArray(file) << QString::fromLatin1(chosen);
    };
    row("the euro", "EUR\n", "EUR");
    row("no line end", "JPY", "JPY");
    row("CRLF", "GBP\r\n", "GBP");
    row("the dollar", "USD\n", "USD");
    row("lower case", "eur\n", "USD");
    row("unknown", "XYZ\n", "USD");
    row("a space before", " EUR\n", "USD");
    row("two lines", "EUR\n\n", "USD");
    row("more after", "EUR and more\n", "USD");
    row("empty", "", "USD");
}

void CurrencyFilesTest::readsTheChoiceStrictly() {
    QFETCH(QByteArray, file);
    QFETCH(QString, chosen);
    const std::string choice = CurrencyChoicePathBeside(path("CC.ini"));
    QCOMPARE(QString::fromStdString(choice), m_dir->path() + QStringLiteral("/rate-currency.txt"));
    QCOMPARE(QString::fromLatin1(ReadCurrencyChoice(choice).code), QStringLiteral("USD"));
    write("rate-currency.txt", file);
    QCOMPARE(QString::fromLatin1(ReadCurrencyChoice(choice).code), chosen);
    QVERIFY(WriteCurrencyChoice(choice, *CurrencyOf("CHF")));
    QCOMPARE(read("rate-currency.txt"), QByteArray("CHF\n"));
}

// Left beside a copy of the program in a folder that others can write, as /tmp is: another
// user's file, or a link of another user's to a file of one's own.
void CurrencyFilesTest::believesNoOtherUsersFileOrLink() {
    if (geteuid() != 0)
        QSKIP("only root may give a file to another user");
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr)
        QSKIP("this system has no user nobody");
    write("mine.txt", "EUR 4.0783 typed\n");
    write("rate-currency.txt", "EUR\n");
    QCOMPARE(QString::fromLatin1(ReadCurrencyChoice(path("rate-currency.txt")).code),
             QStringLiteral("EUR"));
    QCOMPARE(symlink(path("mine.txt").c_str(), path("rates.txt").c_str()), 0);
    QCOMPARE(ReadKeptRates(path("rates.txt"), kToday).size(), 1u);
    QCOMPARE(lchown(path("rates.txt").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    QCOMPARE(chown(path("rate-currency.txt").c_str(), nobody->pw_uid, nobody->pw_gid), 0);

    QVERIFY(ReadKeptRates(path("rates.txt"), kToday).empty());
    QCOMPARE(QString::fromLatin1(ReadCurrencyChoice(path("rate-currency.txt")).code),
             QStringLiteral("USD"));
    // Its link is not followed to write either: the file it points at stays as it was.
    QVERIFY(!KeepRate(path("rates.txt"), "GBP", {4.9f, std::nullopt, {}}));
    QCOMPARE(read("mine.txt"), QByteArray("EUR 4.0783 typed\n"));
}

QTEST_GUILESS_MAIN(CurrencyFilesTest)
#include "currency_files_test.moc"
