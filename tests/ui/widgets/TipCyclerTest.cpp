#include "ui/widgets/cyclers/TipCycler.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin {
namespace {

/// A cycler whose view and skip button come in and go out in 0.2 seconds.
class TipCyclerTest : public Testing::ToolkitTest {
protected:
    TipCyclerTest() {
        Show(R"(Item { objectName: "panel"; width: 900; height: 400
            TipCycler { objectAnimator: tip; objectAnimationTrigger: relay; skipRoot: skip; skipAnimator: skip; skipButton: next; view: tip }
            Text { id: tip; objectName: "tip"; width: 900; height: 200
                TextCyclerView { text: tip }
                AnimationEventTrigger { id: relay }
                Animator {
                    AnimationClip { name: "In"; duration: 0.2; opacity: [0, 1]; onEnded: relay.TriggerAnimation() }
                    AnimationClip { name: "Out"; duration: 0.2; opacity: 0; onEnded: relay.TriggerAnimation() } } }
            Item { id: skip; objectName: "skip"; y: 200; width: 900; height: 200
                Button { id: next; objectName: "next"; anchors.fill: parent }
                Animator { AnimationClip { name: "In"; opacity: 1 } AnimationClip { name: "Out"; opacity: 0 } } }
        })");
        cycler = Named<TipCycler>("panel");
        StepFrames(2);
    }

    QString Shown() const { return Named<TextItem>("tip")->Text(); }

    Ref<TipCycler> cycler;
};

TEST_F(TipCyclerTest, EachItemStaysForTheDisplayTimeAfterItCameInAndTheLastLeadsBackToTheFirst) {
    cycler->Init(2, false, 1);
    cycler->StartSequence({"A", "B", "C"}, false);
    QStringList seen;
    for (int step = 0; step < 160; ++step) {
        StepTime(0.05s);
        if (seen.isEmpty() || seen.last() != Shown()) {
            seen << Shown();
        }
    }
    // Each takes 0.2 in, 2 shown and 0.2 out: 2.4 seconds, so eight seconds reach the fourth.
    EXPECT_EQ(seen, QStringList({"A", "B", "C", "A"}));
    EXPECT_FALSE(Named("skip")->IsActive()) << "skipping is off";

    cycler->StartSequence({}, false);
    StepTime(0.1s);
    EXPECT_EQ(Shown(), "A") << "an empty list changes nothing";
    // One item goes out and comes in again.
    cycler->StartSequence({"D"}, false);
    float faintest = 1;
    for (int step = 0; step < 60; ++step) {
        StepTime(0.05s);
        EXPECT_EQ(Shown(), "D");
        if (step > 10) {
            faintest = std::min(faintest, float(Named("tip")->Item()->opacity()));
        }
    }
    EXPECT_LT(faintest, 0.2);
    EXPECT_GT(Named("tip")->Item()->opacity(), 0.9);
}

TEST_F(TipCyclerTest, SkipWorksOnlyAfterTheSkipDelayAndThenStartsTheWayOutAtOnce) {
    cycler->Init(5, true, 1);
    cycler->StartSequence({"A", "B"}, false);
    StepTime(0.5s);
    EXPECT_TRUE(Named("skip")->IsActive());
    hands.Tap(Named("next"));
    StepTime(0.5s);
    EXPECT_EQ(Shown(), "A");
    EXPECT_FALSE(Named<Button>("next")->IsInteractable());
    StepTime(0.5s);
    EXPECT_TRUE(Named<Button>("next")->IsInteractable());
    hands.Tap(Named("next"));
    StepTime(0.3s);
    EXPECT_EQ(Shown(), "B");
}

TEST_F(TipCyclerTest, ASkipDelayNoShorterThanTheDisplayTimeTurnsSkippingOffWithAWarning) {
    const QString warning = "Cannot allow skip because skip delay is longer than display time!";
    cycler->Init(1, true, 1);
    EXPECT_TRUE(WasLogged(warning));
    cycler->StartSequence({"A"}, false);
    StepFrames(2);
    EXPECT_FALSE(Named("skip")->IsActive());

    const int before = int(LogLines().filter(warning).size());
    cycler->Init(1, false, 2);
    EXPECT_EQ(LogLines().filter(warning).size(), before + 1);
    cycler->Init(3, true, 1);
    EXPECT_EQ(LogLines().filter(warning).size(), before + 1);
}

} // namespace
} // namespace Vexlin
