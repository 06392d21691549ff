#pragma once

#include "engine/objects/Component.h"
#include "features/sets/data/SetCollectionService.h"
#include "features/sets/presentation/collection/SetView.h"

namespace Vexlin {
class AutoScrollView;
class Button;
class HighlightToggle;
class PopupDropdown;
class Searchbar;
} // namespace Vexlin

namespace Vexlin::SetCollection {

/// The paged grid of set tiles, with the mode drop-down, the search bar and the sort-filter button above it.
class SetsList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Request = Sets::SetCollectionService::SetCollectionRequest;
    using RequestPtr = std::shared_ptr<Request>;

    Event<QString> SetModeChanged;
    Event<Sets::SetModelPtr> SetSelectedEvent;
    Event<QString> SearchEvent;
    Event<int> DataCountUpdated;
    /// The sort-filter button was tapped.
    Event<> SortFilterEvent;

    /// Offers the modes and selects `mode`, or the first when it is none of them; reports the selection.
    void InitSetMode(const QString& mode);
    /// Loads the request's first page into a fresh list.
    Task<> Init(RequestPtr request, std::optional<CancellationToken> token = {});
    /// Fetches the visible pages again in place, or loads afresh when nothing shows.
    Task<> Refresh(RequestPtr request, std::optional<CancellationToken> token = {});
    void HighlightFilter(bool highlight);
    void SetSortFilterButtonVisible(bool visible);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Paged = Lists::PagedAutoScroll<Request, Sets::SetModelPtr, SetView>;

    void OnModeSelected(int index);
    void OnSearch(const QString& text);
    void OnDataUpdated(bool success);
    void OnCellControllerAdded(const Ref<SetView>& view, const Sets::SetModelPtr& model, int index);
    void OnCellControllerRemoved(const Ref<SetView>& view, int index);
    void OnItemSelected(const Sets::SetModelPtr& model);

    AUTHORED_REQUIRED(AutoScrollView, scrollView);
    AUTHORED_REQUIRED(PopupDropdown, modeDropdown);
    AUTHORED_REQUIRED(Searchbar, searchbar);
    AUTHORED_REQUIRED(Button, sortFilterButton);
    AUTHORED_REQUIRED(HighlightToggle, sortFilterHighlight);

    std::unique_ptr<Paged> pagedSetsScroll;
    QStringList setModes;
    QStringList setModeText;
};

} // namespace Vexlin::SetCollection
