#pragma once

#include "core/events/IEvent.h"
#include "features/store/data/StoreModels.h"

namespace Vexlin::Store {

/// A store item was bought; the store screens and the carousels refresh what shows it.
struct ProductPurchasedEvent : IEvent {
    /// A count other than 0 is written into the item first.
    ProductPurchasedEvent(StoreItemPtr item, int purchaseCount) : PurchasedStoreItem(std::move(item)) {
        if (purchaseCount != 0 && PurchasedStoreItem) {
            PurchasedStoreItem->SetUserPurchaseCount(purchaseCount);
        }
    }

    StoreItemPtr PurchasedStoreItem;
};

/// A fetched product turned out to be sold out.
struct ProductSoldOutEvent : IEvent {};

} // namespace Vexlin::Store
