/*
 * Fetches the currency store behind a loading screen, then either opens a screen with one tab per
 * category or tells the player that the store is off. Titles and tabs are built in step, so the
 * same index means the same category in both.
 */
#include "features/store/business/CurrencyStoreHelper.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "features/store/data/StoreService.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Store {

void CurrencyStoreHelper::Navigate(const QString& subtype, bool clearStack) {
    NavigateAsync(subtype, clearStack);
}

Task<bool> CurrencyStoreHelper::NavigateAsync(QString subtype, bool clearStack) {
    AnalyticsManager::TrackEvent("store.view_currency");
    // The overlay has no timeout, so it stays until the guard goes. Holding it in an optional lets
    // both paths drop it before they show a popup or a screen.
    std::optional<LoadingGuard> overlay =
        LoadingManager::ShowFullScreenLoadingScreen({.Timeout = LoadingOptions::NoTimeout});
    const StorePtr store = co_await StoreService::Instance()->FetchStore(StoreService::TypeCurrency);
    if (!store || store->GetAllProducts().isEmpty()) {
        overlay.reset();
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            PopupData popup;
            popup.title = QString();
            popup.message = I2Loc::Get("Store/CURRENCY_STORE_OFF");
            popups->Instantiate(popup);
        }
        co_return false;
    }
    QStringList titles;
    ValueList tabs;
    int startingTab = 0;
    for (const CategoryPtr& category : store->Categories()) {
        if (!category) {
            continue;
        }
        titles.append(category->Data().Name);
        tabs.append(
            std::make_shared<CurrencyStoreInitializationData>(category, category->Data().InternalTag));
        // The last match wins, as the server's order decides.
        if (!subtype.isEmpty() && subtype == category->Data().InternalTag) {
            // Counts added titles rather than loop steps, since null categories are skipped: with
            // null, A and B and a subtype matching B, this gives 1.
            startingTab = static_cast<int>(titles.size()) - 1;
        }
    }
    if (titles.size() == 1 && (titles.first().isEmpty() || I2Loc::TryGet(titles.first()).isEmpty())) {
        // A lone category whose name is empty or has no translation gets this term as its title.
        titles.first() = "Store/DIAMONDS_STORE";
    }
    overlay.reset();
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetCurrencyStoreScreen(titles, tabs, startingTab),
                                    {.clearStack = clearStack});
    co_return true;
}

} // namespace Vexlin::Store
