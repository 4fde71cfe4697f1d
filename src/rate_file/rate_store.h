#pragma once

// CC.ini on disk: which file holds the rate, and reading and writing it whole. Paths are the
// system's own bytes.

#include <QString>

#include <string>

struct RateFiles {
    // The CC.ini read and written.
    std::string path;
    // Another CC.ini whose rate is the starting one while path holds none; empty when there is
    // none.
    std::string startingPath;
};

// CC.ini for the running program: beside it, or, for an installed copy or one whose folder cannot
// be written, in the user's configuration folder for the program, which the first file written
// there creates. The one beside such a copy, if any, gives the starting rate (a default for the
// site or the medium).
RateFiles ProgramRateFiles();
// The choice itself, for a program in programFolder, installed or not (program_files decides),
// with userFolder for the user's own settings.
RateFiles ChooseRateFiles(const std::string& programFolder, bool installed,
                          const std::string& userFolder);
// CC.ini in folder.
RateFiles RateFilesIn(const QString& folder);

// path as a text to show, its folders in order in a right-to-left window too.
QString RatePathText(const std::string& path);

struct StoredRate {
    // An empty file counts as missing: it holds no rate and would read as 0 without a word.
    // Others: another user's file, or reached through another user's link, which is not believed.
    enum class State { Missing, Read, Unreadable, Others };
    State state;
    float rate;
};
// Reads no more than a few KiB: a first line longer than that is no rate file, but a huge file
// made unreadable. Another user's file, or a link of another user's, which WriteRateFile would not
// follow, is not read: Others.
StoredRate ReadRateFile(const std::string& path);

// Writes the file completely beside the old one and only then puts it in the old one's place, so
// that a failure at any point leaves the old rate on disk, and creates the folder for it, for the
// user alone, when there is none. The file is always left readable and writable by its owner. A
// link to a file stays a link and the file it points at gets the rate, but only a link of the
// user's or root's is followed. False when it could not be written, and always when path is, or
// points at, anything but a regular file or nothing.
bool WriteRateFile(const std::string& path, float rate);
