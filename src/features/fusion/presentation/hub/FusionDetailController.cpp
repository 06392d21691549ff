/*
 * Runs the screen on which a player fills a fusion recipe with cards and starts the craft. Clicks
 * travel upward as events, from a requirement row to the row panel and then to the controller,
 * which holds the chosen cards in `inputs`, one optional map of card id to count per slot. The
 * controller opens the card selection, writes the answer into a slot, sends the picks back down to
 * the row and rechecks the craft button. Two indexes run through the code: a row is a position in
 * `FusionRequirements()`, while a slot is that line's `RequirementIndex`, and several rows may
 * share one slot.
 */
#include "features/fusion/presentation/hub/FusionDetailController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/SceneNames.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/selection/CollectiblesSelectionSceneController.h"
#include "features/fusion/business/FusionManager.h"
#include "features/fusion/presentation/hub/FusionConfirmController.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"
#include "ui/loading/LoadingManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPorts.h"

namespace Vexlin::Fusion {

using namespace Collectibles;
using Collection::CollectionInitializationData;
using DisplayableItems::LayerType;
using Redemption::RedeemableItemPanel;
using Redemption::RedeemableItemViewData;

namespace {

// The one tag handed to the panels, the recipe card and the load of cards by id, so that this
// screen's cached content goes under a single name.
constexpr auto CacheTag = "FusionHubController";
// Upper bound on the cards fetched for one automatic selection, whatever the requirement asks for.
constexpr int MostAutoSelected = 500;

// Gives an empty string when there is no profile manager, so callers need no null check of their
// own.
QString SignedInProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

RedeemableItemViewData::Layers LayersOf(const AuthoredRef<RedeemableItemPanel>&) {
    return {};
}

} // namespace

// The buttons

void FusionDetailView::Awake() {
    // The view only turns button clicks into its own events; the controller subscribes to them and
    // decides what a click does.
    Component::Awake();
    cancelButton->Clicked.Add(this, [this] { CancelButtonClicked.Raise(); });
    craftButton->Clicked.Add(this, [this] { CraftButtonClicked.Raise(); });
}

void FusionDetailView::SetCraftButtonInteractivity(bool enabled) {
    craftButton->SetInteractable(enabled);
}

// A requirement row

void FusionRequirementDetailItem::Awake() {
    Component::Awake();
    // The handlers read `index` through `this` when the click comes, so a row reports the position
    // given by its latest `Show`, not the one it had when it was wired here.
    selectCraftInputButton->Clicked.Add(this, [this] { SelectCraftsClicked.Raise(index); });
    if (selectCraftOverlayButton) {
        selectCraftOverlayButton->Clicked.Add(this, [this] { SelectCraftsClicked.Raise(index); });
    }
    inputPanel->RemoveItemSelected.Add(this, [this](RedeemableItemPanel::Kind kind, int itemIndex) {
        // Only the removal of a collectible is passed on; the other kinds of entry that a panel
        // can hold are ignored.
        if (kind == RedeemableItemPanel::Kind::Collectible) {
            RemoveCollectibleClicked.Raise(index, itemIndex);
        }
    });
}

// Looks up this row's line in the current model, and gives null before the first `Show` or when
// the index is out of range. The pointer leads into the model's own list, so it is fetched afresh
// in each method and not stored.
const FusionRequirementModel* FusionRequirementDetailItem::Requirement() const {
    if (!model || index < 0 || index >= model->FusionRequirements().size()) {
        return nullptr;
    }
    return &model->FusionRequirements()[index];
}

// Chooses between three layouts. A recipe of named cards only puts its whole list into this one
// row; a line that accepts a choice of cards shows its conditions and its picks; a named card
// within a mixed recipe shows just its owned count. The model and index must be stored first,
// because `Requirement()` and the helpers read them.
void FusionRequirementDetailItem::Show(const FusionDefinitionModelPtr& definitionModel,
                                       const std::optional<StringMap<int>>& inputs, int rowIndex) {
    model = definitionModel;
    index = rowIndex;
    selectCraftInputButton.SetInteractable(model && model->CanCraft());
    const FusionRequirementModel* requirement = Requirement();
    if (!model || !requirement) {
        return;
    }
    if (model->IsSpecificCollectiblesOnly()) {
        requirementInfoRoot.SetActive(false);
        selectCraftInputButtonRoot.SetActive(false);
        inputPanel->SetRemoveButtonVisible(false);
        RedeemableItemPanel::ItemList entries;
        // Loops over the whole recipe and not just this row's line, since the rows panel creates a
        // single row for such a recipe. Three named cards give one row with three entries, each
        // with its own text such as "2 / 3".
        for (const FusionRequirementModel& each : model->FusionRequirements()) {
            entries.append(std::make_shared<RedeemableItemViewData>(
                Format("{0} / {1}", each.NumOwned, each.NumRequired), each.GetRedeemableItemViewDataType(),
                each.Id, each.NumRequired));
        }
        inputPanel->Init(entries, true, CacheTag);
    } else if (requirement->RequirementType != FusionRequirementType::SpecificCollectible) {
        requirementInfoRoot.SetActive(true);
        InitRequirementPanel(inputs && !inputs->IsEmpty());
        SetInfoText();
        UpdateInputs(inputs);
    } else {
        requirementInfoRoot.SetActive(false);
        UpdateInputs(inputs);
    }
    // The overlay button opens the selection too, so it is on only when the recipe can be crafted
    // and the line leaves the player a choice.
    selectCraftOverlayButton.SetActive(model->CanCraft() && requirement->RequirementType !=
                                                                FusionRequirementType::SpecificCollectible);
}

// Fills the panel that shows what the line asks for. For a line with a choice the first number is
// all or nothing and not a tally: with three cards required it reads "0 / 3" without inputs and "3
// / 3" with them.
void FusionRequirementDetailItem::InitRequirementPanel(bool hasInputs) {
    const FusionRequirementModel* requirement = Requirement();
    if (!requirementPanel || !requirement) {
        return;
    }
    const int shown = requirement->RequirementType == FusionRequirementType::SpecificCollectible
                          ? std::min(requirement->NumOwned, requirement->NumRequired)
                          : (hasInputs ? requirement->NumRequired : 0);
    requirementPanel->Init(
        {std::make_shared<RedeemableItemViewData>(Format("{0} / {1}", shown, requirement->NumRequired),
                                                  requirement->GetRedeemableItemViewDataType(),
                                                  requirement->Id, 1, LayersOf(requirementPanel))},
        true, CacheTag);
}

// Spells out the conditions of a line that leaves a choice: parallel, years and tags. Each root is
// switched off when its condition is absent, so no empty label stays on screen; years 2020 and
// 2021 read "2020, 2021".
void FusionRequirementDetailItem::SetInfoText() {
    const FusionRequirementModel* requirement = Requirement();
    if (!requirement) {
        return;
    }
    const auto cards = CollectibleManager::Instance();
    // The name is looked up only for a parallel line with an id and while the card manager exists;
    // in the other cases `parallel` is null and the label is hidden.
    const ParallelModelPtr parallel =
        requirement->RequirementType == FusionRequirementType::Parallel && !requirement->Id.isEmpty() && cards
            ? cards->GetParallel(requirement->Id)
            : nullptr;
    rarityTextRoot.SetActive(bool(parallel));
    rarityText.SetText(parallel ? parallel->Name() : QString());
    const QStringList years = requirement->Years.value_or(QStringList());
    yearTextRoot.SetActive(!years.isEmpty());
    yearText.SetText(years.join(", "));
    const QStringList tags = requirement->Tags.value_or(QStringList());
    searchTextRoot.SetActive(!tags.isEmpty());
    searchText.SetText(tags.join(", "));
}

// Draws the row's cards in one of three states: a named card with its count, empty slots waiting
// for a choice, or the chosen cards. It is called from `Show` and again through the rows panel
// after a selection, so each state has to undo what another one left visible.
void FusionRequirementDetailItem::UpdateInputs(const std::optional<StringMap<int>>& inputs) {
    const FusionRequirementModel* requirement = Requirement();
    if (!requirement) {
        return;
    }
    // Slots are hidden and not destroyed, so a later return to the empty state can show the same
    // objects again.
    const auto hideSlots = [this] {
        for (const Ref<SceneObject>& slot : emptySlotObjects) {
            if (slot) {
                slot->SetActive(false);
            }
        }
    };
    // A named card is fixed by the recipe, so there is nothing to pick or remove and the passed
    // `inputs` are not read.
    if (requirement->RequirementType == FusionRequirementType::SpecificCollectible) {
        inputPanel->Init(
            {std::make_shared<RedeemableItemViewData>(
                Format("{0} / {1}", requirement->NumOwned, requirement->NumRequired),
                requirement->GetRedeemableItemViewDataType(), requirement->Id, requirement->NumRequired)},
            true, CacheTag);
        inputPanel->SetRemoveButtonVisible(false);
        selectCraftInputButtonRoot.SetActive(false);
        hideSlots();
        return;
    }
    if (!inputs || inputs->IsEmpty()) {
        inputPanel->Clear(true);
        // The slots are rebuilt only when their number differs from the one required. A row that
        // already has four slots for four cards reuses them, while a change to six destroys the
        // four and creates six.
        if (emptySlotTemplate && emptySlotObjects.size() != requirement->NumRequired) {
            for (const Ref<SceneObject>& slot : emptySlotObjects) {
                if (slot) {
                    Destroy(slot);
                }
            }
            emptySlotObjects.clear();
            // New slots go under the authored attach point if there is one, otherwise under this
            // row's own object.
            const Ref<QObject> parent =
                emptySlotAttach ? Ref<QObject>(emptySlotAttach.GetRef()) : Ref<QObject>(Object());
            for (int copy = 0; copy < requirement->NumRequired; ++copy) {
                emptySlotObjects.append(emptySlotTemplate.Instantiate(parent));
            }
        }
        for (const Ref<SceneObject>& slot : emptySlotObjects) {
            if (slot) {
                slot->SetActive(true);
            }
        }
        selectCraftInputButtonRoot.SetActive(true);
        return;
    }
    RedeemableItemPanel::ItemList entries;
    // Each copy gets an entry of its own, so a map with two of one card and one of another gives
    // three entries.
    for (const auto& [id, count] : *inputs) {
        for (int copy = 0; copy < count; ++copy) {
            entries.append(
                std::make_shared<RedeemableItemViewData>(RedeemableItemViewData::Type::Collectible, id));
        }
    }
    // A tap on a chosen card reopens the selection for the whole row, which is why the entry's own
    // number is dropped and the row's `index` is raised.
    inputPanel->Init(entries, true, CacheTag,
                     OwnedCallback<int>(this, [this](int) { SelectCraftsClicked.Raise(index); }));
    inputPanel->SetRemoveButtonVisible(true);
    InitRequirementPanel(true);
    hideSlots();
}

// The rows

void FusionRequirementsDetailPanel::Reset() {
    for (const Ref<FusionRequirementDetailItem>& item : items) {
        if (item) {
            Destroy(item->Object());
        }
    }
    items.clear();
}

// Rebuilds the rows from nothing. `Reset` comes before the null checks, so a missing recipe leaves
// an empty panel and not the rows of the recipe shown before.
void FusionRequirementsDetailPanel::Show(const FusionDefinitionModelPtr& recipe,
                                         const QList<std::optional<StringMap<int>>>& inputList) {
    Reset();
    inputs = inputList;
    if (!recipe || !requirementTemplate) {
        return;
    }
    // A recipe of named cards only gets a single row, because that row lists the whole recipe. The
    // minimum keeps an empty recipe at zero rows, so the loop never reads a first line that does
    // not exist.
    const int rows = recipe->IsSpecificCollectiblesOnly()
                         ? std::min<int>(1, recipe->FusionRequirements().size())
                         : static_cast<int>(recipe->FusionRequirements().size());
    const Ref<QObject> parent =
        requirementAttach ? Ref<QObject>(requirementAttach.GetRef()) : Ref<QObject>(Object());
    for (int row = 0; row < rows; ++row) {
        // The try block sits inside the loop, so a row that throws is logged with its index and
        // the rows after it are still built.
        try {
            const Ref<FusionRequirementDetailItem> item =
                requirementTemplate.Instantiate<FusionRequirementDetailItem>(parent);
            if (!item) {
                continue;
            }
            items.insert(row, item);
            item->SelectCraftsClicked.Add(this, [this](int at) { SelectItemCraftsClicked.Raise(at); });
            item->RemoveCollectibleClicked.Add(
                this, [this](int at, int removed) { RemoveItemCollectibleClicked.Raise(at, removed); });
            item->SetActive(true);
            // Inputs are looked up by slot while the row is told its position. A line at row 2
            // with `RequirementIndex` 0 reads `inputs[0]` but reports 2 in its events. A slot
            // outside the list counts as having no inputs.
            const int slot = recipe->FusionRequirements()[row].RequirementIndex;
            item->Show(recipe, slot >= 0 && slot < inputs.size() ? inputs[slot] : std::nullopt, row);
        } catch (const std::exception& error) {
            VELog::LogError(QString(error.what()) +
                            "\nFusionDetailController:OnCellAdded - at index: " + QString::number(row));
        }
    }
}

void FusionRequirementsDetailPanel::UpdateInputs(int itemIndex,
                                                 const std::optional<StringMap<int>>& itemInputs) {
    // Grows the list with unfilled entries so that the write below stays in range: a list of one
    // and an index of 3 leads to four entries. A negative index adds nothing and is kept from the
    // write by the next check.
    while (inputs.size() <= itemIndex) {
        inputs.append(std::nullopt);
    }
    if (itemIndex >= 0) {
        inputs[itemIndex] = itemInputs;
    }
    // A row that was skipped or failed while being built gives a null reference here, and then
    // only the stored inputs change.
    if (const Ref<FusionRequirementDetailItem> item = items.value(itemIndex)) {
        item->UpdateInputs(itemInputs);
    }
}

// The screen

void FusionDetailController::Awake() {
    Component::Awake();
    view->CancelButtonClicked.Add(this, &FusionDetailController::OnCancelButtonClicked);
    view->CraftButtonClicked.Add(this, [this] { OnCraftButtonClicked(); });
    definitionItem->ShowRewardClicked.Add(
        this, [this](const Ref<FusionDefinitionItem>&, const FusionDefinitionModelPtr& recipe) {
            // The reward belongs to the opener's callbacks, so there is nobody to tell before
            // `Show` has stored `data`. A null recipe is passed on as no reward.
            if (data) {
                data->OnShowReward(recipe ? recipe->RedeemableToShow() : std::nullopt);
            }
        });
    // Covers the screen from the start; `Refresh` takes the cover away once the recipe has been
    // drawn.
    loadingScreen->Show(false);
}

// Entry point for a boxed value. Both a value of another type and a box holding a null pointer are
// logged and leave the screen as it was.
void FusionDetailController::Initialize(const Value& initializerData) {
    const auto* opened = initializerData.Unbox<FusionDetailInitDataPtr>();
    if (!opened || !*opened) {
        VELog::LogError("Fusion Detail init data null");
        return;
    }
    Show(*opened);
}

void FusionDetailController::Show(const FusionDetailInitDataPtr& initData) {
    // Stored before anything else, because `Refresh` reaches `CheckIfCanCompleteCraft`, which
    // keeps the craft button disabled as long as `data` is null.
    data = initData;
    if (requirementListPanel) {
        requirementListPanel->SelectItemCraftsClicked.Add(this,
                                                          [this](int at) { OnSelectItemCraftsClicked(at); });
        requirementListPanel->RemoveItemCollectibleClicked.Add(
            this, [this](int at, int removed) { OnRemoveItemCollectibleClicked(at, removed); });
    }
    // Must come before the preselected cards are applied, since it replaces `inputs` with the
    // initial ones and would wipe a selection made earlier.
    Refresh(data->Model, false);
    // Cards brought along by the opener go to the first requirement, by the same path as a choice
    // made on the selection screen. That also marks cards as added, so cancelling will ask for
    // confirmation.
    if (data->SelectedCollectibles && Collection::TotalCount(data->SelectedCollectibles) >= 1) {
        OnCollectiblesSelected(0, *data->SelectedCollectibles);
    }
    data->OnInitialized(Ref<FusionDetailController>(this));
}

// Builds the starting slots. Named cards are filled in without asking, capped at what is needed:
// three required gives 3 when five are owned and 2 when two are owned. A slot without named cards
// stays unset, which `CanCompleteCraft` reads as not filled; lines with a slot out of range are
// skipped.
QList<std::optional<StringMap<int>>>
FusionDetailController::InitialInputs(const FusionDefinitionModel& recipe) {
    QList<std::optional<StringMap<int>>> slotList(recipe.RequirementCount());
    for (const FusionRequirementModel& requirement : recipe.FusionRequirements()) {
        if (requirement.RequirementType != FusionRequirementType::SpecificCollectible ||
            requirement.RequirementIndex < 0 || requirement.RequirementIndex >= slotList.size()) {
            continue;
        }
        std::optional<StringMap<int>>& slot = slotList[requirement.RequirementIndex];
        if (!slot) {
            slot.emplace();
        }
        slot->Set(requirement.Id, std::min(requirement.NumRequired, requirement.NumOwned));
    }
    return slotList;
}

// Decides whether the craft button may be pressed; one unmet line is enough for false. Named cards
// are judged by the owned count alone, not by what the slot holds.
bool FusionDetailController::CanCompleteCraft(const FusionDefinitionModel& recipe,
                                              const QList<std::optional<StringMap<int>>>& slotList) {
    for (const FusionRequirementModel& requirement : recipe.FusionRequirements()) {
        if (requirement.RequirementType == FusionRequirementType::SpecificCollectible) {
            if (requirement.NumOwned < requirement.NumRequired) {
                return false;
            }
            continue;
        }
        // A parallel or craft-info line needs cards of its own, beside the named cards its slot holds.
        const int slot = requirement.RequirementIndex;
        if (slot < 0 || slot >= slotList.size() || !slotList[slot]) {
            return false;
        }
        int chosen = 0;
        for (const auto& [id, count] : *slotList[slot]) {
            // Cards that a named line of the same slot asks for do not count as a choice. With a
            // named card at 2 and one other card at 1, `chosen` is 1 and the line passes; with the
            // named card alone it is 0 and the craft stays blocked.
            const bool named =
                std::any_of(recipe.FusionRequirements().cbegin(), recipe.FusionRequirements().cend(),
                            [&](const FusionRequirementModel& other) {
                                return other.RequirementIndex == slot &&
                                       other.RequirementType == FusionRequirementType::SpecificCollectible &&
                                       other.Id == id;
                            });
            chosen += named ? 0 : count;
        }
        if (chosen < 1) {
            return false;
        }
    }
    return true;
}

void FusionDetailController::Refresh(const FusionDefinitionModelPtr& recipe, bool /*initialization*/) {
    if (!recipe) {
        return;
    }
    // Picks made so far are dropped here, and the button check must follow because it reads the
    // new `inputs`. The same list then goes to the rows, so they start out equal to the
    // controller's slots.
    inputs = InitialInputs(*recipe);
    CheckIfCanCompleteCraft();
    definitionItem->Show(recipe, CacheTag);
    if (requirementListPanel) {
        requirementListPanel->Show(recipe, inputs);
    }
    loadingScreen->Hide();
    HideRefreshing();
}

// The first loading cover is hidden before the refresh cover appears, so the two are not shown
// together.
void FusionDetailController::ShowRefreshing() {
    loadingScreen->Hide();
    refreshLoadingScreen->Show(true);
}

void FusionDetailController::HideRefreshing() {
    refreshLoadingScreen->Hide();
}

// Has to run after each change to `inputs`, since the button does not follow them by itself.
void FusionDetailController::CheckIfCanCompleteCraft() {
    view->SetCraftButtonInteractivity(data && data->Model && CanCompleteCraft(*data->Model, inputs));
}

// Turns the ids stored for a requirement's slot back into card models with counts. An empty
// selection means nothing has been chosen and the picker may open blank; no value means the cards
// could not be loaded, and both callers then stop without opening it.
Task<std::optional<CollectibleSelection>>
FusionDetailController::GetSelectedCollectiblesFor(int requirementIndex) {
    const FusionRequirementModel* requirement =
        data && data->Model && requirementIndex >= 0 &&
                requirementIndex < data->Model->FusionRequirements().size()
            ? &data->Model->FusionRequirements()[requirementIndex]
            : nullptr;
    const int slot = requirement ? requirement->RequirementIndex : -1;
    if (slot < 0 || slot >= inputs.size() || !inputs[slot] || inputs[slot]->IsEmpty()) {
        co_return CollectibleSelection();
    }
    // A copy, because `inputs` can change while the load is awaited and the counts below must
    // match the ids that were asked for.
    const StringMap<int> chosen = *inputs[slot];
    const auto cards = CollectibleManager::Instance();
    if (!cards) {
        co_return std::nullopt;
    }
    std::optional<CollectibleManager::CollectibleMap> loaded;
    {
        // The inner scope limits the loading screen to the load itself; it ends before the result
        // is examined.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        loaded = co_await cards->GetGroupedCollectiblesByIdAsync(chosen.Keys(), CacheTag);
    }
    if (!loaded) {
        co_return std::nullopt;
    }
    CollectibleSelection selection;
    for (const auto& [id, card] : *loaded) {
        // An id that came back without a card is left out, so callers do not meet a null card in
        // the selection.
        if (card) {
            selection.append({card, chosen.Get(id, 0)});
        }
    }
    co_return selection;
}

Task<> FusionDetailController::OnSelectItemCraftsClicked(int requirementIndex) {
    // Named lines are turned away here, as the player has no choice to make for them.
    if (!data || !data->Model || requirementIndex < 0 ||
        requirementIndex >= data->Model->FusionRequirements().size() ||
        data->Model->FusionRequirements()[requirementIndex].RequirementType ==
            FusionRequirementType::SpecificCollectible) {
        co_return;
    }
    const std::optional<CollectibleSelection> selected =
        co_await GetSelectedCollectiblesFor(requirementIndex);
    if (selected) {
        co_await ShowSelection(requirementIndex, *selected);
    }
}

// Opens the selection with one entry taken out. `inputs` are not touched here: the removal takes
// effect only if the player completes the selection that follows. An index out of range takes
// nothing out but still opens the screen.
Task<> FusionDetailController::OnRemoveItemCollectibleClicked(int requirementIndex,
                                                              int removedCollectibleIndex) {
    std::optional<CollectibleSelection> selected = co_await GetSelectedCollectiblesFor(requirementIndex);
    if (!selected) {
        co_return;
    }
    if (removedCollectibleIndex >= 0 && removedCollectibleIndex < selected->size()) {
        selected->removeAt(removedCollectibleIndex);
    }
    co_await ShowSelection(requirementIndex, *selected);
}

// Shows the selection for one requirement and applies its answer. Only one such popup is current
// at a time: starting a new one cancels the one before it.
Task<> FusionDetailController::ShowSelection(int requirementIndex, CollectibleSelection selected) {
    if (selectCollectiblesPopupCancellationTokenSource) {
        selectCollectiblesPopupCancellationTokenSource->Cancel();
    }
    // The source is held both as a local and in the member. The local tells this call whether it
    // was cancelled while waiting, and the member lets a later call cancel it.
    const CancellationSource source;
    selectCollectiblesPopupCancellationTokenSource = source;
    ScenePopupData popup;
    popup.CancellationToken = source.Token();
    popup.SettingsKey = SceneNames::FusionDetail();
    popup.AllowClose = false;
    popup.ShowBackButton = false;
    popup.ShowBottomIndent = true;
    popup.ShowDragBottom = true;
    popup.ForceCloseAnimation = true;
    popup.KeepActivePopupSettings = true;
    const auto [chosen, code, error] = co_await ShowSelectionScreen(
        popup, data->Model, requirementIndex, selected.isEmpty() ? std::nullopt : std::optional(selected));
    // Tested before this method cancels its own source below; the other way round, a finished
    // choice would look like a cancelled one and be dropped.
    if (source.IsCancelled()) {
        co_return;
    }
    if (selectCollectiblesPopupCancellationTokenSource == source) {
        // The choice is a page over this screen, and its token ends it: the tray goes back to this screen.
        source.Cancel();
        selectCollectiblesPopupCancellationTokenSource.reset();
    }
    if (chosen && code == GeneralResponseCode::SUCCESS) {
        OnCollectiblesSelected(requirementIndex, *chosen);
    }
}

// Writes a choice into its slot and rechecks the button. The slot is rebuilt from scratch, so a
// second choice replaces the first. An empty selection is ignored and does not clear the slot.
void FusionDetailController::OnCollectiblesSelected(int requirementIndex,
                                                    const CollectibleSelection& selection) {
    if (selection.isEmpty() || !data || !data->Model || requirementIndex < 0 ||
        requirementIndex >= data->Model->FusionRequirements().size()) {
        return;
    }
    // Slots go by the requirement each line belongs to: the named cards of that requirement stay in it.
    const int slot = data->Model->FusionRequirements()[requirementIndex].RequirementIndex;
    if (slot < 0 || slot >= inputs.size()) {
        return;
    }
    // `chosen` is what the craft will use and `picked` is what the row draws. With a named card of
    // which three are needed and two owned, plus two copies of another card picked, `chosen` holds
    // both cards at 2 while `picked` holds only the second one.
    StringMap<int> chosen;
    for (const FusionRequirementModel& other : data->Model->FusionRequirements()) {
        if (other.RequirementIndex == slot &&
            other.RequirementType == FusionRequirementType::SpecificCollectible) {
            chosen.Set(other.Id, std::min(other.NumRequired, other.NumOwned));
        }
    }
    StringMap<int> picked;
    for (const auto& [card, count] : selection) {
        if (card && count >= 1) {
            // Adds to the count already there, so a card listed twice in the selection is summed
            // and not overwritten.
            chosen.Set(card->Id(), chosen.Get(card->Id(), 0) + count);
            picked.Set(card->Id(), picked.Get(card->Id(), 0) + count);
        }
    }
    inputs[slot] = chosen;
    if (requirementListPanel) {
        requirementListPanel->UpdateInputs(requirementIndex, picked);
    }
    CheckIfCanCompleteCraft();
    // From now on `OnCancelButtonClicked` asks before closing.
    cardsAddedAsInputs = true;
}

// Builds the filters that limit the selection to cards fitting the line. A condition the line does
// not set is left out, so a line with only a parallel id yields `parallel_id` and `is_award`, the
// latter being set in each case.
ValueMap FusionDetailController::PermanentFilters(const FusionRequirementModel& requirement) {
    ValueMap filters;
    if (!requirement.Id.isEmpty()) {
        filters.Set("parallel_id", ValueList{requirement.Id});
    }
    if (requirement.Tags && !requirement.Tags->isEmpty()) {
        filters.Set("tags", ValueMap{{"has_any", *requirement.Tags}});
    }
    // An empty list of years asks for no particular year, and is not sent as a list that nothing matches.
    if (requirement.Years && !requirement.Years->isEmpty()) {
        filters.Set("year", *requirement.Years);
    }
    filters.Set("is_award", false);
    return filters;
}

// Opens the selection and turns its callback into a result that can be awaited. The arguments come
// by value because a coroutine keeps its own copies of them while it is suspended.
Task<FusionDetailController::SelectionAnswer>
FusionDetailController::ShowSelectionScreen(ScenePopupData popupData, FusionDefinitionModelPtr recipe,
                                            int requirementIndex,
                                            std::optional<CollectibleSelection> selectedCollectibles) {
    // The popup port can be unset. Answering with an error at once matters, since without a popup
    // nothing would ever complete the wait at the end.
    if (!recipe || requirementIndex < 0 || requirementIndex >= recipe->FusionRequirements().size() ||
        !PopupPorts::ShowScenePopup) {
        co_return SelectionAnswer{std::nullopt, GeneralResponseCode::UNKNOWN_ERROR, "No requirement"};
    }
    const FusionRequirementModel requirement = recipe->FusionRequirements()[requirementIndex];
    const QString profileId = SignedInProfileId();
    CollectionInitializationData init("FUSION", profileId);
    auto creation = std::make_shared<CollectibleCreationData>();
    creation->AllowRotation = true;
    creation->ShowNotOwned =
        ConfigManager::Get(ConfigSection::Config, "MarkCraftingUnownedCollectibles", false);
    creation->LayerTypes = {LayerType::Count, LayerType::Status,     LayerType::Type,
                            LayerType::Need,  LayerType::Restricted, LayerType::Selection};
    init.collectibleCreationData = creation;
    const ValueMap filters = PermanentFilters(requirement);
    init.permanentFiltersDict = filters;
    init.defaultSortName = I2Loc::Get("Common/Duplicates");
    init.collectibleDetailMode = CollectibleDetail::CollectibleDetailModeData::Fusion;
    init.retainCategoryFilterKey = true;
    // Takes the larger of the screen's minimum and the number required, so a page can hold at
    // least as many cards as the player has to pick.
    init.pageCount = std::max(MIN_FUSION_PAGE_COUNT, requirement.NumRequired);

    auto scene = std::make_shared<Collection::CollectiblesSelectionSceneData>();
    scene->InitializationData = init;
    scene->DefaultCollectionModeIndex = 1;
    // The same number is given as the count and as the minimum, so the selection is set up for
    // exactly what the line requires.
    scene->SelectCount = requirement.NumRequired;
    scene->MinimumSelectCount = requirement.NumRequired;
    scene->NavigateBack = false;
    scene->UseImprovedView = true;
    if (selectedCollectibles && Collection::TotalCount(selectedCollectibles) >= 1) {
        scene->SelectedCollectibles = selectedCollectibles;
    }
    const int selectCount = requirement.NumRequired;
    // The callback captures values and not the controller, which is why it can be given an
    // unlimited lifetime.
    scene->OnAutoSelect = {
        Lifetime::Forever(),
        [filters, selectCount, profileId](Ref<Collection::CollectionController> grid,
                                          std::shared_ptr<CollectibleSelectionController> selection,
                                          CancellationToken token) -> Task<QList<CollectibleModelPtr>> {
            // Nothing is fetched when the line needs no cards or the player has already picked
            // enough.
            if (!grid || !selection || selectCount <= 0 || selection->GetSelectedCount() >= selectCount) {
                return Task<QList<CollectibleModelPtr>>::Completed({});
            }
            // The coroutine lambda captures nothing and receives everything as parameters.
            // Parameters are copied into the coroutine's frame, whereas captures live in the
            // lambda object, which is a temporary here and gone by the time the load resumes.
            return [](ValueMap filter, int count, QString profile, QString search,
                      std::shared_ptr<CollectibleSelectionController> picker,
                      CancellationToken cancel) -> Task<QList<CollectibleModelPtr>> {
                const auto cards = CollectibleManager::Instance();
                if (!cards) {
                    co_return {};
                }
                std::optional<CollectibleManager::CardPage> page;
                {
                    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
                    // A requirement for 20 cards fetches 20, and one for 600 fetches 500.
                    const int fetch = std::min(count, MostAutoSelected);
                    page = co_await cards->GetCollectiblesAsync(
                        filter, ValueList{ValueMap{{"duplicates", false}}}, "unlocked", search, profile, 1,
                        fetch, cancel);
                }
                // The token is checked again after the wait, so a selection closed during the load
                // is not filled afterwards.
                if (page && !cancel.IsCancelled() && !page->Cards.isEmpty()) {
                    QList<DisplayableItems::DisplayableItemModelPtr> items(page->Cards.cbegin(),
                                                                           page->Cards.cend());
                    picker->AutoSelect(items, count);
                }
                // The cards reach the selection through `AutoSelect`; the returned list is empty
                // on purpose and carries no result.
                co_return {};
            }(filters, selectCount, profileId, grid->Search(), selection, token);
        }};
    // Completed from two sides, by the screen's own answer or by cancellation. Whichever comes
    // first counts, and the `Try` form makes the later one harmless.
    const TaskCompletionSource<SelectionAnswer> answer;
    scene->OnComplete = {Lifetime::Forever(), [answer](const std::optional<CollectibleSelection>& selection,
                                                       GeneralResponseCode code, const QString& message) {
                             answer.TrySetResult(SelectionAnswer{selection, code, message});
                         }};
    // Cancelling the token supplies an answer of its own, so the wait below ends even if the
    // selection screen never reports back. The registration is a local and therefore lasts until
    // this coroutine finishes.
    const Registration cancelled =
        popupData.CancellationToken ? popupData.CancellationToken->Register([answer] {
            answer.TrySetResult(SelectionAnswer{std::nullopt, GeneralResponseCode::CANCELLED, "Cancelled"});
        })
                                    : Registration();
    // Comes last, after both ways of answering are in place, so an answer given straight away is
    // not lost.
    PopupPorts::ShowScenePopup(popupData, SceneNames::CollectiblesSelection(),
                               ScreenUrls::CollectiblesSelection, Value::Box(scene));
    co_return co_await answer.GetTask();
}

// Starts the craft either through a confirmation popup or directly, depending on configuration. In
// both cases the opener hears of it through `OnCraftStartedCallback`, and only after success.
Task<> FusionDetailController::OnCraftButtonClicked() {
    if (!data || !data->Model) {
        co_return;
    }
    // The opener may veto the craft. A callback that gives no value counts as a refusal, while
    // having no callback at all lets the craft go on.
    if (data->OnTryCraftCallback && !data->OnTryCraftCallback(data->Model).value_or(false)) {
        co_return;
    }
    if (confirmFusionPopupCancellationTokenSource) {
        confirmFusionPopupCancellationTokenSource->Cancel();
        confirmFusionPopupCancellationTokenSource.reset();
    }
    // An unset slot becomes an empty map and is not skipped, so positions in `sent` stay equal to
    // slot numbers: with slots 0 and 2 filled, the list still has three entries.
    QList<StringMap<int>> sent;
    for (const std::optional<StringMap<int>>& slot : inputs) {
        sent.append(slot.value_or(StringMap<int>()));
    }
    if (ConfigManager::Get(ConfigSection::UI, "ConfirmFusion", false) && PopupPorts::ShowScenePopup) {
        const CancellationSource confirmation;
        confirmFusionPopupCancellationTokenSource = confirmation;
        auto confirm = std::make_shared<FusionConfirmInitData>();
        confirm->Model = data->Model;
        confirm->Inputs = sent;
        // The confirmation popup reports the outcome here, tied to this controller as owner.
        // Success is passed on to the opener, and the popup is then closed through its token
        // whatever the code was.
        confirm->OnComplete =
            OwnedCallback<bool, GeneralResponseCode, const std::shared_ptr<FusionInstanceDTO>&,
                          const std::optional<FusionProgressMap>&>(
                this,
                [this](bool, GeneralResponseCode code, const std::shared_ptr<FusionInstanceDTO>& instance,
                       const std::optional<FusionProgressMap>& progress) {
                    // `data` is tested again because this runs later than the check at the top of
                    // the method.
                    if (code == GeneralResponseCode::SUCCESS && data) {
                        data->OnCraftStartedCallback(instance, progress);
                    }
                    if (confirmFusionPopupCancellationTokenSource) {
                        confirmFusionPopupCancellationTokenSource->Cancel();
                        confirmFusionPopupCancellationTokenSource.reset();
                    }
                });
        ScenePopupData popup;
        popup.CancellationToken = confirmation.Token();
        popup.SettingsKey = SceneNames::FusionConfirm();
        popup.MinMargin = 1300;
        popup.MaxMargin = 1300;
        popup.KeepActivePopupSettings = false;
        popup.AllowClose = false;
        popup.ShowBackButton = false;
        popup.ShowDragBottom = false;
        popup.ForceCloseAnimation = true;
        PopupPorts::ShowScenePopup(popup, SceneNames::FusionConfirm(), ScreenUrls::FusionConfirm,
                                   Value::Box(confirm));
        co_return;
    }
    const auto manager = FusionManager::Instance();
    if (!manager) {
        co_return;
    }
    // Declared outside the block so that the loading screen ends before the opener is told about
    // the new craft.
    FusionManager::StartResult started;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        started = co_await manager->StartCraftAsync(data->Model->CraftingDefinitionId(), sent);
    }
    if (started.Success && data) {
        data->OnCraftStartedCallback(started.fusionInstanceDto, started.progress);
    }
}

// Leaves at once when no cards have been added, and otherwise asks first. Only the confirm button
// closes the screen; the cancel button has an empty handler, so the screen and its picks stay as
// they are.
void FusionDetailController::OnCancelButtonClicked() {
    if (!data) {
        return;
    }
    if (!cardsAddedAsInputs) {
        data->CloseCallback();
        return;
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get("Cards/MSG_SURE_TO_CANCEL_COLLECTIBLES_ADDING"), std::nullopt,
                            I2Loc::Get("Common/Confirm"), I2Loc::Get("Common/Cancel"),
                            PopupCallback(this,
                                          [this] {
                                              // The answer arrives after this method has returned,
                                              // so `data` is checked afresh before its callback is
                                              // used.
                                              if (data) {
                                                  data->CloseCallback();
                                              }
                                          }),
                            PopupCallback(this, [] {}));
    }
}

} // namespace Vexlin::Fusion
