#pragma once

// Where the windows last stood, kept per user in a small file beside the file of the rate's
// origin, with the user's other choices, so that each window opens where the user left it. One
// line for each thing kept: "position" or "size", the window's name (lower-case letters and '-'),
// then two whole numbers, separated by single spaces:
//
//     position temperature 412 300
//     size rate-history 640 480
//
// A line of any other shape, a size that is not positive, a number beyond what a desktop
// measures, or a file too large to be one the program wrote is left out; what the rest says still
// holds. Paths are the system's own bytes.

#include "frame/placement.h"

#include <string>

// The places file beside the CC.ini at ratePath.
std::string PlacesPathBeside(const std::string& ratePath);

// Nothing kept when there is no file or it cannot be read.
WindowPlaces ReadWindowPlaces(const std::string& path);
// Replaces the file whole, as CC.ini is replaced. False when it could not be written.
bool WriteWindowPlaces(const std::string& path, const WindowPlaces& places);
