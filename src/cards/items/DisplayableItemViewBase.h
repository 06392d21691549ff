#pragma once

#include "cards/items/DisplayableItemAction.h"
#include "cards/items/DisplayableItemCreationData.h"
#include "core/motion/GyroscopeData.h"
#include "ui/art/AlphaChecker.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"
#include "ui/templates/TemplateView.h"

#include <QVarLengthArray>

namespace Vexlin {
class Selectable;
} // namespace Vexlin

namespace Vexlin::DisplayableItems {

/// The controls of a template that one interaction layer switches.
class InteractionLayerGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    InteractionLayer Layer() const { return static_cast<InteractionLayer>(layer); }

    /// 0 the whole item, 1 nested controls, 2 effects.
    AUTHORED(int, layer, 0);
    AUTHORED_LIST(Selectable, selectables);
};

/// What every item view and face shares: the model's values bound into the template, the owned and
/// disabled states, the pressed look, and the registry of named actions that controllers run.
class DisplayableItemViewBase : public Templates::TemplateView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using TemplateView::TemplateView;

    /// Raised on a touch, with the view that was touched.
    Event<Ref<DisplayableItemViewBase>> OnViewTapped;
    Event<Ref<DisplayableItemViewBase>> OnViewDoubleTapped;
    Event<Ref<DisplayableItemViewBase>> OnViewLongPressed;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Cleanup() override;
    /// Keeps the view's actions for the next build, which registers none of them again.
    void CleanupForRebuild() override;

    void RegisterAction(const ActionPtr& newAction);
    /// Runs every action under the id together; false when there is none or any one gives false. A second
    /// run of the id cancels the first.
    Task<bool> ExecuteAction(const QString& id, ActionParamsPtr parameters = {});
    void CancelAction(const QString& id);
    bool HasAction(const QString& id) const { return actionMap.contains(id); }

    virtual void SetOwned(bool owned) { isOwned = owned; }
    virtual void SetDisabled(bool disabled);
    bool IsOwned() const { return isOwned; }
    bool IsDisabled() const { return isDisabled; }

    virtual Task<bool> Activate(ActionParamsPtr parameters, CancellationToken token);
    virtual Task<bool> Deactivate(ActionParamsPtr parameters, CancellationToken token);
    virtual Task<bool> SetInteractionNormal(ActionParamsPtr parameters, CancellationToken token);
    virtual Task<bool> SetInteractionPressed(ActionParamsPtr parameters, CancellationToken token);
    virtual void EnableInteraction(InteractionLayer layer, bool enable);
    /// Feeds a face the sensor's sample and its angle to the camera; none of either when not asked for.
    virtual void Refresh(const GyroscopeData* gyroData, const Quaternion& angleFromCamera,
                         const Ref<SceneObject>& orientationNode) {}
    virtual bool Simulate() const { return simulate; }
    virtual void EnableSimulation(bool enable) { simulate = enable; }
    virtual bool HasAlpha();
    virtual bool HasMotion();
    virtual bool HasInteractionLayer(InteractionLayer layer, bool atCurrentOrientation) const;

    bool RequiresRefresh() const { return usesGyro || usesCameraAngle; }
    bool UsesGyro() const { return usesGyro; }
    bool UsesCameraAngle() const { return usesCameraAngle; }

    // The touch trigger's events, wired by the item view.
    void HandleClicked();
    void HandleDoubleClicked();
    void HandleLongPressed();
    void HandlePressedStateChanged(bool pressed);

    /// Raised when the view has been built.
    Q_SIGNAL void buildCompleted();

protected:
    /// The outcome of runs that have all ended as they started, as most do, changing their objects inside the
    /// call: whether each did what it was asked. None while any still runs, or failed.
    static std::optional<bool> EndedAtOnce(const QList<Task<bool>>& runs);

    virtual void OnBuildComplete(const Templates::TemplatableModelPtr& model,
                                 const DisplayableItemCreationDataPtr& creationData);
    /// The base clean-up forgets what it learnt of the art, since a pooled view shows another item next.
    void ResetArtChecks();
    /// Whether the actions that a build registers are still registered from the build before, the view
    /// being built again where it stands: they run the view's own methods, so they hold for its next item.
    bool ActionsKept() const { return actionsKept; }
    /// Forgets the kept actions, for a build that registers another set.
    void DropKeptActions();
    /// Registers one of the actions that the view's build gives it; those that others register for the item
    /// shown end with it.
    void RegisterOwnAction(const ActionPtr& newAction);

    AUTHORED_REF(Fields::PropertyFieldEvaluatorGroup, propertyGroup);
    AUTHORED_LIST(SceneObject, disabledOverlays);
    /// The fields of what the disabled overlays show, such as the picture under an unowned card's blur. They
    /// are evaluated only for an item that the overlays cover: one shown uncovered asks nothing for them.
    AUTHORED_REF(Fields::PropertyFieldEvaluatorGroup, disabledOverlayFields);
    AUTHORED_LIST(SceneObject, pressedObjects);
    AUTHORED_LIST(AlphaChecker, alphaCheckers);
    AUTHORED(bool, usesGyro, false);
    AUTHORED(bool, usesCameraAngle, false);
    AUTHORED(bool, alwaysHasAlpha, false);
    AUTHORED(bool, alwaysHasMotion, false);
    AUTHORED_LIST(InteractionLayerGroup, interactionLayerGroups);
    AUTHORED_LIST(TemplateAction, templateActions);

    std::optional<bool> foundAlpha;
    std::optional<bool> foundMotion{false};

private:
    /// The actions under one id, and the latest run of them. Each run keeps its own task list, so that a
    /// restarted run is judged by its own actions.
    struct ActionData {
        QList<ActionPtr> actions;
        std::optional<CancellationSource> cts;
    };

    static Task<bool> AwaitRun(QList<Task<bool>> tasks);
    void CancelAllActions();

    QHash<QString, ActionData> actionMap;
    /// The ids run since every run was last cancelled: the only ones whose latest run may still go on.
    QVarLengthArray<QString, 4> runIds;
    bool keepingActions = false;
    bool actionsKept = false;
    /// Whether an action that the build did not give was registered since the actions were last cleared.
    bool othersActions = false;
    bool isOwned = false;
    bool isDisabled = false;
    /// Whether the build evaluated the disabled overlays' fields, which its clean-up then cleans.
    bool overlayFieldsEvaluated = false;
    bool simulate = false;
};

/// One face or part of an item, built from a sub-template.
class DisplayableItemSubView : public DisplayableItemViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemViewBase::DisplayableItemViewBase;
};

} // namespace Vexlin::DisplayableItems
