#pragma once

// One HTTP GET, made only when the user asks for a rate: nothing is sent at start or in the
// background. StartNetworkGet makes it with Qt Network, in the process that calls it: the program
// leaves that to its helper, converter-get (helper_get.h), so that it starts without Qt Network
// and the libraries it brings.
//
// The request sends no cookie and keeps none, withholds the desktop's language, checks
// certificates as Qt does by default, follows redirects only to https, stops reading past
// largestAnswer bytes and gives up after timeLimit.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

struct NetworkAnswer {
    enum class Outcome {
        Answered,
        NoConnection,
        Status,
        // The server sent the request on to an address that is not https.
        RedirectRefused,
        // A 2xx answer that ended before it was whole or could not be decoded.
        BrokenOff,
        // The server's certificate could not be verified: a wrong clock, or someone in between.
        Unverified,
        // The body passed largestAnswer bytes.
        TooLarge,
        TimedOut,
        // The helper that makes the request could not be run, or did not give a whole answer.
        HelperFailed
    };
    // Why the helper failed, each a case where the user would act otherwise.
    enum class HelperFault {
        // Nothing at its path.
        Missing,
        // Refused: another user may have put it in place or changed it.
        OthersMayChange,
        // Not a program, or the system would not start it.
        NotStarted,
        // It crashed or ended with an error.
        Failed,
        // It wrote what is not an answer, or more than it may.
        Garbled
    };
    Outcome outcome;
    int status = 0;  // Status: the HTTP status, not 2xx
    QString where{}; // NoConnection, BrokenOff, Unverified: the host; RedirectRefused: the address
                     // refused;
                     // HelperFailed: the helper's path
    QByteArray body{};                        // Answered: the whole body of a 2xx answer
    HelperFault fault = HelperFault::Missing; // HelperFailed: why
};

// Starts a GET of address and gives a QObject, a child of parent, that stands for it. done is
// called once, from the event loop; deleting the object first abandons the request silently. Once
// done has been called, the object may only be deleted later (deleteLater), not from within done.
using NetworkGetStarter = QObject* (*)(const QUrl& address, std::chrono::milliseconds timeLimit,
                                       qsizetype largestAnswer, QObject* parent,
                                       std::function<void(const NetworkAnswer&)> done);

// The NetworkGetStarter that makes the request in this process, with Qt Network.
QObject* StartNetworkGet(const QUrl& address, std::chrono::milliseconds timeLimit,
                         qsizetype largestAnswer, QObject* parent,
                         std::function<void(const NetworkAnswer&)> done);
