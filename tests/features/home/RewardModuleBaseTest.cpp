#include "engine/controls/ScrollRect.h"
#include "engine/typography/TextItem.h"
#include "tests/features/home/FlingIntoSight.h"
#include "tests/features/home/ProbeRow.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/scroll/OffScreenContent.h"

#include <QQuickWindow>

namespace Vexlin::Testing {
namespace {

using RewardModuleBaseTest = ToolkitTest;

TEST_F(RewardModuleBaseTest, HidingMidPassDropsItsAnswerAndShowingAgainFetchesAnew) {
    Show(R"(Item { objectName: "row"; ProbeRow {} })");
    const Ref<ProbeRow> row = Named("row")->GetComponent<ProbeRow>();
    ASSERT_TRUE(row);
    row->FetchAsync();
    ASSERT_EQ(row->answers.size(), 1);
    EXPECT_TRUE(row->IsLoading());

    // Hidden, the pass is dropped and its overlay with it; its late answer changes nothing.
    row->SetHidden(true);
    EXPECT_FALSE(row->IsLoading());
    row->answers[0].TrySetResult(5);
    StepFrames();
    EXPECT_FALSE(row->Count(0));

    // Shown again, the cut pass runs anew, and its answer counts.
    row->SetHidden(false);
    ASSERT_EQ(row->answers.size(), 2);
    EXPECT_TRUE(row->IsLoading());
    row->answers[1].TrySetResult(2);
    StepFrames();
    EXPECT_FALSE(row->IsLoading());
    EXPECT_EQ(row->Count(0), 2);
}

TEST_F(RewardModuleBaseTest, ARowBelowTheFoldMakesItsButtonsAsItComesWithTheLatestCountsAndOneAboveAtOnce) {
    Show(R"(VStack { objectName: "column"; width: 1125
                Item { width: 10; height: 6000 }
                Item { objectName: "row"; width: 1125; height: 300
                    ProbeRow { buttonTemplate: ActivityButtonTemplate {} } } })");
    const Ref<ProbeRow> row = Named("row")->GetComponent<ProbeRow>();
    row->makesButtons = true;
    const auto pass = [&](int count) {
        row->FetchAsync();
        row->answers.last().TrySetResult(count);
        StepFrames();
    };
    const auto countShown = [&]() -> QString {
        const Ref<ButtonPresenter> button = row->ButtonOf(0);
        if (!button) {
            return "no button";
        }
        QStringList texts;
        for (const Ref<TextItem>& text : button->Object()->GetComponentsInChildren<TextItem>()) {
            texts << text->PlainText();
        }
        return texts.join(" | ");
    };

    // Off screen, the count is kept but its button waits, through a newer pass.
    pass(2);
    EXPECT_EQ(row->Count(0), 2);
    EXPECT_EQ(countShown(), "no button");
    pass(5);
    EXPECT_EQ(countShown(), "no button");

    // The screen scrolls to it: the button comes before that frame shows, with the latest count.
    Named("column")->Item()->setY(-6000);
    StepFrames(1);
    EXPECT_EQ(countShown(), "Trades | 3+ updates");
    pass(1);
    EXPECT_EQ(countShown(), "Trades | 1 update") << "on screen, at once";

    // Away again, a count of none takes the button; the next one waits, until something looks for items
    // wherever they lie.
    Named("column")->Item()->setY(0);
    pass(0);
    EXPECT_EQ(countShown(), "no button");
    pass(3);
    EXPECT_EQ(countShown(), "no button");
    OffScreenContent::BuildAll();
    EXPECT_EQ(countShown(), "Trades | 3 updates");

    // Far above the screen, a new button comes at once: made later, as the collector scrolls back, the row
    // would grow and push down what shows then.
    Named("column")->Item()->setY(-9000);
    pass(0);
    EXPECT_EQ(countShown(), "no button");
    pass(2);
    EXPECT_EQ(countShown(), "Trades | 2 updates");
}

TEST_F(RewardModuleBaseTest, AFlingThatCarriesAWaitingRowIntoSightInOneFrameShowsItsButtons) {
    Show(R"(ScrollPage { objectName: "list"
                Item { width: 10; height: 3000 }
                Item { objectName: "row"; width: 400; height: 300
                    ProbeRow { buttonTemplate: ActivityButtonTemplate {} } }
                Item { width: 10; height: 6000 } })");
    const Ref<ProbeRow> row = Named("row")->GetComponent<ProbeRow>();
    row->makesButtons = true;
    row->FetchAsync();
    row->answers.last().TrySetResult(2);
    StepFrames();
    ASSERT_FALSE(row->ButtonOf(0)) << "below the fold, the button waits";

    // A coast of more than the screen's reach a frame: the row comes from beyond it into sight at once.
    EXPECT_TRUE(FlingIntoSight(
        *Named<ScrollRect>("list"), Named("row")->Item(), [&] { StepFrames(1); },
        [&](int frame) {
            EXPECT_TRUE(row->ButtonOf(0))
                << "the first frame that shows the row shows its button, frame " << frame;
        }));
}

} // namespace
} // namespace Vexlin::Testing
