/*
 * Fills a home section with showcase products and turns taps into navigation. Start reads the
 * feature state, hands the title and the view-all callback to the spotlight view, and only in the
 * On state listens for purchases and fetches. A fetch takes a token from the one cancellation
 * source, lets BuildRecords wrap the products and gives the records to the view. A record's
 * callback leads from the tile back to OnViewProduct, which reports the number that BuildRecords
 * wrote on the product.
 */
#include "features/home/presentation/store/StoreSpotlightController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/events/OwnedCallback.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "features/store/business/StoreScreenData.h"
#include "features/store/data/StoreService.h"
#include "features/store/presentation/tiles/StoreProductView.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

#include <QSet>

namespace Vexlin::Home {

void StoreSpotlightItem::Init(const SpotlightDataPtr& data) {
    Object()->SetActive(true);
    // Without a record or an authored tile the card is still active, but productView is left as it
    // was.
    const auto record = InitAs<StoreSpotlightData>(data);
    if (!record || !productView) {
        return;
    }
    productView->Initialize(record->Product, {}, record->OnProduct, {});
}

void StoreSpotlightController::Start() {
    featureState = FeatureStateSettings::GetFeatureState(FeatureKey, FeatureStateSettings::FEATURE_KEY_STORE,
                                                         FeatureState::On);
    view->Init(I2Loc::Get("Home/SPOTLIGHT_STORE"), VisibleItemCount,
               OwnedCallback<>(this, [this] { OnViewAll(); }), featureState);
    if (featureState == FeatureState::TempOff) {
        view->ToggleScrollViewContent(false);
    } else if (featureState == FeatureState::On) {
        view->ToggleScrollViewContent(true);
        GlobalEventDispatcher::Dispatcher().AddListener(this, &StoreSpotlightController::ProductPurchased);
        FetchProductsAsync();
    }
    FeatureStateSettings::SetStateForSection(view, featureState);
}

void StoreSpotlightController::OnDestroy() {
    cancellationTokenSource.Cancel();
}

void StoreSpotlightController::OnApplicationFocus(bool hasFocus) {
    // featureState starts as Off, so a focus change that comes before Start fetches nothing.
    if (hasFocus && featureState == FeatureState::On) {
        FetchProductsAsync();
    }
}

void StoreSpotlightController::ProductPurchased(const Store::ProductPurchasedEvent&) {
    FetchProductsAsync();
}

Task<> StoreSpotlightController::FetchProductsAsync() {
    const CancellationToken token = cancellationTokenSource.Renew();
    view->ShowLoadingScreen();
    const std::optional<Store::ProductList> products =
        co_await Store::StoreService::Instance()->FetchShowcaseProductsAsync(token);
    // A cancelled run stops before it touches the view, so it can neither replace the list nor
    // take away an overlay that a later run has put up.
    if (token.IsCancelled()) {
        co_return;
    }
    // A fetch without a value becomes an empty list, which replaces the products shown before.
    view->SetData(BuildRecords(products.value_or(Store::ProductList())));
    view->HideLoadingScreen();
}

QList<SpotlightDataPtr> StoreSpotlightController::BuildRecords(const Store::ProductList& products) {
    QList<SpotlightDataPtr> records;
    QSet<QString> taken;
    for (const Store::ProductPtr& product : products) {
        // The limit counts records, not products read, so nulls and repeats use up no place: ids
        // A, null, B, A, C give A, B, C.
        if (records.size() >= MaxItemCount) {
            break;
        }
        if (!product || taken.contains(product->Id())) {
            continue;
        }
        taken.insert(product->Id());
        records.append(std::make_shared<StoreSpotlightData>(
            product,
            OwnedCallback<const Store::ProductPtr&>(this, &StoreSpotlightController::OnViewProduct)));
        // The size is read after the append, so the first product gets 1, and a skipped one leaves
        // no gap in the numbers.
        product->SetIndex(static_cast<int>(records.size()));
    }
    return records;
}

void StoreSpotlightController::OnViewProduct(const Store::ProductPtr& product) {
    if (!product) {
        return;
    }
    AnalyticsManager::TrackHomescreen_StoreProductViewed(product->Index(), product->CategoryId(),
                                                         product->Id());
    const auto data = std::make_shared<Store::ProductDetailInitializationData>(product, StoreType::Spotlight);
    // The stack is kept beneath the detail screen, whereas OnViewAll clears it.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetProductDetailScreen(data), {.clearStack = false});
}

void StoreSpotlightController::OnViewAll() {
    AnalyticsManager::TrackEvent("homescreen.store.view_all");
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetStoreScreen(),
                                    {.clearStack = true});
}

} // namespace Vexlin::Home
