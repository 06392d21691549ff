/*
 * Checks the three kinds of tooltip, full-screen, tracked and guide: what they show, where they
 * sit and what closes them. OpenTooltips() puts up a test's own screen first and the tooltip scene
 * after it, then counts each hide the manager announces. Tests show a tooltip through a trigger in
 * that screen or straight through the manager, then tap or let time pass. The hide count tells a
 * real closing from a tooltip that was merely replaced.
 */
#include "core/localization/I2Loc.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/geometry/RectTransform.h"
#include "tests/ui/popups/PopupsTest.h"
#include "ui/popups/tooltips/TooltipBlueprint.h"
#include "ui/popups/tooltips/TooltipManager.h"
#include "ui/popups/tooltips/TooltipTrigger.h"

namespace Vexlin::Testing {
namespace {

class TooltipsTest : public PopupsTest {
protected:
    // Used in place of Open(), so the popup manager stays unset in these tests. The screen is kept
    // because Part() searches below it.
    void OpenTooltips(const QString& screen = "Item {}") {
        LaunchBare();
        canvas = Show(screen);
        ShowScene("Tooltips");
        tooltips = TooltipManager::Instance();
        ASSERT_TRUE(tooltips);
        tooltips->OnHide.Add(tooltips.Get(), [this] { ++hides; });
    }

    // The smallest content a tooltip can be tested with here: a single body block holding one
    // term.
    static TooltipData Words(const QString& term) {
        TooltipData data;
        data.AddBlock(BlockType::Body, std::make_shared<TooltipTextBlockData>(term));
        return data;
    }

    template <class T = SceneObject>
    Ref<T> Part(const QString& name) const {
        // Finds an object by name and then the requested type on it. The screen must have been set
        // by OpenTooltips() first.
        return Resolve<T>(canvas->FindDescendant(name).Get());
    }

    Ref<SceneObject> canvas;
    Ref<TooltipManager> tooltips;
    int hides = 0;
};

TEST_F(TooltipsTest, ATriggersFullScreenTooltipClosesOnlyByItsButton) {
    // The body entry also carries image data, but its type is Body, so the image title must not
    // appear. The settings allow closing by a tap anywhere, which a full-screen tooltip is
    // expected to ignore.
    OpenTooltips(R"(Item {
        BackButtonManager {}
        SecondaryButton { id: help; objectName: "Help"; y: 300; term: "Tooltips/STORE_TITLE" }
        TooltipDisplaySettings { id: anywhere; closeModes: [Tooltip.TapAnywhere] }
        TooltipTrigger { button: help; title: "The store"; defaultBlueprint: store; defaultSettings: anywhere }
        Item {
            TooltipBlueprint {
                id: store
                TooltipBlueprintData { type: Tooltip.Title; titleData: TooltipTextBlockData { term: "Tooltips/STORE_GEMS_TITLE" } }
                TooltipBlueprintData { type: Tooltip.Divider; dividerData: TooltipDividerBlockData {} }
                TooltipBlueprintData { type: Tooltip.Body; bodyData: TooltipTextBlockData { term: "Tooltips/STORE_GEMS_BODY" }
                                       imageData: TooltipImageBlockData { titleTerm: "Tooltips/STORE_PACKS_TITLE" } }
            }
        }
    })");
    Tap("Help");
    WaitFor(Locator::Term("Tooltips/STORE_GEMS_BODY"));
    EXPECT_TRUE(Sees("The store"));
    EXPECT_FALSE(Sees(Locator::Term("Tooltips/STORE_PACKS_TITLE")));
    EXPECT_EQ(tooltips->CurrentMode(), TooltipManager::Mode::FullScreen);
    StepTime(1s);
    Screenshot("popups/tooltip-full-screen");

    // A tap on the text has no effect although the settings list TapAnywhere; only the button
    // below it closes the tooltip.
    Tap(Locator::Term("Tooltips/STORE_GEMS_BODY"));
    StepFrames(2);
    EXPECT_TRUE(Sees(Locator::Term("Tooltips/STORE_GEMS_BODY")));
    Tap(Locator::Term("Tooltips/GOT_IT"));
    WaitUntilGone(Locator::Term("Tooltips/STORE_GEMS_BODY"));
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(tooltips->CurrentMode(), TooltipManager::Mode::None);

    // The back key presses the button too, and closes the tooltip rather than the screen beneath.
    Tap("Help");
    WaitFor(Locator::Term("Tooltips/STORE_GEMS_BODY"));
    PressBack();
    WaitUntilGone(Locator::Term("Tooltips/STORE_GEMS_BODY"));
    EXPECT_EQ(hides, 2);
}

TEST_F(TooltipsTest, TheStoresHintPulsesWhenIdleAndOpensItsTooltip) {
    OpenTooltips(R"(Item {
        IconButton {
            id: hint; objectName: "Hint"; y: 300; icon: Icons.help; term: "Tooltips/STORE_TITLE"
            TooltipHintTrigger { button: hint; root: hint; animator: pulse }
            Animator { id: pulse; AnimationClip { name: "Idle"; initial: true; duration: 0 }
                       AnimationClip { name: "Highlight"; duration: 0.6; scale: [1, 1.2, 1] } }
        }
    })");
    const auto trigger = Part<TooltipHintTrigger>("Hint");
    const auto pulse = Part<Animator>("Hint");
    StepFrames();
    // The hint stays hidden until the trigger has been given a key, which also decides the tooltip
    // it opens.
    EXPECT_FALSE(Sees("Hint"));

    trigger->SetKey(TooltipKeys::DYNAMIC_STORE_SCREEN, I2Loc::Get("Tooltips/STORE_TITLE"));
    StepTime(8s);
    // Restarts the idle count. Without this tap the hint would have been idle for 16 s by the next
    // check; with it only 8 s have passed and there is no pulse. After 2.5 s more, 10.5 s in all,
    // the pulse runs, so the delay lies between 8 and 10.5 s.
    hands.Tap(Vector2(50, 50));
    StepTime(8s);
    EXPECT_FALSE(pulse->GetCurrentStateInfo().IsName("Highlight"));
    StepTime(2.5s);
    EXPECT_TRUE(pulse->GetCurrentStateInfo().IsName("Highlight"));

    Tap("Hint");
    WaitFor(Locator::Term("Tooltips/STORE_BODY"));
    EXPECT_TRUE(Sees(Locator::Term("Tooltips/STORE_PACKS_TITLE")));
    StepTime(1s);
    Screenshot("popups/tooltip-store");
}

TEST_F(TooltipsTest, ATrackedTooltipNearTheRightEdgeSitsLeftOfItsTargetAndATapClosesIt) {
    OpenTooltips(R"(Item {
        Rectangle { objectName: "Target"; x: 900; y: 900; width: 180; height: 132; color: Theme.accent }
    })");
    // Shown only to be replaced by the tracked tooltip. Replacing must not count as a hide, so the
    // counter is still 0 afterwards.
    tooltips->ShowFullScreenTooltip(Words("Tooltips/STORE_BODY"), nullptr, "Replaced");
    StepFrames();

    auto* const settings = new TooltipDisplaySettings(canvas.Get());
    settings->AddCloseMode(CloseMode::TapAnywhere);
    auto* const tracked = new TrackerTooltipData(canvas.Get());
    tracked->rectTransform = Part("Target");
    tracked->showTail = true;
    tracked->showScrim = true;
    tooltips->ShowTrackerTooltip(Words("Tooltips/STORE_GEMS_BODY"), settings, tracked);
    StepTime(1s);
    EXPECT_FALSE(Sees("Replaced"));
    EXPECT_EQ(hides, 0);
    Screenshot("popups/tooltip-tracked");

    const Rect body = RectTransform::Of(Find<SceneObject>("TooltipBody"))->ScreenRect();
    const Rect target = RectTransform::Of(Part("Target"))->ScreenRect();
    // The whole body has to end before the target's left edge, and its centre has to be level with
    // the target's to within 2 units.
    EXPECT_LT(body.XMax(), target.x);
    EXPECT_NEAR(body.Center().y, target.Center().y, 2);

    hands.Tap(Vector2(100, 100));
    StepFrames(2);
    EXPECT_FALSE(Sees(Locator::Term("Tooltips/STORE_GEMS_BODY")));
    EXPECT_EQ(hides, 1);
}

TEST_F(TooltipsTest, TimedAndForcedTooltipsCloseByThemselves) {
    // Authored in QML, the modes arrive as numbers.
    OpenTooltips(R"(Item {
        Button { objectName: "Hidden"; visible: false }
        Item { objectName: "Timed"; TooltipDisplaySettings { closeModes: [Tooltip.Timed]; displayTime: 2 } }
    })");
    // The settings are declared inside the item, so they are fetched as a child of its Qt object
    // and not as a component.
    auto* const timed = Part("Timed")->Item()->findChild<TooltipDisplaySettings*>();
    ASSERT_TRUE(timed);
    tooltips->ShowFullScreenTooltip(Words("Tooltips/STORE_BODY"), timed, {});
    // Brackets the display time of 2 s: the tooltip is still up at 1.9 s and gone at 2.1 s.
    StepTime(1.9s);
    EXPECT_TRUE(Sees(Locator::Term("Tooltips/STORE_BODY")));
    StepTime(0.2s);
    EXPECT_FALSE(Sees(Locator::Term("Tooltips/STORE_BODY")));
    EXPECT_EQ(hides, 1);

    auto* const forced = new TooltipDisplaySettings(canvas.Get());
    forced->AddCloseMode(CloseMode::ForceInteraction);
    // The element that must be pressed is invisible, so the player could never close the tooltip
    // with it.
    forced->SetForceInteractionElement(Part<Button>("Hidden"));
    tooltips->ShowGuideTooltip(Words("Tooltips/STORE_BODY"), forced, "Guide", {}, false);
    // Showing the tooltip changes the settings object passed in: a tap anywhere is added as a
    // second way out next to the forced one, and the tap below uses it.
    EXPECT_TRUE(forced->CloseModeEnabled(CloseMode::TapAnywhere));
    EXPECT_EQ(forced->CloseModeCount(), 2);
    hands.Tap(Vector2(100, 100));
    StepFrames(2);
    EXPECT_EQ(hides, 2);
}

TEST_F(TooltipsTest, AManagerWithOnlyAFullScreenPanelShowsThoseAndPassesOverTheKindsItLacks) {
    LaunchBare();
    // A manager wired by hand with a full-screen panel and no others. The tooltip scene is not
    // loaded, so this is the instance found below, and its hides are not counted.
    Show(R"(Canvas {
        id: own

        TooltipManager { fullScreenTooltipPanel: fullScreen; tooltipCamera: own; sceneTooltipRoot: blueprints }
        FullScreenTooltipTemplate { id: fullScreen }
        Item { id: blueprints; visible: false }
    })");
    tooltips = TooltipManager::Instance();
    ASSERT_TRUE(tooltips);
    // Has no target to follow. The request must be passed over quietly, since there is no panel
    // for tracked tooltips either.
    TrackerTooltipData nowhere;
    tooltips->ShowTrackerTooltip(Words("Tooltips/STORE_BODY"), nullptr, &nowhere);
    tooltips->ShowGuideTooltip(Words("Tooltips/STORE_BODY"), nullptr, "Guide", {}, false);
    StepFrames(2);
    EXPECT_FALSE(Sees(Locator::Term("Tooltips/STORE_BODY")));

    // The two requests passed over must not leave the manager in a state that blocks the kind it
    // does support.
    tooltips->ShowFullScreenTooltip(Words("Tooltips/STORE_BODY"), nullptr, "Hint");
    WaitFor(Locator::Term("Tooltips/STORE_BODY"));
    // Closes the tooltip from code, without its button, and must bring the mode back to None.
    tooltips->HideTooltips();
    WaitUntilGone(Locator::Term("Tooltips/STORE_BODY"));
    EXPECT_EQ(tooltips->CurrentMode(), TooltipManager::Mode::None);
}

} // namespace
} // namespace Vexlin::Testing
