#include "core/images/LRUDiskCache.h"

#include "engine/tasks/Workers.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

#include <atomic>
#include <thread>

namespace {

/// The thread whose look-ups on the disk are counted, and how many it made. Qt asks whether a file is there
/// with access().
std::atomic<std::thread::id> countedThread;
std::atomic<int> countedLookUps = 0;

} // namespace

extern "C" int access(const char* path, int mode) {
    using Access = int (*)(const char*, int);
    static const auto system = reinterpret_cast<Access>(dlsym(RTLD_NEXT, "access"));
    if (std::this_thread::get_id() == countedThread.load()) {
        ++countedLookUps;
    }
    return system(path, mode);
}

namespace Vexlin {
namespace {

class ImageDiskCache : public Testing::EngineTest {
protected:
    /// Gives the medium mode one megabyte and the high mode two.
    static void UseSmallModes() {
        Testing::UseSettings("[Cache]\nMediumCacheModeSize = 1\nHighCacheModeSize = 2");
    }

    /// Adds "a", "b" and "c", so many bytes each, and lets their writes end.
    void AddThree(Caching::LRUDiskCache& cache, int bytes) {
        for (const char* key : {"a", "b", "c"}) {
            cache.Add(key, QByteArray(bytes, 'x'));
        }
        StepFrames(2);
    }
};

TEST_F(ImageDiskCache, KeepsEveryKeyApartAndInsideItsFolder) {
    Caching::LRUDiskCache cache("Images", CacheMode::Medium);
    // Among them, keys that differ only where one has a question mark and the others a lone half of a pair,
    // which Qt's UTF-8 writes as one.
    const QString high(QChar(0xd800));
    const QString low(QChar(0xdc00));
    const QStringList keys = {
        "https://a.test/1/card.png", "https://a.test/2/card.png",       "https://a.test/..",
        "https://a.test/?.png",      "https://a.test/" + high + ".png", "https://a.test/" + low + ".png"};
    const auto contentOf = [](qsizetype index) { return "file " + QByteArray::number(index); };
    for (qsizetype index = 0; index < keys.size(); ++index) {
        cache.Add(keys[index], contentOf(index));
        cache.Add(keys[index], "never overwritten");
    }
    StepFrames(2);

    for (qsizetype index = 0; index < keys.size(); ++index) {
        EXPECT_EQ(Await(cache.Read(keys[index])), contentOf(index)) << index;
    }
    EXPECT_EQ(QDir(DataFolder::File("Images")).entryList(QDir::Files).size(), keys.size());
    EXPECT_EQ(cache.TotalSize(), keys.size() * contentOf(0).size());

    Await(cache.Empty());
    EXPECT_EQ(cache.TotalSize(), 0);
    EXPECT_FALSE(cache.IsFileInCache(keys[0]));
}

// A file still being written as the cache is emptied goes with the others, and none is added meanwhile: the
// folder and what the cache knows of it agree once it is empty.
TEST_F(ImageDiskCache, EmptyingTakesTheFilesStillBeingWritten) {
    Caching::LRUDiskCache cache("Images", CacheMode::Medium);
    for (int round = 0; round < 20; ++round) {
        cache.Add("written", QByteArray(64 * 1024, 'x'));
        const Task<> emptied = cache.Empty();
        cache.Add("added meanwhile", "x");
        Await(emptied);
        StepFrames(2);
        ASSERT_TRUE(QDir(DataFolder::File("Images")).entryList(QDir::Files).isEmpty()) << round;
        ASSERT_FALSE(cache.IsFileInCache("written")) << round;
        ASSERT_FALSE(cache.IsFileInCache("added meanwhile")) << round;
        ASSERT_EQ(cache.TotalSize(), 0) << round;
    }
}

// Files are named by the SHA-256 of their keys, as earlier runs named them, however many keys the cache has
// been asked about and however often: it keeps the names of those asked about lately.
TEST_F(ImageDiskCache, NamesEachFileByTheDigestOfItsKeyHoweverOftenItIsAskedAbout) {
    Caching::LRUDiskCache cache("Images", CacheMode::Medium);
    const QString folder = DataFolder::File("Images") + '/';
    const auto digested = [&](const QString& key) {
        return folder + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    };
    int misnamed = 0;
    for (int round = 0; round < 2; ++round) {
        for (int card = 0; card < 1500; ++card) {
            const QString key = "https://a.test/card-" + QString::number(card) + "_lg.jpg";
            misnamed += cache.IsFileInCache(key) || cache.GetPath(key) != digested(key) ? 1 : 0;
        }
    }
    EXPECT_EQ(misnamed, 0);
    // Keys that are empty, of many blocks of the digest, or not ASCII (with a pair of halves).
    const QString oddKeys[] = {"", QString(100'003, 'k'), "https://a.test/\u00e9\U0001F0A1"};
    for (const QString& key : oddKeys) {
        EXPECT_EQ(cache.GetPath(key), digested(key)) << key.size();
    }

    // A key asked about, then written, and one written first, then asked about.
    const QString asked = "https://a.test/card-7_lg.jpg";
    ASSERT_FALSE(cache.IsFileInCache(asked));
    cache.Add(asked, "asked");
    cache.Add("https://a.test/é", "new");
    StepFrames(2);
    EXPECT_TRUE(QFile::exists(digested(asked)));
    EXPECT_TRUE(QFile::exists(digested("https://a.test/é")));
    EXPECT_TRUE(cache.IsFileInCache(asked));
    EXPECT_TRUE(cache.IsFileInCache("https://a.test/é"));
}

// The names of files that earlier releases wrote, worked out apart from the app: the hex of the SHA-256 of
// each key's UTF-8. A lone half of a pair, which they wrote as a question mark, takes the three bytes of its
// code point (so the key "?" keeps the file that a lone half's key shared with it).
TEST_F(ImageDiskCache, FindsTheFilesThatEarlierReleasesNamed) {
    struct Named {
        QString key;
        const char* name;
    };
    const Named named[] = {
        {"https://zezezuve.assets.vexlin.test/entities/cards/card-12_head.jpg?v=3",
         "dada94cbd25f82491fcb7f89700724a79bc9d117e0dd286c6712d15c7cb1c363"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"https://a.test/\u00e9\U0001F0A1",
         "39cd8de00303671a9d61a558f2d54804c1629687fb12b6ec616ade691a494532"},
        {"?", "8a8de823d5ed3e12746a62ef169bcf372be0ca44f0a1236abc35df05d96928e1"},
        {QString(QChar(0xd800)), "91a681b998555fb475479817b126c94e57e52011fa1842c5d188795a4a05226b"},
        {"a" + QString(QChar(0xdc00)) + QChar(0xd800) + "b",
         "59a740667a706abd1ecbc8ba817d40e4f27e334bdedccd018c1543bef3780dd9"},
        {"x" + QString(QChar(0xd83d)), "1ab59e13d16333af9701315640edec807b1eb6892a1fcf2132eeb7a6068900a4"},
        // A whole pair keeps its four bytes beside a lone half.
        {"https://a.test/\u00e9\U0001F0A1" + QString(QChar(0xdfff)),
         "2681751df173fe0a4306e0cc8b08f6a448ce48622343aff9efc00adc584655a0"},
        {QString(100'003, 'k'), "3706a6faf21df82fc1a7a6d289e6197bd87527cfbf4604731e80e33a8b8b19d0"},
        {QString(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    };
    const QString folder = DataFolder::File("Images") + '/';
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Named& file : named) {
        QFile written(folder + file.name);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        ASSERT_EQ(written.write(file.name), 64);
    }

    Caching::LRUDiskCache cache("Images", CacheMode::Medium);
    for (const Named& file : named) {
        EXPECT_EQ(cache.GetPath(file.key), folder + file.name) << file.key.size();
        EXPECT_TRUE(cache.IsFileInCache(file.key)) << file.key.size();
        EXPECT_EQ(Await(cache.Read(file.key)), file.name) << file.key.size();
    }
}

TEST_F(ImageDiskCache, ASmallerModePurgesWhatWasReadLongestAgo) {
    UseSmallModes();
    Caching::LRUDiskCache cache("Images", CacheMode::High);
    AddThree(cache, 400'000);
    for (const char* key : {"b", "c", "a"}) {
        Await(cache.Read(key));
        StepTime(2s);
    }

    ExpectProblem("total file size");
    cache.ChangeMode(CacheMode::Medium);
    cache.Add("during the purge", "x");
    StepFrames(5);

    EXPECT_FALSE(cache.IsFileInCache("b"));
    EXPECT_FALSE(cache.IsFileInCache("during the purge"));
    EXPECT_EQ(cache.TotalSize(), 800'000);
}

TEST_F(ImageDiskCache, KnowsTheFilesOfItsFolderAndForgetsOneDeletedBehindItsBack) {
    {
        Caching::LRUDiskCache earlier("Images", CacheMode::Medium);
        earlier.Add("kept", "a");
        earlier.Add("deleted", "b");
        StepFrames(2);
    }
    Caching::LRUDiskCache cache("Images", CacheMode::Medium);
    EXPECT_TRUE(cache.IsFileInCache("kept"));
    ASSERT_TRUE(cache.IsFileInCache("deleted"));

    ASSERT_TRUE(QFile::remove(cache.GetPath("deleted")));
    EXPECT_TRUE(Await(cache.Read("deleted")).isEmpty());
    EXPECT_FALSE(Await(cache.Remove("deleted")));
    EXPECT_FALSE(cache.IsFileInCache("deleted"));

    EXPECT_TRUE(Await(cache.Remove("kept")));
    EXPECT_FALSE(cache.IsFileInCache("kept"));
    cache.Add("again", "c");
    EXPECT_FALSE(cache.IsFileInCache("again"));
    StepFrames(2);
    EXPECT_TRUE(cache.IsFileInCache("again"));
}

TEST_F(ImageDiskCache, AddsWithoutLookingAtTheDiskFromTheThreadThatAddsAndKeepsAFileThatIsThere) {
    Caching::LRUDiskCache cache("Images", CacheMode::Medium);
    QFile placed(cache.GetPath("placed behind its back"));
    ASSERT_TRUE(placed.open(QIODevice::WriteOnly));
    ASSERT_EQ(placed.write("earlier"), 7);
    placed.close();

    countedThread = std::this_thread::get_id();
    cache.Add("placed behind its back", "later");
    cache.Add("new", "new");
    cache.Add("new", "again");
    countedThread = std::thread::id();
    EXPECT_EQ(countedLookUps, 0);
    StepFrames(2);

    EXPECT_EQ(Await(cache.Read("placed behind its back")), "earlier");
    EXPECT_FALSE(cache.IsFileInCache("placed behind its back"));
    EXPECT_EQ(Await(cache.Read("new")), "new");
    EXPECT_TRUE(cache.IsFileInCache("new"));
    EXPECT_EQ(cache.TotalSize(), 3);
}

TEST_F(ImageDiskCache, AnAddOfAKeyThatHasAFileStartsNoPurgeWhenTheCacheIsOverItsLimit) {
    UseSmallModes();
    Caching::LRUDiskCache cache("Images", CacheMode::High);
    AddThree(cache, 800'000);
    ASSERT_EQ(cache.TotalSize(), 2'400'000);

    cache.Add("a", "other");
    StepFrames(5);
    EXPECT_EQ(cache.TotalSize(), 2'400'000);
    for (const char* key : {"a", "b", "c"}) {
        EXPECT_TRUE(cache.IsFileInCache(key)) << key;
    }

    ExpectProblem("total file size");
    cache.Add("new", "x");
    StepFrames(5);
    EXPECT_FALSE(cache.IsFileInCache("new"));
    EXPECT_EQ(cache.TotalSize(), 1'600'000);
}

} // namespace
} // namespace Vexlin
