#pragma once

// CC.ini on disk: which folder holds it, and reading and writing it whole.

#include <QString>

// The folder CC.ini belongs in: the program's own, or, when that cannot be written (a system-wide
// install), the user's configuration folder for the program, created when needed.
QString ProgramRateFolder();
// The choice itself, between the two folders given.
QString ChooseRateFolder(const QString& programFolder, const QString& userFolder);

// The full path of CC.ini in folder, in the platform's own separators.
QString RatePathIn(const QString& folder);

struct StoredRate {
    // An empty file counts as missing: it holds no rate and would read as 0 without a word.
    enum class State { Missing, Read, Unreadable };
    State state;
    float rate;
};
StoredRate ReadRateFile(const QString& path);

// Writes the file completely beside the old one and only then puts it in the old one's place, so
// that a failure at any point leaves the old rate on disk. False when it could not be written.
bool WriteRateFile(const QString& path, float rate);
