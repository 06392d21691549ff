/*
 * Runs a ProfileManager against a sandbox server and checks what it keeps, what it asks the server
 * for and what it tells the headers. A test signs in, loads the own profile, then steers the
 * sandbox to fail, hold or replace single answers while it steps time forward. The results are
 * read from the current profile, the stored player prefs, the requests the sandbox counted and the
 * header events the fixture collected. Faults and expected log messages have to be set up before
 * the call that meets them.
 */
#include "features/profile/business/ProfileManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "engine/records/Json.h"
#include "features/profile/business/ProfileEvents.h"
#include "tests/core/session/SessionTest.h"
#include "ui/toasters/WebSocketManager.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Profile;

// Being a LifetimeOwner lets the fixture register itself as the owner of its event listener.
class ProfileManagerTest : public ServerTest, public LifetimeOwner {
protected:
    // Members are initialized before this body runs, so the manager already exists when the
    // listener is added, and header events raised during its creation are not recorded.
    ProfileManagerTest() {
        SessionPorts::Popups = around;
        GlobalEventDispatcher::Dispatcher().AddListener<ProfileHeaderUpdatedEvent>(
            this, [this](const ProfileHeaderUpdatedEvent& event) { headers.append(event); });
    }

    /// Whether the headers were last told to show nobody.
    bool HeadersShowNobody() const {
        // An empty list answers false, so a test cannot pass merely because no header event was
        // sent. The last event counts: an empty Id in it means that nobody is shown.
        return !headers.isEmpty() && headers.back().model.profileViewModel.Id.isEmpty();
    }

    /// Who has no profile: nothing that names one, in no edition.
    void ExpectNoProfile() {
        EXPECT_FALSE(profiles->Current());
        EXPECT_EQ(profiles->ProfileId(), "");
        // Walks through the supported editions, because profiles of other editions are stored
        // apart from the current one and could outlive it.
        for (const GameConfig::AppName edition : GameConfig::SupportedApps()) {
            EXPECT_FALSE(profiles->HasProfileForApp(edition)) << static_cast<int>(edition);
        }
    }

    /// Signs in and loads the own profile, as a sign-in does.
    ProfileModelPtr SignInAndLoad(const QString& userName = "DemoCollector") {
        SignInAs(userName);
        EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
        // Loading the profile tells the headers too. Those events are dropped so that tests count
        // from zero.
        headers.clear();
        return profiles->Current();
    }

    // Shared with SessionPorts::Popups, so the popups raised by the code under test can be read
    // here.
    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    SingletonRef<ProfileManager> profiles = ProfileManager::Create();
    QList<ProfileHeaderUpdatedEvent> headers;
};

TEST_F(ProfileManagerTest, LoadsTheOwnProfileWithItsListsAndRemembersWhoItIs) {
    const ProfileModelPtr own = SignInAndLoad();
    ASSERT_TRUE(own);
    const auto requests = sandbox.Requests(ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT);
    ASSERT_EQ(requests.size(), 1u);
    // The own profile is asked for with the following and ignored lists but without followers. The
    // comparison covers the whole body, so an extra field would fail it.
    EXPECT_EQ(requests[0].Json(),
              boost::json::parse(
                  QString(R"({"id":"%1","following":true,"ignored":true})").arg(own->Id()).toStdString()));
    EXPECT_EQ(own->Username(), "DemoCollector");
    EXPECT_EQ(own->FollowingCount, 5);
    EXPECT_EQ(own->Following.Keys().size(), 5);
    EXPECT_EQ(NorkaPlayerPrefs::p_Name.Value(), "DemoCollector");
    EXPECT_EQ(NorkaPlayerPrefs::p_ProfileId.Value(), own->Id());
    EXPECT_EQ(profiles->ProfileId(), own->Id());
    // Start-up after a finished load succeeds without asking again: the request count stays at 1.
    EXPECT_TRUE(Await(profiles->StartupAsync()));
    EXPECT_EQ(sandbox.Requests(ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT).size(), 1u);
}

TEST_F(ProfileManagerTest, PreferencesApplyInEitherOrderOfTheTwoSignInCalls) {
    SignInAs();
    // The preferences arrive here before there is a profile to hold them. The manager has to keep
    // them until the load below brings one.
    EXPECT_TRUE(Await(profiles->GetPreferences()));
    EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
    EXPECT_TRUE(profiles->Current()->HasPreferences());

    EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
    // The second load was not accompanied by a preferences call, and the profile ends up without
    // any: the earlier answer is not carried over.
    EXPECT_FALSE(profiles->Current()->HasPreferences());
    // The other order: the profile is there first, and the accepted preferences show on it at
    // once.
    EXPECT_TRUE(Await(profiles->SetPreferences({.DataTracking = true, .Version = "2"})));
    EXPECT_TRUE(profiles->Current()->PrivacyPreferences()->DataTracking);
}

TEST_F(ProfileManagerTest, KeepsTheViewOfOneOtherUserForFiveMinutes) {
    const ProfileModelPtr own = SignInAndLoad();
    // Replacing the end-of-string match appends the suffix, so "foilfinder" becomes
    // "foilfinder-zezezuve".
    const QStringList others =
        QStringList{"foilfinder", "packripper"}.replaceInStrings(QRegularExpression("$"), "-zezezuve");
    const auto fetches = [&] { return sandbox.Requests(ProfileService::FETCH_PROFILE_WITH_STATUS).size(); };
    EXPECT_EQ(Await(profiles->GetProfileWithId(others[0])).Username(), "FoilFinder");
    Await(profiles->GetProfileWithId(others[1]));
    Await(profiles->GetProfileWithId(others[0]));
    // One view is kept at a time. Reading A, B, A costs three fetches because B pushed A out; the
    // next read of A is answered from the kept view and the count stays at 3.
    EXPECT_EQ(fetches(), 3u);
    Await(profiles->GetProfileWithId(others[0]));
    EXPECT_EQ(fetches(), 3u);

    // Five minutes are 300 seconds, so 301 is just past the limit and the same id is fetched a
    // fourth time.
    StepTime(301s, 10s);
    Await(profiles->GetProfileWithId(others[0]));
    EXPECT_EQ(fetches(), 4u);

    // The own id is answered without a status request, and its view reads "offline".
    const ProfileViewModel ownView = Await(profiles->GetProfileWithId(own->Id()));
    EXPECT_EQ(ownView.Status, "offline");
    EXPECT_EQ(fetches(), 4u);
}

TEST_F(ProfileManagerTest, AnUpdateFromTheServerAnimatesTheHeaderOnceOrTwice) {
    const ProfileModelPtr own = SignInAndLoad();
    // Works on a copy, so the current profile keeps its old coins until the update is handed over.
    auto richer = std::make_shared<ProfileData>(*own->Data());
    richer->Coins += 250;
    profiles->UpdateCurrentUserProfile(richer, true, false);
    ASSERT_EQ(headers.size(), 1);
    EXPECT_TRUE(headers[0].shouldAnimate);
    EXPECT_EQ(headers[0].model.profileViewModel.Coins, richer->Coins);

    // With the second argument false no header event is sent right away, and the count stays at 1.
    profiles->UpdateCurrentUserProfile(richer, false, true);
    EXPECT_EQ(headers.size(), 1);
    profiles->UpdateCurrentUserProfile(richer, true, true);
    // With both flags set two events follow, taking the count from 1 to 3. The second needs time
    // to pass, hence the stepping. Over all three updates the server is read once.
    ASSERT_TRUE(StepUntil([&] { return headers.size() == 3; }));
    EXPECT_EQ(sandbox.Requests(ProfileService::FETCH_PROFILE_ENDPOINT).size(), 1u);
}

TEST_F(ProfileManagerTest, TheHeaderTellsTheOwnProfileByIdNotByName) {
    // A guest is shown as "Guest", so another guest carries the same name and the id is the one
    // thing that tells them apart.
    SignInAsGuest();
    ASSERT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
    headers.clear();
    ProfileViewModel otherGuest("someone-else", "Guest", 5, 0, 0, 0, 0, false, false, "online");
    profiles->SetProfileHeader(otherGuest);
    // Built from the current profile, so its id matches the own one; its header reads "offline"
    // and does not animate.
    profiles->SetProfileHeader(ProfileViewModel(profiles->Current().get()));
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers[0].model.profileViewModel.Id, "someone-else");
    EXPECT_EQ(headers[1].model.profileViewModel.Status, "offline");
    EXPECT_FALSE(headers[1].shouldAnimate);
}

TEST_F(ProfileManagerTest, ARefusedStatusPreferenceIsAFailure) {
    SignInAndLoad();
    EXPECT_TRUE(Await(profiles->SetStatusPreference(ProfileManager::STATUS_OFFLINE_ALWAYS)));
    sandbox.FailNext(ProfileService::SET_PROFILE_STATUS_PREFERENCE, 400, 10001);
    EXPECT_FALSE(Await(profiles->SetStatusPreference(ProfileManager::STATUS_NORMAL)));
    // The refused change must not have touched the stored value: reading the profile again still
    // gives the preference that was accepted first.
    EXPECT_EQ(
        Await(ProfileManager::Instance()->FetchProfileData(profiles->ProfileId(), false))->StatusPreference,
        "offline_always");
}

TEST_F(ProfileManagerTest, AssociatedProfilesSkipUnknownEditionsAndKeepTheCurrentProfile) {
    const ProfileModelPtr own = SignInAndLoad();
    // Three cases in one answer: "mars" names no known edition and is skipped, "halcyra" brings a
    // profile, and "vesk" is known but null, which counts as having none.
    sandbox.AnswerNext(ProfileService::FETCH_ASSOCIATED_PROFILES_EP,
                       boost::json::parse(R"({"status":200,"data":{"mars":{"id":"m"},"halcyra":{"id":"h"},
                                              "vesk":null}})"));
    EXPECT_TRUE(Await(profiles->FetchAssociatedProfiles()));
    EXPECT_TRUE(profiles->HasProfileForApp(GameConfig::AppName::Halcyra));
    EXPECT_FALSE(profiles->HasProfileForApp(GameConfig::AppName::Vesk));
    // Compares pointers: the very same model must stay current, not an equal one.
    EXPECT_EQ(profiles->Current(), own);
    const auto body = sandbox.Requests(ProfileService::FETCH_ASSOCIATED_PROFILES_EP)[0].Json();
    // The list of editions is sent twice in the body, at the top and inside the filter, and both
    // must agree.
    EXPECT_EQ(body.at("apps"), body.at("filter_fields").at("apps"));

    ExpectProblem("Server returned null when pulling associated profiles");
    sandbox.FailNext(ProfileService::FETCH_ASSOCIATED_PROFILES_EP);
    EXPECT_FALSE(Await(profiles->FetchAssociatedProfiles()));
    // A failed fetch returns false but keeps the editions learned from the last good answer.
    EXPECT_TRUE(profiles->HasProfileForApp(GameConfig::AppName::Halcyra));
}

TEST_F(ProfileManagerTest, AMissingProfileShowsTheServerErrorAndFailsStartUp) {
    SignInAs();
    sandbox.FailNext(ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT);
    ExpectProblem("Something went wrong when fetching profile");
    ExpectProblem("Server returned null data on Profile find_one_with_social");
    // The failed load makes start-up itself return false, with one popup and no half-made profile
    // left behind.
    EXPECT_FALSE(Await(profiles->StartupAsync()));
    EXPECT_EQ(around->popups, QStringList{"server error"});
    EXPECT_FALSE(profiles->Current());
}

TEST_F(ProfileManagerTest, AnotherUsersSignInLeavesNothingOfTheProfileBefore) {
    SignInAndLoad();
    sandbox.AnswerNext(ProfileService::FETCH_ASSOCIATED_PROFILES_EP,
                       boost::json::parse(R"({"status":200,"data":{"halcyra":{"id":"h"}}})"));
    ASSERT_TRUE(Await(profiles->FetchAssociatedProfiles()));
    // Holds back the first user's refresh so that its answer arrives after somebody else has
    // signed in. Waiting until it is held makes sure the request went out under the first user.
    sandbox.HoldNext(ProfileService::FETCH_PROFILE_ENDPOINT);
    const Task<bool> lateRefresh = profiles->RefreshCurrentProfile();
    StepUntilHeld();

    // As when a guest signs in to an account: no sign-out between the two.
    SignInAs("FoilFinder");
    // The sign-in alone must clear the profile, the other editions and the headers, before any
    // load for the new user.
    ExpectNoProfile();
    EXPECT_TRUE(HeadersShowNobody());
    sandbox.FailNext(ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT);
    ExpectProblem("Something went wrong when fetching profile");
    // Allowed rather than expected, as the held refresh may or may not log this once it is
    // released.
    AllowProblem("Server returned null data on Profile find_one");
    // A failed load for the new user must not bring the previous profile back either.
    EXPECT_FALSE(Await(profiles->FetchBundleCurrentProfile()));
    ExpectNoProfile();

    // Now the old user's answer comes in. It has to be dropped: the refresh reports false and no
    // profile appears.
    sandbox.ReleaseAnswers();
    ASSERT_TRUE(StepUntil([&] { return lateRefresh.IsCompleted(); }));
    EXPECT_FALSE(lateRefresh.Result());
    ExpectNoProfile();
    EXPECT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
    EXPECT_EQ(profiles->Current()->Username(), "FoilFinder");
    // One event that shows nobody and one for the new user. The late refresh added none.
    EXPECT_EQ(headers.size(), 2);
    EXPECT_EQ(headers.back().model.profileViewModel.Username(), "FoilFinder");
}

TEST_F(ProfileManagerTest, ASignOutEndsTheProfileAndTheViewsSeenThroughIt) {
    SignInAndLoad();
    const QString followed = "foilfinder-zezezuve";
    const auto fetches = [&] { return sandbox.Requests(ProfileService::FETCH_PROFILE_WITH_STATUS).size(); };
    EXPECT_TRUE(Await(profiles->GetProfileWithId(followed)).Following);

    // The task is kept instead of awaited, since the profile must be gone as soon as the sign-out
    // begins, not when it completes.
    const Task<> signedOut = AuthorizationManager::Instance()->LogOutCurrentUser();
    ExpectNoProfile();
    EXPECT_TRUE(HeadersShowNobody());
    SignInAsGuest();
    ASSERT_TRUE(signedOut.IsCompleted());
    ASSERT_TRUE(Await(profiles->FetchBundleCurrentProfile()));
    EXPECT_FALSE(Await(profiles->GetProfileWithId(followed)).Following) << "the guest follows nobody";
    // A second fetch proves that the view kept for the previous user, which said Following, was
    // not reused for the guest.
    EXPECT_EQ(fetches(), 2u);
}

TEST_F(ProfileManagerTest, ARefreshThatMustComeAsksAgainQuietlyUntilAnAnswerComes) {
    SignInAndLoad();
    ExpectProblem("Something went wrong when fetching profile");
    AllowProblem("Server returned null data on Profile find_one");
    // The next three reads fail, so the refresh needs four requests: three misses and the one that
    // succeeds. Just the success updates the headers.
    sandbox.FailNext(ProfileService::FETCH_PROFILE_ENDPOINT, 500, 0, 3);
    const Task<> refreshing = profiles->RefreshCurrentProfileUntilItComes();
    ASSERT_TRUE(StepUntil([&] { return refreshing.IsCompleted(); }, 60s));
    EXPECT_EQ(sandbox.Requests(ProfileService::FETCH_PROFILE_ENDPOINT).size(), 4u);
    EXPECT_EQ(around->popups, QStringList{"server error"}) << "only the first miss is shown";
    EXPECT_EQ(headers.size(), 1);

    // A later call takes over from one still asking.
    sandbox.FailNext(ProfileService::FETCH_PROFILE_ENDPOINT, 500, 0, SandboxProcess::Always);
    // Faults without end keep this refresh asking, so it can complete only by being replaced.
    const Task<> first = profiles->RefreshCurrentProfileUntilItComes();
    StepTime(3s);
    const Task<> second = profiles->RefreshCurrentProfileUntilItComes();
    StepTime(1s);
    EXPECT_TRUE(first.IsCompleted());
    sandbox.ClearFaults();
    ASSERT_TRUE(StepUntil([&] { return second.IsCompleted(); }, 60s));
    // One more event than before: the replaced refresh ends without telling the headers anything.
    EXPECT_EQ(headers.size(), 2);
}

TEST_F(ProfileManagerTest, ARefreshThatTheCallerGoesOnFromAnswersAfterTheFirstReadAndAsksOnBehindIt) {
    const ProfileModelPtr own = SignInAndLoad();
    // When the first read succeeds the answer is true and there is nothing left to ask for behind
    // it.
    EXPECT_TRUE(Await(profiles->RefreshCurrentProfileOrAskAgain()));
    EXPECT_EQ(headers.size(), 1);

    // The server credits coins that the missed read would have brought; a later read brings them.
    const int coins = own->Coins();
    // Credits the coins on the server directly, so the client can learn of them only by reading
    // the profile.
    sandbox.Control("grant", {{"bundle", {{"coins", 100}}}});
    ExpectProblem("Something went wrong when fetching profile");
    AllowProblem("Server returned null data on Profile find_one");
    sandbox.FailNext(ProfileService::FETCH_PROFILE_ENDPOINT, 500, 0, 2);
    EXPECT_FALSE(Await(profiles->RefreshCurrentProfileOrAskAgain()));
    // The caller gets false after the first miss and goes on with the old coins, while the asking
    // continues in the background.
    EXPECT_EQ(profiles->Current()->Coins(), coins);
    ASSERT_TRUE(StepUntil([&] { return profiles->Current()->Coins() == coins + 100; }, 60s));
    // One read from the good refresh above, two misses and the read that brings the coins make
    // four.
    EXPECT_EQ(sandbox.Requests(ProfileService::FETCH_PROFILE_ENDPOINT).size(), 4u);
    EXPECT_EQ(around->popups, QStringList{"server error"}) << "only the first miss is shown";
}

TEST_F(ProfileManagerTest, AnErasedAccountLeavesNothingStoredThatNamesItAndClosesItsLiveEvents) {
    const ProfileModelPtr own = SignInAndLoad();
    const auto socket = SceneObject::Create("Socket")->AddComponent<WebSocketManager>();
    EXPECT_TRUE(Await(socket->StartupAsync()));
    ASSERT_TRUE(Await(socket->WaitForConnect(3)));
    const QString token = NorkaPlayerPrefs::p_DrovelToken.Value();

    // Another collector's erased account is none of the user's business.
    ProfileModel(std::make_shared<const ProfileData>(
                     FromJson<ProfileData>(R"({"id":"someone-else","user":{"auth_type":"gdpr"}})")))
        .CheckForGDPRRevoke();
    EXPECT_EQ(NorkaPlayerPrefs::p_DrovelToken.Value(), token);
    EXPECT_EQ(socket->State(), "Open");

    // Turns the own profile into an erased one, keeping its id. The id is what sets this case
    // apart from the one above.
    own->Update(std::make_shared<const ProfileData>(
        FromJson<ProfileData>(QString(R"({"id":"%1","user":{"auth_type":"gdpr"}})").arg(own->Id()))));
    own->CheckForGDPRRevoke();
    EXPECT_EQ(NorkaPlayerPrefs::p_Name.Value(), "UNKNOWN*1B");
    const QRegularExpression guid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    QSet<QString> stored;
    for (const QString& value :
         {NorkaPlayerPrefs::p_DrovelToken.Value(), NorkaPlayerPrefs::p_PellumToken.Value(),
          NorkaPlayerPrefs::p_LegacyToken.Value(), NorkaPlayerPrefs::p_ProfileId.Value(),
          NorkaPlayerPrefs::norkaUserId.Value(), NorkaPlayerPrefs::p_DrovelProfileId.Value(),
          NorkaPlayerPrefs::p_DrovelRefreshToken.Value()}) {
        // Each stored value must be replaced by something shaped like a lower-case GUID, not
        // merely emptied.
        EXPECT_TRUE(guid.match(value).hasMatch()) << value.toStdString();
        stored.insert(value);
    }
    // A set drops duplicates, so seven entries mean that no two prefs share a replacement.
    EXPECT_EQ(stored.size(), 7) << "a fresh value for each";
    EXPECT_EQ(socket->State(), "Uninitialized");
}

} // namespace
} // namespace Vexlin::Testing
