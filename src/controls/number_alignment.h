#pragma once

// Numbers are written left to right in every language, so a field that holds only a number reads
// its text as left to right and, left to itself, puts it and the caret of an empty field against
// its left edge even in a mirrored window. This keeps such a field's text at the edge the window
// reads from, the right one in right-to-left, while the digits keep their own order.

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

// Aligns the box now and whenever its layout direction changes.
void AlignNumbersToReadingStart(QLineEdit& box);
