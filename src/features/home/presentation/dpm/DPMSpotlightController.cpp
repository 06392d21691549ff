/*
 * Loads the DPM products from the store service and shows them in a paged view and, where one is
 * set, a separate single item. Start fetches when the feature is On; after that, ProductPurchased
 * marks what a purchase made with the canvas disabled calls for, LateUpdate watches for the canvas
 * being enabled, and OnBecameVisible refetches or redraws. The hidden flag records that an empty
 * answer took the section down, and it stops both the watching and the marking.
 */
#include "features/home/presentation/dpm/DPMSpotlightController.h"

#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/geometry/Canvas.h"
#include "features/home/presentation/dpm/DPMSpotlightItem.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "features/store/business/StoreManager.h"
#include "features/store/data/StoreService.h"

namespace Vexlin::Home {

using ButtonScrollPosition = DPMSpotlightData::ButtonScrollPosition;

FeatureState DPMSpotlightController::CurrentFeatureState() const {
    return FeatureStateSettings::GetFeatureState(FeatureKey, FeatureStateSettings::FEATURE_KEY_STORE,
                                                 FeatureState::On);
}

void DPMSpotlightController::Start() {
    const FeatureState featureState = CurrentFeatureState();
    view->Cleanup();
    view->SetActive(false);
    if (dpmSpotlightItem) {
        dpmSpotlightItem->Cleanup();
    }
    view->ItemSelected.Add(this, &DPMSpotlightController::OnProductSelected);
    view->Init(QString(), 1, {}, featureState);
    if (featureState == FeatureState::TempOff) {
        view->ToggleScrollViewContent(false);
    } else if (featureState == FeatureState::On) {
        FetchDPMData(selectedProductIndex, true);
    }
    // The hidden flag overrides the configured state, so a fetch that has already found no
    // products is not undone here.
    FeatureStateSettings::SetStateForSection(view, hidden ? FeatureState::Off : featureState);
    if (!canvas) {
        canvas = Object()->GetComponentInParent<Canvas>();
    }
    GlobalEventDispatcher::Dispatcher().AddListener(this, &DPMSpotlightController::ProductPurchased);
}

void DPMSpotlightController::OnDestroy() {
    // A fetch still waiting finds its token cancelled and returns before it writes to data or the
    // view.
    cancellationTokenSource.Cancel();
    data.reset();
}

void DPMSpotlightController::HideLoadingScreens() {
    view->HideLoadingScreen();
    if (dpmSpotlightItem) {
        dpmSpotlightItem->HideLoadingScreen();
    }
}

Task<> DPMSpotlightController::FetchDPMData(int selectedIndex, bool initialization) {
    // The first load hides the content until an answer comes; a later one leaves it active while
    // it waits.
    content.SetActive(!initialization);
    view->ShowLoadingScreen();
    if (dpmSpotlightItem) {
        dpmSpotlightItem->ShowLoadingScreen();
    }
    const CancellationToken token = cancellationTokenSource.Renew();
    const std::optional<Store::ProductList> products =
        co_await Store::StoreService::Instance()->FetchDPM(token);
    if (token.IsCancelled()) {
        co_return;
    }
    data = products;
    content.SetActive(true);
    if (!data) {
        HideLoadingScreens();
        co_return;
    }
    const int count = static_cast<int>(std::min<qsizetype>(data->size(), MaxItemCount));
    // The wanted index may lie past the new end: index 4 with 3 products gives page 2. With no
    // products it gives -1, which the range check below turns into a null record for the single
    // item.
    const int page = std::min(selectedIndex, count - 1);
    // Cut to what is shown, so later checks against data ignore products beyond MaxItemCount.
    data = data->mid(0, count);
    QList<std::shared_ptr<const DPMSpotlightData>> records;
    for (int i = 0; i < count; ++i) {
        records.append(std::make_shared<const DPMSpotlightData>(
            data->at(i), i, initialization ? ButtonScrollPosition::Reset : ButtonScrollPosition::Restore,
            productStateMap));
    }
    view->SetData(records, page);
    if (dpmSpotlightItem) {
        dpmSpotlightItem->Init(page >= 0 && page < count ? records.at(page) : nullptr);
    }
    HideLoadingScreens();
    if (!hidden && count == 0) {
        FeatureStateSettings::SetStateForSection(view, FeatureState::Off);
        hidden = true;
    } else if (hidden && count > 0) {
        FeatureStateSettings::SetStateForSection(view, FeatureState::On);
        hidden = false;
    }
}

void DPMSpotlightController::OnProductSelected(int index) {
    selectedProductIndex = index;
}

// Acts on the change from disabled to enabled, not on each frame the canvas is enabled.
void DPMSpotlightController::LateUpdate() {
    if (hidden || !canvas) {
        return;
    }
    const bool enabled = canvas->CanvasEnabled();
    if (!canvasVisible && enabled) {
        canvasVisible = true;
        OnBecameVisible();
        return;
    }
    if (canvasVisible && !enabled) {
        canvasVisible = false;
    }
}

void DPMSpotlightController::OnBecameVisible() {
    // A refetch brings new records, which covers a pending redraw too, so both flags are cleared
    // afterwards.
    if (updateRequired) {
        UpdateData();
    } else if (refreshRequired) {
        Refresh();
    }
    updateRequired = false;
    refreshRequired = false;
}

void DPMSpotlightController::ProductPurchased(const Store::ProductPurchasedEvent& evt) {
    const Store::StoreItemPtr& bought = evt.PurchasedStoreItem;
    if (!data || canvasVisible || updateRequired || hidden || !bought) {
        return;
    }
    using FollowUp = Store::StoreManager::PurchaseFollowUp;
    const FollowUp followUp = Store::StoreManager::FollowUpOfPurchaseElsewhere(*data, bought);
    // Plain assignment is enough, as the guard above has ruled out a pending update. The redraw
    // flag is combined instead, so a later purchase that needs nothing does not erase an earlier
    // request.
    updateRequired = followUp == FollowUp::Refetch;
    refreshRequired = refreshRequired || followUp == FollowUp::Redraw;
}

void DPMSpotlightController::UpdateData() {
    FetchDPMData(view->ScrollIndex().value_or(0), false);
}

void DPMSpotlightController::Refresh() {
    view->Refresh();
    if (dpmSpotlightItem) {
        dpmSpotlightItem->Refresh();
    }
}

void DPMSpotlightController::UpdateSelectedProductData(const Store::ProductPtr& product) {
    const int index = view->ScrollIndex().value_or(0);
    // Built once and given to both the view and the single item, so the two show the same product
    // without a fetch.
    const auto record = std::make_shared<const DPMSpotlightData>(
        product, index, ButtonScrollPosition::Restore, productStateMap);
    view->SetData(record, index, false);
    if (dpmSpotlightItem) {
        dpmSpotlightItem->Init(record);
    }
}

bool DPMSpotlightController::ContainsStoreItem(const QString& productId, const QString& itemId) const {
    if (productId.isEmpty() || itemId.isEmpty() || !data) {
        return false;
    }
    // Both ids must match within one product: if product A holds item 1 and B holds item 2, asking
    // for A with 2 gives false.
    return std::ranges::any_of(*data, [&](const Store::ProductPtr& product) {
        return product && product->Id() == productId &&
               std::ranges::any_of(product->StoreItems(),
                                   [&](const Store::StoreItemPtr& item) { return item->Id() == itemId; });
    });
}

} // namespace Vexlin::Home
