// The small files beside CC.ini: the rate's origin, read back from what this and earlier versions
// wrote and said in the user's language, the bank chosen for today's rate, the currency chosen,
// and the other currencies' rates, read line by line so that one bad line costs no other.

#include "frame/translations.h"
#include "rate_file/bank_choice.h"
#include "rate_file/currency_choice.h"
#include "rate_file/currency_rates.h"
#include "rate_file/rate_origin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <pwd.h>
#include <unistd.h>

Q_DECLARE_METATYPE(RateOrigin::Kind)

namespace {

const QDate kToday(2026, 12, 13);

} // namespace

class RateOriginTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readsTheLinesWritten_data();
    void readsTheLinesWritten();
    void writesWhatItReads();
    void saysTheOriginInTheUsersLanguage_data();
    void saysTheOriginInTheUsersLanguage();
    void keepsTheBankChosen();
    void believesNoOtherUsersFile();
    void keepsEachGoodLineOfTheRates_data();
    void keepsEachGoodLineOfTheRates();
    void keepsTheOtherCurrenciesRates();
    void readsTheChoiceStrictly_data();
    void readsTheChoiceStrictly();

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

void RateOriginTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void RateOriginTest::cleanup() {
    installTranslations(QLocale(QLocale::English));
}

void RateOriginTest::readsTheLinesWritten_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("read");
    QTest::addColumn<RateOrigin::Kind>("kind");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<float>("rate");
    // The first two as the version before the Bank of Israel wrote them.
    QTest::newRow("ecb") << QByteArray("ecb 2026-12-11 3.611111\n") << true
                         << RateOrigin::Kind::EuropeanCentralBank << QDate(2026, 12, 11)
                         << 3.611111f;
    QTest::newRow("hand") << QByteArray("hand 2026-12-12 3.9\n") << true << RateOrigin::Kind::ByHand
                          << QDate(2026, 12, 12) << 3.9f;
    QTest::newRow("boi") << QByteArray("boi 2026-12-11 3.672\n") << true
                         << RateOrigin::Kind::BankOfIsrael << QDate(2026, 12, 11) << 3.672f;
    QTest::newRow("another origin") << QByteArray("fed 2026-12-11 3.672\n") << false
                                    << RateOrigin::Kind::ByHand << QDate() << 0.0f;
    QTest::newRow("another date form") << QByteArray("boi 11.12.2026 3.672\n") << false
                                       << RateOrigin::Kind::ByHand << QDate() << 0.0f;
    QTest::newRow("CRLF") << QByteArray("boi 2026-12-11 3.672\r\n") << true
                          << RateOrigin::Kind::BankOfIsrael << QDate(2026, 12, 11) << 3.672f;
    QTest::newRow("today") << QByteArray("hand 2026-12-13 3.9\n") << true
                           << RateOrigin::Kind::ByHand << kToday << 3.9f;
    QTest::newRow("the first day")
        << QByteArray("boi 2000-01-01 4.0225\n") << true << RateOrigin::Kind::BankOfIsrael
        << QDate(2000, 1, 1) << 4.0225f;
    // An origin the rate cannot have: the tooltip would claim it.
    const auto refused = [](const char* name, const char* line) {
        QTest::newRow(name) << QByteArray(line) << false << RateOrigin::Kind::ByHand << QDate()
                            << 0.0f;
    };
    refused("tomorrow", "boi 2026-12-14 3.672\n");
    refused("the last day there is", "boi 9999-12-31 4.21\n");
    refused("the first day there is", "hand 0001-01-01 4.21\n");
    refused("a day before 2000", "ecb 1999-12-31 3.6\n");
    refused("a day with a sign", "ecb +026-12-11 3.6\n");
    // "banana" reads as 0, which a CC.ini of "0|" would match.
    refused("a word for a rate", "ecb 2026-12-11 banana\n");
    refused("an exponent", "boi 2026-12-11 421E-2\n");
    refused("more digits than a Single keeps", "boi 2026-12-11 4.2100000001\n");
    refused("no rate", "boi 2026-12-11\n");
    // No bank published a dollar's rate outside 0.1 to 100; its ends are the dollar's.
    refused("a bank's rate above the dollar's band", "ecb 2026-12-11 100.5\n");
    refused("a bank's rate below the dollar's band", "boi 2026-12-11 0.09\n");
    QTest::newRow("the band's top")
        << QByteArray("boi 2026-12-11 100\n") << true << RateOrigin::Kind::BankOfIsrael
        << QDate(2026, 12, 11) << 100.0f;
    QTest::newRow("the band's bottom")
        << QByteArray("ecb 2026-12-11 0.1\n") << true << RateOrigin::Kind::EuropeanCentralBank
        << QDate(2026, 12, 11) << 0.1f;
    QTest::newRow("a rate typed outside the band")
        << QByteArray("hand 2026-12-12 400\n") << true << RateOrigin::Kind::ByHand
        << QDate(2026, 12, 12) << 400.0f;
}

void RateOriginTest::readsTheLinesWritten() {
    QFETCH(QByteArray, line);
    QFETCH(bool, read);
    QFETCH(RateOrigin::Kind, kind);
    QFETCH(QDate, day);
    QFETCH(float, rate);
    write("rate-source.txt", line);

    const std::optional<RateOrigin> origin = ReadRateOrigin(path("rate-source.txt"), kToday);
    QCOMPARE(origin.has_value(), read);
    if (!origin)
        return;
    QCOMPARE(origin->kind, kind);
    QCOMPARE(origin->day, day);
    QCOMPARE(origin->rate, rate);
}

void RateOriginTest::writesWhatItReads() {
    const std::string file = path("rate-source.txt");
    QVERIFY(
        WriteRateOrigin(file, RateOrigin::Fetched(RateBank::BankOfIsrael, {2026, 12, 11}, 3.672f)));
    QFile written(QString::fromStdString(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("boi 2026-12-11 3.672\n"));
    const RateOrigin ecb = RateOrigin::Fetched(RateBank::EuropeanCentralBank, {2026, 12, 11}, 3.6f);
    QCOMPARE(ecb.kind, RateOrigin::Kind::EuropeanCentralBank);
}

void RateOriginTest::saysTheOriginInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<RateOrigin::Kind>("kind");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const char* language, RateOrigin::Kind kind,
                        const QString& text) {
        QTest::newRow(name) << QString::fromLatin1(language) << kind << text;
    };
    row("English, Bank of Israel", "en", RateOrigin::Kind::BankOfIsrael,
        QStringLiteral("Bank of Israel representative rate of 2026-12-11"));
    row("English, European Central Bank", "en", RateOrigin::Kind::EuropeanCentralBank,
        QStringLiteral("European Central Bank reference rate of 2026-12-11"));
    row("English, by hand", "en", RateOrigin::Kind::ByHand,
        QStringLiteral("Entered by hand on 2026-12-11"));
    // Day first, as Hebrew writes dates; the date kept left to right inside the sentence.
    row("Hebrew, Bank of Israel", "he", RateOrigin::Kind::BankOfIsrael,
        QStringLiteral("השער היציג של בנק ישראל ליום \u200F\u202A11.12.2026\u202C\u200F"));
}

void RateOriginTest::saysTheOriginInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(RateOrigin::Kind, kind);
    QFETCH(QString, text);
    QCOMPARE(installTranslations(QLocale(language)), language);
    QCOMPARE(OriginText({kind, {2026, 12, 11}, 3.672f}), text);
}

void RateOriginTest::keepsTheBankChosen() {
    const std::string choice = BankChoicePathBeside(path("CC.ini"));
    QCOMPARE(QString::fromStdString(choice), m_dir->path() + QStringLiteral("/rate-bank.txt"));
    // No choice yet: the Bank of Israel.
    QCOMPARE(ReadBankChoice(choice), RateBank::BankOfIsrael);
    QVERIFY(WriteBankChoice(choice, RateBank::EuropeanCentralBank));
    QCOMPARE(ReadBankChoice(choice), RateBank::EuropeanCentralBank);
    QVERIFY(WriteBankChoice(choice, RateBank::BankOfIsrael));
    QCOMPARE(ReadBankChoice(choice), RateBank::BankOfIsrael);
    // Written by hand, or on another system.
    write("rate-bank.txt", "ecb");
    QCOMPARE(ReadBankChoice(choice), RateBank::EuropeanCentralBank);
    write("rate-bank.txt", "ecb\r\n");
    QCOMPARE(ReadBankChoice(choice), RateBank::EuropeanCentralBank);
    for (const char* other : {"ecb and more\n", "ecb\n\n", "ecb\r\n\r\n", "ECB\n", " ecb\n"}) {
        write("rate-bank.txt", other);
        QCOMPARE(ReadBankChoice(choice), RateBank::BankOfIsrael);
    }
}

// Left beside a copy of the program in a folder that others can write, as /tmp is: another
// user's file, or a link of another user's to a file of one's own.
void RateOriginTest::believesNoOtherUsersFile() {
    if (geteuid() != 0)
        QSKIP("only root may give a file to another user");
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr)
        QSKIP("this system has no user nobody");
    write("rate-source.txt", "ecb 2026-12-11 3.611111\n");
    write("rate-bank.txt", "ecb\n");
    write("rate-currency.txt", "EUR\n");
    write("mine.txt", "EUR 4.0783 typed\n");
    QCOMPARE(symlink(path("mine.txt").c_str(), path("rates.txt").c_str()), 0);
    QCOMPARE(ReadCurrencyRates(path("rates.txt"), kToday).size(), 1u);
    for (const char* name : {"rate-source.txt", "rate-bank.txt", "rate-currency.txt", "rates.txt"})
        QCOMPARE(lchown(path(name).c_str(), nobody->pw_uid, nobody->pw_gid), 0);

    QVERIFY(!ReadRateOrigin(path("rate-source.txt")));
    QCOMPARE(ReadBankChoice(path("rate-bank.txt")), RateBank::BankOfIsrael);
    QCOMPARE(QString::fromLatin1(ReadCurrencyChoice(path("rate-currency.txt")).code),
             QStringLiteral("USD"));
    QVERIFY(ReadCurrencyRates(path("rates.txt"), kToday).empty());
    // The link is not followed to write either: the file it points at stays as it was.
    QVERIFY(!WriteCurrencyRate(path("rates.txt"), "GBP", {4.9f, std::nullopt, {}}));
    QCOMPARE(read("mine.txt"), QByteArray("EUR 4.0783 typed\n"));
}

// Each row: the file, then what it gives, one "code rate origin day" line for each rate read.
void RateOriginTest::keepsEachGoodLineOfTheRates_data() {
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
    // No bank published it: the rate is the user's, as if typed.
    row("a bank's rate outside the band", "EUR 400 boi 2026-12-11\nJPY 0.00001 ecb 2026-12-11\n",
        {"EUR 400 typed", "JPY 1e-05 typed"});
    row("the first line of a currency stands", "EUR 4.0783 typed\nEUR 3.9 typed\n",
        {"EUR 4.0783 typed"});
    row("nothing", "", {});
}

void RateOriginTest::keepsEachGoodLineOfTheRates() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, read);
    write("rates.txt", file);

    QStringList lines;
    for (const auto& [code, kept] : ReadCurrencyRates(path("rates.txt"), kToday)) {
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

void RateOriginTest::keepsTheOtherCurrenciesRates() {
    const std::string rates = CurrencyRatesPathBeside(path("CC.ini"));
    QCOMPARE(QString::fromStdString(rates), m_dir->path() + QStringLiteral("/rates.txt"));
    write("rates.txt", "GBP 4.9 typed\nXYZ 1 typed\n");

    QVERIFY(WriteCurrencyRate(rates, "EUR", {4.0783f, RateBank::BankOfIsrael, {2026, 12, 11}}));
    QVERIFY(WriteCurrencyRate(rates, "JPY", {0.02361f, std::nullopt, {}}));
    QVERIFY(
        WriteCurrencyRate(rates, "GBP", {4.95f, RateBank::EuropeanCentralBank, {2026, 12, 11}}));

    // The bad line is not written back; each good one is kept.
    QCOMPARE(read("rates.txt"), QByteArray("EUR 4.0783 boi 2026-12-11\n"
                                           "GBP 4.95 ecb 2026-12-11\n"
                                           "JPY 0.02361 typed\n"));
    QCOMPARE(QFile::permissions(QString::fromStdString(rates)) & QFile::WriteOwner,
             QFile::WriteOwner);
    // Not a file that can be replaced: nothing is written, and it says so.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!WriteCurrencyRate(path("folder"), "EUR", {4.0f, std::nullopt, {}}));

    // A file that is there and cannot be read is not replaced: its lines would be lost.
    QVERIFY(QFile::setPermissions(QString::fromStdString(rates), QFileDevice::Permissions()));
    if (QFile(QString::fromStdString(rates)).open(QIODevice::ReadOnly))
        QSKIP("root reads a file whatever its permissions");
    QVERIFY(!WriteCurrencyRate(rates, "CHF", {4.1f, std::nullopt, {}}));
    QVERIFY(QFile::setPermissions(QString::fromStdString(rates), QFile::ReadOwner));
    QCOMPARE(read("rates.txt"), QByteArray("EUR 4.0783 boi 2026-12-11\n"
                                           "GBP 4.95 ecb 2026-12-11\n"
                                           "JPY 0.02361 typed\n"));
}

void RateOriginTest::readsTheChoiceStrictly_data() {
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

void RateOriginTest::readsTheChoiceStrictly() {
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

QTEST_GUILESS_MAIN(RateOriginTest)
#include "rate_origin_test.moc"
