#pragma once

namespace Vexlin::Collectibles {

/// Whether the cards of one list show their fronts.
struct CollectibleInstanceData {
    void Flip() { IsRotatedFront = !IsRotatedFront; }

    bool IsRotatedFront = true;
};

/// The front-or-back state that every card of a list shares; the list's flip-all turns it over.
class CollectibleInstanceController {
public:
    bool IsRotatedFront() const { return instanceData.IsRotatedFront; }
    void FlipAll() { instanceData.Flip(); }

    CollectibleInstanceData instanceData;
};

} // namespace Vexlin::Collectibles
