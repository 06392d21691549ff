/*
 * Shows one store product, loads or reloads it, and runs the purchase of its items. The view half
 * only relays taps, links and expiry; the controller half holds the state, mainly selectedProduct,
 * which stays null until a product has first been shown and is never cleared afterwards. Opening
 * with a product goes straight to InitializeProductInfo, while opening with an id goes through
 * FetchProduct, which ends there too. A purchase reports twice, through the awaited result and
 * through the OnPurchaseCompleted callback, and hasClosed keeps the callback from acting on a
 * screen that the result has already left.
 */
#include "features/store/presentation/detail/ProductDetailController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/events/EngineLog.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "features/store/business/StoreManager.h"
#include "features/store/presentation/items/StoreItemList.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Store {

void ProductDetailView::Awake() {
    productView->DeeplinkClicked.Add(this, [this](const QString& link) { DeeplinkClicked.Raise(link); });
}

// Both child views get the same purchase action, so a tap in either one reaches OnPurchaseItem.
// Purchasing in the rows is set from the expiry state at this moment; if the product expires while
// shown, the tile's expiry callback switches the rows off.
void ProductDetailView::Initialize(const ProductPtr& product) {
    const StoreItemView::PurchaseAction purchase(this,
                                                 [this](const StoreItemPtr& item) { OnPurchaseItem(item); });
    productView->Initialize(product, purchase, {}, {this, [this] { OnExpiration(); }});
    infoView->Initialize(product, product->StoreItems(), purchase, !product->IsExpired());
}

void ProductDetailView::OnPurchaseItem(const StoreItemPtr& storeItem) {
    ItemPurchaseEvent.Raise(storeItem);
}

void ProductDetailView::OnExpiration() {
    infoView->SetPurchaseState(false);
}

void ProductDetailController::Initialize(const Value& initializerData) {
    productData = initializerData.AsObject<ProductDetailInitializationData>();
    // Without usable data nothing is drawn, and FetchProduct also returns early, so a later call
    // on this screen stays harmless.
    if (!productData) {
        return;
    }
    if (productData->Product) {
        InitializeProductInfo(productData->Product, true);
    } else {
        FetchProduct();
    }
}

void ProductDetailController::OnEnable() {
    productDetailView->ItemPurchaseEvent.Add(this,
                                             [this](const StoreItemPtr& item) { OnPurchaseItem(item); });
    productDetailView->DeeplinkClicked.Add(this, &ProductDetailController::OnDeeplinkClicked);
    // These three subscriptions are paired with the RemoveAll calls in OnDisable; without that
    // pairing, each return to the screen would add a second handler and one tap would act twice.
    refreshPanel->OnRefresh.Add(this, &ProductDetailController::OnRefreshProduct);
    // Coming back to the screen refreshes it; the first showing needs no fetch.
    if (selectedProduct && wasLeft) {
        FetchProduct();
    }
}

void ProductDetailController::OnDisable() {
    wasLeft = true;
    productDetailView->ItemPurchaseEvent.RemoveAll(this);
    productDetailView->DeeplinkClicked.RemoveAll(this);
    refreshPanel->OnRefresh.RemoveAll(this);
}

// Null entries are skipped and the first product with the id wins. A miss gives null, which
// FetchProduct treats as a product that no longer exists and answers by leaving the screen.
ProductPtr ProductDetailController::GetDynamicProduct(const QString& productId, const ProductList& products) {
    for (const ProductPtr& product : products) {
        if (product && product->Id() == productId) {
            return product;
        }
    }
    return nullptr;
}

Task<> ProductDetailController::FetchProduct() {
    if (!productData) {
        co_return;
    }
    // Read before the first suspension, while it still tells a first load from a refresh. On a
    // screen opened by id it is true, so purchasing is prepared as well; on a pull to refresh it
    // is false and that step is skipped.
    const bool initialization = selectedProduct == nullptr;
    loadingScreen->ShowDefault(initialization);
    const CancellationToken token = fetch.Renew();
    // A product handed in at the start takes precedence over the plain id, so a refresh of such a
    // screen asks for that same product again.
    const QString id = productData->Product ? productData->Product->Id() : productData->ProductId;
    StoreManager& manager = *StoreManager::Instance();
    ProductPtr product;
    // The detail type picks its source from two settings, both off by default: the first one set
    // wins, and with neither set the single store product is fetched. Other types use the
    // collectible ids when there are some, and the store front otherwise.
    if (productData->Type == StoreType::DPM_Details) {
        if (ConfigManager::Get(ConfigSection::Config, "ShowDetailsOnlyForDpmItems", false)) {
            product = co_await manager.FetchDpmProduct(id, token);
        } else if (ConfigManager::Get(ConfigSection::Config, "FetchStoreToGetDpmProduct", false)) {
            product = co_await manager.FetchStoreFrontProduct(id, token);
        } else {
            product = co_await manager.FetchStoreProduct(id, token);
        }
    } else if (!productData->CollectibleIds.isEmpty()) {
        product =
            GetDynamicProduct(id, co_await manager.FetchDynamicStoreProduct(productData->CollectibleIds));
    } else {
        product = co_await manager.FetchStoreFrontProduct(id, token);
    }
    // A newer fetch has taken over, so this one must neither draw nor navigate. The loading screen
    // is left up on purpose, as the newer fetch hides it when it finishes.
    if (token.IsCancelled()) {
        co_return;
    }
    // A product without store items has nothing to buy, so it is handled like a missing one and
    // the screen closes.
    if (!product || product->StoreItems().isEmpty()) {
        Navigator::NavigateBack();
        co_return;
    }
    if (!productData->CollectibleIds.isEmpty() && !StoreManager::CheckProductForAvailableItems(product)) {
        Navigator::NavigateBack();
        co_return;
    }
    // Being sold out is only announced; the product is still shown below.
    if (product->AllStoreItemsSoldOut()) {
        GlobalEventDispatcher::Dispatcher().Dispatch(ProductSoldOutEvent());
    }
    // Hidden before the product is drawn because InitializeProductInfo may show the loading screen
    // again for its own wait.
    loadingScreen->Hide();
    co_await InitializeProductInfo(product, initialization);
}

// The product is taken by value so that the coroutine keeps it alive while suspended. Callers pass
// initialization as false for a mere redraw, which then runs without waiting for purchasing.
Task<> ProductDetailController::InitializeProductInfo(ProductPtr product, bool initialization) {
    if (!product) {
        EngineLog::Error("No product given to initialize!");
        co_return;
    }
    if (initialization) {
        if (const StoreItemPtr unready = StoreManager::FirstItemAwaitingPurchasing({product})) {
            loadingScreen->ShowDefault(selectedProduct == nullptr);
            // The outcome is not examined: the product is shown either way, and OnPurchaseItem
            // checks again whether purchasing is ready for the tapped item.
            co_await StoreManager::Instance()->TryInitializePurchasingAsync(unready, false, false);
            loadingScreen->Hide();
        }
    }
    // Set before drawing, since purchases and refreshes are ignored while it is null.
    selectedProduct = product;
    productDetailView->Initialize(product);
}

void ProductDetailController::OnDeeplinkClicked(const QString& deeplink) {
    AnalyticsManager::TrackEventMetadata("store.link_clicked", {{"link", deeplink}});
    AnalyticsManager::TrackEvent("store.link_clicked");
    DeepLinkManager::Navigate(deeplink, DeepLinkSource::PRODUCT);
}

void ProductDetailController::OnRefreshProduct() {
    if (selectedProduct) {
        FetchProduct();
    }
}

bool ProductDetailController::RefetchesAfterFailure(FailReason reason) {
    return reason == FailReason::Unknown || reason == FailReason::PurchasingUnavailable ||
           reason == FailReason::TimedOut;
}

Task<> ProductDetailController::OnPurchaseItem(StoreItemPtr storeItem) {
    if (!StoreManager::CheckConnectionForPurchase()) {
        co_return;
    }
    if (!selectedProduct) {
        co_return;
    }
    // When purchasing is not ready, this tap only tries to set it up. Success refetches the
    // product, and the user has to tap again to buy.
    if (!StoreManager::IsPurchasingInitializedFor(storeItem)) {
        if (co_await StoreManager::Instance()->InitializePurchasingWithRetryPopupAsync(storeItem, true,
                                                                                       false)) {
            FetchProduct();
        }
        co_return;
    }
    // The sequence outlives this screen; its callback ends with the screen.
    const IapCbData result = co_await StoreManager::Instance()->InitiatePurchaseSequenceAsync(
        storeItem, StoreService::PurchaseSourceStore, productData->Type,
        OwnedCallback<bool, bool, int>(this, [this, storeItem](bool success, bool returned, int numItems) {
            OnPurchaseCompleted(storeItem, success, returned, numItems);
        }));
    if (result.Success) {
        if (!selectedProduct->IsValidForUser()) {
            // Set before navigating, so that a completion callback arriving during or after the
            // way back does not refetch or redraw.
            hasClosed = true;
            Navigator::NavigateBack();
        }
        co_return;
    }
    // Both conditions must hold: the failure is of a kind that a refetch follows, and purchasing
    // is still not ready for this item. A timeout with purchasing ready therefore leaves the
    // screen as it is.
    if (RefetchesAfterFailure(result.Reason) && !StoreManager::IsPurchasingInitializedFor(storeItem)) {
        FetchProduct();
    }
}

void ProductDetailController::OnPurchaseCompleted(const StoreItemPtr& storeItem, bool success, bool returned,
                                                  int numItems) {
    // Nothing is updated until the purchase sequence reports that it has returned, nor once the
    // screen is closing.
    if (!returned || hasClosed || !selectedProduct) {
        return;
    }
    if (!success) {
        FetchProduct();
        return;
    }
    // A null result means there is nothing to redraw here. An item that shows its stock needs a
    // full fetch, which makes the checks below pointless; any other is redrawn from the product at
    // hand, and the checks still run.
    if (const StoreItemPtr shown = StoreManager::TakePurchaseCount(selectedProduct, storeItem, numItems)) {
        if (StoreManager::ShowsStock(*shown)) {
            FetchProduct();
            return;
        }
        InitializeProductInfo(selectedProduct, false);
    }
    if (storeItem->RequiresRefreshOnPurchase()) {
        FetchProduct();
        return;
    }
    // The shown product, which a screen opened by id also has.
    const bool anyNeedsRefresh =
        std::ranges::any_of(selectedProduct->StoreItems(),
                            [](const StoreItemPtr& item) { return item->RequiresRefreshOnPurchase(); });
    // Reached only when the bought item asked for no refresh itself. A fetch then follows only if
    // some item of the product asks for one and the purchase contained packs.
    if (anyNeedsRefresh && storeItem->GetRedeemable().HasPacks()) {
        FetchProduct();
    }
}

} // namespace Vexlin::Store
