/*
 * Turns the hub's records into the models that hold its state, and keeps them in step with later
 * answers. The hub wraps the runs first, then the sets, which attach those runs to their crafts by
 * id, and works out the locks last from both. The set, craft and run models made from a hub record
 * share its ownership and point into it rather than copying it. Ownership counts come from the
 * progress that CraftingManager holds while a craft model is built, so that progress has to be
 * there first for the counts to be filled.
 */
#include "features/crafting/business/CraftingModels.h"

#include "core/time/DateTimeUtility.h"
#include "engine/records/StableSort.h"
#include "features/crafting/business/CraftingManager.h"

namespace Vexlin::Crafting::Models {
namespace {

Redemption::Redeemable RedeemableOf(const std::shared_ptr<Redemption::RedeemableData>& data) {
    return Redemption::Redeemable(data, std::nullopt);
}

// Null while there is no manager or it holds no progress; PopulateOwnedCounts takes null as
// nothing owned.
const CraftingHubProgress* ManagerProgress() {
    const auto manager = CraftingManager::Instance();
    return manager ? manager->CraftingHubProgress().get() : nullptr;
}

} // namespace

// Merges into the existing map in place, so everyone who shares that map sees the new entries.
void CraftingHubProgress::UpdateModel(const CraftingProgressMap& progress) {
    if (!craftingProgressData) {
        craftingProgressData = std::make_shared<CraftingProgressMap>();
    }
    for (const auto& [craftId, entry] : progress) {
        craftingProgressData->Set(craftId, entry);
    }
}

CurrentCraftModel::CurrentCraftModel(CurrentCraftDataPtr record)
    : data(std::move(record)), redeemable(RedeemableOf(data->redeemable)) {}

// An end 30 seconds ago gives minus 30 seconds. A run without an end gives zero, which IsCrafting
// and IsClaimable read as time that has run out.
TimeSpan CurrentCraftModel::TimeRemaining() const {
    return data->ends_at ? *data->ends_at - DateTimeUtility::UtcNow() : TimeSpan();
}

const std::shared_ptr<const StringMap<int>>& CraftingRecipeInputModel::CollectibleIdNumNeededDict() const {
    if (!craftingRecipeDefinitions) {
        auto gathered = std::make_shared<StringMap<int>>();
        for (const StringMap<int>& cards : requirements->Definition) {
            // A card named in two of a recipe's maps is a record that cannot be read one way.
            for (const auto& [cardId, count] : cards) {
                gathered->Add(cardId, count);
            }
        }
        // Stored only once the loop is through, so an exception on the way leaves no half-filled
        // map behind. Maps {a: 2} and {b: 1} are gathered as {a: 2, b: 1}.
        craftingRecipeDefinitions = std::move(gathered);
    }
    return craftingRecipeDefinitions;
}

CraftingRecipeModel::CraftingRecipeModel(const CraftingRecipeData* recipe)
    : recipe(recipe), redeemable(RedeemableOf(recipe->Redeemable)), input(&recipe->Requirements) {}

// The recipe model keeps plain pointers into the record, which stay valid because data holds the
// record and is declared, and so initialised, before it.
CraftingDefinitionModel::CraftingDefinitionModel(
    std::shared_ptr<const Crafting::CraftingDefinitionData> record, int sortOrder)
    : data(std::move(record)), sortOrder(sortOrder), recipe(&data->Recipe) {
    const CraftingRecipeRequirementData& requirements = data->Recipe.Requirements;
    // Set before PopulateOwnedCounts, which chooses its way of counting by this flag. A craft
    // qualifies when its recipe names specific cards and neither parallels nor tags.
    isAutoCraft =
        requirements.Parallels.isEmpty() && requirements.Tags.isEmpty() && !RecipeDefinitions()->IsEmpty();
    PopulateOwnedCounts(ManagerProgress());
}

const std::shared_ptr<const StringMap<int>>& CraftingDefinitionModel::RecipeDefinitions() const {
    return recipe.RecipeInputModel().CollectibleIdNumNeededDict();
}

// Means something only for a craft with a limit. An unlimited one counts from 0, so after 4
// completions it gives -4.
int CraftingDefinitionModel::CurrentCraftsRemaining() const {
    return NumCraftsAllowed() - (run ? run->NumCompleted() : 0);
}

bool CraftingDefinitionModel::CraftUsesDepleted() const {
    // The unlimited check matters because an unlimited craft with no completions also has 0
    // remaining. A last run that waits to be claimed does not count as used up yet.
    return CurrentCraftsRemaining() == 0 && !IsClaimable() && !IsUnlimitedCraft();
}

bool CraftingDefinitionModel::IsCrafting() const {
    return run && run->IsCrafting() && run->TimeRemaining() > TimeSpan();
}

// The record may still say "crafting" after the end has passed, so the clock decides too. For a
// run in that state exactly one of IsCrafting and IsClaimable holds at a given moment.
bool CraftingDefinitionModel::IsClaimable() const {
    return run && (run->IsClaimable() || (run->IsCrafting() && run->TimeRemaining() <= TimeSpan()));
}

// The run's own reward wins over the recipe's when it carries one. The reference may point into
// the run, so don't keep it across SetCurrentCraft.
const Redemption::Redeemable& CraftingDefinitionModel::Redeemable() const {
    return run && run->Redeemable().Data() ? run->Redeemable() : recipe.Redeemable();
}

void CraftingDefinitionModel::PopulateOwnedCounts(const CraftingHubProgress* hubProgress) {
    // Cleared first, so that a call without an entry for this craft leaves no counts from an
    // earlier one.
    ownedParallels = {};
    ownedDefinitions = {};
    const StringMap<int>& needed = *RecipeDefinitions();
    const CraftingProgressData* entry =
        hubProgress && hubProgress->ProgressData() ? hubProgress->ProgressData()->Find(Id()) : nullptr;
    if (entry) {
        for (const QString& parallelId : RecipeParallels()) {
            CraftingParallel owned;
            // The entry has one count for the whole craft, so each parallel gets the same number.
            owned.NumNeeded = entry->InstanceCount;
            ownedParallels.Set(parallelId, owned);
        }
        for (const auto& [cardId, count] : needed) {
            ownedDefinitions.Set(cardId, entry->CollectibleCounts.Get(cardId));
        }
    }
    if (isAutoCraft && entry) {
        progress = {};
        for (const auto& [cardId, need] : needed) {
            const int owned = ownedDefinitions.Get(cardId);
            progress.Required += need;
            // With several cards each one is capped at its need, so spare copies of one can't
            // stand in for another: needs of 2 and 1 with 5 and 0 owned give 2 of 3, not 5 of 3. A
            // single card is left uncapped, so 5 owned of 3 shows as 5 of 3.
            progress.OwnedCount += owned < need ? owned : (needed.Count() == 1 ? owned : need);
        }
        return;
    }
    // Reached by crafts that take qualifying cards, and by any craft without an entry, which then
    // owns 0.
    progress = {entry ? entry->InstanceCount : 0, data->Recipe.Requirements.NumRequired};
}

CraftingSetDefinitionModel::CraftingSetDefinitionModel(
    std::shared_ptr<const CraftingSetDefinitionData> record, const QList<CurrentCraftModelPtr>& runs)
    : data(std::move(record)) {
    for (const Crafting::CraftingDefinitionData& craft : data->Crafts) {
        const int* order = data->DefinitionOrder.Find(craft.Id);
        if (!order) {
            throw std::invalid_argument("A craft has no place in its set: " + craft.Id.toStdString());
        }
        // The craft's record stays in the set's: the model holds a share of it rather than a copy.
        crafts.append(std::make_shared<CraftingDefinitionModel>(
            std::shared_ptr<const Crafting::CraftingDefinitionData>(data, &craft), *order));
    }
    // The hub passes the runs of all its sets, so a run that matches no craft here is simply
    // passed over.
    for (const CurrentCraftModelPtr& run : runs) {
        for (const CraftingDefinitionModelPtr& craft : crafts) {
            if (craft->Id() == run->Id()) {
                craft->SetCurrentCraft(run);
            }
        }
    }
    StableSort(crafts, {}, [](const CraftingDefinitionModelPtr& craft) { return craft->SortOrder(); });
}

// A set without an expiry date never expires; one whose date is exactly now already has.
bool CraftingSetDefinitionModel::IsExpiredNow() const {
    return data->ExpiresAt && *data->ExpiresAt <= DateTimeUtility::UtcNow();
}

void CraftingSetDefinitionModel::RemoveCraft(const QString& craftId) {
    const auto withId = [&craftId](const CraftingDefinitionModelPtr& craft) {
        return craft->Id() == craftId;
    };
    crafts.removeIf(withId);
    if (filtered) {
        filtered->removeIf(withId);
    }
}

// Gives a reference to the set's own list, so changes made through it reach the set.
QList<CraftingDefinitionModelPtr>& CraftingSetDefinitionModel::CraftingDefinitionModels() {
    return filtered ? *filtered : crafts;
}

CraftingHubInstanceModel::CraftingHubInstanceModel(std::shared_ptr<const CraftingHubInstanceData> record)
    : data(std::move(record)) {
    // The runs come before the sets, whose constructor attaches them to the crafts.
    for (const Crafting::CurrentCraftData& run : data->current_crafts) {
        auto model = std::make_shared<CurrentCraftModel>(
            std::shared_ptr<const Crafting::CurrentCraftData>(data, &run));
        currentCraftModels.append(model);
        runsById.Set(model->Id(), model);
    }
    for (const CraftingSetDefinitionData& set : data->crafting_sets) {
        auto model = std::make_shared<CraftingSetDefinitionModel>(
            std::shared_ptr<const CraftingSetDefinitionData>(data, &set), currentCraftModels);
        craftingSets.append(model);
        for (const CraftingDefinitionModelPtr& craft : model->AllCraftingDefinitionModels()) {
            craftsById.Set(craft->Id(), craft);
        }
    }
    StableSort(craftingSets, {}, [](const CraftingSetDefinitionModelPtr& set) { return set->Order(); });
    // Needs runsById filled and the runs attached, so it comes last.
    PopulateLockedStatus();
}

// A filter that is set but empty shows no sets; only a missing filter falls back to the full list.
const QList<CraftingSetDefinitionModelPtr>& CraftingHubInstanceModel::CraftingSets() const {
    return filteredCraftingSets ? *filteredCraftingSets : craftingSets;
}

void CraftingHubInstanceModel::PopulateLockedStatus() {
    for (const CraftingSetDefinitionModelPtr& set : craftingSets) {
        for (const CraftingDefinitionModelPtr& craft : set->CraftingDefinitionModels()) {
            if (craft->ParentCrafts().IsEmpty()) {
                continue;
            }
            bool unmet = false;
            for (const auto& [parentId, needed] : craft->ParentCrafts()) {
                const CurrentCraftModelPtr* parent = runsById.Find(parentId);
                // A parent without a run counts as unmet. If 2 completions are needed, a run with
                // 1 keeps the craft locked and one with 2 meets it.
                unmet = unmet || !parent || (*parent)->NumCompleted() < needed;
            }
            craft->IsLocked = unmet && !craft->IsClaimable() && !craft->IsCrafting();
        }
    }
}

void CraftingHubInstanceModel::UpdateWithCraft(const std::shared_ptr<const Crafting::CurrentCraftData>& craft,
                                               bool removeFromList) {
    // An answer without a run changes no lists; only the locks are worked out again, since they
    // also depend on the clock.
    if (!craft) {
        PopulateLockedStatus();
        return;
    }
    const QString id = craft->id;
    const auto withId = [&id](const auto& model) { return model->Id() == id; };
    if (!removeFromList) {
        auto run = std::make_shared<CurrentCraftModel>(craft);
        if (const CurrentCraftModelPtr* held = runsById.Find(id)) {
            // The old run is taken out while runsById still points to it; the Set below replaces
            // that pointer.
            currentCraftModels.removeAll(*held);
        }
        currentCraftModels.append(run);
        runsById.Set(id, run);
        for (const CraftingSetDefinitionModelPtr& set : craftingSets) {
            for (const CraftingDefinitionModelPtr& model : set->CraftingDefinitionModels()) {
                if (model->Id() == id) {
                    // Only the run changes here. Owned counts stay as they are until
                    // PopulateOwnedCounts is called.
                    model->SetCurrentCraft(run);
                }
            }
        }
        PopulateLockedStatus();
        return;
    }
    runsById.Remove(id);
    craftsById.Remove(id);
    const auto emptied = [](const CraftingSetDefinitionModelPtr& set) {
        return set->CraftingDefinitionModels().isEmpty();
    };
    // A craft that leaves goes from the full lists too, not only from the filtered views shown now.
    for (const CraftingSetDefinitionModelPtr& set : craftingSets) {
        set->RemoveCraft(id);
    }
    craftingSets.removeIf(emptied);
    if (filteredCraftingSets) {
        for (const CraftingSetDefinitionModelPtr& set : *filteredCraftingSets) {
            set->RemoveCraft(id);
        }
        filteredCraftingSets->removeIf(emptied);
    }
    currentCraftModels.removeIf(withId);
    PopulateLockedStatus();
}

std::shared_ptr<CraftingHubInstanceModel> CraftingHubInstanceModel::Clone() const {
    // The default constructor is private, which std::make_shared can't reach, hence the plain new.
    // A filter set on this hub is not carried over.
    std::shared_ptr<CraftingHubInstanceModel> clone(new CraftingHubInstanceModel());
    clone->data = data;
    clone->craftingSets = craftingSets;
    clone->currentCraftModels = currentCraftModels;
    for (const auto& [id, run] : runsById) {
        clone->runsById.Set(id, std::make_shared<CurrentCraftModel>(run->CurrentCraftData()));
    }
    for (const auto& [id, craft] : craftsById) {
        clone->craftsById.Set(id, std::make_shared<CraftingDefinitionModel>(craft->CraftingDefinitionData(),
                                                                            craft->SortOrder()));
    }
    return clone;
}

} // namespace Vexlin::Crafting::Models
