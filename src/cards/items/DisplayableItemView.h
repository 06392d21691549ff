#pragma once

#include "cards/items/DisplayableItemViewBase.h"
#include "engine/space/BoxCollider.h"
#include "ui/widgets/pointer/InteractableTrigger.h"

namespace Vexlin {
class Animator;
} // namespace Vexlin

namespace Vexlin::Templates {
class TemplateFactoryBase;
} // namespace Vexlin::Templates

namespace Vexlin::DisplayableItems {

/// One attach point of an item view, where the face of a sub-view id is built.
class SubView : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Templates::TemplateType AttachType() const { return static_cast<Templates::TemplateType>(attachType); }

    AUTHORED(QString, subViewId);
    /// 0 flat, 1 in 3D.
    AUTHORED(int, attachType, 0);
    AUTHORED_REF(SceneObject, attach);
    AUTHORED(int, attachIndex, 0);
    /// The node whose forward axis is the face's normal.
    AUTHORED_REF(SceneObject, viewFacing);
    AUTHORED(bool, invertFacing, false);
    AUTHORED_REF(SceneObject, viewRoot);
    AUTHORED_REF(SceneObject, collider);
    AUTHORED_REF(SceneObject, loadingRoot);

    bool IsVisible = true;
    int RenderQueue = 0;
};

/// The root view of an item: builds its faces ("front", "back") at their attach points, turns the touch
/// trigger's gestures into the item's, spreads the standard actions over the faces, turns the item over,
/// and, while asked to, refreshes the faces every frame from the sensor and the camera.
class DisplayableItemView : public DisplayableItemViewBase {
    Q_OBJECT

public:
    using DisplayableItemViewBase::DisplayableItemViewBase;

    // Texts rather than literals, since every build looks its faces up by them.
    static inline const QString FRONT_VIEW_TEMPLATE_KEY = QStringLiteral("front");
    static inline const QString BACK_VIEW_TEMPLATE_KEY = QStringLiteral("back");
    static constexpr float FLIP_DURATION = 0.5F;

    struct Face {
        Ref<DisplayableItemViewBase> view;
        Ref<SubView> data;
    };

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Cleanup() override;
    /// Keeps the faces for the next build, which builds them again where they stand when their looks stay.
    void CleanupForRebuild() override;

    Ref<DisplayableItemViewBase> CreateSubView(const QString& subViewId, const QString& subTemplateKey,
                                               const QString& templateId,
                                               const Templates::TemplatableModelPtr& model,
                                               const DisplayableItemCreationDataPtr& creationData,
                                               const Ref<SubView>& viewData);
    Ref<SubView> GetSubViewData(const QString& subViewId) const;
    Ref<DisplayableItemViewBase> GetSubView(const QString& subViewId) const;
    const OrderedMap<QString, Face>& SubViews() const { return subViews; }
    const QHash<InteractionLayer, bool>& InteractionLayerState();
    bool AllowRotation() const { return allowRotation; }

    void EnableDoubleTap(bool enable);
    void EnableLongPress(bool enable);
    Ref<InteractableTrigger> Trigger() const { return interactableTrigger.Get(); }

    Task<bool> Activate(ActionParamsPtr parameters, CancellationToken token) override;
    Task<bool> Deactivate(ActionParamsPtr parameters, CancellationToken token) override;
    Task<bool> SetInteractionNormal(ActionParamsPtr parameters, CancellationToken token) override;
    Task<bool> SetInteractionPressed(ActionParamsPtr parameters, CancellationToken token) override;
    Task<bool> ExecuteActionOnSubViews(Task<bool> baseTask, const QString& id, ActionParamsPtr parameters);
    Task<bool> AwaitSubViewRuns(QList<Task<bool>> runs);
    Task<bool> Rotate180(ActionParamsPtr parameters, CancellationToken token);
    Task<bool> PlayAnimation(ActionParamsPtr parameters, CancellationToken token);

    void EnableInteraction(InteractionLayer layer, bool enable) override;
    bool HasAlpha() override;
    bool HasMotion() override;

    /// Starts the per-frame refresh that the creation data asks for and the faces need.
    void InitRefresh(const DisplayableItemCreationDataPtr& creationData);
    void OnGyroUpdate(const GyroscopeData& data) { gyroData = &data; }
    using DisplayableItemViewBase::Refresh;
    /// Hides the faces that look away from the camera and feeds the others.
    void Refresh();

    Vector3 GetBoundCenter() const;
    virtual Vector3 Center() const { return center; }
    Ref<SceneObject> VerticalRotationRoot() const { return verticalRotationRoot.Get(); }
    Ref<SceneObject> HorizontalRotationRoot() const { return horizontalRotationRoot.Get(); }
    Ref<BoxCollider> BoundsCollider() const { return boundsCollider.Get(); }
    virtual void SetOrientation(Orientation targetOrientation) { orientation = targetOrientation; }
    Orientation CurrentOrientation() const { return orientation; }

    // The turn and the showing of a face belong to each family.
    virtual Task<bool> FlipAsync(bool rotateFront, float time, CancellationToken token);
    virtual bool FlipImmediate(bool rotateToFront);
    virtual void ResetOrientation() {}
    virtual void RefreshSubViewVisibility(const Ref<DisplayableItemViewBase>& view,
                                          const Ref<SubView>& data) {}

protected:
    /// The factory of the view's family, which makes and takes back its faces.
    virtual Templates::TemplateFactoryBase* FamilyFactory() const = 0;

    void Awake() override;
    void Update() override;
    void OnBuildComplete(const Templates::TemplatableModelPtr& model,
                         const DisplayableItemCreationDataPtr& creationData) override;

private:
    void ReleaseSubView(const Face& face);
    void UnhookSubView(const Face& face);
    /// The face kept for the sub-view, built again for the model; none when it was not kept or its look
    /// differs (it is then given back).
    Ref<DisplayableItemViewBase> TakeKeptSubView(const QString& subViewId, const QString& subTemplateKey,
                                                 const QString& templateId,
                                                 const Templates::TemplatableModelPtr& model,
                                                 const DisplayableItemCreationDataPtr& creationData,
                                                 const Ref<SubView>& viewData);
    void ReleaseKeptSubViews();
    void HandleSubViewClicked(Ref<DisplayableItemViewBase> view) { OnViewTapped.RaiseGuarded(view); }
    void HandleSubViewDoubleClicked(Ref<DisplayableItemViewBase> view) {
        OnViewDoubleTapped.RaiseGuarded(view);
    }
    void HandleSubViewLongPressed(Ref<DisplayableItemViewBase> view) { OnViewLongPressed.RaiseGuarded(view); }

    AUTHORED_REF(InteractableTrigger, interactableTrigger);
    AUTHORED_LIST(SubView, subViewData);
    AUTHORED_REF(Animator, animator);
    AUTHORED_REF(BoxCollider, boundsCollider);
    AUTHORED_REF(SceneObject, centerOverride);
    AUTHORED_REF(SceneObject, verticalRotationRoot);
    AUTHORED_REF(SceneObject, horizontalRotationRoot);

    OrderedMap<QString, Face> subViews;
    /// The faces of the build before, while the view is built again in place.
    OrderedMap<QString, Face> keptSubViews;
    bool keepingSubViews = false;
    /// Within `Build`, whose end shows the front face alone.
    bool building = false;
    bool allowRotation = false;
    /// Whether the actions registered turn the item.
    bool rotationRegistered = false;
    std::optional<QHash<InteractionLayer, bool>> interactionLayerState;
    Vector3 center;
    Orientation orientation = Orientation::Portrait;
    Ref<SceneObject> sceneCamera;
    bool refreshFacing = false;
    bool refreshGyro = false;
    bool refreshCamera = false;
    const GyroscopeData* gyroData = nullptr;
};

} // namespace Vexlin::DisplayableItems
