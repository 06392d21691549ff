/*
 * Turns a store item into one purchase result by either of two routes. A price with a purchase
 * code goes to the platform manager, along with a relay describing the back-end request; any other
 * price is posted straight to the same endpoint. Both routes report to analytics before they
 * return. The remaining functions pass on the platform manager's state and tolerate its absence.
 */
#include "features/store/business/StorePurchases.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/network/Drovel.h"
#include "engine/records/Json.h"
#include "features/store/business/IapManager.h"

namespace Vexlin::Store {
namespace {

using PurchaseResponse = StoreService::PurchaseResponse;

/// The first of the server's reason, the transfer's error and the server's own message.
QString FailureMessage(const ResponseInfoBase& answer) {
    const Error* error = answer.ServerError();
    if (error && !error->Reason.isEmpty()) {
        return error->Reason;
    }
    // Reached also when a server error exists but its reason is empty.
    if (answer.Info && !answer.Info->Error().isEmpty()) {
        return answer.Info->Error();
    }
    // Empty when there is no server error at all.
    return error ? error->CustomMessage : QString();
}

} // namespace

Task<StorePurchases::PurchaseResult> StorePurchases::PurchaseAsync(StoreItemPtr storeItem, QString source) {
    // The cost is read again after the await below; the item is taken by value, so the coroutine
    // holds its own pointer until then.
    const CurrencyCostData& cost = storeItem->Data().CurrencyCost;
    if (cost.IsIap()) {
        co_return co_await PurchaseIapAsync(storeItem->CategoryId(), storeItem->ProductId(), storeItem->Id(),
                                            cost.IapCode, source);
    }
    StoreService::ProductPurchaseRequest request;
    request.CategoryId = storeItem->CategoryId();
    request.ProductId = storeItem->ProductId();
    request.StoreItemId = storeItem->Id();
    request.Source = source;
    const auto answer =
        co_await Drovel::PostForAnswer<PurchaseResponse>(StoreService::PurchaseEndpoint, request, {});
    // An answer with data is a purchase, even when an error stands beside it.
    const bool success = answer.Response && answer.Response->Data;
    // Free items are not tracked as purchases. Coins are tested first: 120 coins report "coins"
    // with 120, while 0 coins and 30 gems report "gems" with 30.
    if (success && !cost.Free) {
        if (cost.Coins > 0) {
            AnalyticsManager::Purchase(storeItem->Id(), "coins", cost.Coins);
        } else {
            AnalyticsManager::Purchase(storeItem->Id(), "gems", cost.Gems);
        }
    }
    // Stays null after a failed purchase, so check for success before reading it.
    std::shared_ptr<PurchaseResponse> response;
    if (success) {
        response = std::make_shared<PurchaseResponse>(*answer.Response->Data);
    }
    // The fail reason is None on failure too, leaving the flag and the message to tell what
    // happened. The message can be filled even on success.
    co_return PurchaseResult(success, FailReason::None, FailureMessage(answer), response, std::nullopt);
}

Task<StorePurchases::PurchaseResult> StorePurchases::PurchaseIapAsync(QString categoryId, QString productId,
                                                                      QString storeItemId, QString iapCode,
                                                                      QString source) {
    StoreService::IapProductPurchaseRequest request;
    request.CategoryId = categoryId;
    request.ProductId = productId;
    request.StoreItemId = storeItemId;
    request.Source = source;
    IapRelay relay;
    relay.Endpoint = StoreService::PurchaseEndpoint;
    // The request must convert to a map, since the pointer is dereferenced unchecked. The map is
    // copied out of a temporary within this statement.
    relay.Body = *ToValue(request).AsMap();
    relay.Metadata = ValueMap{{"store_item_id", storeItemId}};
    PurchaseResult result = co_await IapManager::PurchaseIap<PurchaseResponse>(productId, iapCode, relay);
    // Tracking depends on a receipt being present, not on the result's success.
    if (result.Receipt && IapManager::Instance()) {
        const IapManager& iap = *IapManager::Instance();
        AnalyticsManager::TrackStoreIAP(categoryId, productId, storeItemId,
                                        TrackedIap{iapCode, iap.GetIsoCurrencyCode(iapCode),
                                                   QString::number(iap.PriceValue(iapCode), 'f', 2),
                                                   result.Receipt->PurchaseId});
    }
    co_return result;
}

bool StorePurchases::IsIapInitialized() {
    return IapManager::Instance() && IapManager::Instance()->Initialized();
}

std::optional<InitFailureReason> StorePurchases::IapInitializedFailureReason() {
    // Empty also when there is no manager, so an empty answer does not prove that initialisation
    // succeeded.
    return IapManager::Instance() ? IapManager::Instance()->InitializeFailureReason() : std::nullopt;
}

Task<bool> StorePurchases::InitIapAsync() {
    if (!IapManager::Instance()) {
        co_return false;
    }
    co_return co_await IapManager::Instance()->InitializePurchasingAsync();
}

} // namespace Vexlin::Store
