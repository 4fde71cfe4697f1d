#pragma once

// The request of network_get.h, made by the program's helper, converter-get, in a process of its
// own: the program itself never loads Qt Network. The helper is run from one place only: the
// path fixed when the program was built, for the installed program, and the program's own folder
// for any other copy; never a folder found by a search or relative to the working folder. A
// helper owned by another user than the one running the program or root, or that others may
// write, is not run.

#include "bank_rates/network_get.h"

// A NetworkGetStarter: the request made by the helper beside the program, as StartNetworkGet
// makes it. A helper that cannot be run, crashes, or writes anything but a whole answer ends the
// request as HelperFailed; one still running a few seconds past timeLimit is ended as TimedOut.
QObject* StartHelperGet(const QUrl& address, std::chrono::milliseconds timeLimit,
                        qsizetype largestAnswer, QObject* parent,
                        std::function<void(const NetworkAnswer&)> done);

// The same, with the helper named.
QObject* StartHelperGetWith(const QString& helper, const QUrl& address,
                            std::chrono::milliseconds timeLimit, qsizetype largestAnswer,
                            QObject* parent, std::function<void(const NetworkAnswer&)> done);

// The path of the helper this copy of the program runs.
QString HelperProgram();
