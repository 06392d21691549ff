/*
 * Builds the store's object tree from server records and answers the questions that screens ask of
 * it: sold out, new, expiring, visible to this user. Construction runs top down, with Store
 * creating categories, categories creating products and products creating store items, while pack
 * definitions and the user's purchase counts are handed along to the items. Categories and
 * products are sorted once their list is complete, and store items keep the order in which they
 * arrived. Date texts are parsed at first use and then kept in the product.
 */
#include "features/store/data/StoreModels.h"

#include "core/config/ConfigManager.h"
#include "engine/time/Clock.h"
#include "features/store/data/StorePorts.h"

#include <algorithm>

namespace Vexlin::Store {
namespace {

constexpr auto SoldOutStatus = "sold_out";
// Six hours, used for either window when the configuration has no value for it.
constexpr int DefaultWindowMinutes = 360;

/// A date text parsed once and kept; a kept minimum date is parsed again.
DateTime ParsedOnce(DateTime& kept, const QString& text) {
    if (kept.IsMinValue() && !text.isEmpty()) {
        kept = DateTime::ParseOrMin(text);
    }
    return kept;
}

} // namespace

// The parameter is moved from by the time redeemable is built, so this->data is needed to reach
// the member. It also relies on data being declared before redeemable, as members are initialised
// in declaration order.
StoreItem::StoreItem(StoreItemData data, QString categoryId, QString productId, QString storeItemId,
                     const std::optional<Redemption::PackDefinitionMap>& packDefinitions)
    : data(std::move(data)), categoryId(std::move(categoryId)), productId(std::move(productId)),
      id(std::move(storeItemId)), redeemable(this->data.Redeemable, packDefinitions) {}

bool StoreItem::IsSoldOut() const {
    // A status that is present decides alone, even when the redeemable has run out; the redeemable
    // is asked only when there is no status.
    if (data.Status) {
        return *data.Status == SoldOutStatus;
    }
    return redeemable.IsSoldOut();
}

bool StoreItem::IsAtPurchaseLimit() const {
    // With a limit of 3, a count of 2 is still below it and 3 has reached it. The initial count of
    // -1 never reaches a limit.
    return data.PurchaseLimit >= 1 && userPurchaseCount >= data.PurchaseLimit;
}

// Asks only for a price in gems or coins; an item with neither, such as a free one, needs no
// confirmation.
bool StoreItem::RequiresPurchaseConfirmation() const {
    return data.CurrencyCost.Gems >= 1 || data.CurrencyCost.Coins > 0;
}

bool StoreItem::RequiresRefreshOnPurchase() const {
    return redeemable.HasCustomizations() || redeemable.HasCollectibles();
}

Product::Product(ProductData data, QString categoryId,
                 const std::optional<Redemption::PackDefinitionMap>& packDefinitions,
                 const std::optional<PurchaseCounts>& userPurchaseCounts)
    : data(std::move(data)), categoryId(std::move(categoryId)), id(this->data.Id) {
    // Without counts from the server an empty map stands in, so each item is set to 0 and loses
    // its initial -1.
    const PurchaseCounts counts = userPurchaseCounts.value_or(PurchaseCounts());
    if (!this->data.StoreItems) {
        return;
    }
    for (const StoreItemData& item : *this->data.StoreItems) {
        auto storeItem = std::make_shared<StoreItem>(item, this->categoryId, id, item.Id, packDefinitions);
        storeItem->SetUserPurchaseCount(counts.Get(item.Id, 0));
        storeItems.append(std::move(storeItem));
    }
}

DateTime Product::ExpirationDate() const {
    return ParsedOnce(expirationDate, data.ExpirationDate);
}

bool Product::IsExpired() const {
    const DateTime expiry = ExpirationDate();
    // A missing expiry date reads as the minimum date and means that the product never expires. An
    // expiry equal to the current time already counts as expired.
    return !expiry.IsMinValue() && expiry <= Clock::UtcNow();
}

DateTime Product::ReleaseDate() const {
    return ParsedOnce(releaseDate, data.ReleaseDate);
}

bool Product::IsNew() const {
    // The two windows read each other's keys; stored configurations rely on that pairing.
    const int window =
        ConfigManager::Get(ConfigSection::UI, "ProductExpirationTimeoutMin", DefaultWindowMinutes);
    // A release date in the future gives negative minutes, which lie within the window, so such a
    // product counts as new.
    return HasReleaseDate() && (Clock::UtcNow() - ReleaseDate()).TotalMinutes() <= window;
}

bool Product::IsExpiringSoon() const {
    const int window = ConfigManager::Get(ConfigSection::UI, "NewProductDurationMin", DefaultWindowMinutes);
    // The IsExpired test is needed because a past expiry gives negative minutes, which would pass
    // the comparison. With a window of 360, an expiry 300 minutes ahead counts as soon and one 420
    // minutes ahead does not.
    return DoesExpire() && !IsExpired() && (ExpirationDate() - Clock::UtcNow()).TotalMinutes() <= window;
}

bool Product::AllStoreItemsSoldOut() const {
    // all_of holds for an empty list, so a product without store items reports true.
    return std::ranges::all_of(storeItems, [](const StoreItemPtr& item) { return item->IsSoldOut(); });
}

bool Product::ContainsPurchaseLimitedItem() const {
    return std::ranges::any_of(storeItems,
                               [](const StoreItemPtr& item) { return item->PurchaseLimitCount() > 0; });
}

bool Product::RequiresRefreshOnPurchase() const {
    return (data.ProfileTagsRestricted && !data.ProfileTagsRestricted->isEmpty()) ||
           (data.ProfileTags && !data.ProfileTags->isEmpty());
}

bool Product::IsValidForUser() const {
    // While the port is not filled in, the user counts as having no tags: products with required
    // tags are hidden, and restricted tags exclude nobody.
    return IsValidFor(StorePorts::CurrentUserTags ? StorePorts::CurrentUserTags() : QStringList());
}

// A restricted tag outweighs the required ones. A user with tags a and b is refused a product that
// requires a and restricts b.
bool Product::IsValidFor(const QStringList& userTags) const {
    if (data.ProfileTagsRestricted) {
        for (const QString& restricted : *data.ProfileTagsRestricted) {
            if (userTags.contains(restricted)) {
                return false;
            }
        }
    }
    if (!data.ProfileTags || data.ProfileTags->isEmpty()) {
        return true;
    }
    return std::ranges::all_of(*data.ProfileTags, [&](const QString& tag) { return userTags.contains(tag); });
}

Category::Category(CategoryData data, QString categoryId,
                   const std::optional<Redemption::PackDefinitionMap>& packDefinitions,
                   const std::optional<PurchaseCounts>& userPurchaseCounts)
    : data(std::move(data)), id(std::move(categoryId)) {
    if (this->data.Products) {
        for (const ProductData& product : *this->data.Products) {
            products.append(std::make_shared<Product>(product, id, packDefinitions, userPurchaseCounts));
        }
    }
    SortBySortOrder(products);
}

Store::Store(StoreData data) : data(std::move(data)) {
    std::optional<PurchaseCounts> counts;
    if (this->data.ProfileData) {
        // The counts are optional within the profile data too, so they can still be absent after
        // this assignment.
        counts = this->data.ProfileData->PurchaseCounts;
    }
    if (this->data.Categories) {
        for (const CategoryData& category : *this->data.Categories) {
            categories.append(
                std::make_shared<Category>(category, category.ID, this->data.PackDefinitions, counts));
        }
    }
    SortBySortOrder(categories);
}

// A product listed in two categories appears twice, as two separate objects, because each category
// builds its own.
ProductList Store::GetAllProducts() const {
    ProductList all;
    for (const CategoryPtr& category : categories) {
        if (category) {
            all.append(category->Products());
        }
    }
    return all;
}

DynamicStore::DynamicStore(DynamicStoreData data) : data(std::move(data)) {
    std::optional<PurchaseCounts> counts;
    if (this->data.ProfileData) {
        counts = this->data.ProfileData->PurchaseCounts;
    }
    if (this->data.Products) {
        for (const ProductData& product : *this->data.Products) {
            // These products come without a category, hence the empty category id.
            products.append(
                std::make_shared<Product>(product, QString(), this->data.PackDefinitions, counts));
        }
    }
    SortBySortOrder(products);
}

} // namespace Vexlin::Store
