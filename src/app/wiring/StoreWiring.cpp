/*
 * Connects the store to the popups, the feature screens, the deep links and its own ports. One
 * function installs everything, and what it installs looks up the managers when called, because
 * none exists yet while the wiring runs. The three link handlers are coroutines that give true
 * after navigating, except that the currency store passes on its helper's answer and a missing
 * product gives false.
 */
#include "app/wiring/Wiring.h"
#include "core/localization/I2Loc.h"
#include "features/profile/business/ProfileManager.h"
#include "features/store/business/CurrencyStoreHelper.h"
#include "features/store/business/IapManager.h"
#include "features/store/business/LocalBilling.h"
#include "features/store/business/ProductDeepLinkLookup.h"
#include "features/store/business/StoreManager.h"
#include "features/store/business/StorePromotions.h"
#include "features/store/data/GamingServices.h"
#include "features/store/data/StorePorts.h"
#include "features/store/presentation/billing/PaymentSheet.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPorts.h"

namespace Vexlin {
namespace {

// Without a current profile the list is empty, so callers need no case of their own for a user who
// is not loaded.
QStringList CurrentUserTags() {
    const auto profile = Profile::ProfileManager::CurrentProfile();
    return profile ? profile->Tags() : QStringList();
}

Task<bool> OpenStore(QStringList, bool clearStack) {
    co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetStoreScreen(),
                                             {.clearStack = clearStack});
    co_return true;
}

// value(0) gives an empty string when the link has no argument, where args[0] would read out of
// range.
Task<bool> OpenCurrencyStore(QStringList args, bool clearStack) {
    co_return co_await Store::CurrencyStoreHelper::NavigateAsync(args.value(0), clearStack);
}

/// "product:<id>": the product of the store front with that id, or a word that it is gone; "product" alone
/// opens the store.
Task<bool> OpenProduct(QStringList args, bool clearStack) {
    // Handled before the loading screen is shown, since there is no id to fetch.
    if (args.isEmpty()) {
        co_return co_await OpenStore(args, clearStack);
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const Store::ProductPtr product =
        co_await Store::StoreManager::Instance()->FetchStoreFrontProduct(args.value(0));
    // Hidden before the result is examined, so neither the popup nor the product screen has to
    // share the display with this loading screen.
    loading.Hide();
    if (!product) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->Instantiate(I2Loc::Get("Store/NO_PRODUCT_FOUND"),
                                I2Loc::Get("Store/NO_DYNAMIC_PRODUCTS_TITLE"), I2Loc::Get("Common/Ok"));
        }
        // False tells the caller that the link led nowhere, even when there was no popup manager
        // to say so to the user.
        co_return false;
    }
    const auto data = std::make_shared<Store::ProductDetailInitializationData>(product, StoreType::Deeplink);
    co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                             LayoutDefinitions::GetProductDetailScreen(data),
                                             {.clearStack = clearStack});
    co_return true;
}

const Wiring store([] {
    // Both ports share this one object, so purchases and gaming services work on the same state.
    // Giving each port its own instance would split that state.
    const auto billing = std::make_shared<Store::LocalBilling>();
    Store::IapManager::Billing = billing;
    Store::GamingServices::Services = billing;
    Store::StorePorts::CurrentUserTags = CurrentUserTags;
    Store::StorePorts::DisplayPrice = [](const QString& iapCode) {
        // Looked up on each call, as a pointer taken here would predate the manager. Until the
        // manager exists, the price is an empty string.
        const auto iap = Store::IapManager::Instance();
        return iap ? iap->DisplayPriceString(iapCode) : QString();
    };
    Store::StorePorts::ShowPaymentSheet = [](QString price, OwnedCallback<> onPay, OwnedCallback<> onCancel) {
        Store::PaymentSheet::Open(std::move(price), std::move(onPay), std::move(onCancel));
    };
    FeatureScreens::Store = [] { return LayoutDefinitions::GetStoreScreen(); };
    PopupPorts::OpenCurrencyStore = [](const QString& page) { Store::CurrencyStoreHelper::Navigate(page); };
    PopupPorts::AdvertiseWithVideos = &Store::StorePromotions::AdvertiseWithVideos;
    PopupPorts::AdvertiseWithAppDownloads = &Store::StorePromotions::AdvertiseWithAppDownloads;
    PopupPorts::DeepLinkTextLookup = [] {
        // The cast makes the lambda return the base type that the popups work with; a null
        // instance stays null.
        return static_cast<TextLookup*>(Store::ProductDeepLinkLookup::Instance());
    };
    DeepLinkRoutes::SetAction(DeepLinkConstants::STORE, OpenStore);
    DeepLinkRoutes::SetAction(DeepLinkConstants::CURRENCYSTORE, OpenCurrencyStore);
    DeepLinkRoutes::SetAction(DeepLinkConstants::PRODUCT, OpenProduct);
});

} // namespace
} // namespace Vexlin
