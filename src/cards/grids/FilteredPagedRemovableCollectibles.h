#pragma once

#include "cards/grids/PagedRemovableCollectiblesController.h"
#include "cards/grids/RemovableCollectiblesViews.h"
#include "ui/sortfilter/SortFilterData.h"

namespace Vexlin {
class SortFilterView;
}

namespace Vexlin::Collectibles {

/// The paged card grid under a search and sort/filter bar, whose events it passes on.
class FilteredPagedRemovableCollectiblesView : public PagedRemovableCollectiblesView {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> SortFilterEvent;
    Event<QString> SearchEvent;

    void SetRepositionOnDirtyEnabled(bool enabled) {
        AutoPooledScrollView::SetRepositionOnDirtyEnabled(enabled);
    }
    void SetIsFiltered(bool search, bool filtered, int totalCount);
    void SetFilterName(const QString& filterName);
    void ClearSearch();

protected:
    void Awake() override;

private:
    AUTHORED_EXPECTED(SortFilterView, sortFilterView);
};

/// The card grid with a search text, sorts and a filter. While any of them is in force, pages come from the
/// server with those criteria instead of from the grid's own id list, and taps carry the criteria, so the
/// owner can open the card detail on the same list.
class FilteredPagedRemovableCollectiblesController : public PagedRemovableCollectiblesController {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The card, its index, and the search, sorts and filter in force.
    using CriteriaEvent =
        Event<CollectibleModelPtr, int, QString, std::optional<ValueList>, std::optional<ValueMap>>;

    /// Raised right after the grid's own two-argument events of these names.
    CriteriaEvent CollectibleClicked;
    CriteriaEvent RemoveCollectibleSelected;
    /// The user accepted the sort/filter popup with a change; the owner converts and applies it.
    Event<SortFilter::SortFilterDataPtr> SortFilterChangeSelected;
    /// A search change has been applied; null when cleared.
    Event<QString> SearchChanged;

    /// Takes effect at once on a grid that was shown, else with its first show.
    void ApplySortFilterData(const SortFilter::SortFilterDataPtr& data, const std::optional<ValueList>& sorts,
                             const std::optional<ValueMap>& filter);
    void SetRepositionOnDirtyEnabled(bool enabled);
    bool ShowingOriginalItemsOrder() const override;
    void UpdateView() override;

    const QString& Search() const { return search; }

protected:
    void Awake() override;
    /// The filter label follows every show, as the bar may have woken after the controller.
    void Init() override;
    void InitView(const Ref<PagedRemovableCollectiblesView>& newView,
                  const Ref<PullRefreshPanel>& panel) override;
    void ResetView() override;
    void OnCollectibleClicked(const CollectibleModelPtr& model, int index) override;
    void OnRemoveCollectibleSelected(const CollectibleModelPtr& model, int index) override;
    Task<CardsAnswer> GetCollectiblesAsync(QStringList ids, int page, int pageCount,
                                           CancellationToken cancellationToken) override;
    void OnViewModeSwitched(ViewMode mode, const Ref<PagedRemovableCollectiblesView>& newView) override;

private:
    Ref<FilteredPagedRemovableCollectiblesView> FilteredView() const;
    bool AnyFilterActive() const;
    void UpdateFilterView();
    void OnSortFilterEvent();
    Task<> OnSearchEvent(QString value);
    Task<bool> ApplyFilteringAsync();

    QString search;
    std::optional<ValueList> sorts;
    std::optional<ValueMap> filter;
    SortFilter::SortFilterDataPtr sortFilterData;
};

} // namespace Vexlin::Collectibles
