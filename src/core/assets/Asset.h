#pragma once

#include "engine/media/AudioClip.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/rendering/Texture.h"

#include <variant>

namespace Vexlin {

/// Whatever a runtime key can stand for; its file's suffix decides. The first alternative is "nothing".
using AnyAsset = std::variant<std::monostate, ObjectTemplate, TexturePtr, AudioClipPtr>;

// Both throw when there is no such asset, or when it is broken.
AnyAsset ReadAsset(const QString& key);
Task<AnyAsset> ReadAssetAsync(QString key);

/// Points at one asset by its runtime key. Holds are counted for each reference, which its copies share.
class BundleReference {
public:
    BundleReference() = default;
    explicit BundleReference(QString key) : key(std::move(key)), id(++lastId) {}

    const QString& RuntimeKey() const { return key; }
    int Id() const { return id; }

private:
    static inline int lastId = 0;

    QString key;
    int id = 0;
};

} // namespace Vexlin
