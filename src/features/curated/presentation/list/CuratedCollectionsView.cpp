/*
 * Feeds a scrolling list of collections: a pooled cell's signals are hooked up when the cell
 * enters the list, raised again as the list's own events, and unhooked when it leaves. ShowLoading
 * and Show both store the mode, switch the header objects and hand over to the base class; Show
 * also keeps the tag that cells later receive with their data. ShowLoading notes the scroll place
 * that the next Show puts back. The search bar's events pass outwards in the same way, and its
 * setters do nothing when there is no bar.
 */
#include "features/curated/presentation/list/CuratedCollectionsView.h"

#include "engine/geometry/RectTransform.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/sortfilter/SortFilterView.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Curated {
namespace {

// Gives the content's height first and its vertical position second, or two zeros when there is no
// view or no content.
std::pair<float, float> ContentPlace(const Ref<AutoScrollView>& view) {
    const Ref<RectTransform> content = view ? view->Content() : Ref<RectTransform>();
    return content ? std::pair(content->Size().y, content->AnchoredPosition().y) : std::pair(0.0F, 0.0F);
}

} // namespace

void CuratedCollectionsView::Awake() {
    ScrollViewBase::Awake();
    if (createCollectionButton) {
        createCollectionButton->Clicked.Add(this, [this] { CreateCollectionSelected.Raise(); });
    }
    if (sortFilterView) {
        const Ref<SortFilterView> bar = sortFilterView;
        bar->SortFilterEvent.Add(this, [this] { SortFilterEvent.Raise(); });
        bar->SearchEvent.Add(this, [this](const QString& text) { SearchEvent.Raise(text); });
    }
}

std::optional<Lists::IndexRange> CuratedCollectionsView::VisibleItemIndices() const {
    const Ref<AutoScrollView> view = GetScrollView();
    const std::optional<ItemIndexRange> visible = view ? view->VisibleItemIndices() : std::nullopt;
    return visible ? std::optional<Lists::IndexRange>({visible->First, visible->Last}) : std::nullopt;
}

void CuratedCollectionsView::ShowLoading(CuratedCollectionsViewMode viewMode, const QString& profileId) {
    mode = viewMode;
    // The place is read before the base class switches to loading, which may change the content
    // being measured. With a height of 2400 and a position of 900, those two numbers wait here
    // until Show takes them.
    const auto [height, position] = ContentPlace(GetScrollView());
    previousViewContainerHeight = height;
    previousViewContainerAnchoredPosY = position;
    ShowObjects(profileId);
    ScrollViewBase::ShowLoading();
}

void CuratedCollectionsView::Show(CuratedCollectionsViewMode viewMode, const QString& profileId,
                                  int totalCount, const QString& tag) {
    mode = viewMode;
    cacheTag = tag;
    auto [height, position] = ContentPlace(GetScrollView());
    // The test is for presence, not value, so a noted position of 0 still counts. Without an
    // earlier ShowLoading the place measured just above is used. Both are cleared afterwards, so
    // that a later Show does not return to an outdated place.
    if (previousViewContainerHeight && previousViewContainerAnchoredPosY) {
        height = *previousViewContainerHeight;
        position = *previousViewContainerAnchoredPosY;
    }
    previousViewContainerHeight.reset();
    previousViewContainerAnchoredPosY.reset();
    ShowObjects(profileId);
    ScrollViewBase::Show(totalCount);
    if (const Ref<AutoScrollView> view = GetScrollView()) {
        UIUtility::RestoreVerticalScrollPosition(view, height, position);
    }
}

void CuratedCollectionsView::ShowObjects(const QString& profileId) {
    const bool select = mode == CuratedCollectionsViewMode::SELECT;
    const AuthoredList<SceneObject>* chosen = nullptr;
    // The group for everybody's collections exists only for viewing. In SELECT mode an empty id
    // goes through the comparison below and gets the others' group, unless the own id is empty
    // too.
    if (!select && profileId.isEmpty()) {
        chosen = &showOnViewAllCollection;
    } else if (profileId == Profile::ProfileManager::Instance()->ProfileId()) {
        chosen = select ? &showOnSelectOwnCollection : &showOnViewOwnCollections;
    } else {
        chosen = select ? &showOnSelectOthersCollection : &showOnViewOthersCollections;
    }
    // All groups are hidden before the chosen one is shown, so an object listed in several groups
    // ends up visible if the chosen group has it.
    for (const auto* group :
         {&showOnViewOwnCollections, &showOnSelectOwnCollection, &showOnViewOthersCollections,
          &showOnSelectOthersCollection, &showOnViewAllCollection}) {
        FeaturedSetViewCore::SetObjectsVisible(*group, false);
    }
    FeaturedSetViewCore::SetObjectsVisible(*chosen, true);
}

void CuratedCollectionsView::SetIsFiltered(bool search, bool filtered, int totalCount) {
    if (const Ref<SortFilterView> bar = sortFilterView) {
        bar->SetIsFiltered(search, filtered, totalCount);
    }
}

void CuratedCollectionsView::SetFilterName(const QString& filterName) {
    if (const Ref<SortFilterView> bar = sortFilterView) {
        bar->SetFilterName(filterName);
    }
}

void CuratedCollectionsView::ClearSearch() {
    if (const Ref<SortFilterView> bar = sortFilterView) {
        bar->ClearSearch();
    }
}

std::optional<int> CuratedCollectionsView::IndexOf(const Ref<CuratedCollectionView>& view) const {
    for (const auto& [pooled, index] : viewPool) {
        if (pooled == view.As<QObject>()) {
            return index;
        }
    }
    return std::nullopt;
}

// Runs when a cell takes over an index. The index's token is cancelled before the null check, so
// that happens even when no cell came.
void CuratedCollectionsView::OnViewAdded(const Ref<CuratedCollectionView>& view, int index) {
    CancelUpdateDataTokenFor(index);
    if (!view) {
        return;
    }
    view->Selected.Add(this, [this](const CollectionInfoPtr& info) { CollectionSelected.Raise(info); });
    view->ChangeFeaturedCollectibleSelected.Add(
        this, [this](const CollectionInfoPtr& info) { ChangeFeaturedCollectibleSelected.Raise(info); });
    view->FeaturedCollectibleClicked.Add(
        this, [this](const CollectionInfoPtr& info, const CollectibleModelPtr& card) {
            FeaturedCollectibleClicked.Raise(info, card);
        });
    view->LikeClicked.Add(
        this, [this](const Ref<CuratedCollectionView>& cell, const CollectionInfoPtr& info, bool isLiked) {
            // The index is looked up at the moment of the tap instead of being captured when the
            // cell was added. A tap from a cell that is no longer in the pool is dropped.
            if (const std::optional<int> at = IndexOf(cell)) {
                LikeCollectionClicked.Raise(*at, info, isLiked);
            }
        });
    view->LikeCounterClicked.Add(
        this, [this](const Ref<CuratedCollectionView>& cell, const CollectionInfoPtr& info) {
            if (const std::optional<int> at = IndexOf(cell)) {
                CollectionLikeCounterClicked.Raise(*at, info);
            }
        });
    view->ShowLoading();
}

// Undoes OnViewAdded. Cells are pooled, so a handler left behind would make a cell that is added
// again raise its taps twice.
void CuratedCollectionsView::OnViewRemoved(const Ref<CuratedCollectionView>& view, int index) {
    CancelUpdateDataTokenFor(index);
    if (!view) {
        return;
    }
    view->Selected.RemoveAll(this);
    view->ChangeFeaturedCollectibleSelected.RemoveAll(this);
    view->FeaturedCollectibleClicked.RemoveAll(this);
    view->LikeClicked.RemoveAll(this);
    view->LikeCounterClicked.RemoveAll(this);
    view->Hide();
}

void CuratedCollectionsView::OnViewDataUpdated(const Ref<CuratedCollectionView>& view, int index,
                                               const CollectionInfoPtr& info) {
    // A cell reused for another index meanwhile keeps what it shows now.
    if (!view || FirstTypedViewAt(index) != view) {
        return;
    }
    // No collection came for this index, so the cell stays in its loading state instead of showing
    // an empty one.
    if (!info) {
        view->ShowLoading();
        return;
    }
    view->Show(mode == CuratedCollectionsViewMode::SELECT ? CuratedCollectionViewMode::SELECT
                                                          : CuratedCollectionViewMode::VIEW,
               info, cacheTag);
}

} // namespace Vexlin::Curated
