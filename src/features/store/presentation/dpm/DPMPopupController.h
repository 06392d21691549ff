#pragma once

#include "engine/events/OwnedCallback.h"
#include "features/home/presentation/dpm/DPMSpotlightData.h"
#include "features/store/presentation/items/StoreItemView.h"
#include "ui/popups/trays/FloatingPopupController.h"
#include "ui/popups/trays/PopupTray.h"

namespace Vexlin {
class LoadingScreenController;
class ScrollRect;
} // namespace Vexlin

namespace Vexlin::Home {
class DPMSpotlightItem;
} // namespace Vexlin::Home

namespace Vexlin::Store {

/// A floating tray with one direct-purchase product's chosen store item, from which it is bought. Given a
/// page of the product, it also shows the product's tiers in its own spotlight item, and a tier picked there
/// becomes the tray's store item.
class DPMPopupController : public PopupTray {
    Q_OBJECT
    QML_ELEMENT

public:
    using PopupTray::PopupTray;
    using ItemAction = OwnedCallback<const StoreItemPtr&>;

    /// Without `spotlightData` the tray shows the store item alone.
    void Show(const Home::DPMSpotlightDataPtr& spotlightData, const StoreItemPtr& item, ItemAction purchase,
              ItemAction storeItemSelected, OwnedCallback<> minimizeSelected, OwnedCallback<> closed,
              bool canPurchase);
    void ShowLoading();
    void HideLoading();
    void Hide() override;
    /// A tier chosen in the spotlight.
    void OnStoreItemSelected(const ProductPtr& product, const StoreItemPtr& item);
    /// Whether the tray is up.
    bool IsOpen() const { return open; }

protected:
    void Awake() override;
    void Update() override;
    void OnCloseSelected() override;
    void OnClosed() override;

private:
    void ResetCallbacks();
    void ScrollToTop();

    AUTHORED_REQUIRED(StoreItemView, storeItemView);
    AUTHORED_REQUIRED(ScrollRect, scrollRect);
    AUTHORED_REQUIRED(Home::DPMSpotlightItem, dpmSpotlightItem);
    AUTHORED_REF(SceneObject, dpmSpotlightRoot);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);

    ItemAction onPurchase;
    ItemAction onStoreItemSelected;
    OwnedCallback<> onCloseSelected;
    OwnedCallback<> onClosed;
    bool open = false;
};

} // namespace Vexlin::Store
