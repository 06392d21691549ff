#pragma once

#include "features/campaigns/data/CampaignService.h"

namespace Vexlin::Campaigns {

/// Buys an item a campaign tier offers: with coins, gems or nothing through the back end, or through the
/// platform when the price has a purchase code, whose receipt the back end then redeems.
class CampaignPurchases {
public:
    using PurchaseResult = CampaignService::PurchaseResult;

    static Task<PurchaseResult> PurchaseAsync(QString journeyId, QString tierInstanceId, QString objectiveId,
                                              Store::StoreItemPtr storeItem);
    static Task<PurchaseResult> PurchaseIapAsync(QString journeyId, QString tierInstanceId,
                                                 QString objectiveId, Store::StoreItemPtr storeItem);
};

} // namespace Vexlin::Campaigns
