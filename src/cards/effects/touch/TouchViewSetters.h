#pragma once

#include "cards/effects/CollectibleVfxData.h"
#include "cards/effects/ShaderProperty.h"
#include "cards/effects/touch/TouchPoint.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/rendering/RenderTexture.h"

namespace Vexlin::Collectibles {

class ShaderTextureSetter;
class TouchController;
class TouchPaintView;
class TouchSpawnView;

/// The piece of an effect template that carries one touch view and configures it from the effect's data.
class TouchViewSetter : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    virtual ITouchView* View() const = 0;
    virtual void SetupTouchView(const Ref<TouchController>& touchController,
                                const Ref<MeshRenderer>& meshRenderer, CollectibleVfxDataPtr groupData,
                                CancellationToken ctx);
    virtual void ResetTouchView(const Ref<TouchController>& touchController,
                                const Ref<MeshRenderer>& meshRenderer, CollectibleVfxDataPtr groupData,
                                CancellationToken ctx);

protected:
    CollectibleVfxDataPtr groupData;
};

/// Configures a paint view: brush size and trail from the effect data, the mask on an effect material and on
/// the card highlight, and a stored paint image on the highlight.
class TouchPaintViewSetter : public TouchViewSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class PaintTrailType { Endless = 0, LongTrail = 1, MediumTrail = 2, ShortTrail = 3, None = 4 };
    Q_ENUM(PaintTrailType)

    using TouchViewSetter::TouchViewSetter;

    ITouchView* View() const override;
    void SetupTouchView(const Ref<TouchController>& touchController, const Ref<MeshRenderer>& meshRenderer,
                        CollectibleVfxDataPtr groupData, CancellationToken ctx) override;
    void ResetTouchView(const Ref<TouchController>& touchController, const Ref<MeshRenderer>& meshRenderer,
                        CollectibleVfxDataPtr groupData, CancellationToken ctx) override;

    PaintTrailType GetPaintType(const std::optional<QString>& name) const;
    /// Seconds of painting after the last touch event.
    static float GetPaintFade(const std::optional<QString>& name);
    static float GetFillAmount(PaintTrailType trailType);

    void ApplyToPaintMask(const RenderTexturePtr& mask);
    void StorePaintImage(const TexturePtr& texture);
    Ref<Material> HighlightMaterial() const { return cdvMaterialMaterial; }

private:
    AUTHORED_REF(TouchPaintView, view);
    AUTHORED(Vexlin::Collectibles::VfxGroups::MaterialOptions, selectedMaterialOption,
             MaterialOptions::LocalMaterial);
    AUTHORED(QString, maskMaterialPropertyName, "_Mask");
    AUTHORED(Vexlin::Collectibles::VfxGroups::MaterialOptions, selectedBrushMaterialOption,
             MaterialOptions::LocalMaterial);
    AUTHORED(float, defaultBrushSize, 1);
    AUTHORED(QString, brushSizeAttributeKey);
    AUTHORED(PaintTrailType, defaultPaintTrailType, PaintTrailType::LongTrail);
    AUTHORED(QString, paintTypeAttributeKey);
    AUTHORED_REF(ShaderTextureSetter, paintImageSetter);
    AUTHORED_SHADER_PROPERTY(cdvHighlightPaintMaskProperty);
    AUTHORED_SHADER_PROPERTY(cdvHighlightPaintImageProperty);
    AUTHORED(QString, cdvHighlightEnablePaintKeyword, "USE_PAINT_HIGHLIGHT");

    void LeaveOutWhileBlank(const Ref<MeshRenderer>& meshRenderer);

    Ref<Material> cdvMaterialMaterial;
    /// The surface that shows the paint, left out while the mask is blank, and the watch on the mask.
    Ref<MeshRenderer> paintedSurface;
    Subscription blankWatch = Subscription::None;
};

/// Hands the effect's object and particle groups to a spawn view as what it spawns.
class TouchSpawnViewSetter : public TouchViewSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    using TouchViewSetter::TouchViewSetter;

    ITouchView* View() const override;
    void SetupTouchView(const Ref<TouchController>& touchController, const Ref<MeshRenderer>& meshRenderer,
                        CollectibleVfxDataPtr groupData, CancellationToken ctx) override;

private:
    AUTHORED_REF(TouchSpawnView, view);
    AUTHORED(QList<int>, selectedObjectOptions);
    AUTHORED(QList<int>, selectedParticleOptions);
};

} // namespace Vexlin::Collectibles
