#include "frame/translations.h"

#include "frame/access_key_style.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt reads the layout direction from the translation of this text, so every translation carries
// it: "LTR", or "RTL" for a language written from right to left.
[[maybe_unused]] constexpr const char* kLayoutDirection[] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

const QString kOwnName = QStringLiteral("converterTranslation");
const QString kQtName = QStringLiteral("qtTranslation");

void removeInstalled(QCoreApplication& app) {
    for (const QString& name : {kOwnName, kQtName}) {
        if (auto* installed = app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(installed);
            delete installed;
        }
    }
}

QTranslator* translator(QCoreApplication& app, const QString& name) {
    auto* translator = new QTranslator(&app);
    translator->setObjectName(name);
    return translator;
}

} // namespace

QString installTranslations(const QLocale& locale) {
    QCoreApplication& app = *QCoreApplication::instance();
    removeInstalled(app);

    QTranslator* own = translator(app, kOwnName);
    const QString folder = QStringLiteral(":/i18n");
    // The English translation is built in with the program, so it is always there to fall back on.
    if (own->load(locale, QStringLiteral("converter"), QStringLiteral("_"), folder) ||
        own->load(QStringLiteral("converter_en"), folder))
        QCoreApplication::installTranslator(own);
    const QString language = own->language();

    // English needs nothing of Qt's: its texts are English already.
    if (!language.startsWith(QLatin1String("en"))) {
        QTranslator* qt = translator(app, kQtName);
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    // Only windows have access keys to draw; the command line's answers have none.
    if (qobject_cast<QApplication*>(&app))
        ShowAccessKeysFor(QLocale(language));
    return language;
}

QString installedLanguage() {
    const QCoreApplication* app = QCoreApplication::instance();
    const auto* own =
        app ? app->findChild<QTranslator*>(kOwnName, Qt::FindDirectChildrenOnly) : nullptr;
    return own ? own->language() : QString();
}

QLocale InterfaceLocale() {
    const QString language = installedLanguage();
    return language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
}
