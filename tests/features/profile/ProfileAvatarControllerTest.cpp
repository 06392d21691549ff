/*
 * Runs the avatar controller inside the launched app, from showing a picture to cleaning up, and
 * checks when its callbacks run. SetUp builds a row with the controller, a name label and a
 * picture holder, and fetches the signed-in user's avatar definition for the tests. Initialize and
 * ShowEmpty put an item up and Cleanup takes it down; a row destroyed without Cleanup is reported.
 * Each callback comes with a lifetime, and the last test ends one early to see that nobody is
 * called.
 */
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
        // The controller gets the label and the picture holder by id, while the tests find the
        // same two by objectName: one to read the name, the other to know where to tap.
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
        // A fatal failure in SetUp keeps the test body from running. Without a definition the
        // controller would show the empty avatar, and the tests would be checking the wrong thing.
        ASSERT_TRUE(own && own->AvatarDefinition);
        definition = own->AvatarDefinition;
    }

    QString Name() { return Find<QQuickItem>("AvatarName")->property("text").toString(); }

    Ref<SceneObject> canvas;
    Ref<ProfileAvatarController> avatar;
    Customization::AvatarDefinitionPtr definition;
};

TEST_F(AvatarItem, ShowsTheAvatarAsAnItemTellsWhenItHasLoadedAndATapClicksIt) {
    // Empty until the callback runs, so "not told yet" differs from "told that it failed". That is
    // why the wait asks for a value and the check after it asks which.
    std::optional<bool> loaded;
    int clicks = 0;
    avatar->OnClick = {Lifetime::Forever(), [&] { ++clicks; }};
    avatar->Initialize(definition, {Lifetime::Forever(), [&](bool shown) { loaded = shown; }});
    // The item exists as soon as Initialize returns; the test does not wait for the picture first.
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
    // The name is the same after Cleanup and after ShowEmpty. The item tells the two apart: gone
    // after the first, present after the second.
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
    avatar->Initialize(definition, {Lifetime::Forever(), [&](bool) { ++calls; }});
    std::optional<bool> second;
    // Follows the first Initialize with no Cleanup between, while the first picture may still be
    // loading. A null definition still runs its callback, which the wait below relies on.
    avatar->Initialize(nullptr, {Lifetime::Forever(), [&](bool shown) { second = shown; }}, false,
                       QString("Nobody"));
    WaitUntilTrue("the second load", [&] { return second.has_value(); });
    StepTime(1s);
    // Zero is right if the second call overtook the first load, and one if that load had finished
    // before.
    EXPECT_LE(calls, 1) << "a callback runs at most once";
    EXPECT_TRUE(avatar->AvatarItem());
    EXPECT_EQ(Name(), "Nobody");

    ExpectProblem("Looks like you missed an explicit ProfileAvatarController.Cleanup() method call, cleaned "
                  "automatically! Object: ");
    // The avatar from the second Initialize is still up at this point, which is what makes the
    // controller clean up by itself and report it. The problem therefore has to be expected before
    // this line.
    Destroy(canvas->Find("Row"));
    StepFrames(2);
}

TEST_F(AvatarItem, APictureThatLoadsAfterItsCallerHasGoneTellsNobody) {
    const Ref<SceneObject> pair = Show(R"(
        SceneObject {
            width: 200; height: 100
            SceneObject {
                objectName: "Left"
                width: 100; height: 100
                Avatar { image: leftPicture; textureFetch: leftFetch }
                TextureFetchAsync { id: leftFetch }
                RawImage { id: leftPicture; anchors.fill: parent }
            }
            SceneObject {
                objectName: "Right"
                x: 100; width: 100; height: 100
                Avatar { image: rightPicture; textureFetch: rightFetch }
                TextureFetchAsync { id: rightFetch }
                RawImage { id: rightPicture; anchors.fill: parent }
            }
        })");
    const Ref<Profile::Avatar> left = pair->Find("Left")->GetComponent<Profile::Avatar>();
    const Ref<Profile::Avatar> right = pair->Find("Right")->GetComponent<Profile::Avatar>();
    ASSERT_TRUE(left && right);
    auto caller = std::make_unique<QObject>();
    bool toldTheGone = false;
    // The lifetime of this callback is a plain QObject that the test owns, so resetting the
    // pointer below ends it while the picture is still on its way.
    left->Initialize(definition, {caller.get(), [&](bool) { toldTheGone = true; }}, true);
    // Had the callback already run inside Initialize, the caller's end would come too late to
    // prove anything, so the test stops here.
    ASSERT_FALSE(toldTheGone) << "the picture comes from the asset host, later";
    caller.reset();
    // The same picture beside it, for a caller that stays.
    std::optional<bool> told;
    // Serves as the clock. Once this avatar has been told, the same picture has had its chance to
    // load on the left too; without it, silence there could just mean that nothing had arrived
    // yet.
    right->Initialize(definition, {Lifetime::Forever(), [&](bool shown) { told = shown; }}, true);
    WaitUntilTrue("the picture loads", [&] { return told.has_value(); });
    StepTime(0.5s);
    EXPECT_TRUE(*told);
    EXPECT_FALSE(toldTheGone);
}

} // namespace
} // namespace Vexlin::Testing
