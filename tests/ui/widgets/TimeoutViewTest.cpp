#include "ui/widgets/meters/TimeoutView.h"

#include "engine/typography/TextItem.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin {
namespace {

using TimeoutViewTest = Testing::EngineTest;

TimeSpan Span(int days, int hours, int minutes, double seconds) {
    return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
           TimeSpan::FromSeconds(seconds);
}

TEST_F(TimeoutViewTest, WordsCarryRoundedSecondsOnlyIntoUnitsAlreadyThere) {
    const struct {
        TimeSpan left;
        bool abbreviations;
        QString text;
    } cases[] = {
        {Span(0, 0, 0, 59.4), false, "60 s"},
        {Span(0, 0, 1, 59.5), false, "2 min 0 s"},
        {Span(0, 0, 59, 59.5), false, "60 min 0 s"},
        {Span(0, 2, 0, 10), false, "2 h"},
        {Span(0, 2, 5, 0), false, "2 h 5 min"},
        {Span(1, 0, 30, 0), false, "24 h 30 min"},
        {Span(1, 5, 0, 0), false, "1 day 5 h"},
        {Span(2, 5, 0, 0), false, "2 days 5 h"},
        {Span(2, 5, 0, 0), true, "2d 5h"},
        {Span(3, 0, 0, 0), false, "3 days"},
        {Span(8, 5, 0, 0), true, "8d"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(TimeoutView::WordForm(test.left, test.abbreviations), test.text) << test.text.toStdString();
    }
}

TEST_F(TimeoutViewTest, DigitsShowTheFieldsThatAreThereOrAsked) {
    const struct {
        TimeSpan left;
        bool days, hours, minutes;
        QString text;
    } cases[] = {
        {Span(0, 1, 2, 3.2), false, false, false, "01:02:04"},
        {Span(0, 0, 0, 59.5), false, false, false, "01:00"},
        {Span(0, 0, 0, 7), false, false, true, "00:07"},
        {Span(0, 0, 0, 7), false, false, false, "07"},
        {Span(0, 0, 0, 7), false, true, false, "00:00:07"},
        {Span(0, 23, 59, 59.5), false, false, false, "24:00:00"},
        {Span(1, 2, 0, 0), true, false, false, "01:02:00:00"},
        {Span(0, 5, 0, 0), true, false, false, "00:05:00:00"},
        {Span(1, 23, 59, 59.5), true, false, false, "02:00:00:00"},
        {Span(2, 5, 0, 0), false, false, false, "2 days 5 h"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(TimeoutView::DigitForm(test.left, test.days, test.hours, test.minutes, false), test.text)
            << test.text.toStdString();
    }
}

TEST_F(TimeoutViewTest, ACountdownTicksEachSecondThenTimesOutOncePerSecond) {
    const Ref<SceneObject> holder = Instantiate(R"(Text {
        id: text
        TimeoutView { timeoutText: text; simpleViewMode: true; timeTemplate: "Starts in {0}" }
    })");
    const Ref<TimeoutView> view = holder->GetComponent<TimeoutView>();
    const Ref<TextItem> text = holder->GetComponent<TextItem>();
    int ends = 0;
    view->OnTimerEnd = {Lifetime::Forever(), [&] { ++ends; }};
    view->SetTimeout(2.5);
    EXPECT_EQ(text->Text(), "Starts in 03");
    view->StartTimeout();
    StepTime(0.6s);
    EXPECT_EQ(text->Text(), "Starts in 02");
    StepTime(2s);
    EXPECT_EQ(text->Text(), "In progress");
    EXPECT_EQ(ends, 1);
    StepTime(2s);
    EXPECT_EQ(ends, 3) << "raised again each second while it runs";

    view->Hide();
    EXPECT_EQ(text->Text(), "---");
    StepTime(2s);
    EXPECT_EQ(ends, 3);
}

} // namespace
} // namespace Vexlin
