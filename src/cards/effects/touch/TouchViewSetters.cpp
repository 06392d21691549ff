/*
 * Connects one touch view to a touch controller and configures it from the effect's data. The base
 * setter keeps the group data and registers or deregisters the view. The paint setter adds brush
 * and trail settings, sends the mask to an effect material and to the card highlight, and stops
 * drawing the painted surface while the mask is blank. The spawn setter gathers scene objects and
 * particle instances as the things to copy. Setup comes before reset, and the paint setter's reset
 * has to undo what its setup did to materials and renderers, because those are not its own.
 */
#include "cards/effects/touch/TouchViewSetters.h"

#include "cards/effects/setters/ShaderTextureSetter.h"
#include "cards/effects/steps/StepData.h"
#include "cards/effects/touch/TouchController.h"
#include "cards/effects/touch/TouchPaintView.h"
#include "cards/effects/touch/TouchSpawnView.h"
#include "cards/effects/vfx/ParticleVfxBinding.h"
#include "cards/effects/vfx/VfxView.h"
#include "engine/objects/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {
namespace {

/// The trail table: its name, fill amount a frame and seconds of painting.
struct Trail {
    const char* name;
    TouchPaintViewSetter::PaintTrailType type;
    float fillAmount;
    float delay;
};

// The order matters in one place: `GetFillAmount` falls back to the entry at index 1, so moving
// `LongTrail` changes that fallback.
constexpr Trail Trails[] = {
    {"Endless", TouchPaintViewSetter::PaintTrailType::Endless, 0, 0.1F},
    {"LongTrail", TouchPaintViewSetter::PaintTrailType::LongTrail, 0.0125F, 15},
    {"MediumTrail", TouchPaintViewSetter::PaintTrailType::MediumTrail, 0.055F, 12},
    {"ShortTrail", TouchPaintViewSetter::PaintTrailType::ShortTrail, 0.15F, 8},
    {"None", TouchPaintViewSetter::PaintTrailType::None, 1, 0.1F},
};
// Used when the effect data gives no trail name or one the table lacks; it equals the delay of
// `LongTrail`.
constexpr float UnknownTrailDelay = 15;

// The match is exact and case-sensitive: "ShortTrail" finds its row, while "shorttrail" or a
// missing name gives null, and each caller then picks its own fallback.
const Trail* TrailNamed(const std::optional<QString>& name) {
    for (const Trail& trail : Trails) {
        if (name && *name == QLatin1String(trail.name)) {
            return &trail;
        }
    }
    return nullptr;
}

} // namespace

void TouchViewSetter::SetupTouchView(const Ref<TouchController>& touchController, const Ref<MeshRenderer>&,
                                     CollectibleVfxDataPtr data, CancellationToken) {
    // Kept for later mask updates, which arrive through callbacks that carry no group data.
    groupData = std::move(data);
    if (touchController) {
        touchController->Register(View());
    }
}

void TouchViewSetter::ResetTouchView(const Ref<TouchController>& touchController, const Ref<MeshRenderer>&,
                                     CollectibleVfxDataPtr, CancellationToken) {
    groupData.reset();
    if (touchController) {
        touchController->Deregister(View());
    }
}

ITouchView* TouchPaintViewSetter::View() const {
    return view.Get();
}

TouchPaintViewSetter::PaintTrailType
TouchPaintViewSetter::GetPaintType(const std::optional<QString>& name) const {
    const Trail* trail = TrailNamed(name);
    return trail ? trail->type : defaultPaintTrailType;
}

// The fallback here is fixed and does not follow `defaultPaintTrailType`. With no name and a
// default of `ShortTrail`, the fill amount is 0.15 but the delay is 15; with the name "ShortTrail"
// it is 0.15 and 8.
float TouchPaintViewSetter::GetPaintFade(const std::optional<QString>& name) {
    const Trail* trail = TrailNamed(name);
    return trail ? trail->delay : UnknownTrailDelay;
}

float TouchPaintViewSetter::GetFillAmount(PaintTrailType trailType) {
    for (const Trail& trail : Trails) {
        if (trail.type == trailType) {
            return trail.fillAmount;
        }
    }
    // Every trail type has a row, so only a value outside the enum gets here.
    return Trails[1].fillAmount;
}

void TouchPaintViewSetter::SetupTouchView(const Ref<TouchController>& touchController,
                                          const Ref<MeshRenderer>& meshRenderer, CollectibleVfxDataPtr data,
                                          CancellationToken ctx) {
    // Registering also returns a texture, which is kept aside for now: `StorePaintImage` has no
    // effect until the highlight material is found further down.
    const TexturePtr stored =
        paintImageSetter
            ? paintImageSetter->RegisterForStoredTexture(this, &TouchPaintViewSetter::StorePaintImage)
            : nullptr;
    TouchViewSetter::SetupTouchView(touchController, meshRenderer, data, ctx);
    if (!view) {
        return;
    }
    // The authored default stands if there is no data model; otherwise it is passed on as the
    // default for the lookup.
    float brushSize = defaultBrushSize;
    if (const VfxDataModel* model = VfxDataOf(data)) {
        model->TryGetAttributeValue<float>(brushSizeAttributeKey, brushSize, defaultBrushSize);
    }
    view->SetBrushSize(brushSize);
    const std::optional<QString> trail = StepData::Text(data, paintTypeAttributeKey);
    view->SetDelay(GetPaintFade(trail));
    view->SetFillAmount(GetFillAmount(GetPaintType(trail)), false);

    const Ref<VfxView> effectView = data ? data->View() : nullptr;
    const Ref<SceneObject> highlight = effectView ? effectView->CollectibleHighlight() : nullptr;
    if (const Ref<Renderer> renderer = highlight ? highlight->GetComponent<Renderer>() : nullptr) {
        // From here on `ApplyToPaintMask` and `StorePaintImage` also reach the card highlight.
        // Without an effect view, a highlight object or a renderer on it, they leave the highlight
        // alone.
        cdvMaterialMaterial = renderer->GetMaterial();
    }
    if (stored) {
        StorePaintImage(stored);
    }
    // Registered after the group data and highlight are known and before the view is set up, so a
    // mask handed out during setup finds both targets.
    view->Register(this, [this](const RenderTexturePtr& mask) { ApplyToPaintMask(mask); }, {}, {});
    if (data) {
        view->SetBrushMaterial(data->MaterialLookup().value(selectedBrushMaterialOption));
    }
    view->Setup(meshRenderer);
    view->SetActive(true);
    // Comes last because it reads the blank state that the view has after its setup.
    LeaveOutWhileBlank(meshRenderer);
}

/// The paint look shows only as far as the mask is bright, in every blend mode: over a black mask its
/// surface changes no pixel, and the rasteriser need not fill the card's face with it in every frame.
void TouchPaintViewSetter::LeaveOutWhileBlank(const Ref<MeshRenderer>& meshRenderer) {
    const Ref<Material> look =
        groupData ? groupData->MaterialLookup().value(selectedMaterialOption) : Ref<Material>();
    // Leaving out hides the whole renderer, so it is done only if the paint look is its single
    // material. A surface with two materials, or with another one, shows something besides the
    // paint and stays drawn.
    if (!meshRenderer || !look || meshRenderer->MaterialCount() != 1 ||
        meshRenderer->SharedMaterial() != look) {
        return;
    }
    paintedSurface = meshRenderer;
    blankWatch = view->OnPaintMaskBlankChanged.Add(this, [this](bool blank) {
        if (paintedSurface) {
            paintedSurface->SetLeftOut(blank);
        }
    });
    // The event reports changes only, so the current state is applied once by hand.
    paintedSurface->SetLeftOut(view->MaskIsBlank());
}

void TouchPaintViewSetter::ApplyToPaintMask(const RenderTexturePtr& mask) {
    if (groupData) {
        if (const Ref<Material> material = groupData->MaterialLookup().value(selectedMaterialOption)) {
            material->SetTexture(maskMaterialPropertyName, mask);
        }
    }
    if (cdvMaterialMaterial) {
        cdvMaterialMaterial->SetTexture(cdvHighlightPaintMaskProperty.Id(), mask);
        cdvMaterialMaterial->EnableKeyword(cdvHighlightEnablePaintKeyword);
    }
}

void TouchPaintViewSetter::StorePaintImage(const TexturePtr& texture) {
    if (cdvMaterialMaterial) {
        cdvMaterialMaterial->SetTexture(cdvHighlightPaintImageProperty.Id(), texture);
        cdvMaterialMaterial->EnableKeyword(cdvHighlightEnablePaintKeyword);
    }
}

void TouchPaintViewSetter::ResetTouchView(const Ref<TouchController>& touchController,
                                          const Ref<MeshRenderer>& meshRenderer, CollectibleVfxDataPtr data,
                                          CancellationToken ctx) {
    // The wipe runs on in the view; everything else is undone now, because the touch step destroys this
    // setter at the end of the frame and the card's highlight must not keep the paint into the next card.
    if (view) {
        view->ResetPaintMaskOnRenderTexture();
    }
    if (paintImageSetter) {
        // Deregistered before the highlight is cleared, so that no later stored image can be put
        // back on it.
        paintImageSetter->DeregisterForStoredTexture(this, &TouchPaintViewSetter::StorePaintImage);
    }
    if (cdvMaterialMaterial) {
        cdvMaterialMaterial->SetTexture(cdvHighlightPaintImageProperty.Id(), nullptr);
        cdvMaterialMaterial->SetTexture(cdvHighlightPaintMaskProperty.Id(), nullptr);
        cdvMaterialMaterial->DisableKeyword(cdvHighlightEnablePaintKeyword);
        // With the reference gone, masks that still arrive during the rest of this reset pass the
        // highlight by.
        cdvMaterialMaterial = nullptr;
    }
    if (view && blankWatch != Subscription::None) {
        // The watch ends before the surface is shown again below; otherwise the wipe turning the
        // mask blank could leave it out once more. The exchange also keeps a second reset from
        // removing the subscription twice.
        view->OnPaintMaskBlankChanged.Remove(std::exchange(blankWatch, Subscription::None));
    }
    if (paintedSurface) {
        std::exchange(paintedSurface, nullptr)->SetLeftOut(false);
    }
    if (view) {
        view->SetActive(false);
        // Removes the callback that captures this setter, since the view may go on wiping.
        view->Deregister(this);
    }
    TouchViewSetter::ResetTouchView(touchController, meshRenderer, std::move(data), ctx);
}

ITouchView* TouchSpawnViewSetter::View() const {
    return view.Get();
}

// Collects the selected objects first, then the particle instances, and passes them to the view as
// one list. Unlike the paint setter, it needs `data` to be non-null.
void TouchSpawnViewSetter::SetupTouchView(const Ref<TouchController>& touchController,
                                          const Ref<MeshRenderer>& meshRenderer, CollectibleVfxDataPtr data,
                                          CancellationToken ctx) {
    QList<Ref<SceneObject>> objects;
    for (const ObjectGroupOptions group : StepData::Options<ObjectGroupOptions>(selectedObjectOptions)) {
        objects.append(GroupOf(data->ObjectLookup(), group));
    }
    for (const ParticleGroupOptions group :
         StepData::Options<ParticleGroupOptions>(selectedParticleOptions)) {
        for (const Ref<ParticleVfxBinding>& binding : GroupOf(data->ParticleLookup(), group)) {
            if (!binding) {
                continue;
            }
            if (const Ref<ParticleSystem> copy = binding->InstanceParticle()) {
                // The instance serves as a model for copies, so it is halted and its live
                // particles are removed before it is handed over.
                copy->Pause();
                copy->Clear();
                objects.append(SceneObject::Of(copy));
            }
            // Stopped even if there was no instance to add, so that the effect does not play these
            // particles by itself.
            binding->Stop();
        }
    }
    if (view) {
        // The view gets its objects before the base call registers it with the controller, so the
        // first touch already finds something to copy.
        view->Setup(objects);
        view->SetActive(true);
    }
    TouchViewSetter::SetupTouchView(touchController, meshRenderer, data, ctx);
}

} // namespace Vexlin::Collectibles
