/*
 * Shows the crafting hub as a list of sets, each holding rows of recipes, along with the
 * confirmation panel and the filter menu. Models travel down: the hub's Init hands sets to cells,
 * and each cell hands recipes to its rows. Button presses travel up as craft events, from row to
 * set to hub, where a skip first passes a gem check and a popup. Rows and cells are reused for
 * other models, so Show must set everything that depends on the model. The hub keeps a map from
 * set id to cell, which lets it refresh cells in place instead of rebuilding the list.
 */
#include "features/crafting/presentation/CraftingHubViews.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/CollectionListController.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/redemption/presentation/panel/RedeemableItemViewData.h"
#include "features/store/presentation/counts/CollectibleCountPanel.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/choices/DropdownPopup.h"
#include "ui/popups/info/CraftingRequirementsPopup.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/widgets/buttons/HighlightToggle.h"
#include "ui/widgets/meters/ComplexMeter.h"
#include "ui/widgets/meters/TimerView.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::Crafting {

using Collectibles::CollectibleModelPtr;
using Models::CraftingDefinitionModel;
using Redemption::RedeemableItemViewData;
using Kind = Redemption::RedeemableItemData::Type;

// Forwarding

void CraftEvents::Forward(QObject* owner, CraftEvents& from) {
    // Each handler is registered under the owner, not under this object, because Unforward finds
    // them again by that owner.
    from.CraftSkipped.Add(owner, [this](const QString& id, int cost) { CraftSkipped.Raise(id, cost); });
    from.CraftStarted.Add(owner, [this](const QString& id) { CraftStarted.Raise(id); });
    from.CraftClaimed.Add(owner, [this](const QString& id, bool again) { CraftClaimed.Raise(id, again); });
    from.CraftClaimable.Add(owner, [this](const QString& id) { CraftClaimable.Raise(id); });
}

// Removes whatever the owner has on these four events, not just what Forward added. The hub relies
// on this: it connects its cells by hand in OnViewAdded and still disconnects them here.
void CraftEvents::Unforward(QObject* owner, CraftEvents& from) {
    from.CraftSkipped.RemoveAll(owner);
    from.CraftStarted.RemoveAll(owner);
    from.CraftClaimed.RemoveAll(owner);
    from.CraftClaimable.RemoveAll(owner);
}

// The recipe row

void CraftingItemComponent::Awake() {
    Component::Awake();
    startCraftButton->Clicked.Add(this, &CraftingItemComponent::RaiseStarted);
    // The cost is worked out at the moment of the press, since it is the current cost and the text
    // on the row may be older.
    skipButton->Clicked.Add(this, [this] {
        if (craftingDefinition) {
            CraftSkipped.Raise(craftingDefinition->Id(), craftingDefinition->CalculateCurrentSkipCost());
        }
    });
    // Whether the recipe can be crafted again is read before the claim is raised and travels with
    // it.
    claimButton->Clicked.Add(this, [this] {
        if (craftingDefinition) {
            CraftClaimed.Raise(craftingDefinition->Id(), craftingDefinition->CanCraftAgain());
        }
    });
    if (enhanceablePanel) {
        enhanceablePanel->OnMaximize.Add(this, &CraftingItemComponent::OnExpandStarted);
        enhanceablePanel->OnMinimizeComplete.Add(this, &CraftingItemComponent::OnCollapseCompleted);
    }
}

// Empties the count panel and the row's data before the base class tears the component down.
void CraftingItemComponent::OnDestroy() {
    progressCountPanel->Clear();
    collectibleCountPanelData.clear();
    Component::OnDestroy();
}

// Shared by the row's start button and the fuse button of the requirements popup, so both raise
// the same event.
void CraftingItemComponent::RaiseStarted() {
    if (craftingDefinition) {
        CraftStarted.Raise(craftingDefinition->Id());
    }
}

// Parallels, tags and years count once each however many they hold, while card definitions count
// one by one. Two parallels, one tag, no years and three definitions give 1 + 1 + 0 + 3 = 5. The
// result picks the plural form of the header.
int CraftingItemComponent::RequirementCount(const CraftingDefinitionModel& craft) {
    const int kinds = int(!craft.RecipeParallels().isEmpty()) + int(!craft.RecipeTags().isEmpty()) +
                      int(!craft.RecipeYears().isEmpty());
    const auto& definitions = craft.RecipeDefinitions();
    return kinds + (definitions ? definitions->Count() : 0);
}

// Having exactly the required number counts as met. With no met colour set, both colours fall back
// to defaults: 3 of 5 is white and 5 of 5 is green, and notMet is ignored.
QColor CraftingItemComponent::InputCountColor(int owned, int required, const QColor& met,
                                              const QColor& notMet) {
    if (met == UnsetColor) {
        return owned < required ? QColor::fromRgbF(1, 1, 1, 1) : QColor::fromRgbF(0, 1, 0, 1);
    }
    return owned < required ? notMet : met;
}

void CraftingItemComponent::Show(const CraftingDefinitionModelPtr& model, bool isExpired,
                                 const QString& cacheTag) {
    if (!model) {
        return;
    }
    collectiblesCacheTag = cacheTag;
    const auto& definitions = model->RecipeDefinitions();
    showCraftRequirements = definitions && !definitions->IsEmpty();
    localizedRemainingUsesPrefix = I2Loc::Get("Crafting/REMAINING_USES");
    localizedCraftingTimerPrefix = I2Loc::Get("Crafting/COLLECT_IN");
    requirementHeaderText.SetText(I2Loc::GetPlural("Crafting/REQUIREMENTS_PLURAL", RequirementCount(*model)));
    rewardHeaderText.SetText(
        I2Loc::GetPlural("Crafting/REWARD_PLURAL", model->Redeemable().NumUniqueItems()));
    // Collapses the row only the first time it is shown, so a later refresh keeps the row as the
    // user left it.
    if (!collapsedOnce && enhanceablePanel) {
        collapsedOnce = true;
        enhanceablePanel->Minimize();
    }
    // From here on the helpers dereference craftingDefinition without a check, so it must be set
    // before any of them runs.
    craftingDefinition = model;
    isCraftingExpired = isExpired;
    // Named after its craft, so that a row can be found among the others; no slash, which paths split at.
    Object()->SetName("CraftingRecipe:" + model->Id());
    FillNameAndUses();
    EvaluateState();
    // Must run before ShowProgressCountPanel below, which displays the rows collected here.
    InitRequirementsData();
    // Not awaited: the reward fills in later, while the rest of the row is laid out at once.
    InitRedeemableData();
    // Without an expandable area everything shows as if it were open.
    const bool open = !enhanceablePanel || !enhanceablePanel->Minimized();
    ShowProgressCountPanel(showCraftRequirements && (progressCountAlwaysVisible || open));
    ShowRewardList(open || redeemableCountAlwaysVisible);
}

void CraftingItemComponent::Hide() {
    // Does nothing to a row that is already collapsed. Otherwise the panels are emptied at once by
    // a direct call, without relying on the end of the collapse, since the set may destroy the row
    // right after Hide.
    if (enhanceablePanel && !enhanceablePanel->Minimized()) {
        enhanceablePanel->Minimize();
        OnCollapseCompleted();
    }
}

void CraftingItemComponent::FillNameAndUses() {
    craftingTitleText->SetText(craftingDefinition->Name());
    // An allowance below 1 shows no remaining uses. With 3 allowed and 2 left, the prefix is
    // followed by 2.
    if (craftingDefinition->NumCraftsAllowed() >= 1) {
        remainingUsesText.SetActive(true);
        remainingUsesText.SetText(localizedRemainingUsesPrefix +
                                  QString::number(craftingDefinition->CurrentCraftsRemaining()));
    } else {
        remainingUsesText.SetActive(false);
    }
}

// Picks one state for the row, in order of priority: locked, crafting, claimable, another running
// state, too few cards, ready to start. Every marker goes off first, because a reused row may
// still show those of its previous state.
void CraftingItemComponent::EvaluateState() {
    for (const auto* marker :
         {&lockedIndicator, &startCraftIndicator, &craftingIndicator, &claimableIndicator, &lockedRoot,
          &requirementProgressRoot, &startCraftRoot, &craftingRoot, &claimRoot}) {
        marker->SetActive(false);
    }
    const CraftingDefinitionModel& craft = *craftingDefinition;
    const CurrentCraftModelPtr& run = craft.CurrentCraftModel();
    // A run that exists but has not started is treated like no run, so the row falls through to
    // the checks on owned cards.
    const bool running = run && !run->NotStarted();
    if (craft.IsLocked) {
        lockedIndicator.SetActive(true);
        lockedRoot.SetActive(true);
    } else if (running && craft.IsCrafting()) {
        craftingIndicator.SetActive(true);
        craftingRoot.SetActive(true);
        skipButton.SetActive(craft.CanSkip());
        // The cost is asked for only when skipping is possible; otherwise the button that carries
        // it is hidden.
        if (craft.CanSkip()) {
            skipCostText.SetText(QString::number(craft.CalculateCurrentSkipCost()));
        }
        // When the time is up, the listeners hear first that the craft is claimable, then the row
        // works out its state again to leave the crafting display. The definition is read at that
        // moment, not captured, so the callback acts for the recipe the row then holds.
        craftingTimer->StartTimer(craft.CurrentTimeRemaining(), localizedCraftingTimerPrefix, {}, {},
                                  OwnedCallback(this, [this] {
                                      if (!craftingDefinition) {
                                          return;
                                      }
                                      CraftClaimable.Raise(craftingDefinition->Id());
                                      EvaluateState();
                                  }));
    } else if (running && craft.IsClaimable()) {
        claimableIndicator.SetActive(true);
        claimRoot.SetActive(true);
    } else if (running) {
        // A run in a state of its own shows no state.
    } else if (const auto progress = craft.Progress(); progress.OwnedCount < progress.Required) {
        lockedIndicator.SetActive(true);
        requirementProgressRoot.SetActive(true);
        requirementProgressMeter->SetProgress(progress.OwnedCount, progress.Required);
    } else {
        startCraftIndicator.SetActive(true);
        startCraftRoot.SetActive(true);
        // In an expired set the start button still shows but cannot be pressed.
        startCraftButton.SetInteractable(!isCraftingExpired);
    }
}

// Builds two lists side by side: entries for the input summary and count rows for the expandable
// panel. Both start anew at each call, so showing another recipe leaves nothing of the last one.
void CraftingItemComponent::InitRequirementsData() {
    collectibleCountPanelData.clear();
    Redemption::RedeemableItemPanel::ItemList entries;
    const CraftingDefinitionModel& craft = *craftingDefinition;
    // One action shared by whichever entry carries the info button; it opens the popup with the
    // full requirements.
    const RedeemableItemViewData::Action info(this, [this] { ShowRequirementsPopup(); });
    const QStringList& parallels = craft.RecipeParallels();
    const int tags = static_cast<int>(craft.RecipeTags().size());
    const int years = static_cast<int>(craft.RecipeYears().size());
    for (qsizetype at = 0; at < parallels.size(); ++at) {
        const bool last = at == parallels.size() - 1;
        // Only the last parallel gets the info button, and only if there is more to tell than that
        // one entry shows. One parallel alone gives 1 + 0 and no button; one parallel with one
        // year gives 1 + 1 and the button.
        const bool withInfo = last && (parallels.size() + years > 1 || tags > 0);
        entries.append(std::make_shared<RedeemableItemViewData>(
            Kind::Parallel, parallels[at], 1, RedeemableItemViewData::Layers{},
            withInfo ? info : RedeemableItemViewData::Action()));
        auto row = std::make_shared<Store::CollectibleCountPanelData>();
        row->ParallelId = parallels[at];
        row->CurrentCount = craft.OwnedParallels().Get(parallels[at]).NumNeeded;
        row->TotalCount = craft.RecipeModel().RecipeInputModel().NumRequired();
        collectibleCountPanelData.append(row);
    }
    const auto& definitions = craft.RecipeDefinitions();
    const bool hasDefinitions = definitions && !definitions->IsEmpty();
    if (hasDefinitions) {
        const RedeemableItemViewData::Layers layers =
            inputSummary ? inputSummary->GetLayerTypes() : RedeemableItemViewData::Layers{};
        int at = 0;
        for (const auto& [cardId, needed] : *definitions) {
            // The counter is raised before the comparison, so it runs from 1 and equals the count
            // on the last definition.
            const bool last = ++at == definitions->Count();
            // Among definitions a single year does not bring the info button; it takes two years
            // or at least one tag.
            const bool withInfo = last && (tags > 0 || years > 1);
            entries.append(std::make_shared<RedeemableItemViewData>(
                Kind::Collectible, cardId, 1, layers, withInfo ? info : RedeemableItemViewData::Action()));
            auto row = std::make_shared<Store::CollectibleCountPanelData>();
            row->ItemId = cardId;
            row->CurrentCount = craft.OwnedDefinitions().Get(cardId);
            row->TotalCount = needed;
            collectibleCountPanelData.append(row);
        }
    }
    if (hasDefinitions && !parallels.isEmpty()) {
        VELog::LogError("We have both collectibles and parallels! THIS SHOULD NOT BE HAPPENING WEEEEOOOO "
                        "WEEEOOOO WEEEOOO");
    }
    // A recipe with neither parallels nor definitions still needs a way to its requirements, so a
    // single info entry stands in and opens the popup.
    if (entries.isEmpty()) {
        entries.append(std::make_shared<RedeemableItemViewData>(Kind::CraftInfo, QString(), 1,
                                                                RedeemableItemViewData::Layers{}, info));
    }
    if (inputSummary) {
        inputSummary->Init(entries, true, collectiblesCacheTag);
    }
    const auto progress = craft.Progress();
    numberInputsText.SetText(Format("{0} / {1}", progress.OwnedCount, progress.Required));
    numberInputsText->SetColor(InputCountColor(progress.OwnedCount, progress.Required, requirementsMetColor,
                                               requirementsNotMetColor));
}

Task<> CraftingItemComponent::InitRedeemableData() {
    if (!outputSummary || !craftingDefinition) {
        co_return;
    }
    // Holds the recipe and its reward for the whole coroutine, because the row's own pointer can
    // change during the wait.
    const CraftingDefinitionModelPtr craft = craftingDefinition;
    const auto reward = std::make_shared<const Redemption::Redeemable>(craft->Redeemable());
    const int unique = reward->NumUniqueItems();
    const auto& definitions = craft->RecipeDefinitions();
    // The expand button appears only when opening the row would reveal something: several reward
    // items that may be shown, or card definitions with their counts.
    if (enhanceablePanel) {
        enhanceablePanel->ChangeButtonVisibility((unique > 1 && craft->ShowReward()) ||
                                                 (definitions && !definitions->IsEmpty()));
    }
    if (!craft->ShowReward()) {
        outputSummary->Object()->SetActive(false);
        hiddenReward.SetActive(true);
        co_return;
    }
    outputSummary->Object()->SetActive(true);
    hiddenReward.SetActive(false);
    // The text beside the summary describes a single reward item; with several it is hidden and
    // the method stops after the load.
    numberOutputsText.SetActive(unique == 1);
    const std::optional<Redemption::RedeemableItemPanel::ItemList> shown =
        co_await outputSummary->InitAsync(reward, true, collectiblesCacheTag);
    // The row may show another recipe by the time the reward has loaded.
    if (unique != 1 || craftingDefinition != craft) {
        co_return;
    }
    Redemption::RedeemableItemPanel& panel = *outputSummary;
    TextItem& outputs = *numberOutputsText;
    switch (reward->CurrentRedeemableType()) {
    case Redemption::Redeemable::RedeemableType::Collectible: {
        const auto& cards = panel.CollectibleModels();
        // The text shows only if the load succeeded and gave exactly one card that is not null,
        // since the name comes from that card.
        outputs.Object()->SetActive(shown && cards.size() == 1 && cards.front());
        if (cards.size() == 1 && cards.front()) {
            outputs.SetText(cards.front()->FullName());
        }
        break;
    }
    case Redemption::Redeemable::RedeemableType::Customization: {
        const auto& avatars = panel.AvatarDefinitions();
        outputs.Object()->SetActive(shown && avatars.size() == 1 && avatars.front());
        if (avatars.size() == 1 && avatars.front()) {
            outputs.SetText(avatars.front()->Name());
        }
        break;
    }
    default:
        // Other reward types need no loaded model; a single reward of 500 simply reads "500".
        outputs.SetText(QString::number(reward->QuantityOfSingleRedeemable()));
        break;
    }
}

void CraftingItemComponent::ShowRewardList(bool show) {
    // A reward that must not be shown keeps its panel closed whatever the caller asks for, so
    // callers need not check this themselves.
    if (!craftingDefinition || !craftingDefinition->ShowReward()) {
        redeemableRewardExpandPanel.SetActive(false);
        return;
    }
    redeemableRewardExpandPanel.SetActive(show);
    if (show) {
        redeemableItemPanel->Init(
            std::make_shared<const Redemption::Redeemable>(craftingDefinition->Redeemable()), true,
            collectiblesCacheTag);
    }
}

void CraftingItemComponent::ShowProgressCountPanel(bool show) {
    progressCountPanelRoot.SetActive(show);
    if (show) {
        progressCountPanel->InitAsync(collectibleCountPanelData, true, collectiblesCacheTag);
    }
}

void CraftingItemComponent::OnExpandStarted() {
    ShowProgressCountPanel(showCraftRequirements && !progressCountAlwaysVisible);
    if (!redeemableCountAlwaysVisible) {
        ShowRewardList(true);
    }
}

void CraftingItemComponent::OnCollapseCompleted() {
    if (!progressCountAlwaysVisible) {
        progressCountPanel->Clear();
    }
    // Empties only the panel that collapsing hides; one that is always visible has to keep its
    // content.
    if (!redeemableCountAlwaysVisible) {
        redeemableItemPanel->Clear(false);
    }
}

void CraftingItemComponent::ShowRequirementsPopup() {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups || !craftingDefinition) {
        return;
    }
    const CraftingDefinitionModel& craft = *craftingDefinition;
    QStringList rarities;
    const auto cards = Collectibles::CollectibleManager::Instance();
    for (const QString& id : craft.RecipeParallels()) {
        const auto parallel = cards ? cards->GetParallel(id) : nullptr;
        // Falls back to the raw id when the parallel or the card manager is not available, so the
        // list never loses an entry.
        rarities.append(parallel ? parallel->Name() : id);
    }
    CraftingRequirementsPopupData data;
    data.Title = craft.Name();
    data.NumOwned = craft.Progress().OwnedCount;
    data.NumRequired = craft.Progress().Required;
    data.RarityText = rarities.join(" , ");
    data.SearchText = craft.RecipeTags().join(", ");
    data.YearText = craft.RecipeYears().join(", ");
    data.NumYears = static_cast<int>(craft.RecipeYears().size());
    data.OnFusePressed = OwnedCallback(this, [this] { RaiseStarted(); });
    data.IsLocked = craft.IsLocked;
    // Says only that no run is under way or waiting to be claimed; the number of owned cards goes
    // separately in NumOwned and NumRequired.
    data.IsCraftable = !craft.IsCrafting() && !craft.IsClaimable();
    popups->InstantiateCraftingRequirementsPopup(data);
}

// The set cell

void CraftingSetComponent::Awake() {
    Component::Awake();
    localizedSetTimerPrefix = I2Loc::Get("Common/Expires In");
}

// Works on a copy, so the set keeps its full list. An expired set shows only recipes with a run in
// progress or ready to claim, which lets the user still collect what was started.
QList<CraftingDefinitionModelPtr>
CraftingSetComponent::RecipesToShow(Models::CraftingSetDefinitionModel& set) {
    QList<CraftingDefinitionModelPtr> recipes = set.CraftingDefinitionModels();
    if (set.IsExpiredNow()) {
        recipes.removeIf([](const CraftingDefinitionModelPtr& craft) {
            return !craft || (!craft->IsClaimable() && !craft->IsCrafting());
        });
    }
    return recipes;
}

void CraftingSetComponent::Show(const CraftingSetDefinitionModelPtr& model, const QString& cacheTag) {
    setModel = model;
    collectiblesCacheTag = cacheTag;
    if (!setModel) {
        return;
    }
    const std::optional<DateTime> expiry = setModel->ExpirationDate();
    // The countdown runs only towards a time still ahead; a set without an expiry, or past it,
    // shows no timer.
    if (expiry && *expiry > Clock::UtcNow()) {
        setTimer.SetActive(true);
        setTimer->StartTimer(*expiry, localizedSetTimerPrefix);
    } else {
        setTimer.SetActive(false);
    }
    setTitle->SetText(setModel->Title());
    const QList<CraftingDefinitionModelPtr> recipes = RecipesToShow(*setModel);
    const bool expired = setModel->IsExpiredNow();
    // Matches the number of rows to the recipes before the loop below fills them.
    RecycleItemViews(static_cast<int>(recipes.size()));
    noCraftRoot.SetActive(recipes.isEmpty());
    // Bounded by both lists, because there are fewer rows than recipes when a row could not be
    // created.
    for (qsizetype at = 0; at < recipes.size() && at < itemViews.size(); ++at) {
        if (itemViews[at]) {
            itemViews[at]->Show(recipes[at], expired, collectiblesCacheTag);
        }
    }
}

// Adds or removes rows at the end, so the remaining ones are reused: from 5 rows to 3 the last two
// go, and the first three are only given new recipes.
void CraftingSetComponent::RecycleItemViews(int newCount) {
    if (newCount == itemViews.size()) {
        return;
    }
    if (newCount == 0) {
        for (const Ref<CraftingItemComponent>& row : itemViews) {
            if (row) {
                // Forwarding ends before the row is destroyed, so no event from a departing row
                // reaches the set.
                Unforward(this, *row);
                Destroy(row->Object());
            }
        }
        itemViews.clear();
        return;
    }
    while (itemViews.size() < newCount) {
        const Ref<CraftingItemComponent> row =
            craftingItemTemplate.Instantiate<CraftingItemComponent>(itemsParent.GetRef());
        // Stops at the first failure; trying again would keep this loop going for as long as the
        // template yields nothing.
        if (!row) {
            return;
        }
        row->Object()->SetActive(true);
        itemViews.append(row);
        Forward(this, *row);
    }
    while (itemViews.size() > newCount) {
        const Ref<CraftingItemComponent> row = itemViews.takeLast();
        if (row) {
            Unforward(this, *row);
            row->Hide();
            Destroy(row->Object());
        }
    }
}

void CraftingSetComponent::Hide() {
    for (const Ref<CraftingItemComponent>& row : itemViews) {
        if (row) {
            row->Hide();
        }
    }
}

// The hub list

void CraftingHubController::Awake() {
    RecyclePooledScrollView::Awake();
    noCraftsRoot.SetActive(false);
}

// Decides whether the cells can be refreshed in place. That needs the same sets in the same order:
// A, B followed by B, A is rebuilt because the ids differ at index 0. A recipe with its uses spent
// also asks for a rebuild.
bool CraftingHubController::NeedsRebuild(const QList<CraftingSetDefinitionModelPtr>& shown,
                                         const QList<CraftingSetDefinitionModelPtr>& next,
                                         bool forceRefreshUI, bool hasCells) {
    if (forceRefreshUI || !hasCells || shown.size() != next.size()) {
        return true;
    }
    for (qsizetype at = 0; at < next.size(); ++at) {
        if (!shown[at] || !next[at] || shown[at]->SetId() != next[at]->SetId()) {
            return true;
        }
    }
    // The loop above has returned for any null set, so the sets can be dereferenced here; a recipe
    // may still be null and is checked.
    return std::ranges::any_of(next, [](const CraftingSetDefinitionModelPtr& set) {
        return std::ranges::any_of(
            set->CraftingDefinitionModels(),
            [](const CraftingDefinitionModelPtr& craft) { return craft && craft->CraftUsesDepleted(); });
    });
}

void CraftingHubController::Init(const QList<CraftingSetDefinitionModelPtr>& orderedSetList,
                                 const StringMap<CurrentCraftModelPtr>& currentCraftModels,
                                 bool forceRefreshUI, const QString& cacheTag, const QString& craftId) {
    collectiblesCacheTag = cacheTag;
    ToggleNoCraftsMessage(orderedSetList.isEmpty());
    // Compares against the list now on screen, so this must come before orderedSets is replaced.
    if (NeedsRebuild(orderedSets, orderedSetList, forceRefreshUI, !idToSetViewDict.IsEmpty())) {
        // The new list has to be in place before Show, because OnViewAdded looks up each cell's
        // set in it by index.
        orderedSets = orderedSetList;
        currentCraftModelsDict = currentCraftModels;
        Show(static_cast<int>(orderedSets.size()));
    } else {
        orderedSets = orderedSetList;
        currentCraftModelsDict = currentCraftModels;
        for (const CraftingSetDefinitionModelPtr& set : orderedSets) {
            // A set without an entry in the map has no cell to refresh and is passed over;
            // OnViewAdded gives it the current model once it gets one.
            if (const Ref<CraftingSetComponent>* cell = idToSetViewDict.Find(set->SetId()); cell && *cell) {
                (*cell)->Show(set, collectiblesCacheTag);
            }
        }
    }
    ToggleNoCraftsMessage(orderedSetList.isEmpty());
    ScrollToCraft(craftId);
}

void CraftingHubController::ToggleNoCraftsMessage(bool show) {
    noCraftsRoot.SetActive(show);
}

void CraftingHubController::ScrollToCraft(const QString& craftId) {
    // The jump happens once. The flag is set only after a match, so when the id is not in this
    // list a later Init can still scroll to it.
    if (craftId.trimmed().isEmpty() || scrolledToCraftOnInit) {
        return;
    }
    for (qsizetype at = 0; at < orderedSets.size(); ++at) {
        if (orderedSets[at] && orderedSets[at]->SetId() == craftId) {
            if (const Ref<RecycleScrollView> list = GetScrollView()) {
                list->ScrollContentToCell(static_cast<int>(at));
            }
            scrolledToCraftOnInit = true;
            return;
        }
    }
}

void CraftingHubController::OnViewAdded(const Ref<CraftingSetComponent>& cell, int index) {
    if (!cell) {
        return;
    }
    if (index < 0 || index >= orderedSets.size()) {
        VELog::LogError(
            Format("\nCraftingHubController:OnCellAdded - SetView doesn't exist in OrderedSets at "
                   "index: {0}",
                   index));
        return;
    }
    // Connected by hand rather than with Forward, since a skip must go through OnSkipRequested
    // while the other three pass straight on.
    cell->CraftSkipped.Add(this, &CraftingHubController::OnSkipRequested);
    cell->CraftStarted.Add(this, [this](const QString& id) { CraftStarted.Raise(id); });
    cell->CraftClaimed.Add(this, [this](const QString& id, bool again) { CraftClaimed.Raise(id, again); });
    cell->CraftClaimable.Add(this, [this](const QString& id) { CraftClaimable.Raise(id); });
    // The map entry comes from the same index as the model shown, so the id always leads to the
    // cell that displays that set.
    cell->Show(orderedSets[index], collectiblesCacheTag);
    idToSetViewDict.Set(orderedSets[index]->SetId(), cell);
}

void CraftingHubController::OnViewRemoved(const Ref<CraftingSetComponent>& cell, int index) {
    if (!cell) {
        return;
    }
    // Disconnects first, so nothing raised while the cell is being hidden reaches the hub.
    Unforward(this, *cell);
    cell->Hide();
    if (cell->SetModel()) {
        // The id comes from the cell's own model, not from the index, because Init may already
        // have put a new list in orderedSets.
        idToSetViewDict.Remove(cell->SetModel()->SetId());
    } else {
        VELog::LogError(
            Format("\nCraftingHubController:OnCellRemoved - SetView doesn't exist in OrderedSets at "
                   "index: {0}",
                   index));
    }
}

void CraftingHubController::OnViewUpdated(const Ref<CraftingSetComponent>& cell, int index) {
    if (!cell || index < 0 || index >= orderedSets.size()) {
        return;
    }
    // The old id has to leave the map before Show gives the cell another model; afterwards it
    // could no longer be read from the cell, and the old entry would point to the wrong set.
    if (cell->SetModel()) {
        idToSetViewDict.Remove(cell->SetModel()->SetId());
    }
    cell->Show(orderedSets[index], collectiblesCacheTag);
    idToSetViewDict.Set(orderedSets[index]->SetId(), cell);
}

// Stands between the cell's skip button and the hub's own event: a skip is passed on only after
// the gem check and the user's consent.
void CraftingHubController::OnSkipRequested(const QString& craftId, int cost) {
    const CurrentCraftModelPtr run = currentCraftModelsDict.Get(craftId);
    const TimeSpan remaining = run ? run->TimeRemaining() : TimeSpan();
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    const auto profile = Profile::ProfileManager::CurrentProfile();
    // No profile counts as no gems, so any cost above zero leads to the purchase popup.
    const int gems = profile ? profile->Gems() : 0;
    // Asks for the shortfall alone: a cost of 30 with 20 gems offers 10. Having exactly the cost
    // is enough to go on.
    if (gems < cost) {
        popups->InstantiateGetMoreCurrencyPopup(cost - gems, CurrencyType::Gems,
                                                PopupManager::CurrencyExpenseType::PURCHASE);
        return;
    }
    popups->Instantiate(I2Loc::Get("Common/SkipCraftingMessage", {cost, "PURCHASE"}),
                        I2Loc::Get("Common/SkipCraftingTitle"), I2Loc::Get("Common/Ok"),
                        I2Loc::Get("Common/Cancel"),
                        PopupCallback(this,
                                      [this, craftId, cost, remaining] {
                                          if (remaining >= TimeSpan::FromSeconds(1)) {
                                              CraftSkipped.Raise(craftId, cost);
                                          }
                                      }),
                        PopupCallback(this, [] {}));
}

// The confirmation panel

void CraftingConfirmationPanel::Awake() {
    Component::Awake();
    cancelButton->Clicked.Add(this, [this] { OnCancel.Raise(); });
    // Reads the fields when pressed, so it confirms what the latest Init stored.
    confirmButton->Clicked.Add(this, [this] { OnConfirm.Raise(collectibles, craftId); });
    // Created once here and reused by each Init, which passes the data controller on to the list.
    collectibleDataController.instanceController =
        std::make_shared<Collectibles::CollectibleInstanceController>();
}

void CraftingConfirmationPanel::Init(const CraftingDefinitionModelPtr& craft,
                                     const QList<CollectibleModelPtr>& selectedCollectibles) {
    // A missing craft gives an empty id instead of failing; the cards are listed all the same.
    craftId = craft ? craft->Id() : QString();
    collectibles = selectedCollectibles;
    auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
    creation->LayerTypes = {DisplayableItems::LayerType::Type, DisplayableItems::LayerType::Restricted};
    const auto profiles = Profile::ProfileManager::Instance();
    const Collection::CollectionListInitializationData list(
        profiles ? profiles->ProfileId() : QString(), Collection::NoScrollPosition,
        CollectibleDetail::CollectibleDetailModeData::Fusion);
    collectionList->Init(collectibles, creation, list, collectibleDataController);
}

// The filter menu

void CraftingSortFilterMenu::Awake() {
    Component::Awake();
    // The position of a label is the index that picks from Options below, so the two must keep the
    // same order.
    const QStringList labels{I2Loc::Get("Crafting/FILTER_ALL"), I2Loc::Get("Crafting/FILTER_CLAIMABLE"),
                             I2Loc::Get("Crafting/FILTER_IN_PROGRESS")};
    craftingFilterDropdown->SetOptions(DropdownPopupData(labels, 0));
    craftingFilterDropdown->OnValueChanged.Add(this, [this](int index) {
        // An index outside Options is ignored and leaves the filter as it is.
        if (index >= 0 && index < Options.size()) {
            UpdateSortFilter.Raise(Options[index]);
        }
    });
}

void CraftingSortFilterMenu::HighlightFilter(bool highlight) {
    sortFilterHighlight->SetHighlightState(highlight);
}

} // namespace Vexlin::Crafting
