/*
 * Runs the 3D stage on which cards hang at attach points, with controllerLookup mapping each point
 * to its card. Changes to cards, selection or scroll position set isDirty, and the next Update or
 * UpdateView turns that into a single Refresh of focus and draw order. Reveal, selection and
 * theater changes are coroutines that overlap with normal calls and share the rig, the cameras and
 * the flags; theaterIsTransitioning keeps a reveal and a second theater change out of a running
 * one. Init has to come before a reveal, since it measures the rig positions that the reveal moves
 * between.
 */
#include "features/collection/presentation/detail/MeshCollectibleDetailView.h"

#include "cards/items/DisplayableItemAction.h"
#include "cards/views/CollectibleFactory.h"
#include "cards/views/MainCollectibleView.h"
#include "cards/views/mesh/MeshCardStage.h"
#include "core/logging/VELog.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "features/collection/presentation/detail/CollectibleDetailController.h"
#include "ui/layout/layered/MaskedPhysicsRaycaster.h"
#include "ui/scroll/SnapScrollCell.h"

#include <algorithm>
#include <cmath>

namespace Vexlin::CollectibleDetail {

using namespace std::chrono_literals;
using Collectibles::SceneCameraType;
using DisplayableItems::DisplayableItemAction;
using DisplayableItems::DisplayableItemActionParams;
using Stage = Collectibles::MeshCardStage;

namespace {

/// An animated step waits this long between frames; the engine resumes it no sooner than the next frame.
constexpr auto FrameWait = 1ms;
// The pause between a reveal's begin callback and the start of the rise.
constexpr auto BeginSettle = 10ms;
// The pause after the rig is lowered, before the first refresh is asked for.
constexpr auto InitSettle = 50ms;

/// Normalised linear interpolation that, like the position, is not held to 0..1.
Quaternion NlerpUnclamped(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation, but blending across a negative dot
    // product would take the long way round. With `to` equal to minus `from`, the dot product is
    // -1 and the flip makes both ends equal; without it the blend at t = 0.5 would be zero and
    // could not be normalised.
    const float sign = Quaternion::Dot(from, to) < 0 ? -1.0F : 1.0F;
    const QQuaternion a = from.ToQt();
    const QQuaternion b = to.ToQt() * sign;
    return (a * (1 - t) + b * t).normalized();
}

/// Puts `target` at the pose part way from one camera's local pose to another's.
void PlaceBetween(const Ref<Camera>& target, const Ref<Camera>& from, const Ref<Camera>& to, float t) {
    // Works on local poses, so `target` takes the blended pose relative to its own parent. Since t
    // is not clamped, a carousel pulled past its end carries the camera on: between x = 0 and x =
    // 8, t = -0.25 gives x = -2.
    const Ref<Transform> placed = Transform::Of(target->Object());
    const Ref<Transform> start = Transform::Of(from->Object());
    const Ref<Transform> end = Transform::Of(to->Object());
    placed->SetLocalPosition(Vector3::LerpUnclamped(start->LocalPosition(), end->LocalPosition(), t));
    placed->SetLocalRotation(NlerpUnclamped(start->LocalRotation(), end->LocalRotation(), t));
}

/// The display index of the cell's card, -1 when it shows none.
int DisplayIndexOf(const Ref<SnapScrollCell>& cell) {
    return cell ? cell->DisplayIndex().value_or(-1) : -1;
}

// Null when there is no card, no scene display or no such camera; callers then skip the camera
// move.
Ref<Camera> CameraOf(const Ref<Collectibles::CollectibleController>& cc, SceneCameraType type) {
    Collectibles::ISceneDisplay* display = cc ? cc->SceneDisplay() : nullptr;
    return display ? display->GetSceneCamera(type) : Ref<Camera>();
}

} // namespace

MeshCollectibleDetailView::MeshCollectibleDetailView(QObject* parent)
    : SubDetailView(parent), sortActionParams(std::make_shared<DisplayableItemActionParams>()) {}

void MeshCollectibleDetailView::Init(int count, const SubDetailData& data) {
    Q_UNUSED(count);
    Q_UNUSED(data);
    // Not awaited, so Init returns while the settling pause is still running.
    InitAsync();
}

Task<> MeshCollectibleDetailView::InitAsync() {
    useInstantShow = false;
    SetBackgroundAlpha(0);
    // Must be read before the rig is moved, or the lowered position would be taken for the resting
    // one. With a resting y of 0 the start position has y = -50.
    initialRigPos = Transform::Of(rigRoot.Get())->LocalPosition();
    startRigPos = initialRigPos - Vector3(0, SHOW_OFFSET, 0);
    SetRigPosition(startRigPos);
    raycastCamera->SetEnabled(false);
    co_await Delay(InitSettle);
    isDirty = true;
}

void MeshCollectibleDetailView::Clear() {
    // Ends a selection that is still polling for its card, which would otherwise go on waiting on
    // the emptied lookup.
    selectionUpdateCts.Cancel();
    controllerLookup.clear();
    currentSelectedTransform = {};
    isDirty = true;
}

Collectibles::CollectibleCreationDataPtr MeshCollectibleDetailView::CreationData() {
    // Built on first use and then shared by all cards; the scene camera's object is written again
    // at each call.
    if (!meshCollectibleCreationData) {
        meshCollectibleCreationData = Stage::MeshCreationData(
            {DisplayableItems::InteractionLayer::Whole, DisplayableItems::InteractionLayer::Nested});
    }
    meshCollectibleCreationData->SceneCamera = sceneCamera->Object();
    return meshCollectibleCreationData;
}

void MeshCollectibleDetailView::CreateCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                                                  const Ref<SceneObject>& trans, int index,
                                                  std::optional<int> maxVisibleItemCount, Callback cb) {
    Q_UNUSED(maxVisibleItemCount);
    if (helper && trans) {
        // The visible item limit is not passed on: the empty braces stand in its place.
        helper->CollectibleReadyToDisplay(trans, index, DisplayIndexOf(cell), {}, this, CreationData());
    }
    Call(cb);
}

void MeshCollectibleDetailView::DestroyCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                                                   const Ref<SceneObject>& trans, int index, Callback cb) {
    Q_UNUSED(index);
    // From the first removal on, cards that appear use the ShowInstant trigger instead of ShowCDV.
    useInstantShow = true;
    if (helper && trans) {
        helper->DestroyCollectibleWithParent(trans, DisplayIndexOf(cell), this);
    }
    Call(cb);
}

// The card's parent is the attach point it was created under, and so its key in the lookup.
Ref<SceneObject> MeshCollectibleDetailView::ParentAttachPoint(const Ref<CollectibleController>& cc) {
    return cc ? cc->Object()->Parent() : Ref<SceneObject>();
}

void MeshCollectibleDetailView::PassCreatedCollectible(const Ref<CollectibleController>& cc, int index) {
    Q_UNUSED(index);
    if (!cc) {
        return;
    }
    Stage::SetRaycastCamera(cc, raycastCamera.Get());
    Stage::FireTrigger(cc, AnimShow());
    if (const Ref<SceneObject> point = ParentAttachPoint(cc)) {
        controllerLookup.insert(point.Get(), cc);
    }
    // A new card starts out of focus; the refresh asked for below gives it focus if its point is
    // the selected one.
    cc->SetFocus(false);
    isDirty = true;
}

void MeshCollectibleDetailView::PassDestroyedCollectible(const Ref<CollectibleController>& cc, int index) {
    Q_UNUSED(index);
    if (!cc) {
        return;
    }
    Stage::FireTrigger(cc, HideCdv);
    // The key comes from the card's parent, so this relies on the card still hanging on its attach
    // point.
    if (const Ref<SceneObject> point = ParentAttachPoint(cc)) {
        controllerLookup.remove(point.Get());
    }
    isDirty = true;
}

Ref<SubDetailView::CollectibleController>
MeshCollectibleDetailView::GetCollectibleWithTransform(const Ref<SceneObject>& trans) const {
    // An unknown point yields a null reference, since QHash::value returns a default value for a
    // missing key.
    return trans ? controllerLookup.value(trans.Get()) : Ref<CollectibleController>();
}

void MeshCollectibleDetailView::RevealSubView(const Ref<SceneObject>& trans, Callback beginCb,
                                              Callback endCb) {
    RevealAsync(trans, std::move(beginCb), std::move(endCb));
}

// Takes its arguments by value because it outlives the call that started it. The rig is put at its
// low position one frame before beginCb runs, so whatever the callback uncovers does not show the
// rig at rest first.
Task<> MeshCollectibleDetailView::RevealAsync(Ref<SceneObject> trans, Callback beginCb, Callback endCb) {
    if (const Ref<CollectibleController> cc = GetCollectibleWithTransform(trans)) {
        cc->SetFocus(true);
    }
    float progress = 0;
    currentSelectedTransform = trans;
    SetRigPosition(startRigPos);
    co_await Delay(FrameWait);
    Call(beginCb);
    co_await Delay(BeginSettle);
    isDirty = true;
    // A theater transition takes the stage over at once.
    while (progress < 1 && !theaterIsTransitioning) {
        co_await Delay(FrameWait);
        // Progress is a share of SHOW_DURATION: a frame of 0.065 s adds 0.1. The last step may
        // pass 1.
        progress += Clock::DeltaTime() / SHOW_DURATION;
        SetRigPosition(Stage::RisePosition(startRigPos, initialRigPos, progress, REVEAL_EASING));
    }
    // Settles the rig exactly at rest, both after an overshoot and when a theater transition ended
    // the loop early.
    SetRigPosition(initialRigPos);
    // The entrance has been played, so cards created from now on appear at once.
    useInstantShow = true;
    Call(endCb);
}

void MeshCollectibleDetailView::Refresh(const Ref<SceneObject>& trans, Callback cb) {
    // One parameter object serves all the cards: FORCE_SORT holds for the whole loop, while DEPTH
    // is rewritten before each SORT.
    sortActionParams->SetParam(DisplayableItemActionParams::FORCE_SORT, false);
    for (auto entry = controllerLookup.cbegin(); entry != controllerLookup.cend(); ++entry) {
        const Ref<CollectibleController>& cc = entry.value();
        if (!cc) {
            continue;
        }
        // Points are compared by identity. The selected card gets full focus and depth 500, the
        // rest depth 0; with a null `trans` no card is focused.
        const bool focused = trans && entry.key() == trans.Get();
        cc->SetFocus(focused);
        sortActionParams->SetParam(DisplayableItemActionParams::DEPTH, focused ? FocusedDepth : 0);
        cc->ExecuteAction(DisplayableItemAction::SORT, sortActionParams);
    }
    isDirty = false;
    Call(cb);
}

void MeshCollectibleDetailView::ShowCollectibles(Callback cb) {
    // HideCollectibles sets this depth to 0, so it has to be restored each time the stage is
    // shown.
    raycastCamera->SetDepth(RAY_DEPTH_SCENE);
    Stage::SetShown(raycastCamera.Get(), sceneCamera.Get(), rigRoot.Get(), collecitbleLight.Get(), true);
    const QString trigger = AnimShow();
    for (const Ref<CollectibleController>& cc : std::as_const(controllerLookup)) {
        Stage::FireTrigger(cc, trigger);
    }
    // Replays the last scroll state so that camera and focus match the carousel's position again.
    if (latestScrollData) {
        ScrollUpdate(*latestScrollData);
    }
    isDirty = true;
    Call(cb);
}

// Cards and lookup stay in place, so ShowCollectibles can bring the stage back without new
// requests.
void MeshCollectibleDetailView::HideCollectibles(Callback cb) {
    raycastCamera->SetDepth(0);
    Stage::SetShown(raycastCamera.Get(), sceneCamera.Get(), rigRoot.Get(), collecitbleLight.Get(), false);
    Call(cb);
}

void MeshCollectibleDetailView::UpdateView(const SubDetailData& data, Callback cb) {
    switch (data.mode) {
    case SubDetailUpdateState::Selection:
        // Selection and theater updates run on by themselves; the callback below does not wait for
        // them to finish.
        SelectionUpdate(data);
        break;
    case SubDetailUpdateState::Theater:
        TheaterUpdate(data);
        break;
    case SubDetailUpdateState::Scroll:
        // Stored even if ScrollUpdate then returns early, so a later ShowCollectibles can apply it
        // once the cards are there.
        latestScrollData = data;
        ScrollUpdate(data);
        break;
    case SubDetailUpdateState::Init:
        break;
    }
    // Handled here rather than at the next Update, so focus and order are up to date when the
    // callback runs.
    if (isDirty) {
        Refresh(currentSelectedTransform, {});
    }
    Call(cb);
}

void MeshCollectibleDetailView::Update() {
    if (isDirty) {
        Refresh(currentSelectedTransform, {});
    }
}

void MeshCollectibleDetailView::ScrollUpdate(const SubDetailData& data) {
    // With fewer than two cards there is nothing to move between.
    if (controllerLookup.size() < 2) {
        return;
    }
    const Ref<SceneObject> previous = data.AttachPoint(SubDetailData::INDEX_PREVIOUS);
    const Ref<SceneObject> current = data.AttachPoint(SubDetailData::INDEX_CURRENT);
    const Ref<SceneObject> next = data.AttachPoint(SubDetailData::INDEX_NEXT);
    const Ref<CollectibleController> ccPrevious = GetCollectibleWithTransform(previous);
    const Ref<CollectibleController> ccCurrent = GetCollectibleWithTransform(current);
    const Ref<CollectibleController> ccNext = GetCollectibleWithTransform(next);

    // NaN counts as no scrolling; let through, it would spread into the focus values and the
    // camera pose.
    const float scroll = std::isnan(data.scroll) ? 0 : data.scroll;
    const float eased = Ease::Get(scroll, FOCUS_EASING);
    for (const Ref<CollectibleController>& cc : std::as_const(controllerLookup)) {
        if (cc) {
            // The current card loses focus as the others gain it, the previous one included. At
            // scroll 0 the current card has 1 and the others 0; at 0.5 both sides are at 0.5.
            cc->SetFocus(cc == ccCurrent ? 1 - eased : eased);
        }
    }
    // Focus is already set by now; the camera move needs all three neighbours.
    if (!ccPrevious || !ccCurrent || !ccNext) {
        return;
    }
    // A changed trio means the carousel has moved on by a card, so the draw order must be sorted
    // again.
    if (ccCurrent != ccCurrentScroll || ccNext != ccNextScroll || ccPrevious != ccPrevScroll) {
        isDirty = true;
    }
    ccCurrentScroll = ccCurrent;
    ccNextScroll = ccNext;
    ccPrevScroll = ccPrevious;

    const SceneCameraType type = data.IsTheaterMode ? SceneCameraType::Theater : SceneCameraType::Cdv;
    // If the current card offers no camera, the previous card's framing serves as the starting
    // pose.
    Ref<Camera> from = CameraOf(ccCurrent, type);
    if (!from) {
        from = CameraOf(ccPrevious, type);
    }
    const Ref<Camera> to = CameraOf(ccNext, type);
    if (from && to) {
        // Uses the raw scroll value, not the eased one, so the camera keeps pace with the carousel
        // while focus follows the curve.
        PlaceBetween(sceneCamera.Get(), from, to, scroll);
    }
}

Task<> MeshCollectibleDetailView::SelectionUpdate(SubDetailData data) {
    // A deselection names its card by deselectedTransform, because the current attach point may
    // already belong to another card.
    const Ref<SceneObject> target =
        data.IsSelected ? data.AttachPoint(SubDetailData::INDEX_CURRENT) : data.deselectedTransform;
    if (!target) {
        VELog::LogError(QString("MeshCollectibleDetailView.SelectionUpdate() Could not find ") +
                        (data.IsSelected ? SubDetailData::INDEX_CURRENT : "deselected transform") +
                        " in the attachDictionary!");
        co_return;
    }
    const CancellationToken token = selectionUpdateCts.Renew();
    // Cards come from the collection helper in their own time, so a selection may precede its card.
    while (!GetCollectibleWithTransform(target) && !token.IsCancelled()) {
        co_await Delay(FrameWait);
        // If the attach point is destroyed during the wait, no card can ever be found for it and
        // the loop would run until cancelled.
        if (!target) {
            co_return;
        }
    }
    // The loop also ends on cancellation, when there may be no card to act on below.
    if (token.IsCancelled()) {
        co_return;
    }
    // Deselecting leaves the selected point alone, so focus stays where it is until another
    // selection sets it.
    if (data.IsSelected) {
        currentSelectedTransform = target;
    }
    GetCollectibleWithTransform(target)->ExecuteAction(data.IsSelected ? DisplayableItemAction::ACTIVATE
                                                                       : DisplayableItemAction::DEACTIVATE);
    isDirty = true;
}

Task<> MeshCollectibleDetailView::TheaterUpdate(SubDetailData data) {
    // A request that comes during a transition is dropped, not queued.
    if (theaterIsTransitioning) {
        co_return;
    }
    theaterIsTransitioning = true;
    isDirty = true;
    // Kept inactive for the whole move and switched on again at the end.
    raycastCamera->Object()->SetActive(false);
    const bool on = data.IsTheaterMode;
    // Depths are raised before the fade in and lowered only after the fade out, so the stage keeps
    // its theater depth as long as the backdrop is visible.
    if (on) {
        sceneCamera->SetDepth(CAM_DEPTH_THEATER);
        raycastCamera->SetDepth(RAY_DEPTH_THEATER);
    }
    step = 0;
    currentSelectedTransform = data.AttachPoint(SubDetailData::INDEX_CURRENT);
    const Ref<CollectibleController> cc = GetCollectibleWithTransform(currentSelectedTransform);
    // Without the card (it may not have arrived yet) the camera stays; the backdrop still fades.
    const Ref<Camera> start = CameraOf(cc, on ? SceneCameraType::Cdv : SceneCameraType::Theater);
    const Ref<Camera> end = CameraOf(cc, on ? SceneCameraType::Theater : SceneCameraType::Cdv);
    while (step < 1) {
        co_await Delay(FrameWait);
        // Four times the frame time makes the move last a quarter of a second: frames of 0.05 s
        // add 0.2 each and finish in five. The cap stops a long frame from overshooting.
        step = std::min(1.0F, step + 4 * Clock::DeltaTime());
        const float eased = Ease::Get(step, FOCUS_EASING);
        // Runs backwards on leaving, so the backdrop fades out. The camera needs no such reversal,
        // because start and end are already swapped.
        const float u = on ? step : 1 - step;
        SetBackgroundAlpha(Stage::FadedAlpha(BG_ALPHA, u, FOCUS_EASING));
        if (start && end) {
            PlaceBetween(sceneCamera.Get(), start, end, eased);
        }
    }
    if (start && end) {
        PlaceBetween(sceneCamera.Get(), start, end, 1);
    }
    step = 0;
    if (!on) {
        sceneCamera->SetDepth(CAM_DEPTH_SCENE);
        raycastCamera->SetDepth(RAY_DEPTH_SCENE);
    }
    raycastCamera->Object()->SetActive(true);
    // Cleared last, once depths and raycast camera are back in place, so the next request starts
    // from a settled state.
    theaterIsTransitioning = false;
}

Ref<Camera> MeshCollectibleDetailView::SceneCamera() const {
    return sceneCamera.Get();
}

Ref<MaskedPhysicsRaycaster> MeshCollectibleDetailView::MaskedRaycaster() const {
    return maskedRaycaster.Get();
}

float MeshCollectibleDetailView::BackgroundAlpha() const {
    return Stage::Alpha(backgroundMaterial.Get());
}

void MeshCollectibleDetailView::SetBackgroundAlpha(float alpha) {
    Stage::SetAlpha(backgroundMaterial.Get(), alpha);
}

void MeshCollectibleDetailView::SetRigPosition(Vector3 position) {
    Stage::SetRigPosition(rigRoot.Get(), position);
}

} // namespace Vexlin::CollectibleDetail
