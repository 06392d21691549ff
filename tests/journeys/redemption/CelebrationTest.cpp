/*
 * Drives the reward celebration of a running, signed-in app against a sandbox server and checks
 * what the user sees, what is announced and what is reported. Most tests grant a bundle on the
 * sandbox, hand the answer to AcquireAsync and tap until the returned task stops; others build the
 * celebration data themselves and call PlayAsync on the manager. The fixture's listeners fill two
 * vectors from the global dispatcher, so delivery and end of a celebration are judged by events as
 * well as by the screen. The task's result is checked too: true when the celebration is played
 * out, false when it is left for another screen. Request and analytics counts add up over a whole
 * test, so a count taken beforehand serves as the baseline where earlier requests could blur it.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/records/Json.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/redemption/business/RedemptionEvents.h"
#include "features/redemption/business/RedemptionThemes.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "features/redemption/presentation/titles/UserTitleRedemptionListSequence.h"
#include "features/redemption/presentation/upgrade/UpgradeRedemptionSequenceController.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "ui/navigation/NavigationManager.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Redemption;

constexpr auto OpenEndpoint = "packs://pack_instances/open";
// Analytics name counted to show that a celebration reports its end once, whether it is tapped
// through, forced to complete or replaced by another.
constexpr auto EndOfCelebration = "end_of_redemption_celebration";

// Each test gets its own instance, as GoogleTest does for any fixture, so the recorded events
// start out empty and the sizes checked below belong to one test alone.
class Celebration : public CelebrationTaps {
protected:
    // The base set-up comes first, then the sign-in, and the listeners are added only once the
    // home screen's text shows. The vectors therefore hold what the test body causes, not what
    // happens during launch.
    void SetUp() override {
        Journey::SetUp();
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
        GlobalEventDispatcher::Dispatcher().AddListener<RedemptionAcquiredEvent>(
            &listener, [this](const RedemptionAcquiredEvent& event) { acquired.push_back(event); });
        GlobalEventDispatcher::Dispatcher().AddListener<RedemptionCelebrationCompletedEvent>(
            &listener, [this](const RedemptionCelebrationCompletedEvent&) {
                // The lock is read inside the handler because its state at the moment of the event
                // is what matters. Reading it after the celebration could not tell a lock freed
                // before the event from one freed after it.
                completedWhileLocked.push_back(NavigationManager::NavigationLocked());
            });
    }

    // Grants the bundle on the sandbox and turns the body of its answer into the response data
    // that the acquisition takes, so the rewards exist on the server before the app celebrates
    // them. The text must hold a JSON object at its top level; an empty one, {}, is accepted and
    // stands for a claim without rewards.
    RedemptionResponseDataPtr Claim(const char* bundle) {
        const SandboxAnswer answer = sandbox.Grant(boost::json::parse(bundle).as_object());
        return std::make_shared<RedemptionResponseData>(FromJson<RedemptionResponseData>(answer.body));
    }

    /// Taps on until the celebration is over, with a picture of each step the first time it shows.
    void TapThrough(const Task<bool>& celebration, const QStringList& steps) {
        // Steps must be listed in the order they play. Up to five taps, a second apart, look for
        // each one; a step that played before its place in the list would be tapped past, and its
        // own WaitFor would then fail. An empty list goes straight to the closing loop.
        for (const QString& step : steps) {
            for (int taps = 0; !Sees(step) && taps < 5; ++taps) {
                TapCelebration();
                StepTime(1s);
            }
            // The loop above also ends when its five taps are used up, so this wait is what fails
            // the test if the step has not come.
            WaitFor(step);
            StepTime(1s);
            Screenshot("redemption/" + step);
        }
        // Whatever follows the last listed step is tapped away here. TapsToEnd bounds the loop, so
        // a celebration that hangs fails the assertion below instead of blocking the run.
        for (int taps = 0; celebration.IsRunning() && taps < TapsToEnd; ++taps) {
            TapCelebration();
            StepTime(0.5s);
        }
        ASSERT_FALSE(celebration.IsRunning());
    }

    // Passed with every registration as the object the listener belongs to, including the one a
    // test adds for itself.
    QObject listener;
    std::vector<RedemptionAcquiredEvent> acquired;
    std::vector<bool> completedWhileLocked;
};

TEST_F(Celebration, APackAndCoinsOpenTheirPackPlayTheirStepsAndAreAnnouncedAfterwards) {
    const RedemptionResponseDataPtr claim = Claim(R"({"coins": 100, "packs": {"pack-elite": 1}})");
    // Taken after the grant and before the acquisition, so the one extra request found later is
    // the opening of the claimed pack.
    const size_t opened = Requests(OpenEndpoint).size();
    const Task<bool> celebration = RedemptionAcquisitionHelper::AcquireAsync(claim, false, nullptr);

    WaitFor("CoinStep");
    EXPECT_TRUE(NavigationManager::NavigationLocked());
    // The claim is announced only after its celebration: while the first step shows, navigation is
    // locked and no acquired event has arrived yet.
    EXPECT_TRUE(acquired.empty());
    TapThrough(celebration, {"CoinStep", "PackStep"});

    EXPECT_TRUE(Await(celebration));
    EXPECT_EQ(Requests(OpenEndpoint).size(), opened + 1);
    ASSERT_EQ(acquired.size(), 1u);
    // The five cards come from the opened pack and the 100 coins from the bundle itself; both
    // arrive in one event rather than one for each kind of reward.
    EXPECT_EQ(acquired[0].Collectibles.size(), 5);
    EXPECT_EQ(acquired[0].Coins, 100);
    // Navigation is free again by the time the celebration reports its end.
    EXPECT_EQ(completedWhileLocked, std::vector<bool>{false});
    EXPECT_FALSE(NavigationManager::NavigationLocked());
    EXPECT_EQ(Analytics().Count(EndOfCelebration), 1);
}

TEST_F(Celebration, ACampaignClaimPlaysItsUnlocksTrophyAndExperienceInTheCampaignsOrder) {
    // The bundle names experience and trophy first, yet the steps are awaited as avatar, title,
    // trophy, experience. The order of the keys in the JSON thus has no say in the order of play.
    // The two kinds of title share one UserTitleStep.
    const RedemptionResponseDataPtr claim = Claim(R"({"xp": 75, "trophies": ["trophy-deal-maker"],
        "customization_unlocks": {"avatar": ["avatar-player-1"], "user_title1": ["title1-legendary"],
                                  "user_title2": ["title2-completionist"]}})");
    const auto theme = std::make_shared<CampaignThemeModel>("", 2, 5, 1);
    const Task<bool> celebration = RedemptionAcquisitionHelper::AcquireAsync(claim, false, theme);
    WaitFor("CampaignFlow");
    EXPECT_TRUE(Sees(Term("Redemption/CAMPAIGN_REWARDS")));
    // The campaign's frame opens with the tier left and the tier reached.
    WaitFor("ThemeTitleCard");
    StepTime(0.8s);
    EXPECT_EQ(TextOf("PreviousTier"), "2");
    EXPECT_EQ(TextOf("CurrentTier"), "3");
    Screenshot("redemption/CampaignFrame");
    TapThrough(celebration, {"AvatarStep", "UserTitleStep", "TrophyStep", "XpStep"});
    EXPECT_TRUE(Await(celebration));

    // The customization manager takes the record the claim brought, without asking the server.
    const size_t asked = Requests().size();
    // The request count is taken after the celebration has ended, so only this fetch lies between
    // the two readings. An equal count together with the unlocked avatar shows that the record was
    // already in the app.
    const auto customization = Await(Customization::CustomizationManager::Instance()->FetchCustomizationAsync(
        Profile::ProfileManager::Instance()->ProfileId()));
    ASSERT_TRUE(customization);
    EXPECT_TRUE(customization->IsAvatarUnlocked("avatar-player-1"));
    EXPECT_EQ(Requests().size(), asked);
}

TEST_F(Celebration, AMysteryBoxIsFramedByItsThemesOpeningAndClosing) {
    const RedemptionResponseDataPtr claim = Claim(R"({"coins": 250, "packs": {"pack-elite": 1}})");
    const Task<bool> celebration =
        RedemptionAcquisitionHelper::AcquireAsync(claim, false, std::make_shared<MysteryBoxThemeModel>());
    WaitFor("MysteryBoxFlow");
    WaitFor(Term("Redemption/MYSTERY_BOX_OPENED"));
    StepTime(0.8s);
    Screenshot("redemption/MysteryBoxFrame");
    // This has to be checked before the first tap, since that tap ends the opening and brings the
    // pack.
    EXPECT_FALSE(Sees("PackStep")) << "the rewards wait for the frame's opening";
    // A tap cuts the opening short, and its card makes way for the rewards.
    TapCelebration();
    StepTime(0.5s);
    EXPECT_TRUE(Sees("PackStep"));
    EXPECT_FALSE(Sees(Term("Redemption/MYSTERY_BOX_OPENED")));
    // The flow's heading stands in the top bar, clear of the pack's own heading.
    const Ref<QQuickItem> flowHeading = Find<QQuickItem>("FlowHeading");
    const Ref<QQuickItem> packHeading = Find<QQuickItem>("ContainerHeading");
    // Scene coordinates grow downwards. The lower edge of the flow's heading is compared with the
    // upper edge of the pack's heading, so a smaller or equal value means the two do not overlap.
    EXPECT_LE(flowHeading->mapToScene({0, flowHeading->height()}).y(), packHeading->mapToScene({0, 0}).y());
    Screenshot("redemption/MysteryBoxPack");
    bool closed = false;
    // Done by hand instead of through TapThrough because the closing words have to be caught
    // between two taps, while the task still runs. The flag keeps the first sighting for the check
    // after the loop and limits the picture to one.
    for (int taps = 0; celebration.IsRunning() && taps < TapsToEnd; ++taps) {
        TapCelebration();
        StepTime(0.5s);
        if (!closed && Sees(Term("Redemption/MYSTERY_BOX_OUTRO"))) {
            closed = true;
            Screenshot("redemption/MysteryBoxFrameClosing");
        }
    }
    EXPECT_TRUE(Await(celebration));
    EXPECT_TRUE(closed) << "the frame closes with the theme's own words";
}

TEST_F(Celebration, SixTitlesComeInOneByOneAndTheListScrollsForTheSixth) {
    const RedemptionResponseDataPtr claim = Claim(R"({"customization_unlocks": {
        "user_title1": ["title1-rookie", "title1-seasoned", "title1-legendary"],
        "user_title2": ["title2-collector", "title2-trader", "title2-completionist"]}})");
    const Task<bool> celebration = RedemptionAcquisitionHelper::AcquireAsync(claim, false, nullptr);
    WaitFor("UserTitleStep");
    const Ref<UserTitleRedemptionListSequence> list =
        Find<SceneObject>("UserTitleStep")->GetComponentInChildren<UserTitleRedemptionListSequence>();
    ASSERT_TRUE(list);
    // Three titles of each kind share one list: 3 + 3 = 6 slots, present from the start even
    // though the titles themselves arrive later.
    EXPECT_EQ(list->SlotCount(), 6);
    const Ref<SceneObject> area = Find<SceneObject>("UserTitles");
    StepTime(1s);
    EXPECT_LT(CountSeen("UserTitle"), 6) << "the titles come in one after another";
    StepTime(3s);
    // Four seconds after the step appeared all titles have had time to arrive. Six rows of 120
    // would need 720, but the area stops at 5 * 120 = 600, so the sixth can only be seen if the
    // list scrolls.
    EXPECT_DOUBLE_EQ(area->Item()->height(), 5 * 120) << "the area grows to five titles, no further";
    EXPECT_TRUE(Sees(Locator::Containing("Completionist"))) << "the list scrolled on to the newest title";
    Screenshot("redemption/user-titles");
    TapThrough(celebration, {});
    EXPECT_TRUE(Await(celebration));
}

TEST_F(Celebration, SetProgressAndUpgradesShowTheirListsAndASetLinkLeavesTheCelebration) {
    const auto cards = Collectibles::CollectibleManager::Instance();
    const auto page = Await(cards->GetCollectiblesByIdAndProfileAsync({"card-1", "card-2"}, QString()));
    ASSERT_TRUE(page && page->Cards.size() == 2);
    Sets::VariantSummaryData summary;
    summary.SetId = "set-1";
    summary.SetName = "Skyline Legends";
    summary.WaveName = "First wave";
    summary.VariantName = "Gold";
    summary.MaxCardCount = 12;
    summary.OwnedCount = 9;
    const auto data = std::make_shared<RedemptionCelebrationData>();
    // The outer list holds one entry for each set and the inner one the variants of that set; here
    // it is one set with the single variant Gold.
    data->SetProgress =
        QList<VariantProgressList>{{std::make_shared<Sets::VariantProgressModel>(summary, 7)}};
    data->Upgradables = page->Cards;
    const Task<bool> celebration = RedemptionCelebrationManager::Instance()->PlayAsync(data);
    WaitFor("SetProgressStep");
    StepTime(2s);
    Screenshot("redemption/SetProgressStep");
    EXPECT_TRUE(Sees("Skyline Legends"));
    Tap("ViewSet");
    WaitUntilTrue("the celebration ends", [&] { return !celebration.IsRunning(); });
    // Following the link to a set counts as leaving, so the task yields false although the user
    // ended the celebration by a tap of their own.
    EXPECT_FALSE(Await(celebration));
    EXPECT_EQ(Analytics().Count("store.purchase.clicked_view_set_progress"), 1);
}

TEST_F(Celebration, ASetRowTappedWhileTheRowsStillArriveLeadsToItsSet) {
    const auto variant = [](const QString& name, int owned) {
        Sets::VariantSummaryData summary;
        summary.SetId = "premier";
        summary.SetName = "Premier";
        summary.VariantName = name;
        summary.MaxCardCount = 12;
        summary.OwnedCount = owned;
        return std::make_shared<Sets::VariantProgressModel>(summary, owned - 1);
    };
    // A row is tapped once it has slid in, as its meter climbs and while the next rows come.
    const QList<std::pair<int, int>> taps{{0, 0}, {0, 5}, {0, 15}, {0, 30}, {0, 50}, {1, 0}, {1, 20}};
    int opened = 0;
    for (const auto& [row, frames] : taps) {
        SCOPED_TRACE(testing::Message() << "row " << row << " after " << frames << " frames");
        const auto data = std::make_shared<RedemptionCelebrationData>();
        // All four variants belong to one set, so they form one inner list and give the four rows
        // that arrive one after another.
        data->SetProgress = QList<VariantProgressList>{
            {variant("Base", 3), variant("Silver", 5), variant("Gold", 7), variant("Ruby", 9)}};
        const Task<bool> celebration = RedemptionCelebrationManager::Instance()->PlayAsync(data);
        WaitFor("SetProgressStep");
        const Locator entry = Locator("ViewSet").Nth(row);
        WaitUntilTrue("the row", [&] { return Sees(entry); });
        StepTime(0.5s);
        StepFrames(frames);
        // The centre is worked out from where the row is at this very frame, which is the point of
        // the differing frame counts.
        hands.Tap(hands.CentreOf(Find<SceneObject>(entry)));
        WaitUntilTrue("the celebration ends", [&] { return !celebration.IsRunning(); });
        EXPECT_FALSE(Await(celebration));
        // Analytics keep counting across the rounds, so the expected number grows with them: 1
        // after the first pair, 7 after the last.
        EXPECT_EQ(Analytics().Count("store.purchase.clicked_view_set_progress"), ++opened);
        // Navigation to the set has to finish before the way home is forced, and home has to show
        // before the next round plays, so that each round starts from the same screen.
        WaitUntilTrue("the set", [&] { return !NavigationManager::Instance()->Navigating(); });
        StepTime(1s);
        NavigationManager::Instance()->ForceNavigateHome();
        WaitFor("Seasoned Collector");
        StepTime(1s);
    }
}

TEST_F(Celebration, TheCardsOfAnOpenedPackCountInTheProfileAsTheServerCountsThem) {
    // Must be read before the claim is granted and its pack opened; otherwise the new cards could
    // already be part of the baseline.
    const auto before = Profile::ProfileManager::CurrentProfile()->TotalInstanceCollectibleCount();
    const Task<bool> celebration =
        RedemptionAcquisitionHelper::AcquireAsync(Claim(R"({"packs": {"pack-elite": 1}})"), false, nullptr);
    TapThrough(celebration, {});
    StepTime(1s);
    ASSERT_EQ(acquired.size(), 1u);
    EXPECT_EQ(Profile::ProfileManager::CurrentProfile()->TotalInstanceCollectibleCount(),
              before + acquired.front().Collectibles.size());
}

TEST_F(Celebration, OpeningAPackShowsHowFarItsNewCardsBroughtTheirVariants) {
    // Holds on to the data of the celebration that started, because its set tracker is asked for
    // its result after the celebration is over.
    CelebrationDataPtr played;
    GlobalEventDispatcher::Dispatcher().AddListener<RedemptionCelebrationStartedEvent>(
        &listener, [&](const RedemptionCelebrationStartedEvent& event) { played = event.Data; });
    const size_t summaries = Requests("collections://variants/summary").size();
    // A pack whose cards include some the user lacks.
    const RedemptionResponseDataPtr claim = ClaimPack("pack-elite", "elite-with-new-cards");
    const Task<bool> celebration = RedemptionAcquisitionHelper::AcquireAsync(claim, false, nullptr);
    // Stop as soon as the summary's own button shows, even while its panels still slide in: a tap then ends
    // it.
    for (int taps = 0; !Sees("SetProgressStep") && !Sees("SummaryContinue") && taps < TapsToEnd; ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }
    WaitFor("SetProgressStep");
    StepTime(1s);
    Screenshot("redemption/SetProgressAfterPack");
    TapThrough(celebration, {});
    EXPECT_TRUE(Await(celebration));

    EXPECT_EQ(Requests("collections://variants/summary").size(), summaries + 1);
    ASSERT_TRUE(played && played->SetTracker);
    ASSERT_EQ(acquired.size(), 1u);
    // A card is new when every copy the user holds came out of this pack.
    QHash<QString, int> copies;
    for (const Collectibles::CollectibleModelPtr& card : acquired[0].Collectibles) {
        ++copies[card->Id()];
    }
    // A set of card ids for each variant, so two copies of one new card raise the variant's
    // progress by one, not by two. Cards without a set are passed over.
    QHash<QString, QSet<QString>> newPerVariant;
    for (const Collectibles::CollectibleModelPtr& card : acquired[0].Collectibles) {
        if (card->Set() && card->OwnedCount() <= copies.value(card->Id())) {
            newPerVariant[card->Set()->VariantId].insert(card->Id());
        }
    }
    const QList<Sets::SetProgressDataStore> stores = Await(played->SetTracker->GetExecuteTask());
    int grown = 0;
    for (const Sets::SetProgressDataStore& store : stores) {
        for (const auto& variant : store.VariantData) {
            // A variant that gained no new card is not in the hash; value() then gives an empty
            // set, and its progress change has to be 0.
            EXPECT_EQ(variant->ProgressChange(),
                      static_cast<int>(newPerVariant.value(variant->VariantId()).size()))
                << variant->VariantId().toStdString();
            grown += variant->ProgressChange() > 0 ? 1 : 0;
        }
    }
    // Without this the loop above would also pass if no variant had changed, or if the tracker had
    // returned nothing at all.
    EXPECT_GT(grown, 0);
}

TEST_F(Celebration, OneLeftBeforeItsSetProgressArrivesTakesThatProgressSafelyAfterwards) {
    const size_t summaries = Requests("collections://variants/summary").size();
    // The hold must be in place before the acquisition starts, since it applies to the next
    // request for this endpoint. The test then waits until that request has been made, so the
    // celebration is ended while the answer is really outstanding.
    sandbox.HoldNext("collections://variants/summary");
    const Task<bool> celebration =
        RedemptionAcquisitionHelper::AcquireAsync(Claim(R"({"packs": {"pack-elite": 1}})"), false, nullptr);
    WaitUntilTrue("the progress is asked for",
                  [&] { return Requests("collections://variants/summary").size() > summaries; });
    RedemptionCelebrationManager::Instance()->ForceComplete();
    WaitUntilTrue("the celebration ends", [&] { return !celebration.IsRunning(); });
    // The celebration's steps are gone; the progress that one of them waited for comes now.
    sandbox.ReleaseAnswers();
    // Gives the late answer time to arrive and be handled while the test still runs; a crash in
    // that handling would show here.
    StepTime(2s);
    EXPECT_FALSE(Await(celebration));
}

TEST_F(Celebration, AnUpgradeShowsEachCardLargeCountingDownAndEndsWithTheirList) {
    const auto cards = Collectibles::CollectibleManager::Instance();
    const auto page = Await(cards->GetCollectiblesByIdAndProfileAsync(
        {"card-1", "card-2", "card-3", "card-4", "card-5"}, QString()));
    ASSERT_TRUE(page && page->Cards.size() == 5);
    const auto data = std::make_shared<RedemptionCelebrationData>();
    data->Upgradables = page->Cards;
    const Task<bool> celebration = RedemptionCelebrationManager::Instance()->PlayAsync(data);
    WaitFor("UpgradeStep");
    StepTime(1s);
    Screenshot("redemption/UpgradeStep");
    EXPECT_EQ(TextOf("UpgradeCount"), "5");
    const Ref<UpgradeRedemptionSequenceController> reveals =
        Find<SceneObject>("UpgradeStep")->GetComponentInChildren<UpgradeRedemptionSequenceController>();
    ASSERT_TRUE(reveals);
    // Before the first tap the count of all five cards shows, and the first three are already
    // built.
    EXPECT_EQ(reveals->PreparedIndexes(), QList<int>({0, 1, 2})) << "three cards are built ahead";

    // Each card counts the ones still to come after it, and has the card three places on built. Each
    // celebrates as it lands, and the taps come once it is over.
    TapCelebration();
    StepTime(3s);
    EXPECT_EQ(TextOf("UpgradesLeft"), "4");
    // Landing on card 0 builds card 3, while card 0 itself stays because it is on show. The number
    // left is 5 - 1 - index, so index 0 shows 4 and index 4 shows 0.
    EXPECT_EQ(reveals->PreparedIndexes(), QList<int>({0, 1, 2, 3}));
    Screenshot("redemption/upgrade-card");
    for (const char* remaining : {"3", "2", "1", "0"}) {
        TapCelebration();
        StepTime(3s);
        EXPECT_EQ(TextOf("UpgradesLeft"), remaining);
    }
    // At index 4 there is no card left to build ahead and the four before it have been dropped,
    // which leaves the last card alone.
    EXPECT_EQ(reveals->PreparedIndexes(), QList<int>({4})) << "each card goes as soon as it has left";

    // This tap leaves the last card and brings the list that closes the step.
    TapCelebration();
    StepTime(1.5s);
    const Ref<UpgradeRedemptionSummary> summary =
        Find<SceneObject>("UpgradeStep")->GetComponentInChildren<UpgradeRedemptionSummary>();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->RowCount(), 5);
    // Dividers stand between rows only, so five rows have four.
    EXPECT_EQ(summary->DividerCount(), 4);
    EXPECT_EQ(CountSeen("UpgradedCardName"), 5);
    // Valid indexes run from 0 to 4. Asking for 5 is allowed and yields 0, and NextSequence then
    // reports that nothing follows.
    EXPECT_EQ(reveals->SetIndex(5), 0) << "past the last card there is nothing to show";
    EXPECT_FALSE(reveals->NextSequence());
    Screenshot("redemption/upgrade-summary");
    TapThrough(celebration, {});
    EXPECT_TRUE(Await(celebration));
}

TEST_F(Celebration, AFailedLooseCardFetchStillDeliversTheOpenedPack) {
    const RedemptionResponseDataPtr claim =
        Claim(R"({"packs": {"pack-elite": 1}, "collectibles": {"card-3": 1}})");
    // Home's award spotlight, below the fold, fetches its cards only as the screen scrolls to it: once home
    // has settled, the failure is meant for the claim's own fetch.
    StepTime(2s);
    sandbox.FailNext("collectibles://collectible_binder/find");
    // Both lines are announced before the acquisition that causes them: one from the card service,
    // one from the helper that carries on without the loose card.
    ExpectProblem("CollectibleService failed to retrieve binder collectibles");
    ExpectProblem("RedemptionAcquisitionHelper.Acquire() Unable to fetch the claim's cards");
    const Task<bool> celebration = RedemptionAcquisitionHelper::AcquireAsync(claim, false, nullptr);
    // The card service tells of its failure; the pack is celebrated all the same.
    Tap(Term("Common/Ok"));
    TapThrough(celebration, {"PackStep"});
    EXPECT_TRUE(Await(celebration));
    ASSERT_EQ(acquired.size(), 1u);
    // Five cards are the pack's own; card-3, whose fetch failed, is not among them.
    EXPECT_EQ(acquired[0].Collectibles.size(), 5);
}

TEST_F(Celebration, TheBackKeyEndsItAndTheCallerCarriesOn) {
    const Task<bool> celebration =
        RedemptionAcquisitionHelper::AcquireAsync(Claim(R"({"gems": 20, "xp": 50})"), false, nullptr);
    WaitFor("GemStep");
    PressBack();
    WaitUntilTrue("the celebration ends", [&] { return !celebration.IsRunning(); });
    // The back key ends the whole celebration, not just the gem step, so the experience step is
    // never reached. The task still yields true, in contrast to ForceComplete, and the gems are
    // delivered.
    EXPECT_TRUE(Await(celebration));
    EXPECT_FALSE(Sees("XpStep"));
    ASSERT_EQ(acquired.size(), 1u);
    EXPECT_EQ(acquired[0].Gems, 20);
}

TEST_F(Celebration, LeavingForAnotherScreenEndsItWithFalseAndStillAnnouncesTheClaim) {
    const Task<bool> celebration =
        RedemptionAcquisitionHelper::AcquireAsync(Claim(R"({"coins": 40})"), false, nullptr);
    WaitFor("CoinStep");
    RedemptionCelebrationManager::Instance()->ForceComplete();
    WaitUntilTrue("the celebration ends", [&] { return !celebration.IsRunning(); });
    // False tells the caller that the user has gone elsewhere. The claim is still announced once
    // and the end reported once, since the rewards were granted before anything was played.
    EXPECT_FALSE(Await(celebration));
    EXPECT_EQ(acquired.size(), 1u);
    EXPECT_EQ(Analytics().Count(EndOfCelebration), 1);
}

TEST_F(Celebration, TicketsAloneAreDeliveredAndAnEmptyClaimIsNot) {
    const Task<bool> tickets =
        RedemptionAcquisitionHelper::AcquireAsync(Claim(R"({"tickets": 2})"), false, nullptr);
    // No tap is needed here: a claim of tickets alone ends by itself and is announced with a true
    // result.
    WaitUntilTrue("the tickets are delivered", [&] { return !tickets.IsRunning(); });
    EXPECT_TRUE(Await(tickets));
    EXPECT_EQ(acquired.size(), 1u);

    ExpectProblem("No packs or currency came from this redemption!");
    const Task<bool> nothing = RedemptionAcquisitionHelper::AcquireAsync(Claim("{}"), false, nullptr);
    WaitUntilTrue("the empty claim ends", [&] { return !nothing.IsRunning(); });
    EXPECT_FALSE(Await(nothing));
    // Still the one event of the tickets: the empty claim yields false, logs its problem and
    // announces nothing.
    EXPECT_EQ(acquired.size(), 1u);
}

TEST_F(Celebration, AContainerWithoutATemplateIsLeftOutAndTheRestStillPlays) {
    ExpectProblem("Could not find template[Unknown, ], default[]");
    ExpectProblem("Could not find template [Unknown, ][Vexlin.Redemption.ContainerRedemptionSequence]");
    const auto data = std::make_shared<RedemptionCelebrationData>();
    // Two containers go in and one step comes out. "Unknown" matches no template, logs the two
    // problems above and is dropped; "none" plays as LooseCardsStep, even with an empty card list.
    data->CollectibleContainers = {std::make_shared<ContainerRedemptionSequenceData>(
                                       QList<Collectibles::CollectibleModelPtr>(), "Unknown", "", ""),
                                   std::make_shared<ContainerRedemptionSequenceData>(
                                       QList<Collectibles::CollectibleModelPtr>(), "none", "", "")};
    const Task<bool> celebration = RedemptionCelebrationManager::Instance()->PlayAsync(data);
    TapThrough(celebration, {"LooseCardsStep"});
    EXPECT_TRUE(Await(celebration));
}

TEST_F(Celebration, ASecondCelebrationEndsTheFirstAndEachEndsOnce) {
    // The first data carries 30 coins and the second 15 gems, so the step on show tells which of
    // the two is playing.
    const auto first = std::make_shared<RedemptionCelebrationData>(30, 0, 0, 0, std::nullopt, nullptr);
    const auto second = std::make_shared<RedemptionCelebrationData>(0, 15, 0, 0, std::nullopt, nullptr);
    const Ref<RedemptionCelebrationManager> manager = RedemptionCelebrationManager::Instance();
    const Task<bool> earlier = manager->PlayAsync(first);
    WaitFor("CoinStep");
    const Task<bool> later = manager->PlayAsync(second);
    WaitFor("GemStep");
    WaitUntilTrue("the first celebration ends", [&] { return !earlier.IsRunning(); });
    EXPECT_TRUE(NavigationManager::NavigationLocked());
    TapThrough(later, {});
    // Being replaced by another celebration counts as a normal end: the earlier task yields true,
    // not the false of a forced one.
    EXPECT_TRUE(Await(earlier));
    EXPECT_TRUE(Await(later));
    // The first ending leaves the second celebration's lock in place.
    EXPECT_EQ(completedWhileLocked, (std::vector<bool>{true, false}));
    EXPECT_FALSE(NavigationManager::NavigationLocked());
    EXPECT_EQ(Analytics().Count(EndOfCelebration), 2);
}

} // namespace
} // namespace Vexlin::Testing
