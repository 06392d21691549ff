/*
 * Opens the popup that presents a bundle next to the object offering it, checks that its title and
 * cells appear, and closes it. The case supplies a plain named object as the anchor, because the
 * popup takes a RectTransform to place itself by. It ends with a null bundle, for which no popup
 * may come back.
 */
#include "engine/geometry/RectTransform.h"
#include "engine/records/Json.h"
#include "features/redemption/presentation/panel/RedeemableShowcasePopup.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using Redemption::RedeemableShowcasePopup;

struct ShowcasePopup : Journey {
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
    }

    static Redemption::RedeemableDataPtr Bundle(const char* json) {
        return std::make_shared<const Redemption::RedeemableData>(
            FromJson<Redemption::RedeemableData>(QByteArray(json)));
    }
};

TEST_F(ShowcasePopup, ShowsTheBundleBesideWhatOffersItUntilClosed) {
    const Ref<SceneObject> prize = Show(R"(
        Item {
            anchors.fill: parent
            SceneObject { objectName: "Prize"; x: 60; y: 900; width: 1000; height: 200 }
        })")
                                       ->Find("Prize");
    const Ref<RedeemableShowcasePopup> popup =
        RedeemableShowcasePopup::Instantiate(Bundle(R"({"coins": 500, "collectibles": {"card-1": 1}})"),
                                             RectTransform::Of(prize), false, "showcase");
    ASSERT_TRUE(popup);
    WaitFor(Term("Redemption/SHOWCASE_TITLE"));
    StepTime(4s);
    Screenshot("redemption/showcase-popup");
    // The bundle has coins and one card, so a second cell, index 1, must exist.
    EXPECT_TRUE(Sees(Locator("RedeemableItem").Nth(1)));

    Tap("Exit");
    WaitUntilGone(Term("Redemption/SHOWCASE_TITLE"));
    // Checked after the first popup has gone, so the empty result stems from the missing bundle.
    EXPECT_FALSE(RedeemableShowcasePopup::Instantiate(nullptr, {}, false, {}));
}

} // namespace
} // namespace Vexlin::Testing
