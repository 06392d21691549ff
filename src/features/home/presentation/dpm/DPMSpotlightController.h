#pragma once

#include "core/config/FeatureState.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/home/presentation/dpm/DPMSpotlightData.h"
#include "features/store/data/StoreEvents.h"

namespace Vexlin {
class Canvas;
} // namespace Vexlin

namespace Vexlin::Home {

class DPMSpotlightItem;
class FeatureSpotlightView;

/// The direct-purchase module of home: up to fifteen products that the server offers for direct purchase,
/// one a page. The page and each product's chosen tier are remembered for as long as the app runs; purchases
/// made elsewhere redraw or refetch the module when home is next on show.
class DPMSpotlightController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MaxItemCount = 15;
    static constexpr auto FeatureKey = "HomeModule_DirectPurchases";

    using Component::Component;

    /// Starts a fetch and rebuild of the module, without waiting.
    Task<> FetchDPMData(int selectedProductIndex, bool initialization);
    /// Refetches, keeping the page on show.
    void UpdateData();
    /// Redraws every item from the data it holds.
    void Refresh();
    /// Replaces the record of the page on show, without redrawing the carousel's items.
    void UpdateSelectedProductData(const Store::ProductPtr& product);
    void OnProductSelected(int index);
    bool ContainsStoreItem(const QString& productId, const QString& itemId) const;
    void ProductPurchased(const Store::ProductPurchasedEvent& evt);

    const std::optional<Store::ProductList>& Data() const { return data; }
    static int SelectedProductIndex() { return selectedProductIndex; }
    static bool IsHidden() { return hidden; }
    static const DPMProductStateMapPtr& ProductStateMap() { return productStateMap; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnBecameVisible();
    FeatureState CurrentFeatureState() const;
    void HideLoadingScreens();

    AUTHORED_REQUIRED(FeatureSpotlightView, view);
    AUTHORED_REF(DPMSpotlightItem, dpmSpotlightItem);
    AUTHORED_REF(SceneObject, content);
    AUTHORED_EXPECTED(Canvas, canvas);

    // Kept for the whole run of the app: leaving and rebuilding home keeps them.
    static inline bool hidden = false;
    static inline int selectedProductIndex = 0;
    static inline DPMProductStateMapPtr productStateMap = std::make_shared<DPMProductStateMap>();

    CancellationSource cancellationTokenSource;
    std::optional<Store::ProductList> data;
    bool canvasVisible = false;
    bool refreshRequired = false;
    bool updateRequired = false;
};

} // namespace Vexlin::Home
