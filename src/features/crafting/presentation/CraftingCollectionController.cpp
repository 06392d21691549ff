/*
 * Lets the user pick the cards a recipe takes. Initialize stores the recipe's criteria, turns them
 * into permanent filters for the collection grid and builds a new selection controller, whose
 * changes drive the count and the accept button. OnAutoSelect fetches a page of cards with the
 * same filters for that selection, or clears a selection that already exists. OnAccept passes the
 * chosen cards on once there are enough. The view only raises button events, which the controller
 * hears between OnEnable and OnDisable.
 */
#include "features/crafting/presentation/CraftingCollectionController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/widgets/search/EnhanceableSearchbar.h"

namespace Vexlin::Crafting {

using Collectibles::CollectibleModelPtr;
using DisplayableItems::LayerType;

// Copies the recipe's criteria out of its input model. Without a craft the three lists stay empty,
// and PermanentFilters then leaves only the award condition.
SelectedCraft::SelectedCraft(Models::CraftingDefinitionModelPtr craft, int requiredCollectibles)
    : Craft(std::move(craft)), RequiredCollectibles(requiredCollectibles) {
    // Tests the member, since the parameter of nearly the same name has been moved from by now.
    if (Craft) {
        const Models::CraftingRecipeInputModel& input = Craft->RecipeModel().RecipeInputModel();
        ParallelIdList = input.ParallelIds();
        Tags = input.Tags();
        Years = input.Years();
    }
}

// The view

void CraftingCollectionView::Awake() {
    Component::Awake();
    autoSelectButton->Clicked.Add(this, [this] { OnAutoSelect.Raise(); });
    cancelButton->Clicked.Add(this, [this] { OnCancel.Raise(); });
    acceptButton->Clicked.Add(this, [this] { OnAccept.Raise(); });
}

// The label and the two images follow the button's double role in OnAutoSelect: at 0/10 it offers
// to select, from 1/10 on it offers to deselect.
void CraftingCollectionView::SetSelectionCount(int count, int max) {
    autoSelectText.SetText(I2Loc::Get(count > 0 ? "Crafting/Deselect" : "Crafting/Auto Select"));
    selectedCountText.SetText(Format("{0}/{1}", count, max));
    // The images are swapped only when both are present, so a layout with just one never ends up
    // with it hidden.
    if (selectImageObject && deselectImageObject) {
        selectImageObject.SetActive(count == 0);
        deselectImageObject.SetActive(count > 0);
    }
}

void CraftingCollectionView::ToggleCraftButton(bool usable) {
    acceptButton->SetInteractable(usable);
}

void CraftingCollectionView::ToggleAutoSelectButton(bool usable) {
    autoSelectButton->SetInteractable(usable);
}

void CraftingCollectionView::Reset() {
    if (enhanceableSearchbar) {
        enhanceableSearchbar->Reset();
    }
}

// The controller

ValueMap CraftingCollectionController::PermanentFilters(const QStringList& parallels, const QStringList& tags,
                                                        const QStringList& years) {
    // Criteria that are empty add no key. One parallel "a" with no tags or years gives parallel_id
    // ["a"] and is_award false.
    ValueMap filters;
    if (!parallels.isEmpty()) {
        filters.Set("parallel_id", parallels);
    }
    if (!tags.isEmpty()) {
        filters.Set("tags", ValueMap{{"has_any", tags}});
    }
    // An empty list of years asks for no particular year: sent, it would match no card at all.
    if (!years.isEmpty()) {
        filters.Set("year", years);
    }
    filters.Set("is_award", false);
    return filters;
}

// The craft's own progress decides when there is a craft; the stored count is the fallback. The
// label, the accept button, OnAutoSelect and OnAccept all ask here, so they agree on the number.
int CraftingCollectionController::RequiredCount() const {
    return currentCraft ? currentCraft->Progress().Required : countRequiredToFuse;
}

void CraftingCollectionController::Initialize(const SelectedCraft& selectedCraft) {
    // Clears the search text of the previous recipe first, as OnAutoSelect would otherwise send it
    // along with the new filters.
    Reset();
    currentCraft = selectedCraft.Craft;
    currentParallels = selectedCraft.ParallelIdList;
    currentTags = selectedCraft.Tags;
    currentYears = selectedCraft.Years;
    countRequiredToFuse = selectedCraft.RequiredCollectibles;
    // The new selection starts empty and raises no change by itself here, so the count and the
    // accept button are set by hand.
    craftingCollectionView->SetSelectionCount(0, RequiredCount());
    craftingCollectionView->ToggleCraftButton(false);

    const auto profiles = Profile::ProfileManager::Instance();
    Collection::CollectionInitializationData init("FUSION", profiles ? profiles->ProfileId() : QString());
    init.permanentFiltersDict = PermanentFilters(currentParallels, currentTags, currentYears);
    init.defaultSortName = I2Loc::Get("Common/Duplicates");
    // At least 50 cards a page: a recipe for 20 asks for 50, one for 120 asks for 120, so one page
    // can hold enough cards.
    init.pageCount = PageSize(countRequiredToFuse);
    auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
    creation->AllowRotation = true;
    creation->ShowNotOwned =
        ConfigManager::Get(ConfigSection::Config, "MarkCraftingUnownedCollectibles", false);
    creation->LayerTypes = {LayerType::Count, LayerType::Status,     LayerType::Type,
                            LayerType::Need,  LayerType::Restricted, LayerType::Selection};
    init.collectibleCreationData = creation;
    init.collectibleDetailMode = CollectibleDetail::CollectibleDetailModeData::Fusion;
    init.retainCategoryFilterKey = true;
    // The old controller is shared and can outlive this call; still listening to it would let its
    // changes overwrite the new recipe's count.
    if (collectibleDataController.selectionController) {
        collectibleDataController.selectionController->OnSelectionChanged.RemoveAll(this);
    }
    collectibleDataController.instanceController =
        std::make_shared<Collectibles::CollectibleInstanceController>();
    collectibleDataController.selectionController =
        std::make_shared<Collectibles::CollectibleSelectionController>(countRequiredToFuse,
                                                                       QList<CollectibleModelPtr>{});
    collectibleDataController.selectionController->OnSelectionChanged.Add(
        this, [this](const QString&, const DisplayableItems::DisplayableItemModelPtr&, int, int total) {
            OnSelectionChanged(total);
        });
    // Has to follow the creation of both controllers, because the grid receives them through init.
    init.collectibleDataController = collectibleDataController;
    collectionController->Initialize(init, false, false);
}

void CraftingCollectionController::OnEnable() {
    Component::OnEnable();
    craftingCollectionView->OnAutoSelect.Add(this, &CraftingCollectionController::OnAutoSelect);
    craftingCollectionView->OnCancel.Add(this, &CraftingCollectionController::OnCancelled);
    craftingCollectionView->OnAccept.Add(this, &CraftingCollectionController::OnAccept);
    collectionController->SearchEvent.Add(this, &CraftingCollectionController::OnSearch);
    // A card appearing in the grid means there is something to select, which makes the button
    // usable again after OnSearch has disabled it.
    collectionController->OnCollectibleCreated.Add(
        this, [this] { craftingCollectionView->ToggleAutoSelectButton(true); });
}

void CraftingCollectionController::OnDisable() {
    craftingCollectionView->OnAutoSelect.RemoveAll(this);
    craftingCollectionView->OnCancel.RemoveAll(this);
    craftingCollectionView->OnAccept.RemoveAll(this);
    collectionController->SearchEvent.RemoveAll(this);
    collectionController->OnCollectibleCreated.RemoveAll(this);
    Component::OnDisable();
}

void CraftingCollectionController::OnSelectionChanged(int total) {
    craftingCollectionView->SetSelectionCount(total, RequiredCount());
    craftingCollectionView->ToggleCraftButton(total >= RequiredCount());
}

// Typing with nothing selected disables the button until the grid creates a card. With a selection
// it stays usable, because a press then deselects.
void CraftingCollectionController::OnSearch(const QString& text) {
    search = text;
    const auto& selection = collectibleDataController.selectionController;
    craftingCollectionView->ToggleAutoSelectButton(search.isEmpty() ||
                                                   (selection && selection->HasSelection()));
}

Task<> CraftingCollectionController::OnAutoSelect() {
    // A copy of the pointer keeps this selection alive across the wait and lets it be compared
    // with the current one afterwards.
    const auto selection = collectibleDataController.selectionController;
    if (!selection) {
        co_return;
    }
    if (selection->HasSelection()) {
        selection->Reset();
        craftingCollectionView->ToggleAutoSelectButton(search.isEmpty() || collectionController->HasData());
        co_return;
    }
    const auto cards = Collectibles::CollectibleManager::Instance();
    if (!cards) {
        co_return;
    }
    const auto profiles = Profile::ProfileManager::Instance();
    // The page is declared outside the block so that the loading screen ends with the guard,
    // before the selection is changed.
    std::optional<Collectibles::CollectibleManager::CardPage> page;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        page = co_await cards->GetCollectiblesAsync(
            PermanentFilters(currentParallels, currentTags, currentYears),
            ValueList{ValueMap{{"duplicates", false}}}, "unlocked", search,
            profiles ? profiles->ProfileId() : QString(), 1, PageSize(countRequiredToFuse));
    }
    // Initialize may have put another selection in place during the wait; the page then belongs to
    // the earlier recipe and is dropped.
    if (page && !page->Cards.isEmpty() && selection == collectibleDataController.selectionController) {
        const QList<DisplayableItems::DisplayableItemModelPtr> items(page->Cards.cbegin(),
                                                                     page->Cards.cend());
        selection->AutoSelect(items, RequiredCount());
    }
}

void CraftingCollectionController::OnAccept() {
    Reset();
    const auto& selection = collectibleDataController.selectionController;
    QList<CollectibleModelPtr> chosen;
    if (selection) {
        for (const DisplayableItems::DisplayableItemModelPtr& item :
             selection->GetFlattenedSelectedModels()) {
            if (const auto card = std::dynamic_pointer_cast<Collectibles::CollectibleModel>(item)) {
                chosen.append(card);
            }
        }
    }
    // Counted again after the cast, since items that are not cards were left out: 9 cards for a
    // recipe of 10 go no further.
    if (chosen.size() < RequiredCount()) {
        return;
    }
    NavigateToConfirmationView.Raise(currentCraft, chosen);
}

void CraftingCollectionController::OnCancelled() {
    Reset();
    OnCancel.Raise();
}

void CraftingCollectionController::Reset() {
    search.clear();
    collectionController->Reset();
    craftingCollectionView->Reset();
    // Runs the search handler with empty text, which also makes the auto-select button usable
    // again.
    OnSearch(QString());
}

} // namespace Vexlin::Crafting
