#include "engine/time/Clock.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/widgets/buttons/DoubleClickHandler.h"
#include "ui/widgets/buttons/DragButton.h"

namespace Vexlin::Testing {
namespace {

using ButtonsTest = ToolkitTest;

TEST_F(ButtonsTest, AClickWaitsForASecondOneBeforeItCountsAlone) {
    Show(R"(Item { objectName: "card"; width: 400; height: 400; DoubleClickHandler {} })");
    const Ref<DoubleClickHandler> handler = Named("card")->GetComponent<DoubleClickHandler>();
    QList<std::pair<QString, double>> heard;
    handler->OnClick.Add(Lifetime::Forever(), [&] { heard.append({"click", Clock::Time()}); });
    handler->OnDoubleClick.Add(Lifetime::Forever(), [&] { heard.append({"double", Clock::Time()}); });
    const Vector2 centre = Hands::CentreOf(Named("card"));

    hands.Tap(centre);
    StepTime(0.2s);
    hands.Tap(centre);
    StepTime(1s);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].first, "double");

    // Two slow clicks count alone, each once the time for a second has passed.
    heard.clear();
    hands.Tap(centre);
    const double first = Clock::Time();
    StepTime(0.5s);
    hands.Tap(centre);
    const double second = Clock::Time();
    StepTime(1s);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].first, "click");
    EXPECT_EQ(heard[1].first, "click");
    EXPECT_NEAR(heard[0].second - first, 0.35, 0.05);
    EXPECT_NEAR(heard[1].second - second, 0.35, 0.05);
}

TEST_F(ButtonsTest, ADraggedButtonReportsItsDragAndNoClick) {
    Show(R"(DragButton { objectName: "handle"; width: 600; height: 200; clickCollider: grip
        Item { id: grip; width: 200; height: 200 } })");
    const Ref<DragButton> handle = Named<DragButton>("handle");
    QStringList heard;
    handle->Dragging.Add(Lifetime::Forever(), [&](const PointerEventData&) { heard << "drag"; });
    handle->DraggingCompleted.Add(Lifetime::Forever(), [&](const PointerEventData&) { heard << "done"; });
    handle->Clicked.Add(Lifetime::Forever(), [&] { heard << "click"; });

    hands.Drag(At(100, 100), At(100, 400), 4);
    StepFrames(2);
    ASSERT_GE(heard.size(), 3);
    EXPECT_EQ(heard.first(), "drag");
    EXPECT_EQ(heard.last(), "done");
    EXPECT_FALSE(heard.contains("click"));

    // A tap counts on the grip only.
    heard.clear();
    hands.Tap(At(500, 100));
    StepFrames(2);
    EXPECT_TRUE(heard.isEmpty());
    hands.Tap(At(100, 100));
    StepFrames(2);
    EXPECT_EQ(heard, QStringList({"click"}));
}

} // namespace
} // namespace Vexlin::Testing
