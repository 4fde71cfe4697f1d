#pragma once

// The request of network_get.h, made by the program's helper, converter-get, in a process of its
// own: the program itself never loads Qt Network. The helper run is the one program_files names
// for this copy of the program, at a fixed place relative to it: never one found by a search or
// relative to the working folder. One that another user may have put in place or changed
// (program_files/runnable_file.h) is not run, and the one run has "/" as its working folder.

#include "get_helper/network_get.h"

#include <string>

// A NetworkGetStarter: the request made by this copy's helper, as StartNetworkGet makes it. A
// helper that cannot be run, crashes, or writes anything but a whole answer ends the request as
// HelperFailed, its fault saying which; one still running a few seconds past timeLimit is ended as
// TimedOut.
QObject* StartHelperGet(const QUrl& address, std::chrono::milliseconds timeLimit,
                        qsizetype largestAnswer, QObject* parent,
                        std::function<void(const NetworkAnswer&)> done);

// The same, with the helper's path named, as the system's bytes.
QObject* StartHelperGetWith(const std::string& helper, const QUrl& address,
                            std::chrono::milliseconds timeLimit, qsizetype largestAnswer,
                            QObject* parent, std::function<void(const NetworkAnswer&)> done);
