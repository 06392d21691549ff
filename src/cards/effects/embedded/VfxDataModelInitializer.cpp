/*
 * Sorts the authored entries into typed lists once, on first use, and builds data models from
 * those lists. Later changes, whether single pairs or a whole definition, edit the lists and not
 * the authored entries, which is why each of them goes through Read first. GetModel assembles a
 * new attribute map per call and lays an external definition over that map, so the stored values
 * stay as they were for the next model.
 */
#include "cards/effects/embedded/VfxDataModelInitializer.h"

#include "core/logging/VELog.h"
#include "engine/text/Format.h"

#include <QVector2D>
#include <QVector3D>

namespace Vexlin::Collectibles {

namespace {

VfxImageDataKey ImageKey(const QString& name) {
    // An unknown name falls back to Primary, so a mistyped key joins the Primary entries instead
    // of being dropped.
    return ParseEnum<VfxImageDataKey>(name).value_or(VfxImageDataKey::Primary);
}

TexturePtr TextureAt(const QUrl& url) {
    // An entry without an address keeps its place in the list, with a null texture.
    return url.isEmpty() ? nullptr : Texture::Load(url);
}

template <class Pair>
void UpdateOrAppend(QList<Pair>& list, const Pair& pair, TexturePtr Pair::* field) {
    // Only the first entry with the key changes, and of it only the given field. Setting the same
    // slot repeatedly therefore does not lengthen the list.
    for (Pair& entry : list) {
        if (entry.Key == pair.Key) {
            entry.*field = pair.*field;
            return;
        }
    }
    list.append(pair);
}

/// Attribute keys are unique across the kinds: the first entry of a key stays.
template <class T>
void Enter(ValueMap& map, const QList<VfxAttributePair<T>>& pairs) {
    for (const VfxAttributePair<T>& pair : pairs) {
        if (!map.TryAdd(pair.key, StoredValue(pair))) {
            VELog::LogError("An embedded effect names the attribute '" + pair.key +
                            "' twice; the first stays");
        }
    }
}

template <class T>
QString ListText(const QList<T>& list) {
    QStringList items;
    for (const T& item : list) {
        items.append(QString("%1").arg(item));
    }
    return "[" + items.join(", ") + "]";
}

} // namespace

QString ServedListsText(const QList<int>& channels, const QStringList& pairingKeys,
                        const QStringList& templateIds) {
    return Format("Channels = {0}, PairingKeys = {1}, TemplateIds = {2}", ListText(channels),
                  ListText(pairingKeys), ListText(templateIds));
}

Value StoredValue(const VfxBoolAttributePair& pair) {
    return pair.value;
}
Value StoredValue(const VfxFloatAttributePair& pair) {
    return pair.value;
}
Value StoredValue(const VfxFloat2AttributePair& pair) {
    // The decimal sign must not be a comma: 1.5 and 2.5 have to give "1.5,2.5", since "1,5,2,5"
    // would read as four numbers.
    return Format("{0},{1}", pair.value.x, pair.value.y);
}
Value StoredValue(const VfxFloat3AttributePair& pair) {
    return Format("{0},{1},{2}", pair.value.x, pair.value.y, pair.value.z);
}
Value StoredValue(const VfxStringAttributePair& pair) {
    return pair.value;
}
Value StoredValue(const VfxTextureAttributePair& pair) {
    return Value::Box(pair.value);
}
Value StoredValue(const VfxColorAttributePair& pair) {
    return pair.value;
}

VfxDataModelInitializer::Values& VfxDataModelInitializer::Read() const {
    // Once filled, the lists are the only source, so authored entries changed after this point are
    // not seen. The field is mutable because const methods such as GetModel may be the first to
    // need it.
    if (values) {
        return *values;
    }
    Values& read = values.emplace();
    for (const Ref<VfxKeyedEntry>& entry : masks) {
        read.masks.append({ImageKey(entry->key), TextureAt(entry->texture)});
    }
    for (const Ref<VfxKeyedEntry>& entry : images) {
        read.images.append({ImageKey(entry->key), TextureAt(entry->texture)});
    }
    for (const Ref<VfxKeyedEntry>& entry : colors) {
        read.colors.append(
            {ParseEnum<VfxColorDataKey>(entry->key).value_or(VfxColorDataKey::Primary), entry->color});
    }
    for (const Ref<VfxAttributeEntry>& entry : attributes) {
        const QVariant& value = entry->value;
        // The first test that fits decides the kind, and a picture address goes ahead of any
        // value. What no branch names ends as a float: the integer 3 becomes 3.0, and an entry
        // with neither picture nor value becomes 0. A number authored as the text "0.5" stays a
        // text.
        if (!entry->texture.isEmpty()) {
            read.texturePairs.append({entry->key, TextureAt(entry->texture)});
        } else if (value.typeId() == QMetaType::Bool) {
            read.boolPairs.append({entry->key, value.toBool()});
        } else if (value.typeId() == QMetaType::QVector2D) {
            const auto vector = value.value<QVector2D>();
            read.float2Pairs.append({entry->key, Vector2(vector.x(), vector.y())});
        } else if (value.typeId() == QMetaType::QVector3D) {
            const auto vector = value.value<QVector3D>();
            read.float3Pairs.append({entry->key, Vector3(vector.x(), vector.y(), vector.z())});
        } else if (value.typeId() == QMetaType::QColor) {
            read.colorPairs.append({entry->key, value.value<QColor>()});
        } else if (value.typeId() == QMetaType::QString) {
            read.stringPairs.append({entry->key, value.toString()});
        } else {
            read.floatPairs.append({entry->key, value.toFloat()});
        }
    }
    return read;
}

ValueMap VfxDataModelInitializer::AttributeValues() const {
    const Values& read = Read();
    ValueMap map;
    // The order of these calls decides which kind wins a shared key: a bool and a float under the
    // same key leave the bool in the map and log an error. Reordering them would change the
    // surviving value.
    Enter(map, read.boolPairs);
    Enter(map, read.floatPairs);
    Enter(map, read.float2Pairs);
    Enter(map, read.float3Pairs);
    Enter(map, read.texturePairs);
    Enter(map, read.colorPairs);
    Enter(map, read.stringPairs);
    for (const auto& [key, value] : read.externalValues) {
        // Set replaces where TryAdd would keep, so the values of a definition taken over win
        // against the authored ones.
        map.Set(key, value);
    }
    return map;
}

VfxDataModelPtr VfxDataModelInitializer::GetModel(int channel, const QString& templateId,
                                                  const CollectibleVfxDefinitionModelPtr& external) const {
    const Values& read = Read();
    ValueMap attributeValues = AttributeValues();
    float modelIntensity = intensity;
    QList<VfxDataColorPair> modelColors = read.colors;
    // Intensity and colours are replaced whole, attribute values key by key: {a: 1, b: 2} under an
    // external {b: 5} gives {a: 1, b: 5}. Images and masks still come from this record.
    if (external) {
        modelIntensity = external->Intensity();
        modelColors = external->GetColors();
        for (const auto& [key, value] : external->AttributeValues()) {
            attributeValues.Set(key, value);
        }
    }
    const auto definition = std::make_shared<const CollectibleVfxDefinitionModel>(
        templateId, modelIntensity, modelColors, read.images, std::move(attributeValues));
    return std::make_shared<VfxDataModel>(channel, definition, read.masks);
}

void VfxDataModelInitializer::AddFromVfxDefinitionId(const CollectibleVfxDefinitionModel& definition) {
    Values& read = Read();
    intensity = definition.Intensity();
    // Colours are replaced as a list, so those the definition lacks are lost. Attribute values
    // gather instead: a key from an earlier definition stays until a later one names it again.
    read.colors = definition.GetColors();
    for (const auto& [key, value] : definition.AttributeValues()) {
        read.externalValues.Set(key, value);
    }
}

void VfxDataModelInitializer::AddColorPair(const VfxDataColorPair& pair) {
    Values& read = Read();
    for (VfxDataColorPair& entry : read.colors) {
        if (entry.Key == pair.Key) {
            entry.color = pair.color;
            return;
        }
    }
    read.colors.append(pair);
}

void VfxDataModelInitializer::AddMaskPair(const VfxDataTexture2DPair& pair) {
    UpdateOrAppend(Read().masks, pair, &VfxDataTexture2DPair::Texture);
}

void VfxDataModelInitializer::AddImageSamplerPair(const VfxDataTexture2DPair& pair) {
    UpdateOrAppend(Read().images, pair, &VfxDataTexture2DPair::Texture);
}

} // namespace Vexlin::Collectibles
