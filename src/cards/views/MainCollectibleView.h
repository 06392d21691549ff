#pragma once

#include "cards/effects/celebration/CelebrationFxView.h"
#include "cards/effects/vfx/CollectibleVfxHandler.h"
#include "cards/views/CollectibleFactory.h"
#include "cards/views/CollectibleLayer.h"
#include "engine/geometry/Bounds.h"

namespace Vexlin {
class Animator;
class Camera;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class CelebrationFxController;
class CelebrationFxView;
class VfxController;
class VfxViewData;
class CollectibleRenderTextureController;

enum class SceneCameraType { Cdv = 0, Theater = 1, Redemption = 2 };

/// A camera of a card template, and the screen it frames the card for.
class SceneCamera : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    SceneCameraType Type() const { return static_cast<SceneCameraType>(type); }

    /// 0 card detail, 1 theater, 2 redemption.
    AUTHORED(int, type, 0);
    AUTHORED_REF(Camera, camera);
};

/// What the card-detail and redemption screens ask of a full card view.
class ISceneDisplay {
public:
    virtual ~ISceneDisplay() = default;
    virtual Ref<Animator> ViewAnimator() const = 0;
    /// The camera that frames the card for that screen; none, with an error line, when the card has none.
    virtual Ref<Camera> GetSceneCamera(SceneCameraType type) = 0;
    /// The live pictures of the faces of a 3D card; none on a flat one.
    virtual QList<Ref<CollectibleRenderTextureController>> RT_Controllers() const = 0;
};

/// The base of every full card view, flat and in space. It waits for the card's upgrade data before its
/// faces load, loads the view and both faces together, runs the card's effects and those authored into its
/// faces, orders what is drawn on the card by render queue, and frames the card for the screens that show it
/// large. Its effects switch channel by channel through the handler it is.
class MainCollectibleView : public CollectibleView, public ISceneDisplay, public ICollectibleVfxHandler {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using CollectibleView::CollectibleView;
    ~MainCollectibleView() override;

    static constexpr float MIN_DEVICE_ASPECT = 0.4618227F;

    void PreBuild(const Templates::TemplatableModelPtr& model) override;
    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Cleanup() override;
    Task<Templates::PhaseOutcome> AwaitLoading() override;

    /// The card's own loading tasks, after the cameras are framed.
    virtual Task<Templates::PhaseOutcome> LoadMainAsync(CancellationToken token);
    /// The face built `index`-th ("front" first), and then the effects it embeds; success when there is none.
    /// A face that embeds no effect gives its own load, which a cancelled build does not mark cancelled.
    Task<Templates::PhaseOutcome> LoadSecondaryViewAsync(int index, CancellationToken token);
    /// Layered cards load their layer faces here.
    virtual Task<Templates::PhaseOutcome> LoadAdditionalViewAsync(CancellationToken token);
    /// Opens when the card's upgrade definitions and configuration are held; at once for other cards.
    Task<TaskOutcome> AwaitFetchUpgradeDataTask();

    Ref<CollectibleSubView> Front() const;
    Ref<CollectibleSubView> Back() const;
    Ref<DisplayableItems::SubView> FrontData() const { return GetSubViewData(FRONT_VIEW_TEMPLATE_KEY); }
    Ref<DisplayableItems::SubView> BackData() const { return GetSubViewData(BACK_VIEW_TEMPLATE_KEY); }
    const CollectibleModelPtr& Model() const { return model; }

    bool Simulate() const override;
    void EnableSimulation(bool enable) override;
    void EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable) override;

    // Effects.
    /// Switches the effect channel of face `index` (0 the front, 1 the back).
    virtual void SetVfxAsActive(int index, bool value);
    /// Builds the card's reveal celebration when the creation options ask for one.
    Task<TaskOutcome> InitializeCelebrationVfxAsync(CollectibleModelPtr card,
                                                    CollectibleCreationDataPtr creationData);
    Task<TaskOutcome> InitializeObjectVfxAsync(Ref<VfxViewData> viewData, CollectibleModelPtr card,
                                               CollectibleCreationDataPtr creationData);
    Ref<VfxViewData> GetVfxViewData() const;
    VfxController* ObjectVfxController() const { return vfxController.get(); }
    /// The controllers of the faces' own effects, in the order the faces first loaded with some.
    QList<VfxController*> SecondaryVfxControllers() const;

    // Render queues.
    /// Collects what is drawn on the card by queue; a null map, with a text, is a failure.
    virtual std::pair<const RenderQueueMap*, QString> SortRenderQueue();
    /// Adds the effects of the controllers in turn from the effects' queue up. An effect's index counts
    /// from 0 within its controller while the offsets that effects ask for add up over all of them, so
    /// effects of two controllers may share a queue.
    static void AppendVfxRenderQueues(RenderQueueMap& layers, const QList<const VfxController*>& controllers);
    /// Keeps the depth when one is given, collects again when forced or never done, and applies the queues.
    TaskOutcome InitializeRenderQueue(bool forceSort, std::optional<int> offset = std::nullopt);
    int StoredRenderQueueOffset() const { return storedRenderQueueOffset; }

    // ISceneDisplay.
    Ref<Animator> ViewAnimator() const override;
    Ref<Camera> GetSceneCamera(SceneCameraType type) override;
    QList<Ref<CollectibleRenderTextureController>> RT_Controllers() const override;
    const Bounds& CollectibleBounds() const { return collectibleBounds; }

    /// Frames the cameras again when they were framed while the card had no size yet.
    Q_INVOKABLE void CollectibleEnabled();

protected:
    void OnEnable() override;
    Task<bool> UpdateDepthSortDisplayAction(DisplayableItems::ActionParamsPtr parameters,
                                            CancellationToken token);

    RenderQueueMap collectibleLayers;

private:
    Task<TaskOutcome> FetchUpgradeData(CollectibleModelPtr card, CancellationToken token);
    Task<TaskOutcome> FetchLayerDefinitions(QStringList ids, CancellationToken token);
    Task<TaskOutcome> FetchLevelDefinitions(QString variantId, int level, CancellationToken token);
    Task<Templates::PhaseOutcome> LoadFaceWithEffectsAsync(int index, Ref<CollectibleSubView> face,
                                                           CancellationToken token);
    /// For a face that embeds at least one effect.
    Task<Templates::PhaseOutcome> RegisterEmbeddedVfx(int index, Ref<CollectibleSubView> face);
    VfxController& SecondaryVfxController(int index);
    void SwitchChannelsOff();
    Task<bool> PlayCelebrationFx(DisplayableItems::ActionParamsPtr parameters, CancellationToken token);
    Task<bool> StopCelebrationFx(DisplayableItems::ActionParamsPtr parameters, CancellationToken token);
    void RegisterCardActions();
    void RefreshSubViewColliders();
    void BuildCameraMap(bool force);
    void MeasureBounds();
    void FitCamera(const Ref<Camera>& camera, bool adjustForScreenRatio);

    AUTHORED_REF(Animator, viewAnimator);
    AUTHORED_LIST(CollectibleLayerGroup, collectibleLayerGroups);
    AUTHORED_LIST(SceneCamera, cameras);
    AUTHORED_REF(VfxViewData, vfxViewData);
    AUTHORED_REF(CelebrationFxView, celebrationFxView);

    std::unique_ptr<VfxController> vfxController;
    std::unique_ptr<CelebrationFxController> celebrationFxController;
    /// By face index, in the order they were made.
    std::vector<std::pair<int, std::unique_ptr<VfxController>>> secondaryVfxControllers;
    AUTHORED_LIST(CollectibleRenderTextureController, rt_controllers);

    int storedRenderQueueOffset = 0;
    bool initializedSort = false;
    std::map<SceneCameraType, Ref<Camera>> cameraMap;
    Bounds collectibleBounds;
    bool recalculateBoundsAndCamera = false;
    CollectibleModelPtr model;
    std::optional<TaskCompletionSource<TaskOutcome>> fetchUpgradeDataTaskCompletionSource;
};

} // namespace Vexlin::Collectibles
