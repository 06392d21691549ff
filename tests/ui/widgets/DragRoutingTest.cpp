/*
 * Checks who receives a gesture that begins on one object and is meant for another. Three
 * mediators or raycasters are put between the finger and its target: one picks a scroller by the
 * drag's direction, one splits taps from drags, and one carries the finger into a canvas drawn on
 * a card in space. The tests make real pointer movements and then look at what moved, by content
 * offsets, a carousel's index, a click count or a slider's value. Scrollers are put at a known
 * position first, because a change of offset is the evidence of who got the drag.
 */
#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/controls/Slider.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/scroll/SnapScrollView.h"
#include "ui/widgets/pointer/DragHandlerMediator.h"
#include "ui/widgets/pointer/PointerEventMediator.h"
#include "ui/widgets/pointer/RenderTextureGraphicRaycaster.h"

namespace Vexlin {
namespace {

/// How long the contents of the carousel, the list and the page are; each of them is 1000 long.
struct Lengths {
    // A length of 3000 leaves 2000 to scroll; one of 1000 or less fits its view, and such a
    // scroller has nowhere to go.
    int carousel = 3000;
    int list = 3000;
    int page = 3000;
};

class DragRoutingTest : public Testing::ToolkitTest {
protected:
    /// A card that hands its drags to a sideways carousel and a list, and beyond them to a page. Each
    /// scroller has content as long as given; `wiring` sets up the mediators.
    void ShowCard(Lengths lengths = {}, const QString& wiring = {}) {
        // QString::arg fills the lowest-numbered marker left, so the calls below must keep the
        // order of %1 to %4. The wiring goes in last, so that its own text is not searched for
        // markers.
        Show(QString(R"(Item { width: 1125; height: 2000
            Component.onCompleted: { %4 }
            ScrollRect { id: carousel; objectName: "carousel"; width: 1000; height: 300; horizontal: true; vertical: false
                Item { width: %1; height: 300 } }
            ScrollRect { id: list; objectName: "list"; y: 300; width: 1000; height: 1000; horizontal: false; vertical: true
                Item { width: 1000; height: %2 } }
            ScrollRect { id: page; objectName: "page"; x: 1000; width: 100; height: 1000; horizontal: false; vertical: true
                Item { width: 100; height: %3 } }
            SceneObject { objectName: "card"; y: 1400; width: 1000; height: 500
                DragHandlerMediator { id: inner; horizontalScrollObject: carousel; verticalScrollObject: list } }
            SceneObject { DragHandlerMediator { id: outer; verticalScrollObject: page } }
        })")
                 .arg(lengths.carousel)
                 .arg(lengths.list)
                 .arg(lengths.page)
                 .arg(wiring));
        for (const char* name : {"carousel", "list", "page"}) {
            const Ref<ScrollRect> scroller = Named<ScrollRect>(name);
            // From the middle, content longer than its view has 1000 of room on either side, so a
            // pull in either direction can show. Content at one end could hide a drag that was
            // routed correctly.
            scroller->SetNormalizedPosition({0.5F, 0.5F});
            // Showing another card replaces the entries under the same names, so Pull measures the
            // scrollers of the newest scene.
            scrollers[name] = scroller;
        }
        StepFrames(2);
    }

    /// Pulls the card by `by` and names the scrollers that moved while the finger was down.
    QStringList Pull(Vector2 by) {
        std::map<QString, Vector2> before;
        // The map is sorted by name, so if several scrollers moved they would be listed as
        // carousel, list, page, whatever the order of movement.
        for (const auto& [name, scroller] : scrollers) {
            before[name] = scroller->Content()->AnchoredPosition();
        }
        const Vector2 from = Testing::Hands::CentreOf(Named("card"));
        hands.Press(from);
        hands.MoveTo(from + by, 8);
        QStringList moved;
        for (const auto& [name, scroller] : scrollers) {
            // Compared while the finger is still down, so that movement after the release is not
            // taken for dragging. A shift of 1 or less counts as standing still.
            if (Vector2::Distance(scroller->Content()->AnchoredPosition(), before[name]) > 1) {
                moved << name;
            }
        }
        hands.Release();
        // Gives the content time to settle, so that what is left of this pull does not count as
        // movement in the next one.
        StepTime(1s);
        return moved;
    }

    std::map<QString, Ref<ScrollRect>> scrollers;
};

TEST_F(DragRoutingTest, TheFirstMovementChoosesTheScrollerAndTheRightHandDiagonalsAreSideways) {
    ShowCard();
    // The longer side decides: (-300, 100) goes sideways and (100, 300) goes to the list. On an
    // exact diagonal the sign of x decides, so both pulls to the right take the carousel and both
    // to the left take the list.
    const std::vector<std::pair<Vector2, QString>> pulls = {
        {{300, 300}, "carousel"}, {{300, -300}, "carousel"}, {{-300, 100}, "carousel"},
        {{-300, 300}, "list"},    {{-300, -300}, "list"},    {{100, 300}, "list"},
    };
    // The pulls share one scene and are not put back in between. The finger's own travel brings
    // the carousel to at most 600 from the middle, within its 1000.
    for (const auto& [by, scroller] : pulls) {
        EXPECT_EQ(Pull(by), QStringList{scroller}) << by.x << ", " << by.y;
    }
}

TEST_F(DragRoutingTest, AnUpwardPullOnAListThatFitsGoesOutwardsFirstAndThenSideways) {
    // The wiring runs in Component.onCompleted, where the ids of both mediators can be used. The
    // inner one asks its parent when its own scroller cannot move.
    const QString nested = "inner.checkScrollRectsClamp = true; inner.parentMediator = outer; "
                           "outer.checkScrollRectsClamp = true; ";
    // The outer mediator takes the drag while its page can move.
    ShowCard({.list = 500}, nested);
    // The pull is mostly vertical, so it is meant for the list, but 500 of content fits in 1000
    // and the drag goes out to the page.
    EXPECT_EQ(Pull({40, 300}), QStringList{"page"});

    // When the page fits too and the outer mediator shares the carousel, the carousel takes it sideways.
    ShowCard({.list = 500, .page = 500}, nested + "outer.horizontalScrollObject = carousel");
    // The list and the page both fit, so the 40 of sideways travel in this pull is all that can be
    // used. It is enough to move the carousel past the threshold of 1.
    EXPECT_EQ(Pull({40, 300}), QStringList{"carousel"});

    // Nothing takes a drag that no scroller can follow.
    ShowCard({.carousel = 900, .list = 500, .page = 500}, nested + "outer.horizontalScrollObject = carousel");
    // At 900 the carousel fits its 1000 as well, so a pull along either axis must leave all three
    // where they are.
    EXPECT_EQ(Pull({40, 300}), QStringList{});
    EXPECT_EQ(Pull({300, 40}), QStringList{});

    // Without the check, the list gets the drag even though it has nowhere to go.
    ShowCard({.list = 500});
    EXPECT_EQ(Pull({40, 300}), QStringList{"list"});
}

TEST_F(DragRoutingTest, ACarouselOfOneItemPassesASidewaysDragToTheList) {
    Show(R"(Item { width: 1125; height: 2000
        SnapScrollView { id: carousel; objectName: "carousel"; width: 1000; height: 300
            cellTemplate: Component { SnapScrollCell { width: 300; height: 300 } } }
        ScrollRect { id: list; objectName: "list"; y: 300; width: 1000; height: 1000; horizontal: false; vertical: true
            Item { width: 1000; height: 3000 } }
        SceneObject { objectName: "card"; y: 1400; width: 1000; height: 500
            DragHandlerMediator { horizontalScrollObject: carousel; verticalScrollObject: list; checkScrollRectsClamp: true } }
    })");
    const Ref<SnapScrollView> carousel = Named<SnapScrollView>("carousel");
    const Ref<ScrollRect> list = Named<ScrollRect>("list");
    const Vector2 card = Testing::Hands::CentreOf(Named("card"));
    // Read anew at each call, since the offset is compared before and after a drag.
    const auto listOffset = [&] { return list->Content()->AnchoredPosition().y; };

    carousel->Init(1, 0, false, false);
    StepFrames(2);
    // Mostly sideways, but a carousel with one item has nothing to turn to. The list takes the
    // drag and moves by the vertical part, for which the pull includes 60.
    hands.Drag(card, card + Vector2(-400, 60));
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    EXPECT_GT(listOffset(), 1);

    // Puts the list back to its start, so that the second half measures from a fresh resting
    // offset and not from where the first drag left it.
    list->SetVerticalNormalizedPosition(1);
    carousel->Init(3, 0, false, false);
    StepFrames(2);
    const float resting = listOffset();
    // With three items the same kind of pull belongs to the carousel, which moves on to index 1
    // while the list stays within 1 of its resting offset.
    hands.Drag(card, card + Vector2(-600, 0));
    StepTime(1s);
    EXPECT_EQ(carousel->CurrentIndex(), 1);
    EXPECT_NEAR(listOffset(), resting, 1);
}

TEST_F(DragRoutingTest, AMediatorSendsTapsToItsHandlerAndDragsToItsParentUnlessAskedToForwardThem) {
    Show(R"(Item { width: 1125; height: 2000
        ScrollRect { objectName: "outer"; width: 1000; height: 1000; horizontal: false; vertical: true
            Item { width: 1000; height: 3000
                Rectangle { objectName: "touch"; width: 1000; height: 500; PointerEventMediator {} } } }
        ScrollRect { objectName: "other"; y: 1000; width: 1000; height: 900; horizontal: false; vertical: true
            Item { width: 1000; height: 3000; Button { objectName: "handler"; width: 1000; height: 500 } } }
    })");
    const Ref<PointerEventMediator> mediator = Named<PointerEventMediator>("touch");
    const Ref<ScrollRect> outer = Named<ScrollRect>("outer");
    const Ref<ScrollRect> other = Named<ScrollRect>("other");
    int clicks = 0;
    Named<Button>("handler")->Clicked.Add(Lifetime::Forever(), [&] { ++clicks; });
    const Vector2 touch = Testing::Hands::CentreOf(Named("touch"));
    const auto offset = [](const Ref<ScrollRect>& scroller) {
        return scroller->Content()->AnchoredPosition().y;
    };

    // With false, the handler gets the tap but the drag goes to the scroller around the touched
    // area. The list around the handler must stay at 0.
    mediator->Init(Named("handler"), false);
    hands.Tap(touch);
    EXPECT_EQ(clicks, 1);
    hands.Drag(touch, touch + Vector2(0, 300));
    EXPECT_GT(offset(outer), 100);
    EXPECT_NEAR(offset(other), 0, 1);

    // Back to the top, where the offset is 0, so that the check after the next drag can expect 0
    // again.
    outer->SetVerticalNormalizedPosition(1);
    StepFrames(2);
    // With true, the drag follows the tap's path to the handler, and the list that contains the
    // handler scrolls in place of the outer one.
    mediator->Init(Named("handler"), true);
    hands.Drag(touch, touch + Vector2(0, 300));
    EXPECT_GT(offset(other), 100);
    EXPECT_NEAR(offset(outer), 0, 1);

    // After the reset a tap reaches no handler, so the count stays at the 1 from the first tap.
    mediator->Reset();
    hands.Tap(touch);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DragRoutingTest, ASliderOnACardFollowsAFingerThatLeavesTheCardWhileItStaysInFrontOfIt) {
    // The slider's track spans 100 to 700 of the card's 800.
    Show(R"(Rectangle { id: table; anchors.fill: parent; color: "#101828" }
        SpaceObject { objectName: "eye"; localPosition: Qt.vector3d(0, 0, -7); Camera { id: eye; viewport: table } }
        SpaceObject { objectName: "card"
            MeshFilter { id: quad; size: Qt.vector3d(2, 1, 0) }
            MeshRenderer {}
            MeshCollider {}
            Camera { id: drawer; canvas: face }
            RenderTextureGraphicRaycaster { camera: drawer; raycaster: faceRaycaster; meshFilter: quad; raycastCamera: eye }
            Canvas { id: face; width: 800; height: 400; offscreen: true
                GraphicRaycaster { id: faceRaycaster }
                Slider { objectName: "slider"; x: 50; y: 150; width: 700; height: 100; handleSize: 100; value: 0.5 } } }
    )");
    const Ref<Slider> slider = Named<Slider>("slider");
    const Ref<Transform> card = Named<Transform>("card");
    const Ref<Camera> eye = Named<Camera>("eye");
    // A point of the card's plane, where 0 to 1 spans the card.
    const auto onCard = [&](float x, float y) {
        // The quad is 2 wide and 1 high around its centre, so (0.6, 0.5) becomes the local point
        // (0.2, 0). A y of 1.6 becomes 1.1, above the card's top edge at 0.5.
        return eye->WorldToScreenPoint(card->TransformPoint({2 * x - 1, y - 0.5F, 0})).XY();
    };
    const auto pull = [&](QList<Vector2> along) {
        // Each pull begins at the middle of the card, which is pixel 400 and so 0.5 on the track,
        // (400 - 100) / 600.
        hands.Press(onCard(0.5, 0.5));
        for (const Vector2 point : along) {
            hands.MoveTo(onCard(point.x, point.y), 4);
        }
        // Read before the release, so that the value is the one reached under the finger.
        const float reached = slider->GetValue();
        hands.Release();
        return reached;
    };

    // Until the card lets the finger in, the slider stays put.
    EXPECT_NEAR(pull({{0.6F, 0.5F}}), 0.5, 1e-4);

    card->GetComponent<RenderTextureGraphicRaycaster>()->EnableCanvasRaycast(true);
    // Pixel 480 of 800 gives 380 / 600, about 0.63.
    EXPECT_NEAR(pull({{0.6F, 0.5F}}), (0.6 * 800 - 100) / 600, 0.01);
    // Above the card, the finger's place across it still counts; beyond its right edge, the slider is full.
    EXPECT_NEAR(pull({{0.6F, 0.5F}, {0.3F, 1.6F}}), (0.3 * 800 - 100) / 600, 0.01);
    // 1.4 across would be pixel 1120, or 1.7 on the track, and the slider stops at its maximum of
    // 1.
    EXPECT_NEAR(pull({{0.6F, 0.5F}, {1.4F, 0.5F}}), 1, 1e-4);
}

} // namespace
} // namespace Vexlin
