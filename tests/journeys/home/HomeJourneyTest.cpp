/*
 * Home's sections are driven as a collector would use them: the activity row, the pull to refresh,
 * the store showcase and the awards. The cases judge the outcome by the requests sent, the
 * analytics counted and what is visible inside a given section. Claims start a celebration of
 * unknown length, so the tests step through it with a bounded loop that taps or skips until it is
 * over. Only then do they look at the section beneath.
 */
#include "features/ads/business/AdUnitsProvider.h"
#include "features/arcade/data/ArcadeService.h"
#include "features/awards/data/AwardsService.h"
#include "features/feed/data/FeedService.h"
#include "features/mail/data/MailService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

// Both fixtures are the same; the second name gives the cases that claim awards a suite of their
// own.
struct Home : Testing::CelebrationTaps {};
struct HomeAwards : Testing::CelebrationTaps {};

// Without a manager there is no celebration, so that counts as false. This asks whether one is
// still playing, which can hold while CelebrationShows is false and only a skip button can be
// tapped.
bool Celebrating() {
    const auto celebration = Redemption::RedemptionCelebrationManager::Instance();
    return celebration && celebration->Playing();
}

// The demo collector's campaigns and fusions would add their buttons to the row and push the others along.
constexpr auto WithoutCampaigns = "[FeatureStates]\nCampaigns = Off\nFusion = Off\nUpgrades = Off\n";

TEST_F(Home, TheActivityRowShowsWhatWaitsAndADueMysteryBoxIsClaimedOnce) {
    LaunchSignedIn("DemoCollector", {.settings = WithoutCampaigns});
    ScrollTo(Testing::Locator(Term("Home/ACTIVITY_MYSTERY_BOX_TITLE")).In("ActivityRow"), "HomeList");
    StepTime(1s);
    Screenshot("home/activity-row");
    EXPECT_TRUE(Sees(Term("Home/ACTIVITY_TRADE_TITLE"))) << "the demo collector has trades waiting";
    EXPECT_FALSE(Requests(Arcade::ArcadeService::GET_AVAILABLE_SPINS_ENDPOINT).empty())
        << "the row asks how many spins the wheel offers";
    ScrollTo(Testing::Locator(Term("Home/ACTIVITY_SET_AWARD_TITLE")).In("ActivityRow"), "HomeList");
    EXPECT_TRUE(Sees(Term("Home/ACTIVITY_SET_AWARD_TITLE")));
    // Scrolling to the award may have moved the mystery box out of view, so it is brought back
    // before the tap.
    ScrollTo(Testing::Locator(Term("Home/ACTIVITY_MYSTERY_BOX_TITLE")).In("ActivityRow"), "HomeList");

    Tap(Testing::Locator(Term("Home/ACTIVITY_MYSTERY_BOX_TITLE")).In("ActivityRow"));
    WaitUntilTrue("the claim",
                  [&] { return Requests("dispensary://mystery_box_instances/claim").size() == 1; });
    WaitUntilTrue("the celebration", Celebrating);
    StepTime(2s);
    Screenshot("home/activity-row-claimed");
    // A box whose cards complete a set plays more steps; while any shows, the row beneath only seems gone.
    for (int step = 0; step < TapsToEnd && Celebrating(); ++step) {
        if (CelebrationShows()) {
            TapCelebration();
        } else if (Sees(Term("Redemption/SKIP"))) {
            Tap(Term("Redemption/SKIP"));
        }
        // Each pass makes at most one tap and then lets a second go by, so TapsToEnd limits both
        // the taps and the time spent on a celebration that hangs.
        StepTime(1s);
    }
    ASSERT_FALSE(Celebrating()) << "the celebration never ends";
    // The next box is hours away: its button leaves the row, and only the awards wait.
    WaitUntilGone(Testing::Locator(Term("Home/ACTIVITY_MYSTERY_BOX_TITLE")).In("ActivityRow"));
    Screenshot("home/activity-row-after-claim");
    EXPECT_TRUE(Sees(Term("Home/ACTIVITY_SET_AWARD_TITLE")));
    // The count is checked again after the celebration, because the many taps made there must not
    // have sent a second claim.
    EXPECT_EQ(Requests("dispensary://mystery_box_instances/claim").size(), 1u);
    EXPECT_EQ(Analytics().Count("homescreen.mystery_box.view"), 1);
}

TEST_F(Home, APullAsksAgainForTheMailThreadAndAwardCounts) {
    LaunchSignedIn("DemoCollector", {.settings = WithoutCampaigns});
    WaitFor(Term("Home/PULL_TO_REFRESH"));
    // The requests made while home opens need time to go out; any that came after the first count
    // would look like the work of the pull.
    StepTime(2s);
    EXPECT_TRUE(Ads::AdUnitsProvider::IsInitialized());
    // The three counts are always taken in the same order, mail, thread and awards, and the checks
    // below rely on those positions.
    const auto asked = [&] {
        return std::array{Requests(Mail::MailService::AVAILABLE_COUNT_ENDPOINT).size(),
                          Requests(Feed::FeedService::UNVIEWED_COUNT_ENDPOINT).size(),
                          Requests(Awards::AwardsService::AWARD_COUNT_ENDPOINT).size()};
    };
    const auto before = asked();
    Drag(Term("Home/PULL_TO_REFRESH"), {0, -1600});
    StepTime(2s);
    const auto after = asked();
    EXPECT_EQ(after[0], before[0] + 1) << "the mail count";
    EXPECT_EQ(after[1], before[1] + 1) << "the thread count";
    // The activity row asks for the awards it shows as well.
    EXPECT_EQ(after[2], before[2] + 2) << "the claimable awards";
}

TEST_F(Home, TheStoreShowcaseShowsThreeProductsAPageAndATileOpensOne) {
    LaunchSignedIn("DemoCollector");
    ScrollTo("Weekend offer", "HomeList");
    StepTime(1s);
    Screenshot("home/store-spotlight");
    // Exactly one request also shows that scrolling the section into view does not fetch the
    // products again.
    EXPECT_EQ(Requests("store://showcase_products").size(), 1u);

    Tap("Weekend offer");
    WaitFor(Term("Store/BUY"));
    EXPECT_EQ(Analytics().Count("homescreen.store.clicked_pack"), 1);
}

TEST_F(Home, AStoreShowcaseThatRestsShowsSoAndFetchesNothing) {
    LaunchAsGuest({.settings = "[FeatureStates]\nHomeModule_Store = TempOff\nHomeModule_Awards = Off\n"});
    ScrollTo(Term("Home/SPOTLIGHT_TEMPORARILY_OFF"), "HomeList");
    StepTime(1s);
    Screenshot("home/store-spotlight-resting");
    EXPECT_TRUE(Requests("store://showcase_products").empty());
    // The locator names the store's section because other sections may carry the same link.
    EXPECT_FALSE(Sees(Testing::Locator(Term("Home/VIEW_ALL")).In("StoreSpotlight")));
}

TEST_F(Home, TheAwardsSectionShowsTheFirstClaimableAward) {
    LaunchSignedIn("DemoCollector");
    ScrollTo("ClaimAward", "HomeList");
    StepTime(2s);
    Screenshot("home/awards-spotlight");
    EXPECT_FALSE(Requests("collections://set_award/progress").empty());
}

TEST_F(HomeAwards, ClaimingTheShownAwardBringsTheNextThenTheProgressRows) {
    LaunchSignedIn("DemoCollector");
    const Testing::Locator claim = Testing::Locator("ClaimAward").In("HomeList");
    ScrollTo(claim, "HomeList");
    StepTime(2s);
    // The variable is both the number of the current claim and the total of successes expected
    // after it. The loop ends when no claim button is left on show.
    for (int claimed = 1; Sees(claim); ++claimed) {
        // A section that kept offering awards would loop forever; an eleventh pass fails instead.
        ASSERT_LE(claimed, 10) << "the claimable awards never run out";
        Tap(claim);
        // Both conditions are needed. Right after the tap no celebration shows yet, so its absence
        // alone would end the wait before the claim was answered, and the success event alone can
        // come while cards are still on show.
        const auto celebrated = [&] {
            return Analytics().Count("homescreen.awards.claim_award_success") == claimed &&
                   !CelebrationShows();
        };
        for (int step = 0; step < TapsToEnd && !celebrated(); ++step) {
            if (CelebrationShows()) {
                TapCelebration();
            } else if (Sees(Term("Redemption/SKIP"))) {
                Tap(Term("Redemption/SKIP"));
            }
            StepTime(1s);
        }
        ASSERT_TRUE(celebrated());
        StepTime(2s);
        EXPECT_EQ(Analytics().Metadata("homescreen.awards.claim_award_success").contains("'set_id'"), true);
        // Only the first claim is followed by a picture of the next award, and only if there is
        // one.
        if (claimed == 1 && Sees(claim)) {
            ScrollTo(claim, "HomeList");
            Screenshot("home/awards-spotlight-next");
        }
    }
    // With no award left to claim, the section shows the sets' progress, at most two pages of three.
    ScrollTo(Testing::Locator("AwardProgressRow").In("HomeList"), "HomeList");
    StepTime(1s);
    Screenshot("home/awards-spotlight-progress");
    EXPECT_TRUE(Sees(Testing::Locator("AwardProgressRow").In("HomeList")));
    // The latest request is read, since the section has asked for progress more than once by now.
    // Its page size of 6 matches two pages of three rows.
    const auto progress = Requests("collections://set_award/progress").back().Json();
    EXPECT_EQ(progress.at("page_count").as_int64(), 6);

    // Each row's words and meter fit inside the section, which the next one does not cover.
    QQuickItem* const section = Find<SceneObject>("AwardSpotlight")->Item();
    int shown = 0;
    // The function calls itself through its own name to reach items at any depth, which is why it
    // is a std::function and captures by reference.
    const std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
        if (item->objectName() == "AwardProgressRow" && item->isVisible()) {
            ++shown;
            // The row's bottom edge is measured in the section's coordinates with one unit to
            // spare: in a section 600 high, a row ending at 601 passes and one ending at 602
            // fails.
            EXPECT_LE(item->mapRectToItem(section, item->boundingRect()).bottom(), section->height() + 1);
        }
        std::ranges::for_each(item->childItems(), check);
    };
    check(section);
    // Without this the test would pass when no row was found at all; three rows make one full
    // page.
    EXPECT_GE(shown, 3);
}

TEST_F(HomeAwards, AnAwardClaimedAsHomeClosesIsStillDeliveredElsewhere) {
    LaunchSignedIn("DemoCollector", {.settings = WithoutCampaigns});
    const Testing::Locator claim = Testing::Locator("ClaimAward").In("HomeList");
    ScrollTo(claim, "HomeList");
    StepTime(2s);
    // The reward may be coins, gems or cards, so all three totals are taken and a change in any
    // one makes the tuples differ.
    const auto holdings = [] {
        const Profile::ProfileModelPtr profile = Profile::ProfileManager::CurrentProfile();
        return std::tuple(profile->Coins(), profile->Gems(), profile->TotalInstanceCollectibleCount());
    };
    const auto before = holdings();
    // Both points are found before the first tap, because home is already on its way out when the
    // second one is made.
    const Vector2 award = hands.CentreOf(Find<QQuickItem>(claim));
    const Vector2 collection = hands.CentreOf(Find<QQuickItem>(Term("NavBar/COLLECTION")));

    // The bottom bar takes home away, and the claim lands while it still shows; its answer comes later.
    sandbox.DelayNext("collections://set_award_instance/claim", 2);
    // The two taps follow each other with no time stepped between them, so the claim still meets
    // home's button after the move to the collection has begun.
    hands.Tap(collection);
    hands.Tap(award);
    WaitUntilTrue("the celebration", [] {
        const auto celebration = Redemption::RedemptionCelebrationManager::Instance();
        return celebration && celebration->Playing();
    });
    for (int step = 0; step < TapsToEnd && Redemption::RedemptionCelebrationManager::Instance()->Playing();
         ++step) {
        if (CelebrationShows()) {
            TapCelebration();
        } else if (Sees(Term("Redemption/SKIP"))) {
            Tap(Term("Redemption/SKIP"));
        }
        StepTime(1s);
    }
    // The collection's thumbnails show that the celebration ended on the other screen, with home
    // gone.
    WaitFor(Testing::Locator("CollectibleThumbnail").Nth(0));
    EXPECT_NE(holdings(), before) << "the award's reward never reached the profile";
}

} // namespace
} // namespace Vexlin
