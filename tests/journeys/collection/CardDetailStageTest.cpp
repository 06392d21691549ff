#include "engine/geometry/ScreenSpace.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

struct CardDetailStage : Journey {
    void OpenFirstCard() {
        LaunchSignedIn();
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
        WaitFor(Locator("CollectibleThumbnail").Nth(0));
        StepTime(3s);
        Tap(Locator("CollectibleThumbnail").Nth(0));
        WaitFor("Mode");
        StepTime(2s);
    }
};

TEST_F(CardDetailStage, TheTheaterButtonInspectsTheCardUntilTheUserLeaves) {
    OpenFirstCard();
    Screenshot("collection/detail-3d");

    Tap("Theater");
    WaitFor("InspectExit");
    StepTime(1s);
    EXPECT_TRUE(Analytics().Metadata("inspect_mode.open").contains("collectible_id"));
    EXPECT_FALSE(Sees("Mode")) << "the bars make way for inspect mode";
    Screenshot("collection/detail-inspect-open");
    const Vector2 middle = ScreenSpace::Size() / 2;
    hands.Drag(middle, middle + Vector2(300, 120), 12);
    StepTime(1s);
    Screenshot("collection/detail-inspect");

    Tap("InspectExit");
    WaitUntilGone("InspectExit");
    WaitFor("Mode");
    StepTime(1s);
    Screenshot("collection/detail-after-inspect");
    EXPECT_EQ(Analytics().Count("card.flipped_to_back"), 0)
        << "turning the card in inspect mode is not a tap";
    Swipe("Cards", Direction::Left);
    StepTime(2s);
    Screenshot("collection/detail-3d-next");
}

TEST_F(CardDetailStage, FindInStoreOpensTheStoreOfTheShownCard) {
    OpenFirstCard();
    Tap(Locator("Store").In("SecondBar"));
    StepTime(3s);
    Screenshot("collection/detail-store");
    EXPECT_TRUE(Analytics().Metadata("card.clicked_dynamic_store").contains("'is_owned_card':'True'"));
    EXPECT_TRUE(Analytics().Metadata("card.clicked_dynamic_store").contains("card_id"));
}

} // namespace
} // namespace Vexlin::Testing
