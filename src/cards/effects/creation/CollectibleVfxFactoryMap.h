#pragma once

#include "cards/effects/creation/CollectibleVfxTemplateGroup.h"
#include "engine/records/OrderedMap.h"

namespace Vexlin::Collectibles {

/// The kinds of effect template; every group's templates are of the one kind there is.
enum class VfxTemplateType { Object = 0 };

/// Effect object templates by kind, template id and pairing key. Keys compare exactly, and there is no
/// default variant: a template id serves only the pairing keys listed for it.
class CollectibleVfxFactoryMap {
public:
    using Reference = VexlinAssetReference<ObjectTemplate>;

    void Clear() { vfxTemplateTypeMap.clear(); }
    /// The first variant of a pairing key stays; a template id met twice merges its variants.
    void ExtractTemplates(VfxTemplateType type, const QList<Ref<CollectibleVfxTemplate>>& templates);
    std::optional<Reference> TryGetVfx(VfxTemplateType type, const QString& vfxId,
                                       const QString& pairingKey) const;
    QStringList GetKeysOfType(VfxTemplateType type) const;

private:
    using PairingMap = StringMap<Reference>;
    QHash<VfxTemplateType, StringMap<PairingMap>> vfxTemplateTypeMap;
};

} // namespace Vexlin::Collectibles
