#include "core/images/L1MemoryCacheImpl.h"
#include "tests/support/engine/EngineTest.h"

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

} // namespace
} // namespace Vexlin
