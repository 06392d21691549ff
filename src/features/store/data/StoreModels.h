#pragma once

#include "features/store/data/StoreData.h"

#include <memory>

namespace Vexlin::Store {

using PurchaseCounts = StringMap<int>;

/// One purchasable item of a product, with the user's purchase count and the reward bundle it grants.
class StoreItem {
public:
    StoreItem(StoreItemData data, QString categoryId, QString productId, QString storeItemId,
              const std::optional<Redemption::PackDefinitionMap>& packDefinitions);

    const StoreItemData& Data() const { return data; }
    const QString& CategoryId() const { return categoryId; }
    const QString& ProductId() const { return productId; }
    const QString& Id() const { return id; }
    const Redemption::Redeemable& GetRedeemable() const { return redeemable; }

    void SetUserPurchaseCount(int count) { userPurchaseCount = count; }
    int UserPurchaseCount() const { return userPurchaseCount; }
    int PurchaseLimitCount() const { return data.PurchaseLimit; }

    bool IsSoldOut() const;
    bool IsAtPurchaseLimit() const;
    bool IsIap() const { return data.CurrencyCost.IsIap(); }
    bool IsPurchasable() const { return !IsExpired() && !IsSoldOut(); }
    bool IsExpired() const { return redeemable.IsExpired(); }
    bool DoesExpire() const { return redeemable.DoesExpire(); }
    DateTime ExpirationDate() const { return redeemable.ExpirationDate(); }
    bool ShowCount() const { return redeemable.ShowCount(); }
    int RemainingCount() const { return redeemable.RemainingCount(); }
    bool RequiresPurchaseConfirmation() const;
    bool RequiresRefreshOnPurchase() const;

private:
    StoreItemData data;
    QString categoryId;
    QString productId;
    QString id;
    Redemption::Redeemable redeemable;
    int userPurchaseCount = -1;
};

using StoreItemPtr = std::shared_ptr<StoreItem>;

/// A tile of the store: its texts and images, offer dates and its store items in the server's order.
class Product {
public:
    Product(ProductData data, QString categoryId,
            const std::optional<Redemption::PackDefinitionMap>& packDefinitions,
            const std::optional<PurchaseCounts>& userPurchaseCounts);

    const ProductData& Data() const { return data; }
    const QString& CategoryId() const { return categoryId; }
    const QString& Id() const { return id; }
    const QList<StoreItemPtr>& StoreItems() const { return storeItems; }
    /// The product's 1-based place in the module that shows it, for the click analytics; 0 when unplaced.
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

    bool DoesExpire() const { return !data.ExpirationDate.isEmpty(); }
    /// The minimum date when the product does not expire.
    DateTime ExpirationDate() const;
    bool IsExpired() const;
    bool HasReleaseDate() const { return !data.ReleaseDate.isEmpty(); }
    DateTime ReleaseDate() const;
    bool IsNew() const;
    bool IsExpiringSoon() const;
    bool AllStoreItemsSoldOut() const;
    bool ContainsPurchaseLimitedItem() const;
    bool RequiresRefreshOnPurchase() const;
    bool IsValidForUser() const;
    /// The rule behind IsValidForUser, for any set of user tags.
    bool IsValidFor(const QStringList& userTags) const;

private:
    ProductData data;
    QString categoryId;
    QString id;
    QList<StoreItemPtr> storeItems;
    int index = 0;
    mutable DateTime expirationDate;
    mutable DateTime releaseDate;
};

using ProductPtr = std::shared_ptr<Product>;
using ProductList = QList<ProductPtr>;

/// A header with its products, sorted.
class Category {
public:
    Category(CategoryData data, QString categoryId,
             const std::optional<Redemption::PackDefinitionMap>& packDefinitions,
             const std::optional<PurchaseCounts>& userPurchaseCounts);

    const CategoryData& Data() const { return data; }
    const QString& Id() const { return id; }
    const ProductList& Products() const { return products; }

private:
    CategoryData data;
    QString id;
    ProductList products;
};

using CategoryPtr = std::shared_ptr<Category>;

/// A store of one or more store types: its categories, sorted.
class Store {
public:
    explicit Store(StoreData data);

    const StoreData& Data() const { return data; }
    const QList<CategoryPtr>& Categories() const { return categories; }
    /// Every product of every category, in the sorted orders.
    ProductList GetAllProducts() const;

private:
    StoreData data;
    QList<CategoryPtr> categories;
};

using StorePtr = std::shared_ptr<Store>;

/// The products that hold given cards.
class DynamicStore {
public:
    explicit DynamicStore(DynamicStoreData data);

    const DynamicStoreData& Data() const { return data; }
    const ProductList& Products() const { return products; }

private:
    DynamicStoreData data;
    ProductList products;
};

using DynamicStorePtr = std::shared_ptr<DynamicStore>;

/// Sorts by `sort_order`; equal values keep no particular order.
template <class T>
void SortBySortOrder(QList<T>& list) {
    std::sort(list.begin(), list.end(),
              [](const T& a, const T& b) { return a->Data().SortOrder < b->Data().SortOrder; });
}

} // namespace Vexlin::Store
