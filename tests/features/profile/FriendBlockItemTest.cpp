/*
 * Exercises one collector row: whom it offers the follow button, when its badge shows, and how it
 * treats taps. The constructor signs in, loads the profile and the customizations and then builds
 * the row from its template. A test sets the follow callback first if it needs one, then binds a
 * collector with Initialize, and reads the result from the scene objects.
 */
#include "features/profile/presentation/follow/FriendBlockItem.h"
#include "engine/controls/Button.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/core/session/SessionTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Profile;

class FriendBlockItemTest : public ServerTest {
protected:
    // The checks are EXPECT because the ASSERT macros cannot be used in a constructor.
    FriendBlockItemTest() {
        SessionPorts::Popups = around;
        SignInAs("DemoCollector");
        EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        EXPECT_TRUE(Await(customizations->StartupAsync()));
        root = Instantiate(R"(Column { width: 1029; FriendBlockItemTemplate { objectName: "Row" } })");
        StepFrames();
        row = root->FindDescendant("Row")->GetComponent<FriendBlockItem>();
    }

    // The same id goes into the profile and into its user, so both describe one collector.
    static ProfileModelPtr Collector(const QString& id, const QString& name) {
        auto data = std::make_shared<ProfileData>();
        data->Id = id;
        data->User = UserData();
        data->User->UserId = id;
        data->User->Username = name;
        return ProfileManager::CreateProfile(data);
    }

    bool FollowOffered() const { return root->FindDescendant("ToggleFollow")->IsActive(); }
    bool BadgeShown() const { return root->FindDescendant("FollowingBadge")->IsActive(); }
    // Clicks the button component itself and not a place on the screen, so the click can also be
    // tried on a row that is switched off.
    void TapFollow() const { root->FindDescendant("ToggleFollow")->GetComponent<Button>()->Click(); }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    SingletonRef<ProfileManager> profiles = ProfileManager::Create();
    SingletonRef<Customization::CustomizationManager> customizations =
        Customization::CustomizationManager::Create();
    Ref<SceneObject> root;
    Ref<FriendBlockItem> row;
};

TEST_F(FriendBlockItemTest, AFollowTapRedrawsTheBadgeAtOnceAndAgainWhenRefused) {
    TaskCompletionSource<bool> answer;
    int asked = 0;
    row->SetCallBack(Lifetime::Forever(), [&](bool, ProfileViewModel) {
        ++asked;
        // Each tap gets a fresh source, since a completed one cannot answer a second time. The
        // test keeps it and so decides when, and with what, the server seems to reply.
        answer = TaskCompletionSource<bool>();
        return answer.GetTask();
    });
    row->Initialize(Collector("stranger-1", "Stranger"));
    EXPECT_FALSE(BadgeShown());

    TapFollow();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(BadgeShown()) << "the badge follows the tap before the server answers";
    Screenshot("profile/friend-block-row");
    // The row reacts inside this call: the badge is checked on the next line with no frame stepped
    // between.
    answer.TrySetResult(false);
    EXPECT_FALSE(BadgeShown()) << "a refusal takes the badge away again";

    TapFollow();
    answer.TrySetResult(true);
    EXPECT_TRUE(BadgeShown());
}

TEST_F(FriendBlockItemTest, TheOwnRowOffersNoFollowAndAnotherCollectorsRowDoes) {
    row->Initialize(Collector(profiles->ProfileId(), "DemoCollector"));
    EXPECT_FALSE(FollowOffered()) << "nobody follows themselves";
    EXPECT_FALSE(BadgeShown());
    row->Initialize(Collector("stranger-1", "Stranger"));
    EXPECT_TRUE(FollowOffered()) << "a row bound again to another collector offers the button again";
    // Null is a valid binding and leaves a row without a follow button.
    row->Initialize(nullptr);
    EXPECT_FALSE(FollowOffered());
}

TEST_F(FriendBlockItemTest, AnInactiveRowIgnoresTheFollowButton) {
    int asked = 0;
    row->SetCallBack(Lifetime::Forever(), [&](bool, ProfileViewModel) {
        ++asked;
        return Task<bool>::Completed(true);
    });
    row->Initialize(Collector("stranger-1", "Stranger"));
    // The tap on the inactive row is dropped, not kept for later, so of the two taps one is
    // counted. Zero would mean that switching on did not subscribe again, and two that it
    // subscribed twice or that the first tap got through.
    row->Object()->SetActive(false);
    TapFollow();
    row->Object()->SetActive(true);
    TapFollow();
    EXPECT_EQ(asked, 1) << "exactly one subscription after being switched off and on";
    EXPECT_TRUE(row->FriendButton());
}

} // namespace
} // namespace Vexlin::Testing
