#pragma once

// Rate History as the currency window opens it, asking a bank at an address the program never
// uses: its fetch fails at once, and the dialog shows its failure with Retry; with the rates kept
// in keptFolder drawn, when one is given. Those of currency.

#include "currency/rate_history_dialog.h"
#include "get_helper/network_get.h"

#include <QTest>

#include <chrono>
#include <memory>
#include <string>

inline std::unique_ptr<RateHistoryDialog>
showRateHistoryAskingNowhere(const std::string& keptFolder = {},
                             const Currency& currency = UsDollar()) {
    const RateAddresses nowhere{QStringLiteral("none:"), QStringLiteral("none:"),
                                QStringLiteral("none:"), std::chrono::seconds(30),
                                StartNetworkGet,         keptFolder};
    auto dialog = std::make_unique<RateHistoryDialog>(RateBank::BankOfIsrael, nowhere, 4.21f,
                                                      nullptr, currency);
    dialog->show();
    (void)QTest::qWaitForWindowActive(dialog.get());
    return dialog;
}
