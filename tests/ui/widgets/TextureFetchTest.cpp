/*
 * Fetches a news picture from a sandboxed server and checks what the image shows, which error
 * comes back and whether the memory cache gets its picture back. A fetch is given its address by
 * Init, started by FetchAsync and ended by Cleanup. To catch a fetch midway, tests have the
 * sandbox hold the next answer, step until it is held, act, and release it before they await the
 * result.
 */
#include "ui/widgets/images/TextureFetchAsync.h"

#include "core/assets/TextureManager.h"
#include "core/config/SceneNames.h"
#include "core/config/URLs.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "engine/controls/RawImage.h"
#include "engine/objects/Scenes.h"
#include "tests/support/app/ServerTest.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin {
namespace {

constexpr auto Images = "assets://images/news/opening_t.jpg";
constexpr auto Placeholder = "qrc:/ui/design/images/placeholder.png";

class TextureFetchTest : public Testing::ServerTest {
protected:
    TextureFetchTest() {
        // The managers are started one after another before a test body runs. GivenBack, for one,
        // reads the memory cache through its Instance.
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(TextureManager::Create()->StartupAsync());
    }

    /// An image with a fetch on it, with the placeholder or without one.
    Ref<TextureFetchAsync> MakeFetch(bool withPlaceholder = true) {
        const Ref<SceneObject> image = Instantiate(
            QString("RawImage { width: 100; height: 100; TextureFetchAsync { loadingTexture: \"%1\" } }")
                .arg(withPlaceholder ? Placeholder : ""));
        return image->GetComponent<TextureFetchAsync>();
    }

    /// Whether the picture went back to the memory cache, with nobody holding it.
    static bool GivenBack() {
        const L1MemoryCacheImpl& cache = MemoryCacheManager::Instance()->L1Cache();
        // One picture is cached and none is in use. This fits tests that have fetched a single
        // address, as a second picture would make the count 2.
        return cache.CurrentCount() == 1 && cache.ActiveCount() == 0;
    }

    const QString url = URLs::GetNewsThumbnailImageSqrUrl("opening");
};

TEST_F(TextureFetchTest, ShowsThePlaceholderThenThePictureAndGivesItBack) {
    const Ref<TextureFetchAsync> fetch = MakeFetch();
    const Ref<RawImage> image = fetch->Target();
    EXPECT_EQ(image->GetTexture(), Texture::Load(QUrl(Placeholder)));

    fetch->Init(url, {});
    {
        // The block ends the life of result before GivenBack is asked below, so its texture cannot
        // count as still held.
        const TextureResult result = Await(fetch->FetchAsync(true));
        ASSERT_TRUE(result.Texture);
        EXPECT_TRUE(result.Error.isEmpty());
        EXPECT_EQ(image->GetTexture(), result.Texture);
        EXPECT_EQ(result.Texture->objectName(), url);
        EXPECT_TRUE(fetch->IsTextureValid());

        // The same address again keeps the picture, and asks nobody for it.
        fetch->Init(url, {});
        EXPECT_EQ(Await(fetch->Fetch()), result.Texture);
        EXPECT_EQ(sandbox.Requests(Images).size(), 1U);
    }

    fetch->Cleanup();
    EXPECT_EQ(image->GetTexture(), Texture::Load(QUrl(Placeholder)));
    EXPECT_TRUE(fetch->Url().isEmpty());
    EXPECT_TRUE(GivenBack());
    // With the address gone there is nothing to fetch, so the result comes without a texture.
    EXPECT_EQ(Await(fetch->FetchAsync(true)).Texture, nullptr);
}

TEST_F(TextureFetchTest, OfThreeQuickFetchesOnlyTheLastDownloads) {
    const Ref<TextureFetchAsync> fetch = MakeFetch();
    fetch->Init(url, {});
    sandbox.HoldNext(Images);
    const auto first = fetch->FetchAsync(true);
    // The first request must be under way before the others come, or it could not be cancelled in
    // the middle.
    StepUntilHeld();
    const auto second = fetch->FetchAsync(true);
    const auto third = fetch->FetchAsync(true);
    sandbox.ReleaseAnswers();

    // The first had begun its request, so its error names the address.
    EXPECT_EQ(Await(first).Error, QString("Could not fetch '%1' because the request was cancelled").arg(url));
    // The second was still waiting for the first to end when the third came, so it never began its own.
    EXPECT_EQ(Await(second).Error, "Cancelled");
    EXPECT_EQ(Await(third).Texture, fetch->Target()->GetTexture());
    // The first and the third request reached the server, the second did not.
    EXPECT_EQ(sandbox.Requests(Images).size(), 2U);
}

TEST_F(TextureFetchTest, AFailedDownloadKeepsThePlaceholderAndSaysWhy) {
    const Ref<TextureFetchAsync> fetch = MakeFetch();
    fetch->Init(url, {});
    // The failing answer and the problem it raises are both announced before the fetch starts.
    sandbox.FailNext(Images, 404);
    ExpectProblem("Failed to fetch");

    const TextureResult result = Await(fetch->FetchAsync(true));
    EXPECT_FALSE(result.Texture);
    EXPECT_TRUE(result.Error.startsWith(QString("Failed to fetch '%1' because of an error: ").arg(url)))
        << result.Error.toStdString();
    EXPECT_EQ(fetch->Target()->GetTexture(), Texture::Load(QUrl(Placeholder)));
    EXPECT_FALSE(fetch->IsTextureValid());
}

TEST_F(TextureFetchTest, WithoutAPlaceholderTheImageStaysInvisibleUntilThePictureComes) {
    const Ref<TextureFetchAsync> fetch = MakeFetch(false);
    const Ref<RawImage> image = fetch->Target();
    EXPECT_EQ(image->GetColor().a, 0);
    // Without an address the fetch ends with neither a picture nor an error, and the image must
    // stay invisible.
    EXPECT_EQ(Await(fetch->FetchAsync(true)).Error, QString());
    EXPECT_EQ(image->GetColor().a, 0);

    fetch->Init(url, {});
    EXPECT_TRUE(Await(fetch->FetchAsync(true)).Texture);
    EXPECT_EQ(image->GetColor().a, 1);
}

TEST_F(TextureFetchTest, GivesBackWhatItFetchedWhereverItWent) {
    // Cancelled on arrival: nobody shows it, so nobody holds it.
    const Ref<TextureFetchAsync> fetch = MakeFetch();
    fetch->Init(url, {});
    sandbox.HoldNext(Images);
    const auto pending = fetch->FetchAsync(true);
    StepUntilHeld();
    // Cleanup comes while the answer is held, so the picture arrives after its fetch was called
    // off and must not replace the placeholder.
    fetch->Cleanup();
    sandbox.ReleaseAnswers();
    EXPECT_FALSE(Await(pending).Texture);
    EXPECT_EQ(fetch->Target()->GetTexture(), Texture::Load(QUrl(Placeholder)));

    // Replaced by another address.
    fetch->Init(url, {});
    // The result is not kept, so it cannot hold the picture when GivenBack is asked.
    Await(fetch->FetchAsync(true));
    // Init with a new address is enough to let go of the old picture. No fetch follows it, so the
    // cache still counts one.
    fetch->Init(url + "?other", {});
    EXPECT_TRUE(GivenBack());
    EXPECT_EQ(fetch->Target()->GetTexture(), Texture::Load(QUrl(Placeholder)));

    // Fetched for no image at all.
    const Ref<TextureFetchAsync> bare =
        Instantiate("Item { TextureFetchAsync {} }")->GetComponent<TextureFetchAsync>();
    bare->Init(url, {});
    // There is no image to show the picture on, but the fetch still delivers it and gives it back
    // on Cleanup.
    EXPECT_TRUE(Await(bare->FetchAsync(true)).Texture);
    bare->Cleanup();
    EXPECT_TRUE(GivenBack());
}

TEST_F(TextureFetchTest, PutAwayWhileFetchingItTakesItsLoadingOverlayWithIt) {
    ASSERT_TRUE(Scenes::Load(SceneNames::LoadingScene));
    const Ref<SceneObject> image = Instantiate(R"(RawImage { width: 100; height: 100
        TextureFetchAsync { loadingScreen: loading }
        LoadingScreenController { id: loading } })");
    const Ref<TextureFetchAsync> fetch = image->GetComponent<TextureFetchAsync>();
    const Ref<LoadingScreenController> loading = image->GetComponent<LoadingScreenController>();
    fetch->Init(url, {});
    sandbox.HoldNext(Images);
    const auto pending = fetch->FetchAsync(true);
    StepUntilHeld();
    EXPECT_TRUE(loading->IsLoading());

    fetch->Cleanup();
    // Cleanup takes the overlay away at once, while the answer is still held, and the late answer
    // must not bring it back.
    EXPECT_FALSE(loading->IsLoading());
    sandbox.ReleaseAnswers();
    EXPECT_FALSE(Await(pending).Texture);
    EXPECT_FALSE(loading->IsLoading());
}

} // namespace
} // namespace Vexlin
