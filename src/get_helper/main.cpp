// converter-get: the request for a bank's rates, made for the converter in a process of its own,
// so that the converter starts without Qt Network and the libraries it brings. The converter runs
// it only when the user asks for a rate.
//
//   converter-get ADDRESS TIME_LIMIT_MS LARGEST_ANSWER
//
// It writes the answer to standard output in the form network_answer_bytes.h gives and exits 0;
// with arguments it does not take, it writes nothing there and exits 2.

#include "get_helper/network_answer_bytes.h"
#include "get_helper/network_get.h"
#include "program_files/system_plugins.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>
#include <optional>

namespace {

std::optional<long long> positive(const char* text) {
    bool ok = false;
    const long long value = QByteArray(text).toLongLong(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

bool writeAll(const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Its folder may be one that others can write, and it loads Qt Network's plug-ins.
    KeepPluginsToTheSystem();
    QCoreApplication application(argc, argv);
    const QUrl address = argc == 4 ? QUrl(QString::fromUtf8(argv[1]), QUrl::StrictMode) : QUrl();
    const std::optional<long long> timeLimit = argc == 4 ? positive(argv[2]) : std::nullopt;
    const std::optional<long long> largestAnswer = argc == 4 ? positive(argv[3]) : std::nullopt;
    // Qt Network would also read files and other schemes; the converter asks for web addresses.
    const bool web =
        address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http");
    if (!address.isValid() || !web || !timeLimit || !largestAnswer) {
        std::fputs("usage: converter-get ADDRESS TIME_LIMIT_MS LARGEST_ANSWER\n"
                   "The converter runs this program when the user asks for a rate.\n",
                   stderr);
        return 2;
    }
    int status = 1;
    QObject* get = StartNetworkGet(address, std::chrono::milliseconds(*timeLimit), *largestAnswer,
                                   nullptr, [&status](const NetworkAnswer& answer) {
                                       status = writeAll(AnswerBytes(answer)) ? 0 : 1;
                                       QCoreApplication::quit();
                                   });
    QCoreApplication::exec();
    // The request, its manager and the thread Qt Network runs it in end while Qt is still whole,
    // and what they left to be deleted later goes with them.
    delete get;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
