#pragma once

// The program's texts in the user's language. English is the language the texts are written in;
// its translation only supplies the plural forms. Any other language the program has a translation
// for replaces it, together with Qt's own texts (the OK and Cancel of the boxes) and, for a
// right-to-left language, the layout direction.

#include <QString>

QT_BEGIN_NAMESPACE
class QLocale;
QT_END_NAMESPACE

// Installs the translation that best matches locale.uiLanguages(), in their order of preference,
// in place of any installed before; English when none matches; and in a widgets application, the
// way the language's captions show their access keys (frame/access_key_style.h). Needs the
// application object.
// Gives the language installed, as its file names it: "en", "he".
QString installTranslations(const QLocale& locale);

// The language of the translation installed, as installTranslations() gave it; empty before.
QString installedLanguage();
// The language installed, as a locale: what names weekdays and months in its words.
QLocale InterfaceLocale();
