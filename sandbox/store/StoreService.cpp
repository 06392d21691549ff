/*
 * Seeds a store and sells from it. Products live inside category records, or in one showcase
 * record for each edition, and carry their store items with them. The listing handlers pick
 * products and add the pack definitions and the caller's purchase counts. Purchase finds an item
 * among the same products, checks that it may be sold, takes coins, gems or a platform receipt,
 * and then grants the content and raises the count. That count, kept by profile and item, is what
 * purchase limits are held against.
 */
#include "sandbox/campaigns/CampaignActivity.h"
#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/security/Crypto.h"
#include "sandbox/store/Receipts.h"
#include "sandbox/users/Profiles.h"

#include <algorithm>

namespace Vexlin::Sandbox {
namespace {

// The store: categories of products by store type, each product a list of priced store items. Coin and gem
// prices are debited here; a platform price needs the receipt of a payment, whose purchase token grants once.

constexpr int InvalidReceipt = 11000;
constexpr int AlreadyGranted = 10030;
// Sent as the text of the error when a purchase token is found among the spent ones.
constexpr auto AlreadyGrantedReason = "purchase_already_granted";
constexpr auto SoldOutStatus = "sold_out";

/// A price in one currency.
Object Cost(std::string_view currency, int amount) {
    // The currency becomes the key: 100 coins are {"coins": 100}. Purchase reads the amounts back
    // by these keys.
    return Record({{currency, amount}});
}

// Builds one thing to buy: `redeemable` is what Purchase passes to Grant, and `cost` is what it
// charges. A key in `extra` is set last and so replaces one of the three basic keys if it has the
// same name.
Object Item(const QString& id, const Object& redeemable, const Object& cost,
            std::initializer_list<Field> extra = {}) {
    Object item = Record({{"id", id}, {"redeemable", redeemable}, {"currency_cost", cost}});
    for (const Field& field : extra) {
        item[field.key] = std::move(field.value);
    }
    return item;
}

// Three of a pack "p" become {"packs": {"p": 3}}, the shape that PackDefinitions and
// FindDynamicStore walk through.
Object Packs(const QString& packId, int count) {
    return Record({{"packs", Record({{packId.toStdString(), count}})}});
}

/// The first card of an upgradeable set at its first level.
const Card& FirstCardToUpgrade(const Catalogue& catalogue) {
    // The first match in catalogue order wins. Seeding cannot do without such a card, so having
    // none throws instead of leaving the starter bundle incomplete.
    for (const Card& card : catalogue.cards) {
        if (card.upgrade && card.upgrade->level == 1 && !card.upgrade->isFinal) {
            return card;
        }
    }
    throw std::logic_error("The catalogue has no card to upgrade");
}

// Skips cards with an upgrade, so this is never the card that FirstCardToUpgrade returns. The
// starter bundle relies on that: it uses both ids as keys of one object, where equal ids would
// clash.
QString FirstSilverCard(const Catalogue& catalogue) {
    for (const Card& card : catalogue.cards) {
        if (card.parallelId == "silver" && !card.isAward && !card.upgrade) {
            return card.id;
        }
    }
    throw std::logic_error("The catalogue has no silver card");
}

/// The product of one catalogue pack: one pack, three at a discount, or one for gems.
Object PackProduct(const Pack& pack, int sortOrder, const QDateTime& now) {
    const QString id = "product-" + pack.id;
    Array items;
    // The prices are whole-number parts of the pack's coin price. A pack of 2500 costs 250 coins
    // for one, 625 for three (one by one they would be 750) and 2 gems. A pack of 900 would come
    // to 0 gems, which the minimum of 1 prevents.
    items.push_back(Item(id + "-one", Packs(pack.id, 1), Cost("coins", pack.coinPrice / 10)));
    items.push_back(Item(id + "-three", Packs(pack.id, 3), Cost("coins", pack.coinPrice / 4)));
    items.push_back(Item(id + "-gems", Packs(pack.id, 1), Cost("gems", std::max(1, pack.coinPrice / 1000))));
    // Released thirty days before seeding and without an expiry, so the pack is on sale at once
    // and stays so.
    return Record({{"id", id},
                   {"name", pack.name},
                   {"des", pack.description},
                   {"img", pack.id},
                   {"header_image", "header-" + pack.id},
                   {"sort_order", sortOrder},
                   {"release_at", now.addDays(-30)},
                   {"destinations", ToJson(QStringList{"sets:" + pack.setId})},
                   {"store_items", items}});
}

Array Categories(const Catalogue& catalogue, const QDateTime& now) {
    Array packProducts;
    int sortOrder = 0;
    for (const Pack& pack : catalogue.packs) {
        // Counts up before use, so the packs are numbered from 1 in catalogue order.
        packProducts.push_back(PackProduct(pack, ++sortOrder, now));
    }
    // Takes for granted that the catalogue has a pack: on an empty one there is nothing here to
    // point to.
    const QString firstPack = catalogue.packs.begin()->id;

    Array offers;
    // The one product here with an end: the times are counted from the moment of seeding, and two
    // days later IsOnSale drops it from the listings and RequireOnSale refuses it.
    offers.push_back(Record(
        {{"id", "product-weekend-offer"},
         {"name", "Weekend offer"},
         {"des", "Three packs for the price of two, until Sunday night."},
         {"img", firstPack},
         {"header_image", "header-weekend"},
         {"sort_order", 1},
         {"release_at", now.addSecs(-10 * 60)},
         {"expires_at", now.addDays(2)},
         {"store_items", Array{Item("item-weekend-three", Packs(firstPack, 3), Cost("coins", 100))}}}));
    offers.push_back(Record({{"id", "product-coin-chest"},
                             {"name", "Coin chest"},
                             {"des", "A chest of coins, three times a month."},
                             {"img", "coins-250"},
                             {"sort_order", 2},
                             {"release_at", now.addDays(-3)},
                             {"store_items", Array{Item("item-coin-chest", Record({{"coins", 250}}),
                                                        Cost("gems", 5), {{"purchase_limit", 3}})}}}));
    // The cost {"free": true} makes Purchase skip payment, so the limit of 1 is all that stops a
    // caller from taking it again. It has neither release nor expiry, which means it is on sale at
    // any time.
    offers.push_back(
        Record({{"id", "product-welcome-gift"},
                {"name", "Welcome gift"},
                {"des", "A free pack, once."},
                {"img", firstPack},
                {"sort_order", 3},
                {"store_items", Array{Item("item-welcome-gift", Packs(firstPack, 1), Record({{"free", true}}),
                                           {{"purchase_limit", 1}})}}}));
    // Enough to try the crafting screens at once: a card to upgrade with the tokens of one upgrade, and the
    // three silver copies that the weekend's silver recipe asks for.
    const Card& toUpgrade = FirstCardToUpgrade(catalogue);
    Object starter = Packs(firstPack, 1);
    // One card to upgrade and three silver copies make the four cards that the description
    // promises.
    starter["collectibles"] =
        Record({{toUpgrade.id.toStdString(), 1}, {FirstSilverCard(catalogue).toStdString(), 3}});
    // The tokens belong to the set of the card above and cover exactly one upgrade of it.
    starter["set_tokens"] = Record({{toUpgrade.setId.toStdString(), toUpgrade.upgrade->upgradeCost}});
    starter["customization_unlocks"] =
        Record({{"avatar", ToJson(QStringList{"avatar-" + catalogue.players[0].id})}});
    offers.push_back(
        Record({{"id", "product-starter-bundle"},
                {"name", "Starter bundle"},
                {"des", "A pack, four cards, set tokens and an avatar to start a collection with."},
                {"img", firstPack},
                {"sort_order", 4},
                {"store_items", Array{Item("item-starter-bundle", starter, Cost("coins", 150))}}}));

    // Both categories have the type "store_front". FetchStore matches it against the types the
    // caller asks for, and StoreShowcase lists only categories that have it.
    Array categories;
    categories.push_back(Record({{"id", "category-offers"},
                                 {"name", "Offers"},
                                 {"type_ids", ToJson(QStringList{"store_front"})},
                                 {"sort_order", 1},
                                 {"products", offers}}));
    categories.push_back(Record({{"id", "category-packs"},
                                 {"name", "Packs"},
                                 {"type_ids", ToJson(QStringList{"store_front"})},
                                 {"sort_order", 2},
                                 {"products", packProducts}}));
    return categories;
}

/// The coins and gems of the currency store: coins for gems, gems for real money.
Array CurrencyCategories() {
    // The amount of coins makes the ids, so each bundle needs an amount of its own: 500 coins give
    // "product-coins-500" and the item "product-coins-500-item".
    const auto coinBundle = [](int coins, int gems, int sortOrder) {
        const QString id = QString("product-coins-%1").arg(coins);
        return Record(
            {{"id", id},
             {"name", QString("%1 coins").arg(coins)},
             {"img", QString("coins-%1").arg(coins)},
             {"sort_order", sortOrder},
             {"store_items", Array{Item(id + "-item", Record({{"coins", coins}}), Cost("gems", gems))}}});
    };
    // The cost holds a product code under "iap" instead of an amount, and that sends Purchase down
    // the receipt path. The code must be the one the receipt names and should be among those
    // SeedStore writes to "iaps". A limit of 0 means no limit.
    const auto gemBundle = [](const QString& code, int gems, int sortOrder, int limit) {
        const QString id = QString("product-gems-%1").arg(gems);
        return Record({{"id", id},
                       {"name", QString("%1 gems").arg(gems)},
                       {"img", QString("gems-%1").arg(gems)},
                       {"sort_order", sortOrder},
                       {"store_items", Array{Item(id + "-item", Record({{"gems", gems}}),
                                                  Record({{"iap", code}}), {{"purchase_limit", limit}})}}});
    };
    Array categories;
    categories.push_back(Record({{"id", "category-coins"},
                                 {"name", "Store/COINS_TAB"},
                                 {"type_ids", ToJson(QStringList{"currency"})},
                                 {"internal_tag", "do_not_change_coins"},
                                 {"sort_order", 1},
                                 {"products", Array{coinBundle(500, 5, 1), coinBundle(1200, 10, 2)}}}));
    // Only the starter bundle is limited, to one purchase; the other two pass 0 and can be bought
    // again and again.
    categories.push_back(Record({{"id", "category-gems"},
                                 {"name", "Store/GEMS_TAB"},
                                 {"type_ids", ToJson(QStringList{"currency"})},
                                 {"internal_tag", "do_not_change_gems"},
                                 {"sort_order", 2},
                                 {"products", Array{gemBundle("vexlin.gems.starter", 50, 1, 1),
                                                    gemBundle("vexlin.gems.small", 100, 2, 0),
                                                    gemBundle("vexlin.gems.large", 550, 3, 0)}}}));
    return categories;
}

/// The direct-purchase products: one pack in three tiers side by side, and a vault of coins in two sizes
/// that each may be bought only so often.
Array DirectPurchaseProducts(const Catalogue& catalogue, const QDateTime& now) {
    // Takes the second pack of the catalogue, so there must be at least two.
    const Pack& pack = *std::next(catalogue.packs.begin());
    Array tiers;
    tiers.push_back(Item("item-dpm-standard", Packs(pack.id, 1), Cost("coins", 300),
                         {{"dpm_enabled", true},
                          {"dpm_label", "STANDARD"},
                          {"flavor_text", "One pack to see what the set is made of."}}));
    tiers.push_back(Item("item-dpm-super", Packs(pack.id, 3), Cost("coins", 800),
                         {{"dpm_enabled", true},
                          {"dpm_label", "SUPER"},
                          {"tag", "POPULAR"},
                          {"flavor_text", "Three packs for the price of two and a half."}}));
    tiers.push_back(Item("item-dpm-premium", Packs(pack.id, 6), Cost("gems", 12),
                         {{"dpm_enabled", true},
                          {"dpm_label", "PREMIUM"},
                          {"priority", true},
                          {"tag", "BEST_VALUE"},
                          {"flavor_text", "Six packs: enough to finish a page of the binder."}}));
    Array vault;
    // The vault gives more for a gem than the currency store: 500 coins cost 3 gems here and 5
    // there. The limits, three for the small one and one for the large, keep that rate scarce.
    vault.push_back(Item("item-vault-small", Record({{"coins", 500}}), Cost("gems", 3),
                         {{"dpm_enabled", true},
                          {"custom_label", "Small vault"},
                          {"custom_color", "#5FDB8F"},
                          {"purchase_limit", 3},
                          {"flavor_text", "A handful of coins for the next pack."}}));
    vault.push_back(Item("item-vault-large", Record({{"coins", 2000}}), Cost("gems", 10),
                         {{"dpm_enabled", true},
                          {"custom_label", "Large vault"},
                          {"custom_color", "#C38EFF"},
                          {"purchase_limit", 1},
                          {"flavor_text", "Coins enough for a week of packs, once."}}));
    Array products;
    // `dpm_enabled` on the product itself, not the one on its items, is what FindDynamicStore
    // looks at to leave these products out of its matches.
    products.push_back(Record({{"id", "product-dpm-" + pack.id},
                               {"name", pack.name + " spotlight"},
                               {"des", pack.description},
                               {"img", pack.id},
                               {"header_image", "header-dpm-" + pack.id},
                               {"sort_order", 1},
                               {"release_at", now.addDays(-1)},
                               {"dpm_enabled", true},
                               {"displaying_in_dpm", true},
                               {"store_items", tiers}}));
    products.push_back(Record({{"id", "product-dpm-coin-vault"},
                               {"name", "Coin vault"},
                               {"des", "Coins at a better rate, a few times only."},
                               {"img", "coins-1200"},
                               {"header_image", "header-weekend"},
                               {"sort_order", 2},
                               {"release_at", now.addDays(-2)},
                               {"dpm_enabled", true},
                               {"displaying_in_dpm", true},
                               {"store_items", vault}}));
    return products;
}

// Writes everything under fixed ids, so seeding again replaces the records instead of adding to
// them. Release and expiry times are worked out from the clock now and stored; later calls only
// compare with them.
void SeedStore(Call& call) {
    const QDateTime now = call.Now();
    Collection categories = call.Store("store_categories");
    for (Json& category : Categories(call.Catalogue(), now)) {
        Object record = category.as_object();
        record["app"] = ToJson(call.app);
        // The editions share one collection while the categories have the same ids in each, so the
        // edition goes in front: "tavion/category-offers". Without it, seeding a second edition
        // would overwrite the first. CategoryIdOf takes the prefix off again.
        record["id"] = ToJson(call.app + '/' + TextAt(record, "id"));
        categories.Put(std::move(record));
    }
    for (Json& category : CurrencyCategories()) {
        Object record = category.as_object();
        record["app"] = ToJson(call.app);
        record["id"] = ToJson(call.app + '/' + TextAt(record, "id"));
        categories.Put(std::move(record));
    }
    // One record for each edition, with the edition itself as its id, which is how
    // ShowcaseProducts finds it.
    call.Store("showcases")
        .Put(Record({{"id", call.app}, {"products", DirectPurchaseProducts(call.Catalogue(), now)}}));
    // Stores the price of a platform product under its code. These codes have to stay equal to
    // those in CurrencyCategories, or a bundle would name a product that FindIaps does not list.
    const auto code = [&](const QString& id, double price) {
        call.Store("iaps").Put(
            Record({{"id", call.app + '/' + id}, {"app", call.app}, {"code", id}, {"price", price}}));
    };
    code("vexlin.gems.starter", 0.99);
    code("vexlin.gems.small", 1.99);
    code("vexlin.gems.large", 9.99);
}

QString CategoryIdOf(const Object& category) {
    // Keeps all that follows the first slash: "tavion/category-packs" gives "category-packs". An
    // edition name must therefore have no slash in it.
    return TextAt(category, "id").section('/', 1);
}

std::vector<Object> EditionCategories(Call& call) {
    return call.Store("store_categories").Where("app", call.app);
}

/// Whether the caller may see a product: all its required tags, none of its restricted ones.
bool IsVisibleTo(const Object& product, const QStringList& tags) {
    // One restricted tag hides the product even when all the required ones are there. A product
    // with neither list is visible to everybody.
    for (const QString& restricted : TextsAt(product, "restricted_profile_tags")) {
        if (tags.contains(restricted)) {
            return false;
        }
    }
    for (const QString& required : TextsAt(product, "profile_tags")) {
        if (!tags.contains(required)) {
            return false;
        }
    }
    return true;
}

// The key is the profile and the item, without the product, so two products that used the same
// item id would share one count and one limit. An item never bought has no record and counts as 0.
int PurchaseCount(Call& call, const QString& itemId) {
    return IntAt(call.Store("store_purchases").Find(call.profileId + '/' + itemId).value_or(Object()),
                 "count");
}

/// Sold-out states of the packs and the caller's counts of the products' items.
Object ProfileData(Call& call, const Array& products) {
    Object counts;
    for (const Json& product : products) {
        for (const Json& item : ArrayAt(product.as_object(), "store_items")) {
            const QString itemId = TextAt(item.as_object(), "id");
            // Items the caller never bought are left out, so a missing id in the answer means 0.
            if (const int count = PurchaseCount(call, itemId)) {
                counts[itemId.toStdString()] = count;
            }
        }
    }
    return Record({{"store_item_purchases", counts}});
}

/// The definitions of every pack that the products' items grant.
Object PackDefinitions(Call& call, const Array& products) {
    Object definitions;
    for (const Json& product : products) {
        for (const Json& item : ArrayAt(product.as_object(), "store_items")) {
            for (const auto& [packId, count] : ObjectAt(ObjectAt(item.as_object(), "redeemable"), "packs")) {
                const QString id = ToText(packId);
                // Keyed by pack id, so a pack that several items grant appears once. A pack
                // without a stored definition is passed over without an error.
                if (const std::optional<Object> definition = call.EditionStore("pack_definitions").Find(id)) {
                    definitions[packId] = *definition;
                }
            }
        }
    }
    return definitions;
}

/// A product is sold from its release to its expiry, by the sandbox's clock.
bool IsOnSale(const Call& call, const Object& product) {
    // The release moment is inside the sale and the expiry moment is not: a product that expires
    // at 12:00 is gone at 12:00 sharp. A missing time gives an invalid date, which leaves that
    // side open.
    const QDateTime release = TimeAt(product, "release_at");
    const QDateTime expiry = TimeAt(product, "expires_at");
    return !(release.isValid() && release > call.Now()) && !(expiry.isValid() && expiry <= call.Now());
}

/// What a category lists to the caller: what the caller may see and can buy now.
Array VisibleProducts(const Call& call, const Object& category, const QStringList& tags) {
    Array products;
    for (const Json& product : ArrayAt(category, "products")) {
        if (IsVisibleTo(product.as_object(), tags) && IsOnSale(call, product.as_object())) {
            products.push_back(product);
        }
    }
    return products;
}

QStringList CallerTags(Call& call) {
    return TextsAt(Profiles(call).At(call.profileId), "tags");
}

/// The categories of the asked store types, narrowed to one product when asked for.
Json FetchStore(Call& call) {
    const Object& filters = ObjectAt(call.body, "filter_fields");
    const QStringList types = TextsAt(ObjectAt(filters, "type_ids"), "has_any");
    const QString productId = TextAt(ObjectAt(filters, "product"), "id");
    const QStringList tags = CallerTags(call);
    Array categories;
    Array allProducts;
    for (Object category : EditionCategories(call)) {
        const QStringList categoryTypes = TextsAt(category, "type_ids");
        // With no types asked for, `none_of` is true for every category, so the answer is empty
        // rather than the whole store.
        if (std::ranges::none_of(types, [&](const QString& type) { return categoryTypes.contains(type); })) {
            continue;
        }
        Array products = VisibleProducts(call, category, tags);
        if (!productId.isEmpty()) {
            Array narrowed;
            for (const Json& product : products) {
                if (TextAt(product.as_object(), "id") == productId) {
                    narrowed.push_back(product);
                }
            }
            products = std::move(narrowed);
            // When one product is asked for, categories without it are dropped. Without that
            // filter a category stays in the answer even if none of its products can be shown.
            if (products.empty()) {
                continue;
            }
        }
        // Gathers the products that are really listed, so the definitions and counts below cover
        // these and no hidden ones.
        for (const Json& product : products) {
            allProducts.push_back(product);
        }
        category["id"] = ToJson(CategoryIdOf(category));
        category["products"] = products;
        categories.push_back(category);
    }
    return Record({{"categories", categories},
                   {"pack_definitions", PackDefinitions(call, allProducts)},
                   {"profile_data", ProfileData(call, allProducts)}});
}

// An edition without a showcase record gives an empty list.
Array ShowcaseProducts(Call& call) {
    return ArrayAt(call.Store("showcases").Find(call.app).value_or(Object()), "products");
}

/// Every product of the edition's stores and showcases, for look-ups by id.
Array AllProducts(Call& call) {
    Array products;
    for (const Object& category : EditionCategories(call)) {
        for (const Json& product : ArrayAt(category, "products")) {
            // The category is added to a copy, since a product does not know its own. Showcase
            // products belong to no category and go without the key.
            Object withCategory = product.as_object();
            withCategory["category_id"] = ToJson(CategoryIdOf(category));
            products.push_back(withCategory);
        }
    }
    for (const Json& product : ShowcaseProducts(call)) {
        products.push_back(product);
    }
    return products;
}

/// The products whose packs can hold one of the cards.
Json FindDynamicStore(Call& call) {
    const QStringList cardIds = TextsAt(ObjectAt(call.body, "filter_fields"), "collectible_ids");
    const QStringList tags = CallerTags(call);
    Array matching;
    for (const Json& product : AllProducts(call)) {
        const Object& record = product.as_object();
        // AllProducts does not filter, so visibility and sale times are checked here.
        if (!IsVisibleTo(record, tags) || !IsOnSale(call, record) || FlagAt(record, "dpm_enabled")) {
            continue;
        }
        bool holds = false;
        for (const Json& item : ArrayAt(record, "store_items")) {
            for (const auto& [packId, count] : ObjectAt(ObjectAt(item.as_object(), "redeemable"), "packs")) {
                const Pack* pack = call.Catalogue().packs.Find(ToText(packId));
                // A pack that the catalogue does not know holds nothing. With no cards asked for,
                // nothing can match and the list stays empty.
                holds = holds || (pack && std::ranges::any_of(cardIds, [&](const QString& id) {
                                      return pack->cardIds.contains(id);
                                  }));
            }
        }
        if (holds) {
            matching.push_back(product);
        }
    }
    return Record({{"products", matching},
                   {"pack_definitions", PackDefinitions(call, matching)},
                   {"profile_data", ProfileData(call, matching)}});
}

Json Showcase(Call& call) {
    const Array products = ShowcaseProducts(call);
    return Record({{"showcase_products", products},
                   {"pack_definitions", PackDefinitions(call, products)},
                   {"profile_data", ProfileData(call, products)}});
}

/// The store's showcase on home: what the caller may see of the store front, offers first, in the front's
/// order.
Json StoreShowcase(Call& call) {
    const QStringList tags = CallerTags(call);
    std::vector<Object> categories = EditionCategories(call);
    // The currency categories use the sort orders 1 and 2 as well, but the type check below skips
    // them, so these ties do not affect the result.
    std::ranges::sort(categories, {}, [](const Object& category) { return IntAt(category, "sort_order"); });
    Array products;
    for (const Object& category : categories) {
        if (!TextsAt(category, "type_ids").contains("store_front")) {
            continue;
        }
        for (const Json& product : VisibleProducts(call, category, tags)) {
            Object withCategory = product.as_object();
            withCategory["category_id"] = ToJson(CategoryIdOf(category));
            products.push_back(withCategory);
        }
    }
    return Record({{"showcase_products", products},
                   {"pack_definitions", PackDefinitions(call, products)},
                   {"profile_data", ProfileData(call, products)}});
}

// Answers in the order of the store, not of the asked ids. An unknown id is simply missing from
// the result, and one that is asked for twice is found once.
Array ProductsById(Call& call) {
    const QStringList ids = TextsAt(ObjectAt(call.body, "filter_fields"), "id");
    Array found;
    for (const Json& product : AllProducts(call)) {
        if (ids.contains(TextAt(product.as_object(), "id"))) {
            found.push_back(product);
        }
    }
    return found;
}

Json FindProducts(Call& call) {
    const Array products = ProductsById(call);
    Object answer = Record({{"products", products}});
    if (FlagAt(call.body, "with_packs")) {
        answer["pack_definitions"] = PackDefinitions(call, products);
    }
    return answer;
}

Json FindProductsForProfile(Call& call) {
    const Array products = ProductsById(call);
    return Record({{"products", products},
                   {"pack_definitions", PackDefinitions(call, products)},
                   {"profile_data", ProfileData(call, products)}});
}

Json FindIaps(Call& call) {
    Array codes;
    for (const Object& code : call.Store("iaps").Where("app", call.app)) {
        codes.push_back(code);
    }
    return Record({{"iaps", codes}});
}

Json ShowcasePacks(Call& call) {
    Array packs;
    // Here the caller's order is kept, and ids without a definition are passed over.
    for (const QString& id : TextsAt(call.body, "pack_ids")) {
        if (const std::optional<Object> definition = call.EditionStore("pack_definitions").Find(id)) {
            packs.push_back(*definition);
        }
    }
    return Record({{"packs", packs}});
}

/// The billing service signs the purchase token that it issues, "<id>.<signature>", over the product, the
/// order and the id, as the real stores sign their receipts.
void RequireStoreSignature(Call& call, const Object& receipt) {
    const QString token = TextAt(receipt, "purchase_id");
    // Splits the token at its first dot, so the id itself must not contain one. For the token
    // "t1.abc", the order "o7" and the product "vexlin.gems.small", the signed text is those three
    // parts on separate lines: product, order, "t1". A signature therefore fits no other product
    // or order.
    const QString id = token.section('.', 0, 0);
    const QString signedText = TextAt(receipt, "product_id") + '\n' + TextAt(receipt, "order_id") + '\n' + id;
    // The signature is compared as text, so the encoding has to match the issuer's exactly: the
    // URL alphabet, without trailing equals signs.
    const QByteArray expected = HmacSha256(call.world.secrets.receiptKey, signedText.toUtf8())
                                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    if (id.isEmpty() || !SecretsEqual(expected, token.section('.', 1).toLatin1())) {
        throw ApiError(InvalidReceipt, "The receipt was not issued by the store");
    }
}

/// A platform price is paid with a receipt whose purchase token has not been granted before.
void RedeemReceipt(Call& call, const Object& cost) {
    const Object& receipt = ObjectAt(call.body, "receipt");
    if (receipt.empty()) {
        throw ApiError(ErrorCode::MissingField,
                       "This item is paid through the platform: the receipt is missing");
    }
    // Ties the receipt to this item's price, so that the receipt of a cheap bundle does not pay
    // for a dear one.
    if (TextAt(receipt, "product_id") != TextAt(cost, "iap")) {
        throw ApiError::Invalid("The receipt is for another product");
    }
    const QString token = TextAt(receipt, "purchase_id");
    if (token.isEmpty()) {
        throw ApiError::Invalid("The receipt has no purchase token");
    }
    // Comes before the look-up of spent tokens, so only a receipt with a valid signature learns
    // that it was granted already.
    RequireStoreSignature(call, receipt);
    Collection spent = call.Store("spent_purchase_tokens");
    // The token is the record's id, without the profile, so a token spent by one profile is
    // refused to all others too. Put would replace an existing record without complaint, which
    // makes this check the one that stops a second grant.
    if (spent.Find(token)) {
        throw ApiError(AlreadyGranted, AlreadyGrantedReason);
    }
    spent.Put(Record({{"id", token},
                      {"profile_id", call.profileId},
                      {"order_id", TextAt(receipt, "order_id")},
                      {"granted_at", call.Now()}}));
}

// Applies the same limits as IsOnSale but tells the caller which side failed. A change to one must
// be made in the other, or the store would list what it does not sell.
void RequireOnSale(Call& call, const Object& product) {
    const QDateTime release = TimeAt(product, "release_at");
    const QDateTime expiry = TimeAt(product, "expires_at");
    if (release.isValid() && release > call.Now()) {
        throw ApiError::Invalid("This item is not on sale yet");
    }
    if (expiry.isValid() && expiry <= call.Now()) {
        throw ApiError::Invalid("This item is no longer on sale");
    }
}

// Runs in a fixed order: find the item, check that it may be sold, take the payment, grant, then
// record the purchase. Each refusal is an exception, so no later step runs after one.
Json Purchase(Call& call) {
    const QString productId = RequiredText(call.body, "product_id");
    const QString itemId = RequiredText(call.body, "store_item_id");
    std::optional<Object> item;
    Object product;
    for (const Json& candidateProduct : AllProducts(call)) {
        if (TextAt(candidateProduct.as_object(), "id") != productId) {
            continue;
        }
        for (const Json& candidate : ArrayAt(candidateProduct.as_object(), "store_items")) {
            // The search does not stop at a match, so if ids were repeated the last one would
            // count. The product is kept along with the item because tags and sale times are on
            // the product.
            if (TextAt(candidate.as_object(), "id") == itemId) {
                item = candidate.as_object();
                product = candidateProduct.as_object();
            }
        }
    }
    // What the caller's listings leave out is not for sale to them either.
    if (!item || !IsVisibleTo(product, CallerTags(call))) {
        throw ApiError::NotFound(QString("There is no store item \"%1\" in \"%2\"").arg(itemId, productId));
    }
    RequireOnSale(call, product);
    if (TextAt(*item, "status") == SoldOutStatus) {
        throw ApiError::Invalid("This item is sold out");
    }
    // Refers into `item`, which therefore must stay unchanged until the answer is built.
    const Object& cost = ObjectAt(*item, "currency_cost");
    const bool paidOnThePlatform = !TextAt(cost, "iap").isEmpty();
    // A receipt that was granted already is told so first, whatever else changed since.
    if (paidOnThePlatform) {
        RedeemReceipt(call, cost);
    }
    // Zero or no limit means that the item can be bought without end. With a limit of 3, the
    // counts 0, 1 and 2 pass and 3 is refused.
    const int limit = IntAt(*item, "purchase_limit");
    const int count = PurchaseCount(call, itemId);
    if (limit > 0 && count >= limit) {
        throw ApiError::Invalid("This item cannot be bought again");
    }
    // Both currencies are charged, so a price could combine them; an item priced in one passes 0
    // for the other.
    if (!paidOnThePlatform && !FlagAt(cost, "free")) {
        Spend(call, "gems", IntAt(cost, "gems"));
        Spend(call, "coins", IntAt(cost, "coins"));
    }
    // Follows the payment, so an exception from Spend leaves nothing granted.
    const Object redemption = Grant(call, call.profileId, ObjectAt(*item, "redeemable"));
    // Replaces the caller's record for this item with the count read before the grant plus one.
    // The next purchase and the listings read it through PurchaseCount.
    call.Store("store_purchases")
        .Put(Record(
            {{"id", call.profileId + '/' + itemId}, {"profile_id", call.profileId}, {"count", count + 1}}));
    // Counts by product, not by item, so buying any item of a product is the same activity.
    CountCampaignActivity(call, call.profileId, "product", {productId});
    return Record(
        {{"purchase_count", count + 1}, {"currency_cost", cost}, {"redemption_response", redemption}});
}

// Ties the handlers and the seeding to their addresses. The functions are local to the file, so
// this is how requests reach them.
const Service store([](Api& api) {
    api.Seed("store", SeedStore);
    api.Post("store://store", FetchStore);
    api.Post("store://purchase", Purchase);
    api.Post("store://iaps/find", FindIaps);
    api.Post("store://dynamic_store/find", FindDynamicStore);
    api.Post("store://showcase_products", StoreShowcase);
    api.Get("store://direct_purchase_showcase", Showcase);
    api.Post("store://products/find_by_id", FindProducts);
    api.Post("store://products/find_by_id_for_profile", FindProductsForProfile);
    api.Post("packs://packs/showcase_data", ShowcasePacks).Unwrapped();
});

} // namespace

// Lets code outside this file take a receipt by the same rules as Purchase, with the same store of
// spent tokens, so a token used in one place is refused in the other.
void RedeemPlatformReceipt(Call& call, const Object& cost) {
    RedeemReceipt(call, cost);
}

} // namespace Vexlin::Sandbox
