/*
 * Feeds campaign news to the toasters the way the socket would and reads back what they do. A JSON
 * message is parsed by PopulateData, sent as a WebSocketEvent through the global dispatcher, and
 * then observed in the state of the ToasterManager and the queue, active item and display time of
 * the ToasterController. Menu, guide and navigation lock events decide whether toasters may show,
 * so their order matters. The parsing tests need just a bare launch, while the display tests call
 * Open first. The last two tests drive a WebSocketManager directly, against a silent local server
 * and with the socket switched off.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/records/Json.h"
#include "tests/support/app/Journey.h"
#include "ui/guide/GuideEvents.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/bars/NavMenuToggleEvent.h"
#include "ui/toasters/ToasterController.h"
#include "ui/toasters/ToasterManager.h"
#include "ui/toasters/ToasterPorts.h"
#include "ui/toasters/WebSocketManager.h"

#include "engine/time/Clock.h"

#include <QTcpServer>

namespace Vexlin::Testing {
namespace {

using State = ToasterStates::State;

/// A message of the socket with the given lists of campaign news.
std::shared_ptr<const WebSocketEventModel> Message(const QString& campaignNews) {
    // The argument is pasted between the inner braces, so it has to be key and value pairs joined
    // by commas, without braces of its own. Input that cannot be parsed gives a null pointer.
    return WebSocketManager::PopulateData(R"({"campaign_event_data": {)" + campaignNews + "}}");
}

const QString TierCompleted = R"("tier_completed": [{"campaign_id": "c1", "campaign_title": "Spring Drop",
    "deeplink": "store", "tier_id": "t2", "tier_number": 2}])";
const QString RequirementCompleted =
    R"("requirement_completed": [{"campaign_id": "c1", "campaign_title": "Spring Drop",
    "deeplink": "store", "tracked_type": "pack", "required_count": 3, "completed_count": 3}])";
// The counts and the title are left out on purpose of the parsing test, which reads the missing
// counts back as "0".
const QString RequirementStarted =
    R"("requirement_started": [{"campaign_id": "c1", "tracked_type": "pack"}])";
const QString Joined = R"("campaign_joined": [{"campaign_id": "c1", "campaign_title": "Spring Drop"}])";

class Toasters : public Journey {
protected:
    void Open() {
        LaunchBare();
        NorkaPlayerPrefs::FtueCompleted.SetValue(true);
        ShowScene("Toasters");
        manager = ToasterManager::Instance();
        controller = Scenes::FindComponent<ToasterController>();
        ASSERT_TRUE(manager && controller);
        // The listener is added after the scene is up, so the list holds changes made after Open
        // and not the states passed through during launch.
        GlobalEventDispatcher::Dispatcher().AddListener<ToasterStateChangedEvent>(
            &listening, [this](const ToasterStateChangedEvent& event) { published.append(event.State); });
    }

    void Receive(const QString& campaignNews) {
        // The event is dispatched at once, but the frames after it let the controller take the
        // toasters up before a test looks at them.
        GlobalEventDispatcher::Dispatcher().Dispatch(WebSocketEvent(Message(campaignNews)));
        StepFrames();
    }

    // A handshake that the peer never answers is not work that a frame should wait for.
    QStringList AwaitedWork() override {
        QStringList work = Journey::AwaitedWork();
        // Work is recognised by its label, so the entries that start with "WebSocket " drop out
        // and stepping a frame no longer waits for them. The rest of the list stays awaited.
        if (ignoresHandshakes) {
            work.removeIf([](const QString& label) { return label.startsWith("WebSocket "); });
        }
        return work;
    }

    bool ignoresHandshakes = false;
    Ref<ToasterManager> manager;
    Ref<ToasterController> controller;
    struct Listener : LifetimeOwner {
    } listening;
    // States in the order they were announced. Tests compare the whole list, so a surplus or
    // repeated change fails them too.
    QList<State> published;
};

TEST_F(Toasters, AreMadeFromMessagesInTheOrderOfTheirKinds) {
    LaunchBare();
    const auto tierOnly = Message(TierCompleted);
    ASSERT_TRUE(tierOnly && tierOnly->CampaignEventModel);
    ASSERT_EQ(tierOnly->CampaignEventModel->Toasters.size(), 1);
    const IToasterPtr tier = tierOnly->CampaignEventModel->Toasters.first();
    EXPECT_EQ(tier->Panel(), ToasterKinds::PanelType::CTA);
    EXPECT_EQ(tier->Icon(), ToasterKinds::IconType::CampaignTierComplete);
    EXPECT_EQ(tier->IncreasedActivity(), ActivityType::Campaigns);
    // Analytics are one flat list of alternating keys and values: three shared pairs first, then
    // the pairs of this kind. The number 2 from the JSON arrives as the text "2".
    EXPECT_EQ(tier->AnalyticsData(),
              QStringList({"campaign_id", "c1", "campaign_title", "Spring Drop", "deeplink", "store",
                           "campaign_tier_id", "t2", "campaign_tier_number", "2"}));
    EXPECT_FALSE(tierOnly->CampaignEventModel->JoinedModels);

    // The keys come in any order; the toasters do not.
    const auto all =
        Message(Joined + "," + TierCompleted + "," + RequirementCompleted + "," + RequirementStarted);
    ASSERT_TRUE(all && all->CampaignEventModel);
    const QList<IToasterPtr>& toasters = all->CampaignEventModel->Toasters;
    // The input order is joined, tier, requirement completed, requirement started. The output
    // order is started, requirement completed, tier, joined, so the indexes below follow the kind
    // and not the text.
    ASSERT_EQ(toasters.size(), 4);
    EXPECT_EQ(toasters[0]->Icon(), ToasterKinds::IconType::None);
    EXPECT_EQ(toasters[0]->Panel(), ToasterKinds::PanelType::Standard);
    // Skipping six strings passes over the three shared pairs and leaves the ones that belong to a
    // requirement.
    EXPECT_EQ(toasters[0]->AnalyticsData().mid(6),
              QStringList({"campaign_tracked_type", "pack", "campaign_required_count", "0",
                           "campaign_completed_count", "0"}));
    EXPECT_EQ(toasters[1]->Icon(), ToasterKinds::IconType::CampaignRequirementComplete);
    EXPECT_EQ(toasters[2]->Icon(), ToasterKinds::IconType::CampaignTierComplete);
    // A joined toaster adds no pairs of its own, so its list has just the base size, and it raises
    // no activity count.
    EXPECT_EQ(toasters[3]->AnalyticsData().size(), WebSocketCampaignBaseModel::ANALYTICS_LIST_SIZE);
    EXPECT_EQ(toasters[3]->IncreasedActivity(), std::nullopt);
}

TEST_F(Toasters, AreNotMadeFromMessagesWithoutCampaignNewsOrBrokenOnes) {
    LaunchBare();
    const auto plain = WebSocketManager::PopulateData(R"({"something_else": 1})");
    // Valid JSON without the campaign key still gives a model, with an empty campaign part. That
    // differs from the null result for broken input below.
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->CampaignEventModel);

    ExpectProblem("Failed to parse WebSocketEventDTO from JSON");
    // This is well-formed JSON with a number where a list belongs, which is rejected as a whole
    // just like text that is no JSON.
    EXPECT_FALSE(WebSocketManager::PopulateData(R"({"campaign_event_data": {"tier_completed": 3}})"));
    EXPECT_FALSE(WebSocketManager::PopulateData("not json"));
}

TEST_F(Toasters, ShowOneAtATimeForTheirTimeAndPauseWhileNavigationIsLocked) {
    Open();
    Receive(RequirementCompleted + "," + TierCompleted + "," + Joined);
    // The count takes in the toasters still waiting behind the active one, which is why it is
    // three while a single one has its turn.
    EXPECT_EQ(controller->GetVisibleItemCount(), 3);
    EXPECT_TRUE(Sees("ToasterClearAll"));
    StepTime(4s);

    NavigationManager::NavigationLockedEvent.Raise();
    EXPECT_EQ(manager->GetCurrentState(), State::Paused);
    // The remaining time is read after the lock and must be the same ten seconds later, which
    // shows that the timer stands still instead of the toaster merely staying in view.
    const float left = controller->CurrentDisplayTime();
    StepTime(10s);
    EXPECT_FLOAT_EQ(controller->CurrentDisplayTime(), left);
    NavigationManager::NavigationUnlockedEvent.Raise();

    // Unlocked time adds up to 4 + 4.5 = 8.5 seconds, with the 10 locked ones left out. That ends
    // the first toaster, so two remain and the display time has started again near its full value.
    StepTime(4.5s);
    EXPECT_EQ(controller->GetVisibleItemCount(), 2);
    EXPECT_NEAR(controller->CurrentDisplayTime(), ToasterController::DEFAULT_DISPLAY_TIME, 0.5);
    EXPECT_EQ(published, QList<State>({State::Paused, State::Active}));

    // Closing the active one of two hides the button at once and activates the other.
    StepTime(8.5s);
    // Another 8.5 seconds have used up the second toaster. The tap closes the last one, and with
    // nothing behind it no item is active half a second later.
    ASSERT_EQ(controller->GetVisibleItemCount(), 1);
    Tap("ToasterClose");
    StepTime(0.5s);
    EXPECT_FALSE(controller->ActiveItem());
}

TEST_F(Toasters, AGuideHoldsThemFromItsStartToItsEndAndOneThatNeverStartedTakesNothingAway) {
    Open();
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    const auto guide = [](const char* type) {
        Guide::GuideDefinition definition;
        definition.GuideType = type;
        return std::make_shared<const Guide::GuideDefinitionModel>(definition);
    };
    // The model is kept so that the start and the end carry the same object, while the "Trade"
    // guide dispatched between them is a different one.
    const Guide::GuideDefinitionModelPtr running = guide("FTUE");
    bus.Dispatch(Guide::GuideStartedEvent(running));
    Receive(TierCompleted);
    EXPECT_FALSE(controller->ActiveItem());

    // A guide without steps finishes without having started.
    bus.Dispatch(Guide::GuideCompleteEvent(guide("Trade")));
    // The end of the other guide leaves the state as it was, and only the end of the running one
    // releases the toaster received meanwhile.
    EXPECT_EQ(manager->GetCurrentState(), State::Hidden);
    bus.Dispatch(Guide::GuideCompleteEvent(running));
    EXPECT_EQ(manager->GetCurrentState(), State::Active);
    EXPECT_TRUE(controller->ActiveItem());
}

TEST_F(Toasters, WaitWhileHiddenAndCountUnmatchedEndsAsNothing) {
    Open();
    // An end without its start must not let toasters through during a later start.
    GlobalEventDispatcher::Dispatcher().Dispatch(NavMenuToggleEvent(false));
    // A plain counter would have gone to -1 with the unmatched end and back to 0 here, which would
    // read as nothing hiding the toasters. The expected state is Hidden, so the earlier end must
    // count as nothing.
    GlobalEventDispatcher::Dispatcher().Dispatch(NavMenuToggleEvent(true));
    NavigationManager::NavigationLockedEvent.Raise();
    // The menu is open and navigation is locked at the same time, and Hidden wins over Paused.
    EXPECT_EQ(manager->GetCurrentState(), State::Hidden);
    Receive(TierCompleted);
    EXPECT_EQ(controller->QueuedCount(), 1);
    EXPECT_FALSE(controller->ActiveItem());

    // The lock goes first while the menu is still open, so the state stays Hidden until the menu
    // closes. That is why no Paused appears in the published list.
    NavigationManager::NavigationUnlockedEvent.Raise();
    GlobalEventDispatcher::Dispatcher().Dispatch(NavMenuToggleEvent(false));
    EXPECT_EQ(manager->GetCurrentState(), State::Active);
    EXPECT_EQ(controller->QueuedCount(), 0);
    EXPECT_TRUE(controller->ActiveItem());
    EXPECT_EQ(published, QList<State>({State::Hidden, State::Active}));

    AppSettings::SetValueForSetting(AppSettings::TOASTERS_ENABLED, false);
    GlobalEventDispatcher::Dispatcher().Dispatch(NavMenuToggleEvent(true));
    // With the setting off, news is dropped and not stored for later: the same hidden state queued
    // one toaster above and queues none here.
    Receive(Joined);
    EXPECT_EQ(controller->QueuedCount(), 0);
}

TEST_F(Toasters, AskForTheCampaignCountOnlyWhenItsBadgeShowsNone) {
    Open();
    struct Refresh {
        std::optional<int> cached;
        int change;
    };
    // Two of the three toasters received raise the campaign count. An unknown or zero cached count
    // gives a change of 2, while a cached 4 gives 0. The refresh is still requested in that last
    // case, since an unset change would not equal 0.
    for (const Refresh& refresh : {Refresh{std::nullopt, 2}, Refresh{0, 2}, Refresh{4, 0}}) {
        std::optional<int> change;
        ToasterPorts::GetCachedActivityCount = [&](ActivityType) { return refresh.cached; };
        ToasterPorts::RefreshActivity = [&](ActivityType type, int by, bool force) {
            EXPECT_EQ(type, ActivityType::Campaigns);
            EXPECT_TRUE(force);
            change = by;
        };
        Receive(RequirementCompleted + "," + TierCompleted + "," + RequirementStarted);
        EXPECT_EQ(change, refresh.change);
    }
    // The hooks are global and hold references to locals of the loop, so they are emptied before
    // anything else can call them.
    ToasterPorts::GetCachedActivityCount = {};
    ToasterPorts::RefreshActivity = {};
}

TEST_F(Toasters, WaitForTheSocketNoLongerThanAsked) {
    // It takes the connection and never answers the handshake.
    QTcpServer silent;
    // No port is given, so the system picks a free one, which is then read back for the address in
    // the settings.
    silent.listen(QHostAddress::LocalHost);
    const QString port = QString::number(silent.serverPort());
    ignoresHandshakes = true;
    LaunchBare({.settings = "[WebSockets]\nEnabled = true\nurl = wss://127.0.0.1:" + port + "/events\n"});
    const auto manager = SceneObject::Create("Socket")->AddComponent<WebSocketManager>();
    // Before startup there is no connection to wait for, so the answer is no and the state does
    // not move.
    EXPECT_FALSE(Await(manager->WaitForConnect(3)));
    EXPECT_EQ(manager->State(), "Uninitialized");

    // Startup succeeds without waiting for the connection, which is still in progress two frames
    // later.
    EXPECT_TRUE(Await(manager->StartupAsync()));
    StepFrames(2);
    ASSERT_EQ(manager->State(), "Connecting");
    ExpectProblem("Failed to wait for Connect maxWaitSec=3");
    // The limit is measured on the real clock: the wait has to end between 2.9 and 3.1 seconds
    // after it began.
    const double started = Clock::RealTime();
    EXPECT_FALSE(Await(manager->WaitForConnect(3)));
    EXPECT_NEAR(Clock::RealTime() - started, 3, 0.1);
}

TEST_F(Toasters, NeedNoSocketWhileItIsSwitchedOff) {
    LaunchBare({.settings = "[WebSockets]\nEnabled = false\n"});
    const auto manager = SceneObject::Create("Socket")->AddComponent<WebSocketManager>();
    // Being switched off is not a failure: startup reports success, yet a wait for the connection
    // gives false and no connecting state is entered.
    EXPECT_TRUE(Await(manager->StartupAsync()));
    EXPECT_FALSE(Await(manager->WaitForConnect(3)));
    EXPECT_EQ(manager->State(), "Uninitialized");
}

} // namespace
} // namespace Vexlin::Testing
