#include "numeric/numeric_error.h"

namespace numeric {

// The windows put these in front of the user verbatim, so they are fixed here once rather than
// spelled out by each caller.
int NumericError::number() const noexcept {
    switch (m_kind) {
    case NumericErrorKind::Overflow:
        return 6;
    case NumericErrorKind::DivisionByZero:
        return 11;
    case NumericErrorKind::TypeMismatch:
        return 13;
    }
    return 0;
}

const char* NumericError::description() const noexcept {
    switch (m_kind) {
    case NumericErrorKind::Overflow:
        return "Overflow";
    case NumericErrorKind::DivisionByZero:
        return "Division by zero";
    case NumericErrorKind::TypeMismatch:
        return "Type mismatch";
    }
    return "";
}

} // namespace numeric
