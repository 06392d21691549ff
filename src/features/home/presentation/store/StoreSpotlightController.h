#pragma once

#include "core/config/FeatureState.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"
#include "features/store/data/StoreEvents.h"
#include "features/store/data/StoreModels.h"

namespace Vexlin::Store {
class StoreProductView;
} // namespace Vexlin::Store

namespace Vexlin::Home {

class FeatureSpotlightView;

/// One product of the store's showcase on home, and what a tap on its tile does.
struct StoreSpotlightData : FeatureSpotlightData {
    StoreSpotlightData(Store::ProductPtr product, OwnedCallback<const Store::ProductPtr&> onProduct)
        : Product(std::move(product)), OnProduct(std::move(onProduct)) {}

    Store::ProductPtr Product;
    OwnedCallback<const Store::ProductPtr&> OnProduct;
};

/// The card of one showcase product: the store's own product tile.
class StoreSpotlightItem : public FeatureSpotlightItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StoreSpotlightItem(QObject* parent = nullptr) : FeatureSpotlightItem(parent) {}

    void Init(const SpotlightDataPtr& data) override;

private:
    AUTHORED_REF(Store::StoreProductView, productView);
};

/// The store module of home: the server's showcase, three products a page, fetched again after every
/// purchase and whenever the app comes back to the front.
class StoreSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int VisibleItemCount = 3;
    static constexpr int MaxItemCount = 6;
    static constexpr auto FeatureKey = "HomeModule_Store";

    using Component::Component;

    Task<> FetchProductsAsync();
    void OnViewAll();
    void OnViewProduct(const Store::ProductPtr& product);
    void ProductPurchased(const Store::ProductPurchasedEvent& evt);

    /// The showcase as records: distinct products in the server's order, at most six, numbered from 1.
    QList<SpotlightDataPtr> BuildRecords(const Store::ProductList& products);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    AUTHORED_REQUIRED(FeatureSpotlightView, view);

    FeatureState featureState = FeatureState::Off;
    CancellationSource cancellationTokenSource;
};

} // namespace Vexlin::Home
