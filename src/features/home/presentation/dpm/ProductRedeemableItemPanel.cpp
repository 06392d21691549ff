/*
 * Loads the rewards of one store tier through the base panel and lays them out as cells of a
 * snapping carousel. InitAsync notes the product and start index and passes the bundle to the
 * base, whose hooks here store the entries and size the carousel. The carousel's events then fill,
 * clear and report single cells by their index into the shown entries. The summary header sits
 * either in the panel itself or inside one cell, and the same rule picks the place before and
 * after the data arrives.
 */
#include "features/home/presentation/dpm/ProductRedeemableItemPanel.h"

#include "engine/events/OwnedCallback.h"
#include "features/store/business/StoreScreenData.h"
#include "features/store/presentation/dpm/DPMProductScrollHeader.h"
#include "features/store/presentation/odds/ExtendedRedeemableItemView.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin::Home {
namespace {

using Kind = Redemption::RedeemableItemData::Type;

// Keeps the order of the entries, so the header lists the rewards as the cells do.
Store::DPMProductScrollHeader::ItemList
AsHeaderItems(const Redemption::RedeemableItemPanel::ItemList& items) {
    Store::DPMProductScrollHeader::ItemList entries;
    for (const Redemption::RedeemableItemViewDataPtr& item : items) {
        entries.append(item);
    }
    return entries;
}

// Gives null for a missing cell, a cell without an object or an object without a reward view, so
// callers need a single check. Inactive children count too, so a view that is switched off is
// still found.
Ref<Store::ProductRedeemableItemView> RewardViewOf(const Ref<SnapScrollCell>& cell) {
    return cell && cell->Object()
               ? cell->Object()->GetComponentInChildren<Store::ProductRedeemableItemView>(Inactive::Include)
               : nullptr;
}

} // namespace

void ProductRedeemableItemPanel::Awake() {
    Redemption::RedeemableItemPanel::Awake();
    BindScrollView();
}

void ProductRedeemableItemPanel::OnDestroy() {
    scrollViewInitialized = false;
    Redemption::RedeemableItemPanel::OnDestroy();
}

// Called from both Awake and InitAsync. The flag keeps the handlers from being added twice, which
// would run each of them twice per cell. Without a carousel nothing is bound and the flag stays
// false.
void ProductRedeemableItemPanel::BindScrollView() {
    if (scrollViewInitialized || !myScrollView) {
        return;
    }
    myScrollView->CellAdded.Add(this, &ProductRedeemableItemPanel::OnCellAdded);
    myScrollView->CellRemoved.Add(this, &ProductRedeemableItemPanel::OnCellRemoved);
    myScrollView->CellSelected.Add(this, &ProductRedeemableItemPanel::OnCellSelected);
    scrollViewInitialized = true;
}

Task<std::optional<ProductRedeemableItemPanel::ItemList>>
ProductRedeemableItemPanel::InitAsync(Store::ProductPtr product, Store::StoreItemPtr storeItem, int start,
                                      bool groupCollectibles, QString collectiblesCacheTag,
                                      Action overlayButtonCallback) {
    // Both are set before the wait: a click during the load already finds the new product, and
    // GenerateView can put it back afterwards.
    activeProduct = product;
    loadingProduct = product;
    startIndex = start;
    BindScrollView();
    // The bundle gets an object of its own that lives on through the wait; without a tier it is
    // null.
    RedeemablePtr bundle =
        storeItem ? std::make_shared<const Redemption::Redeemable>(storeItem->GetRedeemable()) : nullptr;
    co_return co_await Redemption::RedeemableItemPanel::InitAsync(std::move(bundle), groupCollectibles,
                                                                  std::move(collectiblesCacheTag),
                                                                  std::move(overlayButtonCallback));
}

// The panel's own header gives way only when a cell can carry the summary. With no rewards or no
// carousel there is no such cell, so the own header shows even if alwaysShowHeader is off.
void ProductRedeemableItemPanel::ApplyHeaderRule(const ItemList& displayData) {
    if (!displayData.isEmpty() && myScrollView && !alwaysShowHeader) {
        productScrollHeader->Hide();
        return;
    }
    productScrollHeader->Show(ShownRedeemable().get(), AsHeaderItems(displayData));
}

void ProductRedeemableItemPanel::PreGenerateView(const ItemList& displayData, const QString&) {
    itemsRoot->SetActive(!displayData.isEmpty());
    ApplyHeaderRule(displayData);
}

void ProductRedeemableItemPanel::InitItems(int, const QList<int>&) {
    // The carousel's cells stand in for the base's own views; they are filled once the data is in.
    if (myScrollView) {
        myScrollView->Init(0, 0, false, false);
    }
}

void ProductRedeemableItemPanel::GenerateView(const ItemList& displayData, const QString&) {
    // The entries must be stored before the carousel is sized, because OnCellAdded looks each
    // index up in them and drops those out of range.
    SetShownItems(displayData);
    activeProduct = loadingProduct;
    ApplyHeaderRule(displayData);
    if (myScrollView) {
        myScrollView->Init(static_cast<int>(displayData.size()), startIndex, false, false);
    }
}

// Leaves loadingProduct alone, since GenerateView still needs it after a reset.
void ProductRedeemableItemPanel::Reset() {
    Redemption::RedeemableItemPanel::Reset();
    activeProduct = nullptr;
    if (!alwaysShowHeader) {
        productScrollHeader->Hide();
    }
}

bool ProductRedeemableItemPanel::InitView(const Ref<Redemption::RedeemableItemView>& view,
                                          const Redemption::RedeemableItemViewDataPtr& data, int index,
                                          const QString& collectiblesCacheTag) {
    if (data->ItemType() != Kind::ParallelBucket) {
        return Redemption::RedeemableItemPanel::InitView(view, data, index, collectiblesCacheTag);
    }
    // The click reads activeProduct when it happens, so it opens the product shown then and not
    // the one from the time the view was set up.
    view->Init(data, index, collectiblesCacheTag,
               OwnedCallback<>(this, [this] { HandleOnParallelBucketClick(); }), {});
    return true;
}

void ProductRedeemableItemPanel::OnCellAdded(const Ref<SnapScrollCell>& cell, int index) {
    const Ref<Store::ProductRedeemableItemView> view = RewardViewOf(cell);
    const ItemList& entries = ShownItems();
    if (!view || index < 0 || index >= entries.size()) {
        return;
    }
    const Redemption::RedeemableItemViewDataPtr& entry = entries.at(index);
    // Counts the entries of the same type that come before this one. For types A, B, A the cell at
    // index 2 gets typeIndex 1, while its overall index stays 2.
    int typeIndex = 0;
    int sameType = 0;
    for (int position = 0; position < entries.size(); ++position) {
        if (entries.at(position)->ItemType() != entry->ItemType()) {
            continue;
        }
        if (position == index) {
            typeIndex = sameType;
            break;
        }
        ++sameType;
    }
    SetupView(view, entry, typeIndex, index);
    if (!alwaysShowHeader) {
        productScrollHeader->Hide();
    }
    // With four rewards the summary goes into cell 3 if showHeaderAtTheEnd is set, otherwise into
    // cell 0. This does not depend on alwaysShowHeader.
    const int headerIndex = showHeaderAtTheEnd ? static_cast<int>(entries.size()) - 1 : 0;
    if (index == headerIndex) {
        view->SetProductItemInfo(ShownRedeemable(), AsHeaderItems(entries));
    } else {
        // The other cells are handed an empty summary on purpose, so a view that served as the
        // header cell before is not left with the old one.
        view->SetProductItemInfo(nullptr, {});
    }
}

void ProductRedeemableItemPanel::OnCellRemoved(const Ref<SnapScrollCell>& cell, int) {
    if (const Ref<Store::ProductRedeemableItemView> view = RewardViewOf(cell)) {
        view->Reset(false);
    }
}

// Reports the index of the reward; the third argument is not used.
void ProductRedeemableItemPanel::OnCellSelected(const Ref<SnapScrollCell>& cell, int index, int) {
    if (RewardViewOf(cell)) {
        ItemSelected.Raise(index);
    }
}

void ProductRedeemableItemPanel::HandleOnParallelBucketClick() {
    const auto data = std::make_shared<Store::ProductDetailInitializationData>(activeProduct, StoreType::DPM,
                                                                               QStringList());
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetProductDetailScreen(data), {.clearStack = false});
}

} // namespace Vexlin::Home
