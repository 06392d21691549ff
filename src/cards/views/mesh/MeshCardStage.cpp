#include "cards/views/mesh/MeshCardStage.h"

#include "cards/views/CollectibleFactory.h"
#include "cards/views/MainCollectibleView.h"
#include "cards/views/mesh/CollectibleRenderTextureController.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/Transform.h"

#include <algorithm>

namespace Vexlin::Collectibles {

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
    ISceneDisplay* display = cc ? cc->SceneDisplay() : nullptr;
    if (const Ref<Animator> animator = display ? display->ViewAnimator() : Ref<Animator>()) {
        animator->SetTrigger(trigger);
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
    return backdrop ? backdrop->GetFloat(ALPHA) : 0;
}

void MeshCardStage::SetAlpha(const Ref<Material>& backdrop, float alpha) {
    if (backdrop) {
        backdrop->SetFloat(ALPHA, alpha);
    }
}

float MeshCardStage::FadedAlpha(float dark, float progress, Ease::Type type) {
    return dark * Ease::Get(progress, type) * progress;
}

void MeshCardStage::SetRigPosition(const Ref<SceneObject>& rig, Vector3 position) {
    if (rig) {
        Transform::Of(rig)->SetLocalPosition(position);
    }
}

Vector3 MeshCardStage::RisePosition(Vector3 start, Vector3 rest, float progress, Ease::Type type) {
    if (progress >= 1) {
        return rest;
    }
    return start + (rest - start) * std::clamp(Ease::Get(progress, type), 0.0F, 1.0F);
}

} // namespace Vexlin::Collectibles
