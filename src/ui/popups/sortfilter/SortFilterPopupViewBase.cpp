/*
 * Shows a sort-and-filter model as toggle blocks and writes the user's switches into a clone of
 * it. Initialize stores the caller's model, clones it and calls the virtual Refresh, which
 * rebuilds the blocks from the clone. A toggle's callback passes its index to a handler that
 * checks the range, updates the clone and raises Changed. Choosing a category also rebuilds the
 * sorts and filters, since they belong to the active category.
 */
#include "ui/popups/sortfilter/SortFilterPopupViewBase.h"

#include "engine/events/OwnedCallback.h"
#include "engine/objects/SceneObject.h"
#include "ui/layout/frame/ToggleBlock.h"

namespace Vexlin {

using SortFilter::SortFilterData;
using SortFilter::SortFilterDataPtr;

namespace {

/// Hides a block that offers no real choice; true when it is shown.
bool ShowBlockFor(const Ref<ToggleBlock>& block, bool hasChoice) {
    if (!block) {
        return false;
    }
    block->Object()->SetActive(hasChoice);
    // A hidden block keeps its old options until it is next shown, when they are cleared here. A
    // result of true therefore also means that the block is empty and ready for AddOption.
    if (hasChoice) {
        block->Clear();
    }
    return hasChoice;
}

} // namespace

bool SortFilterPopupViewBase::Initialize(const SortFilterDataPtr& data) {
    if (!data) {
        return false;
    }
    originalData = data;
    modifiedData = CloneData(*data);
    // The call is virtual, so a derived view fills its own blocks too. Both models have to be set
    // by now: RefreshFilters reads the original, and the blocks are built from the clone.
    Refresh(data);
    return true;
}

SortFilterDataPtr SortFilterPopupViewBase::CloneData(const SortFilterData& data) const {
    return data.Clone<SortFilterData>();
}

// The argument is not used here. An override that takes over new data has to replace modifiedData
// before it calls this.
void SortFilterPopupViewBase::Refresh(const SortFilterDataPtr&) {
    if (!modifiedData) {
        return;
    }
    RefreshCategories();
    RefreshSorts();
    RefreshFilters();
    OnChanged();
}

void SortFilterPopupViewBase::RefreshCategories() {
    const auto& categories = modifiedData->Categories();
    // One category leaves nothing to pick, so the block appears from two on.
    if (!ShowBlockFor(categoryBlock, categories.size() >= 2)) {
        return;
    }
    for (int index = 0; index < categories.size(); ++index) {
        categoryBlock->AddOption(categories[index]->Name, categories[index]->Active,
                                 OwnedCallback<int, bool>(this, [this](int option, bool on) {
                                     // Switching off is ignored, as the option that is switched on
                                     // already decides the category.
                                     if (on) {
                                         OnCategorySelected(option);
                                     }
                                 }));
    }
}

void SortFilterPopupViewBase::RefreshSorts() {
    const QList<SortFilter::SortDataPtr> sorts = modifiedData->Sorts();
    if (!ShowBlockFor(sortBlock, sorts.size() >= 2)) {
        return;
    }
    const int sortIndex = modifiedData->SortIndex();
    for (int index = 0; index < sorts.size(); ++index) {
        sortBlock->AddOption(sorts[index]->Name, index == sortIndex,
                             OwnedCallback<int, bool>(this, [this](int option, bool on) {
                                 if (on) {
                                     OnSortSelected(option);
                                 }
                             }));
    }
}

void SortFilterPopupViewBase::RefreshFilters() {
    const QList<SortFilter::FilterDataPtr> filters = modifiedData->Filters();
    // One filter is enough, since it can be switched by itself, while categories and sorts need
    // two.
    if (!ShowBlockFor(filterBlock, !filters.isEmpty())) {
        return;
    }
    for (const SortFilter::FilterDataPtr& filter : filters) {
        filterBlock->AddOption(
            filter->Name, filter->Active,
            OwnedCallback<int, bool>(this, [this](int option, bool on) { OnFilterSwitched(option, on); }));
    }
    const SortFilterDataPtr& caller = originalData ? originalData : modifiedData;
    filterBlock->SetAllowSwitchOff(caller->AllowFiltersSwitchOff());
}

void SortFilterPopupViewBase::OnCategorySelected(int index) {
    if (index < 0 || index >= modifiedData->Categories().size()) {
        return;
    }
    modifiedData->SetCategoryIndex(index);
    // Reset comes before the two rebuilds, so that the new blocks show the category as it is after
    // the reset. The category block is left alone: the user's tap came from one of its toggles.
    modifiedData->Categories()[index]->Reset();
    RefreshSorts();
    RefreshFilters();
    OnChanged();
}

void SortFilterPopupViewBase::OnSortSelected(int index) {
    if (index < 0 || index >= modifiedData->Sorts().size()) {
        return;
    }
    modifiedData->SetSortIndex(index);
    OnChanged();
}

void SortFilterPopupViewBase::OnFilterSwitched(int index, bool active) {
    const QList<SortFilter::FilterDataPtr> filters = modifiedData->Filters();
    if (index < 0 || index >= filters.size()) {
        return;
    }
    filters[index]->Active = active;
    OnChanged();
}

void SortFilterPopupViewBase::Clear() {
    if (!modifiedData) {
        return;
    }
    if (const SortFilter::CustomBlockPtr& custom = modifiedData->GetCustomBlockData()) {
        for (const SortFilter::CustomOptionPtr& option : custom->Options) {
            option->Active = false;
        }
    }
    const auto& categories = modifiedData->Categories();
    if (!categories.isEmpty()) {
        for (const SortFilter::SortFilterCategoryPtr& category : categories) {
            category->Active = false;
        }
        categories.first()->Active = true;
    }
    // Read after the first category has been made active, so that its sorts and filters are the
    // ones cleared here.
    const QList<SortFilter::SortDataPtr> sorts = modifiedData->Sorts();
    if (!sorts.isEmpty()) {
        for (const SortFilter::SortDataPtr& sort : sorts) {
            sort->Active = false;
        }
        sorts.first()->Active = true;
    }
    for (const SortFilter::FilterDataPtr& filter : modifiedData->Filters()) {
        filter->Active = false;
    }
    // Passes the clone and not the caller's model: SortFilterPopup's override clones its argument,
    // and the original would bring the cleared choices back.
    Refresh(modifiedData);
}

} // namespace Vexlin
