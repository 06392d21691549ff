#pragma once

#include "features/progression/data/ProgressionService.h"

namespace Vexlin::Progression {

/// Buys a progression's pass: with coins or gems through the back end, or through the platform when the price
/// has a purchase code, whose receipt the back end then redeems.
class ProgressionPurchases {
public:
    using PurchaseResult = ProgressionService::PurchaseResult;

    static Task<PurchaseResult> PurchaseAsync(CurrencyCostData costData, QString progressionDefinitionId);
    static Task<PurchaseResult> PurchaseIap(QString progressionId, QString iapCode);
};

} // namespace Vexlin::Progression
