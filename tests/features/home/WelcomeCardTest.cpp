/*
 * Signs a collector in, rewrites the creation date of the profile and checks whether the welcome
 * section shows. CreatedAt changes the profile, then Shown builds the section afresh and reads it.
 * The hidden flag in AppSettings outlasts each of these scenes, so the order of the cases matters.
 */
#include "core/prefs/AppSettings.h"
#include "core/time/DateTimeUtility.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/core/session/SessionTest.h"

namespace Vexlin::Testing {
namespace {

/// The welcome section of home, for the signed-in collector made as old as a case says.
class WelcomeCardTest : public ServerTest {
protected:
    // The popups port is set before signing in, and the profile has to be fetched here because
    // CreatedAt copies its data.
    WelcomeCardTest() {
        SessionPorts::Popups = around;
        SignInAs("DemoCollector");
        EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
    }

    // Works on a copy, so all fields but the date stay as fetched.
    void CreatedAt(const QString& text) {
        auto data = std::make_shared<Profile::ProfileData>(*profiles->Current()->Data());
        data->CreatedAtDate = text;
        profiles->UpdateCurrentUserProfile(data, false, false);
    }

    /// Whether home shows the section, once it has started.
    bool Shown() {
        const Ref<SceneObject> root = Instantiate(R"(Column {
            width: 1029
            SpotlightSection { id: section; objectName: "Welcome"; itemTemplate: WelcomeSpotlightItemTemplate {} }
            WelcomeSpotlightController { view: section.view; sectionRoot: section }
        })");
        // The section's state is read only after two frames, which let the controller start and
        // decide.
        StepFrames(2);
        const bool shown = root->FindDescendant("Welcome")->IsActive();
        Destroy(root);
        StepFrames();
        return shown;
    }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
};

TEST_F(WelcomeCardTest, AYoungProfileSeesItAnOldOneHidesItForGoodAndOneOfUnknownAgeOnlyForItself) {
    const auto daysAgo = [](int days) { return DateTimeUtility::UtcNow().AddDays(-days).ToString(); };

    CreatedAt("not a time");
    EXPECT_FALSE(Shown()) << "an age that cannot be told offers no card";
    EXPECT_FALSE(AppSettings::welcomeAnnouncementHidden.Value()) << "nor hides it from the next profile";

    CreatedAt(daysAgo(13));
    EXPECT_TRUE(Shown());

    // Showing at 13 days and hiding at 15 puts the limit between them. This case sets the lasting
    // flag, so it follows those that need it unset.
    CreatedAt(daysAgo(15));
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(AppSettings::welcomeAnnouncementHidden.Value());
    // One day is young enough by age, so only the flag can keep the card away.
    CreatedAt(daysAgo(1));
    EXPECT_FALSE(Shown()) << "hidden for good on this device";
}

} // namespace
} // namespace Vexlin::Testing
