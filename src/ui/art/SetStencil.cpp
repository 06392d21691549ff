/*
 * Writes stencil and alpha clip settings into a material and hands a copy to a graphic or a
 * renderer. Enabling either component starts the same path: a short wait, the choice of a material
 * to write to, the settings, then Renew, which swaps the kept material for the copy. That copy
 * stays in foundMat, and the next run starts from it unless forced.
 */
#include "ui/art/SetStencil.h"

#include "engine/controls/Graphic.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ShaderProperties.h"
#include "engine/space/Renderer.h"
#include "engine/tasks/Tasks.h"

namespace Vexlin {
namespace {

constexpr auto StencilFailOperation = "_StencilOp_Fail";
constexpr auto StencilDepthFailOperation = "_StencilOp_ZFail";
/// By then the target has been given its material.
constexpr Seconds TargetSettles = 0.001s;

/// A fresh copy of the settings replaces the one the target had from us, which goes.
Ref<Material> Renew(QObject* owner, const Ref<Material>& settings, Ref<Material>& kept) {
    // The copy comes first because the settings are destroyed below. When they are the kept
    // material itself, the check leaves them to the second Destroy, so that nothing is destroyed
    // twice.
    const Ref<Material> copy = settings->Copy(owner);
    if (kept && kept != settings) {
        Destroy(kept);
    }
    Destroy(settings);
    kept = copy;
    return copy;
}

} // namespace

void SetStencilImage::OnEnable() {
    UpdateMaterial(false);
}

void SetStencilImage::UpdateMaterial(bool force) {
    ApplyLater(force);
}

Task<> SetStencilImage::ApplyLater(bool force) {
    co_await Delay(TargetSettles);
    Ref<Material> settings = foundMat;
    // A different material given to the graphic since the last run is taken up only by a forced
    // one.
    if (!settings || force) {
        const Ref<Material> current = graphic->GetMaterial();
        settings = current ? Ref<Material>(current->Copy(this)) : Ref<Material>(new Material(this));
    }
    settings->SetInt(ShaderProperties::AlphaClip, alphaClip ? 1 : 0);
    settings->SetInt(ShaderProperties::StencilReference, ref);
    settings->SetInt(ShaderProperties::StencilComparison, compare);
    settings->SetInt(ShaderProperties::StencilOperation, pass);
    graphic->SetMaterial(Renew(this, settings, foundMat));
}

void SetStencilRenderer::OnEnable() {
    UpdateMaterial(false);
}

void SetStencilRenderer::UpdateMaterial(bool force) {
    ApplyLater(force);
}

Task<> SetStencilRenderer::ApplyLater(bool force) {
    co_await Delay(TargetSettles);
    if (!render) {
        co_return;
    }
    Ref<Material> settings = foundMat;
    if (!settings || force) {
        const Ref<Material> current = render->SharedMaterial();
        // Writing to a copy leaves other users of the shared material as they were.
        settings = current ? Ref<Material>(current->Copy(this)) : Ref<Material>(new Material(this));
    }
    settings->SetFloat(ShaderProperties::AlphaClip, alphaClip ? 1.0F : 0.0F);
    settings->SetInt(ShaderProperties::StencilReference, ref);
    settings->SetInt(ShaderProperties::StencilComparison, compare);
    settings->SetInt(ShaderProperties::StencilOperation, pass);
    settings->SetInt(StencilFailOperation, fail);
    settings->SetInt(StencilDepthFailOperation, zFail);
    render->SetMaterial(Renew(this, settings, foundMat));
}

} // namespace Vexlin
