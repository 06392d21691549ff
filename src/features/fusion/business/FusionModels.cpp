/*
 * Builds the objects that the fusion screens read from the decoded hub answer. The hub creates its
 * groups, each group its recipes, and each recipe splits its requirements into lines before
 * measuring them against the owned counts. Progress is matched by position, so a line keeps the
 * index of the requirement it came from. The hub's flat list holds the same recipe pointers as the
 * groups, so a change made through one shows in the other. The server's record stays constant;
 * later changes live in the recipe's own fields, which the setters update.
 */
#include "features/fusion/business/FusionModels.h"

#include "core/localization/I2Loc.h"
#include "core/time/DateTimeUtility.h"
#include "engine/records/StableSort.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace Vexlin::Fusion {
namespace {

// Hidden has no wire text: it is set only on this side, by CheckIfEnded and SetCraftClaimed. A
// text that is not listed leaves a recipe at NotStarted.
const QHash<QString, FusionState>& WireStates() {
    static const QHash<QString, FusionState> states = {{"claimable", FusionState::Claimable},
                                                       {"crafting", FusionState::Crafting},
                                                       {"not_started", FusionState::NotStarted}};
    return states;
}

// Empty text gives none without reaching the parser.
std::optional<DateTime> ParseIfGiven(const QString& text) {
    return text.isEmpty() ? std::nullopt : DateTime::TryParse(text);
}

// A null pointer becomes none here, so a recipe or run without a reward shows as an absent
// redeemable and not as an empty one.
std::optional<Redemption::Redeemable> RedeemableOf(const std::shared_ptr<Redemption::RedeemableData>& data) {
    if (!data) {
        return std::nullopt;
    }
    return Redemption::Redeemable(data, std::nullopt);
}

} // namespace

FusionRequirementModel::FusionRequirementModel(FusionRequirementType type, int requirementIndex, QString id,
                                               int numRequired, std::optional<QStringList> tags,
                                               std::optional<QStringList> years)
    : RequirementType(type), RequirementIndex(requirementIndex), Id(std::move(id)), NumRequired(numRequired),
      Tags(std::move(tags)), Years(std::move(years)) {}

Redemption::RedeemableItemData::Type FusionRequirementModel::GetRedeemableItemViewDataType() const {
    using Type = Redemption::RedeemableItemData::Type;
    // There is no default case, so a compiler can point out a newly added requirement type; the
    // return below the switch covers CraftInfo.
    switch (RequirementType) {
    case FusionRequirementType::Parallel:
        return Type::Parallel;
    case FusionRequirementType::SpecificCollectible:
        return Type::Collectible;
    case FusionRequirementType::CraftInfo:
        break;
    }
    return Type::CraftInfo;
}

FusionDefinitionModel::FusionDefinitionModel(std::shared_ptr<const FusionDefinitionDTO> definitionDto,
                                             const QList<FusionProgressDTO>* progressDto,
                                             Fusion::GroupInfo info)
    : dto(std::move(definitionDto)), groupInfo(std::move(info)) {
    // Null when the user has no run of this recipe; the state then stays NotStarted and there is
    // no end time.
    const FusionInstanceDTO* instance = dto->FusionInstanceDto.get();
    if (instance) {
        EndTime = instance->EndsAt;
    }
    GlobalCraftedCount = dto->GlobalCraftedCount.value_or(0);
    UserCraftedCount = dto->UserCraftedCount.value_or(0);
    ParentCraftNumClaimed = dto->ParentCraftNumClaimed;
    definitionRedeemable = RedeemableOf(dto->RedeemableData);
    if (instance) {
        instanceRedeemable = RedeemableOf(instance->RedeemableData);
        if (const auto found = WireStates().find(instance->State); found != WireStates().end()) {
            state = *found;
        }
    }
    // The lines must exist before progress is calculated, because CalculateProgress walks them and
    // fills in their owned counts.
    CreateRequirements();
    // Null progress leaves CanCraft false and the total at 0 of 0. An empty list is different: it
    // counts what is required and sets each line to nothing owned.
    if (progressDto) {
        CalculateProgress(*progressDto);
    }
    // A recipe without lines also counts as specific cards only, since all_of is true for an empty
    // list.
    isSpecificCollectiblesOnly = std::ranges::all_of(requirements, [](const FusionRequirementModel& line) {
        return line.RequirementType == FusionRequirementType::SpecificCollectible;
    });
}

QString FusionDefinitionModel::CraftingInstanceId() const {
    // An id set after the hub was loaded wins, because the constant record still holds the run, or
    // the lack of one, from load time.
    if (!localInstanceId.isEmpty()) {
        return localInstanceId;
    }
    return dto->FusionInstanceDto ? dto->FusionInstanceDto->CraftingInstanceId : QString();
}

bool FusionDefinitionModel::IsLockedByParentCraft() const {
    // Both numbers must be known for a lock. With 2 parent claims needed, 1 claimed locks the
    // recipe and 2 opens it; if either number is missing it is open.
    return dto->ParentCraftNum && ParentCraftNumClaimed && *ParentCraftNumClaimed < *dto->ParentCraftNum;
}

TimeSpan FusionDefinitionModel::TimeRemaining() const {
    return EndTime ? *EndTime - DateTimeUtility::UtcNow() : TimeSpan();
}

FusionState FusionDefinitionModel::State() const {
    // The comparison is strict, so a run with exactly nothing left still reads as crafting. A run
    // without an end time gets the same default span it is compared with, and so stays crafting.
    // The stored state is not changed here.
    if (state == FusionState::Crafting && TimeRemaining() < TimeSpan()) {
        return FusionState::Claimable;
    }
    return state;
}

bool FusionDefinitionModel::IsCraftingGroupEnded() const {
    return !groupInfo.EndsAt || Clock::UtcNow() > *groupInfo.EndsAt;
}

const std::optional<Redemption::Redeemable>& FusionDefinitionModel::RedeemableToShow() const {
    // Once claimed and back at NotStarted, the recipe shows its general reward again. Hidden
    // recipes take the branch of the run's reward. The reference points into this model and must
    // not outlive it.
    return State() == FusionState::NotStarted ? definitionRedeemable : instanceRedeemable;
}

void FusionDefinitionModel::CreateRequirements() {
    // Clearing first keeps a repeated call from doubling the lines. The new lines own nothing
    // until CalculateProgress runs again.
    requirements.clear();
    if (!dto->Requirements) {
        return;
    }
    for (int index = 0; index < dto->Requirements->size(); ++index) {
        const RequirementDTO& requirement = dto->Requirements->at(index);
        bool hasSpecificCards = false;
        for (const StringMap<int>& cards : requirement.Definitions) {
            if (cards.IsEmpty()) {
                continue;
            }
            const auto& [cardId, count] = *cards.begin();
            // Each card gets its own line under the shared index. If requirement 0 lists card A
            // twice and card B once in two maps, it gives two lines, needing 2 and 1, both with
            // index 0.
            requirements.append({FusionRequirementType::SpecificCollectible, index, cardId, count,
                                 std::nullopt, std::nullopt});
            hasSpecificCards = true;
        }
        // A parallel line is added even beside card lines, and uses the first parallel listed.
        // Tags or years make a line of their own only when the requirement has neither cards nor
        // parallels; with none of these it gives no line.
        if (!requirement.Parallels.isEmpty()) {
            requirements.append({FusionRequirementType::Parallel, index, requirement.Parallels.first(),
                                 requirement.NumRequired, requirement.Tags, requirement.Years});
        } else if (!hasSpecificCards && (!requirement.Tags.isEmpty() || !requirement.Years.isEmpty())) {
            requirements.append({FusionRequirementType::CraftInfo, index, QString(), requirement.NumRequired,
                                 requirement.Tags, requirement.Years});
        }
    }
}

void FusionDefinitionModel::CalculateProgress(const QList<FusionProgressDTO>& progress) {
    // Starts true and is cleared by the first line that falls short, so a recipe without lines can
    // be crafted.
    canCraft = true;
    int ownedTotal = 0;
    int requiredTotal = 0;
    for (FusionRequirementModel& line : requirements) {
        const int required = line.NumRequired;
        int owned = 0;
        // A line whose index lies beyond the list owns nothing; UpdateProgress relies on this when
        // it passes an empty list.
        if (line.RequirementIndex >= 0 && line.RequirementIndex < progress.size()) {
            const FusionProgressDTO& entry = progress.at(line.RequirementIndex);
            // Card lines of one requirement share an entry, so each looks up its own card id; the
            // other kinds take the entry's overall count.
            if (line.RequirementType == FusionRequirementType::SpecificCollectible) {
                owned = entry.CollectibleCounts ? entry.CollectibleCounts->Get(line.Id) : 0;
            } else {
                owned = entry.InstanceCount;
            }
        }
        requiredTotal += required;
        // Surplus on one line must not hide a gap on another. Lines needing 3 and 2 with 5 and 1
        // owned give 3 + 1 = 4 of 5, while NumOwned keeps the full 5.
        ownedTotal += std::min(owned, required);
        line.NumOwned = owned;
        if (owned < required) {
            canCraft = false;
        }
    }
    totalProgress = {ownedTotal, requiredTotal};
}

void FusionDefinitionModel::SetCraftStarted(const FusionInstanceDTO& instance) {
    localInstanceId = instance.CraftingInstanceId;
    EndTime = instance.EndsAt;
    state = FusionState::Crafting;
    // A start answer without a reward keeps the run reward known before.
    if (instance.RedeemableData) {
        instanceRedeemable = RedeemableOf(instance.RedeemableData);
    }
}

void FusionDefinitionModel::CheckIfEnded() {
    // The claimable group has no end, so IsCraftingGroupEnded is true for its recipes; the stored
    // Claimable state is what keeps them visible.
    if (state != FusionState::Claimable && IsCraftingGroupEnded()) {
        state = FusionState::Hidden;
    }
}

void FusionDefinitionModel::SetCraftClaimed(int userCount, int globalCount) {
    GlobalCraftedCount = globalCount;
    UserCraftedCount = userCount;
    // A limit that is absent does not hide the recipe. With a user limit of 3, a third claim hides
    // it and a second returns it to NotStarted. Recipes of the claimable group are hidden after
    // any claim. An absent end does not count as ended here, but the minimum date given to a
    // server group without one does.
    const bool hidden = groupInfo.ClaimableGroup || (dto->UserLimit && userCount >= *dto->UserLimit) ||
                        (dto->GlobalLimit && GlobalCraftedCount >= *dto->GlobalLimit) ||
                        (groupInfo.EndsAt && *groupInfo.EndsAt <= Clock::UtcNow());
    state = hidden ? FusionState::Hidden : FusionState::NotStarted;
}

FusionGroupModel::FusionGroupModel(std::shared_ptr<const FusionGroupDTO> dto,
                                   const std::optional<FusionProgressMap>& progress)
    : GroupId(dto->GroupId), Title(dto->Title), ExpiresAt(ParseIfGiven(dto->ExpiresAt)),
      EndsAt(ParseIfGiven(dto->EndsAt).value_or(DateTime::MinValue())), Dto(dto) {
    const Fusion::GroupInfo info{Title, GroupId, EndsAt, ExpiresAt, false};
    // Definitions stays absent when the server sent no list, while an empty list gives an empty
    // one.
    if (!dto->FusionDefinitionListDTO) {
        return;
    }
    Definitions.emplace();
    for (const FusionDefinitionDTO& definition : *dto->FusionDefinitionListDTO) {
        // A recipe missing from the map gets a null pointer, not an empty list. The pointer is
        // read only inside the recipe's constructor.
        const QList<FusionProgressDTO>* found =
            progress ? progress->Find(definition.CraftingDefinitonId) : nullptr;
        Definitions->append(std::make_shared<FusionDefinitionModel>(
            std::make_shared<const FusionDefinitionDTO>(definition), found, info));
    }
    // Recipes with equal sort keys keep the server's order, and the hub's flat list takes over the
    // result.
    StableSort(*Definitions, {}, [](const FusionDefinitionModelPtr& model) { return model->SortKey(); });
}

// The recipes keep the server's order and get no progress. The group flag set in their info makes
// SetCraftClaimed hide them.
FusionGroupModel::FusionGroupModel(const QList<FusionDefinitionDTO>& claimables)
    : GroupId(ClaimableGroupId), Title(I2Loc::Get("Common/Claimable")),
      Definitions(QList<FusionDefinitionModelPtr>()), IsClaimableGroup(true) {
    const Fusion::GroupInfo info{Title, {}, std::nullopt, std::nullopt, true};
    for (const FusionDefinitionDTO& definition : claimables) {
        Definitions->append(std::make_shared<FusionDefinitionModel>(
            std::make_shared<const FusionDefinitionDTO>(definition), nullptr, info));
    }
}

FusionHubModel::FusionHubModel(std::shared_ptr<const FusionHubResponse> answer)
    : response(std::move(answer)) {
    // A null answer gives a hub without groups or recipes.
    if (!response) {
        return;
    }
    if (response->MyFusionGroups) {
        for (const FusionGroupDTO& group : *response->MyFusionGroups) {
            groups.append(std::make_shared<FusionGroupModel>(std::make_shared<const FusionGroupDTO>(group),
                                                             response->FusionProgressData));
        }
    }
    // An empty claimable list adds no group, so no title appears above nothing.
    if (response->ClaimableDefinitions && !response->ClaimableDefinitions->isEmpty()) {
        groups.prepend(std::make_shared<FusionGroupModel>(*response->ClaimableDefinitions));
    }
    // Runs after the claimable group was put in front, so its recipes also lead the flat list.
    for (const FusionGroupModelPtr& group : groups) {
        if (group->Definitions) {
            flattened.append(*group->Definitions);
        }
    }
}

void FusionHubModel::UpdateProgress(const FusionProgressMap& progressData) {
    for (const FusionDefinitionModelPtr& definition : flattened) {
        const QList<FusionProgressDTO>* progress = progressData.Find(definition->CraftingDefinitionId());
        // Recipes of the claimable group, built without progress, are measured here as well.
        definition->CalculateProgress(progress ? *progress : QList<FusionProgressDTO>());
    }
}

} // namespace Vexlin::Fusion
