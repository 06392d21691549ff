#pragma once

#include "core/network/records/Request.h"
#include "features/redemption/data/Redeemable.h"
#include "features/store/data/CurrencyCostData.h"

namespace Vexlin::Crafting {

struct CraftRequest : Request {
    RECORD(CraftRequest, Request);
    FIELD(QString, CraftId, "craft_id");
};

struct CraftingStartRequest : CraftRequest {
    RECORD(CraftingStartRequest, CraftRequest);
    /// Card id to the copies consumed.
    FIELD(StringMap<int>, Inputs, "inputs");
};

struct CraftingSkipRequest : CraftRequest {
    RECORD(CraftingSkipRequest, CraftRequest);
    /// Only its gems are set.
    FIELD(Store::CurrencyCostData, Cost, "cost");
};

/// The user's run of a craft.
struct CurrentCraftData {
    RECORD(CurrentCraftData);
    /// The craft it belongs to.
    FIELD(QString, id);
    /// "not started", "crafting" or "claimable".
    FIELD(QString, state);
    FIELD(std::optional<DateTime>, ends_at);
    FIELD(int, num_completed);
    FIELD(std::shared_ptr<Redemption::RedeemableData>, redeemable);
};

using CurrentCraftDataPtr = std::shared_ptr<const CurrentCraftData>;

struct CraftingRecipeRequirementData {
    RECORD(CraftingRecipeRequirementData);
    FIELD(QStringList, Parallels, "parallels");
    /// Specific cards, card id to count; together the maps form one map.
    FIELD(QList<StringMap<int>>, Definition, "definitions");
    FIELD(QStringList, Tags, "tags");
    FIELD(QStringList, Years, "years");
    /// Cards that qualify, when the recipe is not made of specific cards.
    FIELD(int, NumRequired, "num_required");
};

struct CraftingRecipeData {
    RECORD(CraftingRecipeData);
    FIELD(QString, Name, "name");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, Redeemable, "redeemable");
    FIELD(CraftingRecipeRequirementData, Requirements, "requirements");
};

struct CraftingDefinitionData {
    RECORD(CraftingDefinitionData);
    FIELD(QString, Id, "id");
    FIELD(QString, Name, "name");
    FIELD(CraftingRecipeData, Recipe, "recipe");
    FIELD(bool, CanPayOff, "can_pay_off");
    /// The gems that skip the wait.
    FIELD(Store::CurrencyCostData, PayOffCost, "pay_off_cost");
    /// How the price falls over the wait; the full price is always charged.
    FIELD(QString, PayOffMapping, "pay_off_mapping");
    /// Craft id to the completions it needs first, in the server's order.
    FIELD(StringMap<int>, parent_crafts);
    FIELD(bool, show_reward);
    /// None for a craft without a limit.
    FIELD(std::optional<int>, num_times_allowed);
};

struct CraftingSetDefinitionData {
    RECORD(CraftingSetDefinitionData);
    FIELD(QString, Id, "id");
    FIELD(int, Order, "crafting_set_order");
    FIELD(QString, Title, "title");
    FIELD(std::optional<DateTime>, ExpiresAt, "expires_at");
    FIELD(QList<CraftingDefinitionData>, Crafts, "crafts");
    /// Craft id to its place in the set.
    FIELD(StringMap<int>, DefinitionOrder, "definition_order");
};

struct CraftingHubInstanceData {
    RECORD(CraftingHubInstanceData);
    FIELD(QList<CraftingSetDefinitionData>, crafting_sets);
    FIELD(QList<CurrentCraftData>, current_crafts);
};

struct CraftingProgressData {
    RECORD(CraftingProgressData);
    /// Every card of the craft's definitions, with the copies owned.
    FIELD(StringMap<int>, CollectibleCounts, "collectible_definition_ids");
    /// The user's cards that qualify.
    FIELD(int, InstanceCount, "instance_count");
};

using CraftingProgressMap = StringMap<CraftingProgressData>;

struct CraftingParallel {
    RECORD(CraftingParallel);
    FIELD(int, NumNeeded, "num_needed");
};

struct CraftingHubGetResponse {
    RECORD(CraftingHubGetResponse);
    FIELD(std::shared_ptr<CraftingHubInstanceData>, CraftingHubInstanceData, "crafting_hub_instance");
    FIELD(std::shared_ptr<CraftingProgressMap>, CraftingProgressData, "ownership_information");
};

struct CraftingStartResponse {
    RECORD(CraftingStartResponse);
    FIELD(std::shared_ptr<CurrentCraftData>, CurrentCraft, "craft");
    FIELD(std::shared_ptr<CraftingProgressMap>, CraftingProgressData, "ownership_information");
};

struct CraftingSkipResponse {
    RECORD(CraftingSkipResponse);
    FIELD(std::shared_ptr<CurrentCraftData>, Craft, "craft");
};

struct CraftingClaimResponse {
    RECORD(CraftingClaimResponse);
    FIELD(std::shared_ptr<CurrentCraftData>, Craft, "craft");
    FIELD(Redemption::RedemptionResponseDataPtr, RedemptionResponseData, "redemption_result");
    FIELD(std::shared_ptr<CraftingProgressMap>, CraftingProgressData, "ownership_information");
};

} // namespace Vexlin::Crafting
