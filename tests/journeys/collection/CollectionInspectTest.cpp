/*
 * Drives two gestures on a card in the collection grid and checks what follows from each. Both
 * tests sign in, reach the grid through a deep link and let it settle before touching a card. A
 * long press must lead into the inspect view and back out, with one analytics event each way; a
 * double tap must turn the shown cards over in place.
 */
#include "cards/collectibles/CollectibleService.h"
#include "engine/geometry/ScreenSpace.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using CollectionInspect = Journey;

TEST_F(CollectionInspect, ALongPressOnAGridCardInspectsItInTheTheaterUntilTheUserLeaves) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Locator("Cell0").In("CollectionGrid"));
    StepTime(3s);

    LongPress(Locator("Cell0").In("CollectionGrid"));
    WaitFor("InspectExit");
    StepTime(2s);
    EXPECT_TRUE(Sees("InspectTheater"));
    EXPECT_EQ(Analytics().Count("inspect_mode.open"), 1);
    Screenshot("collection/inspect-theater");

    const Vector2 middle = ScreenSpace::Size() / 2;
    hands.Drag(middle, middle + Vector2(260, 90), 12);
    StepTime(1s);
    Screenshot("collection/inspect-theater-turned");

    Tap("InspectExit");
    WaitUntilGone("InspectTheater");
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("inspect_mode.close"), 1);
    EXPECT_TRUE(Sees("CollectionSearch")) << "the grid is back";
}

TEST_F(CollectionInspect, ADoubleTapOnAGridCardTurnsEveryShownCardAndOpensNothing) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Locator("CollectibleThumbnail").Nth(1));
    StepTime(3s);
    // The later count of backs proves a turn only if none shows beforehand.
    ASSERT_EQ(CountSeen("BackPicture"), 0);

    const Ref<SceneObject> card = Find<SceneObject>(Locator("Cell0").In("CollectionGrid"));
    // No time step stands between the taps, so they can pass for one gesture; a pause here could
    // turn them into two single taps.
    hands.Tap(card);
    hands.Tap(card);
    StepTime(2s);
    EXPECT_EQ(CountSeen("CollectibleThumbnail"), 0) << "a shown card kept its front up";
    EXPECT_GT(CountSeen("BackPicture"), 0);
    EXPECT_FALSE(Sees("Mode")) << "the double tap is no tap on the card";
}

} // namespace
} // namespace Vexlin::Testing
