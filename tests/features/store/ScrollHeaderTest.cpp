/*
 * Checks which counts the scroll header of a product shows when its item list and its bundle both
 * name rewards. The header gets both through Show, and the result is read from the screen.
 */
#include "engine/records/Json.h"
#include "features/store/presentation/dpm/DPMProductScrollHeader.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using ScrollHeader = Journey;

TEST_F(ScrollHeader, CountsComeFromTheItemsAndTheBundleFillsWhatTheyLack) {
    LaunchSignedIn("DemoCollector");
    const Ref<SceneObject> canvas =
        Show("Item { anchors.fill: parent; Backdrop {} DPMProductScrollHeaderTemplate { "
             "anchors { left: parent.left; right: parent.right; top: parent.top; "
             "topMargin: 400; leftMargin: Theme.margin } } }");
    const Ref<Store::DPMProductScrollHeader> header =
        canvas->GetComponentInChildren<Store::DPMProductScrollHeader>();
    ASSERT_TRUE(header);
    using Item = Redemption::RedeemableItemData;
    const auto bundle = std::make_shared<Redemption::RedeemableData>(
        FromJson<Redemption::RedeemableData>(QByteArray(R"({"coins": 500, "gems": 20})")));
    const Redemption::Redeemable redeemable(bundle, std::nullopt);
    const Store::DPMProductScrollHeader::ItemList items{
        std::make_shared<Item>(Item::Type::Coin, 100),
        std::make_shared<Item>(Item::Type::Collectible, "card-1", 2)};
    // The items hold 100 coins and the bundle 500, so 100 is shown and 500 is not. No item holds
    // gems, so the 20 comes from the bundle. The bundle wrapper is passed by address and stays
    // alive while the frames are stepped.
    EXPECT_TRUE(header->Show(&redeemable, items));
    StepFrames(2);
    Screenshot("store/scroll-header");
    EXPECT_TRUE(Sees("100"));
    EXPECT_TRUE(Sees("20"));
    EXPECT_FALSE(Sees("500"));
}

} // namespace
} // namespace Vexlin::Testing
