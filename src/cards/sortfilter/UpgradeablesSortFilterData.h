#pragma once

#include "cards/collectibles/UpgradeFilters.h"
#include "ui/sortfilter/SortFilterData.h"
#include "ui/sortfilter/SortFilterPreferences.h"

namespace Vexlin::SortFilter {

/// The choice of the upgrades screen: the shared model, the set and variant shown, and extra blocks of tag
/// options beside the categories.
class UpgradeablesSortFilterData : public SortFilterData {
public:
    QString SelectedSetId;
    QString SelectedVariantId;
    std::optional<TagSelections> SelectedTags;
    /// The variant's upgrade configuration; shared, never copied.
    Collectibles::UpgradeFiltersModelPtr UpgradeFilters;

    const StringMap<CustomBlockPtr>& Tags() const { return tags; }
    /// Replaces any block under `key`.
    void AddTags(const QString& key, CustomBlockPtr data);
    void RemoveTags(const QString& key) { tags.Remove(key); }
    /// The keys of the block's active options; absent without such a block.
    std::optional<QList<int>> GetTagKeysFor(const QString& key) const;
    /// The active option keys of every block the user can change.
    StringMap<QList<int>> GetTagKeys() const;

    /// A plain model on the other side counts as having no set and no tag blocks. The variant, the selected
    /// tags and the upgrade configuration take no part.
    bool CompareKeys(const SortFilterData& data) const override;

protected:
    /// Unlike the base block's options, tag options keep their icons and colours.
    void CopyInto(SortFilterData& clone) const override;

private:
    StringMap<CustomBlockPtr> tags;
};

} // namespace Vexlin::SortFilter
