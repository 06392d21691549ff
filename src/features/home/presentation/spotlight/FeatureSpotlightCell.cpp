/*
 * Keeps one page's row of items in step with its records, reusing the items it has and passing the
 * view's calls on to each of them.
 */
#include "features/home/presentation/spotlight/FeatureSpotlightCell.h"

#include "core/logging/VELog.h"

namespace Vexlin::Home {

void FeatureSpotlightCell::SetData(const QList<SpotlightDataPtr>& data) {
    const Ref<SceneObject> parent = itemParent ? itemParent.GetRef() : Object();
    for (qsizetype i = 0; i < data.size(); ++i) {
        // Items are matched to records by place. Going from two records to three makes one item,
        // going back destroys the last, and an empty list destroys them all.
        if (items.size() < i + 1) {
            items.append(itemTemplate.Instantiate<FeatureSpotlightItem>(parent));
        }
        items[i]->Init(data[i]);
        items[i]->Object()->SetActive(true);
    }
    while (items.size() > data.size()) {
        Destroy(items.takeLast()->Object());
    }
    // Moved at every fill, since items just made may have been placed after it.
    if (keepLastObject) {
        keepLastObject->SetAsLastSibling();
    }
}

void FeatureSpotlightCell::SetData(const SpotlightDataPtr& data, int index) {
    // `index` is the place within this page: with two items a page, the view passes record 5 to
    // page 2 as place 1.
    if (index < 0 || index >= items.size()) {
        VELog::LogWarning("Trying to set data on an invalid index!");
        return;
    }
    items[index]->Init(data);
}

void FeatureSpotlightCell::ForEachItem(const std::function<void(FeatureSpotlightItem&)>& call) const {
    for (const Ref<FeatureSpotlightItem>& item : items) {
        if (item) {
            call(*item);
        }
    }
}

void FeatureSpotlightCell::Refresh() {
    ForEachItem([](FeatureSpotlightItem& item) { item.Refresh(); });
}

void FeatureSpotlightCell::Cleanup() {
    ForEachItem([](FeatureSpotlightItem& item) { item.Cleanup(); });
}

void FeatureSpotlightCell::SetSelected(int index, bool manually) {
    ForEachItem([&](FeatureSpotlightItem& item) { item.SetSelected(index, manually); });
}

void FeatureSpotlightCell::SetDataRefreshing(bool refreshing) {
    ForEachItem([&](FeatureSpotlightItem& item) { item.SetDataRefreshing(refreshing); });
}

} // namespace Vexlin::Home
