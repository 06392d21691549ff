/*
 * Journey tests for the list of users in its several kinds: followers, following, likers, blocked
 * and newly found collectors. Each test opens a kind through the navigator, then compares the rows
 * with the requests sent and with the follow counts of the profiles involved. The user's own
 * profile and the profile whose list is shown are separate, and several checks depend on keeping
 * them apart.
 */
#include "core/localization/I2Loc.h"
#include "core/prefs/AppSettings.h"
#include "engine/objects/Scenes.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/profile/presentation/follow/ProfileFollowControllerBase.h"
#include "features/profile/presentation/follow/UserInfoItemBase.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/Navigator.h"
#include "ui/scroll/AutoScrollView.h"

namespace Vexlin::Testing {
namespace {

using namespace Profile;

class UserList : public Journey {
protected:
    // Without further arguments this is the user's own list; `likers` matters for the likers kind,
    // whose rows come from the given ids. Call it after signing in.
    void Open(ListType type, std::optional<ProfileViewModel> profile = ProfileViewModel::Own(),
              std::optional<QStringList> likers = std::nullopt) {
        ProfileFollowInitializationData data(std::move(profile), type, std::move(likers));
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        ProfileScreens::GetFollowUsersScreen(data, DisplayMode::Full));
        WaitFor("UserListFilter");
        StepTime(1s);
    }

    static Ref<ProfileFollowControllerBase> List() {
        return Scenes::FindComponent<ProfileFollowControllerBase>();
    }
    Ref<AutoScrollView> Rows() { return Find<AutoScrollView>("UserListRows"); }
};

TEST_F(UserList, FollowersAreSizedFromTheCountAndPagedAsTheUserScrolls) {
    LaunchSignedIn();
    Open(ListType::Followers);
    const int followers = ProfileManager::Instance()->Current()->FollowerCount;
    EXPECT_EQ(followers, 91);
    // The row count comes from the profile's number, so the list has its full length of 91 before
    // all its pages are fetched.
    EXPECT_EQ(Rows()->ItemCount(), followers);
    WaitFor("CollectorName");
    StepTime(1s);
    Screenshot("profile/followers");
    const auto pages = [&] { return Requests(SocialService::FETCH_SOCIAL_ENDPOINT).size(); };
    const std::size_t before = pages();
    // Index 80 of 91 lies beyond the rows loaded at first, so jumping there must request a further
    // page. The count taken before keeps the opening fetch from passing for it.
    Rows()->ScrollToIndex(80);
    StepTime(1s);
    ASSERT_GT(pages(), before);
    EXPECT_EQ(Requests(SocialService::FETCH_SOCIAL_ENDPOINT).back().Json().at("page"), 2);
}

TEST_F(UserList, ASearchWaitsForFourCharactersAndAPause) {
    LaunchSignedIn();
    Open(ListType::Following);
    const auto searches = [&] { return Requests(SocialService::SEARCH_SOCIAL_ENDPOINT).size(); };
    // Three characters are one short of the four needed, so the hint asks for 4 - 3 = 1 more. The
    // rows are emptied and no request leaves.
    Type("UserSearch", "Foi");
    StepTime(1s);
    EXPECT_TRUE(Sees(Term("Social/MORE_CHARACTERS", {"1"})));
    EXPECT_EQ(Rows()->ItemCount(), 0);
    EXPECT_EQ(searches(), 0u);

    Type("UserSearch", "Foil");
    // Two half-second steps bracket the pause: nothing is sent after the first, and one search is
    // out by the end of the second.
    StepTime(0.5s);
    EXPECT_EQ(searches(), 0u) << "the search waits for a pause in typing";
    StepTime(0.5s);
    EXPECT_EQ(searches(), 1u);
    WaitFor("FoilFinder");
    // The text has already been searched for, so Enter must leave the count at one.
    PressEnter();
    StepTime(1s);
    EXPECT_EQ(searches(), 1u) << "the submit key sends nothing";
    Screenshot("profile/following-search");
}

TEST_F(UserList, FindingCollectorsNeedsASearchAndTheBlockedListNone) {
    LaunchSignedIn();
    Open(ListType::FindNewUsers);
    // Nothing is typed yet, so all four characters are still missing.
    EXPECT_TRUE(Sees(Term("Social/MORE_CHARACTERS", {"4"})));
    EXPECT_TRUE(Requests(ProfileService::PROFILE_SEARCH_ENDPOINT).empty());

    Open(ListType::Ignored);
    EXPECT_FALSE(Sees("UserSearch"));
    EXPECT_EQ(Rows()->ItemCount(), 2);
    WaitFor("CollectorName");
    StepTime(1s);
    Screenshot("profile/blocked");
}

TEST_F(UserList, FollowingFromAnotherCollectorsListCountsOnlyTheUsersOwnAndOnlyOnSuccess) {
    LaunchSignedIn();
    // TradeWinds has one follower, whom the user does not follow.
    const ProfileViewModel theirs =
        Await(ProfileManager::Instance()->GetProfileWithId("tradewinds-zezezuve"));
    Open(ListType::Followers, theirs);
    // Points to the live profile, so its count is read again after each tap, while `following`
    // keeps the number from before. `theirs` serves as the same kind of fixed reference for the
    // shown profile.
    const ProfileModelPtr own = ProfileManager::Instance()->Current();
    const int following = own->FollowingCount;
    const Locator followRow = Locator("ToggleFollow").Nth(0);
    WaitFor(followRow);
    // Refuses the first follow only, so the same row can be tapped again and succeed.
    sandbox.FailNext(SocialService::FOLLOW_SOCIAL_ENDPOINT, 400, 10001);
    ExpectProblem("Error found when (un)following!");
    ExpectProblem("The sandbox was told to fail");
    Tap(followRow);
    Tap(Term("Common/Ok"));
    StepTime(1s);
    // A count raised ahead of the answer would have to be back by now; neither profile may keep a
    // follow that was refused.
    EXPECT_EQ(own->FollowingCount, following);
    EXPECT_EQ(List()->ShownProfile()->FollowingCount, theirs.FollowingCount);
    Tap(followRow);
    WaitFor(Term("Social/NOW_FOLLOWING", {"SleeveKeeper"}));
    EXPECT_EQ(own->FollowingCount, following + 1);
    EXPECT_EQ(List()->ShownProfile()->FollowingCount, theirs.FollowingCount)
        << "their list, not theirs to count";
    // The second tap must again ask to follow. Had the row stayed switched after the refusal, this
    // request would carry false.
    EXPECT_EQ(Requests(SocialService::FOLLOW_SOCIAL_ENDPOINT).back().Json().at("follow"), true);
}

TEST_F(UserList, FollowingSomeoneWhoBlocksTheUserFlipsTheRowBack) {
    LaunchSignedIn();
    Open(ListType::FindNewUsers);
    Type("UserSearch", "LastPack");
    WaitFor("LastPackLuck");
    // Both expectations are named before the tap whose refusal brings them about.
    ExpectProblem("Error found when (un)following!");
    ExpectProblem(Term("Error/FOLLOWING_BLOCKED_BY_USER"));
    Tap("ToggleFollow");
    WaitFor(Term("Error/FOLLOWING_BLOCKED_BY_USER"));
    Tap(Term("Common/Ok"));
    StepTime(1s);
    EXPECT_FALSE(Sees("FollowingBadge")) << "the row no longer claims the user follows them";
}

TEST_F(UserList, TheFollowingOnlyChoiceOfLikersIsSentAndKept) {
    LaunchSignedIn();
    const QStringList likers{"foilfinder-zezezuve", "goldengoal-zezezuve", "tradewinds-zezezuve"};
    Open(ListType::Likers, ProfileViewModel::Own(), likers);
    // Three ids give three rows at first; the filter then leaves the one liker whom the user
    // follows.
    EXPECT_EQ(Rows()->ItemCount(), 3);
    Tap("UserListFilter");
    Tap(Term("Common/FOLLOWING_ONLY"));
    Tap(Term("Common/Ok"));
    StepTime(1s);
    EXPECT_EQ(Rows()->ItemCount(), 1) << "of the likers, the user follows FoilFinder only";
    // The choice is stored for each kind of list and compared as exact text, so a change in key
    // order or spacing of the stored JSON fails here.
    EXPECT_EQ(AppSettings::ProfileFollowSettingsDictionary.at(ListType::Likers).Value(),
              R"({"s":0,"f":[0]})");

    Type("UserSearch", "Foil");
    StepTime(1s);
    const auto searches = Requests(ProfileService::PROFILE_SEARCH_ENDPOINT);
    ASSERT_FALSE(searches.empty());
    EXPECT_EQ(searches.back().Json().at("filter_fields").at("following_only"), true);
    // All three likers are sent, not just the one row left by the filter: narrowing to followed
    // users is left to `following_only`.
    EXPECT_EQ(searches.back().Json().at("filter_fields").at("id").as_array().size(), 3u);
}

TEST_F(UserList, TheUsersOwnLikeIsListedWithoutAFollowButton) {
    LaunchSignedIn();
    // The user's own id is known only once signed in, so this list cannot be put together before
    // the launch.
    const QStringList likers{ProfileManager::Instance()->ProfileId(), "foilfinder-zezezuve",
                             "tradewinds-zezezuve"};
    Open(ListType::Likers, ProfileViewModel::Own(), likers);
    EXPECT_EQ(Rows()->ItemCount(), 3);
    WaitFor("CollectorName");
    StepTime(1s);
    Screenshot("profile/likers-with-own");
    EXPECT_EQ(CountSeen("CollectorName"), 3);
    // Three rows less the user's own make two buttons. The line above makes sure that all three
    // rows are in view, so a hidden row cannot account for the difference.
    EXPECT_EQ(CountSeen("ToggleFollow"), 2) << "the user's own row offers nothing to follow";
}

} // namespace
} // namespace Vexlin::Testing
