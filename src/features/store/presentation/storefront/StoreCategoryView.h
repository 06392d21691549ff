#pragma once

#include "core/config/FeatureState.h"
#include "features/store/presentation/tiles/StoreProductView.h"

namespace Vexlin::Store {

/// One category: its header, which may be tapped, and its product tiles.
class StoreCategoryView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    using CategoryAction = OwnedCallback<const CategoryPtr&>;

    void Initialize(const ProductList& products, const StoreItemView::PurchaseAction& onPurchase,
                    const StoreProductView::ProductAction& onProduct, const CategoryPtr& category,
                    CategoryAction onCategory);
    void SetHeader(bool visible, const QString& nameText);
    void SetCategoryName(const QString& nameText);
    void SetNoProductsFoundText(bool active);
    void GenerateProductList(const ProductList& products, const StoreItemView::PurchaseAction& onPurchase,
                             const StoreProductView::ProductAction& onProduct);

protected:
    void Awake() override;

private:
    AUTHORED_REF(SceneObject, categoryHeader);
    AUTHORED_REF(TextItem, categoryName);
    AUTHORED_REF(ButtonPresenter, categoryButton);
    AUTHORED_TEMPLATE(productViewTemplate);
    AUTHORED_REF(SceneObject, productParent);
    AUTHORED_REF(SceneObject, noProductsFoundText);

    QList<Ref<StoreProductView>> productListItems;
};

/// The categories of the store front, each a copy of one category view.
class StoreCategoryList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const QList<CategoryPtr>& categories, const StoreCategoryView::CategoryAction& categoryCb,
                    const StoreProductView::ProductAction& productCb);

private:
    AUTHORED_TEMPLATE(categoryViewTemplate);
    AUTHORED_REF(SceneObject, categoryParent);

    QList<Ref<StoreCategoryView>> categoryListItems;
};

/// The store's currency buttons and its message for an empty store.
class StoreView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> FreeCoinsEvent;
    Event<> AddCurrenciesEvent;

    void ToggleNoProductMessageVisibility(bool shouldShow);
    /// The older free-coins button: shown and usable, hidden, or shown and not usable.
    void SetFreeCoinsButtonState(FeatureState state);

protected:
    void Awake() override;

private:
    AUTHORED_REF(ButtonPresenter, freeCoinsButton);
    AUTHORED_REF(ButtonPresenter, addCurrenciesButton);
    AUTHORED_REF(ButtonPresenter, newFreeCoinsButton);
    AUTHORED_REF(ButtonPresenter, newAddCurrenciesButton);
    AUTHORED_REF(SceneObject, noProductsMessage);
};

} // namespace Vexlin::Store
