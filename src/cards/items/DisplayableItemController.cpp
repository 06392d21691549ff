/*
 * Joins the view and overlay layers of one shown item to the code that holds the item: their
 * events go out through the listeners here, and requests go in to the view. `Setup` initializes
 * the layers and subscribes, the end of loading switches the interaction layers, and `Cleanup`
 * takes the item apart again. `Cleanup` serves both the pool and a rebuild in place, told apart by
 * `keepingLayers`. The view is looked up afresh for each request, and without one the queries give
 * a neutral answer.
 */
#include "cards/items/DisplayableItemController.h"

namespace Vexlin::DisplayableItems {

DisplayableItemController::DisplayableItemController(QObject* parent)
    : TemplateControllerBase(parent), UUID(QUuid::createUuid()) {
    for (const InteractionLayer layer : InteractionLayers) {
        interactionLayers.insert(layer, false);
    }
}

void DisplayableItemController::Setup() {
    TemplateControllerBase::Setup();
    if (layerController) {
        layerController->Initialize(Templates::ModelCast<IDisplayableItemModel>(GetModel()),
                                    ItemCreationData());
    }
    // Comes after `Initialize`, so that on a first build nothing the layers raise while being
    // initialized is passed on.
    Listen();
}

void DisplayableItemController::Listen() {
    const Ref<DisplayableItemView> view = ItemView();
    // An item rebuilt in place is still heard from where its build before was heard.
    if (listening && heardView == view && heardLayers == layerController.Get()) {
        return;
    }
    // When only one of the two has changed, both are let go of and subscribed anew, so the
    // unchanged one does not end up with its handlers added twice.
    StopListening();
    if (layerController) {
        layerController->OnSelectionChanged.Add(this, &DisplayableItemController::HandleOnSelectionChanged);
        layerController->OnRemove.Add(this, &DisplayableItemController::HandleOnRemove);
    }
    if (view) {
        view->OnViewTapped.Add(this, &DisplayableItemController::HandleOnViewTapped);
        view->OnViewDoubleTapped.Add(this, &DisplayableItemController::HandleOnViewDoubleTapped);
        view->OnViewLongPressed.Add(this, &DisplayableItemController::HandleOnViewLongPressed);
    }
    // Set even when there is neither view nor layers. Once one of them appears, the comparison
    // above fails and the next call subscribes to it.
    listening = true;
    heardView = view;
    heardLayers = layerController.Get();
}

void DisplayableItemController::StopListening() {
    // Clears the flag while testing it, so a second call in a row does nothing.
    if (!std::exchange(listening, false)) {
        return;
    }
    if (heardView) {
        heardView->OnViewTapped.RemoveAll(this);
        heardView->OnViewDoubleTapped.RemoveAll(this);
        heardView->OnViewLongPressed.RemoveAll(this);
    }
    if (heardLayers) {
        heardLayers->OnSelectionChanged.RemoveAll(this);
        heardLayers->OnRemove.RemoveAll(this);
    }
    heardView = {};
    heardLayers = {};
}

Task<> DisplayableItemController::AwaitLoadingInternal(CancellationToken token) {
    return SwitchInteractionLayers(TemplateControllerBase::AwaitLoadingInternal(token), token);
}

// Takes the task and the token by value, because the coroutine's frame must own them while it is
// suspended.
Task<> DisplayableItemController::SwitchInteractionLayers(Task<> loading, CancellationToken token) {
    try {
        co_await loading;
    } catch (const std::exception&) {
        // A failed load still switches the layers; the loading has reported its failure.
    }
    // A newer item or a clean-up has taken the controller over; the layers are no longer this load's.
    if (token.IsCancelled()) {
        co_return;
    }
    // Read only after the wait and the cancellation test, so it belongs to the item still being
    // shown. Layers that it does not list are switched off explicitly, and without creation data
    // all of them are. `Cleanup` leaves `interactionLayers` as it was, so this loop is what
    // replaces the values of a pooled controller's previous item.
    const auto creationData = ItemCreationData();
    for (const InteractionLayer layer : InteractionLayers) {
        EnableInteraction(layer, creationData && creationData->HasInteractionLayer(layer));
    }
}

void DisplayableItemController::HandleOnViewTapped(Ref<DisplayableItemViewBase> /*view*/) {
    if (OnTap) {
        OnTap(this);
    }
}

void DisplayableItemController::HandleOnViewDoubleTapped(Ref<DisplayableItemViewBase> /*view*/) {
    onDoubleTap.RaiseGuarded(this);
}

void DisplayableItemController::HandleOnViewLongPressed(Ref<DisplayableItemViewBase> /*view*/) {
    onLongPress.RaiseGuarded(this);
}

// Call this once the view is there: without one the listener is stored, but no detection is
// switched on.
Subscription DisplayableItemController::AddDoubleTapListener(const Lifetime& owner, Listener listener) {
    const Subscription subscription = onDoubleTap.Add(owner, std::move(listener));
    if (const Ref<DisplayableItemView> view = ItemView()) {
        view->EnableDoubleTap(true);
    }
    return subscription;
}

void DisplayableItemController::RemoveDoubleTapListener(Subscription subscription) {
    onDoubleTap.Remove(subscription);
    // Detection stays on until the last listener goes. With two listeners, removing the first
    // changes nothing on the view, and removing the second switches detection off.
    if (const Ref<DisplayableItemView> view = ItemView(); view && !onDoubleTap.HasListeners()) {
        view->EnableDoubleTap(false);
    }
}

Subscription DisplayableItemController::AddLongPressListener(const Lifetime& owner, Listener listener) {
    const Subscription subscription = onLongPress.Add(owner, std::move(listener));
    if (const Ref<DisplayableItemView> view = ItemView()) {
        view->EnableLongPress(true);
    }
    return subscription;
}

void DisplayableItemController::RemoveLongPressListener(Subscription subscription) {
    onLongPress.Remove(subscription);
    if (const Ref<DisplayableItemView> view = ItemView(); view && !onLongPress.HasListeners()) {
        view->EnableLongPress(false);
    }
}

void DisplayableItemController::SetSelectionController(
    const std::shared_ptr<DisplayableItemSelectionController>& controller) {
    // The selection is held weakly, so one that has already gone needs no leaving.
    // `selectionController` still names the old selection during `Unregister` and already names
    // the new one during `Register`. Passing the current selection again leaves it and joins it
    // anew.
    if (const auto current = selectionController.lock()) {
        current->Unregister(this);
    }
    selectionController = controller;
    if (controller) {
        controller->Register(this);
    }
}

Task<bool> DisplayableItemController::ExecuteAction(const QString& id, ActionParamsPtr parameters) {
    const Ref<DisplayableItemView> view = ItemView();
    if (!view) {
        return Task<bool>::Completed(false);
    }
    // Must come before the new run, or it would cancel the run just started.
    view->CancelAction(id);
    return view->ExecuteAction(id, std::move(parameters));
}

void DisplayableItemController::EnableInteraction(InteractionLayer layer, bool enable) {
    // Recorded even without a view, so `GetInteractionLayerEnabled` tells what was asked for,
    // while `HasInteractionLayer` asks the view itself.
    interactionLayers.insert(layer, enable);
    if (const Ref<DisplayableItemView> view = ItemView()) {
        view->EnableInteraction(layer, enable);
    }
}

bool DisplayableItemController::HasInteractionLayer(InteractionLayer layer, bool atCurrentOrientation) const {
    const Ref<DisplayableItemView> view = ItemView();
    return view && view->HasInteractionLayer(layer, atCurrentOrientation);
}

Vector3 DisplayableItemController::Center() const {
    const Ref<DisplayableItemView> view = ItemView();
    // The zero vector also stands for a missing view, so a caller cannot tell that from a centre
    // at the origin.
    return view ? view->Center() : Vector3::Zero();
}

Ref<BoxCollider> DisplayableItemController::BoxCollider() const {
    const Ref<DisplayableItemView> view = ItemView();
    // The type needs its namespace here, since inside the class the plain name means this method.
    return view ? view->BoundsCollider() : Ref<Vexlin::BoxCollider>();
}

Ref<SceneObject> DisplayableItemController::VerticalRotationRoot() const {
    const Ref<DisplayableItemView> view = ItemView();
    return view ? view->VerticalRotationRoot() : Ref<SceneObject>();
}

Ref<SceneObject> DisplayableItemController::HorizontalRotationRoot() const {
    const Ref<DisplayableItemView> view = ItemView();
    return view ? view->HorizontalRotationRoot() : Ref<SceneObject>();
}

// Without a view the request is dropped, and nothing is kept to apply later; the same holds for
// `EnableSimulation`.
void DisplayableItemController::SetOrientation(Orientation targetOrientation) {
    if (const Ref<DisplayableItemView> view = ItemView()) {
        view->SetOrientation(targetOrientation);
    }
}

bool DisplayableItemController::Simulate() const {
    const Ref<DisplayableItemView> view = ItemView();
    return view && view->Simulate();
}

void DisplayableItemController::EnableSimulation(bool enable) {
    if (const Ref<DisplayableItemView> view = ItemView()) {
        view->EnableSimulation(enable);
    }
}

void DisplayableItemController::Cleanup() {
    // Rebuilt in place, the item keeps its subscriptions to its own view and layers for the next build, in
    // the same call: until then nothing of this controller's listens to what they would pass on, as it is all
    // cleared below. Bound for the pool, it lets go of them.
    if (!keepingLayers) {
        StopListening();
    }
    // The events are emptied with `Clear` below, which bypasses the remove methods and their
    // switching off, so detection is switched off here directly.
    if (const Ref<DisplayableItemView> view = ItemView()) {
        view->EnableDoubleTap(false);
        view->EnableLongPress(false);
    }
    if (layerController) {
        if (keepingLayers) {
            layerController->CleanupForRebuild();
        } else {
            layerController->Cleanup();
        }
    }
    SetSelectionController(nullptr);
    OnTap = {};
    onDoubleTap.Clear();
    onLongPress.Clear();
    OnSelectionChanged.Clear();
    OnRemove.Clear();
    // The base goes last, because the steps above still get the view through it.
    TemplateControllerBase::Cleanup();
}

void DisplayableItemController::CleanupForRebuild() {
    // The flag holds just for the length of this call. Going through the virtual `Cleanup` means
    // that an override of it runs on a rebuild too.
    keepingLayers = true;
    Cleanup();
    keepingLayers = false;
}

} // namespace Vexlin::DisplayableItems
