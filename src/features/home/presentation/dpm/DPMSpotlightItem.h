#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "engine/geometry/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "features/home/presentation/dpm/DPMSpotlightData.h"
#include "features/redemption/business/RedeemableItemData.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class ScrollRect;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Store {
class DPMPopupController;
class DPMProductInfoSO;
class IconWithCount;
class PurchaseButton;
class SideBarButton;
class StoreProductView;
} // namespace Vexlin::Store

namespace Vexlin::Home {

class DPMSpotlightController;
class ProductRedeemableItemPanel;

/// A badge that shows while the selected tier carries its tag.
class DPMTagObject : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    const QString& Tag() const { return tag; }
    Ref<SceneObject> Object() const { return object; }

private:
    AUTHORED(QString, tag, "");
    AUTHORED_REF(SceneObject, object);
};

/// One direct-purchase product: its header, a strip of tier buttons (or, compact, only the chosen tier),
/// and for the chosen tier its name and colour, flavour text, tags, purchase limit, card count and rewards,
/// with an info button that opens the product's tray and a button that buys the tier.
class DPMSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProductState = DPMProductState;
    using TagObject = DPMTagObject;
    using ButtonScrollPosition = DPMSpotlightData::ButtonScrollPosition;

    explicit DPMSpotlightItem(QObject* parent = nullptr) : FeatureSpotlightItem(parent) {}

    /// Raised every time a store item becomes the selected one.
    Event<Store::ProductPtr, Store::StoreItemPtr> StoreItemSelected;

    void Init(const SpotlightDataPtr& data) override;
    void Refresh() override;
    void SetDataRefreshing(bool refreshing) override;
    void Cleanup() override;
    void SetSelected(int index, bool manually) override;

    /// Takes the product by value: callers pass the one the item shows, which the rebuild first lets go of.
    void InitView(Store::ProductPtr shown, int storeItemIndex, ButtonScrollPosition buttonScrollPosition);
    void OnStoreItemSelect(const Store::StoreItemPtr& storeItem, const QString& name, const QColor& tintColor,
                           ButtonScrollPosition buttonScrollPosition);
    int GetInitialScrollIndex(const DPMSpotlightDataPtr& spotlightData);
    /// The product's entry of the selection memory, made when missing; none without a map or an id.
    DPMProductStatePtr GetProductInfo(const QString& productId);
    void UpdatePurchaseLimitText(const Store::ProductPtr& shown, const Store::StoreItemPtr& item);
    /// Loads the tier's rewards and card count, without waiting.
    Task<> InitializeProductInfo(Store::ProductPtr shown, Store::StoreItemPtr storeItem);
    Ref<Store::SideBarButton> AddButton(const ObjectTemplate& buttonTemplate);
    void RemoveButton(const Ref<Store::SideBarButton>& btn);
    void SetNormalizedPosition(float position);
    void OnButtonClicked(const Ref<Store::SideBarButton>& btn);
    void OnItemSelected(int index);
    void OnViewProduct(const Store::ProductPtr& shown);
    void Reset();
    void ShowLoadingScreen();
    void HideLoadingScreen();

    // Buying and the product's tray.
    bool IsShowingDpmPopup() const;
    void OnInfoButtonClicked();
    void ShowInfoPopup(ButtonScrollPosition buttonScrollPosition);
    void HideInfoPopup();
    void CheckInfoPopupData();
    void OnPurchaseButtonClicked();
    Task<> OnPurchaseItem(Store::StoreItemPtr storeItem, Store::ProductPtr selectedProduct);
    Task<> FetchProduct();
    void RefreshAllProducts();
    void UpdateAllProductsData();
    void OnProductClosed();

    /// The number of cards a tier's rewards hold: loose cards, and each pack definition's cards once.
    static int CountCollectibles(const QList<std::shared_ptr<Redemption::RedeemableItemData>>& entries);

    const Store::ProductPtr& ShownProduct() const { return product; }
    const Store::StoreItemPtr& SelectedStoreItem() const { return selectedStoreItem; }
    int ProductIndex() const { return productIndex; }
    int ButtonCount() const;
    static const QString& PopupProductId() { return popupProductId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct PurchaseAttempt {
        bool closed = false;
    };

    Routine GoToButton(int index);
    Routine RestoreButtonPosition();
    float StripPosition() const;
    Axis StripAxis() const;
    QString ButtonName(const Ref<Store::SideBarButton>& btn) const;
    QString LocalisedTerm(const QString& term) const;
    int IndexOfStoreItem(const QString& storeItemId) const;
    int ScrollIndexOf(const QString& storeItemId);
    AnalyticsMetadata ViewMetadata(const Store::ProductPtr& shown);
    void TrackView(const QString& eventName, const Store::ProductPtr& shown);
    void UpdateMoreItemsText();
    void OnPopupClosed();
    void OnPurchaseCompleted(const Store::StoreItemPtr& storeItem, const Store::ProductPtr& bought,
                             bool returned, int numItems, const std::shared_ptr<PurchaseAttempt>& attempt);
    void StopStripRoutines();

    AUTHORED_EXPECTED(Store::StoreProductView, headerView);
    AUTHORED_REF(Store::PurchaseButton, purchaseButton);
    AUTHORED_REF(ProductRedeemableItemPanel, productRedeemableItemPanel);
    AUTHORED(bool, showSpotlightData, true);
    AUTHORED_EXPECTED(SceneObject, purchaseLimitRoot);
    AUTHORED_EXPECTED(TextItem, purchaseLimitText);
    AUTHORED_EXPECTED(LoadingScreenController, loadingScreen);
    AUTHORED_REF(DPMSpotlightController, dpmSpotlightController);
    AUTHORED_REF(Store::DPMPopupController, dpmPopupController);
    AUTHORED_EXPECTED(Button, infoButton);
    AUTHORED_REF(TextItem, itemName);
    /// A face whose "color" takes the tier colour, such as a Rectangle.
    AUTHORED_REF(SceneObject, itemColorImage);
    AUTHORED(float, itemColorImageAlpha, 1);
    AUTHORED_REF(Store::IconWithCount, itemCollectiblesIcon);
    AUTHORED_REF(SceneObject, spring);
    AUTHORED_REF(TextItem, moreItemsText);
    AUTHORED_REF(TextItem, flavorText);
    AUTHORED_EXPECTED(Store::DPMProductInfoSO, sideBarButtons);
    AUTHORED_REF(ScrollRect, buttonScrollRect);
    AUTHORED(bool, showCostOnItemButtons, true);
    AUTHORED(bool, showThumbnails, false);
    AUTHORED_REF(SceneObject, buttonsSpring);
    AUTHORED_REF(SceneObject, buttonsAttachPoint);
    AUTHORED(QString, moreItemsTerm, "");
    AUTHORED(QString, onlyItemTerm, "");
    AUTHORED_LIST(DPMTagObject, itemTags);

    // Shared by every item: the product and tier the tray shows, while an item has it open.
    static inline QString popupProductId;
    static inline QString popupProductItemId;

    Store::ProductPtr product;
    int productIndex = -1;
    Store::StoreItemPtr selectedStoreItem;
    std::optional<QList<Store::StoreItemPtr>> storeItems;
    bool itemWasExpired = false;
    CancellationSource cancellationTokenSource;
    int totalCount = 0;
    float lastScrollPosition = 0;
    /// One entry per tier button in strip order; compact, one entry without a button.
    QList<std::pair<Store::StoreItemPtr, Ref<Store::SideBarButton>>> itemButtonMap;
    DPMProductStateMapPtr productStateMap;
    Routine goToButtonRoutine;
    Routine restoreRoutine;
    /// What the tray was last opened with.
    DPMSpotlightDataPtr popupRecord;
    Store::StoreItemPtr popupStoreItem;
};

} // namespace Vexlin::Home
