/*
 * Describes the allowed actions as plain switches plus predicates that combine them with a card.
 * Screens hold a mode through a pointer to const, so one preset can serve many of them at once.
 * Callers should ask the predicates rather than read the switches, because a switch that is on can
 * still be refused for a given card.
 */
#pragma once

#include "cards/collectibles/CollectibleModel.h"

#include <memory>
#include <optional>

namespace Vexlin::CollectibleDetail {

/// Which actions the card detail screen offers, by the kind of screen that opened it. The presets are shared
/// and never changed; the predicates narrow a preset's switches by the state of one card.
class CollectibleDetailModeData {
public:
    // The presets fill this by position, so a member moved or inserted here changes their meaning
    // without a compile error.
    struct ListOptionData {
        bool CanAddToWishlist = false;
        bool CanAddToTradeList = false;
        bool CanAddToFlaggedList = false;
        bool CanAddToCuratedCollection = false;
        bool CanShareToCollectorTimeline = false;
    };
    struct TradeOptionData {
        bool CanTradeFor = false;
        bool CanTradeAway = false;
    };

    bool canFavorite = false;
    bool canLock = false;
    bool canAddToCustomSet = false;
    bool canShare = false;
    bool canSearchInStore = false;
    // None refuses every list action and the timeline, the same as a group with all its switches
    // off.
    std::optional<ListOptionData> listOptions;
    // None refuses both trade directions.
    std::optional<TradeOptionData> tradeOptions;
    // The one switch that starts on: a mode made by hand allows the set name unless it is cleared.
    bool canSetName = true;

    using Ptr = std::shared_ptr<const CollectibleDetailModeData>;
    using CardPtr = Collectibles::CollectibleModelPtr;

    static const Ptr Default;
    static const Ptr CantLock;
    static const Ptr OtherWishList;
    static const Ptr SomeoneElsesCard;
    static const Ptr IgnoredPersonsCard;
    static const Ptr DefaultTrade;
    static const Ptr Fusion;
    static const Ptr Contests;
    static const Ptr ContestEligibles;
    static const Ptr CuratedCollections;
    static const Ptr OthersCuratedCollections;
    static const Ptr CuratedCollectionSelection;
    static const Ptr CollectorTimeline;

    static bool CheckIfOwned(const CardPtr& card);
    // Here and in the other predicates with a default argument, an empty card asks what the mode
    // allows in general.
    bool CanFavorite(const CardPtr& card = {}) const;
    bool CanLock(const CardPtr& card = {}) const;
    bool CanAddToCustomSet(const CardPtr& card = {}) const;
    bool CanShare(const CardPtr& card = {}) const;
    bool CanSearchInStore(const CardPtr& card = {}) const;
    bool CanSetName(const CardPtr& card = {}) const;
    bool CanAddToWishlist(const CardPtr& card = {}) const;
    bool CanAddToTradeList(const CardPtr& card = {}) const;
    bool CanAddToFlaggedList(const CardPtr& card = {}) const;
    bool CanAddToCuratedCollection(const CardPtr& card = {}) const;
    bool CanShareToCollectorTimeline(const CardPtr& card = {}) const;
    bool CanAddToList(const CardPtr& card = {}) const;
    // Takes no default: an empty card is simply not tradable, unlike in the predicates around it.
    static bool IsTradable(const CardPtr& card);
    bool CanTradeFor(const CardPtr& card = {}) const;
    bool CanTradeAway(const CardPtr& card = {}) const;
    bool CanTrade(const CardPtr& card = {}) const;
};

using CollectibleDetailModeDataPtr = CollectibleDetailModeData::Ptr;

} // namespace Vexlin::CollectibleDetail
