#pragma once

#include "engine/tasks/Cancellation.h"
#include "features/store/business/StoreScreenData.h"
#include "features/store/data/PurchasingError.h"
#include "features/store/data/StoreEvents.h"
#include "features/store/presentation/tiles/StoreProductView.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class LoadingScreenController;
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Store {

/// The product detail screen's look: the product tile and the rows of its store items.
class ProductDetailView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<QString> DeeplinkClicked;
    Event<StoreItemPtr> ItemPurchaseEvent;

    void Initialize(const ProductPtr& product);
    void OnPurchaseItem(const StoreItemPtr& storeItem);
    void OnExpiration();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(StoreProductView, productView);
    AUTHORED_REQUIRED(StoreItemList, infoView);
};

/// The product detail screen: shows one product, fetched when none is given or it must be refreshed, and
/// starts the purchase of its store items. After a purchase it redraws, refetches or leaves.
class ProductDetailController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    static ProductPtr GetDynamicProduct(const QString& productId, const ProductList& products);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> FetchProduct();
    Task<> InitializeProductInfo(ProductPtr product, bool initialization);
    Task<> OnPurchaseItem(StoreItemPtr storeItem);
    void OnPurchaseCompleted(const StoreItemPtr& storeItem, bool success, bool returned, int numItems);
    void OnDeeplinkClicked(const QString& deeplink);
    void OnRefreshProduct();
    static bool RefetchesAfterFailure(FailReason reason);

    AUTHORED_REQUIRED(ProductDetailView, productDetailView);
    AUTHORED_REQUIRED(PullRefreshPanel, refreshPanel);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);

    ProductPtr selectedProduct;
    bool hasClosed = false;
    /// The screen has been left at least once since it was made.
    bool wasLeft = false;
    std::shared_ptr<ProductDetailInitializationData> productData;
    /// A newer fetch drops the answer of an older one.
    CancellationSource fetch;
};

} // namespace Vexlin::Store
