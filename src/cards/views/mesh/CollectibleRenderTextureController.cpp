/*
 * Draws one card face with its own camera into a pooled texture and tells listeners when that
 * picture comes and goes. A refresh moves the state to Refreshing, renders at once and ends in
 * Active; Deactivate moves it to Inactive and gives the texture back. CheckTexture compares the
 * state with hasTexture and raises the events, so it has to run after a state change and while the
 * texture is still held.
 */
#include "cards/views/mesh/CollectibleRenderTextureController.h"

#include "engine/controls/RawImage.h"
#include "engine/geometry/Canvas.h"
#include "engine/space/Camera.h"
#include "engine/tasks/Tasks.h"
#include "ui/fields/TextureFields.h"

#include <cmath>

namespace Vexlin::Collectibles {

RenderTexturePtr CollectibleRenderTextureController::GetRenderTexture() const {
    // During a refresh the texture object may still exist, but it is withheld until the new
    // picture is drawn.
    return currentShowState == RenderTextureState::Active ? renderTexture : nullptr;
}

QSize CollectibleRenderTextureController::TextureSize() const {
    // std::nearbyint follows the default rounding mode, which sends halves to the even neighbour.
    return {static_cast<int>(std::nearbyint(scale * Width)),
            static_cast<int>(std::nearbyint(scale * Height))};
}

Task<RenderTexturePtr>
CollectibleRenderTextureController::RefreshTextureAsync(std::optional<CancellationToken> token) {
    if (cancellationTokenSource && !cancellationTokenSource->IsCancelled()) {
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.emplace();
    currentShowState = RenderTextureState::Refreshing;
    // With a picture on show this raises OnTextureDestroyed and clears hasTexture, which is what
    // lets OnTextureUpdated be raised again after the redraw.
    CheckTexture();
    callerCancellation = {};
    if (token) {
        // The callback holds its own copy of the source, so a late cancel from this caller cannot
        // hit the source of a newer refresh.
        const CancellationSource source = *cancellationTokenSource;
        callerCancellation = token->Register([source] { source.Cancel(); });
    }
    return RenderTextureAsync(cancellationTokenSource->Token());
}

Task<RenderTexturePtr> CollectibleRenderTextureController::UpdateTextureAsync(CancellationToken token) {
    // A source exists only while a draw is under way; a caller arriving then shares that draw, and
    // its own token plays no part.
    if (refreshedTaskCompletionSource) {
        return refreshedTaskCompletionSource->GetTask();
    }
    return RefreshTextureAsync(token);
}

Task<RenderTexturePtr> CollectibleRenderTextureController::RenderTextureAsync(CancellationToken) {
    // A texture left from an earlier refresh is drawn into again, so its size is settled when it
    // is created.
    if (!renderTexture) {
        CreateTexture();
    }
    SetDrawing(true);
    refreshedTaskCompletionSource.emplace();
    if (camera) {
        camera->Render();
    }
    // The state must be Active before CheckTexture runs, or the picture would not count as
    // available and no listener would hear of it.
    currentShowState = RenderTextureState::Active;
    refreshedTaskCompletionSource->TrySetResult(renderTexture);
    refreshedTaskCompletionSource.reset();
    CheckTexture();
    return Task<RenderTexturePtr>::Completed(renderTexture);
}

void CollectibleRenderTextureController::SetContinuousMotion(bool) {
    // Skipped during a refresh, which will bring a new picture anyway. From Inactive, this creates
    // a texture and starts drawing again.
    if (currentShowState != RenderTextureState::Refreshing) {
        static_cast<void>(RefreshTextureAsync());
    }
}

void CollectibleRenderTextureController::SetRaycastCamera(const Ref<Camera>& cam, bool enableCam) {
    RenderTextureGraphicRaycaster::SetRaycastCamera(cam);
    if (!cam) {
        return;
    }
    if (camera) {
        // The face camera takes over the depth of the raycast camera, so both have the same place
        // in the camera order.
        camera->SetDepth(cam->Depth());
    }
    cam->SetEnabled(enableCam);
}

void CollectibleRenderTextureController::Deactivate() {
    if (cancellationTokenSource && !cancellationTokenSource->IsCancelled()) {
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.reset();
    callerCancellation = {};
    if (refreshedTaskCompletionSource) {
        // Whoever still waits for the draw gets a null texture instead of waiting forever.
        refreshedTaskCompletionSource->TrySetResult(RenderTexturePtr());
        refreshedTaskCompletionSource.reset();
    }
    // Set before DestroyTexture, whose CheckTexture call reports the loss only once the state is
    // no longer Active.
    currentShowState = RenderTextureState::Inactive;
    DestroyTexture();
    SetDrawing(false);
}

void CollectibleRenderTextureController::Cleanup() {
    Deactivate();
    EnableCanvasRaycast(false);
}

void CollectibleRenderTextureController::OnEnable() {
    RenderTextureGraphicRaycaster::OnEnable();
    if (currentShowState != RenderTextureState::Refreshing) {
        static_cast<void>(RefreshTextureAsync());
    }
}

void CollectibleRenderTextureController::OnDisable() {
    Deactivate();
    RenderTextureGraphicRaycaster::OnDisable();
}

bool CollectibleRenderTextureController::TextureAvailable() const {
    return currentShowState == RenderTextureState::Active && renderTexture;
}

void CollectibleRenderTextureController::CheckTexture() {
    const bool available = TextureAvailable();
    // Events follow changes only: repeated calls in the same state raise nothing, and a refresh of
    // a shown face raises destroyed, then updated.
    if (hasTexture && !available) {
        hasTexture = false;
        OnTextureDestroyed.RaiseGuarded(renderTexture);
        return;
    }
    if (!hasTexture && available) {
        hasTexture = true;
        OnTextureUpdated.RaiseGuarded(renderTexture);
    }
}

void CollectibleRenderTextureController::CreateTexture() {
    const QSize size = TextureSize();
    const RenderTexturePtr texture = RenderTexture::GetTemporary(size.width(), size.height());
    if (camera) {
        camera->SetTargetTexture(texture);
    }
    ApplyRenderTexture(texture);
    renderTexture = texture;
}

void CollectibleRenderTextureController::DestroyTexture() {
    if (!renderTexture) {
        return;
    }
    // Runs while renderTexture is still set, so listeners are told which texture is going away.
    CheckTexture();
    // The pool lends the texture to the next card at once, so nothing here may still draw into it or show it.
    if (camera && camera->TargetTexture() == renderTexture) {
        camera->SetTargetTexture(nullptr);
    }
    ApplyRenderTexture(nullptr);
    RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture.reset();
}

// A null texture detaches the picture from each renderer group and image, as DestroyTexture needs
// before the release.
void CollectibleRenderTextureController::ApplyRenderTexture(const RenderTexturePtr& texture) {
    for (const Ref<Fields::RendererIndexedMaterial>& group : rendererGroups) {
        if (group && group->HasRenderer()) {
            group->SetMainTexture(texture);
        }
    }
    for (const Ref<RawImage>& image : rawImages) {
        if (image) {
            image->SetTexture(texture);
        }
    }
}

void CollectibleRenderTextureController::SetDrawing(bool drawing) {
    if (canvas) {
        canvas->SetCanvasEnabled(drawing);
    }
    if (camera) {
        camera->SetEnabled(drawing);
    }
}

} // namespace Vexlin::Collectibles
