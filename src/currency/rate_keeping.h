#pragma once

// The rate's two ways in: the file, or the user through the rate prompt; and its way out to the
// file. Failures are reported in boxes titled with the window's caption.

#include <QString>

#include <optional>
#include <string>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class Prompts;
struct RateFiles;

// The rate in files.path, or else in files.startingPath. When neither holds one, the user is
// asked, any answer being read leniently (Cancel or a non-number gives 0), and the rate is written
// to files.path; but a file that exists and could not be read is replaced only by a rate the user
// gives, never on Cancel, which gives 0 for the session alone. A prompt dropped as the program
// ends writes nothing.
float LoadRate(Prompts& prompts, QWidget& window, const RateFiles& files);

// A new rate from the user. Nothing when the user cancels or answers with anything but a number.
std::optional<float> AskNewRate(Prompts& prompts, QWidget& window);

// Writes rate to CC.ini at ratePath. A rate that could not be written is still the one in use: a
// box says it holds only for the session, and the result is false.
bool SaveRate(Prompts& prompts, QWidget& window, const std::string& ratePath, float rate);
// The box that says a rate could not be written to the file at path and holds for the session.
void ReportNotSaved(Prompts& prompts, QWidget& window, const std::string& path);
