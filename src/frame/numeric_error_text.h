#pragma once

// The description of a failed conversion, in the user's language. The numeric core describes its
// errors in English, the language its texts are translated from.

#include <QString>

namespace numeric {
class NumericError;
}

QString errorDescription(const numeric::NumericError& error);
