/*
 * Puts NumericError's English descriptions into the user's language through Qt's translators,
 * under the NumericError context; the list below only marks those texts for the translators'
 * tools.
 */
#include "frame/numeric_error_text.h"

#include "numeric/numeric_error.h"

#include <QCoreApplication>

namespace {

// The descriptions NumericError gives, listed for the translators' tools.
[[maybe_unused]] constexpr const char* kDescriptions[] = {
    QT_TRANSLATE_NOOP("NumericError", "Overflow"),
    QT_TRANSLATE_NOOP("NumericError", "Division by zero"),
    QT_TRANSLATE_NOOP("NumericError", "Type mismatch"),
};

} // namespace

QString errorDescription(const numeric::NumericError& error) {
    // A description the installed translations lack comes back as given, in English.
    return QCoreApplication::translate("NumericError", error.description());
}
