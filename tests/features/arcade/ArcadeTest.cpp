/*
 * Checks how wheel slots are classified and how ArcadeManager prices, plays and forgets a wheel
 * against the sandbox server. The manager combines two separately fetched things, the wheel
 * instance and the ticket wallet, and most answers need both. Tests therefore change the wallet on
 * the server, fetch it, and only then ask the manager. The fixture counts the manager's two
 * notifications, so tests can tell whether a change was announced as well as stored.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/records/Json.h"
#include "features/arcade/business/ArcadeManager.h"
#include "features/arcade/data/PrizeModel.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Arcade;
namespace json = boost::json;

// The reward is spliced in as raw JSON, so it must be a complete object: a reward of 5 gems gives
// a slot with claimed false and redeemable {"gems": 5}.
PrizeData Prize(const char* reward) {
    return FromJson<PrizeData>(QByteArray(R"({"claimed": false, "redeemable": )") + reward + "}");
}

TEST(PrizeModelTest, SlotsAreSortedIntoKindsByWhatTheyGrant) {
    // Gems, coins and tickets count once whatever their amount, packs and collectibles count by
    // quantity, and unlocks count once per category. So three packs give 3 and become Multiple,
    // while two avatars stay 1. An empty reward reads as Gems with count 0, so the type alone does
    // not prove that a slot holds anything.
    const struct {
        const char* reward;
        PrizeType type;
        int count;
    } cases[] = {
        {R"({"gems": 5})", PrizeType::Gems, 1},
        {R"({"coins": 5})", PrizeType::Coins, 1},
        {R"({"gems": 1, "coins": 1})", PrizeType::Multiple, 2},
        {R"({"packs": {"p": 1}})", PrizeType::Packs, 1},
        {R"({"packs": {"p": 3}})", PrizeType::Multiple, 3},
        {R"({"tickets": 2})", PrizeType::Tickets, 1},
        {R"({"collectibles": {"c": 1}})", PrizeType::Cards, 1},
        {R"({"collectibles": {"c": 2}})", PrizeType::Multiple, 2},
        {R"({"customization_unlocks": {"avatar": ["a"]}})", PrizeType::Avatar, 1},
        {R"({"customization_unlocks": {"avatar": ["a", "b"]}})", PrizeType::Avatar, 1},
        {R"({"customization_unlocks": {"user_title1": ["t"]}})", PrizeType::UserTitles, 1},
        {R"({"customization_unlocks": {"avatar": ["a"], "user_title2": ["t"]}})", PrizeType::Multiple, 2},
        {R"({})", PrizeType::Gems, 0},
    };
    for (const auto& each : cases) {
        PrizeModel model({Prize(each.reward)});
        EXPECT_EQ(model.GetPrizeTypeInSlot(0), each.type) << each.reward;
        EXPECT_EQ(model.PrizeCountAt(0), each.count) << each.reward;
    }
    PrizeModel avatars({Prize(R"({"customization_unlocks": {"avatar": ["a", "b"]}})"),
                        Prize(R"({"customization_unlocks": {"avatar": ["a"]}})")});
    // Stricter than the Avatar type, which both slots have: only a single avatar qualifies.
    EXPECT_FALSE(avatars.IsOnlyAvatarUnlock(0));
    EXPECT_TRUE(avatars.IsOnlyAvatarUnlock(1));
    EXPECT_EQ(avatars.GetAvatarsFromIndex(0), QStringList({"a", "b"}));
    // A slot index beyond the end gives an empty list.
    EXPECT_TRUE(PrizeModel({}).GetAvatarsFromIndex(0).isEmpty());
    EXPECT_EQ(PrizeModel({}).PrizeCount(), 0);
}

class ArcadeManagerTest : public ServerTest, public LifetimeOwner {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        SignInAs("DemoCollector");
        Await(profiles->FetchBundleCurrentProfile());
        // Counts the events that tell of too few tickets for the wheel.
        GlobalEventDispatcher::Dispatcher().AddListener<ArcadeManager::WheelEnergyUpdatedEvent>(
            this, [this] { ++shortages; });
        manager->ticketsUpdated.Add(this, [this] { ++updates; });
    }

    // Ends the listeners while the counters they increment still exist, because members are
    // destroyed only after this body. The dispatcher is shared and would otherwise keep calling
    // them.
    ~ArcadeManagerTest() override { EndLifetime(); }

    // Asked anew each time, since the id changes when another user signs in.
    QString Me() const { return profiles->ProfileId(); }

    // Changes only the server's record. The manager keeps its old numbers until
    // GetTicketWalletAsync is awaited.
    void SetWallet(int tickets, int energy = 0) {
        sandbox.Control(
            "records",
            {{"collection", "arcade_wallets"},
             {"record", {{"id", Me().toStdString()}, {"number", tickets}, {"arcade_energy", energy}}}});
    }

    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<ArcadeManager> manager = ArcadeManager::Create();
    int shortages = 0;
    int updates = 0;
};

TEST_F(ArcadeManagerTest, WithoutAnInstanceNothingCanBePlayed) {
    // Without a wheel the price reads as 99, which also serves below as a sign that the wheel was
    // dropped.
    EXPECT_EQ(manager->PlayCost(), 99);
    EXPECT_FALSE(manager->CanPlay());
    EXPECT_TRUE(manager->IsWheelEmpty());
    EXPECT_TRUE(manager->TicketsFull());
    EXPECT_EQ(manager->CalculatePlays(), 0);
    EXPECT_EQ(manager->TimeToRefresh(), TimeSpan::MaxValue());
    ExpectProblem("Fetching Play time without an instance");
    EXPECT_EQ(manager->GetNextPlayTime(), DateTime::MinValue());
    ExpectProblem("ArcadeManager failed to play: Trying to Play on a null Instance!");
    const auto played = Await(manager->PlayAsync(Me()));
    EXPECT_EQ(played.code, ArcadeManager::PlayResultCode::NULL_INSTANCE);
    // The play is turned down locally, before any request is sent.
    EXPECT_TRUE(sandbox.Requests(ArcadeService::PLAY_ENDPOINT).empty());
}

TEST_F(ArcadeManagerTest, APlayPaysTheNextPriceAndTheServerPicksThePrize) {
    ASSERT_TRUE(Await(manager->StartupAsync()));
    EXPECT_EQ(manager->GetTotalPrizeCount(), 8);
    EXPECT_EQ(manager->PlayCost(), 1);
    EXPECT_EQ(manager->NumberTickets(), 5);
    EXPECT_EQ(manager->MaxTickets(), 5);
    EXPECT_EQ(manager->DailyAdsLimit(), 3);
    // 1 + 2 = 3, and 3 more would need 6.
    EXPECT_EQ(manager->CalculatePlays(), 2);
    // The service's shortcut has to agree with the manager's own calculation.
    EXPECT_EQ(Await(ArcadeService::Instance()->GetAvailableSpinsOnly()), 2);
    EXPECT_FALSE(manager->GetCollectible("card-999"));
    EXPECT_TRUE(manager->GetPack("pack-premier"));
    EXPECT_FALSE(manager->GetPack(""));

    // Set beforehand so that the play can be seen to clear it.
    NorkaPlayerPrefs::wasWheelNotificationSent.SetValue(true);
    // Fixes the slot the server will pick, which makes the prize and the ticket count below
    // predictable.
    sandbox.Control("arcade_prize", {{"prize_index", 3}});
    const auto played = Await(manager->PlayAsync(Me()));
    ASSERT_EQ(played.code, ArcadeManager::PlayResultCode::SUCCESS);
    const json::object body = sandbox.Requests(ArcadeService::PLAY_ENDPOINT).back().Json().as_object();
    EXPECT_EQ(body.at("profile_id").as_string(), Me().toStdString());
    EXPECT_TRUE(body.contains("instance_id"));
    EXPECT_EQ(played.data->PrizeIndex, 3);
    EXPECT_TRUE(manager->Prizes()[3].Claimed);
    ASSERT_TRUE(manager->RedeemableResponse);
    EXPECT_EQ(manager->RedeemableResponse->Tickets, 2);
    // Slot 3 holds two tickets, which join the four left after the play.
    EXPECT_EQ(manager->NumberTickets(), 6);
    // The first play cost 1, so the wheel has moved on to the second price.
    EXPECT_EQ(manager->PlayCost(), 2);
    EXPECT_FALSE(NorkaPlayerPrefs::wasWheelNotificationSent.Value());
    EXPECT_GT(updates, 0);

    // One ticket short of the price: the server refuses, and what it held is dropped.
    SetWallet(1);
    Await(manager->GetTicketWalletAsync(Me()));
    EXPECT_FALSE(manager->CanPlay());
    // Read after the wallet fetch, so that an event raised by the fetch itself is not counted as
    // the one raised below.
    const int before = shortages;
    manager->RaiseEnergyUpdated();
    EXPECT_EQ(shortages, before + 1);
    ExpectProblem("ArcadeManager failed to play: Not enough tickets");
    // CanPlay is already false, yet PlayAsync still asks the server, whose refusal becomes
    // NO_ENERGY.
    const auto refused = Await(manager->PlayAsync(Me()));
    EXPECT_EQ(refused.code, ArcadeManager::PlayResultCode::NO_ENERGY);
    EXPECT_FALSE(manager->HasArcadeInstance());
    EXPECT_EQ(manager->PlayCost(), 99);
}

TEST_F(ArcadeManagerTest, TheNextPlayComesWithTheDripThatCoversIt) {
    Await(manager->FindAvailableAsync(Me()));
    SetWallet(0);
    Await(manager->GetTicketWalletAsync(Me()));
    EXPECT_EQ(manager->CalculatePlays(), 0);
    // Taken from the sandbox's clock, which times the drips, and 600 seconds ahead. The one second
    // tolerance below absorbs the time the calls take.
    const DateTime nextDrip = DateTime::FromQDateTime(sandbox.Now().addSecs(600));
    // Price 1: the first drip pays.
    EXPECT_LE(std::abs((manager->GetNextPlayTime() - nextDrip).TotalSeconds()), 1.0);
    // Slightly under 600 seconds remain by now, hence the lower bound of 590.
    EXPECT_EQ(manager->TimeToTicket() > TimeSpan::FromSeconds(590), true);

    // No tickets but one arcade energy: that is enough for CanPlay, while CalculatePlays counts
    // tickets only and stays at 0.
    SetWallet(0, 1);
    Await(manager->GetTicketWalletAsync(Me()));
    EXPECT_TRUE(manager->CanPlay());
    EXPECT_EQ(manager->CalculatePlays(), 0);
    ExpectProblem("Fetching Play time without an instance");
    EXPECT_EQ(manager->GetNextPlayTime(), DateTime::MinValue());
}

TEST_F(ArcadeManagerTest, AnotherUsersSignInForgetsTheWheelAndWalletBefore) {
    ASSERT_TRUE(Await(manager->StartupAsync()));
    // Copied now, because Me answers with the new user's id after the second sign-in.
    const QString before = Me();
    // Holds back the answer to the next request, so that it arrives only after the user has
    // changed.
    sandbox.HoldNext(ArcadeService::FIND_AVAILABLE_ENDPOINT);
    // Kept and not awaited, as it cannot complete before ReleaseAnswers is called.
    const Task<ArcadeInstancePtr> late = manager->FindAvailableAsync(before);
    StepUntilHeld();

    SignInAs("FoilFinder");
    Await(profiles->FetchBundleCurrentProfile());
    ASSERT_NE(Me(), before);
    EXPECT_FALSE(manager->HasArcadeInstance());
    EXPECT_EQ(manager->NumberTickets(), 0);
    EXPECT_EQ(manager->DailyAdsLimit(), 0);
    EXPECT_FALSE(manager->GetPack("pack-premier"));
    // The wallet alone prices nothing: the wheel it would be held against was the user's before.
    SetWallet(0);
    // The zero wallet alone must leave this count unchanged.
    const int shortagesBefore = shortages;
    Await(manager->GetTicketWalletAsync(Me()));
    EXPECT_EQ(shortages, shortagesBefore);
    ExpectProblem("ArcadeManager failed to play: Trying to Play on a null Instance!");
    EXPECT_EQ(Await(manager->PlayAsync(Me())).code, ArcadeManager::PlayResultCode::NULL_INSTANCE);
    EXPECT_TRUE(sandbox.Requests(ArcadeService::PLAY_ENDPOINT).empty()) << "no play names their wheel";

    // Lets the answer for the earlier user arrive now. It has to complete empty and must not
    // install that user's wheel.
    sandbox.ReleaseAnswers();
    ASSERT_TRUE(StepUntil([&] { return late.IsCompleted(); }));
    EXPECT_FALSE(late.Result()) << "an answer for the user before is dropped";
    EXPECT_FALSE(manager->HasArcadeInstance());
    // The wheel arrives after the wallet this time. Its price is held against the 0 tickets
    // already known, which raises the one event checked below.
    ASSERT_TRUE(Await(manager->FindAvailableAsync(Me())));
    EXPECT_EQ(shortages, shortagesBefore + 1) << "their own wheel is priced against their own wallet";
}

} // namespace
} // namespace Vexlin::Testing
