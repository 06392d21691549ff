/*
 * Exercises three caches: Cache, which trims by count, age and last use; LRUCache, which trims by
 * cost and honours locks; and LRUDiskCache, which keeps files in a folder. Each test fills a cache
 * to just around a limit, moves the clock or a file's access time, and checks which entries are
 * left. EngineTest's clock drives the ages in memory, while the disk cache goes by the access
 * times that SetLastRead writes.
 */
#include "core/caching/Cache.h"
#include "core/caching/LRUCache.h"
#include "core/caching/LRUDiskCache.h"
#include "engine/time/Clock.h"
#include "platform/device/Device.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class Caches : public EngineTest {
protected:
    void Pass(Seconds duration) { StepTime(duration, duration); }

    static void Fill(Cache<int, int>& cache, int first, int last) {
        for (int key = first; key <= last; ++key) {
            cache.Add(key, key);
        }
    }

    static void SetLastRead(const QString& path, TimeSpan ago) {
        // Qt sets a file's times only while the file is open.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime((Clock::UtcNow() - ago).ToQDateTime(), QFile::FileAccessTime);
    }
};

} // namespace

TEST_F(Caches, AFullCacheTrimsInBatchesFromTheLeastRecentlyUsed) {
    Cache<int, int> cache({}, 100, 10);
    Fill(cache, 1, 108);
    cache.Set(0, 0);
    cache.TryGetValue(1);
    EXPECT_EQ(cache.Count(), 109);

    // The limit is 100 with a margin of 10, so 109 entries are still allowed and the 110th trims
    // the cache back to 100. The ten that go are 0 and 2 to 10. Reading saved 1, but Set did not
    // count as a use of 0.
    cache.Add(109, 109);

    EXPECT_EQ(cache.Count(), 100);
    EXPECT_TRUE(cache.ContainsKey(1) && cache.ContainsKey(11));
    EXPECT_FALSE(cache.ContainsKey(0) || cache.ContainsKey(10));
}

TEST_F(Caches, ExpiredEntriesAreHiddenAndGoFirst) {
    Cache<int, int> cache(600, 3, {});
    cache.Add(1, 1);
    Pass(541s);
    cache.Add(2, 2);
    // Entry 1 is 541 seconds old and lives for 600, so it does not have 60 seconds left. Marking
    // it as used does not prolong its life.
    EXPECT_FALSE(cache.ContainsKey(1, 60));
    EXPECT_TRUE(cache.MarkUsUsed(1));
    cache.Add(3, 3);

    Pass(60s);
    EXPECT_EQ(cache.TryGetValue(1), std::nullopt);
    // At 601 seconds entry 1 can no longer be read but still takes up a place. The next Add drops
    // it before 2, although 2 was used less recently.
    EXPECT_EQ(cache.Count(), 3);
    cache.Add(4, 4);
    EXPECT_TRUE(cache.ContainsKey([](int key) { return key == 2; }));
}

TEST_F(Caches, APartialClearSparesWhatWasJustUsed) {
    Cache<int, int> cache({}, {}, {});
    Fill(cache, 1, 4);
    Pass(100s);
    Fill(cache, 5, 10);

    // Five percent of ten entries is half an entry, which rounds down to none. Half would be five,
    // but only four have been idle for 80 seconds. A share above 1 takes the six that are left.
    EXPECT_EQ(cache.Clear(0.05F), 0);
    EXPECT_EQ(cache.Clear(0.5F, 80), 4);
    EXPECT_EQ(cache.Clear(2.0F), 6);
}

TEST_F(Caches, LockedEntriesNeverGiveWay) {
    AllowProblem("Max Cache Size Reached");
    LRUCache<QString, int> cache(100, true);
    QString removed;
    bool clearing = false;
    // What a clearing's announcements see of the cache: every key still there, and the total unchanged.
    QList<std::pair<qint64, bool>> seenWhileClearing;
    cache.RemovedCallback.Add(Lifetime::Forever(), [&](const QString& key, int) {
        removed += key;
        if (clearing) {
            seenWhileClearing.append({cache.TotalCost(), cache.ContainsKey("E") && cache.ContainsKey("A")});
        }
    });
    cache.Insert("A", 1, 40);
    cache.Insert("B", 2, 40);
    cache.Lock("A");

    // A and B cost 80, so C needs room. A is locked, and B goes.
    EXPECT_TRUE(cache.Insert("C", 3, 40));
    // D cannot fit beside the locked A, as 40 + 70 exceeds 100. C has been evicted by then and
    // does not come back.
    EXPECT_FALSE(cache.Insert("D", 4, 70));
    // Inserting A again returns true but keeps its old value 1 and cost 40.
    EXPECT_TRUE(cache.Insert("gone", 0, 0) && cache.Insert("E", 5, 10) && cache.Insert("A", 9, 1));
    EXPECT_EQ(cache.GetAll(), QList<int>({1, 0, 5}));

    cache.Clean();
    clearing = true;
    cache.Clear();
    EXPECT_EQ(removed, "BCgoneEA");
    // The total stays at 40 + 10 through both announcements, so Clear tells of every entry before
    // it removes one. It takes the locked A as well.
    EXPECT_EQ(seenWhileClearing, (QList<std::pair<qint64, bool>>{{50, true}, {50, true}}));
    EXPECT_EQ(cache.TotalCost(), 0);
    EXPECT_FALSE(cache.ContainsKey("A") || cache.ContainsKey("E"));
    EXPECT_TRUE(cache.GetAll().isEmpty());
}

TEST_F(Caches, TheDiskCachePurgesBySizeAndAge) {
    LRUDiskCache cache("files", 10, TimeSpan::FromDays(1));
    cache.Add("older", "1234", false);
    cache.Add("newer", "1234", false);
    SetLastRead(cache.GetPath("older"), TimeSpan::FromHours(2));
    SetLastRead(cache.GetPath("newer"), TimeSpan::FromHours(1));

    // Two files use 8 of 10 bytes. Without the last argument a third is refused; with it, the file
    // read longest ago makes way.
    cache.Add("third", "1234", false);
    EXPECT_TRUE(cache.GetPath("third").isNull());
    cache.Add("third", "1234", true);
    EXPECT_TRUE(cache.GetPath("older").isNull());
    EXPECT_FALSE(cache.GetPath("newer").isNull() || cache.GetPath("third").isNull());

    SetLastRead(cache.GetPath("newer"), TimeSpan::FromDays(2));
    SetLastRead(cache.GetPath("third"), TimeSpan::Zero());
    // Opening the folder again drops what was last read more than a day ago.
    const LRUDiskCache nextRun("files", 10, TimeSpan::FromDays(1));
    EXPECT_TRUE(nextRun.GetPath("newer").isNull());
    EXPECT_FALSE(nextRun.GetPath("third").isNull());
}

TEST_F(Caches, TheDiskCacheStaysInItsFolderAndLeavesStorageFree) {
    // Just 4 bytes may be written before the reserve is touched, so the 5-byte file is refused
    // although the cache itself allows 100.
    Device::Override().availableDiskSpace = LRUDiskCache::DEFAULT_UNWRITABLE_SPACE + 4;
    LRUDiskCache cache("files", 100, TimeSpan::FromDays(1));

    // None of these keys is a plain file name within the folder. Add must ignore them, so Remove
    // finds nothing.
    for (const char* key : {"", "..", "../escaped", "a/b", "a\\b"}) {
        cache.Add(key, "x", true);
        EXPECT_FALSE(cache.Remove(key)) << key;
    }
    cache.Add("tooLarge", "12345", false);
    cache.Add("fits", "1234", false);

    EXPECT_FALSE(QFile::exists(DataFolder::File("escaped")));
    EXPECT_EQ(QDir(DataFolder::File("files")).entryList(QDir::Files), QStringList{"fits"});
}

} // namespace Vexlin::Testing
