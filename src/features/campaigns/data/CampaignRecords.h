#pragma once

#include "features/redemption/data/Redeemable.h"
#include "ui/navigation/deeplinks/DeeplinkDTO.h"

namespace Vexlin::Campaigns {

// The campaign service's wire records. Times stay text here; the models read them. An empty-text default
// ("") tells a key the server always sends apart from one whose absence means something.

struct JourneyOverviewDTO;

/// A requirement definition: what an objective counts.
struct RequirementDTO {
    RECORD(RequirementDTO);
    FIELD(QString, Id, "id");
    /// "specific_counter" or "generic_counter".
    FIELD(QString, CounterType, "sub_type");
    /// An explicit null counts as 0 wherever it is used.
    FIELD(std::optional<int>, RequiredCount, "required_count", 0);
    FIELD(Redemption::RedeemableDataPtr, RedeemableData, "reward");
    FIELD(QString, TrackedType, "tracked_type");
    FIELD(std::optional<QStringList>, TrackedIds, "tracked_ids");
};

/// The user's count of one requirement.
struct RequirementInstanceDTO {
    RECORD(RequirementInstanceDTO);
    FIELD(QString, DefinitionId, "requirement_id");
    FIELD(int, CompletedCount, "completed_count");
    FIELD(bool, Claimable, "claimable");
};

/// The links offered with an objective.
struct ObjectiveDeeplinksDTO {
    RECORD(ObjectiveDeeplinksDTO);
    /// Store products that push the objective along.
    FIELD(std::optional<QStringList>, ProductLinks, "products");
    FIELD(std::optional<QStringList>, InteractionLinks, "interactions");
    FIELD(std::optional<QList<DeeplinkDTO>>, Deeplinks, "deeplinks");
};

/// An objective definition.
struct ObjectiveDefinitionDTO {
    RECORD(ObjectiveDefinitionDTO);
    FIELD(QString, ObjectiveId, "id", "");
    FIELD(QString, TierId, "tier_id", "");
    FIELD(QString, Title, "title", "");
    FIELD(QString, Description, "description", "");
    FIELD(Redemption::RedeemableDataPtr, RedeemableData, "reward");
    FIELD(int, SortKey, "sort_key");
    /// Something that must not happen: reaching its count fails the tier.
    FIELD(bool, IsNegative, "is_negative");
    FIELD(std::optional<ObjectiveDeeplinksDTO>, ObjectiveDeeplinks, "links");
    FIELD(std::optional<QList<RequirementDTO>>, RequirementsData, "requirements");
};

/// The user's state of one objective.
struct ObjectiveInstanceDTO {
    RECORD(ObjectiveInstanceDTO);
    FIELD(QString, ObjectiveInstanceId, "id");
    FIELD(QString, ObjectiveDefinitionId, "objective_id");
    FIELD(bool, Claimable, "claimable");
    FIELD(std::optional<QList<RequirementInstanceDTO>>, RequirementInstances, "requirement_instances");
};

/// The user's state of one tier.
struct TierInstanceDTO {
    RECORD(TierInstanceDTO);
    FIELD(QString, Id, "id");
    FIELD(QString, JourneyInstanceId, "journey_instance_id");
    FIELD(QString, Status, "status");
    FIELD(QString, ClaimedAt, "claimed_at");
    FIELD(Redemption::RedeemableDataPtr, ClaimedRedeemableData, "claimed_rewards");
    FIELD(std::optional<QList<ObjectiveInstanceDTO>>, ObjectiveInstances, "objective_instances");
    FIELD(QString, ExpireAt, "expire_at", "");
};

/// A tier definition, with the user's instance when the user has reached it.
struct TierDefinitionDTO {
    RECORD(TierDefinitionDTO);
    FIELD(QString, Id, "id");
    FIELD(QString, JourneyId, "journey_id");
    FIELD(QString, Title, "title", "");
    FIELD(QString, Description, "description", "");
    FIELD(QString, RequirementDescription, "reward_description", "");
    FIELD(QString, ImageURL, "image", "");
    FIELD(Redemption::RedeemableDataPtr, RedeemableData, "overall_reward");
    FIELD(bool, IsThreshold, "is_threshold");
    FIELD(QString, CompletionType, "completion_type", "");
    FIELD(std::optional<QList<ObjectiveDefinitionDTO>>, Objectives, "objectives");
    FIELD(std::shared_ptr<TierInstanceDTO>, TierInstance, "tier_instance");
    FIELD(bool, DisableCompletedProducts, "disable_completed_products");
};

/// One campaign.
struct CampaignDTO {
    RECORD(CampaignDTO);
    FIELD(QString, ImageURL, "image", "");
    FIELD(QString, StartTime, "start_at", "");
    FIELD(QString, PlayStyle, "play_style", "");
    FIELD(QString, Status, "status", "");
    FIELD(QString, EndAt, "end_at", "");
    FIELD(QString, Description, "description", "");
    FIELD(QString, Title, "title", "");
    FIELD(QString, ExpireAt, "expire_at", "");
    /// Shown ahead of time: no rewards and no join button.
    FIELD(bool, Preview, "preview");
    FIELD(QString, CampaignId, "id", "");
    /// Absent until the user joins a journey of the campaign.
    FIELD(std::shared_ptr<JourneyOverviewDTO>, JourneyOverviewDto, "joined_journey");
};

/// A journey definition with its tiers.
struct JourneyDTO {
    RECORD(JourneyDTO);
    FIELD(bool, HasFeed, "has_feed");
    FIELD(QString, ImageURL, "image", "");
    FIELD(QString, Description, "description", "");
    FIELD(QString, Title, "title", "");
    /// When null or absent the id comes from "campaign".
    FIELD(QString, CampaignId, "campaign_id");
    FIELD(std::shared_ptr<CampaignDTO>, CampaignData, "campaign");
    FIELD(std::optional<QList<TierDefinitionDTO>>, TierDefinitions, "tiers");
};

/// The user's journey instance with its counters.
struct JourneyOverviewDTO {
    RECORD(JourneyOverviewDTO);
    FIELD(QString, JourneyId, "id");
    FIELD(QString, JourneyDefinitionId, "journey_id");
    FIELD(QString, Status, "status");
    FIELD(int, TotalTierCount, "total_tier_count");
    FIELD(int, CompletedTierCount, "completed_tier_count");
    FIELD(std::shared_ptr<JourneyDTO>, JourneyData, "journey");
    FIELD(bool, Repeatable, "allow_repeat");
    FIELD(bool, HasFeed, "has_feed");
    FIELD(bool, IsClaimable, "is_claimable");
};

/// A journey as offered for joining.
struct JourneyJoinDTO {
    RECORD(JourneyJoinDTO);
    FIELD(QString, JourneyId, "id");
    FIELD(QString, Description, "description");
    FIELD(QString, ImageURL, "image");
    FIELD(QString, Title, "title");
    FIELD(int, NumTiers, "num_tiers");
    /// All rewards of the journey taken together.
    FIELD(Redemption::RedeemableDataPtr, RedeemableData, "aggregate_rewards");
    FIELD(std::optional<QStringList>, Deeplinks, "aggregate_links");
};

/// A campaign with the journeys it offers.
struct CampaignJoinDTO : CampaignDTO {
    RECORD(CampaignJoinDTO, CampaignDTO);
    FIELD(std::optional<QList<JourneyJoinDTO>>, JourneyJoinData, "journeys");
};

/// The user's campaigns and joined journeys.
struct CampaignPCMDTO {
    RECORD(CampaignPCMDTO);
    FIELD(std::optional<QList<CampaignJoinDTO>>, PCMCampaignData, "campaign");
    FIELD(std::optional<QList<JourneyOverviewDTO>>, PCMJoinedJourneyData, "joined_journey");
};

/// The journey that a feed post names.
struct JourneyFeedDTO {
    RECORD(JourneyFeedDTO);
    FIELD(QString, JourneyDefinitionId, "journey_id");
    FIELD(QString, CampaignID, "campaign_id");
    FIELD(QString, Title, "title");
    FIELD(QString, Status, "status");
};

enum class CampaignStatus { ComingSoon = 0, Expired = 1, Live = 2, Completed = 3 };
enum class JourneyStatus { InProgress = 0, Complete = 1, InComplete = 2, Failed = 3 };
enum class TierStatus { Claimed = 0, InProgress = 1, Locked = 2, Incomplete = 3, Failed = 4 };
enum class TierCompletionType { GeneralCriteria = 0, Expiration = 1 };

} // namespace Vexlin::Campaigns
