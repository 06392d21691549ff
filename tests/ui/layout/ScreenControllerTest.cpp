/*
 * Checks when a screen fetches its data, by stepping time and reading the probe's notes, where
 * "fetch@30" is a fetch begun at second 30. Showing or hiding the canvas starts and stops the
 * refreshing. The probe can be told to fail or to take longer, which shifts the next fetch.
 */
#include "engine/geometry/Canvas.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/ui/layout/ScreenProbe.h"

namespace Vexlin::Testing {
namespace {

struct RefreshingScreen : EngineTest {
    RefreshingScreen() {
        // The probe watches the canvas it sits on, so one object gives the tests both the switch
        // and the record.
        root = Instantiate<SceneObject>("Canvas { id: sheet; ScreenProbe { canvas: sheet } }");
        probe = root->GetComponent<ScreenProbe>();
        canvas = root->GetComponent<Canvas>();
    }

    Ref<SceneObject> root;
    Ref<ScreenProbe> probe;
    Ref<Canvas> canvas;
};

TEST_F(RefreshingScreen, StartsHiddenAndFetchesWhenShownThenEveryThirtySecondsFromEachStart) {
    StepFrames();
    EXPECT_FALSE(canvas->CanvasEnabled());
    EXPECT_EQ(probe->TakeNotes(), "");

    canvas->SetCanvasEnabled(true);
    StepFrames();
    EXPECT_EQ(probe->TakeNotes(), "loading fetch@0");
    StepTime(61s);
    // "loading" is noted only when the screen is shown; the repeated fetches come without it.
    EXPECT_EQ(probe->TakeNotes(), "fetch@30 fetch@60");
}

TEST_F(RefreshingScreen, RetriesAFailedFetchFiveSecondsAfterItBegan) {
    probe->failing = true;
    canvas->SetCanvasEnabled(true);
    StepTime(11s);
    EXPECT_EQ(probe->TakeNotes(), "loading fetch@0 fetch@5 fetch@10");
    // The fetch under way succeeds, and the next one is due thirty seconds after it began.
    probe->failing = false;
    StepTime(30s);
    // The fetch begun at 10 ends well after the switch, so the next is due at 10 + 30 = 40, within
    // the 41 seconds passed.
    EXPECT_EQ(probe->TakeNotes(), "fetch@40");
}

TEST_F(RefreshingScreen, AFetchLongerThanItsIntervalIsFollowedAtOnce) {
    probe->fetchSeconds = 40;
    canvas->SetCanvasEnabled(true);
    StepTime(81s);
    // The next fetch was due at 30 but the first runs until 40, so it starts then and not beside
    // it. The third follows at 80 in the same way.
    EXPECT_EQ(probe->TakeNotes(), "loading fetch@0 fetch@40 fetch@80");
}

// So that a screen that went out of sight, or away, opens no card detail when its cards arrive.
TEST_F(RefreshingScreen, ACardDetailFetchEndsWithTheNextOneOrWhenTheScreenIsHiddenOrGone) {
    canvas->SetCanvasEnabled(true);
    StepFrames();
    const CancellationToken first = probe->RenewCollectibleDetailsToken();
    const CancellationToken second = probe->RenewCollectibleDetailsToken();
    // Renewing cancels the token handed out before, so at most one detail fetch stays live.
    EXPECT_TRUE(first.IsCancelled());
    EXPECT_FALSE(second.IsCancelled());

    canvas->SetCanvasEnabled(false);
    StepFrames();
    EXPECT_TRUE(second.IsCancelled());

    canvas->SetCanvasEnabled(true);
    StepFrames();
    const CancellationToken third = probe->RenewCollectibleDetailsToken();
    EXPECT_FALSE(third.IsCancelled());
    Destroy(root);
    StepFrames();
    // The test holds its own token, which can still be asked after the screen is destroyed.
    EXPECT_TRUE(third.IsCancelled());
}

TEST_F(RefreshingScreen, HidingCancelsAndRegainedFocusRefreshesOnlyWhenDue) {
    canvas->SetCanvasEnabled(true);
    StepTime(10s);
    probe->TakeNotes();
    probe->Focus(true);
    StepTime(1s);
    EXPECT_EQ(probe->TakeNotes(), "");

    // Overdue: again a tenth of a second after the focus came back.
    StepTime(30s);
    EXPECT_EQ(probe->TakeNotes(), "fetch@30");
    StepTime(2s);
    probe->Focus(false);
    StepTime(40s);
    // Clears what was fetched while the screen was still shown, so that the next reading covers
    // only the hidden time.
    probe->TakeNotes();
    canvas->SetCanvasEnabled(false);
    StepFrames();
    StepTime(40s);
    EXPECT_EQ(probe->TakeNotes(), "");
    canvas->SetCanvasEnabled(true);
    StepFrames();
    // The steps add up to 10 + 1 + 30 + 2 + 40 + 40 = 123 seconds: showing the screen fetches at
    // once, whatever the former rhythm was.
    EXPECT_EQ(probe->TakeNotes(), "loading fetch@123");
}

} // namespace
} // namespace Vexlin::Testing
