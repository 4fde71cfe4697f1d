/*
 * Chooses which CC.ini the program reads and writes, and turns that file's bytes into a rate and a
 * state. ProgramRateFiles gathers the program's folder, whether it is installed and the user's
 * configuration folder, and hands them to ChooseRateFiles. ReadRateFile maps the native read's
 * state onto StoredRate and passes a readable first line to RateFromFile. WriteRateFile replaces
 * the file whole with the bytes RateFileBytes gives.
 */
#include "rate_file/rate_store.h"

#include "frame/shown_text.h"
#include "program_files/program_place.h"
#include "rate_file/native_file.h"
#include "rate_file/rate_format.h"
#include "rate_file/rate_path.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace {

const char kRateFileName[] = "CC.ini";
// Far beyond the longest rate the program writes, and small enough to read at once.
constexpr std::size_t kLongestFirstLine = 4096;

} // namespace

RateFiles ProgramRateFiles() {
    program_files::ProgramPlace program = program_files::ThisProgram();
    // Qt gives the folder as a text, which loses a name that is not valid UTF-8.
    if (program.folder.empty())
        program.folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return ChooseRateFiles(
        program.folder, program.installed,
        currency::UserConfigFolder(
            std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"),
            QFile::encodeName(QCoreApplication::applicationName()).toStdString()));
}

RateFiles ChooseRateFiles(const std::string& programFolder, bool installed,
                          const std::string& userFolder) {
    std::string beside = program_files::JoinPath(programFolder, kRateFileName);
    // A copy that is not installed, in a folder it can write, keeps its rate beside it and has no
    // starting file; otherwise the user's file is the one kept, and the one beside the program
    // only supplies the starting rate.
    if (!installed && native_file::IsWritableFolder(programFolder))
        return {std::move(beside), {}};
    return {program_files::JoinPath(userFolder, kRateFileName), std::move(beside)};
}

RateFiles RateFilesIn(const QString& folder) {
    return {program_files::JoinPath(QFile::encodeName(folder).toStdString(), kRateFileName), {}};
}

QString RatePathText(const std::string& path) {
    return PathText(QFile::decodeName(QByteArray::fromStdString(path)));
}

StoredRate ReadRateFile(const std::string& path) {
    const native_file::FileStart start = native_file::ReadStart(path, kLongestFirstLine);
    switch (start.state) {
    case native_file::FileStart::State::Missing:
        return {StoredRate::State::Missing, 0.0f};
    case native_file::FileStart::State::Unreadable:
        return {StoredRate::State::Unreadable, 0.0f};
    case native_file::FileStart::State::Others:
        return {StoredRate::State::Others, 0.0f};
    case native_file::FileStart::State::Read:
        break;
    }
    if (start.bytes.empty())
        return {StoredRate::State::Missing, 0.0f};
    const bool lineEnds =
        std::ranges::any_of(start.bytes, [](char c) { return c == '\r' || c == '\n'; });
    // A read cut off at kLongestFirstLine with no CR or LF means the first line never ended within
    // those bytes, so no rate is taken; a cut read that holds a line end still gives its first
    // line.
    if (!start.whole && !lineEnds)
        return {StoredRate::State::Unreadable, 0.0f};
    return {StoredRate::State::Read, currency::RateFromFile(start.bytes)};
}

bool WriteRateFile(const std::string& path, float rate) {
    return native_file::Replace(path, currency::RateFileBytes(rate));
}
