#pragma once

#include "cards/views/MainCollectibleView.h"
#include "engine/animation/Ease.h"

namespace Vexlin {
class Transform;
} // namespace Vexlin

namespace Vexlin::Collectibles {

class CardMeshDisplayController;

/// The card view of 3D card templates: its two faces are drawn live onto a card mesh. It turns the card over
/// with an overshooting ease, stands it upright or sideways for inspect mode, and lifts the card above its
/// neighbours while it is the active one.
class BasicCardMeshCollectibleView : public MainCollectibleView {
    Q_OBJECT
    QML_ELEMENT

public:
    using MainCollectibleView::MainCollectibleView;

    static constexpr float FLIP_DURATION = 0.5F;
    static constexpr float FLIPPED_ROTATION = 180;
    static constexpr Ease::Type FLIP_EASING = Ease::Type::BackOut;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    void Cleanup() override;
    Task<Templates::PhaseOutcome> AwaitLoading() override;
    Task<Templates::PhaseOutcome> LoadMainAsync(CancellationToken token) override;
    std::pair<const RenderQueueMap*, QString> SortRenderQueue() override;

    Task<bool> Activate(DisplayableItems::ActionParamsPtr parameters, CancellationToken token) override;
    Task<bool> Deactivate(DisplayableItems::ActionParamsPtr parameters, CancellationToken token) override;
    bool HasInteractionLayer(DisplayableItems::InteractionLayer layer,
                             bool atCurrentOrientation) const override;

    /// Always takes `FLIP_DURATION`, whatever time it is given.
    Task<bool> FlipAsync(bool rotateFront, float time, CancellationToken token) override;
    bool FlipImmediate(bool rotateToFront) override;
    void ResetOrientation() override;
    void SetOrientation(DisplayableItems::Orientation targetOrientation) override;
    void RefreshSubViewVisibility(const Ref<DisplayableItems::DisplayableItemViewBase>& view,
                                  const Ref<DisplayableItems::SubView>& data) override;
    Vector3 Center() const override { return center; }

    /// Portrait, with both rotation roots back at rest.
    void ResetInspectable();
    bool RefreshRenderQueues(std::optional<int> offset);
    static void EnableSubView(const Ref<DisplayableItems::SubView>& record, bool enable);
    bool IsFrontShowing() const { return isFrontShowing; }
    Ref<CardMeshDisplayController> MeshDisplay() const { return cardMeshDisplayController.Get(); }

    // Tap targets of the template.
    Q_INVOKABLE void OnFrontTapped();
    Q_INVOKABLE void OnBackTapped();

private:
    void RaiseTapped(const Ref<DisplayableItems::DisplayableItemViewBase>& face);
    Ref<Transform> TurnRoot() const;
    /// Shows the face that looks the way the card-detail camera does; nothing without that camera.
    void ShowFaceTowardsCamera();

    AUTHORED_REQUIRED(CardMeshDisplayController, cardMeshDisplayController);
    AUTHORED_REF(SceneObject, orientationRoot);
    AUTHORED(Vexlin::Vector3, portraitSize);
    AUTHORED(float, portraitOffset, 0);
    AUTHORED(float, landscapeOffset, 0);
    AUTHORED(float, landscapeRotation, 0);

    bool isFrontShowing = true;
    float step = 1;
    Vector3 center;
};

/// The card controller placed on 3D card templates.
class MeshCollectibleController : public CollectibleController {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleController::CollectibleController;
};

} // namespace Vexlin::Collectibles
