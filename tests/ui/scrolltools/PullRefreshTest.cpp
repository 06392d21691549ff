/*
 * Drives a pull-to-refresh panel and a jump button with a simulated finger on scroll lists and
 * checks what each of them reports. Both fixtures build their scene from markup in ShowList and
 * keep references to its parts, so a test calls that first. The content's anchored y is the common
 * measure: it grows as the list scrolls down and turns negative when the list is pulled beyond its
 * start.
 */
#include "engine/animation/Animator.h"
#include "engine/controls/Image.h"
#include "engine/controls/ScrollRect.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/scrolltools/ScrollJumpButton.h"
#include "ui/scrolltools/ScrollPorts.h"

namespace Vexlin::Testing {
namespace {

/// A list 1000 high of 3000 of content, under a panel whose pull is 300 deep beyond a buffer of 50.
class PullRefreshTest : public ToolkitTest {
protected:
    // The counters go back to zero on each call, so a test can call this again with other settings
    // and count afresh. The settings are pasted into the panel's markup and must be valid property
    // text.
    void ShowList(const QString& panelSettings = {}, float contentHeight = 3000) {
        Show(QString(R"(
            ScrollRect { id: list; objectName: "list"; y: 200; width: 1000; height: 1000
                Item { height: %1 } }
            Item { objectName: "panel"; width: 1000; height: 300
                PullRefreshPanel { scrollRect: list; pullWindow: window; pullBuffer: Qt.vector2d(0, 50)
                    meterRoot: meterRoot; meter: meter; activatedRoot: armed; %2 }
                Item { id: window; anchors.fill: parent }
                Item { id: meterRoot; Image { id: meter; objectName: "meter"; width: 100; height: 10 } }
                Item { id: armed; objectName: "armed" } })")
                 .arg(contentHeight)
                 .arg(panelSettings));
        panel = Named<PullRefreshPanel>("panel");
        refreshes = endings = 0;
        list = Named<ScrollRect>("list");
        panel->OnRefresh.Add(panel.Get(), [this] { ++refreshes; });
        panel->OnRefreshEnding.Add(panel.Get(), [this] { ++endings; });
    }

    float Offset() const { return list->Content()->AnchoredPosition().y; }

    /// Pulls with a finger from the middle of the list, and keeps it down.
    void Pull(float distance) {
        // The finger covers the distance in two halves. Pull(430) goes from y 700 by way of 915 to
        // 1130, and a negative distance moves it up, towards the end of the list. It is not
        // released, so a test can look at the armed state first.
        hands.Press(At(500, 700));
        hands.MoveTo(At(500, 700 + distance / 2), 4);
        hands.MoveTo(At(500, 700 + distance), 4);
    }

    void LetGo() {
        hands.Release();
        // The counters are read after this second, which gives the release time to take effect.
        StepTime(1s);
    }

    Ref<PullRefreshPanel> panel;
    Ref<ScrollRect> list;
    int refreshes = 0;
    int endings = 0;
};

TEST_F(PullRefreshTest, AHalfPullFillsTheMeterAndFiresNothing) {
    ShowList();
    Pull(430);
    // The first 50 units are the buffer and do not count, and the other 250 of the panel's 300
    // fill the meter: an offset of -175 gives 125 / 250 = 0.5. The offset is measured because the
    // finger's 430 units, taken one to one, would be 380 past the buffer and already a full pull.
    const float beyond = -Offset() - 50;
    ASSERT_GT(beyond, 0);
    EXPECT_NEAR(Named<Image>("meter")->FillAmount(), beyond / 250, 0.01);
    EXPECT_GT(Named<Image>("meter")->FillAmount(), 0.3);
    EXPECT_EQ(panel->Activation(), 0);
    LetGo();
    EXPECT_EQ(refreshes, 0);
}

TEST_F(PullRefreshTest, ADeepPullArmsAndFiresOnceOnRelease) {
    ShowList();
    Pull(1400);
    EXPECT_EQ(panel->Activation(), 1);
    EXPECT_TRUE(Named("armed")->IsActive());
    EXPECT_EQ(refreshes, 0);
    LetGo();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(Named("armed")->IsActive());
    // A further second without a finger shows that one release gives one refresh.
    StepTime(1s);
    EXPECT_EQ(refreshes, 1);

    // A new press clears it for the next pull.
    Pull(1400);
    LetGo();
    EXPECT_EQ(refreshes, 2);
}

TEST_F(PullRefreshTest, TheEndOfAShortListRefreshesOnlyWhenAllowed) {
    // With 500 of content in a viewport of 1000 the end is in reach at once, so the flag alone
    // decides whether the upward pull counts. The lock has to follow the same answer.
    for (const bool allowed : {true, false}) {
        ShowList(QString("refreshType: PullRefreshPanel.Both; notFullViewportEndingRefresh: %1")
                     .arg(allowed ? "true" : "false"),
                 500);
        Pull(-1400);
        LetGo();
        EXPECT_EQ(endings, allowed ? 1 : 0);
        EXPECT_EQ(panel->IsLocked(), allowed);
    }
}

TEST_F(PullRefreshTest, AnEndingRefreshLocksThePanelUntilReset) {
    ShowList("refreshType: PullRefreshPanel.Ending");
    // Starts at the bottom. From the top, a pull of 1400 would be used up by the 2000 units that
    // can be scrolled before the end.
    list->SetVerticalNormalizedPosition(0);
    StepFrames(2);
    Pull(-1400);
    LetGo();
    EXPECT_EQ(endings, 1);
    // The same pull as before now counts for nothing, since the panel stays locked after the
    // finger has gone until Reset opens it.
    Pull(-1400);
    LetGo();
    EXPECT_EQ(endings, 1);

    panel->Reset();
    Pull(-1400);
    LetGo();
    EXPECT_EQ(endings, 2);
}

TEST_F(PullRefreshTest, PullsWaitWhileAGuideLeads) {
    ShowList();
    ScrollPorts::GuideInProgress = [] { return true; };
    Pull(1400);
    LetGo();
    // The hook is not part of the scene, so it has to be emptied by hand or it would hold up pulls
    // in later tests. Keep ASSERT macros out of the lines between setting and emptying it, since
    // they would return early.
    ScrollPorts::GuideInProgress = {};
    EXPECT_EQ(refreshes, 0);
}

/// A list of 500 rows 100 high with a jump button.
class ScrollJumpButtonTest : public ToolkitTest {
protected:
    void ShowList(float showDuration) {
        Show(QString(R"(
            RecycleScrollView { id: list; objectName: "list"; width: 1000; height: 1500; cellWindow: window
                cellTemplate: Component { RecycleScrollCell { anchors.left: parent.left; anchors.right: parent.right; height: 100 } }
                Item { Item { id: window } } }
            Item { objectName: "jump"
                ScrollJumpButton { animator: look; button: face; scrollView: list; showDuration: %1 }
                Animator { id: look; property bool visible: false }
                Button { id: face; width: 100; height: 100 } })")
                 .arg(showDuration));
        list = Named<RecycleScrollView>("list");
        // Only rows 0 to 499 are added, and a request for another index is ignored, which gives
        // the list its two ends. The handler is attached before Init so that the first fill can
        // already use it.
        list->CanAddCell.Add(list.Get(), [this](int index) {
            if (index >= 0 && index < 500) {
                list->AddCell(index);
            }
        });
        list->Init(false, false, true);
        StepFrames();
        jump = Named<ScrollJumpButton>("jump");
        look = Named<Animator>("jump");
    }

    float Offset() const { return list->Content()->AnchoredPosition().y; }

    /// Drags the list by a distance, one finger step a frame, and keeps the finger down.
    void DragBy(float distance) {
        const float start = finger;
        finger += distance;
        // The number of steps keeps each one below 40 units: a drag of -1150 takes int(28.75) + 1
        // = 29 steps of about 39.7.
        hands.MoveTo(At(500, finger), int(std::abs(finger - start) / 40) + 1);
        StepFrames();
    }

    Ref<RecycleScrollView> list;
    Ref<ScrollJumpButton> jump;
    Ref<Animator> look;
    // Where the finger stands now, carried from one drag to the next. It starts near the lower
    // edge of the 1500 high list to leave room for the long drags upwards.
    float finger = 1400;
};

TEST_F(ScrollJumpButtonTest, ItShowsFarFromTheTopAndHidesNearIt) {
    ShowList(0);
    hands.Press(At(500, finger));
    DragBy(-1150);
    ASSERT_GT(Offset(), 1000);
    EXPECT_TRUE(jump->IsShown());
    EXPECT_TRUE(look->GetBool("Visible"));

    // Moves the finger down by whatever the offset has above 900, so the list lands there wherever
    // the first drag left it. The button still shows at 900 and is gone once the offset is below
    // 850.
    DragBy(Offset() - 900);
    EXPECT_NEAR(Offset(), 900, 1);
    EXPECT_TRUE(jump->IsShown());

    DragBy(100);
    EXPECT_LT(Offset(), 850);
    EXPECT_FALSE(jump->IsShown());
    EXPECT_FALSE(look->GetBool("Visible"));
    hands.Release();
}

TEST_F(ScrollJumpButtonTest, ItHidesAWhileAfterScrollingCalms) {
    ShowList(2);
    hands.Press(At(500, finger));
    DragBy(-1200);
    EXPECT_TRUE(look->GetBool("Visible"));
    hands.Release();
    // One second lies within the showDuration of 2 and three seconds lie past it, so the two
    // checks enclose the moment of hiding without depending on an exact frame.
    StepTime(1s);
    EXPECT_TRUE(look->GetBool("Visible"));
    StepTime(2s);
    EXPECT_FALSE(look->GetBool("Visible"));
}

} // namespace
} // namespace Vexlin::Testing
