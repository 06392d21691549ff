/*
 * Runs the tray in which one store item is bought, optionally with a spotlight above it for
 * picking another. Show installs the caller's callbacks and fills the views, a pick in the
 * spotlight replaces the store item, and OnClosed drops the callbacks and tells the caller. The
 * open flag ties these together: it decides whether Show must bring the tray up and whether a pick
 * still counts.
 */
#include "features/store/presentation/dpm/DPMPopupController.h"

#include "engine/controls/ScrollRect.h"
#include "engine/events/OwnedCallback.h"
#include "engine/geometry/RectTransform.h"
#include "features/home/presentation/dpm/DPMSpotlightItem.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Store {
namespace {

constexpr float ScrollSlack = 0.01F;
constexpr auto SpotlightCacheTag = "DPMSpotlightItem";

} // namespace

void DPMPopupController::Awake() {
    PopupTray::Awake();
    dpmSpotlightItem->StoreItemSelected.Add(this, &DPMPopupController::OnStoreItemSelected);
}

void DPMPopupController::Update() {
    const Ref<RectTransform> content = scrollRect->Content();
    const Ref<RectTransform> viewport = scrollRect->Viewport();
    // It bounces only when there is something to scroll.
    const bool scrolls = content && viewport && content->Height() > viewport->Height() + ScrollSlack;
    scrollRect->SetMovementType(scrolls ? ScrollRect::Movement::Elastic : ScrollRect::Movement::Clamped);
}

void DPMPopupController::ResetCallbacks() {
    dpmSpotlightItem->Cleanup();
    storeItemView->Cleanup();
    onPurchase = {};
    onStoreItemSelected = {};
    onClosed = {};
}

void DPMPopupController::ScrollToTop() {
    scrollRect->SetNormalizedPosition(Axis::Vertical, 1);
    // Stopping the movement keeps leftover momentum from carrying the list away from the top
    // again.
    scrollRect->StopMovement();
}

void DPMPopupController::Show(const Home::DPMSpotlightDataPtr& spotlightData, const StoreItemPtr& item,
                              ItemAction purchase, ItemAction storeItemSelected,
                              OwnedCallback<> minimizeSelected, OwnedCallback<> closed, bool canPurchase) {
    // Must come before the new callbacks are stored, as it would erase them. On a tray that is
    // already up, the previous onClosed is dropped without being called.
    ResetCallbacks();
    HideLoading();
    onPurchase = std::move(purchase);
    onStoreItemSelected = std::move(storeItemSelected);
    onCloseSelected = std::move(minimizeSelected);
    onClosed = std::move(closed);
    // A tray that is already up only changes its content; it is not opened again and keeps its
    // scroll position.
    if (!open) {
        open = true;
        ShowPopup(false, 0);
        ScrollToTop();
    }
    storeItemView->Initialize(spotlightData ? spotlightData->Product : nullptr, item,
                              {this, [this](const StoreItemPtr& bought) { onPurchase(bought); }},
                              canPurchase);
    if (spotlightData) {
        dpmSpotlightRoot.SetActive(true);
        dpmSpotlightItem->Init(spotlightData);
        return;
    }
    dpmSpotlightItem->Cleanup();
    dpmSpotlightItem->SetActive(false);
    dpmSpotlightRoot.SetActive(false);
}

void DPMPopupController::OnStoreItemSelected(const ProductPtr& product, const StoreItemPtr& item) {
    // A pick that arrives after the tray has gone down is ignored, since the callbacks may already
    // be cleared.
    if (!open) {
        return;
    }
    ScrollToTop();
    // Whether the picked item can be bought is worked out anew from its product, not taken from
    // the canPurchase given to Show; a null or expired product disables it.
    storeItemView->Initialize(product, item,
                              {this, [this](const StoreItemPtr& bought) { onPurchase(bought); }},
                              product && !product->IsExpired(), SpotlightCacheTag);
    onStoreItemSelected(item);
}

void DPMPopupController::ShowLoading() {
    loadingScreen->Show(true);
}

void DPMPopupController::HideLoading() {
    loadingScreen->Hide();
}

void DPMPopupController::Hide() {
    open = false;
    HideLoading();
    PopupTray::Hide();
}

void DPMPopupController::OnCloseSelected() {
    PopupTray::OnCloseSelected();
    if (onCloseSelected) {
        onCloseSelected();
    }
}

void DPMPopupController::OnClosed() {
    open = false;
    PopupTray::OnClosed();
    // The callback is moved out first because ResetCallbacks clears it, and it is called last so
    // that a caller who shows the tray again from inside it keeps the new callbacks.
    const OwnedCallback<> closed = std::exchange(onClosed, {});
    ResetCallbacks();
    if (closed) {
        closed();
    }
}

} // namespace Vexlin::Store
