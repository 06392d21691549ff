#pragma once

#include "cards/effects/touch/TouchPoint.h"
#include "engine/events/Event.h"
#include "engine/geometry/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/rendering/RenderTexture.h"

#include <QColor>

namespace Vexlin {
class Camera;
class Material;
class Renderer;
class SceneObject;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// Turns the finger's path over a card into a mask that the card's effect materials sample. A small offscreen
/// scene (a brush that follows the finger, a quad that covers the mask and a camera that never clears) draws
/// into the mask in every frame while painting; the quad's alpha fades the old trail, and 1 wipes it.
class TouchPaintView : public Component, public ITouchView {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(Vexlin::Collectibles::ITouchView)

public:
    static constexpr int width = 736;
    static constexpr int height = 1024;
    static constexpr int depth = 32;
    static constexpr float internalBrushScale = 1.5F;

    using Component::Component;

    using MaskListener = std::function<void(const RenderTexturePtr&)>;

    /// Adds the given callbacks, by owner, and marks the view registered.
    void Register(QObject* owner, MaskListener created, MaskListener updated, MaskListener destroyed);
    /// Releases the mask (its destroy callbacks still hear of it) and removes the owner's callbacks.
    void Deregister(QObject* owner);

    void OnBeginTouch(const TouchPoint& touchPoint) override;
    void OnMovedTouch(const TouchPoint& touchPoint) override;
    void OnStationaryTouch(const TouchPoint& touchPoint) override;
    void OnEndTouch(const TouchPoint& touchPoint) override;
    void Setup(const Ref<MeshRenderer>& meshRenderer, const Ref<MeshFilter>& meshFilter = {},
               const QList<Ref<SceneObject>>& objs = {}) override;
    void SetActive(bool state) override;

    void SetBrushMaterial(const Ref<Material>& material);
    void SetBrushColor(const QColor& color) { brushColor = color; }
    void SetBrushSize(float value) { brushSize = value; }
    void SetFillColor(const QColor& color) { fillColor = color; }
    void SetDelay(float seconds) { delay = seconds; }
    /// Unless `tempValue`, also the amount to come back to after a wipe.
    void SetFillAmount(float value, bool tempValue);
    /// Restarts the fade timer and paints without a touch.
    void FillTexture();
    Task<> ResetPaintMaskOnRenderTexture();
    Task<> SetupRenderTexture();
    void DestroyRenderTexture();
    Task<> InitializeTouchPaintView();

    const RenderTexturePtr& Mask() const { return renderTexture; }
    /// Whether the mask is known to hold no red anywhere, as a wipe with the black fill leaves it: the looks
    /// that read it take its red channel, so none of them shows.
    bool MaskIsBlank() const { return renderTexture && settledFill && settledFill->red() == 0; }
    bool IsPainting() const { return isUpdateing; }
    float FillAmount() const { return backgroundFillAmount; }
    float SavedFillAmount() const { return savedFillAmount; }
    float PaintDelay() const { return delay; }
    float BrushSize() const { return brushSize; }
    QSize MaskSize() const;

    Event<RenderTexturePtr> OnPaintMaskCreated;
    Event<RenderTexturePtr> OnPaintMaskUpdate;
    Event<RenderTexturePtr> OnPaintMaskDestroyed;
    /// Raised as `MaskIsBlank` changes, with its new value.
    Event<bool> OnPaintMaskBlankChanged;

protected:
    void OnEnable() override;

private:
    Task<> Paint();
    void StartPainting();
    void RestWhileSettled(const QColor& fill);
    void WakePaintCamera();
    void SetSettledFill(std::optional<QColor> fill);
    void PlaceBrush(const TouchPoint& touchPoint);
    Task<> BeginTouch(TouchPoint touchPoint);
    Task<> EndTouch();
    Task<> SetupAsync();
    Task<bool> WipeDrawn();

    AUTHORED_REF(SceneObject, brushTransform);
    AUTHORED_REF(Renderer, brushRenderer);
    AUTHORED(float, brushSize, 1);
    AUTHORED(QColor, brushColor, Qt::black);
    AUTHORED_REF(Renderer, backgroundFillRenderer);
    AUTHORED(float, backgroundFillAmount, 0);
    AUTHORED(QColor, fillColor, Qt::black);
    AUTHORED_REF(Camera, paintCamera);
    AUTHORED(float, textureScale, 0.5F);
    AUTHORED_REF(SceneObject, referenceTarget);
    AUTHORED_REF(SceneObject, displayRoot);
    AUTHORED(float, delay, 3);
    AUTHORED(bool, autoStart, false);

    float savedFillAmount = 0;
    RenderTexturePtr renderTexture;
    bool isUpdateing = false;
    float delayTimer = 0;
    Vector3 brushInitalScale = Vector3::One();
    bool forceClearNeeded = true;
    bool forceClearInProgress = false;
    bool isRegister = false;
    bool isInitializec = false;
    /// The colour that the whole mask holds, once a wipe has been drawn into it and no brush since. Drawing
    /// the fill over such a mask changes no pixel, so the paint camera rests until the brush shows.
    std::optional<QColor> settledFill;
    /// The fill colour of the routine's last frame.
    QColor paintedFill;
    /// Whether the brush has shown since the wipe under way began.
    bool brushSinceWipe = false;
    QHash<QObject*, QList<Subscription>> listeners;
};

} // namespace Vexlin::Collectibles
