#pragma once

// The rate's two ways in: the file, or the user through the rate prompt. Failures are reported in
// boxes titled with the window's caption.

#include <QString>

#include <optional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class Prompts;

// The rate in CC.ini at ratePath. When there is none, the user is asked, any answer being read
// leniently (Cancel or a non-number gives 0), and the file is written.
float LoadRate(Prompts& prompts, QWidget& window, const QString& ratePath);

// A new rate from the user, then written to CC.ini at ratePath. Nothing when the user cancels or
// answers with anything but a number; then the rate and its file stay as they were. A rate that
// could not be written is still given: it holds for the session.
std::optional<float> ChangeRate(Prompts& prompts, QWidget& window, const QString& ratePath);
