/*
 * Checks the rules that the store models derive from server data: sold-out state, purchase limits,
 * release and expiry windows, profile tags, price confirmation and sorting. Models are built
 * straight from JSON, so most tests are tables of a text and its expected answers. Times are
 * written relative to the current clock.
 */
#include "features/store/data/StoreModels.h"
#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "features/store/data/StoreEvents.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Store;

class StoreModels : public ServerTest {
protected:
    static ProductPtr ProductOf(const QString& json, const std::optional<PurchaseCounts>& counts = {}) {
        return std::make_shared<Product>(FromJson<ProductData>(json.toUtf8()), "category", std::nullopt,
                                         counts);
    }

    // Gives a time that many minutes from now as ISO text; a negative number lies in the past.
    static QString Minutes(double minutes) {
        return (Clock::UtcNow() + TimeSpan::FromMinutes(minutes)).ToString("o");
    }
};

TEST_F(StoreModels, SoldOutFollowsTheStatusWhenItIsThereAndThePacksWhenItIsNot) {
    // Five sold of at most five, so the pack itself is sold out in each case and only the item's
    // status differs.
    const auto packsSoldOut =
        R"({"p": {"id": "p", "show_count": true, "max_purchase_count": 5, "sold_count": 5}})";
    const std::tuple<const char*, bool> cases[] = {
        {R"({"id": "i", "status": "sold_out", "redeemable": {"packs": {"p": 1}}})", true},
        {R"({"id": "i", "status": "", "redeemable": {"packs": {"p": 1}}})", false},
        {R"({"id": "i", "status": "active", "redeemable": {"packs": {"p": 1}}})", false},
        {R"({"id": "i", "redeemable": {"packs": {"p": 1}}})", true},
    };
    const auto definitions = FromJson<Redemption::PackDefinitionMap>(QByteArray(packsSoldOut));
    for (const auto& [json, soldOut] : cases) {
        const StoreItem item(FromJson<StoreItemData>(QByteArray(json)), "c", "p", "i", definitions);
        EXPECT_EQ(item.IsSoldOut(), soldOut) << json;
        EXPECT_EQ(item.IsPurchasable(), !soldOut) << json;
    }
}

TEST_F(StoreModels, CountsComeFromTheProfileDataAndLimitsCountFromOne) {
    const ProductPtr product = ProductOf(R"({"id": "p", "store_items": [
        {"id": "once", "purchase_limit": 1}, {"id": "open", "purchase_limit": 0}, {"id": "never"}]})",
                                         PurchaseCounts{{"once", 1}, {"open", 9}});
    const auto& items = product->StoreItems();
    EXPECT_EQ(items[0]->UserPurchaseCount(), 1);
    EXPECT_TRUE(items[0]->IsAtPurchaseLimit());
    // Bought nine times with a limit of 0 and still not at the limit: zero means unlimited.
    EXPECT_FALSE(items[1]->IsAtPurchaseLimit());
    EXPECT_EQ(items[2]->UserPurchaseCount(), 0);
    EXPECT_TRUE(product->ContainsPurchaseLimitedItem());

    // Creating the event is what writes the count to the item. A count of 0 leaves the 9 in place,
    // while the 10 below replaces it.
    ProductPurchasedEvent unchanged(items[1], 0);
    EXPECT_EQ(items[1]->UserPurchaseCount(), 9);
    ProductPurchasedEvent counted(items[1], 10);
    EXPECT_EQ(items[1]->UserPurchaseCount(), 10);
}

TEST_F(StoreModels, NewAndExpiringSoonReadTheirWindowsAndExpiredProductsAreNeither) {
    // The three flags are new, expiring soon and expired. A release 30 minutes ago is new, one 361
    // minutes ago, a minute past six hours, is not, and one still ahead counts as new. An expiry
    // five hours away is soon, seven hours away is not, and once it has passed the product is
    // expired and no longer expiring soon.
    const std::tuple<QString, bool, bool, bool> cases[] = {
        {QString(R"({"release_at": "%1"})").arg(Minutes(-30)), true, false, false},
        {QString(R"({"release_at": "%1"})").arg(Minutes(-361)), false, false, false},
        {QString(R"({"release_at": "%1"})").arg(Minutes(60)), true, false, false},
        {QString(R"({"expires_at": "%1"})").arg(Minutes(5 * 60)), false, true, false},
        {QString(R"({"expires_at": "%1"})").arg(Minutes(-1)), false, false, true},
        {QString(R"({"expires_at": "%1"})").arg(Minutes(7 * 60)), false, false, false},
    };
    for (const auto& [json, isNew, expiringSoon, expired] : cases) {
        const ProductPtr product = ProductOf(json);
        EXPECT_EQ(product->IsNew(), isNew) << json.toStdString();
        EXPECT_EQ(product->IsExpiringSoon(), expiringSoon) << json.toStdString();
        EXPECT_EQ(product->IsExpired(), expired) << json.toStdString();
    }
}

TEST_F(StoreModels, TagRulesExcludeRestrictedUsersAndRequireEveryTag) {
    const ProductPtr restricted =
        ProductOf(R"({"profile_tags": ["vip"], "restricted_profile_tags": ["vip"]})");
    // The user has the required tag, but the same tag is restricted, and the restriction wins.
    EXPECT_FALSE(restricted->IsValidFor({"vip"}));
    const ProductPtr both = ProductOf(R"({"profile_tags": ["a", "b"]})");
    EXPECT_FALSE(both->IsValidFor({"a"}));
    // Order and additional tags don't matter as long as both required ones are there.
    EXPECT_TRUE(both->IsValidFor({"b", "a", "c"}));
    EXPECT_FALSE(both->IsValidFor({}));
    EXPECT_TRUE(ProductOf("{}")->IsValidFor({}));
    EXPECT_TRUE(both->RequiresRefreshOnPurchase());
    // An empty tag list is treated like no list, so buying the product asks for no refresh.
    EXPECT_FALSE(ProductOf(R"({"profile_tags": []})")->RequiresRefreshOnPurchase());
}

TEST_F(StoreModels, APriceNeedsConfirmationForCoinsOrGemsOnly) {
    const std::tuple<const char*, bool> cases[] = {
        {R"({"gems": 5, "coins": 100})", true},
        {R"({"coins": 1})", true},
        {R"({"iap": "vexlin.gems.small"})", false},
        {R"({"free": true})", false},
        {R"({"tickets": 4})", false},
    };
    for (const auto& [cost, confirms] : cases) {
        const auto data = FromJson<StoreItemData>(QString(R"({"currency_cost": %1})").arg(cost).toUtf8());
        EXPECT_EQ(StoreItem(data, "c", "p", "i", std::nullopt).RequiresPurchaseConfirmation(), confirms)
            << cost;
    }
}

TEST_F(StoreModels, AStoreSortsCategoriesAndProductsAndSkipsWhatIsAbsent) {
    // The full name is needed: with the using directive above, plain Store could mean the
    // namespace or the class.
    const Vexlin::Store::Store store(FromJson<StoreData>(QByteArray(R"({"categories": [
        {"id": "b", "sort_order": 2, "products": [{"id": "b2", "sort_order": 2}, {"id": "b1", "sort_order": 1}]},
        {"id": "a", "sort_order": 1},
        {"id": "c", "sort_order": 3, "products": [{"id": "c1"}]}]})")));
    QStringList ids;
    for (const ProductPtr& product : store.GetAllProducts()) {
        ids.append(product->Id());
    }
    // Categories are sorted first and then the products inside each, so b1 comes before b2
    // although it is listed second. Category a has no products and adds none here, but it still
    // leads the category list below.
    EXPECT_EQ(ids, QStringList({"b1", "b2", "c1"}));
    EXPECT_EQ(store.Categories()[0]->Id(), "a");
    EXPECT_EQ(store.GetAllProducts()[0]->CategoryId(), "b");
    EXPECT_TRUE(Vexlin::Store::Store(StoreData()).GetAllProducts().isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
