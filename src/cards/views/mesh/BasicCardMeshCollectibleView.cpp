/*
 * Drives a card drawn as a mesh with a front and a back face: building, loading, draw order,
 * flipping, orientation and taps. Build starts the mesh loading and shows the front, and
 * AwaitLoading finishes the mesh setup once the inherited loading is over. Flips turn the root
 * from TurnRoot and switch the faces through EnableSubView, while isFrontShowing records the side
 * that layer queries use. FlipAsync shares the member step with any flip still running, so that a
 * new one can end the old. Changes of face or focus are followed by a render queue refresh.
 */
#include "cards/views/mesh/BasicCardMeshCollectibleView.h"

#include "cards/effects/creation/VfxController.h"
#include "cards/views/mesh/CardMeshDisplayController.h"
#include "cards/views/mesh/CardMeshDisplayView.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "core/motion/GyroscopeManager.h"
#include "engine/space/BoxCollider.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

namespace Vexlin::Collectibles {

using DisplayableItems::ActionParamsPtr;
using DisplayableItems::DisplayableItemAction;
using DisplayableItems::DisplayableItemViewBase;
using DisplayableItems::InteractionLayer;
using DisplayableItems::Orientation;
using DisplayableItems::SubView;

namespace {

// This wait only hands control back between steps; the flip advances by Clock::DeltaTime, not by
// this length.
constexpr Seconds STEP_WAIT{0.001};

/// A wait of the frame loop that a cancelled token ends without an error.
Task<> WaitStep(CancellationToken token) {
    try {
        co_await Delay(STEP_WAIT, token);
    } catch (const OperationCancelled&) {
        // The caller looks at the token.
    }
}

Task<bool> AllTrue(QList<Task<bool>> tasks) {
    bool all = true;
    for (const Task<bool>& task : tasks) {
        // The await stands to the left of the &&, so the remaining tasks are still awaited after
        // one has returned false. An empty list gives true.
        all = co_await task && all;
    }
    co_return all;
}

} // namespace

void BasicCardMeshCollectibleView::Build(const Templates::TemplatableModelPtr& model,
                                         const Templates::CreationDataPtr& creationData) {
    MainCollectibleView::Build(model, creationData);
    // The mesh loads as one of the view's loading tasks, under the view's own cancellation token.
    AddLoadingTasks(cardMeshDisplayController->InitAsync(GetCancellationToken()));
    ResetInspectable();
    isFrontShowing = true;
    const auto itemData =
        std::dynamic_pointer_cast<DisplayableItems::DisplayableItemCreationData>(creationData);
    if (const Ref<SubView> front = FrontData(); front && Front()) {
        if (front->attach) {
            front->attach->SetActive(true);
        }
        front->IsVisible = true;
        RefreshSubViewVisibility(Front(), front);
    }
    if (const Ref<SubView> back = BackData(); back && Back()) {
        if (back->attach) {
            back->attach->SetActive(false);
        }
        // The back can count as visible while its attach node is off: SubViewsAlwaysVisible asks
        // for that. Creation data of another type leaves it hidden.
        back->IsVisible = itemData && itemData->SubViewsAlwaysVisible;
        RefreshSubViewVisibility(Back(), back);
    }
    InitRefresh(itemData);
}

Task<Templates::PhaseOutcome> BasicCardMeshCollectibleView::AwaitLoading() {
    const Templates::PhaseOutcome outcome = co_await MainCollectibleView::AwaitLoading();
    // Transparent art shows through the edge of a thick card, so such cards lie flat.
    if (HasAlpha()) {
        cardMeshDisplayController->SetFlat(true);
    }
    // The refreshes made during Build ran before loading was over, so every face is refreshed
    // again once the flat setting is decided.
    for (const auto& [id, face] : SubViews()) {
        cardMeshDisplayController->RefreshVisibility(face.view, face.data, true);
    }
    co_return outcome;
}

Task<Templates::PhaseOutcome> BasicCardMeshCollectibleView::LoadMainAsync(CancellationToken token) {
    const Templates::PhaseOutcome outcome = co_await MainCollectibleView::LoadMainAsync(token);
    // A cancelled token overrides whatever outcome the base load reported.
    if (token.IsCancelled()) {
        co_return Templates::PhaseOutcome::Cancelled();
    }
    co_return outcome;
}

// The rotations and the mesh are reset before the base cleanup, while the view is still built.
void BasicCardMeshCollectibleView::Cleanup() {
    ResetInspectable();
    cardMeshDisplayController->Reset();
    MainCollectibleView::Cleanup();
}

std::pair<const RenderQueueMap*, QString> BasicCardMeshCollectibleView::SortRenderQueue() {
    const auto sorted = MainCollectibleView::SortRenderQueue();
    // Without a map from the base there is nothing to add to, so its result goes back unchanged,
    // text included.
    if (!sorted.first) {
        return sorted;
    }
    // The mesh controller joins the base queue after the inherited sort, so that the mesh is
    // ordered together with the card's other layers.
    collectibleLayers[int(RenderQueuePresets::BASE_RENDERQUEUE)].append(
        CollectibleLayerEntry(cardMeshDisplayController.Get(), cardMeshDisplayController.Get()));
    return {&collectibleLayers, {}};
}

// Activate passes the focus offset, Deactivate passes 0, and a flip passes none, which leaves the
// choice to InitializeRenderQueue.
bool BasicCardMeshCollectibleView::RefreshRenderQueues(std::optional<int> offset) {
    return InitializeRenderQueue(false, offset).success;
}

// The mesh is told last, after the inherited visibility and the draw order have been updated.
void BasicCardMeshCollectibleView::RefreshSubViewVisibility(const Ref<DisplayableItemViewBase>& view,
                                                            const Ref<SubView>& data) {
    MainCollectibleView::RefreshSubViewVisibility(view, data);
    InitializeRenderQueue(false);
    cardMeshDisplayController->RefreshVisibility(view, data, false);
}

Task<bool> BasicCardMeshCollectibleView::Activate(ActionParamsPtr parameters, CancellationToken) {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance()) {
        gyroscope->BeginCalibration();
    }
    QList<Task<bool>> started;
    // Both faces are asked to act before either is awaited, so the back need not wait for the
    // front to finish.
    for (const Ref<CollectibleSubView>& face : {Front(), Back()}) {
        if (face) {
            started.append(face->ExecuteAction(DisplayableItemAction::ACTIVATE, parameters));
        }
    }
    const bool all = co_await AllTrue(started);
    // The card moves to the focus offset only after both faces have answered, even if one of them
    // returned false.
    RefreshRenderQueues(int(RenderQueuePresets::FOCUS_OFFSET));
    co_return all;
}

Task<bool> BasicCardMeshCollectibleView::Deactivate(ActionParamsPtr parameters, CancellationToken) {
    QList<Task<bool>> started;
    for (const Ref<CollectibleSubView>& face : {Front(), Back()}) {
        if (face) {
            started.append(face->ExecuteAction(DisplayableItemAction::DEACTIVATE, parameters));
        }
    }
    // Unlike in Activate, the offset is dropped at once, without waiting for the faces.
    RefreshRenderQueues(0);
    co_return co_await AllTrue(started);
}

// Asks the base class first, then the faces, then the effect controllers, and stops at the first
// yes. For the current orientation only the showing face counts, and the controllers are limited
// to channel 0 for the front or 1 for the back. Otherwise both faces are asked and no channel is
// given.
bool BasicCardMeshCollectibleView::HasInteractionLayer(InteractionLayer layer,
                                                       bool atCurrentOrientation) const {
    if (MainCollectibleView::HasInteractionLayer(layer, atCurrentOrientation)) {
        return true;
    }
    std::optional<int> channel;
    if (atCurrentOrientation) {
        const Ref<CollectibleSubView> shown = isFrontShowing ? Front() : Back();
        if (shown && shown->HasInteractionLayer(layer, true)) {
            return true;
        }
        channel = isFrontShowing ? 0 : 1;
    } else {
        for (const Ref<CollectibleSubView>& face : {Front(), Back()}) {
            if (face && face->HasInteractionLayer(layer, true)) {
                return true;
            }
        }
    }
    QList<VfxController*> controllers = SecondaryVfxControllers();
    controllers.prepend(ObjectVfxController());
    return std::ranges::any_of(controllers, [&](const VfxController* controller) {
        return controller && controller->HasInteractionLayer(layer, channel);
    });
}

// Null when there is no horizontal rotation root, so callers check the result before they turn
// anything.
Ref<Transform> BasicCardMeshCollectibleView::TurnRoot() const {
    return HorizontalRotationRoot() ? Transform::Of(HorizontalRotationRoot()) : Ref<Transform>();
}

void BasicCardMeshCollectibleView::ShowFaceTowardsCamera() {
    const Ref<Camera> camera =
        const_cast<BasicCardMeshCollectibleView*>(this)->GetSceneCamera(SceneCameraType::Cdv);
    const Ref<SubView> front = FrontData();
    const Ref<SceneObject> facing = front ? front->viewFacing.Get() : Ref<SceneObject>();
    // Without a camera or a facing node the faces stay as they were.
    if (!camera || !facing) {
        return;
    }
    const float dot =
        Vector3::Dot(Transform::Of(facing)->Forward(), Transform::Of(camera->Object())->Forward());
    // The front shows while its facing node points the same way as the camera. Exactly edge on, a
    // dot product of 0, counts as the front, so one of the two is always chosen.
    EnableSubView(FrontData(), dot >= 0);
    EnableSubView(BackData(), dot < 0);
}

// Turns the card to the wanted side over FLIP_DURATION. It returns false when there is no back or
// no root to turn, or when the token is cancelled, which leaves the card at the angle it had
// reached.
Task<bool> BasicCardMeshCollectibleView::FlipAsync(bool rotateFront, float, CancellationToken token) {
    const Ref<Transform> turn = TurnRoot();
    if (!Back() || !turn) {
        co_return false;
    }
    RefreshRenderQueues(std::nullopt);
    // Set before the turn begins, so layer queries already answer for the side being turned to.
    isFrontShowing = rotateFront;
    // A step other than 0 means that a flip is still running or was cancelled midway. Setting it
    // to 1 ends the loop of a running one, and the wait gives it time to finish before step is
    // used again.
    if (step != 0) {
        step = 1;
        co_await WaitStep(token);
        if (token.IsCancelled()) {
            co_return false;
        }
    }
    step = 0;
    // The extra degree makes the shorter way always the same way round, so flip after flip turns one way.
    const Quaternion start = turn->LocalRotation() * Quaternion::AngleAxis(1, Vector3::Up());
    const Quaternion end =
        rotateFront ? Quaternion::Identity() : Quaternion::AngleAxis(FLIPPED_ROTATION, Vector3::Up());
    while (step < 1) {
        if (token.IsCancelled()) {
            co_return false;
        }
        // Progress is a share of FLIP_DURATION: a frame lasting a tenth of it adds 0.1. The min
        // stops a long frame from going past the end.
        step = std::min(step + Clock::DeltaTime() / FLIP_DURATION, 1.0F);
        const float eased = Ease::Get(step, FLIP_EASING);
        // The unclamped form follows an easing that goes beyond 1, where a clamped one would stop
        // at the end angle.
        turn->SetLocalRotation(Quaternion::SlerpUnclamped(start, end, eased));
        // The faces follow the angle just set, so that a long frame never leaves the wrong one showing.
        ShowFaceTowardsCamera();
        RefreshRenderQueues(std::nullopt);
        co_await WaitStep(token);
        if (token.IsCancelled()) {
            co_return false;
        }
    }
    // Also completes a flip whose loop was cut short by a later one, which leaves it short of its
    // end angle.
    turn->SetLocalRotation(end);
    // At rest the requested side decides which face is on, not the camera as during the turn.
    EnableSubView(FrontData(), rotateFront);
    EnableSubView(BackData(), !rotateFront);
    RefreshRenderQueues(std::nullopt);
    // Marks that no flip is running, so the next one starts without the extra wait.
    step = 0;
    co_return true;
}

// Needs a back but, unlike FlipAsync, no turn root: without one the faces are still switched and
// the result is true.
bool BasicCardMeshCollectibleView::FlipImmediate(bool rotateToFront) {
    if (!Back()) {
        return false;
    }
    isFrontShowing = rotateToFront;
    EnableSubView(FrontData(), rotateToFront);
    EnableSubView(BackData(), !rotateToFront);
    InitializeRenderQueue(false);
    if (const Ref<Transform> turn = TurnRoot()) {
        turn->SetLocalRotation(rotateToFront ? Quaternion::Identity()
                                             : Quaternion::AngleAxis(FLIPPED_ROTATION, Vector3::Up()));
    }
    return true;
}

void BasicCardMeshCollectibleView::ResetOrientation() {
    EnableSubView(FrontData(), true);
    EnableSubView(BackData(), false);
    InitializeRenderQueue(false);
    if (const Ref<Transform> turn = TurnRoot()) {
        turn->SetLocalRotation(Quaternion::Identity());
    }
}

// Straightens the card without switching its faces; Build sets those up itself after calling this.
void BasicCardMeshCollectibleView::ResetInspectable() {
    SetOrientation(Orientation::Portrait);
    if (VerticalRotationRoot()) {
        Transform::Of(VerticalRotationRoot())->SetLocalEulerAngles({});
    }
    if (const Ref<Transform> turn = TurnRoot()) {
        turn->SetLocalEulerAngles({});
    }
}

// Sets the pose, the touch bounds and the pivot together, since all three depend on the same
// centre. An orientation other than Landscape is treated as portrait.
void BasicCardMeshCollectibleView::SetOrientation(Orientation targetOrientation) {
    MainCollectibleView::SetOrientation(targetOrientation);
    center.x = 0;
    center.z = 0;
    const Ref<Transform> root = orientationRoot ? Transform::Of(orientationRoot.Get()) : Ref<Transform>();
    Vector3 boundsSize = portraitSize;
    if (targetOrientation == Orientation::Landscape) {
        center.y = landscapeOffset;
        if (root) {
            root->SetLocalPosition({-portraitOffset, landscapeOffset, 0});
            root->SetLocalRotation(Quaternion::AngleAxis(landscapeRotation, Vector3::Forward()));
        }
        // Width and height trade places with the card on its side, and the depth stays: 2 by 3 by
        // 0.1 becomes 3 by 2 by 0.1.
        boundsSize = {portraitSize.y, portraitSize.x, portraitSize.z};
    } else {
        center.y = portraitOffset;
        if (root) {
            root->SetLocalPosition({});
            root->SetLocalRotation(Quaternion::Identity());
        }
    }
    if (const Ref<BoxCollider> bounds = BoundsCollider()) {
        bounds->SetSize(boundsSize);
        Transform::Of(bounds->Object())->SetLocalPosition(center);
    }
    if (VerticalRotationRoot()) {
        Transform::Of(VerticalRotationRoot())->SetLocalPosition(center);
    }
    if (const Ref<Transform> turn = TurnRoot()) {
        // Takes back the height given to the vertical root: a centre of 0.5 puts that root at 0.5
        // and this one at -0.5. With the turn root below the vertical one, the pivot moves while
        // the card stays in place.
        turn->SetLocalPosition({0, -center.y, 0});
    }
}

// A missing record is ignored, so callers can pass BackData for a card without a back. It switches
// the nodes only and leaves the record's IsVisible alone.
void BasicCardMeshCollectibleView::EnableSubView(const Ref<SubView>& record, bool enable) {
    if (!record) {
        return;
    }
    if (record->viewRoot) {
        record->viewRoot->SetActive(enable);
    }
    if (record->attach) {
        record->attach->SetActive(enable);
    }
}

void BasicCardMeshCollectibleView::OnFrontTapped() {
    Guarded([&] { RaiseTapped(Front()); });
}

void BasicCardMeshCollectibleView::OnBackTapped() {
    Guarded([&] { RaiseTapped(Back()); });
}

// A Whole layer that is absent from the state counts as off, so the tap is dropped.
void BasicCardMeshCollectibleView::RaiseTapped(const Ref<DisplayableItems::DisplayableItemViewBase>& face) {
    // As a flat card's trigger does, the whole card answers taps only while its Whole layer is on: inspect
    // mode turns it off, so that turning the card over by hand is not also a tap on it.
    if (!InteractionLayerState().value(DisplayableItems::InteractionLayer::Whole, false)) {
        return;
    }
    if (OnViewTapped.HasListeners()) {
        OnViewTapped.Raise(face);
    }
}

} // namespace Vexlin::Collectibles
