/*
 * Declares the sub-view that stages cards in 3D and receives them from the collection helper as
 * its invoker. Incoming cards are filed by attach point, and the coroutines for reveal, selection
 * and theater look them up there. Work on focus and draw order is put off through isDirty and done
 * in Update or at the end of UpdateView. The cameras and the rig are required parts, since the
 * code uses them without a null check.
 */
#pragma once

#include "cards/views/CollectibleCreationData.h"
#include "cards/views/mesh/MeshCardStage.h"
#include "engine/animation/Ease.h"
#include "engine/geometry/Vector3.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/collection/presentation/CollectionHelper.h"
#include "features/collection/presentation/detail/SubDetailView.h"

#include <QHash>

#include <memory>
#include <optional>

namespace Vexlin {
class Camera;
class Light;
class MaskedPhysicsRaycaster;
class Material;
class SceneObject;
} // namespace Vexlin

namespace Vexlin::DisplayableItems {
class DisplayableItemActionParams;
} // namespace Vexlin::DisplayableItems

namespace Vexlin::CollectibleDetail {

/// The card detail screen's 3D stage: a 3D card at every attach point of the carousel's rig, raised into view
/// as the screen opens. The centred card is in focus and drawn in front, the others dim as the carousel
/// scrolls, and the camera moves between the cards' own framings and into the darkened theater view.
class MeshCollectibleDetailView : public SubDetailView, public Collection::ICollectionHelperInvoker {
    Q_OBJECT
    QML_ELEMENT

public:
    // In seconds; RevealAsync divides the frame time by it.
    static constexpr float SHOW_DURATION = 0.65F;
    // How far below its resting place the rig starts, in the rig's local units.
    static constexpr float SHOW_OFFSET = 50;
    static constexpr Ease::Type REVEAL_EASING = Ease::Type::CircularOut;
    static constexpr Ease::Type FOCUS_EASING = Ease::Type::CircularInOut;
    // In both modes the raycast camera lies above the scene camera, 40 over 9 and 80 over 70, and
    // both theater depths exceed both scene depths. Keep that order when changing one of them.
    static constexpr float CAM_DEPTH_SCENE = 9;
    static constexpr float CAM_DEPTH_THEATER = 70;
    static constexpr float RAY_DEPTH_SCENE = 40;
    static constexpr float RAY_DEPTH_THEATER = 80;
    static constexpr float DURATION = 0.25F;
    static constexpr auto ALPHA = Collectibles::MeshCardStage::ALPHA;
    // These trigger names are fired on the cards through the stage, so they must match the names
    // the cards' animators know.
    static constexpr auto HideCdv = "HideCDV";
    static constexpr auto ShowCdv = "ShowCDV";
    static constexpr auto ShowInstant = "ShowInstant";
    /// The depth that puts the card in focus in front of the others.
    static constexpr int FocusedDepth = 500;

    explicit MeshCollectibleDetailView(QObject* parent = nullptr);

    void Init(int count, const SubDetailData& data) override;
    void CreateCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                           const Ref<SceneObject>& trans, int index, std::optional<int> maxVisibleItemCount,
                           Callback cb) override;
    void DestroyCollectible(CollectionHelper* helper, const Ref<SnapScrollCell>& cell,
                            const Ref<SceneObject>& trans, int index, Callback cb) override;
    Ref<CollectibleController> GetCollectibleWithTransform(const Ref<SceneObject>& trans) const override;
    void Clear() override;
    void RevealSubView(const Ref<SceneObject>& trans, Callback beginCb, Callback endCb) override;
    void Refresh(const Ref<SceneObject>& trans, Callback cb) override;
    void ShowCollectibles(Callback cb) override;
    void HideCollectibles(Callback cb) override;
    void UpdateView(const SubDetailData& data, Callback cb) override;

    void PassCreatedCollectible(const Ref<CollectibleController>& cc, int index) override;
    void PassDestroyedCollectible(const Ref<CollectibleController>& cc, int index) override;

    Ref<Camera> SceneCamera() const override;
    Ref<MaskedPhysicsRaycaster> MaskedRaycaster() const override;
    // ShowCDV plays the entrance until the first reveal has finished or a card has been destroyed;
    // after that ShowInstant is used. Init goes back to ShowCDV.
    QString AnimShow() const { return useInstantShow ? ShowInstant : ShowCdv; }

    // What tests and the screen read back.
    float BackgroundAlpha() const;
    bool IsDirty() const { return isDirty; }
    // True from the start of a theater change until the camera has arrived; further theater
    // updates are ignored meanwhile.
    bool TheaterIsTransitioning() const { return theaterIsTransitioning; }
    Ref<SceneObject> CurrentSelectedTransform() const { return currentSelectedTransform; }

protected:
    // Does the pending refresh, so several changes within one frame cost a single pass over the
    // cards.
    void Update() override;

private:
    Task<> InitAsync();
    // The coroutines take their data by value, as the caller's references may be gone when they
    // resume.
    Task<> RevealAsync(Ref<SceneObject> trans, Callback beginCb, Callback endCb);
    Task<> SelectionUpdate(SubDetailData data);
    Task<> TheaterUpdate(SubDetailData data);
    void ScrollUpdate(const SubDetailData& data);
    void SetBackgroundAlpha(float alpha);
    void SetRigPosition(Vector3 position);
    static Ref<SceneObject> ParentAttachPoint(const Ref<CollectibleController>& cc);
    Collectibles::CollectibleCreationDataPtr CreationData();

    AUTHORED_REQUIRED(SceneObject, rigRoot);
    AUTHORED_REQUIRED(Camera, sceneCamera);
    AUTHORED_REQUIRED(Camera, raycastCamera);
    AUTHORED_REF(Material, backgroundMaterial);
    AUTHORED_REF(Light, collecitbleLight);
    AUTHORED_REF(MaskedPhysicsRaycaster, maskedRaycaster);

    /// The card at each attach point, by the point.
    QHash<const SceneObject*, Ref<CollectibleController>> controllerLookup;
    // The attach point whose card Refresh focuses. It is set by a reveal, a selection or a theater
    // change, and may name a point whose card has not arrived yet.
    Ref<SceneObject> currentSelectedTransform;
    // The resting position, read once in Init before the rig is lowered; a reveal ends here.
    Vector3 initialRigPos;
    Vector3 startRigPos;
    // The backdrop's opacity in full theater view; the fades run between this and transparent.
    float BG_ALPHA = 0.85F;
    // Progress of the running theater transition from 0 to 1, and back at 0 once it ends.
    float step = 0;
    bool theaterIsTransitioning = false;
    Collectibles::CollectibleCreationDataPtr meshCollectibleCreationData;
    bool useInstantShow = false;
    // Empty until the first scroll update; ShowCollectibles replays it.
    std::optional<SubDetailData> latestScrollData;
    // Renewed by each selection that has a target, and cancelled by Clear to end a wait for a
    // card.
    CancellationSource selectionUpdateCts;
    std::shared_ptr<DisplayableItems::DisplayableItemActionParams> sortActionParams;
    // The three cards of the last complete scroll update, compared with the next to notice that
    // the carousel has moved on.
    Ref<CollectibleController> ccCurrentScroll;
    Ref<CollectibleController> ccNextScroll;
    Ref<CollectibleController> ccPrevScroll;
    // Asks for a refresh of focus and draw order; Refresh clears it when done.
    bool isDirty = false;
};

} // namespace Vexlin::CollectibleDetail
