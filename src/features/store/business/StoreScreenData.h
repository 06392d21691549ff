#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "engine/records/Value.h"
#include "features/store/data/StoreModels.h"

namespace Vexlin::Store {

/// The screen data of the product detail screen: the product, or only its id, and where it was opened from.
struct ProductDetailInitializationData : ValueObject {
    using StoreType = Vexlin::StoreType;

    ProductDetailInitializationData(ProductPtr product, StoreType type)
        : Product(std::move(product)), Type(type), ProductId(Product ? Product->Id() : QString()) {}
    ProductDetailInitializationData(ProductPtr product, StoreType type, QStringList collectibleIds)
        : ProductDetailInitializationData(std::move(product), type) {
        CollectibleIds = std::move(collectibleIds);
    }
    ProductDetailInitializationData(ProductPtr product, StoreType type, int itemIndex, int itemScroll)
        : ProductDetailInitializationData(std::move(product), type) {
        ItemIndex = itemIndex;
        ItemScroll = itemScroll;
    }
    ProductDetailInitializationData(QString productId, StoreType type, int itemIndex, int itemScroll)
        : Type(type), ItemIndex(itemIndex), ItemScroll(itemScroll), ProductId(std::move(productId)) {}

    ProductPtr Product;
    StoreType Type = StoreType::Store;
    /// The cards of a dynamic store; its product is looked up among theirs.
    QStringList CollectibleIds;
    /// Filled by the direct-purchase spotlight; carried, not read.
    int ItemIndex = 0;
    int ItemScroll = 0;
    QString ProductId;
};

/// The screen data of the store screen: products of a dynamic store, or nothing for the store front.
struct StoreInitializationData : ValueObject {
    ProductList Products;
    QString CollectibleType;
    QStringList CollectibleIds;
};

} // namespace Vexlin::Store
