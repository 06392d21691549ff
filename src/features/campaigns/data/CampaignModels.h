#pragma once

#include "engine/text/DateTime.h"
#include "features/campaigns/data/CampaignRecords.h"

#include <QHash>

namespace Vexlin::Campaigns {

class CampaignModel;
class JourneyModel;
class TierModel;
class ObjectiveModel;
class RequirementModel;
using CampaignModelPtr = std::shared_ptr<CampaignModel>;
using JourneyModelPtr = std::shared_ptr<JourneyModel>;
using TierModelPtr = std::shared_ptr<TierModel>;
using ObjectiveModelPtr = std::shared_ptr<ObjectiveModel>;
using RequirementModelPtr = std::shared_ptr<RequirementModel>;

/// A pair of counts: done so far, and needed.
struct Progress {
    int completed = 0;
    int required = 0;
    bool operator==(const Progress&) const = default;
};

/// One campaign as the hub, the home screen and the headers show it. Times are UTC instants; one that is
/// absent or unreadable reads as the smallest date.
class CampaignModel {
public:
    explicit CampaignModel(std::shared_ptr<const CampaignDTO> campaignDto);
    virtual ~CampaignModel() = default;

    static const QHash<QString, CampaignStatus>& CampaignStatusLookup();

    std::optional<CampaignStatus> Status() const { return status; }
    DateTime StartAt() const { return startAt; }
    DateTime EndsAt() const { return endsAt; }
    QString Name() const { return campaignDTO ? campaignDTO->Title : QString(); }
    QString Description() const { return campaignDTO ? campaignDTO->Description : QString(); }
    QString ImageURL() const { return campaignDTO ? campaignDTO->ImageURL : QString(); }
    QString CampaignId() const { return campaignDTO ? campaignDTO->CampaignId : QString(); }
    /// Null while the user has not joined.
    QString JoinedJourneyId() const;
    std::optional<JourneyStatus> JoinedJourneyStatus() const;
    bool HasActiveJourney() const { return JoinedJourney() != nullptr; }
    bool HasFeed() const;
    bool IsClaimable() const;
    /// Completed and total tiers of the joined journey; both absent when not joined.
    std::pair<std::optional<int>, std::optional<int>> JourneyProgress() const;

    std::shared_ptr<const CampaignDTO> campaignDTO;

private:
    const JourneyOverviewDTO* JoinedJourney() const;

    std::optional<CampaignStatus> status;
    DateTime startAt;
    DateTime endsAt;
};

/// A campaign with the journeys that it offers; the first one is the journey that joining joins.
class CampaignJoinModel : public CampaignModel {
public:
    explicit CampaignJoinModel(std::shared_ptr<const CampaignJoinDTO> data);

    bool HasJourneys() const;
    QString JourneyToJoinId() const;
    QString JourneyDescriptionText() const;
    QString JourneyImageURL() const;
    std::optional<QStringList> JourneyAggregateLinks() const;
    Redemption::RedeemableDataPtr JourneyAggregateRedeemables() const;
    bool IsPreviewMode() const { return campaignJoinDTO && campaignJoinDTO->Preview; }

    std::shared_ptr<const CampaignJoinDTO> campaignJoinDTO;

private:
    const JourneyJoinDTO* FirstJourney() const;
};

using CampaignJoinModelPtr = std::shared_ptr<CampaignJoinModel>;

/// One requirement of an objective with the user's count.
class RequirementModel {
public:
    enum class RequirementCounterType { Specific = 0, Generic = 1 };
    enum class RequirementType {
        Arcade = 0,
        TradeSent = 1,
        TradeAccepted = 2,
        Collectible = 3,
        Pack = 4,
        MysteryBox = 5,
        Product = 6,
        Crafting = 7,
        Trophy = 8,
        Contests = 9,
        CraftingImprovements = 10,
        Upgrade = 11,
        Burn = 12,
        SetTokens = 13
    };

    RequirementModel(std::shared_ptr<const RequirementDTO> definitionData,
                     std::shared_ptr<const RequirementInstanceDTO> instanceData);

    static const QHash<QString, RequirementCounterType>& RequirementCounterTypeMap();
    static const QHash<QString, RequirementType>& RequirementTrackTypeMap();
    static const QHash<RequirementType, QString>& RequirementDeeplinkMap();
    static std::optional<RequirementType> ConvertToRequirementType(const QString& requirementType);
    /// The sentence that asks for `requiredCount` of the kind; empty for no kind.
    static QString BuildGenericRequirementText(std::optional<RequirementType> requirementType,
                                               int requiredCount);
    static QString BuildGenericRequirementText(const QString& requirementType, int requiredCount);

    std::optional<RequirementCounterType> CounterType;
    std::optional<RequirementType> TrackedType;

    int RequiredCount() const;
    int CompletedCount() const { return instanceData ? instanceData->CompletedCount : 0; }
    std::optional<bool> Claimable() const;
    QStringList TrackedIds() const;
    Redemption::RedeemableDataPtr RedeemableData() const;
    /// The route that leads to where the requirement is met; a requirement of no kind leads to the wheel.
    QString Deeplink() const;
    QString GenericRequirementText() const {
        return BuildGenericRequirementText(TrackedType, RequiredCount());
    }

    std::shared_ptr<const RequirementDTO> definitionData;
    std::shared_ptr<const RequirementInstanceDTO> instanceData;
};

/// One objective of a tier with the user's state.
class ObjectiveModel {
public:
    ObjectiveModel(std::shared_ptr<const ObjectiveDefinitionDTO> definitionData,
                   std::shared_ptr<const ObjectiveInstanceDTO> instanceData);

    /// Absent when the links carry no "deeplinks".
    std::optional<QList<DeeplinkModel>> Deeplinks;
    /// Absent without "requirements".
    std::optional<QList<RequirementModelPtr>> Requirements;

    QString ObjectiveId() const { return definitionData ? definitionData->ObjectiveId : QString(); }
    QString InstanceId() const { return instanceData ? instanceData->ObjectiveInstanceId : QString(); }
    QString Title() const { return definitionData ? definitionData->Title : QString(); }
    QString Description() const { return definitionData ? definitionData->Description : QString(); }
    int SortKey() const { return definitionData ? definitionData->SortKey : 0; }
    /// Not capped at what is needed.
    Progress ObjectiveProgress() const;
    bool Claimable() const { return instanceData && instanceData->Claimable; }
    bool IsNegative() const { return definitionData && definitionData->IsNegative; }
    Redemption::RedeemableDataPtr RedeemableData() const;
    std::optional<QStringList> ProudctLinks() const;
    std::optional<QStringList> InteractionLinks() const;

    std::shared_ptr<const ObjectiveDefinitionDTO> definitionData;
    std::shared_ptr<const ObjectiveInstanceDTO> instanceData;
};

/// One tier with the user's state.
class TierModel {
public:
    TierModel(std::shared_ptr<const TierDefinitionDTO> definitionDto,
              std::shared_ptr<const TierInstanceDTO> instanceDto);

    static const QHash<QString, TierStatus>& TierStatusLookup();
    static const QHash<QString, TierCompletionType>& TierCompletionTypeLookup();

    std::shared_ptr<const TierDefinitionDTO> definitionDto;
    std::shared_ptr<const TierInstanceDTO> instanceDto;

    TierStatus Status = TierStatus::Locked;
    bool HasClaimableObjective = false;
    bool HasNegativeCriteria = false;
    bool IsSingleObjective = false;
    TierCompletionType CompletionType = TierCompletionType::GeneralCriteria;
    /// UTC; the smallest date when the instance names none or an unreadable one.
    DateTime IndividualExpireTime;
    std::optional<QList<ObjectiveModelPtr>> Objectives;
    ObjectiveModelPtr NegativeCriteriaObjective;

    QString DefinitionId() const { return definitionDto ? definitionDto->Id : QString(); }
    QString InstanceId() const { return instanceDto ? instanceDto->Id : QString(); }
    QString JourneyId() const { return definitionDto ? definitionDto->JourneyId : QString(); }
    QString JourneyInstanceId() const { return instanceDto ? instanceDto->JourneyInstanceId : QString(); }
    QString Title() const { return definitionDto ? definitionDto->Title : QString(); }
    QString TierDescription() const { return definitionDto ? definitionDto->Description : QString(); }
    QString RequirementDescription() const;
    QString ImageURL() const { return definitionDto ? definitionDto->ImageURL : QString(); }
    Progress TierProgress() const;
    bool IsThreshold() const { return definitionDto && definitionDto->IsThreshold; }
    bool Claimed() const { return Status == TierStatus::Claimed; }
    Redemption::RedeemableDataPtr RedeemableData() const;
    bool DisabledCompletedProducts() const {
        return !definitionDto || definitionDto->DisableCompletedProducts;
    }
    int ObjectiveCount() const { return Objectives ? static_cast<int>(Objectives->size()) : 0; }
};

/// The user's journey with its tiers and its current tier.
class JourneyModel {
public:
    explicit JourneyModel(std::shared_ptr<const JourneyOverviewDTO> data);

    static const QHash<QString, JourneyStatus>& JourneyStatusLookup();

    /// Absent when the record has no journey or no tiers.
    std::optional<QList<TierModelPtr>> Tiers;
    CampaignModelPtr CampaignModel;
    TierModelPtr InProgressTier;
    bool HasNegativeCriteria = false;
    JourneyStatus Status = JourneyStatus::InProgress;
    std::shared_ptr<const JourneyOverviewDTO> data;
    std::optional<QList<DeeplinkModel>> journeyDeeplinks;

    int TierCount() const { return Tiers ? static_cast<int>(Tiers->size()) : 0; }
    int CompletedTierCount() const { return data ? data->CompletedTierCount : 0; }
    /// A journey without a current tier is never restartable.
    bool JourneyRestartable() const;
    bool HasFeed() const { return data && data->JourneyData && data->JourneyData->HasFeed; }
    bool IsCompleted() const;
    QString JourneyDefinitionId() const { return data ? data->JourneyDefinitionId : QString(); }
    QString JourneyInstanceId() const { return data ? data->JourneyId : QString(); }
    QString CampaignId() const;
    QList<DeeplinkModel> Deeplinks() const { return journeyDeeplinks.value_or(QList<DeeplinkModel>()); }
    int IndexOf(const TierModelPtr& tier) const;

    void UpdateInProgressTier();
    void UpdateTierModel(const TierModelPtr& newTierModel);
};

/// The user's campaigns and joined journeys, each journey linked to its campaign of the list.
class CampaignPCMModel {
public:
    explicit CampaignPCMModel(std::shared_ptr<const CampaignPCMDTO> data);

    QList<CampaignJoinModelPtr> campaigns;
    QList<JourneyModelPtr> journeys;
    const QList<JourneyModelPtr>& Journeys() const { return journeys; }
};

using CampaignPCMModelPtr = std::shared_ptr<CampaignPCMModel>;

} // namespace Vexlin::Campaigns
