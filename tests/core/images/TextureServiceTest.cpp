#include "core/images/TextureService.h"

#include "core/config/ConfigManager.h"
#include "core/config/URLs.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/app/ServerTest.h"
#include "tests/support/app/TestSettings.h"

namespace Vexlin {
namespace {

constexpr auto Images = "assets://images/news/opening_t.jpg";

class TextureServiceTest : public Testing::ServerTest {
protected:
    TextureServiceTest() {
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
    }

    Task<TextureResult> Fetch(const CancellationToken& token = {}) {
        return service.FetchTextureAsync(url, token, true);
    }

    QString Methods() {
        QStringList methods;
        for (const Testing::SandboxRequest& request : sandbox.Requests(Images)) {
            methods.append(request.method);
        }
        return methods.join(' ');
    }

    static const L1MemoryCacheImpl& L1() { return MemoryCacheManager::Instance()->L1Cache(); }

    TextureService& service = *TextureService::Instance();
    const QString url = URLs::GetNewsThumbnailImageSqrUrl("opening");
};

TEST_F(TextureServiceTest, SharesOneDownloadAndCachesItAfterTheLastHolder) {
    {
        const auto first = Fetch();
        const TexturePtr texture = Await(Fetch()).Texture;
        ASSERT_TRUE(texture);
        EXPECT_EQ(first.Result().Texture, texture);

        service.FreeTexture(url, texture, true);
        EXPECT_EQ(L1().CurrentCount(), 0);
        service.FreeTexture(url, texture, true);
        EXPECT_EQ(Fetch().Result().Texture, texture);
    }
    EXPECT_EQ(L1().CurrentCount(), 1);
    EXPECT_EQ(L1().ActiveCount(), 0);

    StepFrames(2);
    MemoryCacheManager::Instance()->Clear(1);
    EXPECT_TRUE(Await(Fetch()).Texture);
    EXPECT_EQ(Methods(), "GET");
}

// The setting is read only once the settings may answer otherwise: it follows each change as it comes, of the
// edition's settings and of a remote source, which wins over them.
TEST_F(TextureServiceTest, CallersShareATextureOnlyWhileTheSettingSaysSo) {
    struct Remote : IConfig {
        std::optional<QString> reuse;
        std::optional<QString> TryGetConfigValue(ConfigSection section, const QString& key) const override {
            return section == ConfigSection::UI && key == "ReuseTextures" ? reuse : std::nullopt;
        }
        QStringList GetConfigKeys(ConfigSection) const override { return {}; }
    } remote;
    const TexturePtr held = Await(Fetch()).Texture;
    ASSERT_TRUE(held);
    const auto shared = [&] { return Await(Fetch()).Texture == held; };
    EXPECT_TRUE(shared());

    Testing::UseSettings("[UI]\nReuseTextures = false");
    EXPECT_FALSE(shared());
    remote.reuse = "true";
    ConfigManager::Initialize(&remote);
    EXPECT_TRUE(shared());
    remote.reuse = "false";
    ConfigManager::SourceChanged();
    EXPECT_FALSE(shared());
    remote.reuse = "true";
    ConfigManager::SourceChanged();
    EXPECT_TRUE(shared());
    ConfigManager::Remove(&remote);
    EXPECT_FALSE(shared());
    EXPECT_EQ(Methods(), "GET");
}

TEST_F(TextureServiceTest, AbortsTheDownloadOnlyWhenEveryCallerHasCancelled) {
    const CancellationSource first;
    const CancellationSource second;
    sandbox.HoldNext(Images);
    const auto firstFetch = Fetch(first.Token());
    const auto secondFetch = Fetch(second.Token());
    StepUntilHeld();

    first.Cancel();
    EXPECT_EQ(firstFetch.Result().Error, "Cancelled");
    EXPECT_TRUE(secondFetch.IsRunning());
    second.Cancel();
    EXPECT_EQ(secondFetch.Result().Error, "Cancelled");

    const CancellationSource third;
    Fetch(third.Token());
    const auto survivor = Fetch();
    third.Cancel();
    EXPECT_TRUE(Await(survivor).Texture);
    EXPECT_EQ(Methods(), "GET GET");
}

// Asked in a frame, the download waits for the frame's end, past the first frame that holds one back as past
// any other: a caller who leaves before then leaves it to the one who stays.
TEST_F(TextureServiceTest, InAFrameTheDownloadThatOneCallerLeavesGoesForTheOneWhoStays) {
    const QObject owner;
    std::vector<Task<TextureResult>> fetches;
    FrameLoop::LateUpdating.Add(&owner, [&] {
        const CancellationSource leaves;
        if (fetches.empty()) {
            fetches.push_back(Fetch(leaves.Token()));
        } else if (fetches.size() == 1) {
            fetches.push_back(Fetch(leaves.Token()));
            fetches.push_back(Fetch());
        } else {
            return;
        }
        leaves.Cancel();
    });
    ASSERT_TRUE(StepUntil([&] { return fetches.size() == 1; }));
    EXPECT_EQ(Await(fetches[0]).Error, "Cancelled");
    ASSERT_TRUE(StepUntil([&] { return fetches.size() == 3; }));
    EXPECT_EQ(Await(fetches[1]).Error, "Cancelled");
    EXPECT_TRUE(Await(fetches[2]).Texture);
    EXPECT_EQ(Methods(), "GET");
}

// The picture is decoded before its answer reaches the main thread, so the frame that takes the answer ends
// the fetch; one given up before then makes no texture and keeps nothing, and the next fetch downloads it
// anew.
TEST_F(TextureServiceTest, TheFrameThatTakesTheAnswerHasThePictureAndOneGivenUpBeforeKeepsNothing) {
    Caching::LRUDiskCache& disk = DiskCacheManager::Instance()->TextureDiskCache();
    const CancellationSource givenUp;
    sandbox.HoldNext(Images);
    const auto cancelled = Fetch(givenUp.Token());
    StepUntilHeld();
    sandbox.ReleaseAnswers();
    givenUp.Cancel();
    EXPECT_EQ(Await(cancelled).Error, "Cancelled");
    StepFrames(2);
    EXPECT_EQ(L1().CurrentCount(), 0);
    EXPECT_FALSE(disk.IsFileInCache(url));

    sandbox.HoldNext(Images);
    const auto fetch = Fetch();
    StepUntilHeld();
    sandbox.ReleaseAnswers();
    StepFrames(1);
    ASSERT_FALSE(fetch.IsRunning());
    EXPECT_TRUE(fetch.Result().Texture);
    StepFrames(1);
    EXPECT_TRUE(disk.IsFileInCache(url));
    EXPECT_EQ(Methods(), "GET GET");
}

TEST_F(TextureServiceTest, ThoseWhoJoinedAFailedFetchTryAgain) {
    sandbox.FailNext(Images);
    const auto first = Fetch();
    EXPECT_TRUE(Await(Fetch()).Texture);
    EXPECT_FALSE(first.Result().Texture);
    EXPECT_FALSE(first.Result().Error.isEmpty());
}

/// Fetches the picture, and asks for it again as soon as that fetch ends, as a card shown anew at once does.
Task<> FetchThenAskAgain(TextureService* service, QString url,
                         std::shared_ptr<QList<Task<TextureResult>>> fetches) {
    const Task<TextureResult> first = service->FetchTextureAsync(url, {}, true);
    fetches->append(first);
    co_await first;
    fetches->append(service->FetchTextureAsync(url, {}, true));
}

// The download's callers resume only once its entry is settled: one who asks again as the picture comes
// shares it, and one who asks again as the download fails starts another.
TEST_F(TextureServiceTest, ACallerWhoAsksAgainAsTheDownloadEndsFindsItSettled) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the download fails" : "the picture comes");
        const std::size_t asked = sandbox.Requests(Images).size();
        if (fails) {
            sandbox.FailNext(Images);
        }
        const auto fetches = std::make_shared<QList<Task<TextureResult>>>();
        Await(FetchThenAskAgain(&service, url, fetches));
        ASSERT_EQ(fetches->size(), 2);
        const TexturePtr first = fetches->first().Result().Texture;
        const Task<TextureResult> again = fetches->last();
        EXPECT_EQ(bool(first), !fails);
        EXPECT_EQ(again.IsRunning(), fails);
        const TexturePtr second = Await(again).Texture;
        ASSERT_TRUE(second);
        if (!fails) {
            EXPECT_EQ(second, first);
            service.FreeTexture(url, first, false);
        }
        service.FreeTexture(url, second, false);
        EXPECT_EQ(sandbox.Requests(Images).size() - asked, fails ? 2u : 1u);

        MemoryCacheManager::Instance()->Clear(1);
        Await(DiskCacheManager::Instance()->TextureDiskCache().Empty());
        StepFrames(2);
    }
}

// A picture decoded smaller for those who show it small never goes to one who shows it larger, from the
// shared entry, a download under way or the memory cache. Asked for within one frame, both share one download
// decoded for the larger; asked for later, the larger is decoded anew from the bytes that memory keeps, and
// serves the small from then on.
TEST_F(TextureServiceTest, APictureDecodedSmallServesNobodyWhoShowsItLarger) {
    const auto fetchAt = [this](QSize shownAt) {
        return service.FetchTextureAsync(url, {}, true, false, shownAt);
    };
    const auto forgetAll = [this] {
        MemoryCacheManager::Instance()->Clear(1);
        Await(DiskCacheManager::Instance()->TextureDiskCache().Empty());
        StepFrames(2);
    };
    const TexturePtr first = Await(Fetch()).Texture;
    ASSERT_TRUE(first);
    const QSize whole = first->Size();
    const QSize small(whole.width() / 4, whole.height() / 4);
    service.FreeTexture(url, first, false);
    forgetAll();

    {
        SCOPED_TRACE("in one frame");
        const auto smallFirst = fetchAt(small);
        const auto wholeToo = Fetch();
        const TexturePtr shared = Await(smallFirst).Texture;
        ASSERT_TRUE(shared);
        EXPECT_EQ(Await(wholeToo).Texture, shared);
        EXPECT_EQ(shared->Size(), whole);
        service.FreeTexture(url, shared, false);
        service.FreeTexture(url, shared, false);
        forgetAll();
    }
    {
        SCOPED_TRACE("one after the other");
        const TexturePtr smaller = Await(fetchAt(small)).Texture;
        ASSERT_TRUE(smaller);
        EXPECT_EQ(smaller->Size(), small);
        EXPECT_EQ(Await(fetchAt(small)).Texture, smaller);
        const TexturePtr larger = Await(Fetch()).Texture;
        ASSERT_TRUE(larger);
        EXPECT_EQ(larger->Size(), whole);
        EXPECT_EQ(Await(fetchAt(small)).Texture, larger) << "the larger serves the small now";

        // The memory cache keeps the larger, whichever is given back last.
        service.FreeTexture(url, larger, true);
        service.FreeTexture(url, larger, true);
        service.FreeTexture(url, smaller, true);
        service.FreeTexture(url, smaller, true);
        EXPECT_EQ(MemoryCacheManager::Instance()->FetchDecoded(url), larger);
        EXPECT_EQ(Await(Fetch()).Texture, larger);
        service.FreeTexture(url, larger, true);
    }
    {
        SCOPED_TRACE("the small one alone in memory");
        MemoryCacheManager::Instance()->ClearL1(1);
        const TexturePtr smaller = Await(fetchAt(small)).Texture;
        service.FreeTexture(url, smaller, true);
        ASSERT_EQ(MemoryCacheManager::Instance()->FetchDecoded(url), smaller);
        const TexturePtr larger = Await(Fetch()).Texture;
        ASSERT_TRUE(larger);
        EXPECT_EQ(larger->Size(), whole);
    }
    EXPECT_EQ(Methods(), "GET GET GET");
}

TEST_F(TextureServiceTest, NeverKeepsWhatIsNoImage) {
    Caching::LRUDiskCache& disk = DiskCacheManager::Instance()->TextureDiskCache();
    disk.Add(url, "half a file");
    StepFrames(2);
    sandbox.AnswerNext(Images, "no image either");
    ExpectProblem("TextureService fetch");
    EXPECT_EQ(Await(Fetch()).Error, "Unknown error");
    StepFrames(2);
    EXPECT_FALSE(disk.IsFileInCache(url));

    EXPECT_TRUE(Await(Fetch()).Texture);
    StepFrames(2);
    EXPECT_TRUE(Texture::Decode(Await(disk.Read(url))));
}

TEST_F(TextureServiceTest, APictureKeptAsDownloadedIsDecodedOffTheMainThread) {
    service.FreeTexture(url, Await(Fetch()).Texture, true);
    StepFrames(2);
    Await(DiskCacheManager::Instance()->TextureDiskCache().Empty());
    MemoryCacheManager::Instance()->ClearL1(1);
    ASSERT_EQ(L1().CurrentCount(), 0);

    const CancellationSource givenUp;
    const auto cancelled = Fetch(givenUp.Token());
    EXPECT_TRUE(cancelled.IsRunning());
    givenUp.Cancel();
    EXPECT_EQ(Await(cancelled).Error, "Cancelled");
    StepFrames(2);

    const auto kept = Fetch();
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_TRUE(Await(kept).Texture);
    EXPECT_EQ(Methods(), "GET");
}

TEST_F(TextureServiceTest, TheSameContentUnderAnotherAddressCostsOnlyAHead) {
    service.FreeTexture(url, Await(service.FetchHashedTextureAsync(url, {})).Texture, true);
    const QString twin = url + "?copy";
    for (int round = 0; round < 2; ++round) {
        service.FreeTexture(twin, Await(service.FetchHashedTextureAsync(twin, {})).Texture, true);
    }

    EXPECT_EQ(Methods(), "HEAD GET HEAD");
    EXPECT_EQ(service.HashedTextureFoundCount(), 2);
    EXPECT_EQ(L1().CurrentCount(), 1);
    EXPECT_EQ(L1().ActiveCount(), 0);
}

} // namespace
} // namespace Vexlin
