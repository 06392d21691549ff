#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/effects/creation/CollectibleVfxFactoryMap.h"
#include "cards/effects/vfx/CollectibleVfx.h"
#include "engine/events/Lifetime.h"

namespace Vexlin::Collectibles {

class EmbeddedVfx;
class VfxView;
class VfxViewData;

/// The effects of one card view: one effect object for each effect of a channel at each of the channel's
/// places, made by the effect factory, started together and handed back on clean-up.
class VfxController : public LifetimeOwner {
public:
    VfxController() = default;
    VfxController(const VfxController&) = delete;
    VfxController& operator=(const VfxController&) = delete;
    ~VfxController() { Cleanup(); }

    /// The card's own effects; those of an earlier card are handed back first.
    Task<TaskOutcome> Initialize(VfxTemplateType type, Ref<VfxViewData> viewData, CollectibleModelPtr model,
                                 ICollectibleVfxHandler* handler);
    /// Adds the effects authored in a template to those already shown.
    Task<TaskOutcome> AddEmbedded(VfxTemplateType type, Ref<VfxViewData> viewData,
                                  Ref<EmbeddedVfx> embeddedVfx, ICollectibleVfxHandler* handler);
    void Cleanup();

    /// Whether some effect (of the channel, when one is given) reacts to the layer.
    bool HasInteractionLayer(DisplayableItems::InteractionLayer layer, std::optional<int> channel = {}) const;
    void EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable);
    const QList<Ref<CollectibleVfx>>& VfxList() const { return vfxList; }

private:
    /// One effect at one place: the place takes it, then it sets itself up.
    Task<TaskOutcome> Start(Ref<VfxView> view, Ref<CollectibleVfx> vfx, CollectibleModelPtr model,
                            VfxDataModelPtr data, ICollectibleVfxHandler* handler, CancellationToken token);
    /// Asks the factory for an effect at the place; logged when none can be made.
    Ref<CollectibleVfx> CreateAt(VfxTemplateType type, const Ref<VfxView>& view, const VfxDataModel& data);

    std::optional<CancellationSource> cancellationTokenSource;
    QList<Ref<CollectibleVfx>> vfxList;
};

} // namespace Vexlin::Collectibles
