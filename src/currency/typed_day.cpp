#include "currency/typed_day.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

enum class Part { Day, Month, Year };
using Order = std::array<Part, 3>;

constexpr Order kIsoOrder{Part::Year, Part::Month, Part::Day};

// The order pattern writes the parts in; ISO's when it lacks one.
Order orderOf(const QString& pattern) {
    std::array<std::pair<qsizetype, Part>, 3> at{{{pattern.indexOf(u'd'), Part::Day},
                                                  {pattern.indexOf(u'M'), Part::Month},
                                                  {pattern.indexOf(u'y'), Part::Year}}};
    if (std::ranges::any_of(at, [](const auto& part) { return part.first < 0; }))
        return kIsoOrder;
    std::ranges::sort(at);
    return {at[0].second, at[1].second, at[2].second};
}

// The parts' digits, as 0-9, in the order typed; nothing when anything but digits, marks of
// punctuation and spaces is there, or a part is missing at either end.
std::optional<std::array<QString, 3>> numbersOf(const QString& text, const Order& order) {
    QList<QString> numbers{QString()};
    for (const QChar c : text.trimmed()) {
        if (c.category() == QChar::Other_Format)
            continue;
        if (c.isDigit())
            numbers.back().append(QChar(u'0' + c.digitValue()));
        else if (!(c.isPunct() || c.isSpace()))
            return std::nullopt;
        else if (!numbers.back().isEmpty())
            numbers.append(QString());
    }
    if (numbers.size() == 1 && numbers[0].size() == 8) {
        // Run together: each part as wide as the pattern writes it.
        QString whole = numbers[0];
        numbers.clear();
        for (const Part part : order) {
            const int width = part == Part::Year ? 4 : 2;
            numbers.append(whole.left(width));
            whole.remove(0, width);
        }
    }
    if (numbers.size() != 3 || numbers[2].isEmpty())
        return std::nullopt;
    return std::array<QString, 3>{numbers[0], numbers[1], numbers[2]};
}

} // namespace

std::optional<QDate> TypedDay(const QString& text, const QString& pattern) {
    Order order = orderOf(pattern);
    const std::optional<std::array<QString, 3>> numbers = numbersOf(text, order);
    if (!numbers)
        return std::nullopt;
    if ((*numbers)[0].size() == 4)
        order = kIsoOrder;
    int parts[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const QString& number = (*numbers)[i];
        const bool isYear = order[i] == Part::Year;
        if (isYear ? number.size() != 4 : number.size() > 2)
            return std::nullopt;
        parts[int(order[i])] = number.toInt();
    }
    const QDate day(parts[int(Part::Year)], parts[int(Part::Month)], parts[int(Part::Day)]);
    if (!day.isValid())
        return std::nullopt;
    return day;
}
