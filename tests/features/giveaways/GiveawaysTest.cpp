/*
 * Covers sign-up bonuses from both ends: what the sandbox back end grants and lets a profile
 * claim, and how GiveawaysManager shows and claims them through popups. The server tests post to
 * the endpoints directly as separate clients. The manager tests store bonuses with Offer, start a
 * fetch, act on the popup while that task is still open, and then check its result, the logged
 * requests and the coins. Bonuses must be offered before the fetch that should find them.
 */
#include "features/giveaways/business/GiveawaysManager.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/sandbox/ClientTest.h"
#include "tests/support/app/Journey.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Testing {
namespace {

using namespace Giveaways;

constexpr auto FindAll = GiveawaysService::FETCH_ALL_GIVEAWAYS_ENDPOINT;
constexpr auto Claim = GiveawaysService::CLAIM_BONUS_ENDPOINT;

// What the back end offers, and to whom.
class GiveawaysServer : public ClientTest {
protected:
    // A client that already has a profile sends its id along, so a guest is converted rather than
    // given a second profile. The session from the answer is adopted so that later posts act as
    // the registered user.
    SandboxAnswer Register(SandboxClient& who, const char* name) {
        boost::json::object body{{"user_name", name},
                                 {"auth_type", "norka"},
                                 {"access", "Secret123"},
                                 {"email", std::string(name) + "@example.test"},
                                 {"age_verification", true}};
        if (!who.profileId.isEmpty()) {
            body["profile_id"] = who.profileId.toStdString();
        }
        const SandboxAnswer answer = who.Post("auth://auth/register_user", body);
        who.AdoptSession(answer);
        return answer;
    }

    static int BonusCount(SandboxClient& who) {
        return static_cast<int>(who.Post(FindAll).At("/data/bonus_instances").as_array().size());
    }
};

TEST_F(GiveawaysServer, EveryRegistrationFindsOneSignupBonusThatCanBeClaimedOnceByItsOwner) {
    SandboxClient guest = sandbox.NewClient();
    guest.RegisterGuest();
    EXPECT_EQ(BonusCount(guest), 0) << "a guest has no sign-up bonus";
    Register(guest, "ConvertedFan");
    EXPECT_EQ(BonusCount(guest), 1) << "a converted guest has";

    Register(client, "NewFan");
    const SandboxAnswer found = client.Post(FindAll);
    ASSERT_EQ(found.At("/data/bonus_instances").as_array().size(), 1u);
    EXPECT_EQ(found.TextAt("/data/bonus_instances/0/bonus_definition/type"), "login");
    const std::string bonus = found.TextAt("/data/bonus_instances/0/id").toStdString();

    // The guest tries while the bonus is still open, so the refusal is about the owner and not
    // about an earlier claim. The owner's claim that follows shows that the refused one did not
    // use it up.
    EXPECT_EQ(guest.Post(Claim, {{"bonus_instance_id", bonus}}).status, 403);
    const SandboxAnswer claimed = client.Post(Claim, {{"bonus_instance_id", bonus}});
    EXPECT_EQ(claimed.At("/data/redemption_response/coins"), 500);
    EXPECT_TRUE(claimed.At("/data/redemption_response/user_profile").is_object());
    // A bonus already claimed and an id that never existed give the same error code.
    EXPECT_EQ(client.Post(Claim, {{"bonus_instance_id", bonus}}).ErrorCode(), 10005);
    EXPECT_EQ(client.Post(Claim, {{"bonus_instance_id", "no-such-bonus"}}).ErrorCode(), 10005);
    EXPECT_EQ(BonusCount(client), 0);
}

// The manager, with the popups' scene and a guest for whom the test lays bonuses out.
class GiveawaysManagerTest : public Journey {
protected:
    // The profile is started before the manager is created, and Coins reads from it. The guest's
    // id is kept because Offer files each bonus under it.
    void SetUp() override {
        Journey::SetUp();
        LaunchBare({.onboarding = true});
        ShowScene("Popup");
        profileId = SignInAsGuest();
        profiles = Profile::ProfileManager::Create();
        Await(profiles->StartupAsync());
        manager = GiveawaysManager::Create();
        // The card metadata that names effects is not loaded without start-up.
        AllowProblem("Failed to find vfx definition!");
    }

    void TearDown() override {
        // This hook is static and a test may have set it to a lambda that refers to its own local
        // variable, so it must not outlive the test.
        GiveawaysManager::RefreshMainProgression = nullptr;
        Journey::TearDown();
    }

    // The kind becomes part of the definition id: "login" gives "bonus-login-zezezuve".
    void Offer(const QString& id, const char* kind) {
        sandbox.Control("records", {{"collection", "bonus_instances"},
                                    {"record",
                                     {{"id", id.toStdString()},
                                      {"app", "zezezuve"},
                                      {"profile_id", profileId.toStdString()},
                                      {"bonus_definition_id", std::string("bonus-") + kind + "-zezezuve"}}}});
    }

    int Coins() const { return profiles->CurrentProfile()->Coins(); }

    QString profileId;
    SingletonRef<Profile::ProfileManager> profiles;
    SingletonRef<GiveawaysManager> manager;
};

TEST_F(GiveawaysManagerTest, EachSignupBonusIsAnnouncedAndClaimedInTurn) {
    Offer("bonus-a", "login");
    // The referral lies between the two sign-up bonuses, so the test also shows that it is passed
    // over without ending the run.
    Offer("bonus-friend", "referral");
    Offer("bonus-b", "login");
    int refreshes = 0;
    GiveawaysManager::RefreshMainProgression = [&refreshes] {
        ++refreshes;
        return Task<>::Completed();
    };
    const int coins = Coins();
    // Not awaited here, because the task cannot finish until the popups it opens have been
    // answered below.
    const Task<bool> handled = manager->FetchGiveawaysAsync();
    for (int claim = 1; claim <= 2; ++claim) {
        WaitFor(Locator::Term("Popups/SIGNUP_BONUS_TITLE"));
        if (claim == 1) {
            Screenshot("giveaways/signup-bonus");
        }
        Tap("Claim");
        // The request count must reach this turn's number before the next turn looks for the
        // title, which could otherwise still be that of the popup just tapped.
        WaitUntilTrue("the claim", [&] { return static_cast<int>(Requests(Claim).size()) == claim; });
    }
    EXPECT_TRUE(Await(handled));
    EXPECT_EQ(Requests(Claim).at(0).body, R"({"bonus_instance_id":"bonus-a"})");
    EXPECT_EQ(Requests(Claim).at(1).body, R"({"bonus_instance_id":"bonus-b"})");
    EXPECT_EQ(Requests(FindAll).at(0).body, "{}");
    // Two claims of 500 each; the referral adds nothing.
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(refreshes, 0) << "the bonus carries no experience";
    EXPECT_FALSE(Sees(Locator::Term("Popups/SIGNUP_BONUS_TITLE")));
}

TEST_F(GiveawaysManagerTest, OnlyASignupBonusShowsAndALostListShowsNothing) {
    Offer("bonus-friend", "referral");
    // Having nothing to show still counts as success; only the list that fails to arrive, below,
    // gives false.
    EXPECT_TRUE(Await(manager->FetchGiveawaysAsync()));
    EXPECT_FALSE(PopupManager::Instance()->PopupsAreNowShown());

    sandbox.DropNext(FindAll);
    EXPECT_FALSE(Await(manager->FetchGiveawaysAsync()));

    // A bonus whose definition is missing is no sign-up bonus.
    BonusInstanceData bare;
    bare.Id = "bonus-bare";
    EXPECT_FALSE(BonusModel(bare).IsSignupBonus());
    EXPECT_TRUE(Await(manager->HandleBonusInstances(QList<BonusInstanceData>{bare})));
    EXPECT_FALSE(Await(manager->ClaimBonus({})));
    EXPECT_TRUE(WasLogged("GiveawaysManager.ClaimBonus : Invalid bonusId"));
}

TEST_F(GiveawaysManagerTest, ABonusNotClaimedStaysForTheNextRefresh) {
    AllowErrorLines();
    Offer("bonus-a", "login");
    const int coins = Coins();

    // The claim fails: nothing is acquired, and the screen is free again.
    sandbox.FailNext(Claim);
    const Task<bool> failing = manager->FetchGiveawaysAsync();
    Tap("Claim");
    // The fetch succeeds although the claim failed, so its result says nothing about whether a
    // bonus was acquired.
    EXPECT_TRUE(Await(failing));
    EXPECT_EQ(Coins(), coins);
    // Clears whatever the failed claim left on screen, so that the title awaited next belongs to
    // the new fetch.
    PopupManager::Instance()->ClearAllPopups();
    StepFrames();

    // The popup is cleared by something else: the wait ends as not claimed.
    const Task<bool> cleared = manager->FetchGiveawaysAsync();
    // The popup has to be up before it is cleared, or there would be nothing to end the wait.
    WaitFor(Locator::Term("Popups/SIGNUP_BONUS_TITLE"));
    PopupManager::Instance()->ClearAllPopups();
    EXPECT_TRUE(Await(cleared));
    // The one request is the failed claim from before; clearing the popup sent none.
    EXPECT_EQ(Requests(Claim).size(), 1u);

    const Task<bool> again = manager->FetchGiveawaysAsync();
    Tap("Claim");
    EXPECT_TRUE(Await(again));
    // The same bonus was offered three times in all and is paid once.
    EXPECT_EQ(Coins(), coins + 500);
}

} // namespace
} // namespace Vexlin::Testing
