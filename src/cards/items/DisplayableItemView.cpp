/*
 * Builds an item view out of faces, each a child view from the family's factory standing under its
 * own attach object, and makes them follow the item in actions, interaction and visibility.
 * OnBuildComplete creates the faces, and Build ends by leaving just the front's attach switched
 * on. Cleanup gives the faces back to the factory or, within CleanupForRebuild, parks them in
 * keptSubViews, where the next build takes up those it can rebuild and releases the rest.
 * InitRefresh works out what the faces need each frame, and Update serves that until Cleanup
 * clears the flags.
 */
#include "cards/items/DisplayableItemView.h"

#include "core/motion/GyroscopeManager.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Selectable.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/Random.h"
#include "engine/geometry/RectTransform.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "ui/pools/TransformState.h"
#include "ui/templates/ModelCast.h"
#include "ui/templates/TemplateFactoryBase.h"
#include "ui/utility/RectTransformExtensions.h"
#include "ui/utility/TransformExtensions.h"

namespace Vexlin::DisplayableItems {

// The handlers are added here and not in Build, so that building the view again for another item
// does not subscribe them a second time.
void DisplayableItemView::Awake() {
    DisplayableItemViewBase::Awake();
    if (interactableTrigger) {
        interactableTrigger->OnPressedStateChanged.Add(this, &DisplayableItemView::HandlePressedStateChanged);
        interactableTrigger->OnClicked.Add(this, &DisplayableItemView::HandleClicked);
        interactableTrigger->OnDoubleClicked.Add(this, &DisplayableItemView::HandleDoubleClicked);
        interactableTrigger->OnLongPressed.Add(this, &DisplayableItemView::HandleLongPressed);
    }
}

// The order matters: allowRotation is settled before the actions are judged, and kept faces are
// released after the base build has had its chance to claim them.
void DisplayableItemView::Build(const Templates::TemplatableModelPtr& model,
                                const Templates::CreationDataPtr& creationData) {
    const auto itemData = Templates::ModelCast<DisplayableItemCreationData>(creationData);
    // When the cast yields nothing, the item counts as one that may not turn.
    allowRotation = itemData && itemData->AllowRotation;
    // The actions kept from the item before hold only while the item turns as it did.
    if (ActionsKept() && rotationRegistered != allowRotation) {
        // A view registered for a turning item and now built for one that may not turn would
        // otherwise still offer ROTATE_180. ActionsKept() is asked again after the build, which
        // decides whether both actions are registered anew.
        DropKeptActions();
    }
    // Read by CreateSubView, which then leaves the attaches of faces other than the front alone,
    // and by SetInteractionNormal, which then skips the faces. It must be off again once the base
    // build returns, or later calls would take the same shortcuts.
    building = true;
    DisplayableItemViewBase::Build(model, creationData);
    building = false;
    // Faces of the card before that this one has no use for.
    ReleaseKeptSubViews();

    const Face* front = subViews.Find(FRONT_VIEW_TEMPLATE_KEY);
    const Ref<SceneObject> frontAttach =
        front && front->data ? front->data->attach.Get() : Ref<SceneObject>();
    // Attach objects are compared, not ids, so an entry sharing the front's attach stays on with
    // it. If no front was built, frontAttach is null and every attach is switched off.
    for (const Ref<SubView>& data : subViewData) {
        if (data && data->attach) {
            data->attach->SetActive(frontAttach && data->attach.Get() == frontAttach);
        }
    }

    // The view keeps its actions itself.
    if (!ActionsKept()) {
        if (allowRotation) {
            RegisterOwnAction(std::make_shared<DisplayableItemAction>(
                DisplayableItemAction::ROTATE_180,
                DisplayableItemAction::ExecuteDelegate(this, &DisplayableItemView::Rotate180)));
        }
        // Remembers which kind of item the registered actions were made for; the next build
        // compares its own allowRotation with this.
        rotationRegistered = allowRotation;
        RegisterOwnAction(std::make_shared<DisplayableItemAction>(
            DisplayableItemAction::ANIMATION_PLAY,
            DisplayableItemAction::ExecuteDelegate(this, &DisplayableItemView::PlayAnimation)));
    }
    ResetOrientation();
}

// Creates the faces before handing over to the base, so they are already in subViews when the base
// completion runs. Without a model or creation data no face is made, but the base is still called.
void DisplayableItemView::OnBuildComplete(const Templates::TemplatableModelPtr& model,
                                          const DisplayableItemCreationDataPtr& creationData) {
    if (model && creationData) {
        for (const auto& [id, reference] : model->SubTemplates()) {
            if (!creationData->ShouldCreateSubView(id)) {
                continue;
            }
            // A sub template whose id has no entry in subViewData is passed over without a
            // message.
            if (const Ref<SubView> data = GetSubViewData(id)) {
                CreateSubView(id, reference.SubTemplateKey, reference.TemplateId, model, creationData, data);
            }
        }
    }
    DisplayableItemViewBase::OnBuildComplete(model, creationData);
}

// The first entry with the id wins. An empty id is refused up front, so it cannot match an entry
// whose own id was left empty.
Ref<SubView> DisplayableItemView::GetSubViewData(const QString& subViewId) const {
    if (subViewId.isEmpty()) {
        return {};
    }
    for (const Ref<SubView>& data : subViewData) {
        if (data && data->subViewId == subViewId) {
            return data;
        }
    }
    return {};
}

// Looks among the current faces only: one parked in keptSubViews is not found until a build has
// taken it up again.
Ref<DisplayableItemViewBase> DisplayableItemView::GetSubView(const QString& subViewId) const {
    const Face* face = subViews.Find(subViewId);
    return face ? face->view : Ref<DisplayableItemViewBase>();
}

// Prefers a kept face rebuilt in place and turns to the factory otherwise. Returns null, with no
// entry left in subViews for the id, when the factory, the attach or the view itself cannot be
// had.
Ref<DisplayableItemViewBase>
DisplayableItemView::CreateSubView(const QString& subViewId, const QString& subTemplateKey,
                                   const QString& templateId, const Templates::TemplatableModelPtr& model,
                                   const DisplayableItemCreationDataPtr& creationData,
                                   const Ref<SubView>& viewData) {
    if (const Face* earlier = subViews.Find(subViewId)) {
        EngineLog::Error("Duplicate sub view keys found!");
        // The earlier face goes back to its pool first, so that it does not stay subscribed to this item.
        ReleaseSubView(*earlier);
        // Removed only after the release, because `earlier` points at the entry inside the map.
        subViews.Remove(subViewId);
    }
    Templates::TemplateFactoryBase* const factory = FamilyFactory();
    if (!factory || !viewData || !viewData->attach) {
        return {};
    }
    // A face other than the front, built again where it stands while the item builds, is left as its attach
    // is: the build ends by hiding every face but the front, and switching a hidden face on for its build and
    // off again at the end would walk its objects' visibility and enabling twice for nothing.
    const bool staysHidden = building && subViewId != FRONT_VIEW_TEMPLATE_KEY;
    if (!staysHidden) {
        viewData->attach->SetActive(true);
    }
    Ref<DisplayableItemViewBase> view =
        TakeKeptSubView(subViewId, subTemplateKey, templateId, model, creationData, viewData);
    // A face kept from the build before still speaks for this view.
    const bool hooked = bool(view);
    if (!view) {
        // A view from the factory is built under an active attach even when it is not the front;
        // during an item build, the end of Build switches that attach off again.
        viewData->attach->SetActive(true);
        view =
            factory->GetOrCreateView(subTemplateKey, templateId, model, creationData, viewData->attach.Get())
                .As<DisplayableItemViewBase>();
    }
    if (!view) {
        return {};
    }
    subViews.Set(subViewId, {view, viewData});
    // A kept face still carries the three subscriptions from its first hooking. Adding them again
    // would have one tap handled twice.
    if (!hooked) {
        view->OnViewTapped.Add(this, &DisplayableItemView::HandleSubViewClicked);
        view->OnViewDoubleTapped.Add(this, &DisplayableItemView::HandleSubViewDoubleClicked);
        view->OnViewLongPressed.Add(this, &DisplayableItemView::HandleSubViewLongPressed);
    }
    // The face's tasks join the item's own, so waiting for the item to load also covers its faces.
    // This is done for rebuilt faces as well as new ones.
    AddLoadingTasks(view->LoadingTasks());
    AddPostLoadingTasks(view->PostLoadingTasks());

    const Ref<SceneObject> node = view->Object();
    node->SetSiblingIndex(viewData->attachIndex);
    // Mesh faces are set to the attach's origin, unturned and at scale 1, while UI faces are
    // stretched over their parent. A face that is neither is reported but still returned, and
    // stays in subViews where it stands.
    if (viewData->AttachType() == Templates::TemplateType::MeshTemplate) {
        TransformState::Place(node, Vector3::Zero(), Quaternion::Identity(), Vector3::One());
    } else if (const Ref<RectTransform> rect = RectTransform::Of(node)) {
        RectTransformExtensions::FillParent(rect);
    } else {
        EngineLog::Error("Creating a two sided sub template that isn't UI!");
    }
    return view;
}

// Expects a face with a view. Removes only this view's handlers; other listeners on the face keep
// theirs.
void DisplayableItemView::UnhookSubView(const Face& face) {
    face.view->OnViewTapped.RemoveAll(this);
    face.view->OnViewDoubleTapped.RemoveAll(this);
    face.view->OnViewLongPressed.RemoveAll(this);
}

// Leaves both maps alone, so the caller has to drop the entry. The handlers go first: a view
// handed back while still hooked could report the taps of its next use to this item.
void DisplayableItemView::ReleaseSubView(const Face& face) {
    if (!face.view) {
        return;
    }
    UnhookSubView(face);
    if (Templates::TemplateFactoryBase* const factory = FamilyFactory()) {
        factory->DestroyView(face.view);
    }
}

// Takes the face out of keptSubViews whatever the outcome: it comes back rebuilt, or it is
// released and null tells the caller to ask the factory.
Ref<DisplayableItemViewBase>
DisplayableItemView::TakeKeptSubView(const QString& subViewId, const QString& subTemplateKey,
                                     const QString& templateId, const Templates::TemplatableModelPtr& model,
                                     const DisplayableItemCreationDataPtr& creationData,
                                     const Ref<SubView>& viewData) {
    const Face* kept = keptSubViews.Find(subViewId);
    if (!kept) {
        return {};
    }
    // A copy, because `kept` points into the map and the entry is removed next.
    const Face face = *kept;
    keptSubViews.Remove(subViewId);
    Templates::TemplateFactoryBase* const factory = FamilyFactory();
    // The face must belong to the same SubView entry, since RebuildView is given no parent and
    // leaves it under its old attach. The rebuild comes last in the test, so it is tried only when
    // everything else fits.
    if (face.view && face.data == viewData && factory &&
        factory->RebuildView(face.view, subTemplateKey, templateId, model, creationData)) {
        return face.view;
    }
    ReleaseSubView(face);
    return {};
}

void DisplayableItemView::ReleaseKeptSubViews() {
    // The map is emptied before the first release, so a second call finds nothing and no face is
    // given back twice.
    for (const auto& [id, face] : std::exchange(keptSubViews, {})) {
        ReleaseSubView(face);
    }
}

void DisplayableItemView::CleanupForRebuild() {
    // A pooled item forgets the gesture under way when it is switched on again; one rebuilt where it stands
    // stays on, and a tap begun on the item before must not end on the next.
    if (const Ref<InteractableTrigger> trigger = Trigger()) {
        trigger->ResetState();
        trigger->SetIsHeld(false);
    }
    // On for the base call alone: a Cleanup run inside it parks the faces, while one run at any
    // other time releases them.
    keepingSubViews = true;
    DisplayableItemViewBase::CleanupForRebuild();
    keepingSubViews = false;
}

// Filled on first use with every layer set to false, and kept up to date by EnableInteraction from
// then on.
const QHash<InteractionLayer, bool>& DisplayableItemView::InteractionLayerState() {
    if (!interactionLayerState) {
        interactionLayerState.emplace();
        for (const InteractionLayer layer : InteractionLayers) {
            interactionLayerState->insert(layer, false);
        }
    }
    return *interactionLayerState;
}

void DisplayableItemView::EnableDoubleTap(bool enable) {
    if (interactableTrigger) {
        interactableTrigger->SetDoubleClick(enable);
    }
}

void DisplayableItemView::EnableLongPress(bool enable) {
    if (interactableTrigger) {
        interactableTrigger->SetLongPress(enable);
    }
}

// The base run is started first, then the same action on each face with the same parameters, which
// is why they are copied here and not moved.
Task<bool> DisplayableItemView::Activate(ActionParamsPtr parameters, CancellationToken token) {
    return ExecuteActionOnSubViews(DisplayableItemViewBase::Activate(parameters, token),
                                   DisplayableItemAction::ACTIVATE, parameters);
}

Task<bool> DisplayableItemView::Deactivate(ActionParamsPtr parameters, CancellationToken token) {
    return ExecuteActionOnSubViews(DisplayableItemViewBase::Deactivate(parameters, token),
                                   DisplayableItemAction::DEACTIVATE, parameters);
}

Task<bool> DisplayableItemView::SetInteractionNormal(ActionParamsPtr parameters, CancellationToken token) {
    // The build ends in the normal look; each face was built within it and has ended its own build so.
    if (building) {
        return DisplayableItemViewBase::SetInteractionNormal(std::move(parameters), std::move(token));
    }
    return ExecuteActionOnSubViews(DisplayableItemViewBase::SetInteractionNormal(parameters, token),
                                   DisplayableItemAction::INTERACTION_NORMAL, parameters);
}

Task<bool> DisplayableItemView::SetInteractionPressed(ActionParamsPtr parameters, CancellationToken token) {
    return ExecuteActionOnSubViews(DisplayableItemViewBase::SetInteractionPressed(parameters, token),
                                   DisplayableItemAction::INTERACTION_PRESSED, parameters);
}

// Starts the action on all faces before waiting for any, so they run side by side. The result is
// true only if every run succeeds: base true, front true and back false give false. An empty base
// task is left out and does not count against it.
Task<bool> DisplayableItemView::ExecuteActionOnSubViews(Task<bool> baseTask, const QString& id,
                                                        ActionParamsPtr parameters) {
    QList<Task<bool>> tasks;
    if (baseTask) {
        tasks.append(baseTask);
    }
    for (const auto& [subViewId, face] : std::as_const(subViews)) {
        if (face.view) {
            tasks.append(face.view->ExecuteAction(id, parameters));
        }
    }
    // When the outcome is already known, a completed task is returned and no coroutine is started.
    if (const std::optional<bool> done = EndedAtOnce(tasks)) {
        return Task<bool>::Completed(*done);
    }
    return AwaitSubViewRuns(std::move(tasks));
}

// Takes the list by value, so the coroutine owns the runs while it is suspended.
Task<bool> DisplayableItemView::AwaitSubViewRuns(QList<Task<bool>> runs) {
    const QList<bool> results = co_await WhenAll(std::move(runs));
    co_return std::ranges::all_of(results, [](bool done) { return done; });
}

// Fails at once if the item may not turn. Otherwise the turn is immediate when asked for or when
// its time comes out at zero or less, and runs over time in the remaining case.
Task<bool> DisplayableItemView::Rotate180(ActionParamsPtr parameters, CancellationToken token) {
    if (!allowRotation) {
        EngineLog::Error("DisplayableItemView.Flip() : attempting to Flip when AllowRotation is false!");
        return Task<bool>::Completed(false);
    }
    // Without parameters the turn is to the front, animated, at the standard pace.
    const DisplayableItemActionParams none;
    const DisplayableItemActionParams& given = parameters ? *parameters : none;
    bool rotateFront = true;
    given.TryGetParam(DisplayableItemActionParams::ROTATE_FRONT, rotateFront, true);
    if (given.Immediate) {
        return Task<bool>::Completed(FlipImmediate(rotateFront));
    }
    float randomize = 0;
    given.TryGetParam(DisplayableItemActionParams::RANDOMIZE, randomize, 0.0F);
    // With a randomize of 0.1 the time lies within 0.1 of FLIP_DURATION on either side; with the
    // default 0 it is exactly FLIP_DURATION. A randomize above FLIP_DURATION can bring it to zero
    // or below.
    const float time = FLIP_DURATION + Random::Range(-randomize, randomize);
    // A turn of no time would never end; it happens at once instead.
    if (time <= 0) {
        return Task<bool>::Completed(FlipImmediate(rotateFront));
    }
    return FlipAsync(rotateFront, time, std::move(token));
}

// There is no turn at this level: this and FlipImmediate move nothing and report false, which
// Rotate180 passes on as its result.
Task<bool> DisplayableItemView::FlipAsync(bool /*rotateFront*/, float /*time*/, CancellationToken /*token*/) {
    return Task<bool>::Completed(false);
}

bool DisplayableItemView::FlipImmediate(bool /*rotateToFront*/) {
    return false;
}

// True means that the trigger was set, not that the animation has finished. A missing animator,
// missing parameters or an empty trigger name give false.
Task<bool> DisplayableItemView::PlayAnimation(ActionParamsPtr parameters, CancellationToken /*token*/) {
    QString trigger;
    if (!animator || !parameters || !parameters->TryGetParam(DisplayableItemActionParams::TRIGGER, trigger) ||
        trigger.isEmpty()) {
        return Task<bool>::Completed(false);
    }
    // A name the animator holds as a value of another kind is not a trigger.
    if (animator->HasParameter(trigger)) {
        return Task<bool>::Completed(false);
    }
    animator->SetTrigger(trigger);
    return Task<bool>::Completed(true);
}

void DisplayableItemView::EnableInteraction(InteractionLayer layer, bool enable) {
    DisplayableItemViewBase::EnableInteraction(layer, enable);
    // Called for its effect: it makes sure the optional holds a map before the next line reaches
    // into it.
    InteractionLayerState();
    interactionLayerState->insert(layer, enable);
    for (const Ref<InteractionLayerGroup>& group : interactionLayerGroups) {
        if (!group || group->Layer() != layer) {
            continue;
        }
        for (const Ref<Selectable>& selectable : group->selectables) {
            if (selectable) {
                selectable->SetInteractable(enable);
            }
        }
    }
    for (const auto& [id, face] : std::as_const(subViews)) {
        if (face.view) {
            face.view->EnableInteraction(layer, enable);
        }
    }
    // The item's own trigger follows the Whole layer alone, so switching off another layer leaves
    // taps on the item working.
    if (layer == InteractionLayer::Whole && interactableTrigger) {
        interactableTrigger->SetEnabled(enable);
    }
}

// The item's own art is asked first, then the faces up to the first that says yes. That yes is
// noted in foundAlpha; a no from the faces is not noted here.
bool DisplayableItemView::HasAlpha() {
    if (DisplayableItemViewBase::HasAlpha()) {
        return true;
    }
    for (const auto& [id, face] : std::as_const(subViews)) {
        if (face.view && face.view->HasAlpha()) {
            foundAlpha = true;
            return true;
        }
    }
    return false;
}

bool DisplayableItemView::HasMotion() {
    if (DisplayableItemViewBase::HasMotion()) {
        return true;
    }
    for (const auto& [id, face] : std::as_const(subViews)) {
        if (face.view && face.view->HasMotion()) {
            foundMotion = true;
            return true;
        }
    }
    return false;
}

// Has to run after the faces are built, because it asks each of them what it needs. The gyro and
// camera flags only ever gain here and rely on Cleanup to start from false.
void DisplayableItemView::InitRefresh(const DisplayableItemCreationDataPtr& creationData) {
    if (!creationData) {
        return;
    }
    sceneCamera = creationData->SceneCamera;
    // Without a camera there is nothing to face, so the test is off and every face counts as
    // visible.
    refreshFacing = !creationData->SubViewsAlwaysVisible && sceneCamera;
    for (const auto& [id, face] : std::as_const(subViews)) {
        if (!face.view || !face.view->RequiresRefresh()) {
            continue;
        }
        // One face is enough: with GyroRefresh on, a front that uses the gyro and a back that does
        // not still turn refreshGyro on for the view.
        refreshGyro = refreshGyro || (creationData->GyroRefresh && face.view->UsesGyro());
        refreshCamera =
            refreshCamera || (sceneCamera && creationData->CameraRefresh && face.view->UsesCameraAngle());
    }
    // The view registers once for all its faces, and Cleanup uses the same flag to know that it
    // must deregister.
    if (refreshGyro) {
        if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance()) {
            gyroscope->Register(this, &DisplayableItemView::OnGyroUpdate);
        }
    }
    // Sets visibility and angles at once, also for a view whose flags are all off and which Update
    // will therefore never refresh.
    Refresh();
}

void DisplayableItemView::Update() {
    if (refreshFacing || refreshGyro || refreshCamera) {
        Refresh();
    }
}

void DisplayableItemView::Refresh() {
    const Ref<Transform> camera = sceneCamera ? Transform::Of(sceneCamera) : Ref<Transform>();
    for (auto& [id, face] : subViews) {
        if (!face.view || !face.data) {
            continue;
        }
        const Ref<Transform> facing =
            face.data->viewFacing ? Transform::Of(face.data->viewFacing.Get()) : Ref<Transform>();
        bool visible = true;
        // While facing is tested, a face with no viewFacing transform, or a camera without one,
        // counts as turned away and is hidden.
        if (refreshFacing) {
            visible =
                facing && camera && TransformExtensions::IsFacing(*facing, *camera, face.data->invertFacing);
        }
        // Visibility is applied only when it changes, not on every frame.
        if (visible != face.data->IsVisible) {
            face.data->IsVisible = visible;
            RefreshSubViewVisibility(face.view, face.data);
        }
        // A hidden face is not refreshed; it catches up in the same pass that shows it again.
        if (!face.data->IsVisible || !face.view->RequiresRefresh()) {
            continue;
        }
        const Quaternion angle =
            refreshCamera && face.view->UsesCameraAngle() && facing && camera
                ? TransformExtensions::RotationFrom(*facing, *camera, face.data->invertFacing)
                : Quaternion::Identity();
        face.view->Refresh(gyroData, angle, Object());
    }
}

// The override wins over the collider, and the world origin is the answer when neither can be
// used. The collider's centre is local to its node: a node at (2, 0, 0), unturned and unscaled,
// with a centre of (0, 1, 0) gives (2, 1, 0).
Vector3 DisplayableItemView::GetBoundCenter() const {
    if (centerOverride) {
        if (const Ref<Transform> node = Transform::Of(centerOverride.Get())) {
            return node->Position();
        }
    }
    if (boundsCollider) {
        if (const Ref<Transform> node = Transform::Of(boundsCollider.Get())) {
            return node->TransformPoint(boundsCollider->Center());
        }
    }
    return Vector3::Zero();
}

void DisplayableItemView::Cleanup() {
    ResetArtChecks();
    // Must come before the flags are cleared below, since refreshGyro is the only sign here that
    // the view is registered.
    if (refreshGyro) {
        if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance()) {
            gyroscope->Deregister(this, &DisplayableItemView::OnGyroUpdate);
        }
    }
    sceneCamera = {};
    refreshFacing = false;
    refreshGyro = false;
    refreshCamera = false;
    gyroData = nullptr;
    // Faces still parked from an earlier cleanup go back now; the assignment below would otherwise
    // overwrite them while they are still hooked to this view.
    ReleaseKeptSubViews();
    if (keepingSubViews) {
        // Each face keeps its build, and its subscriptions, until the next build, in the same call, builds it
        // again or gives it back. A tap that it passed on meanwhile would lead nowhere: the controller has
        // cleared its own listeners first.
        keptSubViews = std::exchange(subViews, {});
    } else {
        for (const auto& [id, face] : std::as_const(subViews)) {
            ReleaseSubView(face);
        }
        subViews.Clear();
    }
    DisplayableItemViewBase::Cleanup();
}

} // namespace Vexlin::DisplayableItems
