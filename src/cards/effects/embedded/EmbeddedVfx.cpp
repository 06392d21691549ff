/*
 * Turns the authored record into a table of data models, first by channel and then by pairing key,
 * for the look-up that follows. The setters change the record and not the table, so a value has to
 * be set before Initialize to reach the models built there. The external definition must likewise
 * be given beforehand; Cleanup drops it together with the table, while the record stays.
 */
#include "cards/effects/embedded/EmbeddedVfx.h"

#include "core/logging/VELog.h"

namespace Vexlin::Collectibles {

Task<TaskOutcome> EmbeddedVfx::Initialize(CollectibleModelPtr model, CollectibleCreationDataPtr creationData,
                                          CancellationToken token) {
    // Old results go before the cancellation check, so a cancelled or failed call leaves no models
    // of an earlier card behind.
    hasData = false;
    dataLookup.clear();
    if (token.IsCancelled()) {
        co_return TaskOutcome{true, "Cancelled"};
    }
    if (!embeddedVfxData) {
        co_return TaskOutcome::Success();
    }
    const VfxDataModelInitializer& data = *embeddedVfxData;
    QStringList templates = data.TemplateIds();
    if (externalVfxDefModel) {
        // Added only for the check below: a record without templates of its own is still valid
        // when an external definition brings one. The loops take the two sources separately,
        // because only the external template gets the definition's values laid over its model.
        templates.append(externalVfxDefModel->Template());
    }
    if (data.Channels().isEmpty() || data.PairingKeys().isEmpty() || templates.isEmpty()) {
        if (ignoreInvalidVfxData) {
            co_return TaskOutcome::Success();
        }
        VELog::LogError("Failed to generate embedded VFX. Invalid VFX data: " +
                        ServedListsText(data.Channels(), data.PairingKeys(), templates) +
                        ", EmbeddedObject = '" + Object()->Name() + "'");
        co_return TaskOutcome::Failure("Invalid VFX data");
    }
    for (const int channel : data.Channels()) {
        StringMap<EmbeddedVfxDataPtr>& pairings = dataLookup[channel];
        for (const QString& pairingKey : data.PairingKeys()) {
            // Two channels, two pairing keys, one authored template and an external definition
            // give four entries with two models each.
            auto entry = std::make_shared<EmbeddedVfxData>(EmbeddedVfxData{model, creationData, {}});
            for (const QString& templateId : data.TemplateIds()) {
                entry->vfxModels.append(data.GetModel(channel, templateId, nullptr));
            }
            if (externalVfxDefModel) {
                entry->vfxModels.append(
                    data.GetModel(channel, externalVfxDefModel->Template(), externalVfxDefModel));
            }
            hasData = hasData || !entry->vfxModels.isEmpty();
            pairings.Set(pairingKey, entry);
        }
    }
    co_return TaskOutcome::Success();
}

std::pair<bool, EmbeddedVfxDataPtr> EmbeddedVfx::GetEmbeddedVfxDataModels(int channel,
                                                                          const QString& pairingKey) const {
    // The table is also empty after a build without a record or with an ignored invalid one, so
    // those answer (true, none) too. With only channel 1 built, asking for channel 2 gives (false,
    // none).
    if (dataLookup.isEmpty()) {
        return {true, nullptr};
    }
    const auto pairings = dataLookup.constFind(channel);
    const EmbeddedVfxDataPtr* data = pairings == dataLookup.cend() ? nullptr : pairings->Find(pairingKey);
    return data ? std::pair(true, *data) : std::pair(false, EmbeddedVfxDataPtr());
}

void EmbeddedVfx::Cleanup() {
    hasData = false;
    dataLookup.clear();
    externalVfxDefModel = nullptr;
}

void EmbeddedVfx::SetColor(const VfxDataColorPair& pair) {
    // Without a record the value is dropped and nothing is reported; the setters below do the
    // same.
    if (embeddedVfxData) {
        embeddedVfxData->AddColorPair(pair);
    }
}

void EmbeddedVfx::SetColorAttribute(const VfxColorAttributePair& pair) {
    if (embeddedVfxData) {
        embeddedVfxData->AddColorAttributePair(pair);
    }
}

void EmbeddedVfx::SetFloatAttribute(const VfxFloatAttributePair& pair) {
    if (embeddedVfxData) {
        embeddedVfxData->AddFloatAttributePair(pair);
    }
}

void EmbeddedVfx::SetFloat2Attribute(const VfxFloat2AttributePair& pair) {
    if (embeddedVfxData) {
        embeddedVfxData->AddFloat2AttributePair(pair);
    }
}

void EmbeddedVfx::SetFloat3Attribute(const VfxFloat3AttributePair& pair) {
    if (embeddedVfxData) {
        embeddedVfxData->AddFloat3AttributePair(pair);
    }
}

void EmbeddedVfx::SetMask(const VfxDataTexture2DPair& pair) {
    if (embeddedVfxData) {
        embeddedVfxData->AddMaskPair(pair);
    }
}

void EmbeddedVfx::SetImageSampler(const VfxDataTexture2DPair& pair) {
    if (embeddedVfxData) {
        embeddedVfxData->AddImageSamplerPair(pair);
    }
}

void EmbeddedVfx::SetTextureAttribute(const VfxTextureAttributePair& pair) {
    if (embeddedVfxData) {
        embeddedVfxData->AddTextureAttributePair(pair);
    }
}

} // namespace Vexlin::Collectibles
