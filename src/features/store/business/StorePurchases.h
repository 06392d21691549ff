#pragma once

#include "features/store/data/PurchasingError.h"
#include "features/store/data/StoreService.h"

namespace Vexlin::Store {

/// Buys store items: with coins, gems or nothing through the store back end, or through the platform when
/// the price has a purchase code, whose receipt the back end then redeems.
class StorePurchases {
public:
    using PurchaseResult = ResponseIapCbData<StoreService::PurchaseResponse>;

    static Task<PurchaseResult> PurchaseAsync(StoreItemPtr storeItem, QString source);
    static Task<PurchaseResult> PurchaseIapAsync(QString categoryId, QString productId, QString storeItemId,
                                                 QString iapCode, QString source);

    static bool IsIapInitialized();
    static std::optional<InitFailureReason> IapInitializedFailureReason();
    static Task<bool> InitIapAsync();
};

} // namespace Vexlin::Store
