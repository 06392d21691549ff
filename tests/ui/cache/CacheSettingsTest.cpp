/*
 * Checks the cache settings panel against the texture disk cache, with limits small enough for a
 * few test images to cross. The behaviour tests act through the panel's switch or clear handler,
 * step frames or time so the work can finish, then read the cache's total size and the HTTP folder
 * on disk. The cache manager is static, so all tests share one cache while each builds its own
 * panel.
 */
#include "ui/cache/CacheSettingsView.h"

#include "core/images/DiskCacheManager.h"
#include "engine/controls/Toggle.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/loading/LoadingManager.h"

#include <QDir>
#include <QFile>

namespace Vexlin::Testing {
namespace {

struct CacheSettings : EngineTest {
    CacheSettings() {
        UseSettings("[Cache]\nMediumCacheModeSize = 1\nHighCacheModeSize = 2");
        panel = Instantiate<CacheSettingsController>("CacheSettingsTemplate { width: 900 }");
        highCache = SceneObject::Of(panel)->FindDescendant("HighCache")->GetComponent<Toggle>();
        // Sets the mode anew for each test, since an earlier one may have left the shared cache in
        // another.
        cache().ChangeMode(CacheMode::Medium);
    }

    static Caching::LRUDiskCache& cache() { return caches->TextureDiskCache(); }

    static inline SingletonRef<DiskCacheManager> caches = DiskCacheManager::Create();
    Ref<CacheSettingsController> panel;
    Ref<Toggle> highCache;
};

TEST_F(CacheSettings, TheSwitchChoosesTheHighSizeAndTurningItOffTrimsTowardsTheMediumOne) {
    EXPECT_FALSE(highCache->IsOn());
    highCache->SetIsOn(true);
    EXPECT_EQ(panel->CurrentMode(), CacheMode::High);
    for (const char* key : {"a", "b", "c", "d"}) {
        cache().Add(key, QByteArray(400'000, 'x'));
    }
    StepFrames(3);
    EXPECT_EQ(cache().TotalSize(), 1'600'000) << "all of it fits under the high size";

    ExpectProblem("total file size");
    highCache->SetIsOn(false);
    StepFrames(5);
    EXPECT_EQ(panel->CurrentMode(), CacheMode::Medium);
    // Four images make 1,600,000 bytes, over 1 MiB (1,048,576). The bound is nine tenths of that,
    // about 943,718, so at most two images of 400,000 may remain.
    EXPECT_LE(cache().TotalSize(), 0.9 * 1024 * 1024);
}

TEST_F(CacheSettings, ClearingEmptiesTheImagesAndTheHttpFolderButMakesNoFolder) {
    cache().Add("a", "image");
    StepFrames(2);
    const QString http = DataFolder::File(CacheSettingsController::HttpCacheFolder);
    // Starts without the folder, so that its absence afterwards shows that clearing did not create
    // it.
    QDir(http).removeRecursively();

    panel->ClearCacheClicked();
    StepFrames(5);
    EXPECT_EQ(cache().TotalSize(), 0);
    EXPECT_FALSE(QDir(http).exists());

    QDir().mkpath(http + "/pages");
    QFile(http + "/pages/one").open(QIODevice::WriteOnly);
    panel->ClearCacheClicked();
    StepTime(1s);
    EXPECT_TRUE(QDir(http).exists());
    // isEmpty counts subfolders too, so "pages" must go along with its file.
    EXPECT_TRUE(QDir(http).isEmpty());
}

TEST_F(CacheSettings, TheScreenIsCoveredWhileTheCacheEmpties) {
    const Ref<LoadingManager> loading = Instantiate<LoadingManager>("LoadingScene {}");
    StepFrames();
    for (const char* key : {"a", "b", "c"}) {
        cache().Add(key, QByteArray(100'000, 'x'));
    }
    StepFrames(2);
    ASSERT_GT(cache().TotalSize(), 0);

    panel->ClearCacheClicked();
    // Checked before any frame is stepped: the cover must be up once the handler returns.
    EXPECT_TRUE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    EXPECT_TRUE(StepUntil([] { return !LoadingManager::IsFullScreenLoadingScreenDisplayed(); }, 5s));
    EXPECT_EQ(cache().TotalSize(), 0);
}

TEST_F(CacheSettings, LooksLikeASettingsPanel) {
    SceneObject::Of(panel)->GetComponent<CacheSettingsView>()->SetCacheSize(512);
    ShowWindow();
    Screenshot("cache/settings-panel");
}

} // namespace
} // namespace Vexlin::Testing
