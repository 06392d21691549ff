/*
 * Runs a carousel of product banners and the popup that sells their store items. FetchDataAsync
 * replaces the product list, the scroll view's events bind banners to it by index, and a click
 * leads through OnProduct to ShowPopup. The popup's callbacks lead on to OnPurchaseItem and
 * OnPurchaseCompleted, which patch the shown product, redraw or fetch again. Two flags,
 * updateRequired and refreshRequired, hold work until RefreshModule does it, for example when
 * LateUpdate sees the canvas appear. Selections are kept by product id, so they survive a new
 * list.
 */
#include "features/store/presentation/carousel/FeaturedCarouselModule.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/URLs.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/controls/RawImage.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/Canvas.h"
#include "engine/tasks/Tasks.h"
#include "features/home/presentation/HomeScreenController.h"
#include "features/store/business/StoreManager.h"
#include "features/store/presentation/dpm/DPMPopupController.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/scroll/SnapScrollCell.h"
#include "ui/scroll/SnapScrollView.h"
#include "ui/widgets/images/TextureFetchAsync.h"

namespace Vexlin::Store {

void FeaturedCarouselPanel::Awake() {
    button->OnClick.Add(this, [this] {
        if (OnClick && product) {
            OnClick(product);
        }
    });
}

void FeaturedCarouselPanel::Init(const ProductPtr& shown) {
    // Stored ahead of the early returns, so a redraw with an unchanged picture still makes clicks
    // hand over the new product object.
    product = shown;
    if (!product || !headerFetchTexture) {
        return;
    }
    const QString name = product->Data().ProductHeaderImage;
    const QString url = name.isEmpty() ? QString() : URLs::GetStoreProductHeaderImageUrl(name);
    // An empty name keeps the picture shown.
    if (url.isEmpty() || url == headerUrl) {
        return;
    }
    headerUrl = url;
    headerFetchTexture->Init(url, headerImage);
    headerFetchTexture->FetchHashedAsync();
}

FeatureState FeaturedCarouselModule::GetFeatureState() const {
    return FeatureStateSettings::GetFeatureState(FEATURE_KEY, FeatureStateSettings::FEATURE_KEY_STORE,
                                                 FeatureState::On);
}

void FeaturedCarouselModule::ForgetSelections() {
    // -1 stands for no selection. The state map is emptied in place because ShowPopup hands this
    // same map to the popup.
    selectedProductIndex = -1;
    productStateMap->Clear();
}

// Creates the state on first use. Each state sits behind its own shared pointer, so the returned
// reference survives the adding of other products, but don't keep it across ForgetSelections.
FeaturedCarouselModule::ProductState& FeaturedCarouselModule::StateOf(const QString& productId) {
    if (!productStateMap->Find(productId)) {
        productStateMap->Set(productId, std::make_shared<ProductState>());
    }
    return **productStateMap->Find(productId);
}

void FeaturedCarouselModule::Awake() {
    Home::ClaimableModuleBase::Awake();
    scrollView->CellAdded.Add(this, &FeaturedCarouselModule::OnCellAdded);
    scrollView->CellRemoved.Add(this, &FeaturedCarouselModule::OnCellRemoved);
    scrollView->CellSelected.Add(this, &FeaturedCarouselModule::OnCellSelected);
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &FeaturedCarouselModule::OnProductPurchased);
    bus.AddListener<Home::HomeScreenController::HomeScreenRefreshedEvent>(this, [this] {
        updateRequired = true;
        RefreshModule();
    });
    dpmPopupController->Hide();
    if (CurrentFeatureState() == FeatureState::On) {
        FetchDataAsync(true);
    }
}

Task<> FeaturedCarouselModule::FetchDataAsync(bool initialization) {
    const CancellationToken token = cancellationTokenSource.Renew();
    // Only the first fetch hides the content; later ones leave the old banners in place until the
    // answer comes.
    content.SetActive(!initialization);
    if (loadingScreen) {
        loadingScreen->ShowDefault(true);
    }
    const std::optional<ProductList> products = co_await StoreService::Instance()->FetchDPM(token);
    // Leaves before touching the loading screen or the data: once a newer call has renewed the
    // source, both belong to that call.
    if (token.IsCancelled()) {
        co_return;
    }
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    data = products;
    content.SetActive(true);
    if (data) {
        const int count = static_cast<int>(data->size());
        // Keeps the selection inside the new list. With selection 4, three products and a
        // MAX_ITEM_COUNT of at least 3, it becomes 2; with no products it becomes -1. The scroll
        // view gets 0 in place of -1.
        selectedProductIndex = std::min(selectedProductIndex, std::min(count, MAX_ITEM_COUNT) - 1);
        scrollView->Init(count, std::max(selectedProductIndex, 0), true, false);
        // Panels already on show may hold products of the previous list, so each gets the one now
        // at its index.
        if (!initialization) {
            RedrawCells();
        }
    }
    emptyRoot.SetActive(!data || data->isEmpty());
    // Has to follow the assignment of data, since the popup's product and item are looked up in
    // the new list. Showing it again swaps the old product object for the new one.
    if (PopupStillValid()) {
        ShowPopup(FindProduct(popupProductId), ScrollPosition::Restore);
    }
}

// Matches by id because a fetch can bring new objects for the same product. Gives null without
// data or without a match.
ProductPtr FeaturedCarouselModule::FindProduct(const QString& productId) const {
    if (!data) {
        return nullptr;
    }
    for (const ProductPtr& product : *data) {
        if (product && product->Id() == productId) {
            return product;
        }
    }
    return nullptr;
}

void FeaturedCarouselModule::OnCellAdded(const Ref<SnapScrollCell>& cell, int index) {
    if (!data || index < 0 || index >= data->size()) {
        return;
    }
    const Ref<FeaturedCarouselPanel> panel = cell->Object()->GetComponentInChildren<FeaturedCarouselPanel>();
    if (!panel) {
        return;
    }
    panel->Init(data->at(index));
    panel->OnClick = {this, &FeaturedCarouselModule::OnProduct};
    // Keyed by cell index; RedrawCells and OnPurchaseCompleted reach the live banners through this
    // map.
    panels.insert(index, panel);
}

void FeaturedCarouselModule::OnCellRemoved(const Ref<SnapScrollCell>& cell, int index) {
    if (const Ref<FeaturedCarouselPanel> panel =
            cell->Object()->GetComponentInChildren<FeaturedCarouselPanel>()) {
        // With the callback cleared, a click on a panel that has left the list does nothing.
        panel->OnClick = {};
    }
    panels.remove(index);
}

void FeaturedCarouselModule::RedrawCells() {
    if (!data) {
        return;
    }
    for (auto entry = panels.cbegin(); entry != panels.cend(); ++entry) {
        if (entry.value() && entry.key() >= 0 && entry.key() < data->size()) {
            entry.value()->Init(data->at(entry.key()));
        }
    }
}

void FeaturedCarouselModule::OnCellSelected(const Ref<SnapScrollCell>&, int index, int) {
    selectedProductIndex = index;
    // The first selection event only records the index; later ones are also logged as views.
    if (!initialized) {
        initialized = true;
        return;
    }
    LogSelectedProductItemEvent("dpm.view_product_item");
}

// Picks the item to offer: the remembered id, else the remembered index, else the first priority
// item, else the first item. Gives null for a missing product, one without items or one without an
// id.
StoreItemPtr FeaturedCarouselModule::CurrentStoreItem(const ProductPtr& product) {
    if (!product || product->StoreItems().isEmpty() || product->Id().isEmpty()) {
        return nullptr;
    }
    const QList<StoreItemPtr>& items = product->StoreItems();
    const ProductState& state = StateOf(product->Id());
    if (!state.SelectedStoreItemId.isEmpty()) {
        for (const StoreItemPtr& item : items) {
            if (item->Id() == state.SelectedStoreItemId) {
                return item;
            }
        }
    }
    int index = 0;
    if (state.SelectedStoreItemIndex >= 0) {
        index = state.SelectedStoreItemIndex;
    } else {
        for (int i = 0; i < items.size(); ++i) {
            if (items[i]->Data().Priority.value_or(false)) {
                index = i;
                break;
            }
        }
    }
    // The remembered index may come from a longer list. If index 3 was remembered, its id is gone
    // and two items remain, the clamp gives 1, the last item.
    return items[std::clamp(index, 0, static_cast<int>(items.size()) - 1)];
}

// Stores the id, which CurrentStoreItem tries first, and the index as its fallback. An item
// outside the product's list gives index -1, which is read there as no index.
void FeaturedCarouselModule::RememberItem(const ProductPtr& product, const StoreItemPtr& item) {
    ProductState& state = StateOf(product->Id());
    state.SelectedStoreItemIndex = static_cast<int>(product->StoreItems().indexOf(item));
    state.SelectedStoreItemId = item->Id();
}

void FeaturedCarouselModule::OnProduct(const ProductPtr& product) {
    ShowPopup(product, ScrollPosition::GoToButton);
    LogSelectedProductItemEvent("dpm.view_product_info");
}

// Serves both opening and refreshing: a click passes GoToButton, while the calls that renew an
// open popup pass Restore. The callbacks capture the product by value, so it stays alive for as
// long as they do.
void FeaturedCarouselModule::ShowPopup(const ProductPtr& product, ScrollPosition position) {
    if (!product || product->StoreItems().isEmpty()) {
        return;
    }
    const StoreItemPtr item = CurrentStoreItem(product);
    RememberItem(product, item);
    const OwnedCallback<> closed{this, [this] {
                                     popupProductId.clear();
                                     popupProductItemId.clear();
                                     LogSelectedProductItemEvent("dpm.close_product_info");
                                 }};
    dpmPopupController->Show(
        std::make_shared<const Home::DPMSpotlightData>(product, selectedProductIndex, position,
                                                       productStateMap),
        item,
        OwnedCallback<const StoreItemPtr&>(
            this, [this, product](const StoreItemPtr& bought) { OnPurchaseItem(bought, product); }),
        OwnedCallback<const StoreItemPtr&>(
            this, [this, product](const StoreItemPtr& chosen) { RememberItem(product, chosen); }),
        closed, closed, !product->IsExpired());
    // Set after Show, because the closed callback clears both ids: if Show ends an earlier opening
    // through it, the new ids must not be lost.
    popupProductId = product->Id();
    popupProductItemId = item->Id();
}

// More than a test: when the popup is closed, or its product or item is no longer in data, it
// hides the popup and forgets both ids. Call it after data has been updated.
bool FeaturedCarouselModule::PopupStillValid() {
    bool valid = dpmPopupController->IsOpen() && !popupProductId.isEmpty();
    if (valid) {
        const ProductPtr product = FindProduct(popupProductId);
        valid = product && std::ranges::any_of(product->StoreItems(), [this](const StoreItemPtr& item) {
                    return item->Id() == popupProductItemId;
                });
    }
    if (!valid) {
        if (dpmPopupController->IsOpen()) {
            dpmPopupController->Hide();
        }
        popupProductId.clear();
        popupProductItemId.clear();
    }
    return valid;
}

void FeaturedCarouselModule::RefreshModule() {
    // A fetch outranks a redraw because FetchDataAsync redraws the cells and renews the popup
    // itself. Both flags are cleared either way, so one request isn't served twice.
    if (updateRequired) {
        FetchDataAsync(false);
    } else if (refreshRequired) {
        RedrawCells();
        if (PopupStillValid()) {
            ShowPopup(FindProduct(popupProductId), ScrollPosition::Restore);
        }
    }
    updateRequired = false;
    refreshRequired = false;
}

void FeaturedCarouselModule::LateUpdate() {
    if (CurrentFeatureState() != FeatureState::On || !canvas) {
        return;
    }
    // Acts only on the change from hidden to visible, so marks left by purchases made elsewhere
    // are served once on each appearance, not on every frame.
    const bool enabled = canvas->CanvasEnabled();
    if (enabled && !canvasVisible) {
        canvasVisible = true;
        RefreshModule();
    } else if (!enabled) {
        canvasVisible = false;
    }
}

void FeaturedCarouselModule::OnProductPurchased(const ProductPurchasedEvent& event) {
    const StoreItemPtr& bought = event.PurchasedStoreItem;
    // Skipped while the carousel is visible, where OnPurchaseCompleted deals with its own
    // purchases, and when a fetch is already due, since that covers a redraw too.
    if (!data || canvasVisible || updateRequired || !bought) {
        return;
    }
    using FollowUp = StoreManager::PurchaseFollowUp;
    const FollowUp followUp = StoreManager::FollowUpOfPurchaseElsewhere(*data, bought);
    updateRequired = followUp == FollowUp::Refetch;
    // Combined with the old value so that a later purchase needing nothing doesn't erase a redraw
    // still owed to an earlier one. updateRequired can be assigned plainly because it is false
    // here.
    refreshRequired = refreshRequired || followUp == FollowUp::Redraw;
}

// Both pointers must be set; the callers check this. An item that has no stored scroll position
// reports 0.
AnalyticsMetadata FeaturedCarouselModule::ItemMetadata(const ProductPtr& product,
                                                       const StoreItemPtr& item) const {
    const ProductState& state = StateOf(product->Id());
    return {{"product_index", selectedProductIndex},
            {"product_item_label", item->Data().DpmLabel},
            {"product_item_index", static_cast<int>(product->StoreItems().indexOf(item))},
            {"product_item_scroll", state.ScrollIndices.Get(item->Id(), 0)}};
}

// Takes its pointers by value so that they outlive the waits, even if the popup drops its
// callbacks meanwhile.
Task<> FeaturedCarouselModule::OnPurchaseItem(StoreItemPtr storeItem, ProductPtr selectedProduct) {
    if (!StoreManager::CheckConnectionForPurchase()) {
        co_return;
    }
    if (!selectedProduct) {
        co_return;
    }
    // Successful initialization only redraws the cells and the popup; it doesn't go on to buy, so
    // the user has to press again.
    if (!StoreManager::IsPurchasingInitializedFor(storeItem)) {
        if (co_await StoreManager::Instance()->InitializePurchasingWithRetryPopupAsync(storeItem, true,
                                                                                       false)) {
            refreshRequired = true;
            RefreshModule();
        }
        co_return;
    }
    // Reset for each purchase, since a mark left from an earlier one would make
    // OnPurchaseCompleted ignore this one.
    closedMark = false;
    const IapCbData result = co_await StoreManager::Instance()->InitiatePurchaseSequenceAsync(
        storeItem, StoreService::PurchaseSourceStore, StoreType::DPM,
        OwnedCallback<bool, bool, int>(
            this,
            [this, storeItem, selectedProduct](bool success, bool returned, int numItems) {
                OnPurchaseCompleted(storeItem, selectedProduct, success, returned, numItems);
            }),
        ItemMetadata(selectedProduct, storeItem));
    if (result.Success) {
        // A product the user can no longer buy has its popup closed and the list fetched. The mark
        // is set first, so a completion callback arriving afterwards can't open the popup again.
        if (!selectedProduct->IsValidForUser()) {
            closedMark = true;
            dpmPopupController->Hide();
            FetchDataAsync(false);
        }
        co_return;
    }
    const bool retryable = result.Reason == FailReason::Unknown ||
                           result.Reason == FailReason::PurchasingUnavailable ||
                           result.Reason == FailReason::TimedOut;
    // The reason alone isn't enough: the redraw happens only if purchasing is no longer
    // initialized for this item. Other failures leave the display as it is.
    if (retryable && !StoreManager::IsPurchasingInitializedFor(storeItem)) {
        refreshRequired = true;
        RefreshModule();
    }
}

// Brings the display up to date with the purchase. A failed purchase that did return fetches the
// list again, as the local counts can't be relied on; a successful one is patched in locally where
// possible.
void FeaturedCarouselModule::OnPurchaseCompleted(const StoreItemPtr& storeItem, const ProductPtr& product,
                                                 bool success, bool returned, int numItems) {
    if (!returned || closedMark) {
        return;
    }
    if (!success) {
        FetchDataAsync(false);
        return;
    }
    if (const StoreItemPtr item = StoreManager::TakePurchaseCount(product, storeItem, numItems)) {
        // An item that shows its stock takes a full fetch instead of the local patch. The early
        // return also skips ShowPopup, since the fetch renews the popup itself.
        if (StoreManager::ShowsStock(*item)) {
            FetchDataAsync(false);
            return;
        }
        // The product is found by its id, in the list and in the banners that show it, wherever they moved.
        if (data) {
            for (ProductPtr& shown : *data) {
                if (shown && shown->Id() == product->Id()) {
                    shown = product;
                }
            }
        }
        // A fetch during the purchase may have put other objects in the list and banners, hence
        // the match by id. The loop doesn't stop at a match, so a product shown twice is updated
        // twice.
        for (auto entry = panels.cbegin(); entry != panels.cend(); ++entry) {
            if (entry.value() && entry.value()->ShownProduct() &&
                entry.value()->ShownProduct()->Id() == product->Id()) {
                entry.value()->Init(product);
            }
        }
        ShowPopup(product, ScrollPosition::Restore);
    }
    if (storeItem->GetRedeemable().HasCustomizations()) {
        FetchDataAsync(false);
        return;
    }
    if (storeItem->RequiresRefreshOnPurchase() || storeItem->GetRedeemable().HasPacks()) {
        refreshRequired = true;
        RefreshModule();
    }
}

void FeaturedCarouselModule::LogSelectedProductItemEvent(const QString& eventName) {
    // The index can be -1 before any selection, or lie past the end of a shorter list; nothing is
    // logged then.
    if (!data || selectedProductIndex < 0 || selectedProductIndex >= data->size()) {
        return;
    }
    const ProductPtr product = data->at(selectedProductIndex);
    // CurrentStoreItem accepts a null product, so both results can be tested together afterwards.
    // ItemMetadata doesn't, so it has to come after that test.
    const StoreItemPtr item = CurrentStoreItem(product);
    if (!product || !item) {
        return;
    }
    AnalyticsMetadata metadata{
        {"product_id", product->Id()}, {"store_id", item->Id()}, {"category_id", product->CategoryId()}};
    for (const auto& [key, value] : ItemMetadata(product, item)) {
        metadata.Set(key, value);
    }
    AnalyticsManager::TrackEventMetadata(eventName, metadata);
    AnalyticsManager::TrackEvent(eventName);
}

} // namespace Vexlin::Store
