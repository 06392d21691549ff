/*
 * Paints the touch mask in a coroutine that outlives the last activity by a set delay. The begin,
 * move and end of a touch, like FillTexture, set delayTimer to 0 and call StartPainting; Paint
 * then advances the timer, applies the fill and brush values and reports the mask to listeners
 * until the timer passes `delay`. A wipe uses the same loop with the fill amount forced to 1, and
 * WipeDrawn waits until that has been drawn. settledFill records the result, which lets the camera
 * rest.
 */
#include "cards/effects/touch/TouchPaintView.h"

#include "engine/objects/SceneObject.h"
#include "engine/rendering/DrawingThread.h"
#include "engine/rendering/Material.h"
#include "engine/space/Camera.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace Vexlin::Collectibles {
namespace {

constexpr Seconds ShortYield{0.001F};

int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

// The default scale of 0.5 gives a mask of 368 by 512.
QSize TouchPaintView::MaskSize() const {
    return {RoundHalfToEven(textureScale * width), RoundHalfToEven(textureScale * height)};
}

void TouchPaintView::Register(QObject* owner, MaskListener created, MaskListener updated,
                              MaskListener destroyed) {
    QList<Subscription>& own = listeners[owner];
    if (created) {
        own.append(OnPaintMaskCreated.Add(owner, std::move(created)));
    }
    if (updated) {
        own.append(OnPaintMaskUpdate.Add(owner, std::move(updated)));
    }
    if (destroyed) {
        own.append(OnPaintMaskDestroyed.Add(owner, std::move(destroyed)));
    }
    isRegister = true;
}

void TouchPaintView::Deregister(QObject* owner) {
    DestroyRenderTexture();
    isRegister = false;
    isInitializec = false;
    for (const Subscription subscription : listeners.take(owner)) {
        OnPaintMaskCreated.Remove(subscription);
        OnPaintMaskUpdate.Remove(subscription);
        OnPaintMaskDestroyed.Remove(subscription);
    }
}

void TouchPaintView::OnEnable() {
    if (isRegister && !isInitializec) {
        InitializeTouchPaintView();
    }
}

Task<> TouchPaintView::InitializeTouchPaintView() {
    if (brushRenderer) {
        brushRenderer->SetEnabled(true);
    }
    if (backgroundFillRenderer) {
        backgroundFillRenderer->SetEnabled(true);
    }
    if (autoStart) {
        co_await SetupRenderTexture();
    }
    if (brushTransform) {
        brushTransform->SetActive(false);
        if (const Ref<Transform> transform = Transform::Of(brushTransform)) {
            // Read before the wipe below starts Paint, which writes a multiple of this scale to
            // the same transform.
            brushInitalScale = transform->LocalScale();
        }
    }
    co_await ResetPaintMaskOnRenderTexture();
    isInitializec = true;
}

void TouchPaintView::Setup(const Ref<MeshRenderer>& meshRenderer, const Ref<MeshFilter>&,
                           const QList<Ref<SceneObject>>&) {
    if (meshRenderer) {
        referenceTarget.SetSource(meshRenderer->Object().Get());
    }
    SetupAsync();
}

Task<> TouchPaintView::SetupAsync() {
    // SetupRenderTexture keeps a mask that exists, so the old one has to go before a new one can
    // be made.
    DestroyRenderTexture();
    co_await SetupRenderTexture();
    co_await ResetPaintMaskOnRenderTexture();
}

void TouchPaintView::SetActive(bool state) {
    Object()->SetActive(state);
    if (state) {
        ResetPaintMaskOnRenderTexture();
    }
}

void TouchPaintView::SetBrushMaterial(const Ref<Material>& material) {
    if (brushRenderer) {
        brushRenderer->SetMaterials({material});
    }
    ResetPaintMaskOnRenderTexture();
}

// Paint copies savedFillAmount into backgroundFillAmount in its frames outside a wipe, so a
// lasting change has to reach savedFillAmount.
void TouchPaintView::SetFillAmount(float value, bool tempValue) {
    backgroundFillAmount = value;
    if (!tempValue) {
        savedFillAmount = value;
    }
}

void TouchPaintView::FillTexture() {
    delayTimer = 0;
    StartPainting();
}

Task<> TouchPaintView::SetupRenderTexture() {
    if (renderTexture) {
        co_return;
    }
    const QSize size = MaskSize();
    renderTexture = RenderTexture::GetTemporary(size.width(), size.height());
    WakePaintCamera();
    if (paintCamera) {
        paintCamera->SetTargetTexture(renderTexture);
    }
    co_await Delay(ShortYield);
    // The mask may have been destroyed during the wait.
    if (renderTexture) {
        OnPaintMaskCreated.Raise(renderTexture);
    }
}

// The order matters: the blank state is withdrawn and the destroy event raised while the mask
// still exists, and the camera lets go of the mask before it is released.
void TouchPaintView::DestroyRenderTexture() {
    if (!renderTexture) {
        return;
    }
    const RenderTexturePtr mask = renderTexture;
    WakePaintCamera();
    OnPaintMaskDestroyed.Raise(mask);
    if (paintCamera) {
        paintCamera->SetTargetTexture(nullptr);
    }
    RenderTexture::ReleaseTemporary(mask);
    renderTexture.reset();
}

// Does nothing while Paint is running. Otherwise forceClearInProgress keeps Paint from putting
// savedFillAmount back until the wait for the wipe is over. The mask counts as settled only if
// WipeDrawn confirms the wipe, and with the colour that Paint used, since fillColor may have
// changed meanwhile.
Task<> TouchPaintView::ResetPaintMaskOnRenderTexture() {
    if (isUpdateing) {
        co_return;
    }
    forceClearInProgress = true;
    backgroundFillAmount = 1;
    FillTexture();
    co_await Delay(ShortYield);
    const bool wiped = co_await WipeDrawn();
    forceClearNeeded = false;
    forceClearInProgress = false;
    backgroundFillAmount = savedFillAmount;
    if (wiped) {
        SetSettledFill(paintedFill);
    }
}

/// Frames of the loop can pass without a drawn frame, and the mask may not even exist yet when the wipe
/// starts: the wipe holds until a drawn frame has covered the mask, or the routine ends undrawn.
Task<bool> TouchPaintView::WipeDrawn() {
    RenderTexturePtr mask;
    int syncedBefore = 0;
    brushSinceWipe = false;
    while (isUpdateing && paintCamera) {
        // A new or replaced mask restarts the wait. If 41 frames were synced when the mask was
        // first seen, a last drawn frame of 41 is not enough and 42 ends the wait.
        if (renderTexture != mask) {
            mask = renderTexture;
            // A frame synced from now on holds the wipe; one synced before it may still be drawing.
            syncedBefore = DrawingThread::SyncedFrames();
        } else if (mask && mask->LastDrawnFrame() > syncedBefore) {
            co_return !brushSinceWipe;
        }
        co_await EndOfFrame();
    }
    co_return false;
}

void TouchPaintView::PlaceBrush(const TouchPoint& touchPoint) {
    const Ref<Transform> brush = Transform::Of(brushTransform);
    const Ref<Transform> reference = Transform::Of(referenceTarget);
    if (!brush || !reference) {
        return;
    }
    // The hit point is converted to the reference target's space and used unchanged as the brush's
    // local position, so the brush's parent stands for the card in the paint scene.
    brush->SetLocalPosition(reference->InverseTransformPoint(touchPoint.hit.point));
}

void TouchPaintView::OnBeginTouch(const TouchPoint& touchPoint) {
    BeginTouch(touchPoint);
}

// Takes the point by value, because the wipe can suspend the coroutine and the caller's reference
// may be gone afterwards. The brush appears after the wipe, since a brush shown during it makes
// WipeDrawn return false, and it is placed first so that it does not draw at its old spot.
Task<> TouchPaintView::BeginTouch(TouchPoint touchPoint) {
    if (forceClearNeeded) {
        co_await ResetPaintMaskOnRenderTexture();
    }
    delayTimer = 0;
    StartPainting();
    PlaceBrush(touchPoint);
    brushTransform.SetActive(true);
    brushSinceWipe = true;
    WakePaintCamera();
}

void TouchPaintView::OnMovedTouch(const TouchPoint& touchPoint) {
    delayTimer = 0;
    StartPainting();
    PlaceBrush(touchPoint);
}

// delayTimer is left alone, so holding still does not prolong the painting.
void TouchPaintView::OnStationaryTouch(const TouchPoint&) {
    StartPainting();
}

void TouchPaintView::OnEndTouch(const TouchPoint&) {
    EndTouch();
}

// The timer restarts once the brush is hidden, so the trail gets the full `delay` to fade.
Task<> TouchPaintView::EndTouch() {
    brushTransform.SetActive(false);
    co_await Delay(ShortYield);
    delayTimer = 0;
    StartPainting();
}

// isUpdateing admits one Paint at a time; while it runs, callers extend it by setting delayTimer
// to 0.
void TouchPaintView::StartPainting() {
    if (!isUpdateing) {
        Paint();
    }
}

Task<> TouchPaintView::Paint() {
    isUpdateing = true;
    if (paintCamera) {
        paintCamera->SetEnabled(true);
    }
    displayRoot.SetActive(true);
    if (brushRenderer) {
        if (const Ref<Material> material = brushRenderer->GetMaterial()) {
            material->SetMainColor(brushColor);
        }
    }
    // Read once, so a colour set during this run counts from the next run on.
    const Color fill = fillColor;
    while (true) {
        if (delayTimer > delay) {
            break;
        }
        delayTimer += Clock::DeltaTime();
        if (!forceClearInProgress) {
            backgroundFillAmount = savedFillAmount;
        }
        if (backgroundFillRenderer) {
            if (const Ref<Material> material = backgroundFillRenderer->GetMaterial()) {
                material->SetMainColor(fill.WithAlpha(backgroundFillAmount));
            }
        }
        if (const Ref<Transform> brush = Transform::Of(brushTransform)) {
            // An initial scale of 2 with a brushSize of 0.5 gives 2 * (1.5 * 0.5) = 1.5.
            brush->SetLocalScale(brushInitalScale * (internalBrushScale * brushSize));
        }
        RestWhileSettled(fill);
        if (renderTexture) {
            OnPaintMaskUpdate.Raise(renderTexture);
        }
        co_await EndOfFrame();
    }
    displayRoot.SetActive(false);
    if (paintCamera) {
        paintCamera->SetEnabled(false);
    }
    isUpdateing = false;
}

/// Runs in each frame of the painting routine, once the frame's values are set.
void TouchPaintView::RestWhileSettled(const QColor& fill) {
    const bool brushShown = brushTransform && brushTransform->IsActive();
    brushSinceWipe = brushSinceWipe || brushShown;
    // A fill of another colour than the mask holds changes the mask as much as the brush does.
    if (brushShown || !renderTexture || (settledFill && settledFill != fill)) {
        WakePaintCamera();
    }
    paintedFill = fill;
    // Once the brush has shown, settledFill stays empty until another wipe is drawn, so the camera
    // keeps running while the trail fades.
    const bool settled = !forceClearInProgress && settledFill == fill;
    if (paintCamera) {
        paintCamera->SetEnabled(!settled);
    }
}

/// The mask is about to hold something other than one colour, or is a new texture.
void TouchPaintView::WakePaintCamera() {
    SetSettledFill(std::nullopt);
    if (paintCamera && isUpdateing) {
        paintCamera->SetEnabled(true);
    }
}

void TouchPaintView::SetSettledFill(std::optional<QColor> fill) {
    // Comparing before and after means that listeners hear only real changes. With a mask present,
    // going from empty to black raises true, while going from black to pure blue, whose red is
    // also 0, raises nothing.
    const bool wasBlank = MaskIsBlank();
    settledFill = fill;
    if (MaskIsBlank() != wasBlank) {
        OnPaintMaskBlankChanged.Raise(!wasBlank);
    }
}

} // namespace Vexlin::Collectibles
