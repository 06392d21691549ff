#pragma once

#include "core/config/FeatureState.h"
#include "engine/tasks/Cancellation.h"
#include "features/store/business/StoreScreenData.h"
#include "features/store/data/StoreEvents.h"
#include "features/store/presentation/storefront/StoreCategoryView.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class LoadingScreenController;
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Home {
class RewardModule;
} // namespace Vexlin::Home

namespace Vexlin::Store {

/// The store screen: the store front's categories, one category alone, or the products of a dynamic store.
/// It keeps itself current through purchases, sold-out products and pulls to refresh.
class StoreController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Mode { StoreFront = 0, CategoryProducts = 1, DynamicStore = 2 };
    Q_ENUM(Mode)

    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    Mode CurrentMode() const { return mode; }

    /// The menu of ways to earn free coins, which the store's button, the "ads" deep link and a finished
    /// video open; it needs no open store.
    static void ShowFreeCoinsMenu();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMode(Mode newMode);
    Task<> FetchStore(bool generateProductView);
    Task<> FetchDynamicStore();
    void GenerateCategoryList(const QList<CategoryPtr>& categories);
    Task<> GenerateProductView(ProductList products, CategoryPtr category, bool loading);
    void ProductPurchased(const ProductPurchasedEvent& event);
    void ProductSoldOut();
    void OnRefreshCategory();
    void OnRefreshProducts();
    void OnCategory(const CategoryPtr& category);
    void OnProductCategory();
    void OnProduct(const ProductPtr& product);
    void OnFreeCoins();
    static void ShowNewFreeCurrencyPopup();
    static void ShowOldFreeCurrencyPopup();
    static void OnFreeCoinsOption(int index);
    void OnAddCurrencies();
    void SetAdsFeatureState(FeatureState featureState);
    void ShowEmptyStore();
    /// Puts the reward strip first under `root` and shows it, or hides it without a root.
    void PlaceRewardModule(const Ref<SceneObject>& root);
    void RefreshRewardModuleUnder(const Ref<SceneObject>& root);
    void SetRewardLoadingEnabled(bool enabled);

    static inline QStringList FREE_COIN_OPTIONS;
    static const QList<void (*)()>& FreeCoinCallbacks();

    /// The strip of reward buttons, which a store may leave out.
    AUTHORED_REF(Home::RewardModule, rewardModule);
    AUTHORED_REF(SceneObject, categoryRewardModuleRoot);
    AUTHORED_REF(SceneObject, productRewardModuleRoot);
    /// The currency buttons and the empty store's message, which a store may leave out.
    AUTHORED_REF(StoreView, storeView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(PullRefreshPanel, categoryRefreshPanel);
    AUTHORED_REQUIRED(StoreCategoryList, categoryList);
    AUTHORED_REQUIRED(PullRefreshPanel, productRefreshPanel);
    AUTHORED_REQUIRED(StoreCategoryView, productView);
    AUTHORED_REQUIRED(SceneObject, noDynamicProducts);

    Mode mode = Mode::StoreFront;
    StringMap<ProductPtr> allProducts;
    CategoryPtr selectedCategory;
    QString dynamicCollectibleType;
    std::optional<QStringList> dynamicCollectibleIds;
    CancellationSource fetch;
};

} // namespace Vexlin::Store
