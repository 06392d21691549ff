#pragma once

#include "ui/widgets/cyclers/ObjectCyclerBase.h"

#include <QRandomGenerator>

#include <algorithm>

namespace Vexlin {

/// A cycler over items of one kind, whose view has `Init(const TData&)`.
template <class TView, class TData>
class ObjectCycler : public ObjectCyclerBase {
public:
    /// Takes the items and restarts. An empty list is ignored.
    void StartSequence(QList<TData> cyclerData, bool randomize) {
        if (cyclerData.isEmpty()) {
            return;
        }
        if (randomize) {
            std::ranges::shuffle(cyclerData, *QRandomGenerator::global());
        }
        data = std::move(cyclerData);
        Reset();
    }

protected:
    int ItemCount() const override { return int(data.size()); }
    void ShowItem(int index) override { Resolve<TView>(view.Get())->Init(data.at(index)); }

private:
    QList<TData> data;
};

} // namespace Vexlin
