#pragma once

#include "cards/collectibles/CollectibleDefinition.h"
#include "core/network/records/Request.h"
#include "core/network/records/Response.h"
#include "features/redemption/data/Redeemable.h"
#include "ui/navigation/deeplinks/DeeplinkDTO.h"

namespace Vexlin::Fusion {

/// One run of a recipe by the user.
struct FusionInstanceDTO {
    RECORD(FusionInstanceDTO);
    FIELD(QString, CompletedAt, "completed_at");
    /// "claimable", "crafting" or "not_started".
    FIELD(QString, State, "state");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, RedeemableData, "redeemable");
    FIELD(std::optional<QList<StringMap<int>>>, CollectiblesUsed, "collectibles_used");
    FIELD(QString, CraftingDefinitionId, "crafting_definition_id");
    /// When the run finishes.
    FIELD(std::optional<DateTime>, EndsAt, "ends_at");
    FIELD(QString, StartedAt, "started_at");
    FIELD(QString, CraftingInstanceId, "crafting_instance_id");
};

/// What a recipe asks for at one of its places: given cards, a parallel, or cards with tags or of years.
struct RequirementDTO {
    RECORD(RequirementDTO);
    FIELD(QStringList, Parallels, "parallels");
    FIELD(QStringList, Tags, "tags");
    FIELD(QStringList, Years, "years");
    FIELD(int, NumRequired, "num_required");
    /// Card id to the copies needed, one map for each card, in the server's order.
    FIELD(QList<StringMap<int>>, Definitions, "definitions");
};

/// What the user owns towards one requirement.
struct FusionProgressDTO {
    RECORD(FusionProgressDTO);
    /// Card id to the copies owned.
    FIELD(std::optional<StringMap<int>>, CollectibleCounts, "collectible_definition_ids");
    /// Owned cards that meet the requirement.
    FIELD(int, InstanceCount, "instance_count");
};

/// Recipe id to its progress, one entry for each requirement, in requirement order.
using FusionProgressMap = StringMap<QList<FusionProgressDTO>>;

/// One recipe.
struct FusionDefinitionDTO {
    RECORD(FusionDefinitionDTO);
    FIELD(QString, CraftAttribute, "craft_attribute");
    FIELD(QString, CraftBurnType, "craft_burn_type");
    FIELD(QString, CraftingDefinitonId, "crafting_definition_id");
    /// In seconds.
    FIELD(int, CraftingTime, "crafting_time");
    FIELD(std::optional<int>, GlobalCraftedCount, "global_crafted_count");
    FIELD(std::optional<int>, GlobalLimit, "global_limit");
    FIELD(QString, Name, "name");
    /// The recipe that must be claimed first.
    FIELD(QString, ParentCraftId, "parent_craft_id");
    FIELD(std::optional<int>, ParentCraftNum, "parent_craft_num");
    FIELD(std::optional<int>, ParentCraftNumClaimed, "parent_num_claimed");
    /// The gems that skip the wait.
    FIELD(std::optional<int>, PayOffGems, "pay_off_gems");
    FIELD(std::shared_ptr<Redemption::RedeemableData>, RedeemableData, "redeemable");
    FIELD(std::optional<QList<RequirementDTO>>, Requirements, "requirements");
    FIELD(bool, ShowRewardBefore, "show_reward_before");
    FIELD(int, SortKey, "sort_key");
    FIELD(std::optional<int>, UserLimit, "user_limit");
    FIELD(std::optional<int>, UserCraftedCount, "user_count");
    FIELD(std::shared_ptr<FusionInstanceDTO>, FusionInstanceDto, "craft_instance");
    FIELD(std::optional<QList<DeeplinkDTO>>, deeplinkObjects, "deeplinks");
};

/// A limited-time group of recipes.
struct FusionGroupDTO {
    RECORD(FusionGroupDTO);
    FIELD(QString, GroupId, "crafting_group_definition_id");
    FIELD(std::optional<QList<FusionDefinitionDTO>>, FusionDefinitionListDTO, "crafts");
    FIELD(QString, Title, "title");
    /// The end of the group's crafting period.
    FIELD(QString, EndsAt, "ends_at");
    /// When the group leaves the hub.
    FIELD(QString, ExpiresAt, "expires_at");
};

/// The user's whole fusion hub.
struct FusionHubResponse {
    RECORD(FusionHubResponse);
    FIELD(std::optional<QList<FusionGroupDTO>>, MyFusionGroups, "my_crafts");
    /// Recipes whose runs wait to be claimed.
    FIELD(std::optional<QList<FusionDefinitionDTO>>, ClaimableDefinitions, "claimables");
    FIELD(std::optional<FusionProgressMap>, FusionProgressData, "ownership_information");
};

struct FusionRequest : Request {
    RECORD(FusionRequest, Request);
    FIELD(QString, CraftingInstanceId, "crafting_instance_id");
};

struct FusionSkipRequest : FusionRequest {
    RECORD(FusionSkipRequest, FusionRequest);
    FIELD(int, Cost, "skip_cost");
    FIELD(QString, CraftingDefinitionId, "crafting_definition_id");
};

struct FusionStartRequest {
    RECORD(FusionStartRequest);
    FIELD(QString, FusionId, "craft_id");
    /// One map for each requirement, in requirement order: card id to the copies given for it.
    FIELD(QList<StringMap<int>>, Inputs, "inputs");
};

struct FusionStartResponse {
    RECORD(FusionStartResponse);
    FIELD(std::shared_ptr<FusionInstanceDTO>, FusionInstance, "craft");
    /// As in the hub, after the cards were consumed.
    FIELD(std::optional<FusionProgressMap>, FusionProgressData, "ownership_information");
};

struct FusionClaimResponse {
    RECORD(FusionClaimResponse);
    FIELD(Redemption::RedemptionResponseDataPtr, RedemptionResponseData, "redemption");
    /// The user's runs of the recipe after the claim.
    FIELD(int, UserCount, "user_count");
    FIELD(int, GlobalCraftedCount, "global_crafted_count");
};

struct FusionSkipResponse {
    RECORD(FusionSkipResponse);
    FIELD(std::optional<DateTime>, SkippedAt, "skipped_at");
    FIELD(QString, State, "state");
    FIELD(QString, InstanceId, "id");
};

struct UpgradingRequest {
    RECORD(UpgradingRequest);
    FIELD(QString, CollectionId, "collection_id");
    /// Card id to copies.
    FIELD(StringMap<int>, Inputs, "inputs");
};

/// The payload of an upgrade or a burn.
struct UpgradingData {
    RECORD(UpgradingData);

    struct CollectibleDTO {
        RECORD(CollectibleDTO);
        FIELD(std::optional<QList<Collectibles::CollectibleInstanceModel>>, CollectibleInstances,
              "collectible_instances");
    };

    /// The set tokens paid or earned.
    FIELD(int, Count, "count");
    FIELD(std::optional<CollectibleDTO>, Collectibles, "collectibles");
};

/// The answer of an upgrade or a burn, envelope and all.
struct UpgradingResponse : Response<UpgradingData> {
    RECORD(UpgradingResponse, Response<UpgradingData>);

    int Tokens() const { return Data ? Data->Count : 0; }
    /// The card of every copy returned, in answer order; none without a payload or a list.
    const std::optional<QStringList>& CollectibleIdList() const;

private:
    mutable std::optional<std::optional<QStringList>> collectibleIdList;
};

struct SetTokensRequest : Request {
    RECORD(SetTokensRequest, Request);
};

struct SetTokensDTO {
    RECORD(SetTokensDTO);

    struct TokensDTO {
        RECORD(TokensDTO);
        FIELD(QString, CollectionId, "collection_id");
        FIELD(int, CurrencyBank, "currency_bank");
    };

    FIELD(std::optional<QList<TokensDTO>>, SetTokens, "set_tokens");
};

/// The answer of a token balance, envelope and all.
using SetTokensResponse = Response<SetTokensDTO>;

} // namespace Vexlin::Fusion
