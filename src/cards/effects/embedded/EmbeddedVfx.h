#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/effects/embedded/VfxDataModelInitializer.h"
#include "cards/views/CollectibleCreationData.h"
#include "core/events/TaskOutcome.h"
#include "engine/objects/Component.h"

namespace Vexlin::Collectibles {

/// The data models of an embedded effect for one card, at one channel and pairing key.
struct EmbeddedVfxData {
    CollectibleModelPtr model;
    CollectibleCreationDataPtr creationData;
    QList<VfxDataModelPtr> vfxModels;
};

using EmbeddedVfxDataPtr = std::shared_ptr<const EmbeddedVfxData>;

/// An effect authored inside a card or layer template instead of the server's data. Built for a card, it
/// gives data models by channel and pairing key, which the card view's effect controller shows at the
/// matching effect views; a layer may add one server definition to show as well.
class EmbeddedVfx : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Task<TaskOutcome> Initialize(CollectibleModelPtr model, CollectibleCreationDataPtr creationData,
                                 CancellationToken token);
    /// (true, none) before any data was built; (false, none) for a channel or key it lacks.
    std::pair<bool, EmbeddedVfxDataPtr> GetEmbeddedVfxDataModels(int channel,
                                                                 const QString& pairingKey) const;
    bool HasData() const { return hasData; }
    void Cleanup();

    Ref<VfxDataModelInitializer> Data() const { return embeddedVfxData; }
    void SetData(const Ref<VfxDataModelInitializer>& data) { embeddedVfxData.SetSource(data.Get()); }
    void SetExternalCollectibleVfxDefinitionModel(CollectibleVfxDefinitionModelPtr definition) {
        externalVfxDefModel = std::move(definition);
    }

    void SetColor(const VfxDataColorPair& pair);
    void SetColorAttribute(const VfxColorAttributePair& pair);
    void SetFloatAttribute(const VfxFloatAttributePair& pair);
    void SetFloat2Attribute(const VfxFloat2AttributePair& pair);
    void SetFloat3Attribute(const VfxFloat3AttributePair& pair);
    void SetMask(const VfxDataTexture2DPair& pair);
    void SetImageSampler(const VfxDataTexture2DPair& pair);
    void SetTextureAttribute(const VfxTextureAttributePair& pair);

private:
    AUTHORED(bool, ignoreInvalidVfxData, false);
    AUTHORED_REF(VfxDataModelInitializer, embeddedVfxData);

    QMap<int, StringMap<EmbeddedVfxDataPtr>> dataLookup;
    CollectibleVfxDefinitionModelPtr externalVfxDefModel;
    bool hasData = false;
};

} // namespace Vexlin::Collectibles
