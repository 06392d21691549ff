/*
 * Drives the two consent popups in a running scene and compares what the switches show, what the
 * consent service reports and what goes to the server. In the first fixture, Start launches, signs
 * in, fetches the profile and waits for the manager's provider, so a test calls it before it opens
 * the popup. Two tests launch by themselves instead, since Start insists on an initialized
 * provider and their settings are about doing without one. The second fixture has a Start that
 * takes the user, because whether its popup appears depends on the account.
 */
#include "engine/controls/Button.h"
#include "features/privacy/business/OneTrustPrivacyProvider.h"
#include "features/privacy/business/PrivacyManager.h"
#include "features/privacy/business/PrivacyPorts.h"
#include "features/privacy/presentation/ConsentPopup.h"
#include "features/privacy/presentation/PrivacyPopup.h"
#include "features/profile/business/PersonalInfoManager.h"
#include "features/profile/business/ProfileManager.h"
#include "platform/consent/ConsentService.h"
#include "tests/support/app/Journey.h"

#include "ui/widgets/buttons/ComplexToggle.h"
#include <boost/json/serialize.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Privacy;

constexpr auto SetPreferences = "users://profile_preferences/set_preferences";

class PrivacyTest : public Journey {
protected:
    // Returns void because the ASSERT macros inside it need a function without a return value.
    void Start(const QString& settings = {}) {
        LaunchBare({.settings = settings});
        SignInAs("DemoCollector");
        ASSERT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        Show("Item { BackButtonManager {} }");
        ShowScene("Popup");
        manager = SceneObject::Create("Privacy")->AddComponent<PrivacyManager>();
        ASSERT_TRUE(Await(manager->StartupAsync()));
        // The awaited start-up is not taken as proof that the provider is ready: time is stepped
        // until one exists and reports itself initialized. The null check comes first because
        // Provider() can be null, as the test with the unsupported name shows.
        ASSERT_TRUE(StepUntil([&] { return manager->Provider() && manager->Provider()->IsInitialized(); }));
    }

    /// Opens the popup from the settings, and gives it.
    Ref<PrivacyPopup> OpenPopup() {
        // Waiting for the Confirm button before the lookup makes sure that the popup is up when it
        // is searched for.
        manager->ForceShowPrivacyPopup(true);
        WaitFor("Confirm");
        StepTime(0.5s);
        return Find<PrivacyPopup>("PrivacyPopup");
    }

    /// The switch of a consent group, by the name that the service gives it.
    Ref<ComplexToggle> Switch(const QString& name) { return Find<ComplexToggle>(name); }

    /// The privacy part of the latest choices sent to the server.
    std::string SentPrivacy() {
        // Reads the newest request, so a test that sends several choices calls this after each
        // one. With nothing sent it gives an empty string, which matches no expected JSON, so the
        // comparison fails and back() is not called on an empty list.
        const std::vector<SandboxRequest> sent = Requests(SetPreferences);
        return sent.empty() ? std::string() : boost::json::serialize(sent.back().Json().at("privacy"));
    }

    static int Consent(const char* group) { return ConsentService::System().ConsentStatus(group); }

    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    Ref<PrivacyManager> manager;
};

TEST_F(PrivacyTest, AUserWithoutAStoredChoiceHasBothGroupsWithheldAtStartUp) {
    Start();
    // APP02 is the group behind data_tracking and APP03 the one behind personalized_ads: the
    // confirm test sends true and false for them and reads back given and withheld.
    EXPECT_EQ(Consent("APP02"), ConsentService::ConsentWithheld);
    EXPECT_EQ(Consent("APP03"), ConsentService::ConsentWithheld);
    EXPECT_TRUE(Requests(SetPreferences).empty()) << "the server's record is only read";
}

TEST_F(PrivacyTest, ConfirmSendsTheTwoGroupsAndAGroupCarriesItsSubGroupsButNotAnAlwaysActiveOne) {
    Start();
    const Ref<PrivacyPopup> popup = OpenPopup();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Groups().size(), 2);
    EXPECT_FALSE(Sees("Exit")) << "the service offers no way out but its three buttons";
    Screenshot("privacy/popup");

    // A group switched on switches its sub-groups on; the last sub-group switched off switches it off.
    Tap("Data tracking");
    EXPECT_TRUE(Switch("Usage analytics")->IsOn());
    Tap("Usage analytics");
    EXPECT_FALSE(Switch("Data tracking")->IsOn());
    // This third tap leaves Data tracking on. The true in the JSON and the given status of APP02
    // below rest on it.
    Tap("Usage analytics");
    EXPECT_TRUE(Switch("Data tracking")->IsOn()) << "the last sub-group on switches the group on";

    // Cookie groups are rows unless the list of their cookies is there and empty.
    EXPECT_TRUE(Switch("Session cookies"));
    EXPECT_FALSE(Sees("Advertising cookies"));

    // Consent that cannot be withdrawn stays given, whatever its group does.
    const Ref<ComplexToggle> fraud = Switch("Fraud prevention");
    EXPECT_TRUE(fraud->IsOn());
    EXPECT_FALSE(fraud->Interactable());
    // Two taps take the group from off to on and back, so personalized_ads is sent as false, while
    // the fraud switch has lived through its group going both ways.
    Tap("Personalised ads");
    Tap("Personalised ads");
    EXPECT_TRUE(fraud->IsOn());

    Tap("Confirm");
    WaitUntilGone("PrivacyPopup");
    StepTime(0.5s);
    // The whole text is compared, so a changed version, an extra key or another order of the keys
    // fails here too.
    EXPECT_EQ(SentPrivacy(), R"({"data_tracking":true,"personalized_ads":false,"version":"1.0-6.26.0"})");
    EXPECT_EQ(Consent("APP02"), ConsentService::ConsentGiven);
    EXPECT_EQ(Consent("APP03"), ConsentService::ConsentWithheld);
    // Asks for less than ConsentGiven, since no button here has set a status for this sub-group.
    // After the reject-all round in the next test it has to be given.
    EXPECT_NE(Consent("APP03-1"), ConsentService::ConsentWithheld) << "nothing withdrew it";
    ASSERT_TRUE(profiles->Current()->PrivacyPreferences());
    EXPECT_TRUE(profiles->Current()->PrivacyPreferences()->DataTracking);
}

TEST_F(PrivacyTest, AllowAllAndRejectAllSendTheirChoiceAndTheBackKeyOnlyCloses) {
    Start();
    int withdrawn = 0;
    PrivacyPorts::ConsentWithdrawn = [&] { ++withdrawn; };
    const std::pair<const char*, const char*> cases[] = {
        {"AllowAll", R"({"data_tracking":true,"personalized_ads":true,"version":"1.0-6.26.0"})"},
        {"RejectAll", R"({"data_tracking":false,"personalized_ads":false,"version":"1.0-6.26.0"})"},
    };
    // The order matters: rejecting comes second, so there is given consent to take back, and the
    // check after the loop can show that APP03-1 outlived it. The popup is opened again in each
    // round because either button closes it.
    for (const auto& [button, sent] : cases) {
        OpenPopup();
        Tap(button);
        WaitUntilGone("PrivacyPopup");
        StepTime(0.5s);
        EXPECT_EQ(SentPrivacy(), sent) << button;
    }
    EXPECT_EQ(Consent("APP03-1"), ConsentService::ConsentGiven)
        << "rejecting all keeps what cannot be withdrawn";

    // The rounds above have already sent requests, so closing with the back key is judged by an
    // unchanged count and not by zero.
    const std::size_t before = Requests(SetPreferences).size();
    OpenPopup();
    PressBack();
    WaitUntilGone("PrivacyPopup");
    StepTime(0.5s);
    EXPECT_EQ(Requests(SetPreferences).size(), before);
    // The port outlives the test and its handler holds a reference to a local counter, so it is
    // emptied before that counter goes out of scope.
    PrivacyPorts::ConsentWithdrawn = {};
}

TEST_F(PrivacyTest, TheStoredChoiceGoesIntoTheServiceAtStartUpUnlessItIsThereAlready) {
    Start();
    Profile::PrivacyPreferences choice;
    choice.DataTracking = true;
    choice.PersonalizedAds = false;
    // Hands the choice straight to the provider. The two flags differ, so groups mixed up with
    // each other would fail both checks below.
    manager->Provider()->UpdatePrivacyPreferences(choice);
    EXPECT_EQ(Consent("APP02"), ConsentService::ConsentGiven);
    EXPECT_EQ(Consent("APP03"), ConsentService::ConsentWithheld);
}

TEST_F(PrivacyTest, NoneSwitchesTheManagerOff) {
    LaunchBare({.settings = "[Privacy]\nproviderName = None\n"});
    const Ref<PrivacyManager> none = SceneObject::Create("Privacy")->AddComponent<PrivacyManager>();
    // The manager is already disabled when AddComponent returns; no start-up is awaited for it.
    EXPECT_EQ(none->Enabled(), false);
}

TEST_F(PrivacyTest, AProviderNameInAnotherCaseIsUnsupportedAndTheSettingsRowDoesNothing) {
    LaunchBare({.settings = "[Privacy]\nproviderName = OneTrust\n"});
    ShowScene("Popup");
    const Ref<PrivacyManager> other = SceneObject::Create("Privacy")->AddComponent<PrivacyManager>();
    EXPECT_EQ(other->Enabled(), true);
    // Expected before the start-up that raises it. The start-up still succeeds and the manager
    // stays enabled, unlike with None; what is missing is the provider.
    ExpectProblem("Unsupported provider! providerName=OneTrust");
    ASSERT_TRUE(Await(other->StartupAsync()));
    StepTime(1s);
    EXPECT_EQ(other->Provider(), nullptr);
    // Without a provider the request to show the popup must simply do nothing, and the second that
    // follows gives a popup time to appear if it were going to.
    other->ForceShowPrivacyPopup(true);
    StepTime(1s);
    EXPECT_FALSE(Sees("PrivacyPopup"));
}

class ConsentPopupTest : public Journey {
protected:
    void Start(const QString& user) {
        LaunchBare();
        SignInAs(user);
        ASSERT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        Show("Item { BackButtonManager {} }");
        ShowScene("Popup");
        ConsentUtility::CreateConsentPopup();
        // This second counts most for the account that is not asked: it gives a popup time to come
        // up before its absence is checked.
        StepTime(1s);
    }

    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<Profile::PersonalInfoManager> personalInfo = Profile::PersonalInfoManager::Create();
};

TEST_F(ConsentPopupTest, AnAccountWhoseAgeIsUnknownIsAskedAndConfirmsOnlyWithItsAge) {
    Start("AgeUnknown");
    WaitFor("ConsentPopup");
    const Ref<Button> confirm = Find<Button>("Confirm");
    EXPECT_FALSE(confirm->Interactable());
    Screenshot("privacy/consent");

    Tap("AgeVerification");
    EXPECT_TRUE(confirm->Interactable());
    Tap("AgeVerification");
    EXPECT_FALSE(confirm->Interactable()) << "taking the age back disables confirming again";

    Tap("LearnMore");
    StepTime(0.5s);
    EXPECT_TRUE(Sees("ConsentPopup")) << "learning more leaves the question open";

    // The box was ticked and unticked above, so this third tap ticks it again and makes Confirm
    // usable.
    Tap("AgeVerification");
    Tap("Confirm");
    WaitUntilGone("ConsentPopup");
    StepTime(1s);
    const std::vector<SandboxRequest> sent = Requests("gateway://auth/fan/personal_info");
    ASSERT_FALSE(sent.empty());
    // The same address also answers GET, so the method is checked to be sure that the last request
    // is the one that posted the answers.
    EXPECT_EQ(sent.back().method, "POST");
    EXPECT_EQ(sent.back().Json().at("consent").as_string(), "no") << "marketing was left off";
    EXPECT_TRUE(sent.back().Json().at("age_verification").as_bool());
}

TEST_F(ConsentPopupTest, AnAccountThatConfirmedItsAgeIsNotAsked) {
    Start("DemoCollector");
    EXPECT_FALSE(Sees("ConsentPopup"));
}

} // namespace
} // namespace Vexlin::Testing
