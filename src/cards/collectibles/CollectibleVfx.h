#pragma once

#include "cards/collectibles/CollectibleDefinition.h"
#include "core/config/ConvertUtility.h"
#include "core/startup/Singleton.h"
#include "engine/rendering/Texture.h"
#include "engine/text/Color.h"
#include "engine/text/EnumNames.h"

#include <QHash>
#include <QMap>

#include <optional>

namespace Vexlin::Collectibles {

/// One effect of a card's channel, as the server sends it.
using VfxDataDTO = VfxData;

/// The keyed colours of an effect definition.
enum class VfxColorDataKey { Primary = 0 };
/// The keyed pictures of an effect: masks and image samplers.
enum class VfxImageDataKey { Primary = 0, Primary_T = 1 };
/// Where an effect comes from: a card's server data, or a template of the app.
enum class VfxRenderLayer { Main = 1, Overlay = 2 };

/// A picture of an effect: where to fetch it, or the texture itself.
struct VfxImageData {
    QString url;
    TexturePtr texture;
};

/// A keyed colour authored with an effect; white by default.
struct VfxDataColorPair {
    VfxColorDataKey Key = VfxColorDataKey::Primary;
    Color color = Color::White();
};

/// A keyed texture authored with an effect.
struct VfxDataTexture2DPair {
    VfxImageDataKey Key = VfxImageDataKey::Primary;
    TexturePtr Texture;
};

/// Reads a value of an effect's attribute map as `T`: textures only from a stored texture, enumerations by
/// member name, everything else by the standard conversion (logged when it fails).
template <class T>
std::optional<T> ConvertVfxAttribute(const ValueMap& attributes, const QString& key) {
    if constexpr (std::is_same_v<T, TexturePtr>) {
        const Value* entry = key.isEmpty() ? nullptr : attributes.Find(key);
        const TexturePtr* texture = entry ? entry->Unbox<TexturePtr>() : nullptr;
        return texture && *texture ? std::optional(*texture) : std::nullopt;
    } else {
        return ConvertUtility::TryConvertValue<T>(attributes, key);
    }
}

/// One effect definition of the binder context, or one that a template of the app authors.
class CollectibleVfxDefinitionModel {
public:
    /// A colour text, parsed once when first read.
    class SerializableColor {
    public:
        explicit SerializableColor(QString text) : colorString(std::move(text)) {}
        explicit SerializableColor(Color color) : color(color) {}
        Color GetColor() const;

    private:
        QString colorString;
        mutable std::optional<Color> color;
    };

    /// From the server.
    explicit CollectibleVfxDefinitionModel(CollectibleVfxDefinitionDTO dto);
    /// For an effect authored in a template. The attribute map is copied, so that one card's values never
    /// reach another card built from the same template.
    CollectibleVfxDefinitionModel(const QString& templateId, float intensity,
                                  const QList<VfxDataColorPair>& colors,
                                  const QList<VfxDataTexture2DPair>& imageSamplers, ValueMap attributeValues);

    QString Id() const { return dto.id; }
    QString Template() const { return dto.Template; }
    float Intensity() const { return dto.intensity; }
    const ValueMap& AttributeValues() const { return attributeValues; }

    QList<VfxDataColorPair> GetColors() const;
    QList<VfxDataTexture2DPair> GetDatTextures() const;
    /// Transparent black when the key is missing.
    std::optional<Color> TryGetColor(VfxColorDataKey key) const;
    std::optional<VfxImageData> TryGetImageSampler(VfxImageDataKey key) const;

    template <class T>
    bool TryGetAttributeValue(const QString& key, T& value, const T& defaultValue = {}) const {
        return Assign(ConvertVfxAttribute<T>(attributeValues, key), value, defaultValue);
    }
    template <class T>
    bool TryGetAttributeArray(const QString& key, QList<T>& value, const QList<T>& defaultValue = {}) const {
        return Assign(ConvertUtility::TryConvertStringToArray<T>(attributeValues, key), value, defaultValue);
    }

    CollectibleVfxDefinitionDTO dto;

private:
    template <class T>
    static bool Assign(const std::optional<T>& converted, T& value, const T& defaultValue) {
        value = converted.value_or(defaultValue);
        return converted.has_value();
    }

    QMap<VfxColorDataKey, SerializableColor> colors;
    QMap<VfxImageDataKey, VfxImageData> imageSamplers;
    ValueMap attributeValues;
};

using CollectibleVfxDefinitionModelPtr = std::shared_ptr<const CollectibleVfxDefinitionModel>;

/// One effect as the effect objects see it: a card's entry over its definition, or an effect authored in a
/// template. Every value an effect reads goes through these look-ups.
class VfxDataModel {
public:
    /// From a card's channel; the definition is looked up once, here.
    VfxDataModel(int channel, VfxDataDTO dto);
    /// For an effect authored in a template.
    VfxDataModel(int channel, CollectibleVfxDefinitionModelPtr vfxDefinition,
                 const QList<VfxDataTexture2DPair>& masks);

    int Channel() const { return channel; }
    void SetChannel(int value) { channel = value; }
    VfxRenderLayer RenderLayer() const { return renderLayer; }
    void SetRenderLayer(VfxRenderLayer value) { renderLayer = value; }
    /// Null without a definition.
    QString Template() const { return vfxDefinition ? vfxDefinition->Template() : QString(); }
    /// 1 without a definition.
    float Intensity() const { return vfxDefinition ? vfxDefinition->Intensity() : 1.0F; }
    const CollectibleVfxDefinitionModelPtr& Definition() const { return vfxDefinition; }

    /// The card's own value of the key replaces the definition's, also when it does not convert.
    template <class T>
    bool TryGetAttributeValue(const QString& key, T& value, const T& defaultValue = {}) const {
        if (const ValueMap* overrides = OverridesWith(key)) {
            const std::optional<T> converted = ConvertVfxAttribute<T>(*overrides, key);
            value = converted.value_or(defaultValue);
            return converted.has_value();
        }
        if (!vfxDefinition) {
            value = defaultValue;
            return false;
        }
        return vfxDefinition->TryGetAttributeValue(key, value, defaultValue);
    }
    /// Reads a comma-separated text such as "0.5,1".
    template <class T>
    bool TryGetAttributeArray(const QString& key, QList<T>& value, const QList<T>& defaultValue = {}) const {
        if (const ValueMap* overrides = OverridesWith(key)) {
            const std::optional<QList<T>> converted =
                ConvertUtility::TryConvertStringToArray<T>(*overrides, key);
            value = converted.value_or(defaultValue);
            return converted.has_value();
        }
        if (!vfxDefinition) {
            value = defaultValue;
            return false;
        }
        return vfxDefinition->TryGetAttributeArray(key, value, defaultValue);
    }
    /// The address of a picture named by the key: in the override folder when the card names it, else in the
    /// options folder. A name that climbs out of its folder is refused.
    bool TryGetAttributeTextureUrl(const QString& key, QString& url, const QString& defaultValue = {}) const;

    std::optional<VfxImageData> TryGetMask(VfxImageDataKey key) const;
    std::optional<Color> TryGetColor(VfxColorDataKey key) const;
    std::optional<VfxImageData> TryGetImageSampler(VfxImageDataKey key) const;
    /// The value of the key as it is stored, the card's own over the definition's; null when neither holds
    /// it.
    const Value* TryGetAttributeEntry(const QString& key) const;

private:
    /// The card's own options when they hold the key.
    const ValueMap* OverridesWith(const QString& key) const;
    void AddMask(VfxImageDataKey key, VfxImageData image);

    std::optional<VfxDataDTO> dto;
    CollectibleVfxDefinitionModelPtr vfxDefinition;
    QMap<VfxImageDataKey, VfxImageData> masks;
    VfxRenderLayer renderLayer = VfxRenderLayer::Main;
    int channel = 0;
};

using VfxDataModelPtr = std::shared_ptr<VfxDataModel>;

/// One channel of a card: its effects in wire order.
class VfxChannelModel {
public:
    explicit VfxChannelModel(VfxChannelDTO dto);

    int Channel() const { return dto.channel; }
    const QList<VfxDataModelPtr>& VfxData() const { return vfxData; }

private:
    VfxChannelDTO dto;
    QList<VfxDataModelPtr> vfxData;
};

/// The effects of one card, by channel.
class CollectibleVfxModel {
public:
    explicit CollectibleVfxModel(const QList<VfxChannelDTO>& channels);

    /// True for a card with a channel, even one without effects.
    bool HasVfx() const { return !vfxChannels.isEmpty(); }
    /// Null when the card has nothing on that channel.
    const VfxChannelModel* TryGetChannel(int channel) const;
    QList<int> Channels() const { return vfxChannels.keys(); }

private:
    /// A channel that the server repeats keeps its last entry.
    QMap<int, std::shared_ptr<const VfxChannelModel>> vfxChannels;
};

/// The effect definitions of the running edition, by id. A new context adds and replaces; definitions that
/// it no longer lists stay available.
class VfxManager : public Singleton<VfxManager> {
public:
    void Initialize(const QList<CollectibleVfxDefinitionDTO>& definitions);
    CollectibleVfxDefinitionModelPtr TryGetDefinition(const QString& id) const {
        return definitionMap.value(id);
    }

private:
    QHash<QString, CollectibleVfxDefinitionModelPtr> definitionMap;
};

} // namespace Vexlin::Collectibles
