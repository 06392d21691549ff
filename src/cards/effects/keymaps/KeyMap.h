#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/controls/Sprite.h"
#include "engine/events/EngineLog.h"
#include "engine/objects/Component.h"
#include "engine/text/Color.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Vexlin {
class Graphic;
class Image;
class SceneObject;
namespace Fields {
class KeyColorPair;
class KeyGameObjectArrayPair;
class KeySpritePair;
} // namespace Fields
} // namespace Vexlin

namespace Vexlin::Collectibles {

namespace KeyMappings {
Q_NAMESPACE
QML_NAMED_ELEMENT(KeyMapping)

/// Which property of the card gives the key.
enum class KeyMapping { Parallel = 0, BorderColor = 1, Boost = 2, Affiliation = 3, League = 4 };
Q_ENUM_NS(KeyMapping)

} // namespace KeyMappings

using KeyMappings::KeyMapping;

/// A component that picks a key from a card (its parallel, border design, team, league or nearest authored
/// boost) and shows the value paired with it on its targets. It is applied once for each card shown.
class KeyMap : public Component {
    Q_OBJECT
    QML_ANONYMOUS

    AUTHORED(Vexlin::Collectibles::KeyMappings::KeyMapping, keyMapped, KeyMapping::Parallel);

public:
    using Component::Component;

    virtual void Apply(const CollectibleModelPtr& model) = 0;

protected:
    using KeyOrder = QStringList;

    /// The card's key; for `Boost`, the authored key nearest to the card's boost.
    QString GetKey(const CollectibleModel& model, const KeyOrder& keys) const;
    /// The authored key whose number lies nearest to `boost`; the first on a tie. Keys are read as numbers in
    /// the invariant form, and one that is not a number is logged and passed over.
    std::optional<QString> NearestBoostKey(const KeyOrder& keys, float boost) const;
};

/// A key map whose value is a `T`. The look-up is built from the pairs on the first `Apply` and kept for the
/// component's life; the first pair of a key wins.
template <class T>
class KeyMapGeneric : public KeyMap {
public:
    using KeyMap::KeyMap;

    void Apply(const CollectibleModelPtr& model) override {
        if (!model) {
            return;
        }
        Initialize();
        const QString key = GetKey(*model, order);
        // A card whose key has no pair keeps what the template shows, rather than an empty colour or sprite.
        const auto found = lookup->constFind(key);
        if (found == lookup->constEnd()) {
            return;
        }
        Setup(found.value());
    }

protected:
    virtual void Setup(const T& value) = 0;
    virtual void Initialize() = 0;

    void Initialize(const QList<std::pair<QString, T>>& keyPairs) {
        if (lookup) {
            return;
        }
        lookup.emplace();
        for (const auto& [key, value] : keyPairs) {
            if (lookup->contains(key)) {
                EngineLog::Warning("Multiple keys found: " + key);
                continue;
            }
            lookup->insert(key, value);
            order.append(key);
        }
    }

private:
    std::optional<QHash<QString, T>> lookup;
    KeyOrder order;
};

/// Colours its graphics by the card's key.
class KeyColorMap : public KeyMapGeneric<Color> {
    Q_OBJECT
    QML_ELEMENT

    AUTHORED_LIST(Graphic, targetGraphics);
    AUTHORED_LIST(Vexlin::Fields::KeyColorPair, keyPairs);

public:
    using KeyMapGeneric::KeyMapGeneric;

protected:
    void Setup(const Color& value) override;
    void Initialize() override;
};

/// Shows a picture on its images by the card's key.
class KeySpriteMap : public KeyMapGeneric<Sprite> {
    Q_OBJECT
    QML_ELEMENT

    AUTHORED_LIST(Image, targetImages);
    AUTHORED_LIST(Vexlin::Fields::KeySpritePair, keyPairs);

public:
    using KeyMapGeneric::KeyMapGeneric;

protected:
    void Setup(const Sprite& value) override;
    void Initialize() override;
};

/// Shows the objects of the card's key in place of the default ones.
class KeyGameObjectMap : public KeyMapGeneric<QList<Ref<SceneObject>>> {
    Q_OBJECT
    QML_ELEMENT

    AUTHORED_LIST(SceneObject, defaultObjects);
    AUTHORED_LIST(Vexlin::Fields::KeyGameObjectArrayPair, keyPairs);

public:
    using KeyMapGeneric::KeyMapGeneric;

protected:
    void Setup(const QList<Ref<SceneObject>>& value) override;
    void Initialize() override;
};

} // namespace Vexlin::Collectibles
