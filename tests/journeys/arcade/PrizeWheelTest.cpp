#include "features/arcade/business/ArcadeManager.h"
#include "features/arcade/presentation/PrizeWheelController.h"
#include "tests/journeys/arcade/ArcadeJourney.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin {
namespace {

using Testing::Locator;

using PrizeWheel = Testing::ArcadeJourney;

TEST_F(PrizeWheel, ASpinTurnsTheWheelToThePrizeTheServerPicked) {
    LaunchSignedIn("DemoCollector");
    OpenWheel();
    Screenshot("arcade/wheel");
    EXPECT_EQ(TextOf(Locator("Spin")), Term("Arcade/SPIN"));
    EXPECT_FALSE(Sees("TicketTimer")) << "with every ticket in hand, nothing counts down to the next";

    sandbox.Control("arcade_prize", {{"prize_index", 3}});
    Tap("Spin");
    WaitUntilTrue("the play", [&] { return Requests("arcade://arcade_instances/play").size() == 1; });
    StepTime(2s);
    Screenshot("arcade/spinning");
    StepTime(4s);
    const float angle = Find<QQuickItem>("WheelDisc")->rotation();
    // At rest with slot 3 under the pointer: 135 degrees the other way.
    EXPECT_NEAR(std::fmod(std::fmod(-angle, 360.0) + 360.0, 360.0), 135.0, 0.5);
    FinishCelebration();
    StepTime(1s);
    Screenshot("arcade/after-spin");
    const auto arcade = Arcade::ArcadeManager::Instance();
    ASSERT_TRUE(arcade);
    EXPECT_TRUE(arcade->Prizes()[3].Claimed);
    EXPECT_EQ(arcade->PlayCost(), 2);
    // Slot 3 holds two tickets alone: five, less one for the play, and the two won.
    EXPECT_EQ(arcade->NumberTickets(), 6);
    EXPECT_EQ(Analytics().Count("prize_wheel.spin"), 1);
}

TEST_F(PrizeWheel, AnAvatarPrizeOpensItsDetails) {
    LaunchSignedIn("DemoCollector");
    OpenWheel();
    const Ref<Arcade::PrizeWheelController> wheel = Scenes::FindComponent<Arcade::PrizeWheelController>();
    ASSERT_TRUE(wheel);
    // The sixth prize of every deal is an avatar.
    WaitUntilTrue("the avatar prize", [&] { return wheel->AvatarDefs().contains(5); });
    // In a slot shaped for cards, the avatar is still a circle.
    WaitFor("AvatarThumbnail");
    const Ref<QQuickItem> thumbnail = Find<QQuickItem>("AvatarThumbnail");
    EXPECT_GT(thumbnail->width(), 0);
    EXPECT_EQ(thumbnail->width(), thumbnail->height());
    wheel->OnAvatarClicked(wheel->AvatarDefs().value(5));
    WaitFor("AvatarDetailPopup");
    WaitFor("AvatarPicture");
    StepTime(1s);
    Screenshot("arcade/avatar-prize");
    EXPECT_EQ(TextOf("AvatarState"), Term("ProfileMenu/COLLECT_AVATAR"));
    // The back key closes it as its close button does.
    PressBack();
    WaitUntilGone("AvatarDetailPopup");
    EXPECT_TRUE(Sees("Spin"));
}

} // namespace
} // namespace Vexlin
