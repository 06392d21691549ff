#pragma once

#include "cards/views/ICollectibleLayer.h"
#include "core/events/TaskOutcome.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <optional>

namespace Vexlin {
class Canvas;
} // namespace Vexlin

namespace Vexlin::DisplayableItems {
class DisplayableItemViewBase;
class SubView;
} // namespace Vexlin::DisplayableItems

namespace Vexlin::Collectibles {

class CardMeshDisplayView;
class CollectibleRenderTextureController;

/// Ties the two live face pictures of a 3D card to its thick and its flat display: waits for each face's
/// first picture, shows exactly one of the two displays, follows face visibility and the card's thickness,
/// and draws as one layer in the card's render-queue order.
class CardMeshDisplayController : public Component, public ICollectibleLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SideOption { Front = 0, Back = 1 };
    Q_ENUM(SideOption)

    using Component::Component;

    /// Ends once both faces have drawn once, or when the display is reset meanwhile.
    Task<TaskOutcome> InitAsync(CancellationToken token);
    void ResetTaskCompletionSources();
    void GetTextureFromController(SideOption side, const RenderTexturePtr& tex);
    void UpdateFrontTexture(RenderTexturePtr tex) { GetTextureFromController(SideOption::Front, tex); }
    void UpdateBackTexture(RenderTexturePtr tex) { GetTextureFromController(SideOption::Back, tex); }
    void RefreshVisibility(const Ref<DisplayableItems::DisplayableItemViewBase>& view,
                           const Ref<DisplayableItems::SubView>& subViewData, bool updateRenderTexture);
    void SetDisplayMotionVisibility(const Ref<DisplayableItems::DisplayableItemViewBase>& front,
                                    const Ref<DisplayableItems::DisplayableItemViewBase>& back);
    /// Takes effect at the next `SetFlat()`.
    void SetThickness(float value) { thickness = value; }
    float Thickness() const { return thickness; }
    void SetFlat();
    void SetFlat(bool state);
    bool IsFlat() const;

    int GetOffset() override { return 0; }
    int SetRenderQueue(int queue) override;
    /// Ends a pending wait, restores the authored thickness and lets go of both face pictures.
    void Reset();

    Ref<CardMeshDisplayView> MeshCardDisplay() const { return meshCardDisplay.Get(); }
    Ref<CardMeshDisplayView> FlatCardDisplay() const { return flatCardDisplay.Get(); }
    Ref<CollectibleRenderTextureController> FrontController() const { return front_rtCtrl.Get(); }
    Ref<CollectibleRenderTextureController> BackController() const { return back_rtCtrl.Get(); }

protected:
    void OnDestroy() override { Reset(); }

private:
    using SideSource = std::optional<TaskCompletionSource<TaskOutcome>>;

    void RefreshSide(const Ref<DisplayableItems::SubView>& subViewData, const Ref<SceneObject>& root);

    AUTHORED_REF(SceneObject, frontTransform);
    AUTHORED_REF(SceneObject, backTransform);
    AUTHORED_REQUIRED(CollectibleRenderTextureController, front_rtCtrl);
    AUTHORED_REQUIRED(CollectibleRenderTextureController, back_rtCtrl);
    AUTHORED_REQUIRED(Canvas, frontCanvas);
    AUTHORED_REQUIRED(Canvas, backCanvas);
    AUTHORED_REF(SceneObject, frontRoot);
    AUTHORED_REF(SceneObject, backRoot);
    AUTHORED_REQUIRED(CardMeshDisplayView, meshCardDisplay);
    AUTHORED_REQUIRED(CardMeshDisplayView, flatCardDisplay);
    AUTHORED(float, thickness, 0.01F);
    AUTHORED(float, epislon, 0.001F);

    Ref<DisplayableItems::DisplayableItemViewBase> frontView;
    Ref<DisplayableItems::DisplayableItemViewBase> backView;
    std::optional<float> defaultThicknes;
    bool forceFlat = false;
    SideSource frontTaskCompletionSource;
    SideSource backTaskCompletionSource;
};

} // namespace Vexlin::Collectibles
