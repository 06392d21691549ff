#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Cancellation.h"
#include "features/home/presentation/dpm/DPMSpotlightData.h"
#include "features/home/presentation/modules/ClaimableModuleBase.h"
#include "features/store/data/StoreEvents.h"

namespace Vexlin {
class ButtonPresenter;
class Canvas;
class RawImage;
class SnapScrollCell;
class SnapScrollView;
class TextureFetchAsync;
} // namespace Vexlin

namespace Vexlin::Store {

class DPMPopupController;

/// One banner of the featured carousel: a direct-purchase product's header picture, tapped to open it.
class FeaturedCarouselPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    OwnedCallback<const ProductPtr&> OnClick;

    void Init(const ProductPtr& product);
    const ProductPtr& ShownProduct() const { return product; }

protected:
    void Awake() override;

private:
    AUTHORED_REF(RawImage, headerImage);
    AUTHORED_REF(TextureFetchAsync, headerFetchTexture);
    AUTHORED_REQUIRED(ButtonPresenter, button);

    ProductPtr product;
    QString headerUrl;
};

/// The home screen's carousel of direct-purchase products. A banner opens the product's chosen store item in
/// a tray, from which it is bought; the choice of product and of each product's item outlives the module.
class FeaturedCarouselModule : public Home::ClaimableModuleBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAX_ITEM_COUNT = 15;
    static constexpr auto FEATURE_KEY = "HomeModule_DirectPurchases";

    /// Which store item of a product the user last chose, and where the tray was scrolled for each.
    using ProductState = Home::DPMProductState;

    using Home::ClaimableModuleBase::ClaimableModuleBase;

    FeatureState GetFeatureState() const override;
    void RefreshModule();
    void OnCanvasBecameVisible() { RefreshModule(); }

    /// The item the tray opens on: the one chosen last, else the one marked as priority, else the first.
    static StoreItemPtr CurrentStoreItem(const ProductPtr& product);
    static int SelectedProductIndex() { return selectedProductIndex; }
    static void ForgetSelections();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    using ScrollPosition = Home::DPMSpotlightData::ButtonScrollPosition;

    Task<> FetchDataAsync(bool initialization);
    void OnCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<SnapScrollCell>& cell, int index);
    void OnCellSelected(const Ref<SnapScrollCell>& cell, int index, int displayIndex);
    void RedrawCells();
    void OnProduct(const ProductPtr& product);
    void ShowPopup(const ProductPtr& product, ScrollPosition position);
    bool PopupStillValid();
    void RememberItem(const ProductPtr& product, const StoreItemPtr& item);
    void OnProductPurchased(const ProductPurchasedEvent& event);
    Task<> OnPurchaseItem(StoreItemPtr storeItem, ProductPtr selectedProduct);
    void OnPurchaseCompleted(const StoreItemPtr& storeItem, const ProductPtr& product, bool success,
                             bool returned, int numItems);
    void LogSelectedProductItemEvent(const QString& eventName);
    AnalyticsMetadata ItemMetadata(const ProductPtr& product, const StoreItemPtr& item) const;
    ProductPtr FindProduct(const QString& productId) const;
    static ProductState& StateOf(const QString& productId);

    static inline int selectedProductIndex = -1;
    static inline Home::DPMProductStateMapPtr productStateMap = std::make_shared<Home::DPMProductStateMap>();

    AUTHORED_REQUIRED(SnapScrollView, scrollView);
    AUTHORED_REQUIRED(DPMPopupController, dpmPopupController);
    AUTHORED_REF(Canvas, canvas);

    CancellationSource cancellationTokenSource;
    std::optional<ProductList> data;
    bool initialized = false;
    QString popupProductId;
    QString popupProductItemId;
    bool canvasVisible = false;
    bool refreshRequired = false;
    bool updateRequired = false;
    bool closedMark = false;
    /// The banner of each item index that a cell shows now.
    QHash<int, Ref<FeaturedCarouselPanel>> panels;
};

} // namespace Vexlin::Store
