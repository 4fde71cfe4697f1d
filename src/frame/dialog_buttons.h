#pragma once

// The buttons of the program's dialogs, whatever way the language is written.

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QDialog;
QT_END_NAMESPACE

// Right to left, styles draw a dialog button's icon at its right and push the label past the
// left edge of a button sized for both, cutting its last letter. The label alone says what the
// button does, so there the buttons of dialog's button boxes go without their icons.
void DropButtonIconsRightToLeft(QDialog& dialog);

// Qt's own translations name a box's OK and Cancel in words of their own, in Arabic imperatives
// beside the program's verbal nouns; the program's translation names them, in one register with
// its other buttons.
void NameStandardButtons(QDialog& dialog);
