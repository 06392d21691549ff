/*
 * Pushes campaign messages down the sandbox's socket and watches the toasters queue, show, wait
 * and close, then drops or refuses the socket to see when it is opened again. The tests sign in
 * first and go on once a socket is open, since a pushed message needs an open one to arrive. One
 * Progress message makes two toasters, which is where the counts of two come from.
 */
#include "cards/inspect/InspectModeTypes.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
#include "features/campaigns/data/CampaignService.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "ui/navigation/bars/NavMenuToggleEvent.h"
#include "ui/toasters/ToasterController.h"
#include "ui/toasters/ToasterManager.h"
#include "ui/toasters/WebSocketManager.h"

#include <boost/json.hpp>

namespace Vexlin::Testing {
namespace {

namespace json = boost::json;

// Socket connects are recorded under this name like other requests, so attempts can be counted,
// refused and checked for their status.
constexpr auto SocketEndpoint = "socket://events";

// Holds the fields that the kinds of campaign news share; Progress adds to copies of it what a
// requirement or a tier needs besides.
json::object Campaign(const char* title) {
    return {{"campaign_id", "spring-drop"}, {"campaign_title", title}, {"deeplink", "store"}};
}

/// A message with one completed requirement and one completed tier.
json::value Progress() {
    json::object requirement = Campaign("Spring Drop");
    requirement["tracked_type"] = "pack";
    requirement["required_count"] = 3;
    requirement["completed_count"] = 3;
    json::object tier = Campaign("Spring Drop");
    tier["tier_id"] = "tier-2";
    tier["tier_number"] = 2;
    // The tier key stands before the requirement key, the reverse of the order in which the
    // toasters show. The first test relies on that difference, so keep it when changing the
    // message.
    return {{"campaign_event_data",
             {{"tier_completed", json::array{tier}}, {"requirement_completed", json::array{requirement}}}}};
}

class Toasters : public CelebrationTaps {
protected:
    // The name on screen does not prove that the socket is up, as it opens separately. Without the
    // second wait a test could push its message before anything listens.
    void SignIn() {
        LaunchSignedIn();
        WaitFor("Seasoned Collector");
        WaitUntilTrue("the socket is open", [this] { return sandbox.OpenSocketCount() == 1; });
    }

    static Ref<ToasterController> Controller() { return Scenes::FindComponent<ToasterController>(); }

    // Filled in with 2, the tier_number that Progress sends. Change one without the other and the
    // waits for this text would run out.
    const QString tierText = I2Loc::Get("Notifications/TOASTER_CAMPAIGN_TIER_COMPLETED", {2});
};

TEST_F(Toasters, ShowTheCampaignNewsOneAtATimeAndFollowTheirLinks) {
    SignIn();
    StepTime(1s);
    EXPECT_EQ(LogLines().filter("CreateSocket").size(), 1) << "a sign-in at start-up opens one socket";
    // 101 is HTTP's "Switching Protocols", the answer to a WebSocket handshake that succeeded.
    EXPECT_EQ(sandbox.Requests(SocketEndpoint).back().status, 101);
    EXPECT_EQ(sandbox.PushEvent(Progress()), 1);

    // The requirement comes before the tier, whatever the order of the keys.
    WaitFor(Locator::Containing(
        I2Loc::Get("Notifications/TOASTER_CAMPAIGN_REQUIREMENT_COMPLETED", {""}).trimmed()));
    WaitFor("ToasterClearAll");
    // Both toasters count as received as soon as the queue may show them, though the second is not
    // on screen yet.
    EXPECT_EQ(Analytics().Count("toaster.received"), 2);
    StepTime(1s);
    Screenshot("toasters/two");

    // With the second stepped above, this gives the first toaster 8.5 seconds, enough for it to
    // close by itself and make way for the tier's.
    StepTime(7.5s);
    WaitFor(tierText);
    StepTime(1s);
    // The clear-all button goes once a single toaster is left.
    EXPECT_FALSE(Sees("ToasterClearAll"));
    EXPECT_EQ(Analytics().Count("toaster.close_automatically"), 1);
    Screenshot("toasters/tier");

    Tap("ToasterActionButton");
    WaitUntilGone(tierText);
    EXPECT_EQ(Analytics().Count("toaster.deeplink"), 1);
    EXPECT_TRUE(Analytics().Metadata("toaster.deeplink").contains("'campaign_tier_number':'2'"));
}

// A returning collector's home joins the campaigns that start on their own as it first opens, and the news of
// the joining comes over the socket at once: the toasters must already be listening.
TEST_F(Toasters, ShowTheNewsOfACampaignThatHomeJoinsAsItFirstOpens) {
    constexpr auto AutoJoin = Campaigns::CampaignService::CAMPAIGN_AUTO_JOIN_ENDPOINT;
    EarlierRun([this] { SignIn(); });
    // The record of requests runs on across launches, so later counts are measured from here: with
    // 2 joins from the earlier run, start-up's makes 3.
    const size_t earlier = sandbox.Requests(AutoJoin).size();
    Launch();
    // The first is start-up's, as it reports the collector active, before any screen opens.
    WaitUntilTrue("start-up joins the campaigns",
                  [&] { return sandbox.Requests(AutoJoin).size() == earlier + 1; });
    // Set only after start-up's own join has gone through; placed earlier, the hold would catch
    // that one instead of home's.
    sandbox.HoldNext(AutoJoin);
    WaitUntilTrue("home joins them", [this] { return sandbox.HeldAnswerCount() == 1; });
    const json::value joined{
        {"campaign_event_data", {{"campaign_joined", json::array{Campaign("Spring Drop")}}}}};
    // Pushed while home's join is still unanswered, so the news overtakes the answer. A result of
    // 1 means that the socket was open by then.
    EXPECT_EQ(sandbox.PushEvent(joined), 1);
    sandbox.ReleaseAnswers();
    WaitFor(I2Loc::Get("Notifications/TOASTER_CAMPAIGN_JOINED_TITLE"));
    EXPECT_EQ(Analytics().Count("toaster.received"), 1);
}

TEST_F(Toasters, WaitWhileTheMenuIsOpenAndClearAllAtOnce) {
    SignIn();
    GlobalEventDispatcher::Dispatcher().Dispatch(NavMenuToggleEvent(true));
    sandbox.PushEvent(Progress());
    WaitUntilTrue("the toasters wait", [] { return Controller()->QueuedCount() == 2; });
    // Longer than the 8.5 seconds in which a shown toaster closes in the first test, so a toaster
    // that did not wait would have come and gone, and been counted.
    StepTime(10s);
    EXPECT_FALSE(Sees(tierText));
    EXPECT_EQ(Analytics().Count("toaster.received"), 0);

    GlobalEventDispatcher::Dispatcher().Dispatch(NavMenuToggleEvent(false));
    WaitFor("ToasterClearAll");
    EXPECT_EQ(Analytics().Count("toaster.received"), 2);
    Tap("ToasterClearAll");
    StepTime(1s);
    EXPECT_FALSE(Sees("ToasterClose"));
    EXPECT_EQ(Analytics().Count("toaster.close_all"), 1);
}

TEST_F(Toasters, WaitWhileACelebrationOrInspectModeHoldsTheScreen) {
    using Redemption::RedemptionCelebrationData;
    SignIn();
    // The task is kept, not awaited, because the celebration has to stay on screen while the
    // message arrives; the taps further down bring it to its end.
    const Task<bool> celebration = Redemption::RedemptionCelebrationManager::Instance()->PlayAsync(
        std::make_shared<RedemptionCelebrationData>(50, 0, 0, 0, std::nullopt, nullptr));
    StepTime(1s);
    sandbox.PushEvent(Progress());
    WaitUntilTrue("the toasters wait", [] { return Controller()->QueuedCount() == 2; });
    StepTime(2s);
    EXPECT_EQ(Analytics().Count("toaster.received"), 0);
    EXPECT_FALSE(Sees("ToasterClearAll"));

    // The limit on taps lets a celebration that never ends fail at the assertion below instead of
    // looping for ever.
    for (int taps = 0; !celebration.IsCompleted() && taps < TapsToEnd; ++taps) {
        TapCelebration();
        StepTime(1s);
    }
    ASSERT_TRUE(celebration.IsCompleted());
    WaitFor("ToasterClearAll");
    EXPECT_EQ(Analytics().Count("toaster.received"), 2);

    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.Dispatch(InspectMode::InspectModeOpenedEvent{});
    // Read straight after the dispatch with no time stepped, so the manager has to change state
    // within the Dispatch call itself.
    EXPECT_EQ(ToasterManager::Instance()->GetCurrentState(), ToasterManager::State::Hidden);
    bus.Dispatch(InspectMode::InspectModeClosedEvent{});
    EXPECT_EQ(ToasterManager::Instance()->GetCurrentState(), ToasterManager::State::Active);
}

TEST_F(Toasters, ADroppedSocketIsTriedFourTimesFiveSecondsApart) {
    SignIn();
    const size_t connects = sandbox.Requests(SocketEndpoint).size();
    sandbox.FailNext(SocketEndpoint, 403, 0, SandboxProcess::Always);
    ExpectProblem("[WebSocket]");
    sandbox.CloseSockets();
    // Attempts fall due 5, 10, 15 and 20 seconds after the drop. At 4 seconds there is none, at 6
    // there is one, and at 66 there are still just four, although a dozen would have fitted.
    StepTime(4s);
    EXPECT_EQ(sandbox.Requests(SocketEndpoint).size(), connects);
    StepTime(2s);
    EXPECT_EQ(sandbox.Requests(SocketEndpoint).size(), connects + 1);
    StepTime(60s);
    EXPECT_EQ(sandbox.Requests(SocketEndpoint).size(), connects + 4);

    // Signing in again registers afresh, and a reopened socket may be lost again.
    sandbox.ClearFaults();
    WebSocketManager::Instance()->RegisterAsync();
    WaitUntilTrue("the socket is open again", [this] { return sandbox.OpenSocketCount() == 1; });
    sandbox.CloseSockets();
    // Six seconds cover the five-second wait before the first new attempt, which succeeds now that
    // the faults are cleared.
    StepTime(6s);
    WaitUntilTrue("it reconnects", [this] { return sandbox.OpenSocketCount() == 1; });
    EXPECT_EQ(WebSocketManager::Instance()->State(), "Open");

    // Withdrawn consent stops a reconnection that is waiting its turn.
    const size_t beforeDrop = sandbox.Requests(SocketEndpoint).size();
    sandbox.CloseSockets();
    // Disconnect comes 2 seconds into the five-second wait. Ten more seconds reach 12, well past
    // the moment the attempt was due, so an unchanged count shows that it was dropped.
    StepTime(2s);
    WebSocketManager::Instance()->Disconnect();
    StepTime(10s);
    EXPECT_EQ(sandbox.Requests(SocketEndpoint).size(), beforeDrop);
    EXPECT_EQ(WebSocketManager::Instance()->State(), "Uninitialized");
}

TEST_F(Toasters, AFirstConnectionThatFailsIsNotRetriedAndSigningOutCloses) {
    SignIn();
    sandbox.FailNext(SocketEndpoint, 403, 0, SandboxProcess::Always);
    ExpectProblem("[WebSocket]");
    const size_t before = sandbox.Requests(SocketEndpoint).size();
    WebSocketManager::Instance()->RegisterAsync();
    // Thirty seconds would hold six retries at the five-second spacing, so a single new connect
    // shows that a refused registration is left alone, unlike a socket that was open and then
    // dropped.
    StepTime(30s);
    EXPECT_EQ(sandbox.Requests(SocketEndpoint).size(), before + 1);
    sandbox.ClearFaults();

    WebSocketManager::Instance()->RegisterAsync();
    WaitUntilTrue("the socket is open again", [this] { return sandbox.OpenSocketCount() == 1; });
    AuthorizationManager::Instance()->LogOutCurrentUser();
    StepTime(1s);
    EXPECT_EQ(sandbox.OpenSocketCount(), 0);
}

} // namespace
} // namespace Vexlin::Testing
