/*
 * Shows the store as categories of product tiles, along with the buttons for currencies and free
 * coins. Both lists reuse their views: surplus ones are destroyed, missing ones are made from a
 * template, and then each one is initialized with its current data. The category list passes its
 * callbacks down through the category views to the tiles. The store view sets its buttons from
 * feature states at Awake and turns their clicks into events for its listeners.
 */
#include "features/store/presentation/storefront/StoreCategoryView.h"

#include "core/config/FeatureStateSettings.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin::Store {
namespace {

/// Destroys the views beyond `count`, from the last down.
template <class T>
void TrimTo(QList<Ref<T>>& views, qsizetype count) {
    // Each pass takes a view off the list even if its reference is null, so the loop ends. With 8
    // views and a count of 5, the last 3 go and the first 5 keep their places.
    while (views.size() > count) {
        if (const Ref<T> view = views.takeLast()) {
            Destroy(view->Object());
        }
    }
}

} // namespace

void StoreCategoryView::Awake() {
    SetNoProductsFoundText(false);
}

void StoreCategoryView::Initialize(const ProductList& products,
                                   const StoreItemView::PurchaseAction& onPurchase,
                                   const StoreProductView::ProductAction& onProduct,
                                   const CategoryPtr& category, CategoryAction onCategory) {
    // Without a category the products are still listed, under a hidden header with an empty name.
    SetHeader(category != nullptr, category ? category->Data().Name : QString());
    if (categoryButton) {
        // Views are reused, so the old handler goes first; otherwise one click would also report
        // the category shown before.
        categoryButton->OnClick.RemoveAll(this);
        if (onCategory) {
            // The handler keeps copies of the callback and the category, because both parameters
            // are gone by the time of a click.
            categoryButton->OnClick.Add(this, [onCategory, category] { onCategory(category); });
        }
    }
    GenerateProductList(products, onPurchase, onProduct);
}

void StoreCategoryView::SetHeader(bool visible, const QString& nameText) {
    categoryHeader.SetActive(visible);
    SetCategoryName(nameText);
}

void StoreCategoryView::SetCategoryName(const QString& nameText) {
    categoryName.SetText(nameText);
}

void StoreCategoryView::SetNoProductsFoundText(bool active) {
    // An empty product list does not switch this message on by itself; it follows the calls to
    // this method.
    noProductsFoundText.SetActive(active);
}

void StoreCategoryView::GenerateProductList(const ProductList& products,
                                            const StoreItemView::PurchaseAction& onPurchase,
                                            const StoreProductView::ProductAction& onProduct) {
    // After trimming, the list is no longer than the products, and the loop adds what is missing,
    // so tile and product share an index. Going from 3 products to 5 reuses tiles 0 to 2 and
    // creates 3 and 4.
    TrimTo(productListItems, products.size());
    for (qsizetype index = 0; index < products.size(); ++index) {
        if (index >= productListItems.size()) {
            const Ref<StoreProductView> tile =
                productViewTemplate.Instantiate<StoreProductView>(productParent);
            tile->Object()->SetName(QString("ProductTemplate%1").arg(index));
            tile->Object()->SetActive(true);
            productListItems.append(tile);
        }
        // Reused tiles are initialized as well, since they still hold the product shown before.
        productListItems[index]->Initialize(products[index], onPurchase, onProduct, {});
    }
}

void StoreCategoryList::Initialize(const QList<CategoryPtr>& categories,
                                   const StoreCategoryView::CategoryAction& categoryCb,
                                   const StoreProductView::ProductAction& productCb) {
    TrimTo(categoryListItems, categories.size());
    for (qsizetype index = 0; index < categories.size(); ++index) {
        if (index >= categoryListItems.size()) {
            const Ref<StoreCategoryView> view =
                categoryViewTemplate.Instantiate<StoreCategoryView>(categoryParent);
            view->Object()->SetName(QString("CategoryTemplate%1").arg(index));
            view->Object()->SetActive(true);
            categoryListItems.append(view);
        }
        // The empty argument is the purchase action: tiles in a category list get only the product
        // callback.
        categoryListItems[index]->Initialize(categories[index]->Products(), {}, productCb, categories[index],
                                             categoryCb);
    }
}

void StoreView::Awake() {
    using State = FeatureState;
    const State currencyStore =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CURRENCY_STORE);
    for (const Ref<ButtonPresenter>& button :
         {Ref<ButtonPresenter>(addCurrenciesButton), Ref<ButtonPresenter>(newAddCurrenciesButton)}) {
        if (button) {
            // A temporarily disabled store makes the buttons unresponsive; hiding is a separate
            // matter, decided by the Off state.
            button->SetInteractable(currencyStore != State::TempOff);
        }
    }
    if (newAddCurrenciesButton) {
        newAddCurrenciesButton->Object()->SetActive(currencyStore != State::Off);
        addCurrenciesButton.SetActive(currencyStore == State::Off);
    } else if (addCurrenciesButton) {
        addCurrenciesButton->Object()->SetActive(true);
    }
    const State newAds = FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_NEW_ADS);
    // This button starts hidden and can be brought back by SetFreeCoinsButtonState.
    freeCoinsButton.SetActive(false);
    addCurrenciesButton.SetActive(false);
    if (newFreeCoinsButton) {
        newFreeCoinsButton->Object()->SetActive(newAds != State::Off);
        newFreeCoinsButton->SetInteractable(newAds != State::TempOff);
    }
    // Both buttons raise the same event, so listeners need not know which of them the scene has.
    for (const Ref<ButtonPresenter>& button :
         {Ref<ButtonPresenter>(freeCoinsButton), Ref<ButtonPresenter>(newFreeCoinsButton)}) {
        if (button) {
            button->OnClick.Add(this, [this] { FreeCoinsEvent.Raise(); });
        }
    }
    for (const Ref<ButtonPresenter>& button :
         {Ref<ButtonPresenter>(addCurrenciesButton), Ref<ButtonPresenter>(newAddCurrenciesButton)}) {
        if (button) {
            button->OnClick.Add(this, [this] { AddCurrenciesEvent.Raise(); });
        }
    }
    ToggleNoProductMessageVisibility(false);
}

// Off hides the button, TempOff shows it but ignores presses, and only On makes it work.
void StoreView::SetFreeCoinsButtonState(FeatureState state) {
    if (freeCoinsButton) {
        freeCoinsButton->Object()->SetActive(state != FeatureState::Off);
        freeCoinsButton->SetInteractable(state == FeatureState::On);
    }
}

void StoreView::ToggleNoProductMessageVisibility(bool shouldShow) {
    noProductsMessage.SetActive(shouldShow);
}

} // namespace Vexlin::Store
