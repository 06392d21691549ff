#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/items/DisplayableItemAction.h"
#include "cards/views/CollectibleCreationData.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/ObjectTemplate.h"
#include "ui/sequences/SequenceAction.h"

#include <map>

namespace Vexlin {
class Camera;
class LayeredScene;
class LoadingScreenController;
class MaskedPhysicsRaycaster;
class SequenceActionTrigger;
class Transform;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectibleController;
class SequenceActionCelebrationFX;
} // namespace Vexlin::Collectibles

namespace Vexlin::Redemption {

/// The large 3D showing of one card in a celebration: built out of sight, moved on stage when it runs, it
/// plays the authored show animation with the card's reveal effects, idles until the user goes on, can be
/// turned over, and leaves with the authored hide animation. One copy of the template is made per card.
class CollectibleRedemptionSlotSequence : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto IDLE_ANIMATION_TRIGGER = "RFX_Default_Idle";
    static constexpr auto STATIC_ANIMATION_TRIGGER = "RFX_ShowInstant";
    static constexpr float HIDDEN_DROP = 50;

    explicit CollectibleRedemptionSlotSequence(QObject* parent = nullptr);

    /// Starts building the card's view under `meshAttach`, below its shown place.
    void Init(Collectibles::CollectibleModelPtr collectible, Ref<LayeredScene> scene,
              bool useDefaultCelebration, OwnedCallback<> onShow);

    /// The next run shows the card; the idle animation follows its shown moment when asked for.
    void SetToShow(bool playIdle) {
        show = true;
        playIdleAnimation = playIdle;
    }
    /// The next run hides the card.
    void SetToHide() { show = false; }

    /// Ends once the card's view has loaded, or failed to; at once without a view.
    Task<> AwaitLoading();
    void FlipCollectible(bool immediate);
    /// The card's still pose, for inspect mode.
    void SetStatic();
    /// Back to the idle animation, where this showing wants one.
    void SetIdle();
    /// Gives the card's view back to its factory.
    void RemoveCollectible();
    /// Cleans and destroys every slot of a list. The list is emptied first, so that nothing reaches a slot on
    /// its way out.
    static void DestroyAll(std::map<int, Ref<CollectibleRedemptionSlotSequence>>& sequences);

    bool IsShowing() const { return show; }
    Ref<Collectibles::CollectibleController> MeshController() const { return collectibleMesh; }
    Ref<Camera> SceneCamera() const;
    Ref<MaskedPhysicsRaycaster> MaskedRaycaster() const;
    /// The parent of the card's view.
    Ref<Transform> MeshAttach() const;

    bool Iterate() override;
    void Cleanup() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    Ref<SequenceAction> CurrentAction() const;
    /// The show animation has reached its shown moment.
    void OnShow();
    void RunAction(const QString& id, DisplayableItems::ActionParamsPtr parameters = {});

    AUTHORED_REQUIRED(Transform, meshAttach);
    AUTHORED_LIST(Collectibles::SequenceActionCelebrationFX, celebrationFxActions);
    AUTHORED_REQUIRED(SequenceActionTrigger, shownTrigger);
    AUTHORED_REF(SequenceAction, showAction);
    AUTHORED_REF(SequenceAction, hideAction);
    AUTHORED_REF(Camera, sceneCamera);
    AUTHORED_REF(Camera, raycastCamera);
    AUTHORED_REF(MaskedPhysicsRaycaster, maskedRaycaster);

    bool show = false;
    Collectibles::CollectibleCreationDataPtr meshCreationData;
    OwnedCallback<> onShow;
    Ref<Collectibles::CollectibleController> collectibleMesh;
    bool frontShowing = true;
    bool playIdleAnimation = true;
    std::shared_ptr<DisplayableItems::DisplayableItemActionParams> sortActionParams;
};

/// Plays a list of cards one after the other, each with its own copy of the slot template and without a
/// strip of slots: the next card loads, the shown one leaves, the next comes on.
class CollectibleRedemptionSlotSequenceController : public SequenceAction {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int PRE_LOAD_SLOT_COUNT = 3;

    using SequenceAction::SequenceAction;

    /// Takes the caller's list, not a copy; prepares no card yet.
    Task<bool> Init(std::shared_ptr<QList<Collectibles::CollectibleModelPtr>> collectibles,
                    Ref<LayeredScene> scene);
    void LoadSequence(int index);

    Ref<CollectibleRedemptionSlotSequence> CurrentSequence() const { return SequenceAt(currentIndex); }
    Ref<CollectibleRedemptionSlotSequence> NextSequence() const { return SequenceAt(currentIndex + 1); }
    bool CanShowNext() const { return collectibles && currentIndex + 1 < collectibles->size(); }

    bool Iterate() override;
    void Cleanup() override;

protected:
    void OnDestroy() override;
    Task<bool> ExecuteInternal() override;
    void CancelInternal() override;

private:
    Ref<CollectibleRedemptionSlotSequence> SequenceAt(int index) const;
    void DestroySequence(int index);

    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_TEMPLATE(slotSequenceTemplate);

    std::shared_ptr<QList<Collectibles::CollectibleModelPtr>> collectibles;
    Ref<LayeredScene> scene;
    std::map<int, Ref<CollectibleRedemptionSlotSequence>> slotSequences;
    int currentIndex = -1;
};

} // namespace Vexlin::Redemption
