#pragma once

#include "cards/effects/CollectibleVfxData.h"
#include "cards/effects/steps/CollectibleAttribute.h"
#include "cards/items/InteractionLayer.h"

namespace Vexlin::Collectibles {

/// The base of every step of a card effect: one asynchronous evaluation against the effect's group record,
/// reading the card's effect data and applying it to some of the effect's groups.
///
/// The effect object cleans its steps before it initialises, then evaluates them one after another in order;
/// a failure ends the initialisation.
class CollectibleVfxAttribute : public CollectibleAttribute {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using CollectibleAttribute::CollectibleAttribute;

    /// The only entry callers use: takes the step (refused while busy) and runs its work.
    Task<TaskOutcome> EvaluateAsync(CollectibleVfxDataPtr groupData);
    /// The effect forwards its interaction switch; only touch-driven steps act on it.
    virtual void EnableInteraction(DisplayableItems::InteractionLayer layer, bool enable);

protected:
    /// The step's own work, called only through `EvaluateAsync`.
    virtual Task<TaskOutcome> EvaluateAttributeAsync(CollectibleVfxDataPtr groupData) = 0;
};

} // namespace Vexlin::Collectibles
