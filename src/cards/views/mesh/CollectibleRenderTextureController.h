#pragma once

#include "engine/rendering/RenderTexture.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/widgets/pointer/RenderTextureGraphicRaycaster.h"

#include <optional>

namespace Vexlin {
class Canvas;
class RawImage;
} // namespace Vexlin

namespace Vexlin::Fields {
class RendererIndexedMaterial;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {

enum class RenderTextureState { Active = 0, Inactive = 1, Refreshing = 2 };

/// Owns the live picture of one face of a 3D card: borrows a texture from the shared pool, has the face's
/// camera draw the face canvas into it every frame, puts it on the card's material slots and images, and
/// leads touches on the mesh back into the canvas. Listeners hear when the picture comes and goes.
class CollectibleRenderTextureController : public RenderTextureGraphicRaycaster {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int Width = 736;
    static constexpr int Height = 1024;
    static constexpr int Depth = 32;

    using RenderTextureGraphicRaycaster::RenderTextureGraphicRaycaster;

    /// Raised once the texture can be shown, and once it can no longer be.
    Event<RenderTexturePtr> OnTextureUpdated;
    Event<RenderTexturePtr> OnTextureDestroyed;

    /// Only while a picture is shown.
    RenderTexturePtr GetRenderTexture() const;
    RenderTextureState CurrentShowState() const { return currentShowState; }
    /// The texture's size for the authored scale, rounded half to even.
    QSize TextureSize() const;

    /// Draws the face anew. Cancelling `token` only drops this refresh; a render under way still ends.
    Task<RenderTexturePtr> RefreshTextureAsync(std::optional<CancellationToken> token = std::nullopt);
    /// Waits for the render under way, or refreshes. Gives none when deactivation abandons the render.
    Task<RenderTexturePtr> UpdateTextureAsync(CancellationToken token);
    Task<RenderTexturePtr> RenderTextureAsync(CancellationToken token);
    /// A face whose motion changes is drawn anew; the camera draws every frame anyway.
    void SetContinuousMotion(bool hasContinuousRendering);
    /// Screens pass the camera that shows the card, which only casts rays, so they leave it off.
    void SetRaycastCamera(const Ref<Camera>& cam, bool enableCam);
    void Deactivate();
    /// Also stops leading touches into the face until they are switched on again.
    void Cleanup();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { CheckTexture(); }

private:
    void CheckTexture();
    void CreateTexture();
    void DestroyTexture();
    void ApplyRenderTexture(const RenderTexturePtr& texture);
    void SetDrawing(bool drawing);
    bool TextureAvailable() const;

    AUTHORED_REF(Canvas, canvas);
    AUTHORED(float, scale, 1);
    AUTHORED_LIST(Fields::RendererIndexedMaterial, rendererGroups);
    AUTHORED_LIST(RawImage, rawImages);

    RenderTextureState currentShowState = RenderTextureState::Inactive;
    std::optional<CancellationSource> cancellationTokenSource;
    std::optional<TaskCompletionSource<RenderTexturePtr>> refreshedTaskCompletionSource;
    RenderTexturePtr renderTexture;
    Registration callerCancellation;
    bool hasTexture = false;
};

} // namespace Vexlin::Collectibles
