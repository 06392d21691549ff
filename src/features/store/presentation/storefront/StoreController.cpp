/*
 * Runs the store screen in one of three modes: the category list, the products of one category, or
 * the products of a dynamic store. Initialize picks the first mode from its data, and SetMode
 * swaps the two views and moves the reward strip. Whatever fills the category list or the product
 * view also records the products by id in allProducts, which is how a purchase event finds its
 * product. Depending on that product and the item bought, a purchase leads to a new fetch, an
 * updated count or nothing.
 */
#include "features/store/presentation/storefront/StoreController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Tasks.h"
#include "features/home/presentation/modules/RewardModule.h"
#include "features/store/business/StoreManager.h"
#include "features/store/business/StorePromotions.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPorts.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Store {

// The order matches FREE_COIN_OPTIONS: index 0 is videos and index 1 is app downloads, so both
// lists must change together.
const QList<void (*)()>& StoreController::FreeCoinCallbacks() {
    static const QList<void (*)()> callbacks{&StorePromotions::AdvertiseWithVideos,
                                             &StorePromotions::AdvertiseWithAppDownloads};
    return callbacks;
}

void StoreController::Awake() {
    SetAdsFeatureState(FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_ADS));
    noDynamicProducts->SetActive(false);
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    // OnDisable leaves the two bus listeners of Awake in place, unlike the view and panel
    // handlers, so they do not depend on the screen being enabled.
    bus.AddListener(this, &StoreController::ProductPurchased);
    bus.AddListener<ProductSoldOutEvent>(this, [this] { ProductSoldOut(); });
    if (FREE_COIN_OPTIONS.isEmpty()) {
        FREE_COIN_OPTIONS = {I2Loc::Get("Store/FREE_COIN_VIDEOS"), I2Loc::Get("Store/FREE_COIN_APPS")};
    }
}

void StoreController::OnEnable() {
    if (storeView) {
        storeView->FreeCoinsEvent.Add(this, &StoreController::OnFreeCoins);
        storeView->AddCurrenciesEvent.Add(this, &StoreController::OnAddCurrencies);
    }
    categoryRefreshPanel->OnRefresh.Add(this, &StoreController::OnRefreshCategory);
    productRefreshPanel->OnRefresh.Add(this, &StoreController::OnRefreshProducts);
}

// Mirrors OnEnable handler for handler. A handler added there but not removed here would be added
// again on the next enable and run twice per event.
void StoreController::OnDisable() {
    if (storeView) {
        storeView->FreeCoinsEvent.RemoveAll(this);
        storeView->AddCurrenciesEvent.RemoveAll(this);
    }
    categoryRefreshPanel->OnRefresh.RemoveAll(this);
    productRefreshPanel->OnRefresh.RemoveAll(this);
}

// Only data with at least one product opens the dynamic store, straight from that data and without
// a fetch. Anything else, including data with an empty product list, opens the store front and
// fetches it.
void StoreController::Initialize(const Value& initializerData) {
    const auto data = initializerData.AsObject<StoreInitializationData>();
    if (data && !data->Products.isEmpty()) {
        dynamicCollectibleType = data->CollectibleType;
        dynamicCollectibleIds = data->CollectibleIds;
        SetMode(Mode::DynamicStore);
        GenerateProductView(data->Products, nullptr, false);
        return;
    }
    // OnProduct tells a dynamic store by these ids and not by the mode, so ids left from an
    // earlier visit would make store-front products open and be tracked as dynamic ones.
    dynamicCollectibleIds.reset();
    SetMode(Mode::StoreFront);
    FetchStore(false);
}

// Each call tracks a view event, even when the mode stays the same. The category list shows in
// StoreFront only; the other two modes share productView, and a dynamic store hides the reward
// strip.
void StoreController::SetMode(Mode newMode) {
    mode = newMode;
    const bool front = mode == Mode::StoreFront;
    AnalyticsManager::TrackEvent(front                            ? "store.view_store_front"
                                 : mode == Mode::CategoryProducts ? "store.view_category"
                                                                  : "store.view_dynamic");
    categoryList->Object()->SetActive(front);
    productView->Object()->SetActive(!front);
    if (front) {
        PlaceRewardModule(categoryRewardModuleRoot);
    } else if (mode == Mode::CategoryProducts) {
        PlaceRewardModule(productRewardModuleRoot);
    } else if (rewardModule) {
        rewardModule->SetHidden(true);
    }
}

void StoreController::PlaceRewardModule(const Ref<SceneObject>& root) {
    if (!rewardModule) {
        return;
    }
    if (!root) {
        rewardModule->SetHidden(true);
        return;
    }
    const Ref<SceneObject> strip = rewardModule->Object();
    strip->SetParent(root);
    strip->SetAsFirstSibling();
    rewardModule->SetHidden(false);
}

// The root serves only as a condition: without one the strip has no place in that mode, so it is
// not refreshed. The strip itself is not moved here.
void StoreController::RefreshRewardModuleUnder(const Ref<SceneObject>& root) {
    if (root && rewardModule && rewardModule->Object()->IsActive()) {
        rewardModule->Refresh();
    }
}

void StoreController::SetRewardLoadingEnabled(bool enabled) {
    if (rewardModule) {
        rewardModule->SetLoadingScreenEnabled(enabled);
    }
}

// Reloads the store front. With generateProductView the open category is rebuilt too; without it
// the mode and the product view stay as they are. The strip's own loading screen is off while this
// one shows, so each path that hides this one must turn it on again.
Task<> StoreController::FetchStore(bool generateProductView) {
    allProducts.Clear();
    loadingScreen->ShowDefault(true);
    SetRewardLoadingEnabled(false);
    const CancellationToken token = fetch.Renew();
    const StorePtr store = co_await StoreService::Instance()->FetchStore(StoreService::TypeFront, token);
    // A cancelled run touches nothing more. Hiding the loading screen or filling the list here
    // would interfere with a later fetch that has already cleared the products and shown its own
    // loading screen.
    if (token.IsCancelled()) {
        co_return;
    }
    if (!store) {
        // A failed fetch leaves the empty store's message rather than a blank screen.
        ShowEmptyStore();
        co_return;
    }
    GenerateCategoryList(store->Categories());
    if (generateProductView) {
        CategoryPtr found;
        if (selectedCategory) {
            // The response brings new category objects, so the open one is found by id and
            // replaced by its new version. If the store no longer has it, the screen falls back to
            // the store front.
            for (const CategoryPtr& category : store->Categories()) {
                if (category->Id() == selectedCategory->Id()) {
                    found = category;
                }
            }
        }
        if (found) {
            GenerateProductView(found->Products(), found, true);
        } else {
            SetMode(Mode::StoreFront);
        }
    }
    SetRewardLoadingEnabled(true);
    loadingScreen->Hide();
}

void StoreController::ShowEmptyStore() {
    GenerateCategoryList({});
    SetRewardLoadingEnabled(true);
    loadingScreen->Hide();
}

// Starts allProducts afresh, so it must run before GenerateProductView, which only adds to the
// map. An empty list, or categories without products, brings up the empty store's message.
void StoreController::GenerateCategoryList(const QList<CategoryPtr>& categories) {
    allProducts.Clear();
    for (const CategoryPtr& category : categories) {
        for (const ProductPtr& product : category->Products()) {
            allProducts.Set(product->Id(), product);
        }
    }
    if (storeView) {
        storeView->ToggleNoProductMessageVisibility(allProducts.IsEmpty());
    }
    categoryList->Initialize(
        categories,
        OwnedCallback<const CategoryPtr&>(this,
                                          [this](const CategoryPtr& category) { OnCategory(category); }),
        OwnedCallback<const ProductPtr&>(this, [this](const ProductPtr& product) { OnProduct(product); }));
    if (rewardModule) {
        rewardModule->Object()->SetAsFirstSibling();
    }
}

// The parameters are taken by value because the coroutine still uses them after its co_await, when
// a caller's references could be gone. The views are filled only after purchasing has been
// initialized for an item that waits for it. No purchase action is passed: a tap on a tile goes to
// OnProduct, and a tap on the header returns to the store front.
Task<> StoreController::GenerateProductView(ProductList products, CategoryPtr category, bool loading) {
    selectedCategory = category;
    for (const ProductPtr& product : products) {
        allProducts.Set(product->Id(), product);
    }
    if (const StoreItemPtr unready = StoreManager::FirstItemAwaitingPurchasing(products)) {
        co_await StoreManager::Instance()->TryInitializePurchasingAsync(unready, !loading, false);
    }
    productView->Initialize(
        products, {},
        OwnedCallback<const ProductPtr&>(this, [this](const ProductPtr& product) { OnProduct(product); }),
        category,
        OwnedCallback<const CategoryPtr&>(this, [this](const CategoryPtr&) { OnProductCategory(); }));
}

Task<> StoreController::FetchDynamicStore() {
    allProducts.Clear();
    loadingScreen->ShowDefault(true);
    const DynamicStorePtr store = co_await StoreService::Instance()->FetchDynamicStore(
        dynamicCollectibleType, dynamicCollectibleIds.value_or(QStringList()));
    ProductList products;
    // A failed fetch and a store with nothing left to buy end alike: the product list stays empty
    // and the message shows. One product with an available item is enough to show them all,
    // including those without one.
    const bool anyLeft =
        store && std::ranges::any_of(store->Products(), &StoreManager::CheckProductForAvailableItems);
    if (anyLeft) {
        products = store->Products();
    }
    noDynamicProducts->SetActive(!anyLeft);
    co_await GenerateProductView(products, nullptr, true);
    loadingScreen->Hide();
}

void StoreController::OnCategory(const CategoryPtr& category) {
    SetMode(Mode::CategoryProducts);
    GenerateProductView(category->Products(), category, false);
}

void StoreController::OnProductCategory() {
    SetMode(Mode::StoreFront);
    selectedCategory = nullptr;
}

// A dynamic store without collectible ids counts as an ordinary store here. The check for a
// non-empty list is also what allows first() below.
void StoreController::OnProduct(const ProductPtr& product) {
    const bool dynamic = dynamicCollectibleIds && !dynamicCollectibleIds->isEmpty();
    const StoreType type = dynamic ? StoreType::Dynamic : StoreType::Store;
    AnalyticsManager::TrackStoreEvent("store.view_product", product->CategoryId(), product->Id(), type);
    if (dynamic) {
        AnalyticsManager::TrackEventMetadata(
            "dynamic_store.selected_set",
            {{"product_id", product->Id()}, {"card_id", dynamicCollectibleIds->first()}});
        AnalyticsManager::TrackEvent("dynamic_store.selected_set");
    }
    const auto data = std::make_shared<ProductDetailInitializationData>(
        product, type, dynamicCollectibleIds.value_or(QStringList()));
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetProductDetailScreen(data));
}

void StoreController::ProductSoldOut() {
    OnRefreshCategory();
}

void StoreController::OnRefreshCategory() {
    FetchStore(false);
    RefreshRewardModuleUnder(categoryRewardModuleRoot);
}

void StoreController::OnRefreshProducts() {
    if (mode == Mode::DynamicStore) {
        FetchDynamicStore();
    } else if (mode == Mode::CategoryProducts) {
        FetchStore(true);
        RefreshRewardModuleUnder(productRewardModuleRoot);
    }
}

// Events without an item, or for a product that is not in allProducts, are ignored. A product or
// item that asks for a refresh causes a new fetch. Otherwise only products with a purchase-limited
// item matter: reaching the limit fetches the store again, and a purchase below it just updates
// the count.
void StoreController::ProductPurchased(const ProductPurchasedEvent& event) {
    const StoreItemPtr& bought = event.PurchasedStoreItem;
    if (!bought) {
        return;
    }
    const ProductPtr product = allProducts.Get(bought->ProductId());
    if (!product) {
        return;
    }
    if (product->RequiresRefreshOnPurchase() || bought->RequiresRefreshOnPurchase()) {
        if (mode == Mode::DynamicStore) {
            FetchDynamicStore();
        } else {
            // The product view is rebuilt only if a category is open, it is the bought product's
            // own and the item is still below its limit. In all other cases just the category list
            // is renewed.
            FetchStore(mode == Mode::CategoryProducts && !bought->IsAtPurchaseLimit() && selectedCategory &&
                       product->CategoryId() == selectedCategory->Id());
        }
        return;
    }
    if (!product->ContainsPurchaseLimitedItem()) {
        return;
    }
    for (const StoreItemPtr& item : product->StoreItems()) {
        if (item->Id() != bought->Id()) {
            continue;
        }
        if (bought->IsAtPurchaseLimit()) {
            FetchStore(false);
        } else {
            // The event's item may be another object than the listed one with the same id, so its
            // count is copied over. This saves a fetch.
            item->SetUserPurchaseCount(bought->UserPurchaseCount());
        }
    }
}

void StoreController::OnFreeCoins() {
    AnalyticsManager::TrackEvent("store.view_free_coins");
    ShowFreeCoinsMenu();
}

void StoreController::ShowFreeCoinsMenu() {
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_NEW_ADS) ==
        FeatureState::On) {
        ShowNewFreeCurrencyPopup();
    } else {
        ShowOldFreeCurrencyPopup();
    }
}

// Falls back to the older list when there is no popup manager or when it reports that the new
// popup could not be made.
void StoreController::ShowNewFreeCurrencyPopup() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups || !popups->InstantiateFreeCurrencyPopup(&StorePromotions::AdvertiseWithVideos,
                                                         &StorePromotions::AdvertiseWithAppDownloads, {})) {
        ShowOldFreeCurrencyPopup();
    }
}

void StoreController::ShowOldFreeCurrencyPopup() {
    // The menu is static and can open before any store has run Awake, so the labels may still have
    // to be filled here.
    if (FREE_COIN_OPTIONS.isEmpty()) {
        FREE_COIN_OPTIONS = {I2Loc::Get("Store/FREE_COIN_VIDEOS"), I2Loc::Get("Store/FREE_COIN_APPS")};
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->InstantiateButtonListPopup(
            FREE_COIN_OPTIONS, {Lifetime::Forever(), &StoreController::OnFreeCoinsOption}, {}, -1);
    }
}

// An index outside the list, such as -1 or 2 with two callbacks, does nothing.
void StoreController::OnFreeCoinsOption(int index) {
    if (index >= 0 && index < FreeCoinCallbacks().size()) {
        FreeCoinCallbacks()[index]();
    }
}

void StoreController::OnAddCurrencies() {
    if (PopupPorts::OpenCurrencyStore) {
        PopupPorts::OpenCurrencyStore({});
    }
}

void StoreController::SetAdsFeatureState(FeatureState featureState) {
    if (storeView) {
        storeView->SetFreeCoinsButtonState(featureState);
    }
}

} // namespace Vexlin::Store
