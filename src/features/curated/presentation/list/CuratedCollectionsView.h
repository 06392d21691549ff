#pragma once

#include "features/curated/presentation/list/CuratedCollectionView.h"
#include "ui/lists/BasePagedData.h"
#include "ui/lists/CellsHandler.h"

namespace Vexlin {
class SortFilterView;
}

namespace Vexlin::Curated {

/// What the collections list is for: opening collections, or picking one (to add a card to it, say).
enum class CuratedCollectionsViewMode { VIEW = 0, SELECT = 1 };

/// The scrolling list of curated collections. The screen says how many there are; cells ask for their
/// collections as they come into sight, and their taps reach the screen with the item's index. It shows the
/// header objects of its mode and of whose collections are listed, and fronts the search and sort bar.
class CuratedCollectionsView : public Lists::ScrollViewBase<CuratedCollectionView, CollectionInfoPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> CreateCollectionSelected;
    Event<CollectionInfoPtr> CollectionSelected;
    Event<CollectionInfoPtr> ChangeFeaturedCollectibleSelected;
    Event<CollectionInfoPtr, CollectibleModelPtr> FeaturedCollectibleClicked;
    Event<int, CollectionInfoPtr, bool> LikeCollectionClicked;
    Event<int, CollectionInfoPtr> CollectionLikeCounterClicked;
    Event<> SortFilterEvent;
    Event<QString> SearchEvent;

    std::optional<Lists::IndexRange> VisibleItemIndices() const;
    /// `totalCount` collections of `profileId`; none or empty is everybody's.
    void Show(CuratedCollectionsViewMode viewMode, const QString& profileId, int totalCount,
              const QString& tag);
    void ShowLoading(CuratedCollectionsViewMode viewMode, const QString& profileId);

    void SetIsFiltered(bool search, bool filtered, int totalCount);
    void SetFilterName(const QString& filterName);
    void ClearSearch();

protected:
    void Awake() override;
    void OnViewAdded(const Ref<CuratedCollectionView>& view, int index) override;
    void OnViewRemoved(const Ref<CuratedCollectionView>& view, int index) override;
    void OnViewDataUpdated(const Ref<CuratedCollectionView>& view, int index,
                           const CollectionInfoPtr& info) override;

private:
    void ShowObjects(const QString& profileId);
    /// The cell's index in the pool; none for a cell that is not there.
    std::optional<int> IndexOf(const Ref<CuratedCollectionView>& view) const;

    /// Each of these two may be left out; the list says so and goes without it.
    AUTHORED_EXPECTED(Button, createCollectionButton);
    AUTHORED_EXPECTED(SortFilterView, sortFilterView);
    AUTHORED_LIST(SceneObject, showOnViewOwnCollections);
    AUTHORED_LIST(SceneObject, showOnSelectOwnCollection);
    AUTHORED_LIST(SceneObject, showOnViewOthersCollections);
    AUTHORED_LIST(SceneObject, showOnSelectOthersCollection);
    AUTHORED_LIST(SceneObject, showOnViewAllCollection);

    CuratedCollectionsViewMode mode = CuratedCollectionsViewMode::VIEW;
    QString cacheTag;
    std::optional<float> previousViewContainerHeight;
    std::optional<float> previousViewContainerAnchoredPosY;
};

} // namespace Vexlin::Curated
