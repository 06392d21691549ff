/*
 * Keeps a pool of item rows and their dividers in step with a product's item list. Initialize
 * removes the surplus, creates what is missing and then binds every row, old or new, to its item,
 * so rows are reused between products.
 */
#include "features/store/presentation/items/StoreItemList.h"

#include "engine/geometry/RectTransform.h"

#include <QQmlComponent>

namespace Vexlin::Store {

// For 4 rows, Grid wants 4 dividers and List wants 3. The clamp keeps an empty List at 0 instead
// of -1.
int StoreItemList::WantedDividers(qsizetype itemCount) const {
    if (dividerTemplates.isEmpty()) {
        return 0;
    }
    switch (dividerType) {
    case DividerType::Grid:
        return static_cast<int>(itemCount);
    case DividerType::List:
        return static_cast<int>(std::max<qsizetype>(0, itemCount - 1));
    case DividerType::None:
        break;
    }
    return 0;
}

void StoreItemList::Initialize(const ProductPtr& product, const QList<StoreItemPtr>& items,
                               const StoreItemView::PurchaseAction& onPurchase, bool canPurchase) {
    const int wantedDividers = WantedDividers(items.size());
    while (dividers.size() > wantedDividers) {
        if (const Ref<SceneObject> divider = dividers.takeLast()) {
            Destroy(divider);
        }
    }
    while (storeItems.size() > items.size()) {
        if (const Ref<StoreItemView> row = storeItems.takeLast()) {
            Destroy(row->Object());
        }
    }
    const auto divider = [this](qsizetype index, const Ref<QObject>& parent) {
        // The templates are used in turn: with two of them, indexes 0, 1 and 2 take templates 0, 1
        // and 0. An empty template list never gets here, since WantedDividers is then 0.
        const ObjectTemplate made(dividerTemplates[index % dividerTemplates.size()].Get());
        const Ref<SceneObject> copy = made.Instantiate<SceneObject>(parent);
        copy->SetActive(true);
        dividers.append(copy);
        return copy;
    };
    for (qsizetype index = storeItems.size(); index < items.size(); ++index) {
        // A List divider is made just before its row under the same parent, so it lands between
        // that row and the previous one. The first row gets none.
        if (dividerType == DividerType::List && index > 0 && dividers.size() < wantedDividers) {
            divider(index - 1, storeItemParent);
        }
        const Ref<StoreItemView> row = storeItemTemplate.Instantiate<StoreItemView>(storeItemParent);
        if (dividerType == DividerType::Grid && dividers.size() < wantedDividers) {
            const Ref<SceneObject> inside = divider(index, row->Object());
            RectTransform::Of(inside)->Stretch();
        }
        row->Object()->SetActive(true);
        storeItems.append(row);
    }
    for (qsizetype index = 0; index < items.size(); ++index) {
        storeItems[index]->Initialize(product, items[index], onPurchase, canPurchase);
    }
}

void StoreItemList::SetPurchaseState(bool canPurchase) {
    for (const Ref<StoreItemView>& row : storeItems) {
        if (row) {
            row->SetPurchaseState(canPurchase);
        }
    }
}

} // namespace Vexlin::Store
