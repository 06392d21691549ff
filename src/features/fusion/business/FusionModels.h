#pragma once

#include "features/fusion/data/FusionRecords.h"
#include "features/redemption/business/RedeemableItemData.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin::Fusion {

enum class FusionState { Claimable = 0, Crafting = 1, NotStarted = 2, Hidden = 3 };

enum class FusionRequirementType { Parallel = 0, SpecificCollectible = 1, CraftInfo = 2 };

/// What every recipe of a group knows of the group.
struct GroupInfo {
    QString Title;
    QString Id;
    std::optional<DateTime> EndsAt;
    std::optional<DateTime> ExpiresAt;
    bool ClaimableGroup = false;
};

/// One line of a recipe's requirements, with what the user owns towards it.
struct FusionRequirementModel {
    FusionRequirementModel(FusionRequirementType type, int requirementIndex, QString id, int numRequired,
                           std::optional<QStringList> tags, std::optional<QStringList> years);

    /// The reward-item kind that draws the line.
    Redemption::RedeemableItemData::Type GetRedeemableItemViewDataType() const;

    FusionRequirementType RequirementType;
    /// The place of the requirement this line comes from; lines of one requirement share it.
    int RequirementIndex;
    /// A card id, a parallel id, or empty.
    QString Id;
    int NumRequired;
    int NumOwned = 0;
    std::optional<QStringList> Tags;
    std::optional<QStringList> Years;
};

/// One recipe as the user sees it: its lines and progress, its state, limits and times.
class FusionDefinitionModel {
public:
    FusionDefinitionModel(std::shared_ptr<const FusionDefinitionDTO> definitionDto,
                          const QList<FusionProgressDTO>* progressDto, GroupInfo groupInfo);

    int GlobalCraftedCount = 0;
    int UserCraftedCount = 0;
    std::optional<int> ParentCraftNumClaimed;
    /// The end of the user's current run.
    std::optional<DateTime> EndTime;
    /// Set by the screens.
    bool IsFirstDefinition = false;

    const std::shared_ptr<const FusionDefinitionDTO>& Dto() const { return dto; }
    QString Name() const { return dto->Name; }
    QString CraftingDefinitionId() const { return dto->CraftingDefinitonId; }
    QString CraftingInstanceId() const;
    void SetCraftingInstanceId(const QString& id) { localInstanceId = id; }
    int SortKey() const { return dto->SortKey; }
    int CraftingTime() const { return dto->CraftingTime; }
    std::optional<int> GlobalLimit() const { return dto->GlobalLimit; }
    std::optional<int> UserLimit() const { return dto->UserLimit; }
    QString ParentCraftId() const { return dto->ParentCraftId; }
    bool IsLockedByParentCraft() const;
    int PayOffGems() const { return dto->PayOffGems.value_or(0); }
    bool ShowRewardBefore() const { return dto->ShowRewardBefore; }
    const std::optional<QList<DeeplinkDTO>>& DeeplinkDtos() const { return dto->deeplinkObjects; }
    int RequirementCount() const {
        return dto->Requirements ? static_cast<int>(dto->Requirements->size()) : 0;
    }
    /// Against the server's clock; negative once the run has ended.
    TimeSpan TimeRemaining() const;
    /// A run whose time is up reads as claimable.
    FusionState State() const;
    FusionState StoredState() const { return state; }
    bool IsClaimable() const { return State() == FusionState::Claimable; }
    /// Against the device's clock: a group without an end has ended.
    bool IsCraftingGroupEnded() const;
    const std::optional<Redemption::Redeemable>& RedeemableToShow() const;

    bool IsSpecificCollectiblesOnly() const { return isSpecificCollectiblesOnly; }
    const std::optional<Redemption::Redeemable>& DefinitionRedeemable() const { return definitionRedeemable; }
    const std::optional<Redemption::Redeemable>& InstanceRedeemable() const { return instanceRedeemable; }
    QList<FusionRequirementModel>& FusionRequirements() { return requirements; }
    const QList<FusionRequirementModel>& FusionRequirements() const { return requirements; }
    /// Owned, counting no line above what it needs, and required.
    std::pair<int, int> TotalProgress() const { return totalProgress; }
    bool CanCraft() const { return canCraft; }
    const Fusion::GroupInfo& GroupInfo() const { return groupInfo; }

    void CreateRequirements();
    void CalculateProgress(const QList<FusionProgressDTO>& progress);
    void SetCraftStarted(const FusionInstanceDTO& instance);
    void SetCraftClaimable() { state = FusionState::Claimable; }
    void CheckIfEnded();
    void SetCraftClaimed(int userCount, int globalCount);

private:
    std::shared_ptr<const FusionDefinitionDTO> dto;
    Fusion::GroupInfo groupInfo;
    FusionState state = FusionState::NotStarted;
    QString localInstanceId;
    bool isSpecificCollectiblesOnly = true;
    std::optional<Redemption::Redeemable> definitionRedeemable;
    std::optional<Redemption::Redeemable> instanceRedeemable;
    QList<FusionRequirementModel> requirements;
    std::pair<int, int> totalProgress{0, 0};
    bool canCraft = false;
};

using FusionDefinitionModelPtr = std::shared_ptr<FusionDefinitionModel>;

/// A group of recipes; the claimable group gathers the runs that wait to be claimed.
class FusionGroupModel {
public:
    static constexpr auto ClaimableGroupId = "claimable";

    FusionGroupModel(std::shared_ptr<const FusionGroupDTO> dto,
                     const std::optional<FusionProgressMap>& progress);
    explicit FusionGroupModel(const QList<FusionDefinitionDTO>& claimables);

    QString GroupId;
    QString Title;
    std::optional<DateTime> ExpiresAt;
    /// The minimum when the group has none.
    DateTime EndsAt;
    /// Absent for a server group without recipes.
    std::optional<QList<FusionDefinitionModelPtr>> Definitions;
    bool IsClaimableGroup = false;
    /// Absent for the claimable group.
    std::shared_ptr<const FusionGroupDTO> Dto;
};

using FusionGroupModelPtr = std::shared_ptr<FusionGroupModel>;

/// The whole hub: its groups, the claimable one first, and all their recipes in one list.
class FusionHubModel {
public:
    explicit FusionHubModel(std::shared_ptr<const FusionHubResponse> response);

    const QList<FusionGroupModelPtr>& MyFusionGroups() const { return groups; }
    const QList<FusionDefinitionModelPtr>& FlattenedDefinitionList() const { return flattened; }
    const std::shared_ptr<const FusionHubResponse>& Response() const { return response; }

    /// A recipe that the map does not mention owns nothing towards it.
    void UpdateProgress(const FusionProgressMap& progressData);

private:
    std::shared_ptr<const FusionHubResponse> response;
    QList<FusionGroupModelPtr> groups;
    QList<FusionDefinitionModelPtr> flattened;
};

using FusionHubModelPtr = std::shared_ptr<FusionHubModel>;

} // namespace Vexlin::Fusion
