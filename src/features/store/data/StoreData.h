#pragma once

#include "features/customization/data/CustomizationData.h"
#include "features/packs/data/PackDefinitionModel.h"
#include "features/redemption/data/Redeemable.h"
#include "features/store/data/CurrencyCostData.h"

#include <optional>

namespace Vexlin::Store {

/// The current user's purchase counts.
struct StoreProfileData {
    RECORD(StoreProfileData);
    /// Store item id to the number of times the user bought it.
    FIELD(std::optional<StringMap<int>>, PurchaseCounts, "store_item_purchases");
};

/// One purchasable thing of a product: a reward bundle with a price.
struct StoreItemData {
    RECORD(StoreItemData);
    FIELD(QString, Id, "id");
    /// How often one user may buy it; 0 or less means no limit.
    FIELD(int, PurchaseLimit, "purchase_limit");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, Redeemable, "redeemable");
    FIELD(CurrencyCostData, CurrencyCost, "currency_cost");
    /// "sold_out" marks the item sold out; present and any other text means it is not.
    FIELD(std::optional<QString>, Status, "status");
    FIELD(QString, SoldOutUntil, "sold_out_until");
    FIELD(bool, DpmEnabled, "dpm_enabled");
    /// The tier of the item in the direct-purchase views.
    FIELD(QString, DpmLabel, "dpm_label");
    FIELD(QString, FlavorText, "flavor_text");
    FIELD(QString, Tag, "tag");
    FIELD(std::optional<DateTime>, HideTagAt, "hide_tag_at");
    FIELD(std::optional<bool>, Priority, "priority");
    FIELD(QString, CustomLabel, "custom_label");
    FIELD(QString, CustomColor, "custom_color");
};

/// A product as the server sends it: a tile of the store with its store items.
struct ProductData {
    RECORD(ProductData);
    FIELD(QString, Id, "id");
    FIELD(QString, Application, "app");
    FIELD(QString, Name, "name");
    FIELD(QString, Description, "des");
    FIELD(int, Year, "year");
    FIELD(QString, Image, "img");
    FIELD(QString, Status, "status");
    FIELD(int, SortOrder, "sort_order");
    FIELD(std::optional<QList<StoreItemData>>, StoreItems, "store_items");
    /// Tags a user must all have.
    FIELD(std::optional<QStringList>, ProfileTags, "profile_tags");
    /// Tags that exclude a user.
    FIELD(std::optional<QStringList>, ProfileTagsRestricted, "restricted_profile_tags");
    FIELD(QString, InternalTag, "internal_tag");
    FIELD(QString, SpecialProduct, "special_product");
    FIELD(QStringList, MetaPackIds, "meta_pack_ids");
    /// Deep links shown as buttons on the product.
    FIELD(QStringList, Destinations, "destinations");
    FIELD(QString, ReleaseDate, "release_at");
    FIELD(QString, ExpirationDate, "expires_at");
    FIELD(QString, LastModificationDate, "modified_at");
    FIELD(QString, CreationDate, "created_at");
    FIELD(QString, ProductHeaderImage, "header_image");
    FIELD(bool, DPMEnabled, "dpm_enabled");
    FIELD(QString, DPMStartTime, "dpm_start_at");
    FIELD(QString, DPMEndTime, "dpm_end_at");
    FIELD(bool, DisplayingInDPM, "displaying_in_dpm");
};

/// A group of products under one header.
struct CategoryData {
    RECORD(CategoryData);
    FIELD(QString, ID, "id");
    FIELD(QString, Application, "app");
    /// Also a localisation key, for the tabs of the currency store.
    FIELD(QString, Name, "name");
    FIELD(QString, Description, "des");
    FIELD(QString, Image, "img");
    FIELD(QStringList, Types, "type_ids");
    FIELD(QString, Status, "status");
    FIELD(int, SortOrder, "sort_order");
    FIELD(QStringList, ProfileTags, "profile_tags");
    FIELD(QStringList, ProfileTagsRestricted, "restricted_profile_tags");
    /// The currency of a currency category: "do_not_change_coins" or "do_not_change_gems".
    FIELD(QString, InternalTag, "internal_tag");
    FIELD(QString, ReleaseDate, "release_at");
    FIELD(QString, ExpirationDate, "expires_at");
    FIELD(QString, LastModificationDate, "modified_at");
    FIELD(QString, CreationDate, "created_at");
    FIELD(std::optional<QList<ProductData>>, Products, "products");
};

/// The answer of a store fetch: the categories of the asked store types.
struct StoreData {
    RECORD(StoreData);
    FIELD(std::optional<StoreProfileData>, ProfileData, "profile_data");
    FIELD(std::optional<QList<CategoryData>>, Categories, "categories");
    FIELD(std::optional<Redemption::PackDefinitionMap>, PackDefinitions, "pack_definitions");
    FIELD(std::optional<QList<Customization::CustomizationDefinitionData>>, CustomizationDefinitions,
          "customization_definitions");
};

/// The products offered for given cards.
struct DynamicStoreData {
    RECORD(DynamicStoreData);
    FIELD(std::optional<QList<ProductData>>, Products, "products");
    FIELD(std::optional<Redemption::PackDefinitionMap>, PackDefinitions, "pack_definitions");
    FIELD(std::optional<StoreProfileData>, ProfileData, "profile_data");
};

/// One platform purchase code known to the server.
struct InAppPurchaseData {
    RECORD(InAppPurchaseData);
    FIELD(QString, ID, "id");
    FIELD(QString, Application, "app");
    /// The platform's product id.
    FIELD(QString, Code, "code");
    FIELD(QString, Description, "des");
    FIELD(double, Price, "price");
    FIELD(QString, LastModificationDate, "modified_at");
    FIELD(QString, CreationDate, "created_at");
};

} // namespace Vexlin::Store
