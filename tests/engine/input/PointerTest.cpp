/*
 * Checks which object a pointer lands on and which events follow, from single looks through
 * HitTest to whole gestures. The fixture's hands press, move and lift over QML scenes, while
 * recorders added to objects write what reaches them into one shared log. Heard hands out that log
 * and empties it, so each expectation covers what came since the last one. Several tests look
 * twice at one point with a change in between, so whatever the first look noted must not outlast
 * the change. The last tests read Input's polled state or tap Qt's own items.
 */
#include "engine/controls/Button.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Raycaster.h"
#include "tests/support/engine/ToolkitTest.h"

#include <private/qqmlglobal_p.h>

#include <span>

namespace Vexlin::Testing {
namespace {

/// Notes the presses on its object.
class TapRecorder : public Component,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
public:
    // The log belongs to the fixture and is held by reference, so all recorders write into one
    // list in the order of events, and the list is still there after a test destroys the
    // recorder's object.
    explicit TapRecorder(QStringList& log) : log(log) {}

    // The object's name is left out, so two recorders on one object show as doubled words.
    void OnPointerEnter(PointerEventData&) override { log << "enter"; }
    void OnPointerExit(PointerEventData&) override { log << "exit"; }
    void OnPointerDown(PointerEventData&) override { log << "down"; }
    void OnPointerUp(PointerEventData&) override { log << "up"; }
    void OnPointerClick(PointerEventData&) override { log << "click"; }

    QStringList& log;
};

/// Notes the pointer coming onto its object and leaving it.
class HoverRecorder : public Component, public IPointerEnterHandler, public IPointerExitHandler {
public:
    explicit HoverRecorder(QStringList& log) : log(log) {}

    // With the name, the log tells in which order nested objects are entered and left.
    void OnPointerEnter(PointerEventData&) override { log << "enter " + Name(); }
    void OnPointerExit(PointerEventData&) override { log << "exit " + Name(); }

    QStringList& log;
};

/// Notes the drags on its object.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragRecorder(QStringList& log) : log(log) {}

    void OnBeginDrag(PointerEventData&) override { log << "begin " + Name(); }
    void OnEndDrag(PointerEventData& event) override {
        // The last delta tells how the pointer was lifted: Fling ends with its last move, Drag
        // with 0.
        log << QString("end %1 %2").arg(Name()).arg(event.delta.x);
    }
    void OnDrag(PointerEventData& event) override {
        log << "drag " + Name();
        // The drag is noted before it is handed on, so the log shows this object's drag first,
        // then its end, then the heir's beginning.
        if (heir) {
            PointerEvents::HandDragOver(event, heir);
        }
    }

    QStringList& log;
    // While empty, drags stay with this object.
    Ref<SceneObject> heir;
};

/// Shows an off-screen canvas at half its size on its own object, as a card shows its face.
class FaceRaycaster : public Raycaster {
public:
    explicit FaceRaycaster(const Ref<GraphicRaycaster>& face) : face(face) {}

    // The card's own item is the surface that the pointer meets before it is led on to the face.
    QQuickItem* Surface() const override { return Item(); }
    void Raycast(PointerEventData& event, RaycastResults& results) override {
        // Takes the distance from the card's lower left corner and doubles it, because the card is
        // half as wide and high as the canvas. A tap at (425, 1325) on the card at (100, 1000)
        // lies 325 across and 75 up, which gives (650, 150) on the face. The event keeps this new
        // position after the call.
        event.position = (event.position - RectTransform::Of(this)->ScreenRect().Min()) * 2;
        // The face's own raycaster looks on from the converted position and adds to the same
        // results.
        face->Raycast(event, results);
    }

    Ref<GraphicRaycaster> face;
};

class PointerTest : public ToolkitTest {
protected:
    // Takes the log out and leaves an empty one behind.
    QString Heard() { return std::exchange(log, {}).join(", "); }

    QStringList log;
};

TEST_F(PointerTest, EventsBubbleToTheNearestHandlerAndADragCancelsTheClick) {
    Show(R"(Item { objectName: "list"; anchors.fill: parent
        Item { objectName: "row"; width: 500; height: 200; Rectangle { anchors.fill: parent } } })");
    // The pointer lands on the rectangle inside, which has no handler, so the events go up to the
    // row.
    Named("row")->AddComponent<TapRecorder>(log);
    // The lift at 300 is below the row, which ends at 200: the row is left first, still hears the
    // lift of its press, and gets no click.
    hands.Fling(At(100, 100), At(100, 300), 1);
    EXPECT_EQ(Heard(), "enter, down, exit, up");

    Named("list")->AddComponent<DragRecorder>(log);
    // A move of 10 is too short to start a drag, so the click survives although the list now
    // handles drags.
    hands.Fling(At(100, 100), At(110, 100), 1);
    EXPECT_EQ(Heard(), "enter, down, up, click, exit");

    // Here "up" comes before the finger lifts: when the list's drag begins, the row's press is
    // ended without a click. Two moves of 50 give two drags, and the last of them is the delta at
    // the end.
    hands.Fling(At(100, 100), At(200, 100), 2);
    EXPECT_EQ(Heard(), "enter, down, begin list, up, drag list, drag list, end list 50, exit");

    // At x 700 the pointer is right of the row and still on the list, so the row hears nothing.
    // The finger rests before it lifts, hence the 0.
    hands.Drag(At(700, 100), At(800, 100), 1);
    EXPECT_EQ(Heard(), "begin list, drag list, end list 0");
}

TEST_F(PointerTest, AHandlerHearsItsObjectFromTheTapAfterItComesUntilItIsTurnedOffOrGoes) {
    // The first tap makes the walk note what the row holds; what comes and goes after must be heard at once.
    Show("Item { objectName: 'row'; width: 500; height: 200; Rectangle { anchors.fill: parent } }");
    hands.Tap(At(100, 100));
    const Ref<TapRecorder> first = Named("row")->AddComponent<TapRecorder>(log);
    hands.Tap(At(100, 100));
    EXPECT_EQ(Heard(), "enter, down, up, click, exit");

    // Both recorders on the row hear an event before the next event is sent.
    const Ref<TapRecorder> second = Named("row")->AddComponent<TapRecorder>(log);
    hands.Tap(At(100, 100));
    EXPECT_EQ(Heard(), "enter, enter, down, down, up, up, click, click, exit, exit");

    // The recorder stays on the row but must be passed over while it is off.
    first->SetEnabled(false);
    hands.Tap(At(100, 100));
    EXPECT_EQ(Heard(), "enter, down, up, click, exit");

    // One comes back as the other goes, so a single voice is right again, this time that of the
    // first.
    first->SetEnabled(true);
    Destroy(second);
    StepFrames();
    hands.Tap(At(100, 100));
    EXPECT_EQ(Heard(), "enter, down, up, click, exit");

    // One put on and another taken off leave the row with as many children as before.
    Named("row")->AddComponent<TapRecorder>(log);
    Destroy(first);
    StepFrames();
    hands.Tap(At(100, 100));
    EXPECT_EQ(Heard(), "enter, down, up, click, exit");
}

TEST_F(PointerTest, AHeldPointerEntersAndLeavesOnlyWhatItCrosses) {
    Show(R"(Rectangle { objectName: "panel"; width: 400; height: 400
            Rectangle { objectName: "badge"; width: 100; height: 100 } }
        Rectangle { objectName: "shelf"; x: 500; width: 400; height: 400 })");
    for (const char* name : {"panel", "badge", "shelf"}) {
        Named(name)->AddComponent<HoverRecorder>(log);
    }
    // The badge may change its place in the tree under the finger, and stay where it is seen.
    const auto moveBadgeTo = [this](const char* holder) {
        // Gives back a function to call later, so that a table entry can hold the change along
        // with its target.
        return [this, holder] {
            QQuickItem* const badge = Named("badge")->Item();
            // Read before the parent changes, because an item's position counts from its parent.
            // Mapping it back from the scene then leaves the badge where it was seen.
            const QPointF seenAt = badge->mapToScene({});
            badge->setParentItem(Named(holder)->Item());
            badge->setPosition(badge->parentItem()->mapFromScene(seenAt));
        };
    };
    struct Move {
        Vector2 to;
        QString heard;
        // Does nothing unless an entry gives a step, so the loop can call it without a check.
        std::function<void()> before = [] {};
    };
    // The badge covers 0 to 100 both ways. Once it belongs to the shelf, a pointer at (55, 55) is
    // on the shelf as well, although the shelf itself starts at x 500: what holds the item counts,
    // not whose rectangle the point is in. The badge is under the pointer before and after, so it
    // is neither left nor entered again.
    const std::vector<Move> moves{
        {At(50, 50), "enter badge, enter panel"},
        {At(60, 60), ""},
        {At(300, 300), "exit badge"},
        {At(310, 300), ""},
        {At(50, 50), "enter badge"},
        {At(55, 55), "exit panel, enter shelf", moveBadgeTo("shelf")},
        {At(600, 50), "exit badge"},
        {At(50, 50), "enter badge"},
        {At(60, 50), "exit shelf, enter panel", moveBadgeTo("panel")},
        {At(600, 600), "exit badge, exit panel"},
    };
    // The first entry is the press itself, so the loop starts from the second.
    hands.Press(moves.front().to);
    EXPECT_EQ(Heard(), moves.front().heard);
    for (const Move& move : std::span(moves).subspan(1)) {
        move.before();
        hands.MoveTo(move.to);
        EXPECT_EQ(Heard(), move.heard) << "at " << move.to.x << ", " << move.to.y;
    }
    // The last move left everything, so lifting has nothing more to leave.
    hands.Release();
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, ADragCanBeHandedOver) {
    // The second item has no size, so the drag can reach it through the handover alone.
    Show("Item { objectName: 'first'; anchors.fill: parent } Item { objectName: 'second' }");
    Named("second")->AddComponent<DragRecorder>(log);
    Named("first")->AddComponent<DragRecorder>(log)->heir = Named("second");
    // The first move of 50 begins, drags and hands over; the second move goes to the heir. Both
    // ends therefore carry 50.
    hands.Fling(At(100, 100), At(200, 100), 2);
    EXPECT_EQ(Heard(), "begin first, drag first, end first 50, begin second, drag second, end second 50");
}

TEST_F(PointerTest, WhatStopsThePointerAndWhatLetsItThrough) {
    // Each entry is laid over a button that fills the screen, with true where the cover keeps the
    // pointer from it. In the turned entry the rectangle would lie from -300 to -100; half a turn
    // about x 0 brings it to 100 to 300, over the point at 150. A small holder hides what reaches
    // beyond it only if it clips.
    const std::vector<std::pair<QString, bool>> covers{
        {"Rectangle { %1 }", true},
        {"FlatBox { %1 }", true},
        {"Image { %1; color: 'transparent' }", true},
        {"Button { %1; interactable: false }", true},
        {"Item { width: 1; height: 1; Rectangle { %1 } }", true},
        {"Item { rotation: 180; x: -300; width: 600; height: 200; Rectangle { %1 } }", true},
        {"Item { %1 }", false},
        {"Rectangle { %1; color: 'transparent' }", false},
        {"FlatBox { %1; color: 'transparent'; border.width: 4 }", false},
        {"Item { opacity: 0; Rectangle { %1 } }", false},
        {"Item { opacity: 0; FlatBox { %1 } }", false},
        {"FlatBox { %1; enabled: false }", false},
        {"Rectangle { %1; enabled: false }", false},
        {"Rectangle { %1; z: -1 }", false},
        {"Image { %1; raycastTarget: false }", false},
        {"Image { %1; visible: false }", false},
        {"Item { width: 1; height: 1; clip: true; Rectangle { %1 } }", false},
        {"Canvas { canvasEnabled: false; Rectangle { %1 } }", false},
        {"Canvas { offscreen: true; Rectangle { %1 } }", false},
        {"Item { CanvasGroup { blocksRaycasts: false } Rectangle { %1 } }", false},
        {"Item { GraphicRaycaster { enabled: false } Rectangle { %1 } }", false},
        // Its camera's raycasters lead the pointer to an object in space.
        {"SpaceObject { Rectangle { %1 } }", false},
    };
    for (const auto& [cover, stops] : covers) {
        Show("Button { objectName: 'button'; anchors.fill: parent }" + cover.arg("width: 200; height: 200"));
        // Whatever is found other than the button, or nothing at all, counts as stopped.
        EXPECT_EQ(HitTest::Topmost(At(150, 100)) != Named("button"), stops) << cover.toStdString();
    }
}

TEST_F(PointerTest, EachMoveFindsWhatLiesUnderThePointerNow) {
    // Between two looks at one point, something changes what the pointer lands on there. The holder's
    // cover lies over the button, and the other two items over both, letting the pointer through.
    const QString scene = R"(Button { objectName: 'button'; anchors.fill: parent }
        Item { id: holder; objectName: 'holder'; width: 200; height: 200; %1
               Rectangle { objectName: 'cover'; width: 200; height: 200 } }
        Item { objectName: 'open'; width: 200; height: 200; CanvasGroup { blocksRaycasts: false } }
        Item { objectName: 'plain'; width: 200; height: 200 })";
    const QString openGroup = "CanvasGroup { blocksRaycasts: false }";
    struct Change {
        const char* what;
        // QML text that is put inside the holder when the scene is made.
        QString holderHas;
        std::function<void()> change;
        QString before, after;
        // Runs after the scene is shown and before the first look, for a start that the QML text
        // does not give.
        std::function<void()> prepare = [] {};
    };
    // Looks the group up again at each call, since the entries add, destroy and move groups.
    const auto groupOf = [this](const char* name) { return Named(name)->GetComponent<CanvasGroup>(); };
    /// Objects that QML moves, and where to.
    std::vector<std::pair<QObject*, QObject*>> silentMoves;
    // The entries capture by reference and run further down, against the scene that the loop shows
    // for each of them. The two names are what the point finds before and after the change:
    // "cover" while the holder stops the pointer, "button" once it lets it through.
    const std::vector<Change> changes{
        {"a group that lets the pointer through is added", "",
         [&] { Named("holder")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "cover", "button"},
        // Made by QML as the app runs, rather than declared.
        {"QML adds such a group",
         "function addGroup() { Qt.createQmlObject('import Vexlin; " + openGroup + "', holder) }",
         [&] { QMetaObject::invokeMethod(Named("holder")->Item(), "addGroup"); }, "cover", "button"},
        {"the group is destroyed", openGroup,
         [&] {
             // Steps frames before the second look, so that the group is gone by then.
             Destroy(groupOf("holder"));
             StepFrames();
         },
         "button", "cover"},
        {"the group is replaced by one that lets the pointer through", "CanvasGroup {}",
         [&] {
             // The new group comes before frames are stepped, so the removal and the addition both
             // fall between the same two looks.
             Destroy(groupOf("holder"));
             Named("holder")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             StepFrames();
         },
         "cover", "button"},
        {"the group is disabled", openGroup, [&] { groupOf("holder")->SetEnabled(false); }, "button",
         "cover"},
        {"the group of another item moves to it", "",
         [&] { groupOf("open")->setParent(Named("holder")->Item()); }, "cover", "button"},
        // QML parents objects without a word to either parent: one joins as another leaves, at the same
        // count. What the change moves is found first, since looking an object up may give its item a child.
        {"QML moves in such a group as another object leaves", "QtObject { objectName: 'spare' }",
         [&] {
             // The spare object goes to "open" and the group of "open" comes to the holder, so
             // each of the two items still has as many objects as before.
             for (const auto& [object, parent] : silentMoves) {
                 QQml_setParent_noEvent(object, parent);
             }
         },
         "cover", "button",
         [&] {
             QQuickItem* const holder = Named("holder")->Item();
             // Filled anew here, so the pointers belong to the scene now shown.
             silentMoves = {
                 {holder->findChild<QObject*>("spare", Qt::FindDirectChildrenOnly), Named("open")->Item()},
                 {groupOf("open").Get(), holder}};
         }},
        {"a raycaster that is turned off is added", "",
         [&] { Named("holder")->AddComponent<GraphicRaycaster>()->SetEnabled(false); }, "cover", "button"},
        {"the cover moves out of its group", openGroup, [&] { Named("cover")->SetParent(root); }, "button",
         "cover"},
        {"the cover is hidden", "", [&] { Named("cover")->SetActive(false); }, "cover", "button"},
        {"the holder is disabled", "", [&] { Named("holder")->Item()->setEnabled(false); }, "cover",
         "button"},
        {"the holder is destroyed", "",
         [&] {
             // The cover lies inside the holder and goes with it, which leaves the button.
             Destroy(Named("holder"));
             StepFrames();
         },
         "cover", "button"},
        {"a plain item in front is given a handler", "",
         [&] { Named("plain")->AddComponent<TapRecorder>(log); }, "cover", "plain"},
        {"its handler is turned off", "",
         [&] { Named("plain")->GetComponent<TapRecorder>()->SetEnabled(false); }, "plain", "cover",
         [&] { Named("plain")->AddComponent<TapRecorder>(log); }},
    };
    // Gives an empty name when nothing is found, so a miss fails the comparison with a readable
    // value.
    const auto hit = [] {
        const Ref<SceneObject> found = HitTest::Topmost(At(150, 100));
        return found ? found->Name() : QString();
    };
    for (const Change& change : changes) {
        Show(scene.arg(change.holderHas));
        change.prepare();
        // This look is a step of the test as well as a check: it gives the walk the chance to note
        // the state that the change then makes stale.
        EXPECT_EQ(hit(), change.before) << change.what;
        change.change();
        EXPECT_EQ(hit(), change.after) << change.what;
        // Takes the scene away so that the next entry starts from its own.
        Destroy(root);
        StepFrames();
    }
}

TEST_F(PointerTest, ALookFindsItemsWhereTheyAreNowHoweverTheyOrThoseAboveThemChanged) {
    // The target lies far outside the small items that hold it, so only what lies under them tells whether a
    // look must go in. Each change is looked at at once and, again from the start, after a frame has been
    // drawn. A preparation that ends in a drawn frame leaves the change alone to tell what it alters.
    const QString scene = R"(Button { objectName: 'button'; anchors.fill: parent }
        Item { id: holder; objectName: 'holder'; width: 10; height: 10; transform: Translate { id: shift }
               function shiftBy(distance) { shift.x = distance }
               function make() { Qt.createQmlObject('import Vexlin; Button { objectName: "made"; x: 550; '
                                                    + 'y: 550; width: 100; height: 100 }', inner) }
               Item { id: inner; objectName: 'inner'; width: 10; height: 10
                      Item { width: 1; height: 1 }
                      Button { objectName: 'target'; x: 500; y: 500; width: 200; height: 200 } } }
        Rectangle { objectName: 'cover'; x: 500; y: 500; width: 200; height: 200; visible: false }
        Item { id: shelf; objectName: 'shelf'
               function makeWords() { Qt.createQmlObject('import QtQuick; Text { objectName: "words"; x: 500; '
                                                         + 'y: 560; width: 10; height: 10; font.pixelSize: 60; '
                                                         + 'text: "W"; Item { width: 1; height: 1 } }', shelf) } }
        Item { objectName: 'elsewhere'; x: 900; y: 1200; width: 10; height: 10; Item { width: 1; height: 1 } })";
    // Finds the item by name at each call, as every entry gets a new scene.
    const auto item = [this](const char* name) { return Named(name)->Item(); };
    struct Change {
        const char* what;
        std::function<void()> change;
        // The names found at (600, 600) before the change and after it.
        QString before, after;
        std::function<void()> prepare = [] {};
    };
    const auto hit = [] {
        const Ref<SceneObject> found = HitTest::Topmost(At(600, 600));
        return found ? found->Name() : QString();
    };
    // The target covers 500 to 700 both ways, with the point in its middle. Moved to x 800 it
    // misses the point; so it does when its holder moves down by 600, to 1100. Scaled by two about
    // the holder's middle at (5, 5), the edge at 500 goes to 5 + 495 x 2 = 995.
    const std::vector<Change> changes{
        {"the target moves away", [&] { item("target")->setX(800); }, "target", "button"},
        {"the item that holds it moves", [&] { item("inner")->setY(600); }, "target", "button"},
        {"the target moves under the point", [&] { item("target")->setX(500); }, "button", "target",
         [&] { item("target")->setX(800); }},
        {"the item that holds it moves it under the point", [&] { item("inner")->setY(0); }, "button",
         "target", [&] { item("inner")->setY(600); }},
        {"the target grows under the point", [&] { item("target")->setWidth(200); }, "button", "target",
         [&] { item("target")->setWidth(50); }},
        // Hidden, an item still counts where it lies, so showing it changes no bounds.
        {"the hidden target is shown", [&] { item("target")->setVisible(true); }, "button", "target",
         [&] { item("target")->setVisible(false); }},
        {"it rises over what covers it", [&] { item("holder")->setZ(1); }, "cover", "target",
         [&] { item("cover")->setVisible(true); }},
        {"what covers it is shown", [&] { item("cover")->setVisible(true); }, "target", "cover"},
        {"what covered it is hidden", [&] { item("cover")->setVisible(false); }, "cover", "target",
         [&] { item("cover")->setVisible(true); }},
        {"the target is hidden", [&] { item("target")->setVisible(false); }, "target", "button"},
        {"what covers it sinks behind the items it is drawn with", [&] { item("cover")->setZ(-1); }, "cover",
         "target",
         [&] {
             // The cover is shown and drawn beforehand, so that its new z is the one thing left
             // for the next look to notice.
             item("cover")->setVisible(true);
             Grab();
         }},
        {"the target is shown while its holder is hidden, then its holder",
         [&] {
             // Shown inside a hidden holder, the target must not be found yet. The look and the
             // drawn frame let this step settle, so that showing the holder has to bring the
             // target back by itself.
             item("target")->setVisible(true);
             EXPECT_EQ(hit(), "button");
             Grab();
             item("inner")->setVisible(true);
         },
         "button", "target",
         [&] {
             // The target and its holder are hidden one after the other with a look between, so
             // the walk passes each state separately.
             item("target")->setVisible(false);
             EXPECT_EQ(hit(), "button");
             item("inner")->setVisible(false);
             Grab();
         }},
        {"the item that holds it turns it under the point", [&] { item("inner")->setRotation(180); },
         "button", "target", [&] { item("target")->setPosition({-690, -690}); }},
        {"the item that holds it is scaled", [&] { item("inner")->setScale(2); }, "target", "button"},
        {"the turned holder turns about another point",
         [&] { item("inner")->setTransformOrigin(QQuickItem::BottomRight); }, "button", "target",
         [&] {
             // Half a turn about the middle of the 10 by 10 holder takes a coordinate c to 10 - c,
             // so the target from -585 to -385 lies at 395 to 595 and misses 600 by 5. About the
             // bottom right corner it is 20 - c, which gives 405 to 605 and covers the point.
             item("inner")->setRotation(180);
             item("target")->setPosition({-585, -585});
             Grab();
         }},
        {"the target moves under the point while its holder is hidden, shown after a frame",
         [&] {
             // The target moves while its holder is hidden, and a frame is drawn before the holder
             // shows. The move must still be known then, although that frame had nothing of it to
             // draw.
             item("target")->setPosition({500, 500});
             EXPECT_EQ(hit(), "button");
             Grab();
             item("inner")->setVisible(true);
         },
         "button", "target",
         [&] {
             // Hidden before the target is moved away, so the whole start lies inside a holder
             // that is not seen.
             item("inner")->setVisible(false);
             item("target")->setPosition({-300, -300});
             Grab();
         }},
        {"the target leaves the window, is moved there and comes back",
         [&] {
             // Kept in a variable, because the item is out of the window's tree while it is being
             // moved.
             QQuickItem* const target = item("target");
             target->setParentItem(nullptr);
             // The position is set while the item has no parent, so nothing above it can take note
             // of the move at that time.
             target->setPosition({500, 500});
             EXPECT_EQ(hit(), "button");
             target->setParentItem(item("inner"));
         },
         "button", "target",
         [&] {
             // At -300 to -100 the target lies far from the point, and the drawn frame settles
             // that place.
             item("target")->setPosition({-300, -300});
             Grab();
         }},
        {"a transform shifts the holder",
         [&] { QMetaObject::invokeMethod(item("holder"), "shiftBy", Q_ARG(QVariant, 300)); }, "target",
         "button"},
        {"the target moves under another item", [&] { item("target")->setParentItem(item("elsewhere")); },
         "target", "button"},
        {"it comes back", [&] { item("target")->setParentItem(item("inner")); }, "button", "target",
         [&] { item("target")->setParentItem(item("elsewhere")); }},
        // The box that the window's list of children keeps for the other item must follow a move inside it:
        // with a z of its own, that list is one that Qt keeps apart from the children themselves.
        {"it moves under the point in another item that has a z",
         [&] { item("target")->setPosition({-400, -700}); }, "button", "target",
         [&] {
             // Inside "elsewhere" at (900, 1200), the target's own (500, 500) puts it at (1400,
             // 1700). The change to (-400, -700) brings it back to (500, 500) on the screen.
             item("target")->setParentItem(item("elsewhere"));
             item("elsewhere")->setZ(1);
         }},
        {"QML makes a button under the point", [&] { QMetaObject::invokeMethod(item("holder"), "make"); },
         "button", "made", [&] { item("target")->setX(800); }},
        // Only Qt's own text reaches past its size, which changes nothing but its content.
        {"a text grows longer under the point", [&] { item("words")->setProperty("text", "WWWWWWWWWW"); },
         "target", "words",
         [&] {
             // The text has to be made before it can be found by name and given its handler. It
             // starts at x 500, and the point lies 100 further on: a single letter stops short of
             // it, ten letters run past it.
             QMetaObject::invokeMethod(item("shelf"), "makeWords");
             Named("words")->AddComponent<TapRecorder>(log);
             Grab();
         }},
    };
    // The whole table runs twice, because a drawn frame between the change and the look may clear
    // what marks an item as changed.
    for (const bool drawn : {false, true}) {
        for (const Change& change : changes) {
            Show(scene);
            // Until a frame is drawn, every item of the new scene counts as changed.
            Grab();
            // Some preparations end without a drawn frame, so the first look may meet items that
            // still count as changed.
            change.prepare();
            EXPECT_EQ(hit(), change.before) << change.what;
            change.change();
            if (drawn) {
                Grab();
            }
            EXPECT_EQ(hit(), change.after) << change.what << (drawn ? ", after a frame was drawn" : "");
            Destroy(root);
            StepFrames();
        }
    }
}

TEST_F(PointerTest, ALookFindsWhatAnItemHoldsAgainAfterItHeldNothingForALook) {
    // The list lies in a small holder and its row far outside it. Once the row has gone and a look has
    // passed, the row that comes back is found, whether looked for at once or after a frame has been drawn.
    const QString scene = R"(Button { objectName: 'button'; anchors.fill: parent }
        Item { width: 10; height: 10
               Item { objectName: 'list'; width: 10; height: 10
                      Button { objectName: 'row'; x: 500; y: 500; width: 200; height: 200 } } }
        Item { objectName: 'elsewhere'; x: 900; y: 1200; width: 10; height: 10 })";
    const auto hit = [] {
        const Ref<SceneObject> found = HitTest::Topmost(At(600, 600));
        return found ? found->Name() : QString();
    };
    for (const bool drawn : {false, true}) {
        Show(scene);
        QQuickItem* const list = Named("list")->Item();
        QQuickItem* const row = Named("row")->Item();
        // Until a frame is drawn, every item of the new scene counts as changed.
        Grab();
        EXPECT_EQ(hit(), "row");
        // In its new parent the row lies at (1400, 1700), away from the point, and the list is
        // empty.
        row->setParentItem(Named("elsewhere")->Item());
        // The frame and the look after it are the ones that may note the list as holding nothing;
        // without them the return would test little.
        Grab();
        EXPECT_EQ(hit(), "button");
        // The row comes back with the same position as before, so it is the list's content that
        // has changed, not the row's own place in it.
        row->setParentItem(list);
        if (drawn) {
            Grab();
        }
        EXPECT_EQ(hit(), "row") << (drawn ? "after a frame was drawn" : "at once");
        Destroy(root);
        StepFrames();
    }
}

TEST_F(PointerTest, AnObjectMayGoInTheMiddleOfAGesture) {
    Show("Item { objectName: 'target'; anchors.fill: parent }");
    Named("target")->AddComponent<TapRecorder>(log);
    Named("target")->AddComponent<DragRecorder>(log);
    hands.Press(At(100, 100));
    // A move of 100 is long enough to begin a drag, so both a press and a drag are under way when
    // the object goes.
    hands.MoveTo(At(200, 100));
    Destroy(root);
    StepFrames();
    // Drops what was heard up to here, so that the check covers the time after the destruction
    // alone.
    log.clear();
    // The finger is still down: moving and lifting it must work with no object left to tell.
    hands.MoveTo(At(300, 100));
    hands.Release();
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, ARaycasterLeadsThePointerOntoAnOffscreenCanvasUnlessItIsCovered) {
    Show(R"(Canvas { objectName: "face"; offscreen: true; width: 800; height: 800; GraphicRaycaster {}
                     Item { objectName: "button"; x: 600; y: 600; width: 100; height: 100 } }
            Item { objectName: "card"; x: 100; y: 1000; width: 400; height: 400 }
            Rectangle { objectName: "popup"; anchors.fill: parent; visible: false })");
    Named("card")->AddComponent<FaceRaycaster>(Named<GraphicRaycaster>("face"));
    Named("button")->AddComponent<TapRecorder>(log);
    // The card leads this point to (650, 650) from the face's top left corner, the middle of the
    // button there.
    hands.Tap(At(425, 1325));
    EXPECT_EQ(Heard(), "enter, down, up, click, exit");

    // The popup is declared after the card and so lies over it: the pointer stops there and is not
    // led on.
    Named("popup")->SetActive(true);
    hands.Tap(At(425, 1325));
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, TheFrontIsWhatTheWholeWalkFindsFirst) {
    // A second card, with a raycaster of its own on another surface, lies behind the list's rows.
    Show(R"(Canvas { objectName: "face"; offscreen: true; width: 800; height: 800; GraphicRaycaster {}
                     Item { objectName: "faceButton"; x: 600; y: 600; width: 100; height: 100 } }
            Item { objectName: "card"; x: 100; y: 1000; width: 400; height: 400 }
            Item { objectName: "backCard"; y: 100; width: 400; height: 400 }
            Item { objectName: "list"; width: 700; height: 900
                   Rectangle { objectName: "row"; y: 100; width: 700; height: 200 }
                   Item { x: 300; rotation: 90; Button { objectName: "turned"; width: 200; height: 100 } }
                   Item { y: 500; width: 300; height: 100; clip: true
                          Button { objectName: "clipped"; y: 50; width: 300; height: 200 } } }
            Button { objectName: "over"; x: 200; y: 1200; width: 100; height: 100; z: 1 })");
    // Both cards lead to the same face, one lying in front of the others' area and one behind the
    // row.
    for (const char* card : {"card", "backCard"}) {
        Named(card)->AddComponent<FaceRaycaster>(Named<GraphicRaycaster>("face"));
    }
    Named("faceButton")->AddComponent<TapRecorder>(log);
    // Among them, (10, 150) meets the row with the back card behind it. The button turned about
    // (300, 0) reaches from 200 to 300 across and 0 to 200 down, so (250, 50) is on it. The
    // clipped button is seen at (150, 550) and cut off at (150, 650). At (250, 1250) a button lies
    // over the card, and (150, 1050) leads to an empty spot of the face.
    const std::vector<Vector2> points{At(10, 10),    At(10, 150),   At(250, 50),   At(150, 550),
                                      At(150, 650),  At(425, 1325), At(250, 1250), At(150, 1050),
                                      At(900, 1500), At(650, 1350)};
    for (const bool dragging : {false, true}) {
        for (const Vector2 point : points) {
            PointerEventData whole{.position = point, .dragging = dragging};
            // Copied before either look, since raycasters write a new position into the event they
            // are given.
            PointerEventData front = whole;
            const RaycastResults all = HitTest::All(whole);
            // Front may stop early, but must name the object that heads the full list, or none
            // where that list is empty.
            EXPECT_EQ(HitTest::Front(front).object, all.empty() ? nullptr : all.front().object)
                << point.x << ", " << point.y << (dragging ? ", dragging" : "");
            // Compares the positions that the two looks leave behind: stopping at the front must
            // not skip a raycaster that would have changed the event.
            EXPECT_EQ(front.position, whole.position) << "a raycaster behind the front still leads a drag";
        }
    }
}

TEST_F(PointerTest, PollingSeesEachFingerThroughItsPhases) {
    // Lists the phases in the order in which Input gives its touches.
    const auto phases = [] {
        QList<TouchPhase> result;
        std::ranges::transform(Input::Touches(), std::back_inserter(result), &Touch::phase);
        return result;
    };
    hands.Touch({{QEventPoint::Pressed, {100, 100}}});
    EXPECT_TRUE(Input::PointerWentDown());
    // The second finger comes down while the first one moves, so one event gives each finger a
    // phase of its own.
    hands.Touch({{QEventPoint::Updated, {150, 100}}, {QEventPoint::Pressed, {500, 500}}});
    EXPECT_EQ(phases(), QList({TouchPhase::Moved, TouchPhase::Began}));
    // The first finger went from 100 to 150 across and stayed level.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(50, 0));
    hands.Touch({{QEventPoint::Released, {150, 100}}, {QEventPoint::Stationary, {500, 500}}});
    // A lifted finger is still listed with its end phase, so that polling can see it; it is gone
    // after the frames stepped below.
    EXPECT_EQ(phases(), QList({TouchPhase::Ended, TouchPhase::Stationary}));
    EXPECT_TRUE(Input::PointerWentUp());
    StepFrames();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(PointerTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    Input::SetMultiTouchEnabled(false);
    // Both fingers land in one event, and the first alone counts.
    hands.Touch({{QEventPoint::Pressed, {100, 100}}, {QEventPoint::Pressed, {500, 500}}});
    EXPECT_EQ(Input::TouchCount(), 1);
    // The counted finger lifts while the ignored one stays down and moves, which would be the
    // moment for it to take over.
    hands.Touch({{QEventPoint::Released, {100, 100}}, {QEventPoint::Updated, {520, 500}}});
    StepFrames();
    EXPECT_EQ(Input::TouchCount(), 0) << "the ignored finger does not take over";
    // Once the ignored finger has lifted as well, the next press counts again.
    hands.Touch({{QEventPoint::Released, {520, 500}}});
    hands.Touch({{QEventPoint::Pressed, {300, 300}}});
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(PointerTest, ADesktopPinchesWithControlAndGoesBackWithEscape) {
    // Uses at, which checks the index, so a missing second touch is reported and not read past the
    // end of the list.
    const auto gap = [] {
        return Vector2::Distance(Input::Touches().at(0).position, Input::Touches().at(1).position);
    };
    // With Control held, one mouse press gives two touches.
    hands.Press({600, 600}, Qt::LeftButton, Qt::ControlModifier);
    const float before = gap();
    hands.MoveTo({700, 600});
    // The pointer moves by 100 and the gap grows by 200, as the second touch moves just as far the
    // opposite way.
    EXPECT_NEAR(gap(), before + 200, 0.01);
    hands.Release();

    hands.PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(Input::TouchCount(), 0);
    // Going back is seen for the frame of the key press and has passed once frames are stepped.
    StepFrames();
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(PointerTest, QtsOwnInputItemsGetWhatLandsOnThem) {
    Show(R"(MouseArea { objectName: "area"; property int taps; anchors.fill: parent; onClicked: ++taps }
            Button { width: 200; height: 200 })");
    ShowWindow();
    hands.Tap(At(100, 100));
    // The first tap lands on the button, which lies over the area from 0 to 200; this one lands
    // beside it, so the area counts a single click.
    hands.Tap(At(500, 500));
    EXPECT_EQ(Named("area")->Item()->property("taps"), 1);
}

} // namespace
} // namespace Vexlin::Testing
