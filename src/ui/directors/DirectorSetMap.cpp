/*
 * Finds director sets by key or by index and plays or stops them; a key or index that matches
 * nothing is logged as a warning and plays nothing. The methods that QML can call run inside
 * `Guarded`, the index overload does not.
 */
#include "ui/directors/DirectorSetMap.h"

#include "core/utility/Check.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"
#include "ui/directors/DirectorSet.h"

namespace Vexlin {

const QHash<QString, Ref<DirectorSetPair>>& DirectorSetMap::Lookup() {
    if (lookup) {
        return *lookup;
    }
    lookup.emplace();
    for (const Ref<DirectorSetPair>& pair : directorSets) {
        if (lookup->contains(pair->key)) {
            WarnOfInvalidValue(typeid(*this), "directorSets");
            // An emptied table still counts as built, so this warning comes once and every later
            // look-up by key finds nothing.
            lookup->clear();
            break;
        }
        lookup->insert(pair->key, pair);
    }
    return *lookup;
}

void DirectorSetMap::Play(const QString& key) {
    Guarded([&] {
        const Ref<DirectorSetPair> pair = Lookup().value(key);
        if (!pair) {
            EngineLog::Warning(Format("Could not find director set with key: {0}", key));
            return;
        }
        pair->directorSet->Play(0);
    });
}

void DirectorSetMap::Play(int index) {
    if (index < 0 || index >= directorSets.Items().size()) {
        EngineLog::Warning(Format("Could not find director set at index: {0}", index));
        return;
    }
    directorSets.Items()[index]->directorSet->Play(0);
}

void DirectorSetMap::StopAll() {
    Guarded([&] {
        for (const Ref<DirectorSetPair>& pair : directorSets) {
            pair->directorSet->Stop();
        }
    });
}

} // namespace Vexlin
