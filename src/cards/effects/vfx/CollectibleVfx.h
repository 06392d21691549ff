#pragma once

#include "cards/effects/CollectibleVfxData.h"
#include "cards/effects/ShaderProperty.h"
#include "cards/effects/steps/CollectibleVfxAttribute.h"
#include "cards/effects/vfx/CollectibleVfxHandler.h"
#include "cards/effects/vfx/VfxGroupAssignments.h"
#include "cards/items/InteractionLayer.h"
#include "cards/views/ICollectibleLayer.h"

#include <optional>

namespace Vexlin::Collectibles {

class VfxView;

/// A card effect: a pooled object of the app's effect templates. Its groups name what it drives, and its
/// steps set those up from the card's effect data when it is initialised at an effect view. Afterwards it
/// answers the calls of its handler that are meant for its channel, and cleaning it up makes it ready for the
/// next card.
class CollectibleVfx : public Component, public ICollectibleLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static inline const ShaderProperty ShaderIntensityProperty{"_Intensity"};
    static inline const ShaderProperty ShaderGyroProperty{"_NormalOffset"};

    /// Raised as the object is destroyed, with itself.
    Event<Ref<CollectibleVfx>> Destroyed;

    Task<TaskOutcome> Initialize(Ref<VfxView> view, CollectibleModelPtr model, VfxDataModelPtr vfxDataModel,
                                 ICollectibleVfxHandler* handler, CancellationToken token);
    void Cleanup();

    void SetActive(int channel, bool active);
    void SetRenderersEnabled(bool enabled);
    bool HasInteractionLayer(DisplayableItems::InteractionLayer layer) const;
    void EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable);
    std::optional<int> Channel() const { return channel; }
    bool IsClean() const { return hasCleaned; }
    const CollectibleVfxDataPtr& GroupData() const { return groupData; }

    int GetOffset() override;
    int SetRenderQueue(int queue) override;

    void SetMaterialFloat(int channel, MaterialOptions option, QString property, float value);
    void SetMaterialColor(int channel, MaterialOptions option, QString property, Color value);
    void SetGraphicFloat(int channel, GraphicGroupOptions option, float value);
    void SetGraphicColor(int channel, GraphicGroupOptions option, Color value);
    void SetParticleFloat(int channel, ParticleGroupOptions option, float value);
    void SetParticleColor(int channel, ParticleGroupOptions option, Color value);

protected:
    void OnDestroy() override;

private:
    /// The runtime class, which begins every message of the object.
    QString TypeName() const { return ShortClassName(*this); }
    bool IsForMe(int forChannel) const { return channel && *channel == forChannel && groupData; }
    void Subscribe(ICollectibleVfxHandler& hub);
    void Unsubscribe(ICollectibleVfxHandler& hub);
    void FillGroups();
    Task<TaskOutcome> RunSteps(CollectibleVfxDataPtr data, CancellationToken token);

    AUTHORED_LIST(VfxRendererGroupAssignment, rendererGroupAssignments);
    AUTHORED_LIST(VfxGraphicGroupAssignment, graphicGroupAssignments);
    AUTHORED_LIST(VfxParticleGroupAssignment, particleAssignments);
    AUTHORED_LIST(VfxGameObjectGroupAssignment, objectAssignments);
    AUTHORED_LIST(VfxMaterialGroupAssignment, materialAssignments);
    AUTHORED_LIST(CollectibleVfxAttribute, attributesSequence);
    AUTHORED(bool, hasInpectInteraction, false);

    Ref<VfxView> vfxView;
    CollectibleVfxDataPtr groupData;
    ICollectibleVfxHandler* handler = nullptr;
    std::weak_ptr<const void> handlerPresence;
    std::optional<int> channel;
    std::optional<CancellationSource> cancellationTokenSource;
    Registration callerCancellation;
    bool busy = false;
    bool hasCleaned = true;
};

/// The effect object of a 3D card.
class MeshCollectibleVfx : public CollectibleVfx {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfx::CollectibleVfx;
};

/// The effect object of a flat card.
class UICollectibleVfx : public CollectibleVfx {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfx::CollectibleVfx;
};

/// A step that runs a list of steps in turn, each through its own evaluation, and stops at the first failure.
class SequenceCollectibleVfxAttribute : public CollectibleVfxAttribute {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleVfxAttribute::CollectibleVfxAttribute;

    /// Also cleans the nested steps, so that a reused effect can run them again.
    void Cleanup() override;

protected:
    Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) override;

private:
    AUTHORED_LIST(CollectibleVfxAttribute, attributes);
};

} // namespace Vexlin::Collectibles
