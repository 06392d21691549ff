/*
 * Turns a card into one of the authored keys and puts that key's value on the map's targets. The
 * template's Apply calls the pair-collecting Initialize of the concrete map, then GetKey, then
 * Setup if the look-up holds the key. The concrete maps differ in how they turn authored pairs
 * into values and in what Setup writes to. Null pairs and null targets are passed over, so a gap
 * in an authored list does no harm to the rest.
 */
#include "cards/effects/keymaps/KeyMap.h"

#include "engine/controls/Graphic.h"
#include "engine/controls/Image.h"
#include "engine/objects/SceneObject.h"
#include "ui/fields/KeyPairs.h"

#include <cmath>
#include <limits>

namespace Vexlin::Collectibles {
namespace {

/// Two boosts that differ only by the rounding of single precision.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance is a millionth of the larger number, so 1.5 accepts a difference below
    // 0.0000015. The tiny floor matters for two zeros: the scale is then 0, and the strict
    // comparison would reject equal numbers without it.
    return std::fabs(a - b) < std::max(1e-6F * scale, std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace

QString KeyMap::GetKey(const CollectibleModel& model, const KeyOrder& keys) const {
    switch (keyMapped) {
    case KeyMapping::Parallel:
        return model.ParallelId();
    case KeyMapping::BorderColor:
        return model.BorderKey();
    // A card without an affiliation yields an empty key, which finds a value only if a pair was
    // authored with an empty key.
    case KeyMapping::Affiliation: {
        const auto affiliation = model.Affiliation();
        return affiliation ? affiliation->Name() : QString();
    }
    case KeyMapping::League: {
        const auto league = model.League();
        return league ? league->Name : QString();
    }
    case KeyMapping::Boost:
        return NearestBoostKey(keys, model.CalculatedBoost()).value_or(QString());
    }
    return {};
}

std::optional<QString> KeyMap::NearestBoostKey(const KeyOrder& keys, float boost) const {
    // The key itself is kept with its number: writing the number back as text would miss a key authored as
    // "1.50", and the device's number format must not decide what a key means.
    QList<std::pair<float, QString>> numbers;
    for (const QString& key : keys) {
        bool parsed = false;
        const float number = key.trimmed().toFloat(&parsed);
        if (!parsed) {
            EngineLog::Error(
                QStringLiteral("KeyMap on %1 (of type%2)has keys that cant be converted to float : %3")
                    .arg(SceneObject::Of(const_cast<KeyMap*>(this))->Name(),
                         QString::fromLatin1(metaObject()->className()), key));
            continue;
        }
        numbers.append({number, key});
    }
    if (numbers.isEmpty()) {
        return std::nullopt;
    }
    // The strict comparison keeps the earlier number on equal distance. With keys "1.50" and "2.0"
    // and a boost of 1.6, the distances are 0.1 and 0.4, so 1.5 stays the nearest and "1.50" is
    // returned as authored.
    float nearest = numbers.first().first;
    for (const auto& [number, key] : numbers) {
        if (std::fabs(number - boost) < std::fabs(nearest - boost)) {
            nearest = number;
        }
    }
    for (const auto& [number, key] : numbers) {
        if (Approximately(number, nearest)) {
            return key;
        }
    }
    return std::nullopt;
}

void KeyColorMap::Setup(const Color& value) {
    for (const Ref<Graphic>& graphic : targetGraphics) {
        if (graphic) {
            graphic->SetColor(value);
        }
    }
}

void KeyColorMap::Initialize() {
    QList<std::pair<QString, Color>> pairs;
    for (const Ref<Fields::KeyColorPair>& pair : keyPairs) {
        if (pair) {
            pairs.append({pair->key, Color(pair->color)});
        }
    }
    KeyMapGeneric::Initialize(pairs);
}

void KeySpriteMap::Setup(const Sprite& value) {
    for (const Ref<Image>& image : targetImages) {
        if (image) {
            image->SetSprite(value);
        }
    }
}

void KeySpriteMap::Initialize() {
    QList<std::pair<QString, Sprite>> pairs;
    for (const Ref<Fields::KeySpritePair>& pair : keyPairs) {
        if (pair) {
            pairs.append({pair->key, Sprite::Load(pair->sprite)});
        }
    }
    KeyMapGeneric::Initialize(pairs);
}

void KeyGameObjectMap::Setup(const QList<Ref<SceneObject>>& value) {
    if (defaultObjects.Items().isEmpty()) {
        return;
    }
    // The defaults are hidden before the key's objects are shown, so an object in both lists ends
    // up visible. In the reverse order it would end up hidden.
    for (const Ref<SceneObject>& object : defaultObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
    for (const Ref<SceneObject>& object : value) {
        if (object) {
            object->SetActive(true);
        }
    }
}

void KeyGameObjectMap::Initialize() {
    QList<std::pair<QString, QList<Ref<SceneObject>>>> pairs;
    for (const Ref<Fields::KeyGameObjectArrayPair>& pair : keyPairs) {
        if (!pair) {
            continue;
        }
        QList<Ref<SceneObject>> objects;
        for (const Ref<SceneObject>& object : pair->gameObjects) {
            objects.append(object);
        }
        pairs.append({pair->key, objects});
    }
    KeyMapGeneric::Initialize(pairs);
}

} // namespace Vexlin::Collectibles
