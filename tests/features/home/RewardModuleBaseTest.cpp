#include "tests/features/home/ProbeRow.h"
#include "tests/support/engine/ToolkitTest.h"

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

} // namespace
} // namespace Vexlin::Testing
