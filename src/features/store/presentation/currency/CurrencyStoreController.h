#pragma once

#include "features/store/business/CurrencyStoreHelper.h"
#include "features/store/presentation/storefront/StoreCategoryView.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class Canvas;
class LoadingScreenController;
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Store {

/// One tab of the currency store: the products of one currency, bought straight from their rows. While the
/// tab shows, the profile header's currency button does not open the store again.
class CurrencyStoreController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override;
    Task<> FetchStore();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Task<> GenerateProducts(CategoryPtr category, bool initialization);
    Task<> OnPurchaseItem(StoreItemPtr item);
    void OnRedemptionComplete(const StoreItemPtr& item);
    static void ToggleHeaderCurrencyButton(bool tappable);

    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(PullRefreshPanel, refreshPanel);
    AUTHORED_REQUIRED(StoreCategoryView, categoryView);
    AUTHORED_EXPECTED(Canvas, canvas);

    bool canvasVisible = false;
    StringMap<ProductPtr> allProducts;
    QString subtype;
};

} // namespace Vexlin::Store
