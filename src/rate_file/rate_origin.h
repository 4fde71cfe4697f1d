#pragma once

// Where the rate in CC.ini came from and of which day, kept in a small file of its own beside
// CC.ini so that CC.ini keeps its one-line format. Only a user who has fetched a rate has one.
//
// The file holds one line: the origin ("ecb" or "hand"), the day (YYYY-MM-DD) and the rate it
// speaks of as CC.ini writes it, separated by single spaces: "ecb 2026-12-11 3.611111". The rate
// lets a reader tell when CC.ini has since been changed by other means. Paths are the system's
// own bytes.

#include <QDate>
#include <QString>

#include <optional>
#include <string>

struct RateOrigin {
    enum class Kind { ReferenceRate, ByHand };
    Kind kind;
    QDate day;
    float rate;
};

// "European Central Bank reference rate of 2026-12-11" or "Entered by hand on 2026-12-12", in the
// user's language, with the day in its short form.
QString OriginText(const RateOrigin& origin);

// The origin file beside the CC.ini at ratePath.
std::string OriginPathBeside(const std::string& ratePath);

// Nothing when there is no file or it does not hold such a line.
std::optional<RateOrigin> ReadRateOrigin(const std::string& path);
// Replaces the file whole, as CC.ini is replaced. False when it could not be written.
bool WriteRateOrigin(const std::string& path, const RateOrigin& origin);
