// Server answers of campaigns and progressions: the hub, the user's campaigns and journeys, an overview,
// spotlights, a journey with its tiers and objectives, a claimed tier, the current tier, and the season's
// progressions with their levels, the VIP ladder and claimed levels, read into records and then into the
// models that the campaign and progression screens show.

#include "features/campaigns/data/CampaignService.h"
#include "features/progression/business/ProgressionModel.h"
#include "features/progression/data/ProgressionService.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Campaigns;
using namespace Vexlin::Progression;
using namespace Vexlin::Fuzzing;

namespace {

// Calls the getters for their side effects on odd data and drops the results; only the progress is
// checked.
void LookAt(const CampaignModel& campaign) {
    campaign.Status();
    campaign.Name();
    campaign.JoinedJourneyId();
    campaign.JoinedJourneyStatus();
    campaign.HasActiveJourney();
    campaign.HasFeed();
    campaign.IsClaimable();
    const auto [completed, total] = campaign.JourneyProgress();
    // Completed and total must come together or not at all. A campaign with 2 completed and no
    // total fails, while one with neither passes.
    if (completed.has_value() != total.has_value()) {
        Fail("A campaign's progress has one end and not the other.");
    }
}

void LookAt(const CampaignJoinModel& campaign) {
    // The cast selects the overload for the base class. Without it this function would call itself
    // without end.
    LookAt(static_cast<const CampaignModel&>(campaign));
    campaign.HasJourneys();
    campaign.JourneyToJoinId();
    campaign.JourneyDescriptionText();
    campaign.JourneyImageURL();
    campaign.JourneyAggregateLinks();
    campaign.JourneyAggregateRedeemables();
}

void LookAt(const TierModel& tier) {
    tier.RequirementDescription();
    tier.TierProgress();
    tier.RedeemableData();
    tier.Claimed();
    // Zero objectives are allowed; only a negative count is an error.
    if (tier.ObjectiveCount() < 0) {
        Fail("A tier counts fewer than no objectives.");
    }
}

// Takes the journey by non-const reference because the update of the tier in progress changes it.
void LookAt(JourneyModel& journey) {
    journey.JourneyRestartable();
    journey.IsCompleted();
    journey.CampaignId();
    journey.Deeplinks();
    // value_or returns a copy of the list, which lives until the loop ends. The copy holds the
    // same tier pointers as the journey, so IndexOf can be asked about them.
    for (const TierModelPtr& tier : journey.Tiers.value_or(QList<TierModelPtr>())) {
        if (tier) {
            LookAt(*tier);
            // A tier taken from the journey's own list must have an index of 0 or more in it.
            if (journey.IndexOf(tier) < 0) {
                Fail("A tier of a journey is not found in it.");
            }
        }
    }
    // Runs after the walk over the tiers and may leave no tier in progress. If there is one, it is
    // looked at and then handed back to the journey as an update of itself.
    journey.UpdateInProgressTier();
    if (journey.InProgressTier) {
        LookAt(*journey.InProgressTier);
        journey.UpdateTierModel(journey.InProgressTier);
    }
}

// Shared by the journey answer and the claimed tier answer; an empty record is skipped. The model
// is a named local because LookAt needs an object it may change, and a temporary would not bind.
void ReadJourney(const std::shared_ptr<JourneyOverviewDTO>& record) {
    if (record) {
        JourneyModel journey(record);
        LookAt(journey);
    }
}

// An absent list counts as an empty one. Each record is copied into a shared constant object,
// which the model is built from.
void ReadCampaigns(const std::optional<QList<CampaignDTO>>& records) {
    for (const CampaignDTO& record : records.value_or(QList<CampaignDTO>())) {
        LookAt(CampaignModel(std::make_shared<const CampaignDTO>(record)));
    }
}

void ReadHub(const QByteArray& answer) {
    if (const auto read = ReadAnswer<CampaignService::MyHubResponse>(answer); read && read->Data) {
        ReadCampaigns(read->Data->ActiveCampaigns);
    }
}

void ReadSpotlights(const QByteArray& answer) {
    if (const auto read = ReadAnswer<CampaignService::CampaignSpotlightResponse>(answer);
        read && read->Data) {
        ReadCampaigns(read->Data->CampaignSpotlights);
    }
}

void ReadMine(const QByteArray& answer) {
    const auto read = ReadAnswer<CampaignService::MyCampaignsResponse>(answer);
    if (!read || !read->Data || !read->Data->PCMCampaigns) {
        return;
    }
    // One model takes the whole record and splits it into campaigns and journeys, and both lists
    // are walked.
    const CampaignPCMModel mine(read->Data->PCMCampaigns);
    for (const CampaignJoinModelPtr& campaign : mine.campaigns) {
        LookAt(*campaign);
    }
    for (const JourneyModelPtr& journey : mine.Journeys()) {
        LookAt(*journey);
    }
}

void ReadOverview(const QByteArray& answer) {
    const auto read = ReadAnswer<CampaignService::CampaignOverviewResponse>(answer);
    // Each level is checked before the next is touched, as any of them may be absent from the
    // answer.
    if (read && read->Data && read->Data->CampaignJoinDTO) {
        LookAt(CampaignJoinModel(read->Data->CampaignJoinDTO));
    }
}

void ReadJourneyAnswer(const QByteArray& answer) {
    if (const auto read = ReadAnswer<CampaignService::JourneyOverviewResponse>(answer); read && read->Data) {
        ReadJourney(read->Data->JourneyOverviewDTO);
    }
}

// The journey and the redemption are independent: either may be present without the other, so each
// has its own check.
void ReadClaimedTier(const QByteArray& answer) {
    if (const auto read = ReadAnswer<CampaignService::JourneyClaimTierResponse>(answer); read && read->Data) {
        ReadJourney(read->Data->JourneyOverviewDTO);
        if (read->Data->RedemptionResponseData) {
            read->Data->RedemptionResponseData->ToString();
        }
    }
}

void ReadCurrentTier(const QByteArray& answer) {
    const auto read = ReadAnswer<CampaignService::CurrentTierResponse>(answer);
    if (read && read->Data && read->Data->TierDefinitionDTO) {
        // A reference into the answer, valid because read lives until the end of the function. The
        // model takes the definition and, separately, the instance stored inside it.
        const auto& definition = read->Data->TierDefinitionDTO;
        LookAt(TierModel(definition, definition->TierInstance));
    }
}

/// A progression as the manager builds it: one that cannot be read counts as none.
void LookAt(const ProgressionInstanceDTO& record, const std::optional<ProfileDailyLoginDTO>& login) {
    // The try covers the getters as well as the constructor. A std::exception from either ends the
    // look at this record, and the caller goes on with the next one.
    try {
        // The VIP model serves for every progression here; those from the other answers come with
        // no login record.
        const VipProgressionModel progression(record, login);
        progression.ProgressionDefinitionId();
        progression.ProgressionTitle();
        progression.ProgressionPassCurrencyCost();
        progression.HasBonusLevel();
        progression.IsInBonusLevel();
        progression.CurrentStreak();
        for (const ProgressionLevelModelPtr& level : progression.Levels) {
            // Levels are dereferenced below, so an empty entry is reported first, together with
            // the record that led to it.
            if (!level) {
                Fail("A progression holds an empty level.", ToJsonBytes(record));
            }
            level->DisplayLevel();
            level->FreeRewardsDescription();
            level->BonusRewardsDescription();
        }
    } catch (const std::exception&) {
    }
}

void ReadProgression(const QByteArray& answer) {
    const auto read = ReadAnswer<ProgressionService::ProgressionInstanceResponse>(answer);
    if (read && read->Data && read->Data->ProgressionInstance) {
        LookAt(*read->Data->ProgressionInstance, std::nullopt);
    }
}

void ReadProgressions(const QByteArray& answer) {
    if (const auto read = ReadAnswer<ProgressionService::ProgressionResponse>(answer); read && read->Data) {
        // An answer without a list gives no turns of the loop, and a record that cannot be read
        // does not stop those after it.
        for (const auto& record :
             read->Data->ProgressionInstances.value_or(QList<ProgressionInstanceDTO>())) {
            LookAt(record, std::nullopt);
        }
    }
}

void ReadVip(const QByteArray& answer) {
    if (const auto read = ReadAnswer<ProgressionService::VipProgressionResponse>(answer);
        read && read->Data) {
        for (const auto& record :
             read->Data->ProgressionInstances.value_or(QList<ProgressionInstanceDTO>())) {
            // The login record belongs to the whole answer, so each progression in it is built
            // with the same one.
            LookAt(record, read->Data->ProfileDailyLogin);
        }
    }
}

// A claimed level has no model of its own here; its redemption is only turned into text, as with a
// claimed tier.
void ReadClaimedLevel(const QByteArray& answer) {
    if (const auto read = ReadAnswer<ProgressionClaimData>(answer);
        read && read->Data && read->Data->redemptionData) {
        read->Data->redemptionData->ToString();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each entry reads one kind of answer, and an input goes to one of them. The three lambdas
    // stop at the record, with no model built from it. A new kind of answer needs a line here to
    // be reached.
    static const Reader readers[] = {
        ReadHub,
        ReadSpotlights,
        ReadMine,
        ReadOverview,
        ReadJourneyAnswer,
        ReadClaimedTier,
        ReadCurrentTier,
        ReadProgression,
        ReadProgressions,
        ReadVip,
        ReadClaimedLevel,
        [](const QByteArray& answer) { ReadAnswer<CampaignService::CampaignActivityResponse>(answer); },
        [](const QByteArray& answer) { ReadAnswer<CampaignService::CampaignsAutoJoinResponse>(answer); },
        [](const QByteArray& answer) { ReadAnswer<ProgressionService::ProgressionCountResponse>(answer); },
    };
    ReadWithOneOf(readers, data, size);
    return 0;
}
