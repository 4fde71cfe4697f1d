/*
 * Builds the About box's title and text and the version string. Each sentence is marked with
 * QT_TRANSLATE_NOOP under the context AboutText so it can be extracted, then looked up at run time
 * through translated; the version and addresses come from build macros.
 */
#include "frame/about_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("AboutText", text);
}

} // namespace

QString programVersion() {
    return QStringLiteral(CONVERTER_VERSION);
}

QString aboutTitle() {
    return translated(QT_TRANSLATE_NOOP("AboutText", "About Converter"));
}

// Paragraphs: name and version, what the program does, licence and addresses.
QString aboutText() {
    const QString lineBreak = QStringLiteral("\r\n");
    const QStringList licenceAndAddresses{
        translated(QT_TRANSLATE_NOOP("AboutText", "Free software under the MIT licence.")),
        translated(QT_TRANSLATE_NOOP("AboutText", "Source code: %1"))
            .arg(QStringLiteral(CONVERTER_SOURCE_URL)),
        translated(QT_TRANSLATE_NOOP("AboutText", "Issue tracker: %1"))
            .arg(QStringLiteral(CONVERTER_BUGTRACKER_URL)),
    };
    // Paragraphs are parted by a blank line, and the licence and its two addresses by a single
    // line break.
    return QStringList{
        //: The program's name and %1 its version, as "Converter 1.0.0".
        translated(QT_TRANSLATE_NOOP("AboutText", "Converter %1")).arg(programVersion()),
        translated(QT_TRANSLATE_NOOP("AboutText", "Converts temperatures, times and currencies.")),
        licenceAndAddresses.join(lineBreak),
    }
        .join(lineBreak + lineBreak);
}
