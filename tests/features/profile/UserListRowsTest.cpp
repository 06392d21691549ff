/*
 * Binds a user list row to collectors and trade partners and checks what it shows and how its
 * buttons react. The row is built from its real template, and it compares the collector it is
 * given with the signed-in user's profile, which is why the fixture loads that first. Taps go
 * through the buttons by object name, and the tests answer the follow callback themselves to
 * decide when it succeeds or fails.
 */
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/follow/FriendInfoItem.h"
#include "tests/core/session/SessionTest.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin::Testing {
namespace {

using namespace Profile;

// Fills the id in both places, the profile and its user, and leaves the other fields at their
// defaults.
ProfileModelPtr Collector(const QString& id, const QString& name, float rating) {
    auto data = std::make_shared<ProfileData>();
    data->Id = id;
    data->TraderRating = rating;
    data->User = UserData();
    data->User->UserId = id;
    data->User->Username = name;
    return ProfileManager::CreateProfile(data);
}

class UserListRowsTest : public ServerTest {
protected:
    // The own profile and the customizations are ready before the row is created. Some frames then
    // pass before the row component is looked up.
    UserListRowsTest() {
        SessionPorts::Popups = around;
        SignInAs("DemoCollector");
        EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        EXPECT_TRUE(Await(customizations->StartupAsync()));
        root = Instantiate(R"(Column { width: 1029; FriendInfoItemTemplate { objectName: "Row" } })");
        StepFrames();
        row = root->FindDescendant("Row")->GetComponent<FriendInfoItem>();
    }

    bool Shown(const QString& name) const { return root->FindDescendant(name)->IsActive(); }
    // Includes inactive items, so a text can be read even while its part of the row is hidden.
    QString TextOf(const QString& name) const {
        return root->FindDescendant(name)->GetComponentInChildren<TextItem>(Inactive::Include)->Text();
    }
    void Tap(const QString& name) const {
        root->FindDescendant(name)->GetComponentInChildren<ButtonPresenter>()->ForceClick();
    }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    SingletonRef<ProfileManager> profiles = ProfileManager::Create();
    SingletonRef<Customization::CustomizationManager> customizations =
        Customization::CustomizationManager::Create();
    Ref<SceneObject> root;
    Ref<FriendInfoItem> row;
};

TEST_F(UserListRowsTest, ARowShowsTheCollectorAndWhetherTheUserFollowsThem) {
    // Taken from the loaded profile, so the row must find the id in the user's own following list.
    const QString followed = profiles->Current()->Following.Keys().value(0);
    ASSERT_FALSE(followed.isEmpty());
    row->Initialize(Collector(followed, "FoilFinder", 4.25F));
    EXPECT_TRUE(row->CurrentlyFollowing());
    EXPECT_TRUE(row->GetProfileViewModel()->Following);
    EXPECT_EQ(TextOf("CollectorName"), "FoilFinder");
    // The rating is shown with at most one decimal: 4.25 becomes 4.3, and a whole 4.0 further down
    // loses its decimal.
    EXPECT_EQ(TextOf("TradeRating"), "4.3/5");
    EXPECT_TRUE(Shown("Unfollow"));
    EXPECT_FALSE(Shown("Follow"));
    EXPECT_FALSE(Shown("TradeCount"));

    row->Initialize(Collector("stranger-1", "Stranger", 4.0F));
    EXPECT_FALSE(row->CurrentlyFollowing());
    EXPECT_EQ(TextOf("TradeRating"), "4/5");
    EXPECT_TRUE(Shown("Follow"));
    Screenshot("profile/user-list-row");

    row->Initialize(Collector(profiles->ProfileId(), "DemoCollector", 5));
    EXPECT_FALSE(Shown("Follow")) << "the user's own row offers no follow button";
    EXPECT_FALSE(Shown("Unfollow"));
}

TEST_F(UserListRowsTest, APartnerRowCountsTheCopiesTheyCanTrade) {
    TradePartnerData partner;
    partner.Profile.Id = "stranger-1";
    partner.Profile.User = UserData();
    partner.Profile.User->Username = "Stranger";
    // The copies are added up over the cards: 2 + 1 gives "x3".
    partner.CollectibleWithCount = StringMap<int>{{"card-1", 2}, {"card-2", 1}};
    row->Initialize(partner);
    EXPECT_TRUE(Shown("TradeCount"));
    EXPECT_EQ(TextOf("TradeCount"), "x3");
    EXPECT_FALSE(Shown("TradeRating"));

    // A partner without any card map still gets a count, "x0", instead of a hidden field.
    partner.CollectibleWithCount.reset();
    row->Initialize(partner);
    EXPECT_EQ(TextOf("TradeCount"), "x0");

    // The same row was a partner row before, so the rebinding has to swap count and rating back.
    row->Initialize(Collector("stranger-2", "Other", 3));
    EXPECT_FALSE(Shown("TradeCount")) << "a profile row never shows a count";
    EXPECT_TRUE(Shown("TradeRating"));
}

TEST_F(UserListRowsTest, ARefusedFollowFlipsTheRowBackUnlessANewerTapDecides) {
    QList<TaskCompletionSource<bool>> answers;
    QList<bool> asked;
    // The callback receives the state before the tap. Each answer is kept open so that the test
    // can settle it later, in the order it chooses.
    row->SetCallBack(Lifetime::Forever(), [&](bool wasFollowing, ProfileViewModel) {
        asked.append(wasFollowing);
        answers.append(TaskCompletionSource<bool>());
        return answers.back().GetTask();
    });
    row->Initialize(Collector("stranger-1", "Stranger", 4));

    Tap("Follow");
    EXPECT_TRUE(row->CurrentlyFollowing()) << "the row shows the change at once";
    EXPECT_TRUE(Shown("Unfollow"));
    // Refusing the follow puts the row back at once, with no frame in between.
    answers[0].TrySetResult(false);
    EXPECT_FALSE(row->CurrentlyFollowing());
    EXPECT_TRUE(Shown("Follow"));

    Tap("Follow");
    Tap("Unfollow");
    // The first tap asked while not following, and so did the second; the third came after the row
    // had already flipped, so it reports true.
    EXPECT_EQ(asked, (QList<bool>{false, false, true}));
    answers[1].TrySetResult(false);
    EXPECT_FALSE(row->CurrentlyFollowing()) << "the first tap's refusal no longer restores anything";
    answers[2].TrySetResult(true);
    EXPECT_FALSE(row->CurrentlyFollowing());
    EXPECT_TRUE(Shown("Follow"));

    // The row moves on to another collector while the follow is still open. The late refusal
    // belongs to the old one and must leave the new binding alone.
    Tap("Follow");
    row->Initialize(Collector("stranger-2", "Other", 4));
    answers[3].TrySetResult(false);
    EXPECT_FALSE(row->CurrentlyFollowing()) << "a re-bound row keeps its new collector's state";
    EXPECT_EQ(row->GetProfileViewModel()->Id, "stranger-2");
}

TEST_F(UserListRowsTest, TheRowTapReachesOnlyTheLatestHandler) {
    int first = 0;
    int second = 0;
    row->OnClick.Add(Lifetime::Forever(), [&] { ++first; });
    // Handlers added for good are dropped too, so a reused row does not also call the handler of
    // its earlier use.
    row->ResetOnClick();
    row->OnClick.Add(Lifetime::Forever(), [&] { ++second; });
    root->FindDescendant("Collector")->GetComponent<Button>()->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace Vexlin::Testing
