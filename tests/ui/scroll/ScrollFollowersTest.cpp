/*
 * Tests the parts that follow or drive a scroll view: a controller that chooses between two views,
 * a rig that places pooled objects by the carousel's items, and a link that sets an Enhanceable's
 * level from the carousel's movement. Each test wires them up by id in QML and then initialises
 * the view, which sets the followers going. Where the carousel is dragged, they are read with the
 * finger still down, so that it stands between two items.
 */
#include "engine/space/Transform.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/scroll/ScrollViewController.h"
#include "ui/scroll/SnapScrollModelRig.h"

namespace Vexlin::Testing {
namespace {

class ScrollFollowersTest : public ToolkitTest {
protected:
    // The base value takes in an x position, so cells that stand apart report different sizes.
    // Tests append their own items after this text and reach the view by its id.
    static constexpr auto Carousel = R"(
        SnapScrollView { id: carousel; objectName: "carousel"; width: 1000; height: 500
            cellTemplate: Component { SnapScrollCell { width: 400; height: 400
                Item { anchors.fill: parent; RectTransformEnhanceableValueReference { baseValue: 400 + parent.parent.x } } } } })";
};

TEST_F(ScrollFollowersTest, TheControllerDrivesTheCarouselFirstAndElseTheList) {
    Show(QString(Carousel) + R"(
        RecycleScrollView { id: list; objectName: "list"; y: 600; width: 1000; height: 1000; cellWindow: window
            cellTemplate: Component { RecycleScrollCell { anchors.left: parent.left; anchors.right: parent.right; height: 100 } }
            Item { Item { id: window } } }
        Item { objectName: "both"; ScrollViewController { snapScrollView: carousel; recycleScrollView: list } }
        Item { objectName: "listOnly"; ScrollViewController { recycleScrollView: list } })");
    // Both views are given here, and the carousel wins.
    EXPECT_EQ(Named<ScrollViewController>("both")->GetMode(), ScrollViewController::Mode::Snap);

    const Ref<ScrollViewController> controller = Named<ScrollViewController>("listOnly");
    QList<int> added;
    controller->CellAdded.Add(controller.Get(), [&](const Ref<ScrollCell>&, int index) { added << index; });
    controller->Init(12, 3, 0, false);
    // Jumps past the end of the twelve items, so that each one is asked for; the highest index
    // added must still be 11, the last item's.
    Named<RecycleScrollView>("list")->ScrollContentToCell(20);
    StepFrames(5);
    EXPECT_EQ(added.first(), 0);
    EXPECT_EQ(*std::ranges::max_element(added), 11);
}

TEST_F(ScrollFollowersTest, AControllerWithoutAViewSaysSo) {
    // Must come before Show, as merely creating the controller brings the complaint.
    ExpectProblem("Could not determine scroll view mode! At least one type of scroll view ref is required.");
    Show("Item { ScrollViewController {} }");
}

TEST_F(ScrollFollowersTest, TheRigPlacesEachPointByItsOffsetTheShortWayRound) {
    Show(QString(Carousel) + R"(
        Item { id: stage; objectName: "stage"
            GameObjectPool { id: pool; poolObject: Component { Item {} } }
            SnapScrollModelRig { snapScrollView: carousel; attachPointPool: pool; root: stage; spacing: 100; backstep: 40; rotateAngle: 20 } })");
    const Ref<SnapScrollView> carousel = Named<SnapScrollView>("carousel");
    const Ref<SnapScrollModelRig> rig = Named<SnapScrollModelRig>("stage");
    carousel->Init(10, 9, true, false);
    const auto placeOf = [&](int item) {
        return Transform::Of(rig->GetAttachObjectAtIndex(item))->LocalPosition();
    };
    // The carousel stands at 9 of 10 and wraps round, so item 0 is one step to the right, not nine
    // to the left: x is 1 * 100 and z is 40.
    EXPECT_EQ(placeOf(0), Vector3(100, 0, 40));
    // Two steps to the left: x is -2 * 100, while the depth grows with the square of the distance,
    // 40 * 2 * 2 = 160.
    EXPECT_EQ(placeOf(7), Vector3(-200, 0, 160));
    // Item 4 is five steps away, the furthest possible among ten, and has no point.
    EXPECT_EQ(rig->GetAttachObjectAtIndex(4), Ref<SceneObject>());

    // Half-way to the next item.
    carousel->JumpToIndex(4);
    hands.Press(At(700, 250));
    hands.MoveTo(At(600, 250), 2);
    hands.MoveTo(At(200, 250), 4);
    EXPECT_NEAR(carousel->GetCurrentNormalizedPosition(), 0.5, 0.01);
    // Item 5 is now half a step from the centre: x is 0.5 * 100 = 50, z is 40 * 0.5 * 0.5 = 10,
    // and the turn is 20 * 0.5 = 10 degrees.
    EXPECT_NEAR(placeOf(5).x, 50, 1);
    EXPECT_NEAR(placeOf(5).z, 10, 0.5);
    EXPECT_NEAR(Transform::Of(rig->GetAttachObjectAtIndex(5))->LocalEulerAngles().y, 10, 0.3);
    hands.Release();
}

TEST_F(ScrollFollowersTest, TheRigKeepsAPointWhileAnyCellShowsItsItem) {
    Show(QString(Carousel) + R"(
        Item { id: stage; objectName: "stage"
            GameObjectPool { id: pool; poolObject: Component { Item {} } }
            SnapScrollModelRig { snapScrollView: carousel; attachPointPool: pool; root: stage; spacing: 100 } })");
    const Ref<SnapScrollView> carousel = Named<SnapScrollView>("carousel");
    const Ref<SnapScrollModelRig> rig = Named<SnapScrollModelRig>("stage");
    carousel->Init(3, 0, true, false);
    // With only three items going round, an item can stand in more than one cell. When a jump
    // takes one of those cells away, the item's point must stay for the other. The jumps go
    // forwards, across the end of the list and back.
    for (const int item : {1, 2, 0, 2}) {
        carousel->JumpToIndex(item);
        for (int shown = 0; shown < 3; ++shown) {
            EXPECT_TRUE(rig->GetAttachObjectAtIndex(shown))
                << "item " << shown << " after a jump to " << item;
        }
    }
}

TEST_F(ScrollFollowersTest, TheFrameFollowsTheSizesOfTheCentreAndItsNeighbour) {
    Show(QString(Carousel) + R"(
        Item { objectName: "frame"; width: 100
            RectTransformEnhanceable { id: sizer; RectTransformEnhanceableData { property: RectTransformEnhanceableValue.Width } } }
        Item { objectName: "follower"; EnhanceableSnapScrollView { snapScrollView: carousel; enhanceableController: sizer } })");
    const Ref<SnapScrollView> carousel = Named<SnapScrollView>("carousel");
    carousel->Init(5, 0, true, false);
    StepFrames();
    const Ref<Enhanceable> sizer = Named<Enhanceable>("frame");
    // At rest on an item the centre cell alone decides the size, so the level is 0.
    EXPECT_EQ(sizer->Level(), 0);
    hands.Press(At(700, 250));
    hands.MoveTo(At(600, 250), 2);
    hands.MoveTo(At(400, 250), 4);
    EXPECT_NEAR(sizer->Level(), std::abs(carousel->GetCurrentNormalizedPosition()), 0.001);
    // Makes sure that the drag really moved the carousel; otherwise the comparison above could
    // pass with zero on both sides.
    EXPECT_GT(sizer->Level(), 0.2);
    // Carries on to the right of where the finger went down, so the neighbour is now the one on
    // the other side. The level follows the distance without its sign.
    hands.MoveTo(At(900, 250), 4);
    EXPECT_NEAR(sizer->Level(), std::abs(carousel->GetCurrentNormalizedPosition()), 0.001);
    hands.Release();
}

TEST_F(ScrollFollowersTest, ACellWithoutASizeReferenceIsLeftOut) {
    // The template below has no size reference, unlike the shared one. The complaint must be
    // announced before Init fills the cells.
    ExpectProblem("EnhanceableSnapScrollView requires a RectTransformEnhanceableValueReference on the cell!");
    Show(R"(SnapScrollView { id: carousel; objectName: "carousel"; width: 1000; height: 500
            cellTemplate: Component { SnapScrollCell { width: 400; height: 400 } } }
        Item { objectName: "frame"; RectTransformEnhanceable { id: sizer } }
        Item { EnhanceableSnapScrollView { snapScrollView: carousel; enhanceableController: sizer } })");
    Named<SnapScrollView>("carousel")->Init(5, 0, true, false);
}

} // namespace
} // namespace Vexlin::Testing
