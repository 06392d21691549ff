/*
 * Opens cards in the inspect mode, drives it with simulated drags, pinches, taps and the Escape
 * key, and checks the camera, the card's rotation, the callbacks and the input state that it
 * leaves. The fixture instantiates a scene with two probe cards and loads the overlay's scene. A
 * test then opens a card through Open, which records the manager's two callbacks in one shared
 * list, and steps time until the transition is over. Positions read sooner belong to a transition
 * still running.
 */
#include "cards/inspect/InspectModeInputController.h"
#include "cards/inspect/InspectModeManager.h"
#include "core/prefs/AppSettings.h"
#include "engine/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/objects/Scenes.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "tests/cards/inspect/InspectProbes.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/layout/layered/MaskedPhysicsRaycaster.h"
#include "ui/navigation/BackButtonManager.h"

#include <QQmlProperty>

namespace Vexlin::InspectMode {
namespace {

using namespace Testing;
using DisplayableItems::InteractionLayer;

class InspectModeTest : public ToolkitTest {
protected:
    InspectModeTest() {
        AppSettings::Create();
        SceneObject::Create("Back")->AddComponent<BackButtonManager>();
        root = ObjectTemplate::Named("InspectProbeScene").Instantiate();
        overlay = Await(Scenes::LoadAsync("InspectMode")->Finished());
        StepFrames();
        manager = InspectModeManager::Instance();
        eye = Named<Camera>("Eye");
        // Both cards are bound to their probe views before a test opens either. A test that
        // instantiates the scene again repeats this for the card it opens.
        for (const QString& card : {"A", "B"}) {
            Named<InspectProbeController>("Card" + card)
                ->Initialize(Named<InspectProbeView>("Card" + card), nullptr, nullptr);
        }
        cardA = Named<InspectProbeController>("CardA");
        StepFrames();
    }

    void Open(const Ref<DisplayableItems::DisplayableItemController>& card, Mode mode = Mode::Inspect) {
        Open(card, eye, mode);
    }

    // The raycaster is the one on Eye even when another camera is given. Both callbacks write to
    // the fixture's list, so comparing the whole list catches a callback that is missing, repeated
    // or out of order.
    void Open(const Ref<DisplayableItems::DisplayableItemController>& card, const Ref<Camera>& camera,
              Mode mode = Mode::Inspect) {
        manager->Inspect(card, camera, Named<MaskedPhysicsRaycaster>("Eye"), Transform::Of(Named("World")),
                         mode, {Lifetime::Forever(), [this](auto) { heard.append("close"); }},
                         {Lifetime::Forever(), [this](auto) { heard.append("closed"); }});
    }

    // Looks through the overlay's roots in order and returns the first match. The result is empty
    // when no root has the name, and the callers use it without a check, so a name passed here has
    // to exist in the overlay.
    Ref<SceneObject> InOverlay(const QString& name) const {
        for (const Ref<SceneObject>& sceneRoot : overlay->Roots()) {
            if (const Ref<SceneObject> found = sceneRoot->FindDescendant(name)) {
                return found;
            }
        }
        return {};
    }

    Vector3 EyePosition() const { return Transform::Of(eye->Object())->Position(); }
    Ref<Transform> Tilt() const { return Transform::Of(Named("TiltA")); }
    Ref<Transform> Turn() const { return Transform::Of(Named("TurnA")); }

    /// The card's corners as the camera sees them, from 0 to 1 across the picture.
    std::pair<Vector2, Vector2> CardOnScreen() const {
        // Starting from an inverted box lets the first corner replace both ends. All four corners
        // of the 2.3 by 3.2 card are needed, because after a rotation any of them can be the
        // lowest or highest on the screen.
        Vector2 low{1e9, 1e9};
        Vector2 high{-1e9, -1e9};
        for (const float x : {-1.15F, 1.15F}) {
            for (const float y : {-1.6F, 1.6F}) {
                const Vector2 seen = eye->WorldToViewportPoint(Tilt()->TransformPoint({x, y, 0})).XY();
                low = Vector2::Min(low, seen);
                high = Vector2::Max(high, seen);
            }
        }
        return {low, high};
    }

    Ref<Scene> overlay;
    Ref<InspectModeManager> manager;
    Ref<Camera> eye;
    Ref<InspectProbeController> cardA;
    QStringList heard;
};

TEST_F(InspectModeTest, OpeningFramesTheCardAndClosingPutsEverythingBack) {
    // The tilt of 10 degrees gives the closing something to restore; with an untouched card, a
    // restore that did nothing would pass.
    Tilt()->SetLocalEulerAngles({10, 0, 0});
    const Vector3 start = EyePosition();
    Open(cardA);
    // The two steps add up to 0.55 seconds and bracket the transition's end: still running at
    // 0.25, over at 0.55. The 0.6 seconds stepped in other tests rest on this.
    StepTime(0.25s);
    EXPECT_TRUE(manager->IsTransitioning());
    StepTime(0.3s);
    EXPECT_FALSE(manager->IsTransitioning());
    EXPECT_FLOAT_EQ(eye->FieldOfView(), 60);
    const auto [low, high] = CardOnScreen();
    // The card fills the screen within its border: one pair of its edges touches the border.
    EXPECT_GT(low.x, 0.05F);
    EXPECT_LT(high.x, 0.95F);
    EXPECT_GT(low.y, 0.1F);
    EXPECT_LT(high.y, 0.9F);
    // Which border is met depends on the view's shape: where height is the limit low.y comes to
    // about 0.15, where width is the limit low.x comes to about 0.06. Accepting either keeps the
    // test independent of the window's proportions.
    EXPECT_TRUE(std::abs(low.y - 0.15F) < 0.02F || std::abs(low.x - 0.06F) < 0.02F) << low.x << ", " << low.y;
    EXPECT_TRUE(InOverlay("InspectModeOverlay")->IsActive());
    Screenshot("cards/inspect-open");

    manager->Close();
    EXPECT_EQ(heard, QStringList({"close"}));
    StepTime(0.6s);
    EXPECT_EQ(heard, QStringList({"close", "closed"}));
    EXPECT_TRUE(Vector3::Approximately(EyePosition(), start));
    EXPECT_FLOAT_EQ(eye->FieldOfView(), 40);
    EXPECT_NEAR(Tilt()->LocalEulerAngles().x, 10, 0.01);
    EXPECT_FALSE(Named<MaskedPhysicsRaycaster>("Eye")->Ignore());
    EXPECT_FALSE(manager->IsOpen());
}

TEST_F(InspectModeTest, TheBackKeyClosesInspectionAndThenGoesToTheScreenAgain) {
    struct Screen : LifetimeOwner {
        bool OnBack() { return ++presses > 0; }
        int presses = 0;
    } screen;
    // Registered before inspection opens, yet the first Escape has to go to inspection and leave
    // this count at 0; the second finds inspection gone and arrives here.
    BackButtonManager::AddHandler(&screen, &Screen::OnBack);
    Open(cardA);
    StepTime(0.6s);
    hands.PressKey(Qt::Key_Escape);
    StepTime(0.6s);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(heard, QStringList({"close", "closed"}));
    EXPECT_EQ(screen.presses, 0);

    hands.PressKey(Qt::Key_Escape);
    StepFrames(2);
    EXPECT_EQ(screen.presses, 1);
    BackButtonManager::RemoveHandler(&screen, &Screen::OnBack);
}

TEST_F(InspectModeTest, TheFramingFollowsAViewThatChangesShapeWhileInspectModeOpens) {
    Open(cardA);
    StepTime(0.1s);
    // The screen's bars slide away as inspect mode opens, and the picture grows taller.
    QQmlProperty::write(Named("Table")->Item(), "anchors.topMargin", ScreenSpace::Height() * 0.2);
    StepTime(0.5s);
    ASSERT_FALSE(manager->IsTransitioning());
    const auto [low, high] = CardOnScreen();
    EXPECT_GT(low.x, 0.05F);
    EXPECT_LT(high.x, 0.95F);
    EXPECT_GT(low.y, 0.1F);
    EXPECT_LT(high.y, 0.9F);
    EXPECT_TRUE(std::abs(low.y - 0.15F) < 0.02F || std::abs(low.x - 0.06F) < 0.02F) << low.x << ", " << low.y;
}

TEST_F(InspectModeTest, TheFramingFollowsTheColliderAndTheCameraThatItHasNow) {
    {
        SCOPED_TRACE("the card measured by another collider, on an object three units to the right");
        Open(cardA);
        StepTime(0.6s);
        manager->FollowInspectable();
        const Vector3 before = manager->ActiveItem()->BoundsOffsetPoint();
        QQmlProperty::write(
            Named<InspectProbeView>("CardA").Get(), "boundsCollider",
            QVariant::fromValue<QObject*>(Named<InspectProbeView>("CardB")->BoundsCollider().Get()));
        manager->FollowInspectable();
        const Vector3 after = manager->ActiveItem()->BoundsOffsetPoint();
        EXPECT_TRUE(Vector3::Approximately(after, before + Vector3(3, 0, 0)))
            << before.x << " " << before.y << " " << before.z << " / " << after.x << " " << after.y << " "
            << after.z;
        SCOPED_TRACE("the transform of the collider's object removed, and another one added in its place");
        // The manager has measured through this transform already. The next follow must look the
        // transform up again instead of using the destroyed one.
        Destroy(Transform::Of(Named<InspectProbeView>("CardB")->BoundsCollider()->Object()));
        StepFrames();
        EXPECT_NO_THROW(manager->FollowInspectable());
        manager->Close();
        StepTime(0.6s);
    }
    {
        SCOPED_TRACE("the card inspected through another camera");
        const Ref<SceneObject> other = SceneObject::Create("OtherEye", Named("Eye")->Parent());
        Transform::Of(other)->SetLocalPosition({0, 0, -12});
        const Ref<Camera> otherEye = other->AddComponent<Camera>();
        otherEye->SetViewport(Named("Table"));
        otherEye->SetWorld(Named("World"));
        otherEye->SetEnabled(false);
        const Vector3 start = EyePosition();
        Open(cardA, otherEye);
        StepTime(0.6s);
        const Vector2 middle = ScreenSpace::Size() / 2;
        hands.Drag(middle, middle + Vector2(300, 0), 12);
        // The camera lent to this inspection moves and the fixture's own does not, through the
        // opening as well as the drag.
        EXPECT_TRUE(Vector3::Approximately(EyePosition(), start));
        EXPECT_FALSE(Vector3::Approximately(Transform::Of(other)->Position(), {0, 0, -12}));
        EXPECT_TRUE(
            Vector3::Approximately(Transform::Of(other)->Position(), manager->ActiveItem()->OffsetPoint()));
        SCOPED_TRACE("the camera's transform removed, and another one added in its place");
        // A reference to the camera's transform kept from the opening is dead after this, and the
        // drag that follows has to move the camera through its present one.
        Destroy(Transform::Of(other));
        StepFrames();
        hands.Drag(middle, middle - Vector2(300, 0), 12);
        EXPECT_TRUE(
            Vector3::Approximately(Transform::Of(other)->Position(), manager->ActiveItem()->OffsetPoint()));
    }
}

TEST_F(InspectModeTest, DraggingSpinsAndTiltsNoFurtherThanTheLimit) {
    Open(cardA);
    StepTime(0.6s);
    const Vector2 middle = ScreenSpace::Size() / 2;
    hands.Drag(middle, middle + Vector2(300, 0), 12);
    const float spun = Turn()->LocalEulerAngles().y;
    // Angles read from 0 to 360, so a turn of 30 degrees the other way reads 330; taking the
    // smaller of 330 and 30 makes the check independent of direction.
    EXPECT_GT(std::min(spun, 360 - spun), 20);

    // 1700 units of travel ask for more tilt than is allowed. The angle then has to equal the
    // limit, with 350 read as -10 by the fold below, rather than merely stay under it.
    hands.Drag(middle - Vector2(0, 800), middle + Vector2(0, 900), 20);
    const float pitch = Tilt()->LocalEulerAngles().x;
    EXPECT_NEAR(pitch > 180 ? pitch - 360 : pitch, manager->RotationYMax(), 0.01);
    Screenshot("cards/inspect-tilted");
}

TEST_F(InspectModeTest, ADragTurnsTheCardInspectedNowAndNotTheOneBefore) {
    const Vector2 middle = ScreenSpace::Size() / 2;
    const auto spun = [](const Ref<Transform>& turn) {
        const float angle = turn->LocalEulerAngles().y;
        return std::min(angle, 360 - angle);
    };
    Open(cardA);
    StepTime(0.6s);
    hands.Drag(middle, middle + Vector2(300, 0), 12);
    EXPECT_GT(spun(Turn()), 20);

    Open(Named<InspectProbeController>("CardB"));
    StepTime(0.6s);
    hands.Drag(middle, middle + Vector2(300, 0), 12);
    EXPECT_GT(spun(Transform::Of(Named("TurnB"))), 20);
    EXPECT_NEAR(spun(Turn()), 0, 0.01);
}

TEST_F(InspectModeTest, PinchingZoomsWithinHalfAndOneAndAHalfTheFittingDistance) {
    // As start-up leaves it: inspection lets the second finger in while it is open.
    Input::SetMultiTouchEnabled(false);
    Open(cardA);
    StepTime(0.6s);
    const float fitting = manager->ActiveItem()->ZoomOffsetDistance();
    // Moves two fingers from one gap to another in 30 even steps about the screen's middle: from
    // 1400 to 200 the gap shrinks by 40 a frame. Frame 0 is the press, later frames are updates of
    // the same touches, and the release comes after the loop. Returns the length of the zoom
    // offset once the fingers are up.
    const auto pinch = [&](float from, float to) {
        const Vector2 middle = ScreenSpace::Size() / 2;
        constexpr int Frames = 30;
        for (int frame = 0; frame <= Frames; ++frame) {
            const float gap = from + (to - from) * frame / Frames;
            const auto state = frame == 0 ? QEventPoint::Pressed : QEventPoint::Updated;
            hands.Touch({{state, middle - Vector2(0, gap / 2)}, {state, middle + Vector2(0, gap / 2)}});
            StepFrames();
        }
        hands.Touch({{QEventPoint::Released, middle}, {QEventPoint::Released, middle}});
        StepFrames();
        EXPECT_GE(manager->NormalizedZoom(), -1);
        EXPECT_LE(manager->NormalizedZoom(), 1);
        return manager->ActiveItem()->ZoomOffset().Magnitude();
    };
    // Closing the fingers stops at the far limit. From there one opening pinch does not reach the
    // near limit, and the second runs into it, so the order of these calls matters.
    EXPECT_NEAR(pinch(1400, 200), fitting * 1.5F, 1e-3F);
    EXPECT_GT(pinch(200, 1400), fitting * 0.5F);
    EXPECT_NEAR(pinch(200, 1400), fitting * 0.5F, 1e-3F);

    manager->Close();
    EXPECT_TRUE(StepUntil([&] { return !manager->IsOpen(); }));
    // Multi-touch was off before the opening and has to be off again, although the pinches needed
    // it on.
    EXPECT_FALSE(Input::MultiTouchEnabled());
}

TEST_F(InspectModeTest, TheModeButtonLetsTouchesIntoTheCardWhenItHasNestedControls) {
    // The probe answers for its nested layer from this flag, so it is set before the card opens.
    Named<InspectProbeView>("CardA")->hasNested = true;
    Open(cardA);
    StepTime(0.6s);
    ASSERT_TRUE(manager->CanChangeMode());
    hands.Tap(InOverlay("InspectMode"));
    EXPECT_EQ(manager->CurrentMode(), Mode::Interact);
    EXPECT_TRUE(cardA->GetInteractionLayerEnabled(InteractionLayer::Nested));
    EXPECT_TRUE(Named<MaskedPhysicsRaycaster>("Eye")->ActivateTouch());
    EXPECT_FALSE(manager->InputController()->Active);
    Screenshot("cards/inspect-interact");

    hands.Tap(InOverlay("InspectExit"));
    StepTime(0.6s);
    EXPECT_FALSE(cardA->GetInteractionLayerEnabled(InteractionLayer::Nested));
    EXPECT_FALSE(Named<MaskedPhysicsRaycaster>("Eye")->ActivateTouch());
}

TEST_F(InspectModeTest, ACardWithoutNestedControlsHidesTheModeButton) {
    Open(cardA);
    StepTime(0.6s);
    EXPECT_FALSE(manager->CanChangeMode());
    EXPECT_FALSE(InOverlay("InspectMode")->IsActive());
}

TEST_F(InspectModeTest, OpeningAnotherCardPutsTheFirstBackBeforeTakingItsPlace) {
    const Vector3 start = EyePosition();
    Open(cardA);
    StepTime(0.6s);
    Turn()->SetLocalEulerAngles({0, 50, 0});
    // No time is stepped between this call and the checks: the first card's close runs to its end,
    // both callbacks included, inside the second Open.
    Open(Named<InspectProbeController>("CardB"));
    EXPECT_EQ(heard, QStringList({"close", "closed"}));
    EXPECT_NEAR(Turn()->LocalEulerAngles().y, 0, 0.01);
    StepTime(0.6s);
    manager->Close();
    StepTime(0.6s);
    // The place to return to is the screen's own, not the framing of the first card.
    EXPECT_TRUE(Vector3::Approximately(EyePosition(), start));
}

TEST_F(InspectModeTest, ACardThatGoesWhileInspectedClosesInspectMode) {
    const Vector3 start = EyePosition();
    Open(cardA);
    // At 0.2 seconds the opening is still running; the half second stepped after the close gives a
    // leftover of that transition time to show itself.
    StepTime(0.2s);
    Destroy(Named("CardA"));
    StepFrames(2);
    EXPECT_FALSE(manager->IsOpen());
    StepTime(0.5s);
    EXPECT_FALSE(manager->IsOpen());
    EXPECT_EQ(heard, QStringList({"close", "closed"}));
    EXPECT_TRUE(Vector3::Approximately(EyePosition(), start));
    EXPECT_FALSE(InOverlay("InspectModeOverlay")->IsActive());
}

TEST_F(InspectModeTest, ACameraThatGoesWithItsScreenEndsInspectionAndGivesTheBackKeyBack) {
    // The scene that lent its camera goes while inspection is open, or while it is closing; the card, as a
    // pooled one would, stays.
    for (const bool whileClosing : {false, true}) {
        SCOPED_TRACE(whileClosing ? "while closing" : "while open");
        if (whileClosing) {
            // The pass before destroyed Eye, so the second pass needs a whole new scene and new
            // references to its camera and card.
            Destroy(root);
            StepFrames();
            root = ObjectTemplate::Named("InspectProbeScene").Instantiate();
            eye = Named<Camera>("Eye");
            cardA = Named<InspectProbeController>("CardA");
            cardA->Initialize(Named<InspectProbeView>("CardA"), nullptr, nullptr);
            StepFrames();
        }
        heard.clear();
        Open(cardA);
        StepTime(0.6s);
        if (whileClosing) {
            hands.PressKey(Qt::Key_Escape);
            StepTime(0.1s);
            ASSERT_TRUE(manager->IsTransitioning());
        }
        Destroy(Named("Eye"));
        StepFrames(2);
        if (!whileClosing) {
            hands.PressKey(Qt::Key_Escape);
            StepFrames(2);
        }

        EXPECT_FALSE(manager->IsOpen());
        EXPECT_EQ(heard, QStringList({"close", "closed"}));
        EXPECT_FALSE(InOverlay("InspectModeBlocker")->IsActive());
        struct Screen : LifetimeOwner {
            bool OnBack() { return ++presses > 0; }
            int presses = 0;
        } screen;
        BackButtonManager::AddHandler(&screen, &Screen::OnBack);
        // Had inspection kept its hold on the back key, this Escape would not reach the screen and
        // the count would stay 0.
        hands.PressKey(Qt::Key_Escape);
        StepFrames(2);
        EXPECT_EQ(screen.presses, 1);
        BackButtonManager::RemoveHandler(&screen, &Screen::OnBack);
    }
}

} // namespace
} // namespace Vexlin::InspectMode
