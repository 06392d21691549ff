/*
 * Extends the shared sort and filter model with named blocks of tag options and the chosen set and
 * variant. Copying and comparing both let the base class do its part first, then handle the
 * additions if the other side is of this type too.
 */
#include "cards/sortfilter/UpgradeablesSortFilterData.h"

#include <algorithm>

namespace Vexlin::SortFilter {

void UpgradeablesSortFilterData::AddTags(const QString& key, CustomBlockPtr data) {
    tags.Set(key, std::move(data));
}

// A missing or null block gives no value, whereas a block with nothing active gives an empty list.
std::optional<QList<int>> UpgradeablesSortFilterData::GetTagKeysFor(const QString& key) const {
    const CustomBlockPtr* block = tags.Find(key);
    if (!block || !*block) {
        return std::nullopt;
    }
    QList<int> keys;
    for (const CustomOptionPtr& option : (*block)->Options) {
        if (option->Active) {
            keys.append(option->Key);
        }
    }
    return keys;
}

StringMap<QList<int>> UpgradeablesSortFilterData::GetTagKeys() const {
    StringMap<QList<int>> keys;
    for (const auto& [key, block] : tags) {
        if (block && block->Interactable) {
            keys.Set(key, GetTagKeysFor(key).value_or(QList<int>()));
        }
    }
    return keys;
}

void UpgradeablesSortFilterData::CopyInto(SortFilterData& clone) const {
    SortFilterData::CopyInto(clone);
    auto* upgradeables = dynamic_cast<UpgradeablesSortFilterData*>(&clone);
    // A clone of another type receives just the base part.
    if (!upgradeables) {
        return;
    }
    for (const auto& [key, block] : tags) {
        if (!block) {
            continue;
        }
        auto copy = std::make_shared<CustomBlockData>(*block);
        // Copying the block copies only the pointers to its options. They are replaced by new
        // objects, since otherwise switching an option in the clone would switch it in the
        // original.
        copy->Options.clear();
        for (const CustomOptionPtr& option : block->Options) {
            copy->Options.append(std::make_shared<CustomOptionData>(*option));
        }
        upgradeables->AddTags(key, std::move(copy));
    }
    upgradeables->SelectedSetId = SelectedSetId;
    upgradeables->SelectedVariantId = SelectedVariantId;
    upgradeables->SelectedTags = SelectedTags;
    upgradeables->UpgradeFilters = UpgradeFilters;
}

namespace {

// Order does not matter, and only key and active state count. Checking one direction suffices for
// lists of equal size as long as keys are unique within a block: {1 on, 2 off} equals {2 off, 1
// on}.
bool SameOptions(const CustomBlockData& mine, const CustomBlockData& theirs) {
    if (mine.Options.size() != theirs.Options.size()) {
        return false;
    }
    return std::ranges::all_of(mine.Options, [&](const CustomOptionPtr& option) {
        return std::ranges::any_of(theirs.Options, [&](const CustomOptionPtr& other) {
            return other->Key == option->Key && other->Active == option->Active;
        });
    });
}

} // namespace

bool UpgradeablesSortFilterData::CompareKeys(const SortFilterData& data) const {
    if (!SortFilterData::CompareKeys(data)) {
        return false;
    }
    const auto* other = dynamic_cast<const UpgradeablesSortFilterData*>(&data);
    const QString otherSetId = other ? other->SelectedSetId : QString();
    if (SelectedSetId.isEmpty() != otherSetId.isEmpty() || SelectedSetId != otherSetId) {
        return false;
    }
    const int otherCount = other ? other->tags.Count() : 0;
    // Settles the cases without blocks or with different counts. It also guards the loop below:
    // without `other` the count is 0, so `other` is not null past this point.
    if (tags.Count() == 0 || otherCount == 0 || tags.Count() != otherCount) {
        return tags.Count() == otherCount;
    }
    for (const auto& [key, block] : tags) {
        const CustomBlockPtr* theirs = other->tags.Find(key);
        if (!theirs || !*theirs || !block || !SameOptions(*block, **theirs)) {
            return false;
        }
    }
    return true;
}

} // namespace Vexlin::SortFilter
