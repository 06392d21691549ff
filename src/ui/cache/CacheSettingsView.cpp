/*
 * Links the controls of the cache panel to the disk cache. The view turns clicks and switch
 * changes into its own events; the controller listens to them, changes the cache mode or empties
 * the caches, and sets the switch to its current mode on waking.
 */
#include "ui/cache/CacheSettingsView.h"

#include "core/images/DiskCacheManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "engine/typography/TextItem.h"
#include "platform/storage/DataFolder.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin {

void CacheSettingsView::Awake() {
    clearCacheButton->Clicked.Add(this, [this] { ClearCacheButtonClicked.Raise(); });
    performanceToggle->ValueChanged.Add(this, [this](bool isOn) { PerformanceToggleSelected.Raise(isOn); });
}

void CacheSettingsView::SelectToggle(CacheMode cacheMode) {
    switch (cacheMode) {
    case CacheMode::Medium:
        // Notifying here would raise PerformanceToggleSelected, and the controller would apply a
        // mode to the disk cache merely because the switch was set to show one.
        performanceToggle->SetIsOnWithoutNotify(false);
        break;
    case CacheMode::High:
        performanceToggle->SetIsOnWithoutNotify(true);
        break;
    }
}

void CacheSettingsView::SetCacheSize(float cacheSize) {
    cacheLabel->SetText(I2Loc::Get("Common/Cache: {0}Mb", {cacheSize}));
}

void CacheSettingsController::Awake() {
    // The listeners are added before the switch is set; setting it does not notify them, so waking
    // leaves the disk cache's mode alone.
    cacheSettingsView->ClearCacheButtonClicked.Add(this, &CacheSettingsController::ClearCacheClicked);
    cacheSettingsView->PerformanceToggleSelected.Add(this,
                                                     &CacheSettingsController::OnPerformanceToggleSelected);
    cacheSettingsView->SelectToggle(currentMode);
}

void CacheSettingsController::OnPerformanceToggleSelected(bool isOn) {
    UpdateCacheOption(isOn ? CacheMode::High : CacheMode::Medium);
}

void CacheSettingsController::UpdateCacheOption(CacheMode cacheMode) {
    // The mode is remembered even when there is no cache manager to apply it to.
    currentMode = cacheMode;
    if (const auto caches = DiskCacheManager::Instance()) {
        caches->TextureDiskCache().ChangeMode(currentMode);
    }
}

void CacheSettingsController::ClearCacheClicked() {
    // The task is not awaited, so the click handler does not wait for the caches to be emptied.
    ClearCache();
}

Task<> CacheSettingsController::ClearCache() {
    // The disk cache lies below the overlay, so the one who empties it covers the screen meanwhile.
    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    // `loading` lives until the coroutine ends, so the screen stays covered through both steps.
    // Without a cache manager the web cache folder is still deleted.
    if (const auto caches = DiskCacheManager::Instance()) {
        co_await caches->TextureDiskCache().Empty();
    }
    co_await DiskCacheManager::DeleteDirectory(DataFolder::File(HttpCacheFolder));
}

} // namespace Vexlin
