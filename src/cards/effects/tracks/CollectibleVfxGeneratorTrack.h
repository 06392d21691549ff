#pragma once

#include "cards/effects/embedded/VfxDataModelInitializer.h"
#include "cards/effects/tracks/VfxTracks.h"
#include "cards/effects/vfx/CollectibleVfx.h"

namespace Vexlin::Collectibles {

class VfxViewData;

/// The card effects of a celebration timeline: it makes effect objects from its authored data at the places
/// of the celebrated card, and hands every mixed track value on to them through the handler calls, which it
/// is the hub of.
class CollectibleVfxGeneratorTrack : public VfxTrackBinding, public ICollectibleVfxHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    using VfxTrackBinding::VfxTrackBinding;

    Task<TaskOutcome> Initialize(CollectibleModelPtr model, Ref<VfxViewData> vfxViewData);
    Task<TaskOutcome> InitializeVfxAsync(Ref<VfxView> vfxView, Ref<CollectibleVfx> vfx,
                                         CollectibleModelPtr model, int channel, QString templateId);
    /// Hands the effects back to the factory.
    void Cleanup();
    void Deactivate() { Cleanup(); }
    void EnableVfxInteraction(bool) {}

    /// The authored data, made empty when none was authored.
    Ref<VfxDataModelInitializer> VfxData();
    bool LoadComplete() const { return loadComplete; }
    const QList<Ref<CollectibleVfx>>& VfxList() const { return vfxList; }

    void ProcessMaterialFloat(const VfxMaterialTrackData& data, float value) override;
    void ProcessMaterialColor(const VfxMaterialTrackData& data, Color value) override;
    void ProcessGraphicFloat(const VfxGraphicTrackData& data, float value) override;
    void ProcessGraphicColor(const VfxGraphicTrackData& data, Color value) override;
    void ProcessParticleFloat(const VfxParticleTrackData& data, float value) override;
    void ProcessParticleColor(const VfxParticleTrackData& data, Color value) override;

protected:
    void OnDestroy() override { Cleanup(); }

private:
    /// Calls `raise` for each authored channel, once the effects have loaded.
    template <class Raise>
    void Forward(Raise raise) {
        if (!loadComplete || !vfxData) {
            return;
        }
        for (const int channel : vfxData->Channels()) {
            raise(channel);
        }
    }

    AUTHORED_REF(VfxDataModelInitializer, vfxData);

    std::optional<CancellationSource> cancellationTokenSource;
    QList<Task<TaskOutcome>> loadingTasks;
    bool loadComplete = false;
    QList<Ref<CollectibleVfx>> vfxList;
};

} // namespace Vexlin::Collectibles
