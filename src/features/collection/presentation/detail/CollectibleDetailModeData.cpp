/*
 * Builds the shared presets and answers, for a preset and a card, which actions apply. Each
 * predicate starts from the preset's switch and then narrows it by the card's state, such as
 * ownership, lock or availability, and for two actions also by the game's configuration and
 * feature state. A call without a card asks about the mode alone and skips the card tests. The
 * presets are built during static initialisation, so static initialisers in other source files
 * must not rely on them being set.
 */
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"

#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"

namespace Vexlin::CollectibleDetail {

namespace {

/// One preset, its switches in the order of the mode's fields.
CollectibleDetailModeData::Ptr Preset(bool favorite, bool lock, bool customSet, bool share, bool store,
                                      bool setName, bool wish, bool tradeList, bool flagged, bool curated,
                                      bool timeline, bool tradeFor, bool tradeAway) {
    // Read the rows below by this parameter list: five plain switches, then canSetName as the
    // sixth, five list switches and two trade switches. All are bool, so two swapped values still
    // compile.
    auto mode = std::make_shared<CollectibleDetailModeData>();
    mode->canFavorite = favorite;
    mode->canLock = lock;
    mode->canAddToCustomSet = customSet;
    mode->canShare = share;
    mode->canSearchInStore = store;
    mode->canSetName = setName;
    // Filled by position, so the order here must match the order of the struct's members. Both
    // option groups are set for every preset, even when all their switches are off.
    mode->listOptions =
        CollectibleDetailModeData::ListOptionData{wish, tradeList, flagged, curated, timeline};
    mode->tradeOptions = CollectibleDetailModeData::TradeOptionData{tradeFor, tradeAway};
    return mode;
}

// Only On counts: a feature that is temporarily off is treated here like one that is off.
bool FeatureOn(const char* flag) {
    return FeatureStateSettings::GetFeatureState(flag, FeatureState::On) == FeatureState::On;
}

} // namespace

// clang-format off
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::Default =                    Preset(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
// Differs from Default in the second value alone, so canLock is false and the rest stays on.
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::CantLock =                   Preset(1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
// This row and the next mirror each other in the last two values: here a card can be traded away
// but not traded for, there the reverse.
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::OtherWishList =              Preset(0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1);
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::SomeoneElsesCard =           Preset(0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0);
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::IgnoredPersonsCard =         Preset(0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0);
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::DefaultTrade =               Preset(1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0);
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::Fusion =                     Preset(1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1);
// Store search, set name, flagged list and both trade directions are off, the rest is on.
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::Contests =                   Preset(1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0);
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::ContestEligibles =           Preset(1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1);
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::CuratedCollections =         Preset(1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1);
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::OthersCuratedCollections =   Preset(1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
// The single 1 is the eleventh value, the timeline switch, so CanAddToList and CanTrade both come
// out false.
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::CuratedCollectionSelection = Preset(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0);
const CollectibleDetailModeData::Ptr CollectibleDetailModeData::CollectorTimeline =          Preset(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1);
// clang-format on

bool CollectibleDetailModeData::CheckIfOwned(const CardPtr& card) {
    // No card counts as not owned, which is why the predicates test for a missing card before they
    // ask this.
    return card && card->MyOwnedCount() > 0;
}

bool CollectibleDetailModeData::CanFavorite(const CardPtr& card) const {
    // With Default, a card owned zero times gives false, while a call without a card gives true.
    return canFavorite && (!card || CheckIfOwned(card));
}

bool CollectibleDetailModeData::CanLock(const CardPtr& card) const {
    return canLock && (!card || CheckIfOwned(card));
}

bool CollectibleDetailModeData::CanAddToCustomSet(const CardPtr& card) const {
    return canAddToCustomSet && (!card || CheckIfOwned(card));
}

bool CollectibleDetailModeData::CanShare(const CardPtr& card) const {
    // Stricter than the other ownership checks: a card with any layer template type cannot be
    // shared, even when owned.
    return canShare && (!card || (card->GetLayerTemplateTypes().empty() && CheckIfOwned(card)));
}

bool CollectibleDetailModeData::CanSearchInStore(const CardPtr&) const {
    return canSearchInStore;
}

bool CollectibleDetailModeData::CanSetName(const CardPtr&) const {
    return canSetName;
}

bool CollectibleDetailModeData::CanAddToWishlist(const CardPtr&) const {
    return listOptions && listOptions->CanAddToWishlist;
}

bool CollectibleDetailModeData::CanAddToTradeList(const CardPtr& card) const {
    if (!listOptions || !listOptions->CanAddToTradeList) {
        return false;
    }
    // A locked card stays off the trade list however many copies the user owns.
    return !card || (!card->Locked && CheckIfOwned(card));
}

bool CollectibleDetailModeData::CanAddToFlaggedList(const CardPtr& card) const {
    return listOptions && listOptions->CanAddToFlaggedList && (!card || CheckIfOwned(card));
}

bool CollectibleDetailModeData::CanAddToCuratedCollection(const CardPtr&) const {
    // Needs the switch, support in the current bundle and the feature being on. The card plays no
    // part.
    return listOptions && GameConfig::HasCuratedCollectionsFor(GameConfig::Bundle()) &&
           FeatureOn("CuratedCollections") && listOptions->CanAddToCuratedCollection;
}

bool CollectibleDetailModeData::CanShareToCollectorTimeline(const CardPtr&) const {
    return listOptions && GameConfig::HasCollectorTimelineFor(GameConfig::Bundle()) &&
           FeatureOn("CollectorTimeline") && listOptions->CanShareToCollectorTimeline;
}

bool CollectibleDetailModeData::CanAddToList(const CardPtr& card) const {
    // One allowed list is enough. The flagged list and the timeline are not asked, so a mode that
    // offers only those gives false.
    return CanAddToWishlist(card) || CanAddToTradeList(card) || CanAddToCuratedCollection(card);
}

bool CollectibleDetailModeData::IsTradable(const CardPtr& card) {
    // No card gives false here, so the trade predicates must let a missing card through before
    // they call this.
    return card && !card->Untradable() && card->Availability() != "coming_soon";
}

bool CollectibleDetailModeData::CanTradeFor(const CardPtr& card) const {
    // Ownership is not asked, since the user may want a card they do not have. Trading away below
    // does require a copy.
    return tradeOptions && tradeOptions->CanTradeFor && (!card || IsTradable(card));
}

bool CollectibleDetailModeData::CanTradeAway(const CardPtr& card) const {
    return tradeOptions && tradeOptions->CanTradeAway && (!card || (CheckIfOwned(card) && IsTradable(card)));
}

bool CollectibleDetailModeData::CanTrade(const CardPtr& card) const {
    // With SomeoneElsesCard and a tradable card, the first test gives true and the second false,
    // so trading is offered.
    return CanTradeFor(card) || CanTradeAway(card);
}

} // namespace Vexlin::CollectibleDetail
