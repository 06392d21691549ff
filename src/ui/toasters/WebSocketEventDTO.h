/*
 * Describes the messages of the live-events socket as records, each field paired with its name in
 * the message. The event models are built from them, one model for each list entry.
 */
#pragma once

#include "engine/records/Record.h"

namespace Vexlin {

/// What every campaign event names: the campaign, and where to see it.
struct WebSocketCampaignBaseDTO {
    RECORD(WebSocketCampaignBaseDTO);
    FIELD(QString, CampaignId, "campaign_id");
    FIELD(QString, CampaignTitle, "campaign_title");
    FIELD(QString, Deeplink, "deeplink");
};

/// Progress on one requirement of a campaign.
struct WebSocketCampaignRequirementBaseDTO : WebSocketCampaignBaseDTO {
    // The second argument names the base record, here and in the records below.
    RECORD(WebSocketCampaignRequirementBaseDTO, WebSocketCampaignBaseDTO);
    // Turned into words through ToasterPorts::GenericRequirementText, together with the required
    // count.
    FIELD(QString, TrackedType, "tracked_type");
    FIELD(int, RequiredCount, "required_count");
    FIELD(int, CompletedCount, "completed_count");
};

// Adds no fields: the type alone tells a start from a completion and so selects the model.
struct WebSocketCampaignRequirementStartedDTO : WebSocketCampaignRequirementBaseDTO {
    RECORD(WebSocketCampaignRequirementStartedDTO, WebSocketCampaignRequirementBaseDTO);
};

struct WebSocketCampaignRequirementCompletedDTO : WebSocketCampaignRequirementBaseDTO {
    RECORD(WebSocketCampaignRequirementCompletedDTO, WebSocketCampaignRequirementBaseDTO);
};

struct WebSocketCampaignTierCompletedDTO : WebSocketCampaignBaseDTO {
    RECORD(WebSocketCampaignTierCompletedDTO, WebSocketCampaignBaseDTO);
    FIELD(QString, TierId, "tier_id");
    FIELD(int, TierNum, "tier_number");
};

struct WebSocketCampaignJoinedDTO : WebSocketCampaignBaseDTO {
    RECORD(WebSocketCampaignJoinedDTO, WebSocketCampaignBaseDTO);
};

/// The campaign news of one message, by kind.
struct WebSocketCampaignEventDTO {
    RECORD(WebSocketCampaignEventDTO);
    // A missing list leaves the matching list of models unset, while an empty one gives an empty
    // list; neither adds a toaster.
    FIELD(std::optional<QList<WebSocketCampaignRequirementStartedDTO>>, RequirementStarted,
          "requirement_started");
    FIELD(std::optional<QList<WebSocketCampaignRequirementCompletedDTO>>, RequirementCompleted,
          "requirement_completed");
    FIELD(std::optional<QList<WebSocketCampaignTierCompletedDTO>>, TierCompleted, "tier_completed");
    FIELD(std::optional<QList<WebSocketCampaignJoinedDTO>>, Joined, "campaign_joined");
};

/// One message of the live-events socket.
struct WebSocketEventDTO {
    RECORD(WebSocketEventDTO);
    // Without it the event model has no campaign part, and ToasterManager ignores the message.
    FIELD(std::optional<WebSocketCampaignEventDTO>, CampaignEventDTO, "campaign_event_data");
};

} // namespace Vexlin
