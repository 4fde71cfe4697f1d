#include "app/command_line.h"

#include "frame/about_text.h"
#include "frame/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <span>
#include <string_view>
#include <unistd.h>

namespace {

constexpr int kNotWritten = 1;
constexpr int kRefused = 2;

// The options every Qt program takes, as Qt's application classes and its X11 platform take them
// out of the arguments when the windows open: those followed by a value, those that stand alone,
// and those that may carry their value after '=' instead. Qt takes each with one dash or two.
constexpr std::string_view kQtOptionsWithValue[]{
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual"};
constexpr std::string_view kQtFlags[]{"reverse", "widgetcount", "testability", "nograb", "dograb"};
constexpr std::string_view kQtOptionsJoined[]{"style", "stylesheet", "qmljsdebugger"};

bool among(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// What the command line asks for. A refusal names the argument at fault as it was given.
struct Request {
    bool help = false;
    bool version = false;
    enum class Fault { None, UnknownOption, MissingValue, Argument } fault = Fault::None;
    std::string_view faulty;
};

Request readArguments(int argc, char* argv[]) {
    Request request;
    for (int i = 1; i < argc && request.fault == Request::Fault::None; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            request.help = true;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            request.version = true;
            continue;
        }
        if (argument.size() < 2 || argument.front() != '-') {
            request = {.fault = Request::Fault::Argument, .faulty = argument};
            break;
        }
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos && among(kQtOptionsJoined, name.substr(0, equals)))
            continue;
        if (among(kQtFlags, name))
            continue;
        if (!among(kQtOptionsWithValue, name))
            request = {.fault = Request::Fault::UnknownOption, .faulty = argument};
        else if (i + 1 == argc)
            request = {.fault = Request::Fault::MissingValue, .faulty = argument};
        else
            ++i;
    }
    return request;
}

QString translated(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// Breaks text into lines of at most 79 columns, each indented by indent spaces.
QString indented(const QString& text, int indent) {
    constexpr int kWidth = 79;
    const QString margin(indent, QLatin1Char(' '));
    QString lines, line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && margin.size() + line.size() + 1 + word.size() > kWidth) {
            lines += margin + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return lines + margin + line + QLatin1Char('\n');
}

// One option or setting of the help, as help2man takes a tagged paragraph for the manual page:
// its name, then its description indented below it, or beside it where the name leaves room.
QString entry(const QString& name, const QString& description) {
    constexpr int kIndent = 20;
    QString lines = indented(description, kIndent);
    const QString tag = QStringLiteral("  ") + name;
    if (tag.size() + 2 <= kIndent)
        return lines.replace(0, tag.size(), tag);
    return tag + QLatin1Char('\n') + lines;
}

// The usage, in the user's language throughout: Qt's own parser would leave its "Usage:" and
// "Options:" to Qt's translations, which some languages lack.
QString helpText() {
    return translated(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]"))
               .arg(QStringLiteral("converter")) +
           QLatin1Char('\n') +
           indented(translated(QT_TRANSLATE_NOOP("CommandLine",
                                                 "Converts temperatures, times and currencies, in "
                                                 "three windows switched from the View menu.")),
                    0) +
           QLatin1Char('\n') + translated(QT_TRANSLATE_NOOP("CommandLine", "Options:")) +
           QLatin1Char('\n') +
           entry(QStringLiteral("-h, --help"),
                 translated(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and ends."))) +
           entry(QStringLiteral("-v, --version"),
                 translated(
                     QT_TRANSLATE_NOOP("CommandLine", "Shows the program's version and ends."))) +
           entry(QStringLiteral("-platform, -style, -session, -display, ..."),
                 translated(QT_TRANSLATE_NOOP("CommandLine",
                                              "The options of every Qt program, taken as Qt "
                                              "takes them."))) +
           QLatin1Char('\n') + translated(QT_TRANSLATE_NOOP("CommandLine", "Environment:")) +
           QLatin1Char('\n') +
           entry(QStringLiteral("LANGUAGE, LC_ALL, LC_MESSAGES, LANG"),
                 translated(QT_TRANSLATE_NOOP(
                     "CommandLine", "The language of the windows: the first of these that is "
                                    "set decides, Hebrew, Arabic or Russian where it asks for one "
                                    "of them, English otherwise.")));
}

QString refusal(const Request& request) {
    const QString faulty = QString::fromLocal8Bit(request.faulty);
    switch (request.fault) {
    case Request::Fault::UnknownOption:
        return translated(QT_TRANSLATE_NOOP("CommandLine", "unknown option: %1")).arg(faulty);
    case Request::Fault::MissingValue:
        return translated(QT_TRANSLATE_NOOP("CommandLine", "option %1 needs a value")).arg(faulty);
    case Request::Fault::Argument:
        return translated(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument: %1")).arg(faulty);
    case Request::Fault::None:
        break;
    }
    return {};
}

// Writes text whole, or gives the error that kept it from being written.
int written(std::FILE* stream, const QString& text) {
    errno = 0;
    const bool whole = std::fprintf(stream, "%s", text.toLocal8Bit().constData()) >= 0;
    if (std::fflush(stream) == 0 && whole && !std::ferror(stream))
        return 0;
    return errno != 0 ? errno : EIO;
}

void complain(const QString& text) {
    std::fprintf(stderr, "converter: %s\n", text.toLocal8Bit().constData());
}

// A standard stream the program was started without (`converter --version >&-`) is held by
// /dev/null opened for reading: writing to it then fails as writing to a closed stream does,
// rather than reaching the first file the program opens, which would take its number.
void holdClosedStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Not closed on exec: the helper the program runs inherits the same standard streams.
        const int held = open("/dev/null", O_RDONLY);
        if (held >= 0 && held != stream) {
            dup2(held, stream);
            close(held);
        }
    }
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    holdClosedStandardStreams();
    const Request request = readArguments(argc, argv);
    // Started from the desktop's menu, or with Qt's options alone, the program opens its windows.
    if (request.fault == Request::Fault::None && !request.help && !request.version)
        return std::nullopt;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("converter"));
    installTranslations(QLocale::system());

    if (request.fault != Request::Fault::None) {
        complain(refusal(request) + QLatin1Char('\n'));
        written(stderr, helpText());
        return kRefused;
    }
    const QString answer =
        request.help ? helpText() : QStringLiteral("converter %1\n").arg(programVersion());
    if (const int error = written(stdout, answer)) {
        complain(translated(QT_TRANSLATE_NOOP("CommandLine", "the answer could not be written: %1"))
                     .arg(QString::fromLocal8Bit(std::strerror(error))));
        return kNotWritten;
    }
    return 0;
}
