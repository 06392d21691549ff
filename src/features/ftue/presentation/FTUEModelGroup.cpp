/*
 * Plays and stops a page's model animation, and finds the model entry for a mesh id.
 */
#include "features/ftue/presentation/FTUEModelGroup.h"

#include "core/logging/VELog.h"
#include "ui/directors/DirectorSetMap.h"

namespace Vexlin::FTUE {

void FTUEModelGroup::Activate() {
    directorSetMap->Play(ACTIVATE);
}

void FTUEModelGroup::Deactivate() {
    directorSetMap->StopAll();
}

KeyFTUEModelPair* KeyFTUEModelMap::Find(const QString& key) {
    // Built on the first call and kept, so a later change to keyPairs is not seen. With a
    // duplicate key the first pair wins.
    if (!lookup) {
        lookup.emplace();
        for (const Ref<KeyFTUEModelPair>& pair : keyPairs) {
            if (lookup->contains(pair->key)) {
                VELog::LogWarning(QString("Multiple keys found: %1").arg(pair->key));
                continue;
            }
            lookup->insert(pair->key, pair.Get());
        }
    }
    return lookup->value(key);
}

} // namespace Vexlin::FTUE
