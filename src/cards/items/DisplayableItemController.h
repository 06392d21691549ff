#pragma once

#include "cards/items/DisplayableItemLayerController.h"
#include "cards/items/DisplayableItemSelectionController.h"
#include "cards/items/DisplayableItemView.h"
#include "engine/events/OwnedCallback.h"
#include "ui/templates/ModelCast.h"
#include "ui/templates/TemplateController.h"

#include <QUuid>

namespace Vexlin::DisplayableItems {

/// The handle that screens and lists hold for one shown item: it passes on the view's touches, keeps the
/// item's switched-on interaction layers, and runs named actions on its view. Pooled with its view, so that
/// every listener belongs to one item and goes at `Cleanup`.
class DisplayableItemController : public Templates::TemplateControllerBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Listener = std::function<void(Ref<DisplayableItemController>)>;

    explicit DisplayableItemController(QObject* parent = nullptr);

    /// Drawn once, when the controller is made; a pooled controller keeps it.
    const QUuid UUID;

    /// Called on a tap of the item or of one of its faces.
    OwnedCallback<Ref<DisplayableItemController>> OnTap;
    /// Raised by the item's overlay layers: the selection changed (amount, total), or removal was asked.
    Event<Ref<DisplayableItemController>, int, int> OnSelectionChanged;
    Event<Ref<DisplayableItemController>> OnRemove;

    /// Double taps and long presses are detected only while someone listens.
    Subscription AddDoubleTapListener(const Lifetime& owner, Listener listener);
    void RemoveDoubleTapListener(Subscription subscription);
    Subscription AddLongPressListener(const Lifetime& owner, Listener listener);
    void RemoveLongPressListener(Subscription subscription);

    Ref<DisplayableItemLayerController> LayerController() const { return layerController.Get(); }
    Ref<DisplayableItemView> ItemView() const { return qobject_cast<DisplayableItemView*>(GetView().Get()); }
    std::shared_ptr<DisplayableItemCreationData> ItemCreationData() const {
        return Templates::ModelCast<DisplayableItemCreationData>(GetCreationData());
    }

    /// Leaves the selection it took part in, and joins this one when it is given.
    void SetSelectionController(const std::shared_ptr<DisplayableItemSelectionController>& controller);
    std::shared_ptr<DisplayableItemSelectionController> SelectionController() const {
        return selectionController.lock();
    }

    /// False without a view or an action of that id. A second run of an id cancels the first.
    Task<bool> ExecuteAction(const QString& id, ActionParamsPtr parameters = {});

    bool GetInteractionLayerEnabled(InteractionLayer layer) const {
        return interactionLayers.value(layer, false);
    }
    void EnableInteraction(InteractionLayer layer, bool enable);
    bool HasInteractionLayer(InteractionLayer layer, bool atCurrentOrientation) const;

    // What the inspect mode asks of the item, answered by its view.
    Vector3 Center() const;
    Ref<BoxCollider> BoxCollider() const;
    Ref<SceneObject> VerticalRotationRoot() const;
    Ref<SceneObject> HorizontalRotationRoot() const;
    void SetOrientation(Orientation targetOrientation);
    bool Simulate() const;
    void EnableSimulation(bool enable);

    void Cleanup() override;
    /// Keeps the overlay layers for the next item, which takes up those of its types.
    void CleanupForRebuild() override;

protected:
    void Setup() override;
    Task<> AwaitLoadingInternal(CancellationToken token) override;

    void HandleOnSelectionChanged(int amount, int total) {
        OnSelectionChanged.RaiseGuarded(this, amount, total);
    }
    void HandleOnRemove() { OnRemove.RaiseGuarded(this); }

private:
    void HandleOnViewTapped(Ref<DisplayableItemViewBase> view);
    void HandleOnViewDoubleTapped(Ref<DisplayableItemViewBase> view);
    void HandleOnViewLongPressed(Ref<DisplayableItemViewBase> view);
    Task<> SwitchInteractionLayers(Task<> loading, CancellationToken token);
    /// Subscribes to the view's taps and the layers' changes, unless it already listens to these two.
    void Listen();
    void StopListening();

    AUTHORED_REF(DisplayableItemLayerController, layerController);
    std::weak_ptr<DisplayableItemSelectionController> selectionController;
    Event<Ref<DisplayableItemController>> onDoubleTap;
    Event<Ref<DisplayableItemController>> onLongPress;
    QHash<InteractionLayer, bool> interactionLayers;
    bool keepingLayers = false;
    bool listening = false;
    /// What `Listen` subscribed to, for letting go of it even once the view or layers have changed.
    Ref<DisplayableItemView> heardView;
    Ref<DisplayableItemLayerController> heardLayers;
};

/// The controller of one family, with its types.
template <class Traits>
using DisplayableItemControllerOf = Templates::TemplateController<Traits, DisplayableItemController>;

} // namespace Vexlin::DisplayableItems
