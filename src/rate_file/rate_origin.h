#pragma once

// Where the rate in CC.ini came from and of which day, kept in a small file of its own beside
// CC.ini so that CC.ini keeps its one-line format. Only a user who has fetched a rate has one.
//
// The file holds one line: the origin ("boi" for the Bank of Israel, "ecb" for the European
// Central Bank, "hand"), the day (YYYY-MM-DD) and the rate it speaks of as CC.ini writes it,
// separated by single spaces: "boi 2026-12-11 3.672". The rate lets a reader tell when CC.ini has
// since been changed by other means. Paths are the system's own bytes.

#include "rate_file/rate_bank.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string>

struct RateOrigin {
    enum class Kind { EuropeanCentralBank, ByHand, BankOfIsrael };
    Kind kind;
    QDate day;
    float rate;

    // The rate of day, fetched from bank.
    static RateOrigin Fetched(RateBank bank, QDate day, float rate);
    // The bank it was fetched from; nothing for a rate entered by hand.
    std::optional<RateBank> bank() const;
};

// "Bank of Israel representative rate of 2026-12-11", "European Central Bank reference rate of
// 2026-12-11" or "Entered by hand on 2026-12-12", in the user's language, with the day in its
// short form (13.12.2026 in Hebrew).
QString OriginText(const RateOrigin& origin);

// The origin file beside the CC.ini at ratePath.
std::string OriginPathBeside(const std::string& ratePath);
// The file called name beside the CC.ini at ratePath, where the user's other choices lie too.
std::string PathBesideRate(const std::string& ratePath, const char* name);

// Nothing when there is no file or it does not hold such a line: a day that does not exist, is
// before 2000 or after today, a rate not written as SingleText writes it, or a bank's rate outside
// the dollar's band.
std::optional<RateOrigin> ReadRateOrigin(const std::string& path,
                                         QDate today = QDate::currentDate());
// The fields an origin is written in, here and in the other currencies' rates: the day as
// YYYY-MM-DD, and the rate as SingleText writes it. Reading them gives nothing for a day that does
// not exist, is before 2000 or after today, or a rate written any other way.
QString OriginDayText(QDate day);
std::optional<QDate> ReadOriginDay(const QString& field, QDate today);
QString OriginRateText(float rate);
std::optional<float> ReadOriginRate(const QString& field);

// Replaces the file whole, as CC.ini is replaced. False when it could not be written.
bool WriteRateOrigin(const std::string& path, const RateOrigin& origin);
