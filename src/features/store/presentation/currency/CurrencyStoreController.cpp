/*
 * Runs one currency tab: it lists a category's products, sells them from their rows and reloads
 * after purchases that change the list. Initialize draws the category it is handed, while a pull
 * to refresh goes through FetchStore, which finds the category again by subtype. Both end in
 * GenerateProducts, which fills allProducts, the map OnRedemptionComplete later uses to get from a
 * bought item to its product. The profile header's currency button is switched off while the tab
 * is visible.
 */
#include "features/store/presentation/currency/CurrencyStoreController.h"

#include "engine/events/OwnedCallback.h"
#include "engine/geometry/Canvas.h"
#include "features/profile/business/ProfileManager.h"
#include "features/store/business/StoreManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Store {

void CurrencyStoreController::Awake() {
    refreshPanel->OnRefresh.Add(this, [this] { FetchStore(); });
    if (!canvas) {
        canvas = Object()->GetComponentInParent<Canvas>();
    }
}

void CurrencyStoreController::ToggleHeaderCurrencyButton(bool tappable) {
    if (const auto profiles = Profile::ProfileManager::Instance()) {
        profiles->ToggleProfileHeaderCurrencyButton(tappable);
    }
}

// Polls the canvas and acts only on a change. As canvasVisible starts false, the first frame with
// an enabled canvas turns the header button off, and hiding the canvas turns it back on.
void CurrencyStoreController::LateUpdate() {
    if (!canvas) {
        return;
    }
    const bool enabled = canvas->CanvasEnabled();
    if (enabled != canvasVisible) {
        canvasVisible = enabled;
        ToggleHeaderCurrencyButton(!enabled);
    }
}

void CurrencyStoreController::Initialize(const Value& initializerData) {
    const auto data = initializerData.AsObject<CurrencyStoreInitializationData>();
    if (!data) {
        return;
    }
    // Kept for FetchStore, which compares it with each category's InternalTag.
    subtype = data->Subtype;
    ToggleHeaderCurrencyButton(false);
    GenerateProducts(data->Catgeory, true);
}

void CurrencyStoreController::TransitionOut() {
    ToggleHeaderCurrencyButton(true);
}

// The category is held by value, as it is used again after the wait. A null category gives an
// empty list.
Task<> CurrencyStoreController::GenerateProducts(CategoryPtr category, bool initialization) {
    allProducts.Clear();
    const ProductList products = category ? category->Products() : ProductList();
    for (const ProductPtr& product : products) {
        allProducts.Set(product->Id(), product);
    }
    // Purchasing is prepared before the rows are drawn, and the wait is skipped when no item needs
    // it.
    if (const StoreItemPtr unready = StoreManager::FirstItemAwaitingPurchasing(products)) {
        co_await StoreManager::Instance()->TryInitializePurchasingAsync(unready, initialization, false);
    }
    categoryView->Initialize(
        products,
        OwnedCallback<const StoreItemPtr&>(this, [this](const StoreItemPtr& item) { OnPurchaseItem(item); }),
        {}, category, {});
}

Task<> CurrencyStoreController::FetchStore() {
    allProducts.Clear();
    loadingScreen->ShowDefault(true);
    const StorePtr store = co_await StoreService::Instance()->FetchStore(StoreService::TypeCurrency);
    if (store) {
        if (!store->Categories().isEmpty()) {
            categoryView->SetNoProductsFoundText(false);
            for (const CategoryPtr& category : store->Categories()) {
                if (category->Data().InternalTag == subtype) {
                    co_await GenerateProducts(category, false);
                    // Only the first category with the matching tag is drawn.
                    break;
                }
            }
        } else {
            // A store that came back without categories clears the rows and shows the empty text.
            // A null store takes neither branch and leaves the view as it is.
            categoryView->Initialize({}, {}, {}, nullptr, {});
            categoryView->SetNoProductsFoundText(true);
        }
    }
    loadingScreen->Hide();
}

// The item is held by value so that it lives through the waits and can be captured by the
// redemption callback.
Task<> CurrencyStoreController::OnPurchaseItem(StoreItemPtr item) {
    if (!StoreManager::IsPurchasingInitializedFor(item)) {
        // This tap only gets purchasing ready. Success reloads the store, and the user has to tap
        // again to buy.
        if (co_await StoreManager::Instance()->InitializePurchasingWithRetryPopupAsync(item, true, false)) {
            FetchStore();
        }
        co_return;
    }
    const IapCbData result = co_await StoreManager::Instance()->InitiatePurchaseSequenceAsync(
        item, StoreService::PurchaseSourceStore, StoreType::Currency,
        OwnedCallback<bool, bool, int>(this, [this, item](bool, bool, int) { OnRedemptionComplete(item); }));
    const bool retryable = result.Reason == FailReason::Unknown ||
                           result.Reason == FailReason::PurchasingUnavailable ||
                           result.Reason == FailReason::TimedOut;
    // Reloads only if the failure may pass and purchasing is no longer initialized for the item;
    // GenerateProducts then tries to set it up again. Other failures leave the list alone.
    if (!result.Success && retryable && !StoreManager::IsPurchasingInitializedFor(item)) {
        FetchStore();
    }
}

// Picks the cheapest update that keeps the rows right: a full reload if the product or item
// demands one, nothing if the product has no purchase limit, otherwise a new count on the matching
// item.
void CurrencyStoreController::OnRedemptionComplete(const StoreItemPtr& item) {
    const ProductPtr product = allProducts.Get(item->ProductId());
    if (!product) {
        return;
    }
    if (product->RequiresRefreshOnPurchase() || item->RequiresRefreshOnPurchase()) {
        FetchStore();
        return;
    }
    if (!product->ContainsPurchaseLimitedItem()) {
        return;
    }
    for (const StoreItemPtr& shown : product->StoreItems()) {
        if (shown->Id() != item->Id()) {
            continue;
        }
        // At the limit the store is fetched again; below it, copying the new count to the listed
        // item is enough.
        if (item->IsAtPurchaseLimit()) {
            FetchStore();
        } else {
            shown->SetUserPurchaseCount(item->UserPurchaseCount());
        }
    }
}

} // namespace Vexlin::Store
