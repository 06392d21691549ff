/*
 * Keeps the look-ups through which an effect reaches its targets, keyed by group. The constructor
 * creates the groups that must exist from the start, and Cleanup drops all of them.
 */
#include "cards/effects/CollectibleVfxData.h"

namespace Vexlin::Collectibles {

CollectibleVfxData::CollectibleVfxData(Ref<QObject> vfx, Ref<VfxView> view, CollectibleModelPtr model,
                                       std::shared_ptr<VfxDataModel> vfxDataModel)
    : vfx(std::move(vfx)), view(std::move(view)), model(std::move(model)),
      vfxDataModel(std::move(vfxDataModel)) {
    // These groups start as empty lists because GroupOf throws for a missing key: a view that
    // hands over nothing then yields no targets instead of an error. Other groups stay absent
    // until something inserts them.
    rendererLookup.insert(RendererGroupOptions::TransferedRenderers, {});
    graphicLookup.insert(GraphicGroupOptions::TransferedGraphics, {});
    particleLookup.insert(ParticleGroupOptions::TransferedParticle, {});
    objectLookup.insert(ObjectGroupOptions::TransferedObjects, {});
    objectLookup.insert(ObjectGroupOptions::UseRenderers, {});
    objectLookup.insert(ObjectGroupOptions::UseGraphics, {});
    objectLookup.insert(ObjectGroupOptions::UseParticles, {});
}

QString CollectibleVfxData::CardName() const {
    return model ? model->FullName() : QString();
}

QString CollectibleVfxData::ToString() const {
    const QString owner = vfx ? vfx->objectName() : QStringLiteral("none");
    return QStringLiteral("CollectibleVfxData(%1, %2)").arg(owner, CardName());
}

void CollectibleVfxData::Cleanup() {
    // The blocks are shared, so they are emptied before the look-up lets go of them; another
    // holder is then left with a cleared block, not old values.
    for (const BlockPtr& block : std::as_const(materialBlockLookup)) {
        if (block) {
            block->Clear();
        }
    }
    // This removes the constructor's groups as well, so GroupOf throws for every key until groups
    // are inserted again.
    rendererLookup.clear();
    graphicLookup.clear();
    particleLookup.clear();
    objectLookup.clear();
    materialLookup.clear();
    materialBlockLookup.clear();
}

} // namespace Vexlin::Collectibles
