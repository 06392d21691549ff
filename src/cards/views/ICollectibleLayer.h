#pragma once

namespace Vexlin::Collectibles {

/// Anything drawn on a card that takes part in the card's render-queue order.
class ICollectibleLayer {
public:
    virtual ~ICollectibleLayer() = default;

    /// How many queues above the one it is given its own parts need.
    virtual int GetOffset() = 0;
    /// Draws at `queue` (plus its own offsets) and returns the queue for whatever is drawn next.
    virtual int SetRenderQueue(int queue) = 0;
};

} // namespace Vexlin::Collectibles
