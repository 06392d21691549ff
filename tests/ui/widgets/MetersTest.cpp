/*
 * Builds meters, a bar graph and a countdown from inline markup, feeds them numbers and compares
 * the text, fill and geometry they end with. Each test finds its components on the instantiated
 * holder and calls their setters directly. Text and fill are read straight after such a call,
 * while sizes and positions are read after a stepped frame.
 */
#include "engine/controls/Image.h"
#include "engine/geometry/RectTransform.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/DynamicGraph.h"
#include "ui/widgets/meters/SteppedMeter.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin {
namespace {

using MetersTest = Testing::EngineTest;

TEST_F(MetersTest, AMeterCountsAndFills) {
    const Ref<SceneObject> holder = Instantiate(R"(Item {
        CompletableComplexMeter {
            meter: fill; count: count; percentComplete: percent; completionCheckMark: check; meterBorder: border
        }
        Image { id: fill }
        Text { id: count }
        Text { id: percent }
        Item { id: check; objectName: "check" }
        Item { id: border }
    })");
    const Ref<CompletableComplexMeter> meter = holder->GetComponent<CompletableComplexMeter>();
    const auto texts = holder->GetComponentsInChildren<TextItem>();
    const Ref<Image> fill = holder->GetComponentInChildren<Image>();

    struct Case {
        int current, total;
        QString suffix, count, percent;
        float fill;
        bool complete;
    };
    // A total of 0 gives 0.0% and an empty fill but still counts as complete. 7 of 5 stops at
    // 100.0% and a fill of 1, while the count text keeps the raw 7. An incomplete case stands
    // last, so the meter has to leave its complete look again.
    const QList<Case> cases = {
        {1, 3, "", "1 / 3", "33.3%", 1.0F / 3, false},
        {5, 0, "", "5 / 0", "0.0%", 0, true},
        {7, 5, "cards", "7 / 5 cards", "100.0%", 1, true},
        {2, 4, "", "2 / 4", "50.0%", 0.5F, false},
    };
    for (const Case& test : cases) {
        meter->SetProgress(test.current, test.total, test.suffix);
        EXPECT_EQ(texts[0]->Text(), test.count);
        EXPECT_EQ(texts[1]->Text(), test.percent);
        EXPECT_FLOAT_EQ(fill->FillAmount(), test.fill);
        EXPECT_EQ(holder->Find("check")->IsActive(), test.complete);
        EXPECT_EQ(texts[0]->IsActive(), !test.complete);
    }
    // Dimmed once when full, and whole again when not.
    EXPECT_FLOAT_EQ(fill->GetColor().a, 1);
}

TEST_F(MetersTest, AStepMeterFillsItsStepsInTurn) {
    const Ref<SceneObject> holder = Instantiate(R"(Item {
        width: 430; height: 20
        SteppedMeter { stepCount: 4; spacing: 10; pipTemplate: Item { SteppedMeterPip { meter: fill } Image { id: fill } } }
    })");
    const Ref<SteppedMeter> meter = holder->GetComponent<SteppedMeter>();
    // 0.6 of 4 steps is 2.4 steps: two full pips, one at 0.4 and one empty. The third is compared
    // with a tolerance because 0.6F is not exact.
    meter->SetValue(0.6F);
    QList<float> fills;
    for (const Ref<SteppedMeterPip>& pip : meter->Pips()) {
        fills.append(pip->GetComponentInChildren<Image>()->FillAmount());
    }
    EXPECT_EQ(fills.size(), 4);
    EXPECT_FLOAT_EQ(fills[0], 1);
    EXPECT_FLOAT_EQ(fills[1], 1);
    EXPECT_NEAR(fills[2], 0.4, 1e-5);
    EXPECT_FLOAT_EQ(fills[3], 0);

    StepFrames(1);
    // Three gaps of 10 leave 400 of the 430 for four pips, so each is 100 wide and the second
    // starts at 100 + 10 = 110.
    const Ref<RectTransform> second = RectTransform::Of(meter->Pips()[1]->Object());
    EXPECT_FLOAT_EQ(second->Width(), 100);
    EXPECT_FLOAT_EQ(second->Item()->x(), 110);

    meter->SetStepCount(2);
    meter->SetValue(1);
    EXPECT_EQ(meter->Pips().size(), 2);
}

TEST_F(MetersTest, AGraphKeepsItsRangeInTheWindow) {
    const Ref<SceneObject> holder = Instantiate(R"(Item {
        DynamicGraph { graphWindow: window; xAxis: axis; barParent: bars; barTemplate: Item { DynamicGraphBar {} } }
        Item { id: window; height: 600 }
        Item { id: axis; objectName: "axis"; height: 6 }
        Item { id: bars }
    })");
    const Ref<DynamicGraph> graph = holder->GetComponent<DynamicGraph>();
    int clicked = -1;
    graph->OnBarClick = {Lifetime::Forever(), [&](int index) { clicked = index; }};
    // The values run from 2 down to -1, so 3 units share the 600 at 200 each. Zero lies 200 above
    // the bottom, which is 100 below the middle.
    graph->Generate({2, -1, 0});
    StepFrames(1);

    EXPECT_FLOAT_EQ(RectTransform::Of(holder->Find("axis"))->AnchoredPosition().y, -100);
    const auto height = [&](int index) {
        return RectTransform::Of(graph->Bars()[index]->Object())->Height();
    };
    // A bar starts at the middle of the 6 thick axis, which adds 3 to its 400 or 200. The negative
    // bar has its pivot at the top and hangs down; a bar of 0 is as high as the axis.
    EXPECT_FLOAT_EQ(height(0), 3 + 400);
    EXPECT_FLOAT_EQ(height(1), 200 + 3);
    EXPECT_FLOAT_EQ(RectTransform::Of(graph->Bars()[1]->Object())->Pivot().y, 1);
    EXPECT_FLOAT_EQ(height(2), 6);

    graph->Bars()[1]->OnClick();
    EXPECT_EQ(clicked, 1);
    // With nothing but zeros the range is empty, yet the bars keep the axis height.
    graph->Generate({0, 0});
    StepFrames(1);
    EXPECT_EQ(graph->Bars().size(), 2);
    EXPECT_FLOAT_EQ(height(1), 6);
}

TEST_F(MetersTest, ATimerCountsDownOnceASecondAndCallsBackOnce) {
    const Ref<SceneObject> holder = Instantiate("Text { id: text; TimerView { timeRemaining: text } }");
    const Ref<TimerView> timer = holder->GetComponent<TimerView>();
    const Ref<TextItem> text = holder->GetComponent<TextItem>();
    int calls = 0;
    timer->StartTimer(TimeSpan::FromSeconds(90), {}, {}, {}, {Lifetime::Forever(), [&] { ++calls; }});
    EXPECT_EQ(text->Text(), "1:30");
    StepTime(1.05s);
    EXPECT_EQ(text->Text(), "1:29");
    // This step runs past the time left: the text stops at 0:00 and the callback still runs once.
    StepTime(90s);
    EXPECT_EQ(text->Text(), "0:00");
    EXPECT_EQ(calls, 1);

    timer->StartTimer(TimeSpan::FromSeconds(30), "Ends in", {}, "left");
    EXPECT_EQ(text->Text(), "Ends in 0:30");
    // 26 hours are a day and 2 hours, and {0} takes just the hours within the day.
    timer->SetStaticTime(TimeSpan::FromHours(26) + TimeSpan::FromMinutes(5), "Back in", "{0}h {1}m");
    EXPECT_EQ(text->Text(), "Back in 2h 5m");
}

} // namespace
} // namespace Vexlin
