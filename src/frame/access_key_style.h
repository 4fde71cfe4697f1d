#pragma once

// How the captions show their access keys in the language installed.

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QLocale;
QT_END_NAMESPACE

// Qt draws the underlined letter of an access key as a run of text of its own, and a letter of a
// script that joins its letters, as Arabic does, loses its joins when drawn alone: «م لف» for
// «ملف», wider than the caption was measured and so cut at its end. In such a script the captions
// are drawn whole, without the underline; Alt and the letter still reach their item. Any other
// script keeps the application's style as it was. Needs the widgets' application object.
void ShowAccessKeysFor(const QLocale& language);
