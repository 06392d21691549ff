/*
 * Static helpers through which a screen drives its 3D cards and their scene; they keep no state
 * and work on the objects passed in. The animation helpers go from the card through its scene
 * display to the animator and find the clip by its trigger, so Progress and Wake must be given the
 * same trigger name that FireTrigger was. A missing card, backdrop, rig, camera or light is
 * tolerated, so callers need not test for it.
 */
#include "cards/views/mesh/MeshCardStage.h"

#include "cards/views/CollectibleFactory.h"
#include "cards/views/MainCollectibleView.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Graphic.h"
#include "engine/objects/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/Transform.h"

#include <algorithm>

namespace Vexlin::Collectibles {
namespace {

Ref<Animator> AnimatorOf(const Ref<CollectibleController>& cc) {
    ISceneDisplay* display = cc ? cc->SceneDisplay() : nullptr;
    return display ? display->ViewAnimator() : Ref<Animator>();
}

/// The clip that the trigger starts, or none.
const AnimationClip* ClipStartedBy(const Animator& animator, const QString& trigger) {
    // Null entries are passed over, and the first of several clips with the same trigger wins. The
    // caller does not own the returned clip.
    const auto found = std::ranges::find_if(
        animator.Clips(), [&](const Ref<AnimationClip>& clip) { return clip && clip->Trigger() == trigger; });
    return found != animator.Clips().end() ? found->Get() : nullptr;
}

} // namespace

CollectibleCreationDataPtr
MeshCardStage::MeshCreationData(const QList<DisplayableItems::InteractionLayer>& layers) {
    auto data = std::make_shared<CollectibleCreationData>();
    data->Type = Templates::TemplateType::MeshTemplate;
    data->Size = Templates::TemplateSize::Normal;
    data->AllowRotation = true;
    data->EnabledInteractionLayers = layers;
    data->GyroRefresh = true;
    data->CameraRefresh = true;
    return data;
}

void MeshCardStage::SetRaycastCamera(const Ref<CollectibleController>& cc, const Ref<Camera>& camera) {
    ISceneDisplay* display = cc ? cc->SceneDisplay() : nullptr;
    if (!display) {
        return;
    }
    for (const Ref<CollectibleRenderTextureController>& face : display->RT_Controllers()) {
        if (face) {
            face->SetRaycastCamera(camera, false);
        }
    }
}

void MeshCardStage::FireTrigger(const Ref<CollectibleController>& cc, const QString& trigger) {
    if (const Ref<Animator> animator = AnimatorOf(cc)) {
        animator->SetTrigger(trigger);
    }
}

MeshCardStage::ClipProgress MeshCardStage::Progress(const Ref<CollectibleController>& cc,
                                                    const QString& trigger) {
    const Ref<Animator> animator = AnimatorOf(cc);
    const AnimationClip* clip = animator ? ClipStartedBy(*animator, trigger) : nullptr;
    if (!clip) {
        return ClipProgress::NotPlaying;
    }
    // Asks about the clip's own layer, since another layer may be playing something else. Right
    // after FireTrigger the state can still be the former one, which reads as NotPlaying.
    const AnimatorStateInfo state = animator->GetCurrentStateInfo(clip->Layer());
    if (!state.IsName(clip->Name())) {
        return ClipProgress::NotPlaying;
    }
    // Normalized time counts in clip lengths: 0.4 is still playing, and 1 or more has ended. A
    // looping clip does not end, so even at 2.5 it counts as playing.
    return !state.loop && state.normalizedTime >= 1 ? ClipProgress::Ended : ClipProgress::Playing;
}

void MeshCardStage::Rest(const Ref<CollectibleController>& cc) {
    if (cc) {
        cc->Object()->SetActive(false);
    }
}

void MeshCardStage::Wake(const Ref<CollectibleController>& cc, const QString& trigger) {
    if (!cc) {
        return;
    }
    // Activation comes before Play, because the animator starts afresh on activation and would
    // lose a pose set earlier.
    cc->Object()->SetActive(true);
    const Ref<Animator> animator = AnimatorOf(cc);
    if (const AnimationClip* clip = animator ? ClipStartedBy(*animator, trigger) : nullptr) {
        // The last argument is the normalized time, so the clip starts at its end and the card
        // takes the final pose without replaying the motion. Without a matching clip the card is
        // only activated.
        animator->Play(clip->Name(), clip->Layer(), 1);
    }
}

void MeshCardStage::SetShown(const Ref<Camera>& raycastCamera, const Ref<Camera>& sceneCamera,
                             const Ref<SceneObject>& rig, const Ref<Light>& light, bool shown) {
    if (raycastCamera) {
        raycastCamera->Object()->SetActive(shown);
    }
    if (sceneCamera) {
        sceneCamera->SetEnabled(shown);
    }
    if (rig) {
        rig->SetActive(shown);
    }
    if (light) {
        light->SetEnabled(shown);
    }
}

float MeshCardStage::Alpha(const Ref<Material>& backdrop) {
    // A missing backdrop reads as 0, the same as a clear one.
    return backdrop ? backdrop->GetFloat(ALPHA) : 0;
}

void MeshCardStage::SetAlpha(const Ref<Material>& backdrop, float alpha) {
    if (!backdrop) {
        return;
    }
    backdrop->SetFloat(ALPHA, alpha);
    // Clear, the backdrop would still fill every pixel of the stage, for nothing: the picture that draws it,
    // which the material belongs to, is left undrawn until it darkens. A material that belongs to anything
    // else, a holder of the stage's cards say, leaves its owner drawn.
    auto* picture = qobject_cast<Graphic*>(backdrop->parent());
    // The opacity is only a switch: at an alpha of 0.3 the picture has opacity 1 and the material
    // alone carries the darkness.
    if (picture && picture->GetMaterial().Get() == backdrop.Get()) {
        picture->setOpacity(alpha > 0 ? 1 : 0);
    }
}

float MeshCardStage::FadedAlpha(float dark, float progress, Ease::Type type) {
    // The extra factor makes the fade start more gently. With dark 0.8, progress 0.5 and an eased
    // value of 0.5, the result is 0.2 instead of 0.4.
    return dark * Ease::Get(progress, type) * progress;
}

void MeshCardStage::SetRigPosition(const Ref<SceneObject>& rig, Vector3 position) {
    if (rig) {
        Transform::Of(rig)->SetLocalPosition(position);
    }
}

Vector3 MeshCardStage::RisePosition(Vector3 start, Vector3 rest, float progress, Ease::Type type) {
    // Ends exactly on the rest position, whatever the easing gives at 1 and without rounding
    // error.
    if (progress >= 1) {
        return rest;
    }
    // The clamp keeps an easing that overshoots from carrying the rig past either end: an eased
    // 1.1 counts as 1. From height -10 to 0, an eased 0.25 gives -7.5.
    return start + (rest - start) * std::clamp(Ease::Get(progress, type), 0.0F, 1.0F);
}

} // namespace Vexlin::Collectibles
