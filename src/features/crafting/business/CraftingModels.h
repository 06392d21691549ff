#pragma once

#include "features/crafting/data/CraftingRecords.h"
#include "features/redemption/data/Redeemable.h"

namespace Vexlin::Crafting::Models {

/// The user's ownership for every craft of the hub, by craft id.
class CraftingHubProgress {
public:
    explicit CraftingHubProgress(std::shared_ptr<CraftingProgressMap> progress)
        : craftingProgressData(std::move(progress)) {}

    const std::shared_ptr<CraftingProgressMap>& ProgressData() const { return craftingProgressData; }
    /// Adds or replaces the given crafts' entries; the others stay.
    void UpdateModel(const CraftingProgressMap& progress);

private:
    std::shared_ptr<CraftingProgressMap> craftingProgressData;
};

/// One run of a craft.
class CurrentCraftModel {
public:
    static constexpr auto STATE_NOT_STARTED = "not started";
    static constexpr auto STATE_CRAFTING = "crafting";
    static constexpr auto STATE_CLAIMABLE = "claimable";

    explicit CurrentCraftModel(CurrentCraftDataPtr record);

    QString Id() const { return data->id; }
    QString State() const { return data->state; }
    int NumCompleted() const { return data->num_completed; }
    std::optional<DateTime> EndTime() const { return data->ends_at; }
    const CurrentCraftDataPtr& CurrentCraftData() const { return data; }
    const Redemption::Redeemable& Redeemable() const { return redeemable; }
    bool NotStarted() const { return data->state == STATE_NOT_STARTED; }
    bool IsCrafting() const { return data->state == STATE_CRAFTING; }
    bool IsClaimable() const { return data->state == STATE_CLAIMABLE; }
    /// Negative once the end has passed; zero without one.
    TimeSpan TimeRemaining() const;

private:
    CurrentCraftDataPtr data;
    Redemption::Redeemable redeemable;
};

using CurrentCraftModelPtr = std::shared_ptr<CurrentCraftModel>;

/// What a recipe takes.
class CraftingRecipeInputModel {
public:
    explicit CraftingRecipeInputModel(const CraftingRecipeRequirementData* requirements)
        : requirements(requirements) {}

    const QStringList& ParallelIds() const { return requirements->Parallels; }
    const QStringList& Tags() const { return requirements->Tags; }
    const QStringList& Years() const { return requirements->Years; }
    int NumRequired() const { return requirements->NumRequired; }
    /// Every specific card of the recipe with its count, gathered once; readers share this map.
    const std::shared_ptr<const StringMap<int>>& CollectibleIdNumNeededDict() const;

private:
    const CraftingRecipeRequirementData* requirements;
    mutable std::shared_ptr<const StringMap<int>> craftingRecipeDefinitions;
};

class CraftingRecipeModel {
public:
    explicit CraftingRecipeModel(const CraftingRecipeData* recipe);

    QString Name() const { return recipe->Name; }
    const Redemption::Redeemable& Redeemable() const { return redeemable; }
    const CraftingRecipeInputModel& RecipeInputModel() const { return input; }

private:
    const CraftingRecipeData* recipe;
    Redemption::Redeemable redeemable;
    CraftingRecipeInputModel input;
};

/// One craft, with its run, its ownership and the states that follow from the run and the clock.
class CraftingDefinitionModel {
public:
    struct Counts {
        int OwnedCount = 0;
        int Required = 0;
    };

    CraftingDefinitionModel(std::shared_ptr<const CraftingDefinitionData> record, int sortOrder);

    QString Id() const { return data->Id; }
    QString Name() const { return data->Name; }
    const std::shared_ptr<const CraftingDefinitionData>& CraftingDefinitionData() const { return data; }
    const StringMap<int>& ParentCrafts() const { return data->parent_crafts; }
    bool ShowReward() const { return data->show_reward; }
    bool CanSkip() const { return data->CanPayOff; }
    const Store::CurrencyCostData& SkipCost() const { return data->PayOffCost; }
    int NumCraftsAllowed() const { return data->num_times_allowed.value_or(0); }
    bool IsUnlimitedCraft() const { return !data->num_times_allowed; }
    bool IsRepeatable() const { return NumCraftsAllowed() > 0; }
    int CurrentCraftsRemaining() const;
    bool CanCraftAgain() const { return IsUnlimitedCraft() || CurrentCraftsRemaining() > 1; }
    bool CraftUsesDepleted() const;
    bool NotStarted() const { return !run || run->NotStarted(); }
    bool IsCrafting() const;
    bool IsClaimable() const;
    TimeSpan CurrentTimeRemaining() const { return run ? run->TimeRemaining() : TimeSpan(); }
    bool CanStartCraft() const { return progress.OwnedCount >= progress.Required; }
    const Redemption::Redeemable& Redeemable() const;
    int CalculateCurrentSkipCost() const { return run ? data->PayOffCost.Gems : 0; }
    const QStringList& RecipeParallels() const { return data->Recipe.Requirements.Parallels; }
    const QStringList& RecipeTags() const { return data->Recipe.Requirements.Tags; }
    const QStringList& RecipeYears() const { return data->Recipe.Requirements.Years; }
    const std::shared_ptr<const StringMap<int>>& RecipeDefinitions() const;
    const CurrentCraftModelPtr& CurrentCraftModel() const { return run; }
    void SetCurrentCraft(CurrentCraftModelPtr value) { run = std::move(value); }
    void PopulateOwnedCounts(const CraftingHubProgress* progress);

    int SortOrder() const { return sortOrder; }
    const CraftingRecipeModel& RecipeModel() const { return recipe; }
    bool IsAutoCraft() const { return isAutoCraft; }
    Counts Progress() const { return progress; }
    const StringMap<CraftingParallel>& OwnedParallels() const { return ownedParallels; }
    const StringMap<int>& OwnedDefinitions() const { return ownedDefinitions; }

    bool IsLocked = false;

private:
    std::shared_ptr<const Crafting::CraftingDefinitionData> data;
    int sortOrder;
    CraftingRecipeModel recipe;
    bool isAutoCraft = false;
    Counts progress;
    StringMap<CraftingParallel> ownedParallels;
    StringMap<int> ownedDefinitions;
    CurrentCraftModelPtr run;
};

using CraftingDefinitionModelPtr = std::shared_ptr<CraftingDefinitionModel>;

/// One set of crafts, in the set's order.
class CraftingSetDefinitionModel {
public:
    CraftingSetDefinitionModel(std::shared_ptr<const CraftingSetDefinitionData> record,
                               const QList<CurrentCraftModelPtr>& runs);

    QString SetId() const { return data->Id; }
    QString Title() const { return data->Title; }
    int Order() const { return data->Order; }
    std::optional<DateTime> ExpirationDate() const { return data->ExpiresAt; }
    bool IsExpiredNow() const;
    /// The filtered view when one is set.
    QList<CraftingDefinitionModelPtr>& CraftingDefinitionModels();
    const StringMap<int>& CraftingDefinitionOrderDict() const { return data->DefinitionOrder; }
    void SetFilteredCraftingDefinitions(QList<CraftingDefinitionModelPtr> list) {
        filtered = std::move(list);
    }
    void ResetFilteredCraftingDefinitions() { filtered.reset(); }
    const QList<CraftingDefinitionModelPtr>& AllCraftingDefinitionModels() const { return crafts; }
    /// Takes a craft out of the set and out of its filtered view.
    void RemoveCraft(const QString& craftId);

private:
    std::shared_ptr<const CraftingSetDefinitionData> data;
    QList<CraftingDefinitionModelPtr> crafts;
    std::optional<QList<CraftingDefinitionModelPtr>> filtered;
};

using CraftingSetDefinitionModelPtr = std::shared_ptr<CraftingSetDefinitionModel>;

/// The whole hub: its sets in order, the runs, and every craft by id.
class CraftingHubInstanceModel {
public:
    explicit CraftingHubInstanceModel(std::shared_ptr<const CraftingHubInstanceData> record);

    /// The filtered view when one is set.
    const QList<CraftingSetDefinitionModelPtr>& CraftingSets() const;
    void SetCraftingSets(QList<CraftingSetDefinitionModelPtr> sets) { craftingSets = std::move(sets); }
    void SetFilteredCraftingSets(std::optional<QList<CraftingSetDefinitionModelPtr>> sets) {
        filteredCraftingSets = std::move(sets);
    }
    bool HasFilteredCraftingSets() const { return filteredCraftingSets.has_value(); }
    const QList<CurrentCraftModelPtr>& CurrentCraftModels() const { return currentCraftModels; }
    void SetCurrentCraftModels(QList<CurrentCraftModelPtr> runs) { currentCraftModels = std::move(runs); }
    const StringMap<CurrentCraftModelPtr>& CurrentCraftModelDict() const { return runsById; }
    const StringMap<CraftingDefinitionModelPtr>& CraftDefinitionsDict() const { return craftsById; }
    const std::shared_ptr<const CraftingHubInstanceData>& Data() const { return data; }

    /// Takes in a run that an answer brought, or drops its craft, and its set when that empties.
    void UpdateWithCraft(const std::shared_ptr<const CurrentCraftData>& craft, bool removeFromList);
    /// A hub that the screens may filter: set and run models are shared, the lists are its own.
    std::shared_ptr<CraftingHubInstanceModel> Clone() const;
    /// A craft is locked while any of its parents lacks completions, unless it runs or waits to be claimed.
    void PopulateLockedStatus();

private:
    CraftingHubInstanceModel() = default;

    QList<CraftingSetDefinitionModelPtr> craftingSets;
    std::optional<QList<CraftingSetDefinitionModelPtr>> filteredCraftingSets;
    QList<CurrentCraftModelPtr> currentCraftModels;
    std::shared_ptr<const CraftingHubInstanceData> data;
    StringMap<CurrentCraftModelPtr> runsById;
    StringMap<CraftingDefinitionModelPtr> craftsById;
};

using CraftingHubInstanceModelPtr = std::shared_ptr<CraftingHubInstanceModel>;

} // namespace Vexlin::Crafting::Models
