/*
 * Presses the row that clears the local images and checks the loading cover during and after the
 * work, and the cache at the end.
 */
#include "core/images/DiskCacheManager.h"
#include "features/settings/presentation/items/AppSettingsDevice.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Testing {
namespace {

using namespace Settings;
using DeviceRows = EngineTest;

TEST_F(DeviceRows, RefreshingTheImagesCoversTheScreenUntilTheCacheIsEmpty) {
    // The cache sizes are set before DiskCacheManager is created.
    UseSettings("[Cache]\nMediumCacheModeSize = 1\nHighCacheModeSize = 2");
    const SingletonRef<DiskCacheManager> caches = DiskCacheManager::Create();
    Instantiate<LoadingManager>("LoadingScene {}");
    const Ref<AppSettingsRefreshLocalImages> row =
        Instantiate(R"(Item { AppSettingsRefreshLocalImages {} })")
            ->GetComponentInChildren<AppSettingsRefreshLocalImages>();
    StepFrames();
    caches->TextureDiskCache().Add("a", QByteArray(100'000, 'x'));
    StepFrames(2);
    // Without something in the cache first, the zero at the end would prove nothing.
    ASSERT_GT(caches->TextureDiskCache().TotalSize(), 0);

    // The task is kept rather than awaited at once, so the cover can be seen while work is under
    // way. This relies on the handler raising the cover before it first suspends.
    const Task<bool> pressed = row->TryHandleButtonPressAsync();
    EXPECT_TRUE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    EXPECT_TRUE(Await(pressed));
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    EXPECT_EQ(caches->TextureDiskCache().TotalSize(), 0);
}

} // namespace
} // namespace Vexlin::Testing
