#include "rate_file/rate_store.h"

#include "frame/shown_text.h"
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

std::string programFolder() {
    // Qt gives the folder as a text, which loses a name that is not valid UTF-8.
    const std::string folder = native_file::ExecutableFolder();
    return folder.empty() ? QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()
                          : folder;
}

} // namespace

RateFiles ProgramRateFiles() {
    return ChooseRateFiles(
        programFolder(),
        currency::UserConfigFolder(
            std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"),
            QFile::encodeName(QCoreApplication::applicationName()).toStdString()),
        CONVERTER_INSTALL_BINDIR);
}

RateFiles ChooseRateFiles(const std::string& programFolder, const std::string& userFolder,
                          const std::string& installBinFolder) {
    std::string beside = currency::JoinPath(programFolder, kRateFileName);
    if (!currency::IsInstalledProgramFolder(programFolder, installBinFolder) &&
        native_file::IsWritableFolder(programFolder))
        return {std::move(beside), {}};
    return {currency::JoinPath(userFolder, kRateFileName), std::move(beside)};
}

RateFiles RateFilesIn(const QString& folder) {
    return {currency::JoinPath(QFile::encodeName(folder).toStdString(), kRateFileName), {}};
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
    case native_file::FileStart::State::Read:
        break;
    }
    if (start.bytes.empty())
        return {StoredRate::State::Missing, 0.0f};
    const bool lineEnds =
        std::ranges::any_of(start.bytes, [](char c) { return c == '\r' || c == '\n'; });
    if (!start.whole && !lineEnds)
        return {StoredRate::State::Unreadable, 0.0f};
    return {StoredRate::State::Read, currency::RateFromFile(start.bytes)};
}

bool WriteRateFile(const std::string& path, float rate) {
    return native_file::Replace(path, currency::RateFileBytes(rate));
}
