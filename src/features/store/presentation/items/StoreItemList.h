#pragma once

#include "features/store/presentation/items/StoreItemView.h"

namespace Vexlin::Store {

/// The rows of a product's store items, with dividers between them or inside each.
class StoreItemList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class DividerType { None = 0, List = 1, Grid = 2 };
    Q_ENUM(DividerType)

    using Component::Component;

    void Initialize(const ProductPtr& product, const QList<StoreItemPtr>& items,
                    const StoreItemView::PurchaseAction& onPurchase, bool canPurchase);
    void SetPurchaseState(bool canPurchase);
    bool IsEmpty() const { return storeItems.isEmpty(); }

private:
    /// The number of dividers that `itemCount` rows want; none without a divider template.
    int WantedDividers(qsizetype itemCount) const;

    AUTHORED_TEMPLATE(storeItemTemplate);
    AUTHORED_REF(SceneObject, storeItemParent);
    AUTHORED_LIST(QQmlComponent, dividerTemplates);
    AUTHORED_REF(SceneObject, dividerParent);
    AUTHORED(Vexlin::Store::StoreItemList::DividerType, dividerType, DividerType::None);

    QList<Ref<StoreItemView>> storeItems;
    QList<Ref<SceneObject>> dividers;
};

} // namespace Vexlin::Store
