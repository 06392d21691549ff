#pragma once

#include "features/home/presentation/spotlight/FeatureSpotlightItem.h"
#include "ui/scroll/SnapScrollCell.h"

#include <QList>

namespace Vexlin::Home {

/// One page of a home module's strip: up to the view's count of items side by side. Items are kept between
/// fills; only a change of count makes or destroys any.
class FeatureSpotlightCell : public SnapScrollCell {
    Q_OBJECT
    QML_ELEMENT

public:
    using SnapScrollCell::SnapScrollCell;

    /// Shows exactly these records, in order.
    virtual void SetData(const QList<SpotlightDataPtr>& data);
    /// Shows one record in the item at a place of the page.
    void SetData(const SpotlightDataPtr& data, int index);

    void Refresh();
    void Cleanup();
    void SetSelected(int index, bool manually);
    void SetDataRefreshing(bool refreshing);

    const QList<Ref<FeatureSpotlightItem>>& Items() const { return items; }

private:
    void ForEachItem(const std::function<void(FeatureSpotlightItem&)>& call) const;

    /// Each item is made from it, under `itemParent`.
    AUTHORED_TEMPLATE(itemTemplate);
    /// Where the items go; the cell's own object unless set.
    AUTHORED_REF(SceneObject, itemParent);
    /// A trailing decoration kept after all the items.
    AUTHORED_REF(SceneObject, keepLastObject);

    QList<Ref<FeatureSpotlightItem>> items;
};

} // namespace Vexlin::Home
