/*
 * Reads, asks for and writes the rate kept in a rate file, showing each failure in an error box.
 * LoadRate reads files.path, and tries files.startingPath only when that file is missing; a rate
 * read is returned, otherwise the user is asked with the same prompt AskNewRate uses. SaveRate
 * writes a rate and, when writing fails, says through ReportNotSaved that the rate holds only
 * until the program ends.
 */
#include "currency/rate_keeping.h"

#include "frame/error_message.h"
#include "frame/prompts.h"
#include "numeric/numeric_text.h"
#include "qt_text/qt_text.h"
#include "rate_file/rate_format.h"
#include "rate_file/rate_store.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

std::optional<QString> askRate(Prompts& prompts, QWidget& window) {
    return prompts.askText(&window,
                           QCoreApplication::translate("RateKeeping", "Enter new currency please"),
                           QCoreApplication::translate("RateKeeping", "New Currency"), QString());
}

} // namespace

float LoadRate(Prompts& prompts, QWidget& window, const RateFiles& files) {
    const std::string* path = &files.path;
    StoredRate stored = ReadRateFile(*path);
    // The starting file is tried only when the own file is missing, not when it is unreadable or
    // another user's; path then names the file the errors below cite.
    if (stored.state == StoredRate::State::Missing && !files.startingPath.empty()) {
        path = &files.startingPath;
        stored = ReadRateFile(*path);
    }
    if (stored.state == StoredRate::State::Read)
        return stored.rate;
    if (stored.state == StoredRate::State::Unreadable)
        ShowError(
            prompts, window,
            //: %1 is the rate file's path.
            QCoreApplication::translate("RateKeeping", "The currency could not be read from\r\n%1")
                .arg(RatePathText(*path)));
    // A file another user may have put in a folder that others can write, as /tmp is.
    if (stored.state == StoredRate::State::Others)
        ShowError(prompts, window,
                  //: %1 is the rate file's path.
                  QCoreApplication::translate(
                      "RateKeeping",
                      "The currency could not be read from\r\n%1\r\nIt belongs to another user.")
                      .arg(RatePathText(*path)));

    // Reached whenever no rate was read; a cancelled prompt is read as empty text.
    const std::optional<QString> answer = askRate(prompts, window);
    const float rate = currency::ReadRate(toCoreText(answer.value_or(QString())));
    // A prompt dropped as the program ends was not cancelled: nobody answered it.
    if (answer || (stored.state == StoredRate::State::Missing && !prompts.boxesDropped()))
        SaveRate(prompts, window, files.path, rate);
    return rate;
}

std::optional<float> AskNewRate(Prompts& prompts, QWidget& window) {
    const std::optional<QString> answer = askRate(prompts, window);
    if (!answer)
        return std::nullopt;
    // Unlike LoadRate, text that fails to parse gives no rate: the error is shown and nullopt
    // returned.
    try {
        return numeric::TextToSingle(toCoreText(*answer));
    } catch (const numeric::NumericError& error) {
        ShowError(
            prompts, window,
            error.kind() == numeric::NumericErrorKind::Overflow
                ? QCoreApplication::translate("RateKeeping", "The currency is too large.")
                : QCoreApplication::translate("RateKeeping", "The currency must be a number."));
        return std::nullopt;
    }
}

bool SaveRate(Prompts& prompts, QWidget& window, const std::string& ratePath, float rate) {
    if (WriteRateFile(ratePath, rate))
        return true;
    ReportNotSaved(prompts, window, ratePath);
    return false;
}

void ReportNotSaved(Prompts& prompts, QWidget& window, const std::string& path) {
    ShowError(prompts, window,
              //: %1 is the rate file's path.
              QCoreApplication::translate("RateKeeping",
                                          "The currency could not be saved to\r\n%1\r\nIt holds "
                                          "only until the program ends.")
                  .arg(RatePathText(path)));
}
