/*
 * Reads and writes the window places file. Each line is split on single spaces by fieldsOf,
 * checked by isName and numberOf, and stored by readLine in the positions or sizes of
 * WindowPlaces. ReadWindowPlaces asks for one byte more than kLargestFile and keeps nothing from a
 * file it could not read whole. WriteWindowPlaces writes every position, then every size, one line
 * each, and replaces the file whole.
 */
#include "rate_file/window_places_file.h"

#include "rate_file/native_file.h"
#include "rate_file/rate_origin.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace {

const char kPlacesFile[] = "window-places.txt";
// A few lines for each window; far more is no file the program wrote.
constexpr std::size_t kLargestFile = 4096;
// Beyond any desktop's coordinates, and small enough that no sum of them overflows.
constexpr int kFarthest = 100000;

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(' ', start);
        // Splitting at each single space keeps empty fields, so two spaces in a row add an empty
        // field and the line fails the count of four; when end is npos, end - start takes the rest
        // of the line.
        fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

bool isName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

// A whole number within the desktop's reach: digits with at most a leading '-', nothing else.
std::optional<int> numberOf(std::string_view text) {
    int value = 0;
    // from_chars takes a leading '-' but no '+' or spaces; the end check rejects trailing bytes as
    // in "12x", and digits beyond int give an error rather than a wrapped value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < -kFarthest || value > kFarthest)
        return std::nullopt;
    return value;
}

void readLine(std::string_view line, WindowPlaces& places) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != 4 || !isName(fields[1]))
        return;
    const std::optional<int> first = numberOf(fields[2]);
    const std::optional<int> second = numberOf(fields[3]);
    if (!first || !second)
        return;
    const QString name = QString::fromLatin1(fields[1].data(), qsizetype(fields[1].size()));
    // A position may be negative or zero; a size needs both numbers above 0, so "size rate-history
    // 0 480" is dropped.
    if (fields[0] == "position")
        places.positions.insert(name, QPoint(*first, *second));
    else if (fields[0] == "size" && *first > 0 && *second > 0)
        places.sizes.insert(name, QSize(*first, *second));
}

} // namespace

std::string PlacesPathBeside(const std::string& ratePath) {
    return PathBesideRate(ratePath, kPlacesFile);
}

WindowPlaces ReadWindowPlaces(const std::string& path) {
    const native_file::FileStart start = native_file::ReadStart(path, kLargestFile + 1);
    WindowPlaces places;
    if (start.state != native_file::FileStart::State::Read || !start.whole)
        return places;
    std::string_view rest = start.bytes;
    // Only whole lines: a last line without its end was cut short.
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        readLine(rest.substr(0, end), places);
        rest.remove_prefix(end + 1);
    }
    return places;
}

bool WriteWindowPlaces(const std::string& path, const WindowPlaces& places) {
    std::string text;
    const auto addLine = [&text](const char* kind, const QString& name, int first, int second) {
        // toStdString writes the name as UTF-8, while readLine accepts only lower-case ASCII
        // letters and '-', so any other name is written but skipped on the next read.
        text += std::string(kind) + ' ' + name.toStdString() + ' ' + std::to_string(first) + ' ' +
                std::to_string(second) + '\n';
    };
    for (auto at = places.positions.constBegin(); at != places.positions.constEnd(); ++at)
        addLine("position", at.key(), at->x(), at->y());
    for (auto at = places.sizes.constBegin(); at != places.sizes.constEnd(); ++at)
        addLine("size", at.key(), at->width(), at->height());
    return native_file::Replace(path, text);
}
