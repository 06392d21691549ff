/*
 * Lets the user move to another app of the bundle and disables the entries where they have no
 * profile. The controller shows the username, then fetches the associated profiles and has the
 * view disable entries by app. A selection travels from an item through the view to the
 * controller, which switches the app and goes home, or returns to the default app and shows an
 * error.
 */
#include "features/settings/presentation/launcher/BundleLauncher.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/PopupManager.h"

#include <QMetaEnum>

namespace Vexlin::Settings {

using Profile::ProfileManager;

GameConfig::AppName AppNamed(const QString& name) {
    bool known = false;
    // `keyToValue` returns -1 for a name it does not know, so the flag, not the number, decides
    // whether the cast is made.
    const int value = QMetaEnum::fromType<GameConfig::AppName>().keyToValue(name.toLatin1(), &known);
    return known ? static_cast<GameConfig::AppName>(value) : GameConfig::AppName::Unknown;
}

Ref<BundleLauncherItem> AppBundleLauncherItem::Item() const {
    return item;
}

void BundleLauncherItem::Awake() {
    if (button) {
        button->Clicked.Add(this, &BundleLauncherItem::ButtonClicked);
    }
}

void BundleLauncherItem::DisableItem() {
    button.SetInteractable(false);
    canvasGroup->SetAlpha(DISABLED_ALPHA);
}

void BundleLauncherView::Awake() {
    for (const Ref<AppBundleLauncherItem>& entry : bundleLauncherItems) {
        if (entry && entry->Item()) {
            entry->Item()->LauncherItemSelected.Add(this, &BundleLauncherView::OnLauncherItemSelected);
        }
    }
}

void BundleLauncherView::SetUsername(const QString& username) {
    usernameText.SetText(username);
}

void BundleLauncherView::DisableLauncherItem(GameConfig::AppName appName) {
    for (const Ref<AppBundleLauncherItem>& entry : bundleLauncherItems) {
        if (entry && entry->App() == appName) {
            if (const Ref<BundleLauncherItem> button = entry->Item()) {
                button->DisableItem();
            }
            // Stops at the first entry for the app, even if that entry has no item to disable.
            return;
        }
    }
}

void BundleLauncherController::Awake() {
    // A launcher without its buttons still learns, and says, where the user has no profile.
    if (const Ref<BundleLauncherView> view = bundleLauncherView) {
        view->LauncherItemSelected.Add(this, &BundleLauncherController::OnLauncherItemSelected);
        const Profile::ProfileModelPtr current = ProfileManager::CurrentProfile();
        view->SetUsername(current ? current->Username() : QString());
    }
    // Not awaited: `Awake` returns while the fetch may still be running.
    FetchAssociatedProfileAsync();
}

Task<> BundleLauncherController::FetchAssociatedProfileAsync() {
    const auto profiles = ProfileManager::Instance();
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    // A missing profile manager counts as a failed fetch and leads to the same popup, whose
    // callback starts this method afresh.
    const bool fetched = profiles && co_await profiles->FetchAssociatedProfiles();
    loading.Hide();
    const auto popups = PopupManager::Instance();
    if (!fetched) {
        if (popups) {
            popups->DisplayTryAgainServerErrorPopup(
                PopupCallback(this, [this] { FetchAssociatedProfileAsync(); }));
        }
        co_return;
    }
    bool anyOther = false;
    for (const GameConfig::AppName edition : GameConfig::SupportedApps()) {
        const bool hasProfile = profiles->HasProfileForApp(edition);
        if (!hasProfile && bundleLauncherView) {
            bundleLauncherView->DisableLauncherItem(edition);
        }
        // The default app does not count. With a profile only there, `anyOther` stays false and
        // the popup below appears; one more profile in another supported app prevents it.
        anyOther = anyOther || (hasProfile && edition != GameConfig::DefaultApp());
    }
    if (!anyOther && popups) {
        PopupData popup;
        popup.title = QString();
        popup.message = I2Loc::Get("Error/QUENNEL_NO_ACCOUNTS");
        popups->Instantiate(popup);
    }
}

// `appName` is taken by value, so the coroutine holds its own copy across the suspension.
Task<> BundleLauncherController::OnLauncherItemSelected(GameConfig::AppName appName) {
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const bool switched = co_await GameConfig::SwitchApp(appName);
    loading.Hide();
    if (switched) {
        if (const auto navigation = NavigationManager::Instance()) {
            navigation->NavigateHome(false);
        }
        co_return;
    }
    // The first loading screen was hidden above, so the way back to the default app gets its own.
    // It is hidden again before the error popup is shown.
    loading = LoadingManager::ShowFullScreenLoadingScreen();
    co_await GameConfig::SwitchToDefaultApp();
    loading.Hide();
    if (const auto popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

} // namespace Vexlin::Settings
