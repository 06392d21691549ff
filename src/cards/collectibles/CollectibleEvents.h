#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "core/events/IEvent.h"

namespace Vexlin::Collectibles {

/// A card after one of its owner marks changed, with the mark's new state.
struct CollectiblePropertyUpdatedModel {
    CollectiblePropertyUpdatedModel(CollectibleModelPtr model, bool newValue)
        : collectible(std::move(model)), newValue(newValue) {}

    CollectibleModelPtr collectible;
    bool newValue = false;
};

/// Raised by the card screens once the server has taken a mark and the model shows it. Listeners subscribe
/// to the kind of mark they show.
struct CollectiblePropertyUpdatedEvent : IEvent {
    explicit CollectiblePropertyUpdatedEvent(CollectiblePropertyUpdatedModel model)
        : Model(std::move(model)) {}
    CollectiblePropertyUpdatedModel Model;
};

struct CollectiblePropertyFavoriteUpdatedEvent : CollectiblePropertyUpdatedEvent {
    using CollectiblePropertyUpdatedEvent::CollectiblePropertyUpdatedEvent;
};
struct CollectiblePropertyLockedUpdatedEvent : CollectiblePropertyUpdatedEvent {
    using CollectiblePropertyUpdatedEvent::CollectiblePropertyUpdatedEvent;
};
struct CollectiblePropertyFlaggedUpdatedEvent : CollectiblePropertyUpdatedEvent {
    using CollectiblePropertyUpdatedEvent::CollectiblePropertyUpdatedEvent;
};
struct CollectiblePropertyWishlistUpdatedEvent : CollectiblePropertyUpdatedEvent {
    using CollectiblePropertyUpdatedEvent::CollectiblePropertyUpdatedEvent;
};
struct CollectiblePropertyTradelistUpdatedEvent : CollectiblePropertyUpdatedEvent {
    using CollectiblePropertyUpdatedEvent::CollectiblePropertyUpdatedEvent;
};

/// After every claim or pack opening, once its celebration has ended: what the user received. Published by
/// the rewards feature, whose own event adds what lies above the cards, and is delivered under both.
struct RedemptionAcquiredEvent : IEvent {
    /// Every card of every opened pack and the loose cards, in the order they were shown.
    QList<CollectibleModelPtr> Collectibles;
    int Coins = 0;
    int Gems = 0;
    /// The set and the tokens granted for it, when the claim granted any.
    std::optional<std::pair<QString, int>> Tokens;
    /// Unlocked customization ids by type; absent when the answer had none.
    std::optional<StringMap<std::optional<QStringList>>> CustomizationUnlocks;
};

/// A craft or fusion has started and consumed these cards. Published by the crafting feature.
struct CraftingStartedEvent : IEvent {
    /// When the run ends, in the device's local time.
    DateTime endTime;
    QString CraftId;
    bool IsClaimable = false;
    QStringList CollectibleIdsUsed;
};

/// A run's wait was skipped. Published by the crafting feature.
struct CraftingSkippedEvent : IEvent {
    QString CraftId;
};

/// A run was claimed. Published by the crafting feature.
struct CraftingCollectedEvent : IEvent {
    QString CraftId;
};

/// An upgrade or burn of these cards, with the copies. Published by the crafting feature.
struct CollectiblesUpgradingEvent : IEvent {
    /// 0 an upgrade, 1 a burn.
    int UpgradingType = 0;
    QString SetId;
    StringMap<int> CollectibleIdList;
};

} // namespace Vexlin::Collectibles
