/*
 * Runs whole guides in a launched app and checks what the player sees, which events go out and
 * what the server is told. A test opens the fixture, usually reaches a probe guide with a
 * dispatched interaction, waits for a step's text, and then closes, skips or interrupts it.
 * Results are read from the manager, from the event list the fixture fills and from the requests
 * the sandbox recorded. A running guide also changes state outside itself, such as the back button
 * and the static LockSequenceFlow, so several tests check that this state is released when the
 * guide ends.
 */
#include "core/localization/StringTables.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/startup/StartupPorts.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "tests/features/guide/GuideTest.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/ErrorPopupEvent.h"
#include "ui/scrolltools/ScrollPorts.h"

namespace Vexlin::Testing {
namespace {

using Redemption::RedemptionCelebrationManager;
using GuideManagerTest = GuideTest;

constexpr auto Skipped = GuideService::GUIDE_SKIP;

TEST_F(GuideManagerTest, AGuideRunsItsStepsOnceAndCountsItsReportsRatherThanItsSteps) {
    Open("[Guide]\nShowFTUEGuide = false\n");
    EXPECT_TRUE(manager->NotificationsCanBeActivated()) << "no first-time guide is configured";
    ASSERT_TRUE(manager->HasDiscoverableGuide("ProbeTips"));
    Reach("ProbeTips");
    EXPECT_TRUE(manager->InProgress());
    EXPECT_FALSE(BackButtonManager::IsBackEnabled());
    EXPECT_TRUE(ScrollPorts::GuideInProgress()) << "a pull to refresh waits for the guide";
    WaitFor(Locator::Term("FTUE/GUIDE_WELCOME_TITLE"));
    StepTime(1s);
    Screenshot("guide/full-screen-step");

    // Another guide's tap while one runs does nothing.
    Reach("ProbeClaim");
    // The list still holds one entry, so the second tap was neither started nor queued behind the
    // running guide.
    EXPECT_EQ(events, QStringList({"started ProbeTips"}));

    Close();
    // The quiet step completes at once, and the next tip takes its place after its delay.
    WaitFor(Locator::Term("FTUE/GUIDE_TRADE_TITLE"));
    Close();
    WaitFor(Locator::Term("FTUE/GUIDE_CLOSING_TITLE"));
    Close();
    WaitUntilTrue("the guide ends", [&] { return !manager->InProgress(); });
    // Three closes complete four steps, because step 1 is the quiet one and needs no tap.
    EXPECT_EQ(events, QStringList({"started ProbeTips", "step 0", "step 1", "step 2", "step 3",
                                   "complete ProbeTips"}));
    EXPECT_TRUE(BackButtonManager::IsBackEnabled());
    EXPECT_FALSE(ScrollPorts::GuideInProgress());

    // Reports are counted only after another second, so that requests still under way can reach
    // the sandbox.
    StepTime(1s);
    const std::vector<boost::json::value> reports = Reports();
    // This has to be an assertion that stops the test: the loop below indexes the three expected
    // rows by report, and a fourth report would read past the array.
    ASSERT_EQ(reports.size(), 3u);
    // Reports are numbered 1 to 3 without a gap although the steps run from 0 to 3. The finishing
    // report therefore carries 3, where counting steps would give 4, and it has an empty name with
    // completed set.
    const std::tuple<int, const char*, bool> expected[] = {
        {1, "probe.welcome", false}, {2, "probe.tip", false}, {3, "", true}};
    for (size_t index = 0; index < reports.size(); ++index) {
        const auto& [number, name, completed] = expected[index];
        // The id comes from the fixture, which appends the lower-cased type to a prefix: ProbeTips
        // becomes guide-probe-probetips.
        EXPECT_EQ(reports[index].at("guide_definition_id"), "guide-probe-probetips");
        EXPECT_EQ(reports[index].at("step_completed"), number);
        EXPECT_EQ(reports[index].at("step_name"), name);
        EXPECT_EQ(reports[index].at("completed"), completed);
    }

    // It ran once: a second tap, like one of a type nobody offers, does nothing.
    EXPECT_FALSE(manager->HasDiscoverableGuide("ProbeTips"));
    Reach("ProbeTips");
    // An interaction may carry no script at all, so the handler has to cope with null and leave
    // the manager idle.
    Bus().Dispatch(GuideInteractionEvent(nullptr));
    EXPECT_FALSE(manager->InProgress());
}

TEST_F(GuideManagerTest, AStoreStepShowsOnTheListedItemThatIsReadyAndCompletesWithANavigation) {
    Open();
    // The listener below hears the manager only if this is the very step object the running script
    // uses, not an equal copy.
    const Ref<GuideBlueprintSO> step = GuideAssets::Step("ProbeStoreStep");
    Reach("ProbeStore");
    StepTime(300ms);
    // The store's items come after the step began, and announce themselves.
    QStringList shown;
    // Declared after the list it helps to fill, so it is destroyed first.
    Listeners item;
    step->TriggerTooltip.Add(&item, [&](const Ref<GuideBlueprintSO>& triggered) {
        shown << (triggered == step ? "store step" : "another step");
    });
    // product-c is not one of the step's listed products, so its arrival must leave the step
    // waiting.
    Bus().Dispatch(ItemReadyEvent("product-c"));
    EXPECT_TRUE(shown.isEmpty());
    // An item that is listed shows it; the step waits only once.
    Bus().Dispatch(ItemReadyEvent("product-b"));
    Bus().Dispatch(ItemReadyEvent("product-a"));
    EXPECT_EQ(shown, QStringList({"store step"}));
    // Showing the tip does not complete the step; it stays in PROCESSING until a navigation
    // finishes.
    EXPECT_EQ(manager->StepProgression(), GuideManager::GuideStepProgress::PROCESSING);

    // Together with the first 300 ms this gives a wait for the product that was still running time
    // to raise its popup.
    StepTime(2s);
    EXPECT_FALSE(Sees(Locator::Term("Store/NO_PRODUCT_FOUND"))) << "the item came in time";
    // The second raise follows at once, before the closing step is on screen. If the store step
    // still listened, or the next one took the signal, the index would go past 1.
    NavigationManager::FinishedNavigatingEvent.Raise(nullptr);
    NavigationManager::FinishedNavigatingEvent.Raise(nullptr);
    WaitFor(Locator::Term("FTUE/GUIDE_CLOSING_TITLE"));
    EXPECT_EQ(manager->CurrentStep(), 1) << "two navigations complete the step once";
    StepTime(1s);
    // Only the store step has been reported, since the closing step is still open and the
    // finishing report goes out with its end.
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports().at(0).at("step_name"), "probe.store");
}

TEST_F(GuideManagerTest, AStoreStepWhoseProductNeverComesEndsTheGuideOnOk) {
    Open();
    Reach("ProbeStore");
    StepTime(1s);
    // Nothing is shown after one second: the popup belongs to a longer wait, which the next line
    // sits out.
    EXPECT_FALSE(Sees(Locator::Term("Store/NO_PRODUCT_FOUND")));
    WaitFor(Locator::Term("Store/NO_PRODUCT_FOUND"));
    // The popup alone does not end the guide; that takes the tap on Ok.
    EXPECT_TRUE(manager->InProgress());
    Tap(Locator::Term("Common/Ok"));
    EXPECT_FALSE(manager->InProgress());
    // No "step 0" appears between the two, because the guide is ended without its store step ever
    // counting as completed.
    EXPECT_EQ(events, QStringList({"started ProbeStore", "complete ProbeStore"}));
    EXPECT_TRUE(BackButtonManager::IsBackEnabled());
}

TEST_F(GuideManagerTest, AClaimStepHoldsCelebrationsBackUntilOneEndsAndAnEndedGuideReleasesThem) {
    Open();
    Reach("ProbeClaim");
    WaitFor(Locator::Term("FTUE/GUIDE_CLAIM_REWARD_TITLE"));
    // The flag is static and outlives the step, so whatever ends the step or the guide has to
    // clear it again.
    EXPECT_TRUE(RedemptionCelebrationManager::LockSequenceFlow);
    // This one event does two things: it releases the flag and completes the claim step, which
    // brings the closing step up without a tap.
    Bus().Dispatch(Redemption::RedemptionCelebrationCompletedEvent());
    EXPECT_FALSE(RedemptionCelebrationManager::LockSequenceFlow);
    WaitFor(Locator::Term("FTUE/GUIDE_CLOSING_TITLE"));
    Close();
    EXPECT_FALSE(manager->InProgress());

    // Any server-error popup ends a guide, and with it the hold of a claim step.
    RedemptionCelebrationManager::LockSequenceFlow = true;
    Reach("ProbeTips");
    WaitFor(Locator::Term("FTUE/GUIDE_WELCOME_TITLE"));
    // The error arrives at the welcome step, before any celebration has ended, so the flag set by
    // hand above can only be released by the guide's own ending.
    Bus().Dispatch(ErrorPopupEvent());
    EXPECT_FALSE(manager->InProgress());
    EXPECT_FALSE(RedemptionCelebrationManager::LockSequenceFlow);
}

TEST_F(GuideManagerTest, AStepWithNothingOnScreenToPointAtShowsItsWholeTipInTheMiddle) {
    Open();
    // The longer wording wraps further.
    StringTables::Instance()->SetCurrentLanguage("German");
    Reach("ProbeTracked");
    WaitFor(Locator::Term("FTUE/GUIDE_CLAIM_REWARD_SUBTITLE"));
    StepTime(1s);
    Screenshot("guide/tracked-in-the-middle");
    // Both rectangles are mapped to scene coordinates, because items with different parents cannot
    // be compared in their own.
    const auto rectOf = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    QQuickItem* body = Find<QQuickItem>(Locator::Term("FTUE/GUIDE_CLAIM_REWARD_SUBTITLE")).Get();
    // Climbs to the nearest ancestor that clips, as that is the item that would cut the text off.
    // Without one the pointer ends as null and the assertion below stops the test.
    QQuickItem* viewport = body->parentItem();
    while (viewport && !viewport->clip()) {
        viewport = viewport->parentItem();
    }
    ASSERT_NE(viewport, nullptr);
    EXPECT_TRUE(rectOf(viewport).contains(rectOf(body))) << "the wrapped words are cut off";
}

TEST_F(GuideManagerTest, ASkipEndsTheGuideOnceWhetherTheServerTookItOrNot) {
    AllowErrorLines();
    Open();
    // With no guide running the call must still finish, and it sends nothing.
    Await(manager->SkipGuide());
    EXPECT_TRUE(Requests(Skipped).empty()) << "no guide runs";

    Reach("ProbeTips");
    WaitFor(Locator::Term("FTUE/GUIDE_WELCOME_TITLE"));
    Await(manager->SkipGuide());
    // Index 0 is the right request only because the idle skip above left no entry.
    EXPECT_EQ(Requests(Skipped).at(0).body.contains(R"("guide_type":"ProbeTips")"), true);
    EXPECT_FALSE(manager->InProgress());
    EXPECT_FALSE(Sees(Locator::Term("FTUE/GUIDE_WELCOME_TITLE")));

    // Refused: the server-error popup ends it, once.
    Reach("ProbeClaim");
    WaitFor(Locator::Term("FTUE/GUIDE_CLAIM_REWARD_TITLE"));
    // Only the next skip request fails, so this has to be set directly before the call.
    sandbox.FailNext(Skipped);
    Await(manager->SkipGuide());
    StepFrames();
    EXPECT_FALSE(manager->InProgress());
    // The refused answer and the popup it raises could each end the guide, so exactly one
    // completion event is expected.
    EXPECT_EQ(events.filter("complete ProbeClaim").size(), 1);
    EXPECT_FALSE(RedemptionCelebrationManager::LockSequenceFlow);
}

TEST_F(GuideManagerTest, AConfiguredFirstTimeGuideHoldsNotificationsBackAndEndsForGoodWithAPrompt) {
    Open();
    EXPECT_FALSE(manager->NotificationsCanBeActivated());
    // Start-up asks through this port, which has to agree with the manager's own answer.
    EXPECT_FALSE(StartupPorts::NotificationsCanBeActivated()) << "start-up does not start the notifications";
    manager->StartFTUEGuide();
    EXPECT_TRUE(manager->InProgress());
    WaitFor(Locator::Term("FTUE/GUIDE_WELCOME_TITLE"));
    StepTime(1s);
    Screenshot("guide/welcome");
    // Skipping the first-time guide does more than end it: the completed flag is stored and the
    // guest prompt follows.
    Await(manager->SkipGuide());
    EXPECT_TRUE(NorkaPlayerPrefs::FtueCompleted.Value());
    WaitFor(Locator::Term("FTUE/FTUE_GUEST_POPUP_TITLE"));
    Tap(Locator::Term("Common/DISMISS"));

    // Once per run: the guide is gone, and the prompt does not come again.
    manager->StartFTUEGuide();
    StepTime(1s);
    EXPECT_FALSE(manager->InProgress());
    EXPECT_FALSE(Sees(Locator::Term("FTUE/FTUE_GUEST_POPUP_TITLE")));
}

TEST_F(GuideManagerTest, WithoutDefinitionsNoGuideRunsAndNotificationsMayStart) {
    // The drop is passed as a hook because it must be set after launch and sign-in but before the
    // manager's start-up fetches the definitions. Start-up still succeeds without them, as Open
    // asserts.
    Open({}, [this] { sandbox.DropNext(GuideService::GUIDE_DEFINITIONS); });
    EXPECT_TRUE(manager->NotificationsCanBeActivated());
    EXPECT_FALSE(manager->AvailableGuides());
    // Neither the guide nor the guest prompt comes. This differs from a guide switched off in the
    // settings, where the same call does bring up the prompt.
    manager->StartFTUEGuide();
    Reach("ProbeTips");
    EXPECT_FALSE(manager->InProgress());
    StepTime(1s);
    EXPECT_FALSE(Sees(Locator::Term("FTUE/FTUE_GUEST_POPUP_TITLE")))
        << "a first-time guide that is not offered";
}

TEST_F(GuideManagerTest, WithoutAFirstTimeGuideAGuestIsOfferedToSignUpOnceHoweverOftenHomeRefreshes) {
    Open("[Guide]\nShowFTUEGuide = false\n");
    manager->StartFTUEGuide();
    WaitFor(Locator::Term("FTUE/FTUE_GUEST_POPUP_TITLE"));
    Tap(Locator::Term("Common/DISMISS"));
    StepTime(1s);
    // Two more calls stand for returns to the home screen, each with a second in which a repeated
    // prompt could appear.
    for (int visit = 0; visit < 2; ++visit) {
        manager->StartFTUEGuide();
        StepTime(1s);
    }
    EXPECT_FALSE(manager->InProgress());
    EXPECT_FALSE(Sees(Locator::Term("FTUE/FTUE_GUEST_POPUP_TITLE")));
}

TEST_F(GuideManagerTest, AScriptOlderThanTheServersGuideAsksForAnUpdateAndEndsWithoutStarting) {
    Open({}, [this] {
        // Only the id and the new version are sent; the record keeps its type, as the event below
        // still names FTUE. Version 2 is more than the script supports, while the seeded version 1
        // runs normally.
        sandbox.Control("records", {{"collection", "guide_definitions"},
                                    {"record", {{"id", "guide-zezezuve-ftue"}, {"version", 2}}}});
    });
    manager->StartFTUEGuide();
    WaitUntilTrue("the update message", [&] { return Sees(Locator::Term("FTUE/GUIDE_UPDATE_APP")); });
    EXPECT_FALSE(manager->InProgress());
    // A completion without a start before it: listeners must not rely on the two coming in pairs.
    EXPECT_EQ(events, QStringList({"complete FTUE"}));
}

} // namespace
} // namespace Vexlin::Testing
