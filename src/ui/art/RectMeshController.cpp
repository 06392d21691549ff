#include "ui/art/RectMeshController.h"

#include "engine/geometry/RectTransform.h"
#include "engine/space/SpriteRenderer.h"
#include "engine/space/Transform.h"

namespace Vexlin {

void RectMeshController::Initialize() {
    isInitialized = false;
    isInitialized = static_cast<bool>(rectTransform);
    if (isInitialized) {
        meshPos = {};
        meshPos.UpdateState(rectTransform);
        deltaMeshPos = {};
        deltaMeshPos.UpdateState(rectTransform);
    }
}

void RectMeshController::UpdateRect(bool force) {
    Initialize();
    meshPos.UpdateState(rectTransform);
    // Initialising has just read both states from the rectangle, so only a forced update fits the mesh. That
    // is as well: a fit also scales the mesh's position, and fitting on every change would compound it.
    if (force || !meshPos.Compare(deltaMeshPos)) {
        meshPos.SetMesh(Transform::Of(this));
    }
    deltaMeshPos.UpdateState(rectTransform);
}

void RectMeshController::Update() {
    if (isInitialized) {
        UpdateRect(false);
    }
}

void RectSpriteRendererController::Update() {
    if (sprite) {
        sprite->SetSize(rectTransform->GetRect().Size());
    }
}

} // namespace Vexlin
