/*
 * Files effect templates in nested maps, from kind to template id to pairing key, and looks them
 * up again. CollectibleVfxFactory fills one map for the common templates and one for the running
 * edition, and asks them in turn, so a miss here is an ordinary answer and not an error.
 */
#include "cards/effects/creation/CollectibleVfxFactoryMap.h"

#include "core/logging/VELog.h"

namespace Vexlin::Collectibles {

void CollectibleVfxFactoryMap::ExtractTemplates(VfxTemplateType type,
                                                const QList<Ref<CollectibleVfxTemplate>>& templates) {
    StringMap<PairingMap>& idMap = vfxTemplateTypeMap[type];
    for (const Ref<CollectibleVfxTemplate>& entry : templates) {
        if (!entry) {
            continue;
        }
        // TryAdd leaves the variants of a known id in place, which is what merges repeated ids. It
        // also ensures that the Find below has an entry to return.
        idMap.TryAdd(entry->vfxTemplateId, {});
        PairingMap& pairings = *idMap.Find(entry->vfxTemplateId);
        for (const Ref<CollectibleVfxPairing>& pairing : entry->vfxPairings) {
            if (!pairing) {
                continue;
            }
            // If "glow" has "front" and a later entry brings "front" and "back", only "back" is
            // added.
            if (pairings.Contains(pairing->pairingKey)) {
                VELog::Log(
                    "CollectibleVfxMap : Duplicate override keys for pairingKey=" + pairing->pairingKey +
                    " - This can valid, but you might want to check if it was intended.");
                continue;
            }
            pairings.Set(pairing->pairingKey, pairing->vfx);
        }
    }
}

std::optional<CollectibleVfxFactoryMap::Reference>
CollectibleVfxFactoryMap::TryGetVfx(VfxTemplateType type, const QString& vfxId,
                                    const QString& pairingKey) const {
    const auto idMap = vfxTemplateTypeMap.constFind(type);
    if (idMap == vfxTemplateTypeMap.cend()) {
        return std::nullopt;
    }
    const PairingMap* pairings = idMap->Find(vfxId);
    const Reference* reference = pairings ? pairings->Find(pairingKey) : nullptr;
    // An empty reference counts as no variant, which lets the factory go on to its common map.
    return reference && !reference->IsEmpty() ? std::optional(*reference) : std::nullopt;
}

QStringList CollectibleVfxFactoryMap::GetKeysOfType(VfxTemplateType type) const {
    const auto idMap = vfxTemplateTypeMap.constFind(type);
    return idMap == vfxTemplateTypeMap.cend() ? QStringList{} : idMap->Keys();
}

} // namespace Vexlin::Collectibles
