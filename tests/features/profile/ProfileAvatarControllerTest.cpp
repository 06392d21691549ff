#include "features/profile/presentation/ProfileAvatarController.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/customization/presentation/AvatarItems.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using Profile::ProfileAvatarController;

struct AvatarItem : Journey {
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
        canvas = Show(R"(
            Item {
                anchors.fill: parent
                Backdrop {}
                SceneObject {
                    objectName: "Row"
                    anchors.centerIn: parent
                    width: 300; height: 360
                    ProfileAvatarController { nameText: name; attach: picture }
                    Item { id: picture; objectName: "Picture"; width: 300; height: 300 }
                    Label { id: name; objectName: "AvatarName"; y: 310; width: 300 }
                }
            })");
        avatar = canvas->Find("Row")->GetComponent<ProfileAvatarController>();
        const auto own = Await(Customization::CustomizationManager::Instance()->FetchCustomizationAsync(
            Profile::ProfileManager::Instance()->ProfileId()));
        ASSERT_TRUE(own && own->AvatarDefinition);
        definition = own->AvatarDefinition;
    }

    QString Name() { return Find<QQuickItem>("AvatarName")->property("text").toString(); }

    Ref<SceneObject> canvas;
    Ref<ProfileAvatarController> avatar;
    Customization::AvatarDefinitionPtr definition;
};

TEST_F(AvatarItem, ShowsTheAvatarAsAnItemTellsWhenItHasLoadedAndATapClicksIt) {
    std::optional<bool> loaded;
    int clicks = 0;
    avatar->OnClick = {Lifetime::Forever(), [&] { ++clicks; }};
    avatar->Initialize(definition, [&](bool shown) { loaded = shown; });
    ASSERT_TRUE(avatar->AvatarItem());
    WaitUntilTrue("the avatar loads", [&] { return loaded.has_value(); });
    EXPECT_TRUE(*loaded);
    EXPECT_EQ(Name(), definition->Name());
    StepTime(1s);
    Screenshot("profile/avatar-item");
    hands.Tap(hands.CentreOf(Find<QQuickItem>("Picture")));
    StepTime(0.5s);
    EXPECT_EQ(clicks, 1);

    // Cleaning up hands the item back; the empty avatar answers no taps.
    avatar->Cleanup();
    EXPECT_FALSE(avatar->AvatarItem());
    EXPECT_EQ(Name(), ProfileAvatarController::EmptyName);
    avatar->ShowEmpty();
    ASSERT_TRUE(avatar->AvatarItem());
    StepTime(1s);
    hands.Tap(hands.CentreOf(Find<QQuickItem>("Picture")));
    StepTime(0.5s);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Name(), ProfileAvatarController::EmptyName);
}

TEST_F(AvatarItem, WithoutADefinitionItShowsTheEmptyAvatarUnderTheGivenNameAndAForgottenCleanUpIsReported) {
    int calls = 0;
    avatar->Initialize(definition, [&](bool) { ++calls; });
    std::optional<bool> second;
    avatar->Initialize(nullptr, [&](bool shown) { second = shown; }, false, QString("Nobody"));
    WaitUntilTrue("the second load", [&] { return second.has_value(); });
    StepTime(1s);
    EXPECT_LE(calls, 1) << "a callback runs at most once";
    EXPECT_TRUE(avatar->AvatarItem());
    EXPECT_EQ(Name(), "Nobody");

    ExpectProblem("Looks like you missed an explicit ProfileAvatarController.Cleanup() method call, cleaned "
                  "automatically! Object: ");
    Destroy(canvas->Find("Row"));
    StepFrames(2);
}

} // namespace
} // namespace Vexlin::Testing
