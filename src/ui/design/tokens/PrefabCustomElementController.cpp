#include "ui/design/tokens/PrefabCustomElementController.h"

#include "core/logging/VELog.h"

namespace Vexlin {

void PrefabCustomElementController::ApplyTemplate(const PrefabRecord& record) {
    VELog::LogWarning("APPLY");
    if (prefab) {
        // Destruction waits for the end of the frame, so the old instance leaves the tree now.
        prefab->SetActive(false);
        prefab->SetParent({});
        Destroy(prefab.GetRef());
    }
    const ObjectTemplate source = record.Prefab();
    prefab = source ? source.Instantiate(Object()) : nullptr;
}

} // namespace Vexlin
