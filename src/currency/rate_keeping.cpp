#include "currency/rate_keeping.h"

#include "currency/rate_format.h"
#include "currency/rate_store.h"
#include "frame/prompts.h"
#include "frame/qt_text.h"
#include "numeric/numeric_text.h"

#include <QWidget>

namespace {

std::optional<QString> askRate(Prompts& prompts, QWidget& window) {
    return prompts.askText(&window, QStringLiteral("Enter new currency please"),
                           QStringLiteral("New Currency"), QString());
}

void tell(Prompts& prompts, QWidget& window, const QString& problem) {
    prompts.showMessage(&window, window.windowTitle(), QStringLiteral("Error!\r\n\r\n") + problem,
                        Prompts::Icon::Critical);
}

void save(Prompts& prompts, QWidget& window, const QString& ratePath, float rate) {
    if (!WriteRateFile(ratePath, rate))
        tell(prompts, window,
             QStringLiteral("The currency could not be saved to\r\n%1\r\nIt holds only until the "
                            "program ends.")
                 .arg(ratePath));
}

} // namespace

float LoadRate(Prompts& prompts, QWidget& window, const QString& ratePath) {
    const StoredRate stored = ReadRateFile(ratePath);
    if (stored.state == StoredRate::State::Read)
        return stored.rate;
    if (stored.state == StoredRate::State::Unreadable)
        tell(prompts, window,
             QStringLiteral("The currency could not be read from\r\n%1").arg(ratePath));

    const float rate = currency::ReadRate(toCoreText(askRate(prompts, window).value_or(QString())));
    save(prompts, window, ratePath, rate);
    return rate;
}

std::optional<float> ChangeRate(Prompts& prompts, QWidget& window, const QString& ratePath) {
    const std::optional<QString> answer = askRate(prompts, window);
    if (!answer)
        return std::nullopt;
    float rate = 0.0f;
    try {
        rate = numeric::TextToSingle(toCoreText(*answer));
    } catch (const numeric::NumericError& error) {
        tell(prompts, window,
             error.kind() == numeric::NumericErrorKind::Overflow
                 ? QStringLiteral("The currency is too large.")
                 : QStringLiteral("The currency must be a number."));
        return std::nullopt;
    }
    save(prompts, window, ratePath, rate);
    return rate;
}
