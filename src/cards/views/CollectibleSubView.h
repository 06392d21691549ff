#pragma once

#include "cards/items/DisplayableItemViewBase.h"

namespace Vexlin::Collectibles {

/// A face of a card: its front, its back, a layer of a layered card, or a special face.
class CollectibleSubView : public DisplayableItems::DisplayableItemSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    using DisplayableItemSubView::DisplayableItemSubView;

    /// Extra render queues this face needs for its own parts.
    int RenderQueueOffset() const { return renderQueueOffset; }

protected:
    AUTHORED(int, renderQueueOffset, 0);
};

} // namespace Vexlin::Collectibles
