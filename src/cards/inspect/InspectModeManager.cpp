/*
 * Runs card inspection from opening to closing: it borrows a camera and raycaster, remembers how
 * they and the card stood, and puts that state back at the end. Both Inspect calls go through Open
 * and then a transition coroutine, which moves the camera, field of view and card rotation
 * together. Between transitions the input controller feeds ApplyTouch every frame; it changes
 * zoom, pan and rotation, and FollowInspectable places the camera again. Closing either animates
 * back or jumps back through CloseAtOnce, and both ways end in CompleteClose. The InspectModeItem
 * holds the framing these steps share and is present only while a card is open.
 */
#include "cards/inspect/InspectModeManager.h"

#include "cards/collectibles/CollectibleModel.h"
#include "cards/inspect/InspectModeInputController.h"
#include "cards/inspect/InspectModeView.h"
#include "cards/inspect/MeshCollectibleView.h"
#include "cards/items/DisplayableItemController.h"
#include "cards/views/CollectibleFactory.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/motion/GyroscopeManager.h"
#include "core/prefs/AppSettings.h"
#include "core/startup/CoroutineManager.h"
#include "engine/input/Input.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/guide/GuideAssets.h"
#include "ui/guide/GuidePorts.h"
#include "ui/guide/GuideScriptSO.h"
#include "ui/layout/layered/MaskedPhysicsRaycaster.h"
#include "ui/navigation/BackButtonManager.h"

#include <cmath>

namespace Vexlin::InspectMode {

namespace {

/// Two gesture vectors closer than this count as the same.
constexpr float SameVectorSquared = 9.99999944e-11F;
// Below this length a vector is treated as having no direction, so nothing is divided by it.
constexpr float NegligibleLength = 1e-5F;
// For unit quaternions the dot is the cosine of half the angle between them, so rotations less
// than about 0.16 degrees apart count as equal.
constexpr float SameRotationDot = 0.999999F;

bool IsZero(Vector2 vector) {
    return vector.SqrMagnitude() < SameVectorSquared;
}

QString OnOff(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

void RecalibrateGyroscope() {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance()) {
        gyroscope->BeginCalibration();
    }
}

} // namespace

// The input controller and input blocker are used unchecked, so both must be assigned; the view
// may be absent. The controller raises OnInput even when idle, and that steady call is what lets a
// released swipe run on.
void InspectModeManager::Awake() {
    MonoBehaviourSingleton::Awake();
    inputController->OnInput.Add(this, &InspectModeManager::ApplyTouch);
    inputController->OnIsTouchingChange.Add(this, &InspectModeManager::IsTouching);
    if (view) {
        view->OnExit.Add(this, &InspectModeManager::OnExit);
        view->OnMode.Add(this, &InspectModeManager::OnToggleMode);
        view->OnReset.Add(this, &InspectModeManager::OnReset);
        view->OnOrientation.Add(this, &InspectModeManager::OnToggleOrientation);
        view->OnRotateX.Add(this, &InspectModeManager::OnSetCanRotateX);
        view->OnRotateY.Add(this, &InspectModeManager::OnSetCanRotateY);
        view->OnZoom.Add(this, &InspectModeManager::OnSetCanZoom);
        view->OnPan.Add(this, &InspectModeManager::OnSetCanPan);
    }
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &InspectModeManager::OnGuideStepComplete);
    bus.AddListener(this, &InspectModeManager::OnGuideComplete);
    // With no card held, this goes straight to CompleteClose: the overlay and theater are hidden,
    // multi-touch is switched off, and an InspectModeClosedEvent goes out once at start-up.
    Close();
    inputBlocker->SetActive(false);
}

void InspectModeManager::OnDestroy() {
    // The coroutine works on this object's members, so it must not resume once the manager is
    // gone.
    transition.Stop();
}

// Builds the card in the theater view and inspects it there. False means nothing was opened, and
// the callbacks passed in are dropped without being called.
bool InspectModeManager::Inspect(const Collectibles::CollectibleModelPtr& cm, Mode mode, bool isRotatedFront,
                                 CardCallback openCompleteCallback, CardCallback closeCallback,
                                 CardCallback closeCompleteCallback) {
    if (!cm || !meshCollectibleView) {
        return false;
    }
    // The card inspected before is put back first, since putting it back hides the theater view, and with it
    // the card about to be built.
    if (activeInspectItem || IsTransitioning()) {
        CloseAtOnce();
    }
    backgroundInputBlocker.SetActive(true);
    const Ref<Card> cc = meshCollectibleView->Init(cm, isRotatedFront);
    if (!cc) {
        // The card could not be built: nothing is shown, so the theater closes again.
        meshCollectibleView->Hide();
        backgroundInputBlocker.SetActive(false);
        return false;
    }
    Open(cc, meshCollectibleView->SceneCamera(), meshCollectibleView->MaskedRaycaster(),
         meshCollectibleView->LocalRoot(), mode, std::move(closeCallback), std::move(closeCompleteCallback));
    // Set after Open, because any close that Open runs through empties this callback, and before
    // the transition, whose end takes it.
    OnOpenComplete = std::move(openCompleteCallback);
    StartTransition(TransitionType::Origin);
    return true;
}

// Inspects a card that already stands in a scene, with the caller's camera and raycaster. The
// FromOrigin transition flies that camera to the card, whereas Origin leaves it at its entry
// position and changes just the field of view.
void InspectModeManager::Inspect(const Ref<Card>& cc, const Ref<Camera>& camera,
                                 const Ref<MaskedPhysicsRaycaster>& raycaster, const Ref<Transform>& root,
                                 Mode mode, CardCallback closeCallback, CardCallback closeCompleteCallback) {
    if (!cc) {
        return;
    }
    backgroundInputBlocker.SetActive(false);
    Open(cc, camera, raycaster, root, mode, std::move(closeCallback), std::move(closeCompleteCallback));
    StartTransition(TransitionType::FromOrigin);
}

// Records the state to return to, then sets up the controls and the card. The records must come
// before the mode is applied, since that switches the card's layers and simulation. The caller
// starts the transition afterwards.
void InspectModeManager::Open(const Ref<Card>& cc, const Ref<Camera>& camera,
                              const Ref<MaskedPhysicsRaycaster>& raycaster, const Ref<Transform>& root,
                              Mode mode, CardCallback closeCallback, CardCallback closeCompleteCallback) {
    // A second opening would record the first card's framing as the place to return to, and lose its
    // callbacks: the first card goes back where it was before the next one comes.
    if (activeInspectItem || IsTransitioning()) {
        CloseAtOnce();
    }
    GlobalEventDispatcher::Dispatcher().Dispatch(InspectModeOpenedEvent{});
    sceneCamera = camera;
    sceneRaycaster = raycaster;
    localRoot = root;
    OnClose = std::move(closeCallback);
    OnCloseComplete = std::move(closeCompleteCallback);
    if (sceneCamera) {
        // CloseAtOnce and the ToOrigin transition bring the camera back to this position and field
        // of view.
        entryCameraPosition = Transform::Of(sceneCamera->Object())->Position();
        entryCameraFOV = sceneCamera->FieldOfView();
    }
    if (sceneRaycaster) {
        entryActivateTouch = sceneRaycaster->ActivateTouch();
        entryIgnoreMask = sceneRaycaster->Ignore();
        sceneRaycaster->IgnoreMask(true);
    }
    activeInspectItem.reset();
    const Ref<Transform> horizontal =
        cc->HorizontalRotationRoot() ? Transform::Of(cc->HorizontalRotationRoot()) : Ref<Transform>();
    const Ref<Transform> vertical =
        cc->VerticalRotationRoot() ? Transform::Of(cc->VerticalRotationRoot()) : Ref<Transform>();
    // A card without such a root is recorded as unturned; on the way back the missing root is
    // skipped.
    entryRotationX = horizontal ? horizontal->LocalRotation() : Quaternion::Identity();
    entryRotationY = vertical ? vertical->LocalRotation() : Quaternion::Identity();
    entryInteractionLayers.clear();
    for (const InteractionLayer layer : DisplayableItems::InteractionLayers) {
        entryInteractionLayers.insert(layer, cc->GetInteractionLayerEnabled(layer));
    }
    entrySimulate = cc->Simulate();

    normalizedZoom = 0;
    normalizedPan = {};
    // No item is held at this point, so the reset sets switches and buttons but starts no
    // transition and leaves the card and the borrowed camera alone.
    ResetControls();
    guideInputLock = false;
    inputController->Active = false;
    if (view) {
        view->SetVisibility(true);
    }
    activeInspectItem = std::make_unique<InspectModeItem>(cc);
    cc->Destroyed.Add(this, [this] { OnCardDestroyed(); });
    // The back key leaves inspection as the close button does, rather than the screen beneath it.
    BackButtonManager::AddHandler(this, &InspectModeManager::OnBack);
    // Applied again now that the item exists: the SetMode inside ResetControls had no card to act
    // on, and the caller's mode may differ from Inspect.
    SetMode(mode);
    // These are the two layers that ApplyMode turns on for Interact. On a card with neither,
    // switching the mode would change nothing on the card itself.
    canChangeMode = cc->HasInteractionLayer(InteractionLayer::Nested, false) ||
                    cc->HasInteractionLayer(InteractionLayer::Vfx, false);
    if (view) {
        view->SetModeInteractable(canChangeMode);
        // While its guide is still to be seen, the button shows, if only to be pointed at.
        view->SetModeVisible(canChangeMode || GuideIsDiscoverable());
    }
}

// Starts leaving inspection. OnClose is called right away, while OnCloseComplete waits for
// CompleteClose, which runs once the camera and card are back in place.
void InspectModeManager::Close() {
    inputController->Active = false;
    if (view) {
        view->SetVisibility(false);
    }
    const Ref<Card> card = activeInspectItem ? activeInspectItem->Collectible() : Ref<Card>();
    // The callback is taken out before it is called, so it runs once at most, even if it leads to
    // another close or CloseAtOnce follows below.
    if (CardCallback callback = std::exchange(OnClose, {})) {
        callback(card);
    }
    if (!card) {
        CompleteClose();
        return;
    }
    if (!sceneCamera) {
        // The screen that lent its camera has gone: there is nothing to animate back.
        CloseAtOnce();
        return;
    }
    // The card is turned directly: the manager's own SetOrientation would start an ItemAsIs
    // transition as well.
    card->SetOrientation(Orientation::Portrait);
    StartTransition(TransitionType::ToOrigin);
}

// During a transition the key is still answered with true but closes nothing, so an opening or
// closing under way runs to its end.
bool InspectModeManager::OnBack() {
    if (!IsOpen()) {
        return false;
    }
    if (!IsTransitioning()) {
        Close();
    }
    return true;
}

// Closes without animation, for a new card arriving or a camera or card that has gone. It sets at
// once what the ToOrigin transition would have reached, and skips the parts whose camera or card
// no longer exists.
void InspectModeManager::CloseAtOnce() {
    transition.Stop();
    transition = {};
    const Ref<Card> card = activeInspectItem ? activeInspectItem->Collectible() : Ref<Card>();
    if (CardCallback callback = std::exchange(OnClose, {})) {
        callback(card);
    }
    if (sceneCamera) {
        Transform::Of(sceneCamera->Object())->SetPosition(entryCameraPosition);
        sceneCamera->SetFieldOfView(entryCameraFOV);
    }
    if (card) {
        card->SetOrientation(Orientation::Portrait);
        if (const Ref<Transform> horizontal = RotationRoot(true)) {
            horizontal->SetLocalRotation(entryRotationX);
        }
        if (const Ref<Transform> vertical = RotationRoot(false)) {
            vertical->SetLocalRotation(entryRotationY);
        }
    }
    // The stopped coroutine never gets to FinishTransition, which would otherwise lift the
    // blocker.
    inputBlocker->SetActive(false);
    CompleteClose();
}

void InspectModeManager::OnCardDestroyed() {
    if (!activeInspectItem) {
        return;
    }
    // Letting go of the card first keeps the closing steps from touching it, and both callbacks
    // then receive an empty card. The item itself stays until CompleteClose, which needs it to
    // know that the back handler must be removed.
    activeInspectItem->Cleanup();
    if (view) {
        view->SetVisibility(false);
    }
    inputController->Active = false;
    CloseAtOnce();
}

// The common end of every close. It gives back what Open and ApplyMode changed, then drops the
// item and the borrowed references. With no card or raycaster it skips their part, so it can also
// run when nothing was open.
void InspectModeManager::CompleteClose() {
    const Ref<Card> card = activeInspectItem ? activeInspectItem->Collectible() : Ref<Card>();
    if (card) {
        // Without this, destroying the card after inspection would still call back into the
        // manager.
        card->Destroyed.RemoveAll(this);
        for (auto entry = entryInteractionLayers.cbegin(); entry != entryInteractionLayers.cend(); ++entry) {
            card->EnableInteraction(entry.key(), entry.value());
        }
        card->EnableSimulation(entrySimulate);
    }
    if (sceneRaycaster) {
        sceneRaycaster->SetTouchInteraction(entryActivateTouch);
        sceneRaycaster->IgnoreMask(entryIgnoreMask);
    }
    if (CardCallback callback = std::exchange(OnCloseComplete, {})) {
        callback(card);
    }
    if (activeInspectItem) {
        BackButtonManager::RemoveHandler(this, &InspectModeManager::OnBack);
    }
    activeInspectItem.reset();
    sceneCamera = {};
    sceneRaycaster = {};
    localRoot = {};
    // If inspection closes before its opening has finished, the open callback is dropped without
    // being called.
    OnOpenComplete = {};
    if (meshCollectibleView) {
        meshCollectibleView->Hide();
    }
    backgroundInputBlocker.SetActive(false);
    // Undoes FinishTransition, which turns multi-touch on once a card is open.
    Input::SetMultiTouchEnabled(false);
    GlobalEventDispatcher::Dispatcher().Dispatch(InspectModeClosedEvent{});
}

// currentMode is stored first because ApplyMode reads it. Calling this with no card open is
// allowed; it then sets the mode, the view and the input.
void InspectModeManager::SetMode(Mode mode) {
    currentMode = mode;
    if (view) {
        view->SetMode(mode);
    }
    ApplyMode();
    RecalibrateGyroscope();
}

void InspectModeManager::ApplyMode() {
    inputController->Active = InputShouldBeActive();
    if (activeInspectItem && activeInspectItem->Collectible()) {
        const Ref<Card> card = activeInspectItem->Collectible();
        const bool interact = currentMode == Mode::Interact;
        // The Whole layer is off in both modes, so touching the card as a whole never competes
        // with the gestures. Nested and Vfx follow the mode, and CompleteClose restores all the
        // recorded layers.
        card->EnableInteraction(InteractionLayer::Whole, false);
        card->EnableInteraction(InteractionLayer::Nested, interact);
        card->EnableInteraction(InteractionLayer::Vfx, interact);
        card->EnableSimulation(false);
    }
    if (sceneRaycaster) {
        sceneRaycaster->SetTouchInteraction(currentMode == Mode::Interact);
    }
}

// With a card open, the ItemAsIs transition measures it in its new orientation and moves the
// camera to fit, keeping rotation, zoom and pan. With none open, the orientation is just recorded.
void InspectModeManager::SetOrientation(Orientation orientation) {
    currentOrienation = orientation;
    if (activeInspectItem && activeInspectItem->Collectible()) {
        activeInspectItem->Collectible()->SetOrientation(orientation);
        StartTransition(TransitionType::ItemAsIs);
    }
}

// The SetCan methods keep an input switch and its button in step without tracking, so
// ResetControls can use them freely. The OnSetCan handlers wrap them for taps on the overlay and
// add the analytics event.
void InspectModeManager::SetCanRotateX(bool value) {
    inputController->CanSwipeX = value;
    if (view) {
        view->SetRotateX(value);
    }
}

void InspectModeManager::SetCanRotateY(bool value) {
    inputController->CanSwipeY = value;
    if (view) {
        view->SetRotateY(value);
    }
}

void InspectModeManager::SetCanZoom(bool value) {
    inputController->CanPinch = value;
    if (view) {
        view->SetZoom(value);
    }
}

void InspectModeManager::SetCanPan(bool value) {
    inputController->CanGrab = value;
    if (view) {
        view->SetPan(value);
    }
}

void InspectModeManager::SetFOV(float value) {
    if (!activeInspectItem || !sceneCamera) {
        return;
    }
    sceneCamera->SetFieldOfView(value);
    // The fitting distance depends on the field of view, so it is worked out again before the
    // camera is placed. For a card 2 high without a border, 90 degrees needs a distance of 1, and
    // 60 degrees about 1.73.
    activeInspectItem->CalculateZoomThresholds(sceneCamera->FieldOfView(), sceneCamera->Aspect(),
                                               screenBorderOffset, zoomMax);
    FollowInspectable();
}

void InspectModeManager::ResetControls() {
    swipeSensitivity = AppSettings::GetValueForSetting<float>(AppSettings::TOUCH_SENSITIVITY);
    currentCameraOffset = CameraOffset::NearestFace;
    currentZoomType = ZoomType::Touch;
    SetOrientation(Orientation::Portrait);
    SetCanRotateX(true);
    SetCanRotateY(true);
    SetCanZoom(true);
    SetCanPan(true);
    // While no item is held this returns without effect; the opening transition is what brings the
    // camera to FOVStart.
    SetFOV(FOVStart);
    SetMode(Mode::Inspect);
}

// Replaces any running transition; the new one starts from wherever the camera and card have got
// to. Only ToOrigin may run without an item, as its target comes entirely from the recorded entry
// state.
void InspectModeManager::StartTransition(TransitionType type) {
    if (!sceneCamera || (type != TransitionType::ToOrigin && !activeInspectItem)) {
        return;
    }
    transition.Stop();
    // Left-over swipe speed would go on turning the card after the transition had placed it.
    swipeMomentum = {};
    transition = CoroutineManager::Start(Transition(transitionTime, type));
}

// With the flag off, the aim is Center whatever currentCameraOffset says, whereas ProjectionShift
// reads currentCameraOffset itself.
CameraOffset InspectModeManager::AimedOffset() const {
    return TEST_INCLUDE_BOUNDS_DEPTH ? currentCameraOffset : CameraOffset::Center;
}

bool InspectModeManager::ProjectionShift() const {
    return currentCameraOffset == CameraOffset::NearestFace && TEST_FOLLOW_PROJECTION;
}

// The horizontal root spins the card about its up axis, and the vertical one tilts it about x.
// Empty when there is no card or it lacks that root, so callers must check.
Ref<Transform> InspectModeManager::RotationRoot(bool horizontal) const {
    const Ref<Card> card = activeInspectItem ? activeInspectItem->Collectible() : Ref<Card>();
    if (!card) {
        return {};
    }
    const Ref<SceneObject> root = horizontal ? card->HorizontalRotationRoot() : card->VerticalRotationRoot();
    if (!root) {
        return {};
    }
    // The same root keeps its transform while that lives and stays its own.
    KeptRoot& kept = horizontal ? keptHorizontalRoot : keptVerticalRoot;
    if (kept.root != root || !kept.transform || kept.transform->Object() != root) {
        kept = {root, Transform::Of(root)};
    }
    return kept.transform;
}

Ref<Transform> InspectModeManager::CameraTransform() const {
    if (!sceneCamera) {
        return {};
    }
    // The same camera keeps the transform of its object while that lives and stays the camera's.
    const Ref<SceneObject> object = sceneCamera->Object();
    if (keptCamera.camera != sceneCamera || !keptCamera.transform ||
        keptCamera.transform->Object() != object) {
        keptCamera = {sceneCamera, Transform::Of(object)};
    }
    return keptCamera.transform;
}

// Works out where a transition ends. The target begins as a copy of the start, so whatever a type
// doesn't mention stays as it is. It needs sceneCamera, and it leaves the item's framing ready for
// the gestures that follow.
InspectModeManager::TransitionEnds InspectModeManager::FrameTarget(TransitionType type,
                                                                   const TransitionEnds& start) {
    TransitionEnds target = start;
    if (type == TransitionType::ToOrigin) {
        return {entryCameraPosition, entryCameraFOV, entryRotationX, entryRotationY};
    }
    if (type == TransitionType::FromOrigin || type == TransitionType::Origin) {
        target.fov = FOVStart;
    }
    if (type == TransitionType::ItemZeroOut) {
        target.rotationX = Quaternion::Identity();
        target.rotationY = Quaternion::Identity();
    }
    if (activeInspectItem) {
        InspectModeItem& item = *activeInspectItem;
        // The order matters: the size feeds the enclosed box and the zoom distance, the box feeds
        // the pan range, and the offsets read all of them.
        item.CalculateSize(localRoot);
        item.CalculateEnclosedBounds(localRoot, AimedOffset(), type == TransitionType::ItemZeroOut);
        // Uses the field of view at the end of the transition, not the camera's present one, which
        // may still be changing.
        item.CalculateZoomThresholds(target.fov, sceneCamera->Aspect(), screenBorderOffset, zoomMax);
        item.CalculatePanThresholds(panMax);
        item.CalculateOffsets(localRoot, normalizedZoom, normalizedPan, ProjectionShift());
        target.position = type == TransitionType::Origin ? entryCameraPosition : item.OffsetPoint();
    }
    return target;
}

// Blocks input, then moves a step per frame until the time runs out. With a transition time of
// zero the loop is skipped and FinishTransition jumps straight to the target.
Routine InspectModeManager::Transition(float time, TransitionType type) {
    inputBlocker->SetActive(true);
    const Ref<Transform> horizontal = RotationRoot(true);
    const Ref<Transform> vertical = RotationRoot(false);
    TransitionEnds start;
    start.position = Transform::Of(sceneCamera->Object())->Position();
    start.fov = sceneCamera->FieldOfView();
    start.rotationX = horizontal ? horizontal->LocalRotation() : Quaternion::Identity();
    start.rotationY = vertical ? vertical->LocalRotation() : Quaternion::Identity();
    TransitionEnds target = FrameTarget(type, start);
    float framedAspect = sceneCamera->Aspect();

    if (transitionTime > 0) {
        float timeRemaining = time;
        while (timeRemaining > 0) {
            // The screen may still be making room for the card (its bars slide away as inspect mode opens):
            // the framing follows the camera's picture as it changes shape.
            if (sceneCamera->Aspect() != framedAspect) {
                framedAspect = sceneCamera->Aspect();
                // The start and the elapsed time are kept, so a new picture shape bends the
                // running move instead of restarting it.
                target = FrameTarget(type, start);
            }
            RefreshTransition((time - timeRemaining) / time, start, target);
            co_await NextFrame();
            // Checked after each wait, since the camera can disappear between frames and the next
            // pass would use it.
            if (!sceneCamera) {
                // The camera went with the screen that lent it; inspection cannot go on without it.
                CloseAtOnce();
                co_return;
            }
            // With a time of 0.5 and frames of 0.2, the passes show progress 0, 0.4 and 0.8; the
            // final step to 1 is left to FinishTransition.
            timeRemaining -= Clock::DeltaTime();
        }
    }
    FinishTransition(type, start, target);
}

void InspectModeManager::RefreshTransition(float progress, const TransitionEnds& start,
                                           const TransitionEnds& target) {
    if (!sceneCamera) {
        return;
    }
    const float eased = Ease::Get(std::clamp(progress, 0.0F, 1.0F), transitionEase);
    // An easing curve may overshoot its ends. Clamping the result keeps the camera, field of view
    // and rotation between start and target: from 60 to 40 degrees at 0.25 gives 55.
    const float clamped = std::clamp(eased, 0.0F, 1.0F);
    CameraTransform()->SetPosition(start.position + (target.position - start.position) * clamped);
    if (start.fov != target.fov) {
        sceneCamera->SetFieldOfView(start.fov + (target.fov - start.fov) * clamped);
    }
    const auto turn = [clamped](const Ref<Transform>& root, Quaternion from, Quaternion to) {
        // A root that is missing, or whose start and target already agree, is left untouched.
        if (root && Quaternion::Dot(from, to) <= SameRotationDot) {
            root->SetLocalRotation(Quaternion::Lerp(from, to, clamped));
        }
    };
    turn(RotationRoot(true), start.rotationX, target.rotationX);
    turn(RotationRoot(false), start.rotationY, target.rotationY);
}

// Settles on the target and does what must wait for the end: an opening enables multi-touch and
// gestures, calls back and announces the guide, while a return completes the close. The ItemAsIs
// and ItemZeroOut types only settle, recalibrate and lift the blocker.
void InspectModeManager::FinishTransition(TransitionType type, const TransitionEnds& start,
                                          const TransitionEnds& target) {
    RefreshTransition(1, start, target);
    const bool opened = type == TransitionType::FromOrigin || type == TransitionType::Origin;
    RecalibrateGyroscope();
    if (opened) {
        // Pinch and grab need two fingers, so multi-touch is enabled only from here until
        // CompleteClose.
        Input::SetMultiTouchEnabled(true);
    }
    if (opened) {
        inputController->Active = InputShouldBeActive();
    }
    if (opened) {
        if (CardCallback callback = std::exchange(OnOpenComplete, {})) {
            callback(activeInspectItem ? activeInspectItem->Collectible() : Ref<Card>());
        }
        if (const Ref<Guide::GuideScriptSO> script = Guide()) {
            GlobalEventDispatcher::Dispatcher().Dispatch(Guide::GuideInteractionEvent(script));
        }
    }
    if (type == TransitionType::ToOrigin) {
        CompleteClose();
    }
    inputBlocker->SetActive(false);
}

void InspectModeManager::IsTouching(bool value) {
    if (view) {
        // The overlay is hidden while a gesture is in progress and comes back when the fingers
        // lift.
        view->SetVisibility(!value);
    }
}

// Turns one frame's gesture into zoom, pan and rotation, then lets the camera follow. It also runs
// with no finger down, when the remaining momentum keeps the card turning and friction wears it
// away.
void InspectModeManager::ApplyTouch(float deltaTime, Vector2 swipe, Vector2 grab, float pinch,
                                    Vector2 touchCenter) {
    if (!activeInspectItem || !sceneCamera || !localRoot) {
        return;
    }
    if (!inputController->IsTouching()) {
        ApplyFriction(deltaTime);
    }
    InspectModeItem& item = *activeInspectItem;
    bool changed = false;
    if (pinch != 0 || !IsZero(grab)) {
        // The plane is measured at the distance of the last framing, before this frame's zoom
        // changes, so the gesture is scaled to what is on the screen now.
        RefreshClippingPlane();
        const Vector3 enclosed = item.EnclosedBounds().Size();
        const Vector2 size{enclosed.x, enclosed.y};
        // Converts a share of the view into normalized pan. With a view 4 wide and a card 2 wide,
        // k.x is 4, so a grab of 0.1 pans by -0.4. At panMax 0.5 that moves the aim 0.4, a tenth
        // of the view. The minus sign moves the camera against the fingers, so the card goes with
        // them.
        const Vector2 k = clippingPlaneSize * 2 / size;
        Vector2 pan = normalizedPan;
        if (!IsZero(grab)) {
            pan = pan - grab * k;
        }
        if (pinch != 0) {
            const float m = (Vector2(pinch, pinch) * k).Magnitude();
            // m is a length and carries no sign, so the direction comes from pinch: a positive one
            // lowers the zoom value, which shortens the camera distance.
            normalizedZoom = std::clamp(pinch > 0 ? normalizedZoom - m : normalizedZoom + m, -1.0F, 1.0F);
            if (currentZoomType == ZoomType::Touch) {
                const PlaneRect zoomed = ClippingPlane(*sceneCamera, item.GetZoomDistanceAt(normalizedZoom));
                const float newWidth = FlatDistance(zoomed.corners[0], zoomed.corners[3]);
                const Vector3 touched = clippingPlane.corners[0] +
                                        localRoot->Right() * (touchCenter.x * clippingPlaneSize.x) +
                                        localRoot->Up() * (touchCenter.y * clippingPlaneSize.y);
                const Vector3 fromAim = touched - item.BoundsOffsetPoint();
                const Vector2 r = Vector2(fromAim.x, fromAim.y) * 2 / size;
                // Keeps the touched point in place on the screen while zooming. If the view
                // narrows from 4 to 3, the factor is -0.25 and the pan moves a quarter of the way
                // to the touched point, whose offset shrinks just as the view does. At a zoom
                // limit the width stays the same and nothing shifts.
                pan = pan - (r - normalizedPan) * ((newWidth - clippingPlaneSize.x) / clippingPlaneSize.x);
            }
        }
        normalizedPan = {std::clamp(pan.x, -1.0F, 1.0F), std::clamp(pan.y, -1.0F, 1.0F)};
        changed = true;
    }
    if (IsZero(swipeMomentum) && IsZero(swipe)) {
        // Nothing turned, so the camera is placed again only if zoom or pan changed, or if the
        // bounds are to be refreshed every frame.
        if (!changed && !TEST_REFRESH_BOUNDS) {
            return;
        }
        FollowInspectable();
        return;
    }

    const Ref<Transform> vertical = RotationRoot(false);
    const Ref<Transform> horizontal = RotationRoot(true);
    if (vertical && horizontal) {
        const Vector3 angles = vertical->LocalEulerAngles();
        float pitch = std::fmod(angles.x, 360.0F);
        // Brings the angle into a signed range before it is clamped: 350 becomes -10. Unconverted,
        // a slight backward tilt would be clamped to the forward limit and the card would jump.
        pitch = pitch > 180 ? pitch - 360 : pitch;
        if (swipeUsesMomemtum) {
            // Here a swipe adds to a speed that is applied on each frame, with each axis limited
            // on its own.
            swipeMomentum.x = std::clamp(swipeMomentum.x + swipe.x * deltaTime * swipeMultiplier.x,
                                         -swipeMomentumMax.x, swipeMomentumMax.x);
            swipeMomentum.y = std::clamp(swipeMomentum.y + swipe.y * deltaTime * swipeMultiplier.y,
                                         -swipeMomentumMax.y, swipeMomentumMax.y);
            vertical->SetLocalEulerAngles(
                {std::clamp(pitch + swipeMomentum.y, -rotationYMax, rotationYMax), angles.y, angles.z});
            horizontal->Rotate(Vector3::Up(), -swipeMomentum.x);
        } else {
            const bool touching = inputController->IsTouching();
            if (!touching) {
                // After release the stored speed stands in for the finger: 0.5 per second over a
                // frame of 0.02 s acts like a swipe of 0.01.
                swipe = swipeMomentum * deltaTime;
            } else if (deltaTime > 0) {
                // While touching, the card follows the finger directly, and the swipe is stored as
                // a speed per second for the release. Beyond swipeMagnitudeMax it is shortened
                // without changing direction. A frame of zero length is left out, as it would
                // divide by zero.
                swipeMomentum = swipe * (1 / deltaTime);
                const float length = swipeMomentum.Magnitude();
                if (length > swipeMagnitudeMax) {
                    swipeMomentum =
                        length <= NegligibleLength ? Vector2() : swipeMomentum * (swipeMagnitudeMax / length);
                }
            }
            // At sensitivity 1, a vertical swipe of 1 covers the whole tilt range, from
            // -rotationYMax to rotationYMax. Sideways, a swipe of 1 is half a turn, with no limit.
            const float tilt = pitch + swipeSensitivity * swipe.y * rotationYMax * 2;
            vertical->SetLocalEulerAngles(
                {std::clamp(tilt, -rotationYMax, rotationYMax), angles.y, angles.z});
            horizontal->Rotate(Vector3::Up(), swipe.x * -180 * swipeSensitivity);
        }
    }
    // Turning changes the box that encloses the card, so the aim and the camera place must be
    // worked out again.
    FollowInspectable();
}

void InspectModeManager::ApplyFriction(float deltaTime) {
    if (IsZero(swipeMomentum)) {
        return;
    }
    const float step = swipeFriction * deltaTime;
    const float length = swipeMomentum.Magnitude();
    // Speed falls by a fixed amount per second and stops at zero instead of reversing. With
    // friction 2 and frames of 0.1 s the step is 0.2, so 0.5 goes to 0.3, 0.1 and then 0.
    if (step >= length) {
        swipeMomentum = {};
        return;
    }
    const Vector2 direction = length <= NegligibleLength ? Vector2() : swipeMomentum * (1 / length);
    swipeMomentum = swipeMomentum - direction * step;
}

void InspectModeManager::RefreshClippingPlane() {
    if (!activeInspectItem || !sceneCamera) {
        return;
    }
    clippingPlane = ClippingPlane(*sceneCamera, activeInspectItem->ZoomOffset().Magnitude());
    clippingPlaneSize = {FlatDistance(clippingPlane.corners[0], clippingPlane.corners[3]),
                         FlatDistance(clippingPlane.corners[0], clippingPlane.corners[1])};
}

// Places the camera at once, without easing, for the card as it is turned now. Normally only the
// enclosing box is measured again; the zoom distances stay as the last transition or SetFOV left
// them, so the camera doesn't drift nearer or farther as the card spins.
void InspectModeManager::FollowInspectable() {
    if (!activeInspectItem || !sceneCamera || !localRoot) {
        return;
    }
    InspectModeItem& item = *activeInspectItem;
    if (TEST_REFRESH_BOUNDS) {
        item.CalculateSize(localRoot);
        item.CalculateEnclosedBounds(localRoot, AimedOffset(), false);
        item.CalculateZoomThresholds(sceneCamera->FieldOfView(), sceneCamera->Aspect(), screenBorderOffset,
                                     zoomMax);
        item.SetPanMax(panMax);
        item.CalculatePanThresholds();
    } else {
        item.CalculateEnclosedBounds(localRoot, AimedOffset(), false);
    }
    item.CalculateOffsets(localRoot, normalizedZoom, normalizedPan, ProjectionShift());
    CameraTransform()->SetPosition(item.OffsetPoint());
}

QString InspectModeManager::CollectibleId() const {
    const Ref<Card> card = activeInspectItem ? activeInspectItem->Collectible() : Ref<Card>();
    if (!card) {
        return {};
    }
    // Gives an empty id when no card is held or when its model is not a BaseCollectibleModel.
    const auto model = std::dynamic_pointer_cast<const Collectibles::BaseCollectibleModel>(card->GetModel());
    return model ? model->Id() : QString();
}

// The pairs are taken by value, so the id is added to a copy and the caller's map is unchanged.
// The metadata is sent before the event itself.
void InspectModeManager::Track(const QString& eventKey, ValueMap pairs) {
    pairs["collectible_id"] = Value(CollectibleId());
    AnalyticsManager::TrackEventMetadata(eventKey, pairs);
    AnalyticsManager::TrackEvent(eventKey);
}

// The theater view begins to hide only if it is showing, as a card from another scene never used
// it. During an animated close the item is still held, so the event tracked afterwards carries the
// card's id.
void InspectModeManager::OnExit() {
    if (activeInspectItem && meshCollectibleView && meshCollectibleView->Object()->IsActiveInTree()) {
        meshCollectibleView->BeginHide();
    }
    Close();
    Track("inspect_mode.close");
}

void InspectModeManager::OnToggleMode() {
    SetMode(currentMode == Mode::Inspect ? Mode::Interact : Mode::Inspect);
    ValueMap pairs;
    // Read after the switch, so the event reports the mode just entered.
    pairs["mode"] = Value(ModeName(currentMode));
    Track("inspect_mode.set_interaction_mode", pairs);
}

void InspectModeManager::OnReset() {
    // Cleared before the transition starts, because FrameTarget reads zoom and pan to find where
    // the camera should end. The gesture switches, mode and orientation are left as they are.
    normalizedPan = {};
    normalizedZoom = 0;
    if (activeInspectItem) {
        StartTransition(TransitionType::ItemZeroOut);
    }
    Track("inspect_mode.reset");
}

void InspectModeManager::OnToggleOrientation() {
    // Decided before SetOrientation overwrites the current value, and used again for the event.
    const bool toLandscape = currentOrienation == Orientation::Portrait;
    SetOrientation(toLandscape ? Orientation::Landscape : Orientation::Portrait);
    ValueMap pairs;
    pairs["orientation"] = Value(toLandscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    Track("inspect_mode.set_orientation", pairs);
}

void InspectModeManager::OnSetCanRotateX(bool value) {
    SetCanRotateX(value);
    ValueMap pairs;
    pairs["enabled"] = Value(OnOff(value));
    // A sideways swipe turns the card about its up axis, hence spin; the vertical one is tracked
    // as tilt.
    Track("inspect_mode.toggle_spin", pairs);
}

void InspectModeManager::OnSetCanRotateY(bool value) {
    SetCanRotateY(value);
    ValueMap pairs;
    pairs["enabled"] = Value(OnOff(value));
    Track("inspect_mode.toggle_tilt", pairs);
}

void InspectModeManager::OnSetCanZoom(bool value) {
    SetCanZoom(value);
    ValueMap pairs;
    pairs["enabled"] = Value(OnOff(value));
    Track("inspect_mode.toggle_zoom", pairs);
}

void InspectModeManager::OnSetCanPan(bool value) {
    SetCanPan(value);
    ValueMap pairs;
    pairs["enabled"] = Value(OnOff(value));
    Track("inspect_mode.toggle_pan", pairs);
}

// An empty guide name means there is no guide, and callers treat the null result that way.
Ref<Guide::GuideScriptSO> InspectModeManager::Guide() const {
    return guide.isEmpty() ? nullptr : Guide::GuideAssets::Script(guide);
}

bool InspectModeManager::GuideIsDiscoverable() const {
    const Ref<Guide::GuideScriptSO> script = Guide();
    const Guide::IGuideProgress* const guides = Guide::GuidePorts::Current();
    return script && guides && guides->HasDiscoverableGuide(script->Type());
}

void InspectModeManager::OnGuideStepComplete(const Guide::GuideStepCompleteEvent& event) {
    const Ref<Guide::GuideScriptSO> script = Guide();
    // Finishing the first step of this manager's own guide stops the gestures. The lock lasts
    // until that guide completes or another card is opened.
    if (script && event.Guide && script->Type() == event.Guide->GuideType() && event.Step == 0) {
        guideInputLock = true;
        inputController->Active = false;
    }
}

void InspectModeManager::OnGuideComplete(const Guide::GuideCompleteEvent& event) {
    const Ref<Guide::GuideScriptSO> script = Guide();
    if (!script || !event.Guide || script->Type() != event.Guide->GuideType()) {
        return;
    }
    if (view) {
        // The guide no longer needs the button to point at, so it stays visible only if this card
        // can change mode.
        view->SetModeVisible(canChangeMode);
    }
    guideInputLock = false;
    // The lock is cleared first. Gestures then resume only in Inspect mode and outside a
    // transition; the end of an opening sets this switch itself.
    inputController->Active = currentMode == Mode::Inspect && !IsTransitioning();
}

} // namespace Vexlin::InspectMode
