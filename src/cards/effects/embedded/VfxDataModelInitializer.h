#pragma once

#include "cards/effects/embedded/VfxAttributePairs.h"

namespace Vexlin::Collectibles {

/// The authored record of an effect that no server describes: the channels, pairing keys and effect
/// templates it serves, and the values a definition would carry. It gives the same data models as server
/// data, so that effect objects read both alike. Every model gets its own copy of the attribute values, so a
/// definition laid over one card's model never reaches another card's.
class VfxDataModelInitializer : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    const QList<int>& Channels() const { return channels; }
    const QStringList& PairingKeys() const { return pairingKeys; }
    const QStringList& TemplateIds() const { return templateIds; }
    float Intensity() const { return intensity; }

    /// A data model of the overlay layer, with `external`'s intensity, colours and values laid over the
    /// authored ones when it is given.
    VfxDataModelPtr GetModel(int channel, const QString& templateId,
                             const CollectibleVfxDefinitionModelPtr& external) const;
    /// Takes over a server definition's intensity, colours and values for every later model.
    void AddFromVfxDefinitionId(const CollectibleVfxDefinitionModel& definition);

    void AddColorPair(const VfxDataColorPair& pair);
    void AddMaskPair(const VfxDataTexture2DPair& pair);
    void AddImageSamplerPair(const VfxDataTexture2DPair& pair);
    void AddColorAttributePair(const VfxColorAttributePair& pair) { Replace(Read().colorPairs, pair); }
    void AddTextureAttributePair(const VfxTextureAttributePair& pair) { Replace(Read().texturePairs, pair); }
    void AddFloatAttributePair(const VfxFloatAttributePair& pair) { Replace(Read().floatPairs, pair); }
    void AddFloat2AttributePair(const VfxFloat2AttributePair& pair) { Replace(Read().float2Pairs, pair); }
    void AddFloat3AttributePair(const VfxFloat3AttributePair& pair) { Replace(Read().float3Pairs, pair); }

    /// The attribute values as the next model gets them, in the order of the kinds.
    ValueMap AttributeValues() const;

private:
    /// The authored entries sorted into their kinds, read once.
    struct Values {
        QList<VfxDataTexture2DPair> masks;
        QList<VfxDataTexture2DPair> images;
        QList<VfxDataColorPair> colors;
        QList<VfxBoolAttributePair> boolPairs;
        QList<VfxFloatAttributePair> floatPairs;
        QList<VfxFloat2AttributePair> float2Pairs;
        QList<VfxFloat3AttributePair> float3Pairs;
        QList<VfxTextureAttributePair> texturePairs;
        QList<VfxColorAttributePair> colorPairs;
        QList<VfxStringAttributePair> stringPairs;
        ValueMap externalValues;
    };

    Values& Read() const;
    template <class T>
    static void Replace(QList<VfxAttributePair<T>>& list, const VfxAttributePair<T>& pair) {
        for (VfxAttributePair<T>& entry : list) {
            if (entry.key == pair.key) {
                entry = pair;
                return;
            }
        }
        list.append(pair);
    }

    AUTHORED(QList<int>, channels);
    AUTHORED(QStringList, pairingKeys);
    AUTHORED(QStringList, templateIds);
    AUTHORED(float, intensity, 0.7F);
    AUTHORED_LIST(VfxKeyedEntry, masks);
    AUTHORED_LIST(VfxKeyedEntry, images);
    AUTHORED_LIST(VfxKeyedEntry, colors);
    AUTHORED_LIST(VfxAttributeEntry, attributes);

    mutable std::optional<Values> values;
};

/// "Channels = [1, 2], PairingKeys = [a], TemplateIds = [b]": what a record serves, for a report of one that
/// serves nothing.
QString ServedListsText(const QList<int>& channels, const QStringList& pairingKeys,
                        const QStringList& templateIds);

} // namespace Vexlin::Collectibles
