#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

namespace Vexlin::Collectibles {

/// What a feature draws around a card cell of a grid: marks, tags and a title of its own. A cell that carries
/// one tells it each state the cell goes through.
class CollectibleCellDecoration : public Component {
    Q_OBJECT

public:
    /// The cell shows a card; `tap` is what tapping it does.
    virtual void Init(const CollectibleModelPtr& model, OwnedCallback<> tap) = 0;
    virtual void InitAsLoading() = 0;
    /// The cell is empty, or hidden.
    virtual void InitAsEmpty() = 0;
};

} // namespace Vexlin::Collectibles
