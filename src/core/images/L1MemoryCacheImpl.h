#pragma once

#include "core/images/LRUCache.h"
#include "engine/events/Lifetime.h"
#include "engine/rendering/Texture.h"

#include <QSet>

namespace Vexlin {

/// The first level of the image cache: decoded textures by address, of which only unused ones are evicted.
class L1MemoryCacheImpl : public LifetimeOwner {
public:
    struct Removal {
        int Removed = 0;
        /// How many were unused beforehand.
        int Unused = 0;
    };

    explicit L1MemoryCacheImpl(qint64 size);

    TexturePtr GetFromCache(const QString& url);

    /// True as well for a texture that is already here, under whichever address. False when there is no room,
    /// or the address has another texture, unless that one is its picture decoded smaller than the new one.
    bool SaveToCache(const QString& url, const TexturePtr& newTexture);

    /// Gives the number of entries it had. Textures in use stay with their users.
    int Clear();

    /// Removes this share (0 to 1, rounded up) of the unused textures, the least recently used first.
    Removal RemoveUnused(float percentage);

    qint64 CurrentSize() const { return cache.CurrentSize(); }
    int CurrentCount() const { return cache.CurrentCount(); }
    int ActiveCount() const;

private:
    struct TextureRef {
        qint64 Size() const { return Texture->ByteCost(); }
        /// Whether nobody but the cache holds the texture.
        bool IsUnused() const { return Texture.use_count() == 1; }

        TexturePtr Texture;
    };

    bool Holds(const TexturePtr& texture) const;
    /// Puts `newTexture` in the place of `kept`, the address's texture, where it holds more of the picture.
    bool Replace(const QString& url, TexturePtr kept, const TexturePtr& newTexture);

    Caching::LRUCache<QString, TextureRef> cache;
    /// The textures of the entries, each under one address only: every texture given back is looked for
    /// among them.
    QSet<const Texture*> held;
};

} // namespace Vexlin
