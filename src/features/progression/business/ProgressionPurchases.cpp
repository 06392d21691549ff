/*
 * Buys a progression pass along one of two routes, chosen by whether the price is a platform
 * purchase. Both routes send the same request record to the same endpoint and end in the same
 * result type, so callers handle one shape of answer. The direct route posts the request itself;
 * the platform route hands it to the store's purchase flow as a relay and reports the finished
 * purchase to analytics.
 */
#include "features/progression/business/ProgressionPurchases.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/network/Drovel.h"
#include "engine/records/Json.h"
#include "features/store/business/IapManager.h"

namespace Vexlin::Progression {

using ProgressionPurchaseResponse = ProgressionService::ProgressionPurchaseResponse;

Task<ProgressionPurchases::PurchaseResult>
ProgressionPurchases::PurchaseAsync(CurrencyCostData costData, QString progressionDefinitionId) {
    if (costData.IsIap()) {
        co_return co_await PurchaseIap(progressionDefinitionId, costData.IapCode);
    }
    ProgressionService::ProgressionPurchaseRequest request;
    request.ProgressionDefinitionId = progressionDefinitionId;
    const auto answer = co_await Drovel::PostForAnswer<ProgressionPurchaseResponse>(
        ProgressionService::PROGRESSION_PURCHASE_ENDPOINT, request);
    if (!answer.Response) {
        co_return PurchaseResult(false, Store::FailReason::Unknown, "Invalid Server Response - 1000", nullptr,
                                 std::nullopt);
    }
    // The data is copied into a shared pointer because the result outlives `answer`. An answer
    // without data leaves the pointer null, and the result then carries false with
    // FailReason::None and an empty message, so test the flag and not the reason.
    std::shared_ptr<ProgressionPurchaseResponse> data;
    if (answer.Response->Data) {
        data = std::make_shared<ProgressionPurchaseResponse>(*answer.Response->Data);
    }
    co_return PurchaseResult(data != nullptr, Store::FailReason::None, "", data, std::nullopt);
}

Task<ProgressionPurchases::PurchaseResult> ProgressionPurchases::PurchaseIap(QString progressionId,
                                                                             QString iapCode) {
    ProgressionService::ProgressionPurchaseRequest request;
    request.ProgressionDefinitionId = progressionId;
    Store::IapRelay relay;
    relay.Endpoint = ProgressionService::PROGRESSION_PURCHASE_ENDPOINT;
    // The map is copied into the relay within this statement, before the temporary made by ToValue
    // is destroyed.
    relay.Body = *ToValue(request).AsMap();
    relay.IapCode = iapCode;
    relay.Metadata = ValueMap{{"progression_id", progressionId}};
    PurchaseResult result =
        co_await Store::IapManager::PurchaseIap<ProgressionPurchaseResponse>(progressionId, iapCode, relay);
    // Tracking depends on the receipt, whose PurchaseId it reports, and on a live store manager
    // for the currency and price. Without either, the result is returned untracked.
    if (result.Receipt && Store::IapManager::Instance()) {
        const Store::IapManager& iap = *Store::IapManager::Instance();
        AnalyticsManager::TrackProgressionIAP(progressionId,
                                              TrackedIap{iapCode, iap.GetIsoCurrencyCode(iapCode),
                                                         QString::number(iap.PriceValue(iapCode), 'f', 2),
                                                         result.Receipt->PurchaseId});
    }
    co_return result;
}

} // namespace Vexlin::Progression
