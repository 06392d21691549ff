#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "ui/sortfilter/SortFilterData.h"

namespace Vexlin {

class ToggleBlock;

/// The editing side of a sort-and-filter view: it shows a list's categories, the active category's sorts and
/// its filters as option blocks, and applies the user's choices to a working copy of the caller's model. The
/// caller's model is never touched. Views that edit a model derived from `SortFilterData` derive from this
/// and override `CloneData`.
class SortFilterPopupViewBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Raised after a category, sort or filter change, and after every rebuild of the blocks.
    Event<> Changed;

    /// False, and nothing shown, without data.
    bool Initialize(const SortFilter::SortFilterDataPtr& data);
    /// Rebuilds the category, sort and filter blocks from the working copy.
    virtual void Refresh(const SortFilter::SortFilterDataPtr& data);
    /// Back to the first category and its first sort, no filters and no custom options.
    virtual void Clear();

    const SortFilter::SortFilterDataPtr& OriginalData() const { return originalData; }
    const SortFilter::SortFilterDataPtr& ModifiedData() const { return modifiedData; }
    const SortFilter::SortFilterDataPtr& CurrentData() const { return modifiedData; }

protected:
    /// The working copy of `data`, of the caller's model type.
    virtual SortFilter::SortFilterDataPtr CloneData(const SortFilter::SortFilterData& data) const;
    void OnChanged() { Changed.Raise(); }

    SortFilter::SortFilterDataPtr originalData;
    SortFilter::SortFilterDataPtr modifiedData;

    AUTHORED_REF(ToggleBlock, categoryBlock);
    AUTHORED_REF(ToggleBlock, sortBlock);
    AUTHORED_REF(ToggleBlock, filterBlock);

private:
    void RefreshCategories();
    void RefreshSorts();
    void RefreshFilters();
    void OnCategorySelected(int index);
    void OnSortSelected(int index);
    void OnFilterSwitched(int index, bool active);
};

} // namespace Vexlin
