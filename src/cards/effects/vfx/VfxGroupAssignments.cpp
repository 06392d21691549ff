/*
 * Makes the material copy on first request and destroys it on cleanup, after which the next
 * request copies the assigned material afresh.
 */
#include "cards/effects/vfx/VfxGroupAssignments.h"

namespace Vexlin::Collectibles {

Ref<Material> VfxMaterialGroupAssignment::Assigned() {
    if (!instancedMaterial && assigned) {
        instancedMaterial = assigned->Copy(this);
    }
    return instancedMaterial;
}

void VfxMaterialGroupAssignment::Cleanup() {
    if (instancedMaterial) {
        Destroy(instancedMaterial);
    }
    instancedMaterial = nullptr;
}

} // namespace Vexlin::Collectibles
