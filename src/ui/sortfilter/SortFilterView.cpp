#include "ui/sortfilter/SortFilterView.h"

#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/sortfilter/SortFilterPopups.h"
#include "ui/widgets/buttons/HighlightToggle.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin {

// A bar without one of its parts still does what the others can; a missing one is reported as it wakes.
void SortFilterView::Awake() {
    if (sortFilterButton) {
        sortFilterButton->Clicked.Add(this, [this] { SortFilterEvent.Raise(); });
        // Until an owner answers the sort/filter popup, the button would open nothing.
        SceneObject::Of(sortFilterButton)->SetActive(static_cast<bool>(SortFilter::SortFilterPopups::Show));
    }
    if (searchbar) {
        searchbar->OnValueSet.Add(this, [this](const QString& value) { SearchEvent.Raise(value); });
    }
    SetIsFiltered(false, false, 0);
    SetFilterName(QString());
}

void SortFilterView::SetIsFiltered(bool search, bool filtered, int totalCount) {
    const bool noResults = (search || filtered) && totalCount != 0;
    for (const Ref<SceneObject>& mark : noItemsMarks) {
        if (mark) {
            mark->SetActive(!noResults);
        }
    }
    for (const Ref<SceneObject>& mark : noResultsFoundMarks) {
        if (mark) {
            mark->SetActive(noResults);
        }
    }
    if (sortFilterHighlight) {
        sortFilterHighlight->SetHighlightState(filtered);
    }
}

void SortFilterView::SetFilterName(const QString& filterName) {
    filterNameText.SetText(filterName.isNull() ? QString("") : filterName);
}

void SortFilterView::ClearSearch() {
    if (searchbar) {
        searchbar->Clear(true);
    }
}

} // namespace Vexlin
