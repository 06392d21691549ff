#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "features/activity/business/ActivityManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ModularProfileHeaderController.h"
#include "features/profile/presentation/ModularProfileHeaderView.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

using Profile::ProfileManager;
using Header = Journey;

/// How far the header's card ends above the top of home's list.
float RoomUnderTheHeader(User& user) {
    const Ref<QQuickItem> list = user.Find<QQuickItem>("HomeList");
    const Ref<QQuickItem> header = user.Find<QQuickItem>("ProfileHeader");
    return float(-header->mapRectToItem(list.Get(), header->boundingRect()).bottom());
}

constexpr float HeaderGap = 24;

// Editions differ in how tall home's top panel is, and a guest's header has a line less than a member's:
// the header fills whatever it is given, so home starts right below it. The settings button would take a row
// of its own between them, and so would the campaigns' tray button.
constexpr auto WithoutSettings = "[FeatureStates]\nSettings = Off\nCampaigns = Off\n";

TEST_F(Header, FillsTheFullTopPanelOfHomeForAMember) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion", .settings = WithoutSettings});
    WaitFor("Seasoned Collector");
    StepTime(1s);
    Screenshot("header/full");
    EXPECT_NEAR(RoomUnderTheHeader(*this), HeaderGap, 2);
    // Without the more-options sheet a member's avatar opens its own popup.
    EXPECT_TRUE(Find<Button>(Term("Profiles/AVATAR"))->IsInteractable());
}

TEST_F(Header, FillsTheSmallTopPanelOfHomeForAGuest) {
    LaunchAsGuest({.edition = "Halcyra", .settings = WithoutSettings});
    WaitFor(Term("Common/Guest"));
    StepTime(1s);
    EXPECT_NEAR(RoomUnderTheHeader(*this), HeaderGap, 2);
    // It leads a guest to the sign-up.
    EXPECT_TRUE(Find<Button>(Term("Profiles/AVATAR"))->IsInteractable());
}

TEST_F(Header, ShowsAnotherCollectorWithAFollowButtonAndComesBack) {
    LaunchSignedIn();
    WaitFor("Seasoned Collector");
    // The top panel may still be growing to the height that home gives it.
    WaitFor("Coins");
    const auto bodies = Requests("users://profiles/find_one_with_social");
    ASSERT_FALSE(bodies.empty());
    EXPECT_EQ(bodies.front().Json().at("following"), true);

    const Profile::ProfileViewModel other =
        Await(ProfileManager::Instance()->GetProfileWithId("tradewinds-zezezuve"));
    ProfileManager::Instance()->SetProfileHeader(other);
    WaitFor("TradeWinds");
    WaitFor("Rookie");
    EXPECT_FALSE(Sees("Coins"));
    StepTime(1s);
    Screenshot("header/other-collector");

    // Tapping the name opens that user's profile, once it has loaded: a failed load opens nothing.
    QStringList opened;
    Profile::ProfileHeaderView::OpenProfileScreen = [&](const Profile::ProfileViewModel& profile, bool) {
        opened.append(profile.Id);
    };
    sandbox.FailNext(Profile::ProfileService::FETCH_PROFILE_WITH_STATUS);
    ExpectProblem("Profile find_one_with_options");
    Tap("ProfileName");
    StepTime(1s);
    EXPECT_TRUE(opened.isEmpty());
    Tap("ProfileName");
    ASSERT_TRUE(StepUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList{"tradewinds-zezezuve"});
    Profile::ProfileHeaderView::OpenProfileScreen = {};
    StepTime(1s);
    Tap(I2Loc::Get("Social/FOLLOW"));
    WaitFor(I2Loc::Get("Social/NOW_FOLLOWING", {"TradeWinds"}));
    EXPECT_TRUE(ProfileManager::Instance()->Current()->Following.Find("tradewinds-zezezuve"));
    StepTime(3s);

    Tap("UserActions");
    Tap(I2Loc::Get("Common/BLOCK"));
    WaitFor(I2Loc::Get("Social/BLOCKED_USER", {"TradeWinds"}));
    EXPECT_TRUE(ProfileManager::Instance()->Current()->IgnoredUsers.Find("tradewinds-zezezuve"));
    EXPECT_FALSE(ProfileManager::Instance()->Current()->Following.Find("tradewinds-zezezuve"));
    StepTime(3s);
    // The menu now offers the unblock in the block's place.
    Tap("UserActions");
    WaitFor(I2Loc::Get("Common/UNBLOCK"));
    EXPECT_FALSE(Sees(I2Loc::Get("Common/BLOCK")));
    StepTime(1s);
    Screenshot("header/user-actions");
    Tap(I2Loc::Get("Common/UNBLOCK"));
    WaitFor(I2Loc::Get("Social/UNBLOCKED_USER", {"TradeWinds"}));
    EXPECT_FALSE(ProfileManager::Instance()->Current()->IgnoredUsers.Find("tradewinds-zezezuve"));
    StepTime(3s);

    ProfileManager::Instance()->SetProfileHeader(Profile::ProfileViewModel::Own());
    WaitFor("DemoCollector");
    EXPECT_TRUE(Sees("Coins"));

    // This edition offers the profile's options in a sheet.
    StepTime(1s);
    Tap(I2Loc::Get("Profiles/AVATAR"));
    WaitFor(I2Loc::Get("NavMenu/MY_INBOX"));
    // And among them the member's own profile.
    EXPECT_TRUE(Sees(I2Loc::Get("NavMenu/MY_PROFILE")));
}

// The own gems open the currency store and the own coins the ways of earning them, each with its plus.
TEST_F(Header, TheMailButtonCountsWhatIsUnreadInTheMailScreen) {
    LaunchSignedIn();
    WaitFor("Seasoned Collector");
    const auto activity = Activity::ActivityManager::Instance();
    const auto count = [&](ActivityType type) { return Await(activity->GetRoosterCount(type, false, {})); };
    const std::optional<int> mail = count(ActivityType::Mail);
    const std::optional<int> threads = count(ActivityType::Threads);
    ASSERT_TRUE(mail && threads);
    int unread = *mail + *threads;
    // Where the mail screen carries the articles, their unread ones count too.
    if (GameConfig::HasArticlesInMailFor(GameConfig::Bundle())) {
        const std::optional<int> articles = count(ActivityType::Articles);
        ASSERT_TRUE(articles);
        unread += *articles;
    }
    ASSERT_GT(unread, 0) << "the demo collector has something unread";
    const Locator badge = Locator("MailCount").In("ProfileHeader");
    WaitFor(badge);
    EXPECT_EQ(TextOf(badge), unread > 3 ? QString("3+") : QString::number(unread));
    Screenshot("header/mail-count");
}

TEST_F(Header, TheOwnCountsLeadToMoreOfEach) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    WaitFor("Seasoned Collector");
    StepTime(1s);
    Screenshot("header/more-currency");
    Tap("GetMoreGems");
    WaitFor("500 coins");
    StepTime(1s);
    Screenshot("header/currency-store");
    EXPECT_EQ(Analytics().Count("gem_wallet.add_currency.clicked"), 1);
    NavigationManager::Instance()->NavigateHome(true);
    WaitFor("Seasoned Collector");
    StepTime(1s);
    Tap("GetMoreCoins");
    WaitFor(Term("Store/WATCH_VIDEO"));
    EXPECT_EQ(Analytics().Count("coin_wallet.add_currency.clicked"), 1);
}

TEST_F(Header, WithoutTheNewerAdsTheCoinsLeadNowhere) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra", .settings = "[FeatureStates]\nNewAds = Off\n"});
    WaitFor("Seasoned Collector");
    EXPECT_FALSE(Find<Button>("GetMoreCoins")->IsInteractable());
    EXPECT_TRUE(Find<Button>("GetMoreGems")->IsInteractable());
}

TEST_F(Header, ShowsTheOwnProfileAgainOnEveryReturnHome) {
    LaunchSignedIn();
    WaitFor("Seasoned Collector");
    // Home names no profile for its bar: the bar shows the user's own.
    NavigationManager::Instance()->NavigateHome(true);
    StepTime(2s);
    EXPECT_TRUE(Sees("DemoCollector"));
    EXPECT_TRUE(Sees("Coins"));
    EXPECT_FALSE(Sees(I2Loc::Get("Social/FOLLOW")));
}

TEST_F(Header, LetsTheUserChooseAnOnlineStatusAndPutsItBackWhenRefused) {
    LaunchSignedIn();
    const Ref<Profile::ModularProfileHeaderView> header =
        Find<Profile::ModularProfileHeaderView>("ProfileHeader");
    // As on the user's own profile page, which shows the large header.
    NavigationManager::SetTopSectionDisplayMode(DisplayMode::Full);
    header->SetProfilePageView(true);
    Tap(I2Loc::Get("ProfileMenu/STATUS_ONLINE"));
    Tap(I2Loc::Get("ProfileMenu/STATUS_INVISIBLE"));
    Screenshot("header/status-chooser");
    Tap("Save");
    WaitUntilGone("Save");
    StepTime(1s);
    EXPECT_EQ(TextOf("OnlineStatus"), I2Loc::Get("ProfileMenu/STATUS_OFFLINE"));
    ASSERT_FALSE(Requests("users://profiles/set_online_status").empty());
    EXPECT_EQ(Requests("users://profiles/set_online_status").back().Json().at("online_status_preference"),
              "offline_always");

    sandbox.FailNext("users://profiles/set_online_status", 400, 10001);
    Tap("OnlineStatus");
    Tap(I2Loc::Get("ProfileMenu/STATUS_APPEAR_AWAY"));
    Tap("Save");
    WaitUntilGone("Save");
    StepTime(1s);
    EXPECT_EQ(TextOf("OnlineStatus"), I2Loc::Get("ProfileMenu/STATUS_OFFLINE"));
    EXPECT_EQ(ProfileManager::Instance()->Current()->StatusPreference(), "offline_always");
}

} // namespace
} // namespace Vexlin::Testing
