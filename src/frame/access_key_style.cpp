#include "frame/access_key_style.h"

#include <QApplication>
#include <QLocale>
#include <QProxyStyle>
#include <QStyle>

namespace {

// The application's style with captions drawn without the underline of their access key.
class WholeCaptionStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

bool joinsItsLetters(QLocale::Script script) {
    return script == QLocale::ArabicScript || script == QLocale::SyriacScript ||
           script == QLocale::NkoScript || script == QLocale::MongolianScript;
}

} // namespace

void ShowAccessKeysFor(const QLocale& language) {
    QStyle* style = QApplication::style();
    auto* whole = dynamic_cast<WholeCaptionStyle*>(style);
    const bool wanted = joinsItsLetters(language.script());
    if (wanted && !whole)
        // The proxy takes the style over, and the application the proxy.
        QApplication::setStyle(new WholeCaptionStyle(style->name()));
    else if (!wanted && whole)
        QApplication::setStyle(whole->baseStyle()->name());
}
