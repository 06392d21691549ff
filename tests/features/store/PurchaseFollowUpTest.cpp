/*
 * Checks what a store module showing some products must do after an item is bought elsewhere:
 * fetch its offer again, redraw, or nothing. Both sides are built from small JSON texts and passed
 * to one static StoreManager function. That function returns the decision and also updates the
 * purchase count of the shown item, which the second test covers.
 */
#include "engine/records/Json.h"
#include "features/store/business/StoreManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Store;
using FollowUp = StoreManager::PurchaseFollowUp;

using PurchaseFollowUp = ServerTest;

ProductPtr ProductOf(const QString& json) {
    return std::make_shared<Product>(FromJson<ProductData>(json.toUtf8()), "category", std::nullopt,
                                     std::nullopt);
}

TEST_F(PurchaseFollowUp, AModuleRefetchesForLimitsAndTagsAndRedrawsForPacks) {
    struct Case {
        const char* shown;
        const char* bought;
        int purchaseCount;
        FollowUp followUp;
    };
    const Case cases[] = {
        // A shown product limited to profile tags, or a bundle with cards, asks for the offer again.
        {R"({"id": "p", "profile_tags": ["vip"], "store_items": [{"id": "i"}]})", R"({"id": "i"})", 1,
         FollowUp::Refetch},
        {R"({"id": "p", "store_items": [{"id": "i"}]})",
         R"({"id": "i", "redeemable": {"collectibles": {"c": 1}}})", 1, FollowUp::Refetch},
        // A limited item: at its limit the offer is asked again, below it the module redraws.
        {R"({"id": "p", "store_items": [{"id": "i", "purchase_limit": 3}]})",
         R"({"id": "i", "purchase_limit": 3})", 3, FollowUp::Refetch},
        {R"({"id": "p", "store_items": [{"id": "i", "purchase_limit": 3}]})",
         R"({"id": "i", "purchase_limit": 3})", 2, FollowUp::Redraw},
        // Anything else redraws for packs and is left alone otherwise.
        {R"({"id": "other", "store_items": [{"id": "x"}]})",
         R"({"id": "i", "redeemable": {"packs": {"k": 1}}})", 1, FollowUp::Redraw},
        {R"({"id": "other", "store_items": [{"id": "x"}]})", R"({"id": "i", "redeemable": {"coins": 5}})", 1,
         FollowUp::None},
    };
    // The shown product and the bought item are matched through the item id "i". With a limit of
    // 3, a count of 3 gives Refetch and a count of 2 gives Redraw. In the last two rows the shown
    // product holds only "x", so what the bought item contains decides: packs give Redraw, coins
    // give None.
    for (const Case& c : cases) {
        const ProductPtr shown = ProductOf(c.shown);
        const auto bought = std::make_shared<StoreItem>(FromJson<StoreItemData>(QByteArray(c.bought)),
                                                        "category", "p", "i", std::nullopt);
        // The count is set by hand because the JSON holds only the limit; it has to be in place
        // before the decision is asked for.
        bought->SetUserPurchaseCount(c.purchaseCount);
        EXPECT_EQ(StoreManager::FollowUpOfPurchaseElsewhere({shown}, bought), c.followUp)
            << c.shown << c.bought;
    }
}

TEST_F(PurchaseFollowUp, TheShownLimitedItemTakesTheNewPurchaseCount) {
    const ProductPtr shown = ProductOf(R"({"id": "p", "store_items": [{"id": "i", "purchase_limit": 3}]})");
    const auto bought = std::make_shared<StoreItem>(FromJson<StoreItemData>(QByteArray(R"({"id": "i"})")),
                                                    "category", "p", "i", std::nullopt);
    bought->SetUserPurchaseCount(2);
    // The returned decision is ignored, as this test is about the side effect. The shown item
    // starts without a count and takes the 2 from the bought one, though they are separate objects
    // sharing only an id.
    StoreManager::FollowUpOfPurchaseElsewhere({shown}, bought);
    EXPECT_EQ(shown->StoreItems().at(0)->UserPurchaseCount(), 2);
}

} // namespace
} // namespace Vexlin::Testing
