#include "engine/controls/ScrollRect.h"

#include "engine/controls/Button.h"
#include "tests/support/engine/FrameRequests.h"
#include "tests/support/engine/ToolkitTest.h"

#include <QMouseEvent>
#include <QThread>
#include <private/qquickitem_p.h>

namespace Vexlin::Testing {
namespace {

class ScrollRectTest : public ToolkitTest {
protected:
    /// A list 1000 high with 3000 of content, which is one large button, inside a pager of two pages.
    void ShowList(const QString& settings = {}) {
        Show(R"(ScrollRect { objectName: "pager"; width: 1000; height: 1000; horizontal: true; vertical: false
            Item { width: 2000
                ScrollRect { objectName: "list"; width: 1000; height: 1000; verticalScrollbar: bar; )" +
             settings + R"(
                    VerticalLayoutGroup { Button { objectName: "row"; height: 3000 } } } } }
            Scrollbar { id: bar; objectName: "bar"; x: 1050; width: 50; height: 900 })");
        list = Named<ScrollRect>("list");
        pager = Named<ScrollRect>("pager");
        clicks = 0;
        Named<Button>("row")->Clicked.Add(list.Get(), [this] { ++clicks; });
    }

    float Offset() const { return list->Content()->AnchoredPosition().y; }

    Ref<ScrollRect> list;
    Ref<ScrollRect> pager;
    int clicks = 0;
};

TEST_F(ScrollRectTest, EachDragGoesToTheScrollerOfItsDirectionAndNeverClicks) {
    ShowList();
    hands.Drag(At(500, 900), At(480, 400), 10);
    EXPECT_NEAR(Offset(), 450, 0.1);
    EXPECT_EQ(pager->HorizontalNormalizedPosition(), 0);

    hands.Drag(At(900, 500), At(400, 480), 10);
    EXPECT_NEAR(Offset(), 450, 0.1);
    EXPECT_NEAR(pager->HorizontalNormalizedPosition(), 0.45, 0.001);
    EXPECT_EQ(clicks, 0);

    hands.Tap(At(100, 500));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, AFlingCoastsPastTheEndAndSpringsBackTheSameWayEveryTime) {
    const auto fling = [this] {
        ShowList();
        hands.Fling(At(500, 900), At(500, 100));
        std::vector<float> offsets;
        EXPECT_TRUE(StepUntil([&] {
            offsets.push_back(Offset());
            return !list->IsMoving();
        }));
        return offsets;
    };
    const std::vector<float> offsets = fling();
    EXPECT_GT(std::ranges::max(offsets), 2020);
    EXPECT_NEAR(offsets.back(), 2000, 0.01);
    EXPECT_LT(offsets.size(), 120);
    EXPECT_EQ(fling(), offsets);
}

// A frame slower than the flick takes it whole: the press, every movement and the release come before it.
TEST_F(ScrollRectTest, AFlickThatOneSlowFrameTakesWholeStillMovesAndFlingsTheList) {
    ShowList();
    const auto send = [](QEvent::Type type, float y, Qt::MouseButtons held) {
        const QPointF place = ScreenSpace::ToWindow(At(500, y));
        QMouseEvent event(type, place, place, place,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QCoreApplication::sendEvent(Engine::Window(), &event);
    };
    send(QEvent::MouseButtonPress, 900, Qt::LeftButton);
    for (int move = 1; move <= 8; ++move) {
        send(QEvent::MouseMove, 900 - 50.0F * float(move), Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, 500, Qt::NoButton);
    // What follows a press waits for the frame after it. Of the 400 travelled, the first movement only told
    // a drag from a tap, as it does when each movement comes in a frame of its own.
    StepFrames(2);
    EXPECT_GE(Offset(), 350);
    EXPECT_TRUE(list->IsMoving());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, ATapCatchesAFlyingListWithoutClicking) {
    ShowList();
    hands.Fling(At(500, 900), At(500, 600));
    hands.Tap(At(500, 500));
    EXPECT_FALSE(list->IsMoving());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, TheEndsResistAPullUnlessTheyAreClamped) {
    ShowList();
    hands.Press(At(500, 100));
    hands.MoveTo(At(500, 150));
    hands.MoveTo(At(500, 650), 5);
    EXPECT_NEAR(Offset(), -200, 0.1);
    EXPECT_GT(list->VerticalNormalizedPosition(), 1);
    hands.MoveTo(At(500, 50), 3);
    EXPECT_NEAR(Offset(), 100, 0.1);
    hands.Release();

    ShowList("movementType: ScrollRect.Clamped");
    hands.Fling(At(500, 100), At(500, 900));
    EXPECT_EQ(Offset(), 0);
}

// Coasting measures where the content is after each step of the frame: a clamped list never passes its end,
// and what it reports is where it stopped.
TEST_F(ScrollRectTest, AClampedListFlungToItsEndStopsThereAndReportsIt) {
    ShowList("movementType: ScrollRect.Clamped");
    QList<float> reported;
    list->ValueChanged.Add(list.Get(), [&](Vector2 position) { reported << position.y; });
    hands.Fling(At(500, 900), At(500, 100));
    float furthest = 0;
    ASSERT_TRUE(StepUntil([&] {
        furthest = std::max(furthest, Offset());
        return !list->IsMoving();
    }));
    EXPECT_NEAR(furthest, 2000, 0.01);
    EXPECT_NEAR(Offset(), 2000, 0.01);
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_NEAR(reported.back(), 0, 0.0001);
    EXPECT_NEAR(Named<Scrollbar>("bar")->HandleStart(), 600, 0.01);
}

TEST_F(ScrollRectTest, CodeTheWheelAndTheBarAllMoveItAndReportOnce) {
    ShowList();
    QList<float> reported;
    list->ValueChanged.Add(list.Get(), [&](Vector2 position) { reported << position.y; });
    list->SetVerticalNormalizedPosition(0.25);
    StepFrames(3);
    EXPECT_EQ(Offset(), 1500);
    EXPECT_EQ(reported, QList{0.25F});
    EXPECT_NEAR(Named<Scrollbar>("bar")->HandleStart(), 450, 0.01);

    hands.Drag(At(1075, 500), At(1075, 200));
    EXPECT_NEAR(Offset(), 500, 0.1);

    hands.TurnWheel(At(500, 500), {0, 9});
    EXPECT_NEAR(Offset(), 0, 0.01);
}

TEST_F(ScrollRectTest, ContentThatShrinksComesBackToTheTop) {
    ShowList();
    list->SetVerticalNormalizedPosition(0);
    Named("row")->Item()->setHeight(300);
    StepTime(2s);
    EXPECT_NEAR(Offset(), 0, 0.01);
    EXPECT_EQ(list->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, AListMovedElsewhereAndMadeTallerScrollsWithinItsNewSize) {
    ShowList();
    list->SetVerticalNormalizedPosition(0);
    ASSERT_NEAR(Offset(), 2000, 0.01);

    list->Object()->SetParent(root);
    list->Item()->setHeight(2000);
    StepTime(2s);
    EXPECT_NEAR(Offset(), 1000, 0.01);
    EXPECT_EQ(list->VerticalNormalizedPosition(), 0);
    hands.Drag(At(500, 1500), At(500, 1900));
    StepTime(2s);
    // The start of a drag only tells it from a tap.
    EXPECT_LT(Offset(), 700) << "a drag in the part that the list now covers moves it";
}

TEST_F(ScrollRectTest, AStillScreenDrawsNoFrames) {
    ShowList();
    Instantiate("InputField { width: 500; height: 100; Image { anchors.fill: parent; radius: 20 } }", root);
    hands.Fling(At(500, 900), At(500, 700));
    hands.Tap(At(100, 50));
    ASSERT_TRUE(StepUntil([this] { return !list->IsMoving(); }));
    ShowWindow();
    FrameRequests requests;
    Engine::Window()->SetDrawsChanges(true);
    const auto framesAskedForIn = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            StepFrames();
            QThread::msleep(10);
        }
        return std::exchange(requests.count, 0);
    };
    EXPECT_GT(framesAskedForIn(20), 0);
    EXPECT_EQ(framesAskedForIn(60), 0);
}

TEST_F(ScrollRectTest, LeavesOutOfTheFrameJustTheItemsThatTheViewportShowsNothingOf) {
    // Some items lie in a holder that halves them, and one is turned, so only the whole way from each item to
    // the viewport tells whether the viewport shows it.
    Show(R"(ScrollRect { objectName: "view"; width: 1000; height: 1000; horizontal: false
        Item { width: 1000; height: 4000
            Item { objectName: "across"; y: 900; width: 100; height: 200 }
            Item { objectName: "below"; y: 1001; width: 100; height: 100 }
            Item { objectName: "above"; y: -300; width: 100; height: 200 }
            Item { objectName: "turned"; x: 450; y: 1010; width: 100; height: 100; rotation: 45 }
            Item { scale: 0.5; transformOrigin: Item.TopLeft; width: 1000; height: 4000
                Item { objectName: "halvedIn"; y: 1800; width: 100; height: 100 }
                Item { objectName: "halvedBelow"; y: 2100; width: 100; height: 100 } } } })");
    const Ref<ScrollRect> view = Named<ScrollRect>("view");
    const QStringList names{"across", "below", "above", "turned", "halvedIn", "halvedBelow"};
    QList<QPointer<QQuickItem>> items;
    for (const QString& name : names) {
        items << Named(name)->Item();
    }
    const auto drawn = [&] {
        view->DrawOnlyInView(items);
        QList<bool> shown;
        for (const QQuickItem* item : items) {
            shown << (item && !QQuickItemPrivate::get(item)->culled);
        }
        return shown;
    };
    EXPECT_EQ(drawn(), (QList{true, false, false, true, true, false})) << names.join(", ").toStdString();

    view->Content()->SetAnchoredPosition(Axis::Vertical, 1000);
    EXPECT_EQ(drawn(), (QList{true, true, false, true, false, true})) << names.join(", ").toStdString();

    // A list kept from frame to frame may hold an item that has gone since: it is passed over.
    delete items[1].data();
    EXPECT_EQ(drawn(), (QList{true, false, false, true, false, true})) << names.join(", ").toStdString();
}

} // namespace
} // namespace Vexlin::Testing
