/*
 * Buys a tier's item by one of two routes that end in the same PurchaseResult. PurchaseAsync picks
 * the route from the item: a direct call to CampaignService, or PurchaseIapAsync, which prepares
 * the back-end request up front and hands it to IapManager as a relay. The second route also
 * reports the sale to analytics once there is a receipt.
 */
#include "features/campaigns/business/CampaignPurchases.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/records/Json.h"
#include "features/store/business/IapManager.h"

namespace Vexlin::Campaigns {

Task<CampaignPurchases::PurchaseResult> CampaignPurchases::PurchaseAsync(QString journeyId,
                                                                         QString tierInstanceId,
                                                                         QString objectiveId,
                                                                         Store::StoreItemPtr storeItem) {
    if (storeItem->IsIap()) {
        co_return co_await PurchaseIapAsync(journeyId, tierInstanceId, objectiveId, storeItem);
    }
    co_return co_await CampaignService::Instance()->PurchaseTierItemAsync(journeyId, tierInstanceId,
                                                                          objectiveId, storeItem);
}

// Does not test IsIap itself; PurchaseAsync makes that choice, so a direct caller must bring an
// item with a purchase code.
Task<CampaignPurchases::PurchaseResult> CampaignPurchases::PurchaseIapAsync(QString journeyId,
                                                                            QString tierInstanceId,
                                                                            QString objectiveId,
                                                                            Store::StoreItemPtr storeItem) {
    const QString iapCode = storeItem->Data().CurrencyCost.IapCode;
    CampaignService::IapTierPurchaseRequest request;
    // Assigns only the base part of the request; the fields IapTierPurchaseRequest adds keep their
    // initial values.
    static_cast<CampaignService::TierPurchaseRequest&>(request) =
        CampaignService::MakeTierPurchaseRequest(journeyId, tierInstanceId, objectiveId, *storeItem);
    Store::IapRelay relay;
    relay.Endpoint = CampaignService::JOURNEY_TIER_PURCHASE_ENDPOINT;
    // Built from the request as it stands now, so its fields must be filled in before this line.
    relay.Body = *ToValue(request).AsMap();
    relay.IapCode = iapCode;
    relay.Metadata = ValueMap{{"store_item_id", storeItem->Id()},
                              {"journey_id", journeyId},
                              {"tier_id", tierInstanceId},
                              {"objective_id", objectiveId}};
    PurchaseResult result = co_await Store::IapManager::PurchaseIap<Store::StoreService::PurchaseResponse>(
        storeItem->Id(), iapCode, relay);
    // Tracking needs the receipt for its purchase id and the manager for currency and price.
    // Lacking either, the event is skipped and the result is still returned.
    if (result.Receipt && Store::IapManager::Instance()) {
        const Store::IapManager& iap = *Store::IapManager::Instance();
        // The price is sent as text with two decimals and a point whatever the locale, so 4.5
        // becomes "4.50".
        AnalyticsManager::TrackCampaignItemIAP(storeItem->Id(), journeyId, objectiveId, tierInstanceId,
                                               TrackedIap{iapCode, iap.GetIsoCurrencyCode(iapCode),
                                                          QString::number(iap.PriceValue(iapCode), 'f', 2),
                                                          result.Receipt->PurchaseId});
    }
    co_return result;
}

} // namespace Vexlin::Campaigns
