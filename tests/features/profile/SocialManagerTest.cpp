/*
 * Checks following, blocking and the paged user lists of the SocialManager that belongs to a
 * ProfileManager. The fixture signs in and loads the own profile first, because blocks change the
 * lists on that profile. Follow and ignore events are collected as text in one list, so a test can
 * compare which came and in what order. A second sandbox client plays the other user where one is
 * needed.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "features/profile/business/ProfileEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/core/session/SessionTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Profile;

class SocialManagerTest : public ServerTest, public LifetimeOwner {
protected:
    // Listeners are added before the sign-in, so events raised while the profile loads would be
    // recorded as well.
    SocialManagerTest() {
        SessionPorts::Popups = around;
        GlobalEventDispatcher::Dispatcher().AddListener<FollowEvent>(
            this, [this](const FollowEvent& event) { events.append("follow " + event.ProfileId); });
        GlobalEventDispatcher::Dispatcher().AddListener<IgnoreEvent>(
            this, [this](const IgnoreEvent& event) { events.append("ignore " + event.ProfileId); });
        SignInAs();
        Await(profiles->FetchBundleCurrentProfile());
    }

    SocialManager& Social() { return profiles->Social(); }

    // The signed-in user already follows this one: blocking them lowers the following count by
    // one.
    static constexpr auto Followed = "foilfinder-zezezuve";
    static constexpr auto Stranger = "lastpackluck-zezezuve";

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    SingletonRef<ProfileManager> profiles = ProfileManager::Create();
    QStringList events;
};

TEST_F(SocialManagerTest, FollowingSomeoneWhoBlocksYouSaysSo) {
    // The block is made on the server by the other user, so the own client knows nothing of it
    // until its follow is refused.
    SandboxClient stranger = sandbox.NewClient();
    stranger.SignIn("LastPackLuck");
    stranger.Post(SocialService::IGNORE_SOCIAL_ENDPOINT,
                  {{"target_id", profiles->ProfileId().toStdString()}, {"ignore", true}});
    ExpectProblem("Error found when (un)following!");
    ExpectProblem(I2Loc::Get("Error/FOLLOWING_BLOCKED_BY_USER"));
    const auto refused = Await(Social().Follow(Stranger, true));
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.Error->NorkaCode, 13305);
    // The popup carries the translated reason for this error code, not a general server error.
    EXPECT_EQ(around->popups, QStringList{I2Loc::Get("Error/FOLLOWING_BLOCKED_BY_USER")});

    EXPECT_TRUE(Await(Social().Follow(Followed, false)).Success);
    // A single entry shows two things: the refused follow raised no event, and an unfollow raises
    // the same event as a follow.
    EXPECT_EQ(events, QStringList{QString("follow ") + Followed});
    const auto body = sandbox.Requests(SocialService::FOLLOW_SOCIAL_ENDPOINT).back().Json();
    EXPECT_EQ(body, boost::json::parse(
                        QString(R"({"target_id":"%1","follow":false})").arg(Followed).toStdString()));
}

TEST_F(SocialManagerTest, ABlockChangesTheListsAtOnceAndARefusedOneIsUndone) {
    const ProfileModelPtr own = profiles->Current();
    const int following = own->FollowingCount;
    // With the answer held back, the checks below see the lists as they are before the server has
    // agreed.
    sandbox.HoldNext(SocialService::IGNORE_SOCIAL_ENDPOINT);
    const Task<bool> blocking = Social().SetIgnored(Followed, true);
    StepUntilHeld();
    EXPECT_EQ(own->FollowingCount, following - 1);
    EXPECT_TRUE(own->IgnoredUsers.Find(Followed));
    sandbox.ReleaseAnswers();
    EXPECT_TRUE(Await(blocking));
    // The event is checked after the accepted answer.
    EXPECT_EQ(events, QStringList{QString("ignore ") + Followed});

    sandbox.FailNext(SocialService::IGNORE_SOCIAL_ENDPOINT, 400, 10001);
    ExpectProblem("Error found when (un)ignoring user!");
    EXPECT_FALSE(Await(Social().SetIgnored(Stranger, true)));
    // The refused block is taken back for this user alone; the earlier, accepted one stays.
    EXPECT_FALSE(own->IgnoredUsers.Find(Stranger));
    EXPECT_TRUE(own->IgnoredUsers.Find(Followed));
}

TEST_F(SocialManagerTest, ListsComeInPagesOfSeventyFiveInTheirOwnOrder) {
    const QString own = profiles->ProfileId();
    const auto [models, count] = Await(Social().GetUserSocialListWithCount({own, true, true, false, false}));
    const SocialService::SocialPtr raw = Await(Social().FindUserSocialList(own, true, true, false));
    // The count is the server's total over both lists, not the number of models loaded.
    EXPECT_EQ(count, raw->FollowingCount + raw->FollowersCount);
    // The demo collector has more followers than a page holds.
    ASSERT_GT(raw->FollowersCount, 75);
    // Each list is cut at one page. With 5 followed and 80 followers there would be 5 + 75 = 80
    // models, while the count says 85.
    ASSERT_EQ(models.size(), std::min(raw->FollowingCount, 75) + 75);
    EXPECT_EQ(models.front()->Id(), raw->Following->Keys().front());
    for (const SandboxRequest& request : sandbox.Requests(SocialService::FETCH_SOCIAL_ENDPOINT)) {
        EXPECT_EQ(request.Json().at("page_count"), 75);
    }

    // The last two flags are left to their defaults here, and the followers then come before the
    // followed users. The first call set them to false and got the followed users first.
    const QList<ProfileModelPtr> followersFirst = Await(Social().GetUserSocialList({own, true, true}));
    EXPECT_EQ(followersFirst.front()->Id(), raw->Followers->Keys().front());

    const auto found = Await(Social().GetFilteredUserList({own, "following", "foil"}));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->first.size(), 1);
    EXPECT_EQ(found->first[0]->Username(), "FoilFinder");

    // Refused before anything is sent: the search endpoint still shows just the one request from
    // the search above.
    ExpectProblem("Searching for ignored users is not supported by server");
    EXPECT_FALSE(Await(Social().GetFilteredUserList({own, "ignored", "foil"})));
    EXPECT_TRUE(sandbox.Requests(SocialService::SEARCH_SOCIAL_ENDPOINT).size() == 1);
}

} // namespace
} // namespace Vexlin::Testing
