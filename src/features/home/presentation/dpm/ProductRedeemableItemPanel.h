#pragma once

#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/store/data/StoreModels.h"

namespace Vexlin {
class SnapScrollCell;
class SnapScrollView;
} // namespace Vexlin

namespace Vexlin::Store {
class DPMProductScrollHeader;
} // namespace Vexlin::Store

namespace Vexlin::Home {

/// The rewards of one tier of a direct-purchase product as a snapping carousel, one cell a reward, with a
/// header that sums the bundle up: its own, or the one inside the first (or last) cell.
class ProductRedeemableItemPanel : public Redemption::RedeemableItemPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using Redemption::RedeemableItemPanel::RedeemableItemPanel;

    /// Raised with the reward's index when its cell becomes the selected one.
    Event<int> ItemSelected;

    /// The rewards shown; none when the bundle is refused or a newer load replaced this one.
    Task<std::optional<ItemList>> InitAsync(Store::ProductPtr product, Store::StoreItemPtr storeItem,
                                            int startIndex, bool groupCollectibles,
                                            QString collectiblesCacheTag, Action overlayButtonCallback);
    void HandleOnParallelBucketClick();

    const Store::ProductPtr& ActiveProduct() const { return activeProduct; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Reset() override;
    void PreGenerateView(const ItemList& displayData, const QString& collectiblesCacheTag) override;
    void GenerateView(const ItemList& displayData, const QString& collectiblesCacheTag) override;
    bool InitView(const Ref<Redemption::RedeemableItemView>& view,
                  const Redemption::RedeemableItemViewDataPtr& data, int index,
                  const QString& collectiblesCacheTag) override;
    void InitItems(int count, const QList<int>& itemsToLoad) override;

private:
    void BindScrollView();
    void ApplyHeaderRule(const ItemList& displayData);
    void OnCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<SnapScrollCell>& cell, int index);
    void OnCellSelected(const Ref<SnapScrollCell>& cell, int index, int displayIndex);

    /// The carousel of the entries; without one the panel shows its own header alone.
    AUTHORED_EXPECTED(SnapScrollView, myScrollView);
    AUTHORED_REQUIRED(Store::DPMProductScrollHeader, productScrollHeader);
    AUTHORED_REQUIRED(SceneObject, itemsRoot);
    AUTHORED(bool, showHeaderAtTheEnd, false);
    AUTHORED(bool, alwaysShowHeader, false);

    Store::ProductPtr activeProduct;
    /// The product of the running load: the base's reset clears `activeProduct` as the load's data comes in.
    Store::ProductPtr loadingProduct;
    bool scrollViewInitialized = false;
    int startIndex = 0;
};

} // namespace Vexlin::Home
