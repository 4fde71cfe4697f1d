#include "app/command_line.h"

#include "frame/about_text.h"
#include "frame/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kRefused = 2;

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

// The environment a user may set, after the options: each name on a line, its description below,
// indented as help2man takes a tagged paragraph for the manual page.
QString environmentHelp() {
    return translated(QT_TRANSLATE_NOOP("CommandLine", "Environment:")) +
           QStringLiteral("\n  LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n") +
           indented(translated(QT_TRANSLATE_NOOP(
                        "CommandLine", "The language of the windows: the first of these that is "
                                       "set decides, Hebrew, Arabic or Russian where it asks for "
                                       "one of them, English otherwise.")),
                    20);
}

void write(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    // Started from the desktop's menu, the program has nothing to read here.
    if (argc < 2)
        return std::nullopt;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("converter"));
    installTranslations(QLocale::system());

    QCommandLineParser parser;
    parser.setApplicationDescription(translated(QT_TRANSLATE_NOOP(
        "CommandLine", "Converts temperatures, times and currencies, in three windows switched "
                       "from the View menu.")));
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and ends.")));
    const QCommandLineOption version(
        QStringList{QStringLiteral("v"), QStringLiteral("version")},
        translated(QT_TRANSLATE_NOOP("CommandLine", "Shows the program's version and ends.")));
    parser.addOption(help);
    parser.addOption(version);

    QString refusal;
    if (!parser.parse(QCoreApplication::arguments()))
        refusal = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        refusal = translated(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                      .arg(parser.positionalArguments().constFirst());
    if (!refusal.isEmpty()) {
        write(stderr, QStringLiteral("converter: %1\n\n").arg(refusal) + parser.helpText() +
                          QLatin1Char('\n') + environmentHelp());
        return kRefused;
    }
    if (parser.isSet(help)) {
        write(stdout, parser.helpText() + QLatin1Char('\n') + environmentHelp());
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("converter %s\n", qPrintable(programVersion()));
        return 0;
    }
    return std::nullopt;
}
