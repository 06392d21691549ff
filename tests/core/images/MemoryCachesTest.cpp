#include "core/images/L1MemoryCacheImpl.h"
#include "tests/support/engine/EngineTest.h"

#include <QBuffer>

namespace Vexlin {
namespace {

struct Block {
    qint64 Size() const { return bytes; }

    qint64 bytes = 0;
};

class SizedCache : public testing::Test, public LifetimeOwner {
protected:
    SizedCache() {
        cache.OnEvictCallback.Add(this, [this](char key, const Block&) { evicted += key; });
        cache.TryPut('A', {60});
        cache.TryPut('B', {30});
    }

    std::string Order() const {
        std::string keys;
        for (const auto& item : cache.Items()) {
            keys += item.Key;
        }
        return keys;
    }

    Caching::LRUCache<char, Block> cache{100};
    std::string evicted;
};

TEST_F(SizedCache, EvictsWhatWasUsedLongestAgo) {
    ASSERT_TRUE(cache['A']);
    EXPECT_TRUE(cache.TryPut('C', {20}));
    EXPECT_EQ(Order(), "CA");
    EXPECT_EQ(cache.CurrentSize(), 80);

    EXPECT_TRUE(cache.TryPut('A', {90}));
    EXPECT_EQ(Order(), "A");
    EXPECT_EQ(cache.CurrentSize(), 90);
    EXPECT_EQ(evicted, "BC");
}

TEST_F(SizedCache, RefusesRatherThanEvictWhatIsSpared) {
    EXPECT_FALSE(cache.TryPut('C', {101}));
    EXPECT_FALSE(cache.TryPut('C', {20}, [](const Block&) { return false; }));
    EXPECT_EQ(Order(), "BA");

    EXPECT_TRUE(cache.TryPut('C', {20}, [](const Block& block) { return block.bytes != 60; }));
    EXPECT_EQ(Order(), "CA");
}

using TextureCache = Testing::EngineTest;

TEST_F(TextureCache, LetsOnlyUnusedTexturesGo) {
    const auto newTexture = [] { return Texture::FromImage(QImage(8, 8, QImage::Format_RGB32)); };
    const TexturePtr inUse = newTexture();
    L1MemoryCacheImpl cache(4 * inUse->ByteCost());
    cache.SaveToCache("in use", inUse);
    for (const char* url : {"a", "b", "c", "d"}) {
        EXPECT_TRUE(cache.SaveToCache(url, newTexture()));
    }
    EXPECT_FALSE(cache.GetFromCache("a"));

    const auto [removed, unused] = cache.RemoveUnused(0.5F);
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(unused, 3);
    EXPECT_TRUE(cache.GetFromCache("d"));
    EXPECT_EQ(cache.GetFromCache("in use"), inUse);
}

TEST_F(TextureCache, KnowsWhichTexturesItHoldsAsTheyComeAndGo) {
    const auto newTexture = [] { return Texture::FromImage(QImage(8, 8, QImage::Format_RGB32)); };
    const TexturePtr lent = newTexture();
    L1MemoryCacheImpl cache(2 * lent->ByteCost());
    EXPECT_TRUE(cache.SaveToCache("own", lent));
    // Lent out for an address of the same content, it comes back to its own entry.
    EXPECT_TRUE(cache.SaveToCache("twin", lent));
    EXPECT_EQ(cache.CurrentCount(), 1);

    // Evicted to make room, a texture is let go once, and its address is free again.
    std::weak_ptr<Texture> evicted;
    {
        const TexturePtr unused = newTexture();
        evicted = unused;
        EXPECT_TRUE(cache.SaveToCache("first", unused));
    }
    EXPECT_TRUE(cache.SaveToCache("second", newTexture()));
    EXPECT_TRUE(evicted.expired());
    EXPECT_FALSE(cache.GetFromCache("first"));
    const TexturePtr again = newTexture();
    EXPECT_TRUE(cache.RemoveUnused(1).Removed == 1 && cache.SaveToCache("first", again));
    EXPECT_EQ(cache.GetFromCache("first"), again);

    // Emptied, the cache holds the lent texture nowhere, so that it is kept anew under the address given.
    cache.Clear();
    EXPECT_TRUE(cache.SaveToCache("twin", lent));
    EXPECT_EQ(cache.CurrentCount(), 1);
    EXPECT_EQ(cache.GetFromCache("twin"), lent);
}

// An address's picture decoded small gives way to a larger one given back under it, never the other way; a
// texture that another address's entry holds stays there alone.
TEST_F(TextureCache, KeepsTheLargerOfAnAddresssTwoPictures) {
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer file;
    picture.save(&file, "PNG");
    const auto decodedFor = [&file](QSize shownAt) {
        return Texture::FromDecoded(
            Texture::DecodeOnThisWorker(file.data(), std::make_shared<DecodeSize>(shownAt)));
    };
    const TexturePtr eighth = decodedFor({8, 8});
    const TexturePtr half = decodedFor({32, 32});
    const TexturePtr whole = decodedFor({});
    ASSERT_EQ(eighth->Size(), QSize(8, 8));
    ASSERT_EQ(half->Size(), QSize(32, 32));
    L1MemoryCacheImpl cache(8 * whole->ByteCost());

    EXPECT_TRUE(cache.SaveToCache("a", eighth));
    EXPECT_TRUE(cache.SaveToCache("a", half));
    EXPECT_EQ(cache.GetFromCache("a"), half);
    EXPECT_FALSE(cache.SaveToCache("a", eighth));
    EXPECT_TRUE(cache.SaveToCache("a", whole));
    EXPECT_FALSE(cache.SaveToCache("a", half));
    EXPECT_EQ(cache.GetFromCache("a"), whole);
    EXPECT_EQ(cache.CurrentCount(), 1);

    // Lent to a twin address that has its own smaller picture, the whole one comes back to its own entry.
    EXPECT_TRUE(cache.SaveToCache("twin", eighth));
    EXPECT_FALSE(cache.SaveToCache("twin", whole));
    EXPECT_EQ(cache.GetFromCache("twin"), eighth);
    EXPECT_EQ(cache.CurrentCount(), 2);
}

} // namespace
} // namespace Vexlin
