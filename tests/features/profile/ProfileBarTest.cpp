/*
 * Checks the wallet counters of the profile bar: how an amount counts up or down, when the next
 * one has to wait, and how a hidden bar lets a changed counter peek out. The first fixture drives
 * one counter directly through SetAmount. The second changes the profile's data and dispatches the
 * update event, so the amount reaches the counter through the bar, and the last test does the same
 * in the launched app. The checks depend on how much time has been stepped since a change, so new
 * durations in the panel or the bar move them.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/bar/UserProfileBar.h"
#include "features/profile/presentation/bar/UserProfileCurrencyPanel.h"
#include "tests/support/app/Journey.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin::Testing {
namespace {

using Profile::UserProfileCurrencyPanel;

/// One counter of the profile bar, as the bar's scene authors it.
class ProfileBarCounter : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        Show(
            R"(CurrencyPanelTemplate { objectName: "Coins"; icon: Icons.coin; term: "ProfileBar/ADD_COINS" })");
        panel = Find<UserProfileCurrencyPanel>("Coins");
        ASSERT_TRUE(panel);
    }

    QString Amount() { return TextOf("CoinsAmount"); }
    QString Gain() { return TextOf("CoinsGain"); }

    Ref<UserProfileCurrencyPanel> panel;
};

TEST_F(ProfileBarCounter, ARiseCountsOverASecondAndHoldsTheNextUntilItsCelebrationEnds) {
    panel->SetAmount(1000, true);
    // No time has been stepped yet, so the first amount appears whole, without counting up.
    EXPECT_EQ(Amount(), "1K");
    panel->SetAmount(1000, true);
    StepTime(0.1s);
    EXPECT_EQ(Amount(), "1K") << "the same amount again changes nothing";

    panel->SetAmount(1250, true);
    StepTime(0.5s);
    EXPECT_EQ(Gain(), "+250");
    // This is the amount being counted to, not the text: it is 1250 already when the one-second
    // count is halfway.
    EXPECT_EQ(panel->DisplayedAmount(), 1250);
    panel->SetAmount(1400, true);
    StepTime(0.6s);
    // 0.5 + 0.6 = 1.1 s after the rise, the count is finished and 1250 reads as 1.2K, but the
    // celebration still holds the next amount back.
    EXPECT_EQ(Amount(), "1.2K");
    EXPECT_EQ(panel->DisplayedAmount(), 1250) << "1400 waits for the celebration";
    Screenshot("profile-bar/counter-celebrating");

    StepTime(0.3s);
    // At 1.4 s the celebration is over and 1400 has been taken up. Its own count needs about
    // another second, so the text is read later.
    EXPECT_EQ(panel->DisplayedAmount(), 1400);
    StepTime(1.5s);
    EXPECT_EQ(Amount(), "1.4K");
}

TEST_F(ProfileBarCounter, AFallCountsDownWithoutCelebrationAndAQueuedAmountStartsAtOnce) {
    panel->SetAmount(50, false);
    EXPECT_FALSE(Sees("Coins/add")) << "no plus while it cannot be tapped";
    panel->SetAmount(20, true);
    StepTime(0.5s);
    // A value strictly between the two ends shows that the text is moving. Text that is not a
    // number would give 0 and fail the lower bound.
    const int halfway = Amount().toInt();
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 50);
    // The fall from 50 to 20 is still counting here. It has no celebration to wait for, so the new
    // amount takes over immediately, even though it is itself above 20.
    panel->SetAmount(30, true);
    EXPECT_EQ(panel->DisplayedAmount(), 30);
    StepTime(1.2s);
    EXPECT_EQ(Amount(), "30");
}

TEST_F(ProfileBarCounter, APanelWithoutACelebrationOrAPlusCountsARiseWithoutWaiting) {
    // Binds just a button and a text, so the panel has to manage with its other parts unset.
    Show(R"(Item {
        objectName: "Bare"
        width: 200; height: 200

        UserProfileCurrencyPanel { button: tap; text: amount }
        Label { id: amount; objectName: "BareAmount" }
        DesignButton { id: tap; y: 100; term: "ProfileBar/ADD_GEMS" }
    })");
    const Ref<UserProfileCurrencyPanel> bare = Find<UserProfileCurrencyPanel>("Bare");
    ASSERT_TRUE(bare);
    bare->SetAmount(10, true);
    bare->SetAmount(40, true);
    StepTime(0.1s);
    bare->SetAmount(25, false);
    EXPECT_EQ(bare->DisplayedAmount(), 25) << "the rise to 40 waited for no celebration";
    StepTime(1.2s);
    EXPECT_EQ(TextOf("BareAmount"), "25");
}

/// The bar over the signed-in user's own profile, with counters that peek out while it is hidden.
class ProfileBarPeeks : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        LaunchBare();
        SignInAs("DemoCollector");
        ASSERT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        // With transition times of 0 the levels jump between 0 and 1, so the steps in the tests
        // measure the bar's own waiting and not an animation.
        Show(R"(Item {
            Item { objectName: "Hidden"; width: 1; height: 1; TransitionEnhanceable { id: hidden; transitionTime: 0 } }
            Item { objectName: "CoinPeek"; width: 1; height: 1; TransitionEnhanceable { id: coinPeek; transitionTime: 0 } }
            UserProfileBar { coinPanel: coins.panel; hiddenExpansionEnahanceable: hidden; hiddenCoinEnahanceable: coinPeek }
            CurrencyPanelTemplate { id: coins; objectName: "Coins"; y: 100; icon: Icons.coin; term: "ProfileBar/ADD_COINS" }
        })");
        coins = Find<Profile::UserProfileCurrencyPanel>("Coins");
        peek = Find<TransitionEnhanceable>("CoinPeek");
        ASSERT_TRUE(coins && peek);
    }

    /// The server's record of the wallet changes, and the profile says so.
    void SetCoins(int amount) {
        // Changes a copy and hands it to Update instead of writing into the data in use. The event
        // comes last, so whoever reads the profile on hearing it finds the new amount.
        auto data = std::make_shared<Profile::ProfileData>(*profiles->Current()->Data());
        data->Coins = amount;
        profiles->Current()->Update(data);
        GlobalEventDispatcher::Dispatcher().Dispatch(Profile::ProfileDataUpdatedEvent{});
    }

    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    Ref<Profile::UserProfileCurrencyPanel> coins;
    Ref<TransitionEnhanceable> peek;
};

TEST_F(ProfileBarPeeks, AChangeWhileHiddenComesOutUpdatesHoldsAndGoesBack) {
    const int start = profiles->Current()->Coins();
    EXPECT_EQ(coins->DisplayedAmount(), start);
    NavigationManager::DisplayModeChanged.Raise(DisplayMode::Hidden);
    StepFrames(2);
    // Level 1 means hidden for this one, but out for the peek.
    EXPECT_EQ(Find<TransitionEnhanceable>("Hidden")->Level(), 1);

    SetCoins(start + 250);
    StepTime(0.1s);
    EXPECT_EQ(peek->Level(), 1);
    EXPECT_EQ(coins->DisplayedAmount(), start) << "it updates once it is out";
    StepTime(0.25s);
    EXPECT_EQ(coins->DisplayedAmount(), start + 250);

    StepTime(1.5s);
    SetCoins(start + 400);
    StepTime(0.35s);
    EXPECT_EQ(peek->Level(), 1) << "a second change restarts the peek";
    StepTime(2s);
    // 2.35 s after the second change, which is 4.2 s after the first. A peek is back within 3.35
    // s, as the next check shows, so one that had not been restarted would be gone by now.
    EXPECT_EQ(peek->Level(), 1);
    StepTime(1s);
    EXPECT_EQ(peek->Level(), 0);

    SetCoins(start + 500);
    StepTime(0.1s);
    EXPECT_EQ(peek->Level(), 1);
    // Comes 0.1 s into the peek, when the counter still holds the old amount, as seen above.
    // Stopping the peek must not lose the new one, hence the last check of this test.
    NavigationManager::DisplayModeChanged.Raise(DisplayMode::Full);
    StepFrames(2);
    EXPECT_EQ(peek->Level(), 0) << "a new display mode stops the peek";
    EXPECT_EQ(Find<TransitionEnhanceable>("Hidden")->Level(), 0);
    StepTime(1.5s);
    EXPECT_EQ(coins->DisplayedAmount(), start + 500) << "and shows the last amount";
}

TEST_F(ProfileBarPeeks, AChangeWhileShownCountsInPlace) {
    const int start = profiles->Current()->Coins();
    SetCoins(start - 100);
    StepTime(0.1s);
    EXPECT_EQ(peek->Level(), 0);
    // 0.1 s is enough here, whereas a hidden bar still shows the old amount at that point because
    // it brings the counter out first.
    EXPECT_EQ(coins->DisplayedAmount(), start - 100);
}

using ProfileBarInTheApp = Journey;

TEST_F(ProfileBarInTheApp, AHiddenBarLetsAChangedCurrencyPeekOut) {
    LaunchSignedIn();
    EXPECT_FALSE(Sees("ProfileBarCoins")) << "the header shows the wallet while the bar is out";
    // Changes the mode through the navigation manager, where the fixture above raises the event
    // itself.
    NavigationManager::SetTopSectionDisplayMode(DisplayMode::Hidden);
    StepTime(1s);

    const auto profiles = Profile::ProfileManager::Instance();
    auto data = std::make_shared<Profile::ProfileData>(*profiles->Current()->Data());
    data->Coins += 250;
    profiles->Current()->Update(data);
    GlobalEventDispatcher::Dispatcher().Dispatch(Profile::ProfileDataUpdatedEvent{});
    WaitFor("ProfileBarCoins");
    // Just the coins have changed, so the gems have no reason to come out.
    EXPECT_FALSE(Sees("ProfileBarGems"));
    StepTime(0.8s);
    Screenshot("profile-bar/peek");
    // Together with the 0.8 s above this leaves 3.8 s for the hold and the way back.
    StepTime(3s);
    EXPECT_FALSE(Sees("ProfileBarCoins"));
}

} // namespace
} // namespace Vexlin::Testing
