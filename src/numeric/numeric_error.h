#pragma once

#include <exception>

namespace numeric {

// The ways a conversion between text and numbers can fail. Each kind has a fixed number and a
// short description, which the windows show to the user as they stand.
enum class NumericErrorKind { Overflow, DivisionByZero, TypeMismatch };

class NumericError : public std::exception {
public:
    explicit NumericError(NumericErrorKind kind) : m_kind(kind) {}

    NumericErrorKind kind() const noexcept { return m_kind; }
    // 6 overflow, 11 division by zero, 13 type mismatch.
    int number() const noexcept;
    // "Overflow", "Division by zero", "Type mismatch".
    const char* description() const noexcept;
    const char* what() const noexcept override { return description(); }

private:
    NumericErrorKind m_kind;
};

} // namespace numeric
