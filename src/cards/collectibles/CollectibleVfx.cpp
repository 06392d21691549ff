/*
 * Builds a card's queryable effect models out of server records or template values. VfxManager has
 * to be filled first, because a card's effect looks up its definition once, in its constructor,
 * and keeps that pointer. Attribute look-ups ask the card's own options before the shared
 * definition. Picture names from the server become addresses through SafeUrl, which yields a null
 * text for a refused name, while template effects carry textures in place of addresses.
 */
#include "cards/collectibles/CollectibleVfx.h"

#include "core/config/URLs.h"
#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "ui/utility/ColorUtil.h"

namespace Vexlin::Collectibles {

namespace {

/// Adds an entry unless the key has one: authored lists keep their first value for a key.
template <class K, class V>
void AddFirst(QMap<K, V>& map, K key, V value) {
    // QMap's insert would replace the stored value, so the key is tested first. With two pairs for
    // Primary, the first stays and the second is logged and dropped.
    if (map.contains(key)) {
        VELog::LogWarning(Format("Key already exists! {0}", key));
        return;
    }
    map.insert(key, std::move(value));
}

/// A server's picture name as an address made by `url`; null when the name is empty or would climb out of
/// its folder.
QString SafeUrl(const QString& name, const std::function<QString(const QString&)>& url) {
    // An empty name counts as an ordinary missing picture and gives null without a log entry; only
    // a name that fails the check below is logged.
    if (name.isEmpty()) {
        return {};
    }
    if (!URLs::IsSafeName(name)) {
        VELog::LogError("Refused the effect picture name '" + name + "': it leaves its folder");
        return {};
    }
    return url(name);
}

// A null folder gives a null address before the name is looked at, so a bare name never passes for
// an address.
QString InFolder(const QString& folder, const QString& name) {
    return folder.isNull() ? QString()
                           : SafeUrl(name, [&folder](const QString& safeName) { return folder + safeName; });
}

/// A refused address leaves the default in place.
bool TakeUrl(const QString& address, QString& url) {
    if (address.isNull()) {
        return false;
    }
    url = address;
    return true;
}

} // namespace

Color CollectibleVfxDefinitionModel::SerializableColor::GetColor() const {
    // A colour built from a Color already holds its value and never reaches the parser. The member
    // is mutable so that this const method can fill it.
    if (!color) {
        color = ColorUtil::TryParseHtmlStringHDR(colorString);
    }
    return *color;
}

// The options are read from the member dto, as the parameter has been moved from by then; this
// relies on dto being declared before attributeValues.
CollectibleVfxDefinitionModel::CollectibleVfxDefinitionModel(CollectibleVfxDefinitionDTO definition)
    : dto(std::move(definition)), attributeValues(dto.options.value_or(ValueMap{})) {
    if (dto.vfx_color && !dto.vfx_color->primary.isEmpty()) {
        colors.insert(VfxColorDataKey::Primary, SerializableColor(dto.vfx_color->primary));
    }
    if (dto.image_sampler && !dto.image_sampler->primary.isEmpty()) {
        imageSamplers.insert(
            VfxImageDataKey::Primary,
            {SafeUrl(dto.image_sampler->primary, URLs::GetVfxDefinitionImageSamplerUrl), nullptr});
    }
}

CollectibleVfxDefinitionModel::CollectibleVfxDefinitionModel(const QString& templateId, float intensity,
                                                             const QList<VfxDataColorPair>& colorPairs,
                                                             const QList<VfxDataTexture2DPair>& imagePairs,
                                                             ValueMap values)
    : attributeValues(std::move(values)) {
    dto.Template = templateId;
    dto.intensity = intensity;
    for (const VfxDataColorPair& pair : colorPairs) {
        AddFirst(colors, pair.Key, SerializableColor(pair.color));
    }
    for (const VfxDataTexture2DPair& pair : imagePairs) {
        AddFirst(imageSamplers, pair.Key, VfxImageData{{}, pair.Texture});
    }
}

// The map is walked in key order, so the pairs come out sorted by key, whatever order they were
// authored in.
QList<VfxDataColorPair> CollectibleVfxDefinitionModel::GetColors() const {
    QList<VfxDataColorPair> pairs;
    for (auto entry = colors.cbegin(); entry != colors.cend(); ++entry) {
        pairs.append({entry.key(), entry.value().GetColor()});
    }
    return pairs;
}

QList<VfxDataTexture2DPair> CollectibleVfxDefinitionModel::GetDatTextures() const {
    QList<VfxDataTexture2DPair> pairs;
    for (auto entry = imageSamplers.cbegin(); entry != imageSamplers.cend(); ++entry) {
        pairs.append({entry.key(), entry.value().texture});
    }
    return pairs;
}

std::optional<Color> CollectibleVfxDefinitionModel::TryGetColor(VfxColorDataKey key) const {
    const auto entry = colors.constFind(key);
    return entry == colors.cend() ? std::nullopt : std::optional(entry->GetColor());
}

std::optional<VfxImageData> CollectibleVfxDefinitionModel::TryGetImageSampler(VfxImageDataKey key) const {
    const auto entry = imageSamplers.constFind(key);
    return entry == imageSamplers.cend() ? std::nullopt : std::optional(*entry);
}

VfxDataModel::VfxDataModel(int channel, VfxDataDTO entry) : dto(std::move(entry)), channel(channel) {
    vfxDefinition = VfxManager::Instance()->TryGetDefinition(dto->id);
    // The model is still built without a definition, but its attribute look-ups then give the
    // caller's default or nothing, even for keys that the card's own options hold.
    if (!vfxDefinition) {
        VELog::LogError("VfxDataModel.VfxDataModel() Failed to find vfx definition! This vfx id=" + dto->id +
                        " will not show properly.");
    }
    // The primary name decides for both masks: when it is empty, primary_t is not read either.
    if (!dto->mask || dto->mask->primary.isEmpty()) {
        return;
    }
    masks.insert(VfxImageDataKey::Primary,
                 {SafeUrl(dto->mask->primary, URLs::GetCollectibleVfxMaskUrl), nullptr});
    // This entry is made even when its name is empty or refused, so TryGetMask can return an image
    // whose url is null.
    masks.insert(VfxImageDataKey::Primary_T,
                 {SafeUrl(dto->mask->primary_t, URLs::GetCollectibleVfxMaskUrl), nullptr});
}

VfxDataModel::VfxDataModel(int channel, CollectibleVfxDefinitionModelPtr definition,
                           const QList<VfxDataTexture2DPair>& maskPairs)
    : vfxDefinition(std::move(definition)), renderLayer(VfxRenderLayer::Overlay), channel(channel) {
    for (const VfxDataTexture2DPair& pair : maskPairs) {
        AddFirst(masks, pair.Key, VfxImageData{{}, pair.Texture});
    }
}

// Returns the whole option map, because callers convert the value by key themselves. The pointer
// leads into this model's dto and must not outlive it.
const ValueMap* VfxDataModel::OverridesWith(const QString& key) const {
    if (!vfxDefinition || !dto || !dto->options || !dto->options->Find(key)) {
        return nullptr;
    }
    return &*dto->options;
}

const Value* VfxDataModel::TryGetAttributeEntry(const QString& key) const {
    if (key.isEmpty() || !vfxDefinition) {
        return nullptr;
    }
    if (const ValueMap* overrides = OverridesWith(key)) {
        return overrides->Find(key);
    }
    return vfxDefinition->AttributeValues().Find(key);
}

bool VfxDataModel::TryGetAttributeTextureUrl(const QString& key, QString& url,
                                             const QString& defaultValue) const {
    url = defaultValue;
    if (!vfxDefinition) {
        return false;
    }
    // A text under the key in the card's options settles the result: if its address is refused,
    // the definition is not tried and url keeps the default. The definition's name is read only
    // when the options give no text.
    if (dto && dto->options) {
        if (const auto name = ConvertUtility::TryConvertValue<QString>(*dto->options, key)) {
            return TakeUrl(InFolder(URLs::VFXOPTION_OVERRRIDE_IMAGE_URL(), *name), url);
        }
    }
    if (const auto name = ConvertUtility::TryConvertValue<QString>(vfxDefinition->AttributeValues(), key)) {
        return TakeUrl(InFolder(URLs::VFXOPTION_IMAGE_URL(), *name), url);
    }
    return false;
}

std::optional<VfxImageData> VfxDataModel::TryGetMask(VfxImageDataKey key) const {
    const auto entry = masks.constFind(key);
    return entry == masks.cend() ? std::nullopt : std::optional(*entry);
}

std::optional<Color> VfxDataModel::TryGetColor(VfxColorDataKey key) const {
    return vfxDefinition ? vfxDefinition->TryGetColor(key) : std::nullopt;
}

std::optional<VfxImageData> VfxDataModel::TryGetImageSampler(VfxImageDataKey key) const {
    return vfxDefinition ? vfxDefinition->TryGetImageSampler(key) : std::nullopt;
}

VfxChannelModel::VfxChannelModel(VfxChannelDTO channel) : dto(std::move(channel)) {
    for (const VfxDataDTO& entry : dto.vfx_data.value_or(QList<VfxDataDTO>{})) {
        vfxData.append(std::make_shared<VfxDataModel>(dto.channel, entry));
    }
}

CollectibleVfxModel::CollectibleVfxModel(const QList<VfxChannelDTO>& channels) {
    for (const VfxChannelDTO& channel : channels) {
        // Inserting replaces by number: channels 1, 2, 1 leave two entries, with 1 taken from the
        // third.
        vfxChannels.insert(channel.channel, std::make_shared<const VfxChannelModel>(channel));
    }
}

const VfxChannelModel* CollectibleVfxModel::TryGetChannel(int channel) const {
    const auto entry = vfxChannels.constFind(channel);
    return entry == vfxChannels.cend() ? nullptr : entry->get();
}

void VfxManager::Initialize(const QList<CollectibleVfxDefinitionDTO>& definitions) {
    for (const CollectibleVfxDefinitionDTO& definition : definitions) {
        if (definition.id.isEmpty()) {
            continue;
        }
        // A definition of the same id is replaced in the map, but effects built earlier hold their
        // own shared pointer and keep the old one.
        definitionMap.insert(definition.id,
                             std::make_shared<const CollectibleVfxDefinitionModel>(definition));
    }
}

} // namespace Vexlin::Collectibles
