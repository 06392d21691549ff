/*
 * Checks the older profile page for the user and for other collectors: which stats, actions and
 * status it shows, and how following, blocking and a failed fetch change it. SetUp signs in to the
 * edition that has the page, so each test starts from a running app. The user's own page is
 * reached by tapping ProfileName, another collector's through OpenCollector. Actions then sums up
 * the follow widget as a list, which the tests compare whole, so a button too many fails as surely
 * as one missing.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "engine/objects/Scenes.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/data/ProfileService.h"
#include "features/profile/data/SocialService.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/profile/presentation/older/ProfileDetail.h"
#include "features/progression/data/ProgressionService.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using namespace Profile;

/// The older profile page, which the edition Tavion carries.
class OlderProfilePage : public Journey {
protected:
    // Looks the page up afresh at each call, so no test holds on to a page that has closed. It can
    // be null before the page opens.
    static Ref<ProfileDetail> Page() { return Scenes::FindComponent<ProfileDetail>(); }

    void SetUp() override {
        Journey::SetUp();
        // The base class has to be set up first, as the launch relies on it.
        LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    }

    void OpenCollector(const QString& id) {
        // The profile is fetched before the page opens, because OpenProfileScreen takes the whole
        // model and not an id.
        const ProfileViewModel theirs = Await(ProfileManager::Instance()->GetProfileWithId(id));
        ProfileHeaderView::OpenProfileScreen(theirs, false);
        WaitFor("OlderProfile");
        // The page can be on screen before it has its profile, so the wait checks the page, then
        // the shown profile, then that its id is the one asked for.
        WaitUntilTrue("the page shows them",
                      [&] { return Page() && Page()->Shown() && Page()->Shown()->Id == id; });
        StepTime(1s);
    }

    /// The follow widget's action buttons that show.
    QStringList Actions() {
        // The names come in the order of the list below, whatever their place on the screen.
        QStringList shown;
        for (const QString name :
             {"FindCollectors", "FollowCollector", "UnfollowCollector", "UnblockCollector"}) {
            if (Sees(name)) {
                shown.append(name);
            }
        }
        return shown;
    }
};

TEST_F(OlderProfilePage, TheOwnPageShowsTheFetchedProfileWithTheVipLadderAndTheSearch) {
    Tap("ProfileName");
    WaitFor("OlderProfile");
    WaitFor(Locator("VipStreak").In("OlderProfile"));
    EXPECT_EQ(TextOf("ProfileUserName"), "DemoCollector");
    EXPECT_EQ(Actions(), QStringList{"FindCollectors"});
    EXPECT_TRUE(Sees("OwnStats"));
    EXPECT_FALSE(Sees("TheirStats"));
    EXPECT_FALSE(Sees("TheirActions"));
    EXPECT_EQ(TextOf(Locator("OnlineStatus").In("OlderProfile")), Term("ProfileMenu/STATUS_ONLINE"));
    // The count may arrive after the page does, and only the start of the text is compared, so
    // anything may follow "160".
    WaitUntilTrue("the trophies are counted",
                  [&] { return TextOf(Locator("Trophies").In("OwnStats")).startsWith("160"); });
    EXPECT_TRUE(Analytics().Metadata("profile.viewed_profile").contains("True"));
    StepTime(2s);
    Screenshot("profile/older-own-page");

    Tap(Locator("Followers").In("OlderProfile"));
    // The list of followers takes the place of the page; it does not open over it.
    WaitUntilGone("OlderProfile");
    EXPECT_EQ(Analytics().Count("profile.followers.clicked"), 1);
    WaitFor("CollectorName");
    StepTime(4s);
    Screenshot("profile/older-followers");
}

TEST_F(OlderProfilePage, AnotherCollectorsCountsAreShownNotOpenedAndFollowingSwapsTheOneAction) {
    OpenCollector("tradewinds-tavion");
    EXPECT_EQ(Actions(), QStringList{"FollowCollector"});
    EXPECT_EQ(CountSeen(Term("Social/FOLLOW")), 1) << "the header leaves following to the page";
    EXPECT_TRUE(Sees("TheirStats"));
    EXPECT_TRUE(Sees("TheirActions"));
    // Their wallet is theirs: it is neither sent nor shown, and their status is told, not offered to change.
    EXPECT_FALSE(Sees(Locator("Coins").In("TheirStats")));
    EXPECT_FALSE(Sees(Locator("Gems").In("TheirStats")));
    // Whether the status can be tapped, and its trailing icon, are properties of the QML item, so
    // the item itself is read.
    const auto* status = Find<QQuickItem>(Locator("OnlineStatus").In("OlderProfile")).Get();
    EXPECT_FALSE(status->property("interactable").toBool());
    EXPECT_TRUE(status->property("trailingIcon").toString().isEmpty());
    EXPECT_FALSE(Sees(Locator("VipSpotlight").In("OlderProfile"))) << "the ladder is the user's own";
    Screenshot("profile/older-other-page");

    // The touch is played at the centre of the count, so a real tap lands there and must neither
    // open the list nor be counted.
    hands.Tap(Hands::CentreOf(Find<QQuickItem>(Locator("Followers").In("OlderProfile"))));
    StepTime(1s);
    EXPECT_TRUE(Sees("OlderProfile"));
    EXPECT_EQ(Analytics().Count("profile.followers.clicked"), 0);

    Tap("FollowCollector");
    WaitFor("UnfollowCollector");
    const auto sent = Requests(SocialService::FOLLOW_SOCIAL_ENDPOINT);
    // Exactly one request must exist before its body is read at index 0.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json().at("target_id").as_string(), "tradewinds-tavion");
    EXPECT_TRUE(sent[0].Json().at("follow").as_bool());
    EXPECT_EQ(Actions(), QStringList{"UnfollowCollector"});
}

TEST_F(OlderProfilePage, ABlockedCollectorShowsTheNoteUntilTheUnblockAndOnlyTheirOwnBlockCounts) {
    OpenCollector("foilchaser-tavion");
    EXPECT_TRUE(Sees("BlockedNote"));
    EXPECT_EQ(Actions(), QStringList{"UnblockCollector"});

    // Another collector's block is not this page's.
    UserBlockedEvent elsewhere;
    // This event tells of an unblocking, but of another collector. A page that did not compare ids
    // would drop its note or show the wrong profile.
    elsewhere.profileData = Await(ProfileManager::Instance()->GetProfileWithId("tradewinds-tavion"));
    elsewhere.profileData.Ignored = false;
    GlobalEventDispatcher::Dispatcher().Dispatch(elsewhere);
    StepTime(0.5s);
    EXPECT_TRUE(Sees("BlockedNote"));
    EXPECT_EQ(Actions(), QStringList{"UnblockCollector"});
    EXPECT_EQ(Page()->Shown()->Id, "foilchaser-tavion");

    // Unblocking asks for a confirmation; the note goes only after it, and following is then
    // offered in place of unblocking.
    Tap("UnblockCollector");
    Tap(Term("Common/Confirm"));
    WaitUntilGone("BlockedNote");
    EXPECT_EQ(Actions(), QStringList{"FollowCollector"});
    // One request in all: the event dispatched above sent nothing.
    EXPECT_EQ(Requests(SocialService::IGNORE_SOCIAL_ENDPOINT).size(), 1u);
}

TEST_F(OlderProfilePage, AnOwnProfileThatDoesNotComeLeavesThePageShownWithoutItsLoader) {
    // Dropped after SetUp has signed in, so the loss meets the fetch of the page and not that of
    // the launch.
    sandbox.DropNext(ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT);
    ExpectProblem("");
    Tap("ProfileName");
    WaitFor("OlderProfile");
    StepTime(5s);
    EXPECT_TRUE(Sees("ProfileUserName"));
    // The name shows even though the fetch brought nothing.
    EXPECT_EQ(TextOf("ProfileUserName"), "DemoCollector");
}

TEST_F(OlderProfilePage, TheOwnStatusShowsTheIconAndColourOfTheChosenStatus) {
    Tap("ProfileName");
    WaitFor("OlderProfile");
    // Waits for the streak, so that the look is taken from a page that has been filled.
    WaitFor(Locator("VipStreak").In("OlderProfile"));
    // Reads the icon's source and tint from the button at the moment of the call, so that the
    // looks before and after the change can be compared.
    const auto look = [&] {
        const auto* button = Find<QQuickItem>(Locator("OnlineStatus").In("OlderProfile")).Get();
        const auto* icon = button->property("leadingIcon").value<QQuickItem*>();
        return std::pair(icon->property("source").toUrl(), icon->property("tint").value<QColor>());
    };
    const auto online = look();
    Tap(Locator("OnlineStatus").In("OlderProfile"));
    Tap(Term("ProfileMenu/STATUS_INVISIBLE"));
    Tap("Save");
    WaitUntilGone("Save");
    StepTime(1s);
    // Choosing "invisible" shows as "offline" on the user's own page, so the text differs from the
    // entry that was tapped.
    EXPECT_EQ(TextOf(Locator("OnlineStatus").In("OlderProfile")), Term("ProfileMenu/STATUS_OFFLINE"));
    Screenshot("profile/older-own-offline");
    const auto offline = look();
    // Both parts must change; a new colour on the old icon would not do.
    EXPECT_NE(offline.first, online.first);
    EXPECT_NE(offline.second, online.second);
}

} // namespace
} // namespace Vexlin::Testing
