/*
 * Shows one party's half of a trade and lets the user change its cards and, in a bulk trade, the
 * number of copies. Initialize stores the side and the trade, then picks a slot layout and either
 * shows the cards or opens the picker. Picks come back through the picker's callbacks and leave as
 * events. An accepted pick is never written into `data` here: the host has to call Initialize with
 * the new side before it counts as this side's cards. The slot panel, the picker and the count
 * text share one selection controller, while the copies of a bulk trade live apart in `bulkCount`.
 */
#include "features/trade/presentation/table/TradeSideTableController.h"

#include "cards/collectibles/CollectibleInstanceController.h"
#include "cards/panels/CollectibleSlotPanel.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/AppSettings.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/collection/presentation/selection/CollectiblesSelectionPopupController.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "ui/enhanceables/Enhanceable.h"

#include <algorithm>

namespace Vexlin::Trade {
namespace {

using Collectibles::CollectibleModelPtr;
using Collectibles::CollectibleSlotPanel;
using DisplayableItems::LayerType;

// Empty when there is no profile manager.
QString SignedInId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

DisplayableItems::DisplayableItemSelectionController::Selection AsSelection(const TradeSide& side) {
    DisplayableItems::DisplayableItemSelectionController::Selection selection;
    for (const auto& [card, count] : side) {
        selection.append({card, count});
    }
    return selection;
}

// Drops the counts the side had: {A: 4, B: 2} at 1 becomes {A: 1, B: 1}. The order of the cards
// stays.
TradeSide EveryCardAt(const TradeSide& side, int count) {
    TradeSide result;
    for (const auto& entry : side) {
        result.append({entry.first, count});
    }
    return result;
}

/// Award cards first, then by parallel, printed count, active count, name and id.
TradeSide Ordered(TradeSide side) {
    // The comparison dereferences both cards, so a side must not hold a null model. The sort is
    // not stable: cards that compare equal may change places.
    std::ranges::sort(side, [](const auto& a, const auto& b) {
        return Collectibles::CollectibleModel::CompareByParallelAwardsFirst(*a.first, *b.first) < 0;
    });
    return side;
}

} // namespace

// A click changes no number here. The owner hears the event, works out the new value and calls
// SetCount, which also refreshes the buttons.
void CounterPanel::Awake() {
    if (increaseButton) {
        increaseButton->Clicked.Add(this, [this] { IncreaseClicked.Raise(); });
    }
    if (decreaseButton) {
        decreaseButton->Clicked.Add(this, [this] { DecreaseClicked.Raise(); });
    }
}

// Without a value the panel shows `undefinedValue` and both buttons are off. The value is shown as
// given; the bounds just decide which buttons work.
void CounterPanel::SetCount(std::optional<int> value, int min, int max) {
    count = value;
    minValue = min;
    maxValue = max;
    counterText.SetText(count ? QString::number(*count) : undefinedValue);
    UpdateButtons();
}

void CounterPanel::UpdateButtons() {
    // With bounds 1 to 5, a count of 5 leaves just the decrease button on, and a count of 1 just
    // the increase button.
    increaseButton.SetInteractable(interactable && count && *count < maxValue);
    decreaseButton.SetInteractable(interactable && count && *count > minValue);
}

void CounterPanel::SetInteractable(bool value) {
    interactable = value;
    UpdateButtons();
}

void TradeSideTableController::Awake() {
    collectibleDataController.instanceController =
        std::make_shared<Collectibles::CollectibleInstanceController>();
    // A click on any slot opens the picker for the whole side, so the slot's index is dropped.
    slotPanel->OnSlot.Add(this, [this](int) { Edit(); });
    slotPanel->OnCollectible.Add(this, &TradeSideTableController::ViewCollectible);
    slotPanel->OnSlotViewChanged.Add(this, &TradeSideTableController::OnSlotView);
    if (editButton) {
        editButton->Clicked.Add(this, &TradeSideTableController::Edit);
    }
    if (maxBulkCountButton) {
        maxBulkCountButton->Clicked.Add(this, &TradeSideTableController::OnMaxBulkCount);
    }
    if (bulkCounterPanel) {
        bulkCounterPanel->DecreaseClicked.Add(this, [this] { ChangeBulkCount(-1); });
        bulkCounterPanel->IncreaseClicked.Add(this, [this] { ChangeBulkCount(1); });
    }
    GlobalEventDispatcher::Dispatcher().AddListener(this, &TradeSideTableController::OnCustomizationUpdated);
}

// The side and the trade come by value because Edit passes this object's own members; the copies
// make it possible to move them in. Both must be stored before the popup step, which reads them
// through IsBulk and IsUnsent.
void TradeSideTableController::Initialize(TradeSideTableData side, TradeModelPtr tradeModel,
                                          bool inSelectionMode, const QString& configKeyOverride,
                                          bool reuseExistingDataForSelectionPanel) {
    Object()->SetActive(true);
    data = std::move(side);
    trade = std::move(tradeModel);
    SetProfile(data->ProfileWeAreLookingAt);
    InitializeCollectiblesSelectionPopup(inSelectionMode, configKeyOverride,
                                         reuseExistingDataForSelectionPanel);
}

void TradeSideTableController::Hide() {
    Object()->SetActive(false);
}

// Does nothing until Initialize has supplied a side and a trade.
void TradeSideTableController::Edit() {
    if (!data || !trade) {
        return;
    }
    OnSelectionModeChanged.Raise(true);
    // The event may have given this side new data; take what it holds now.
    Initialize(*data, trade, true, {}, true);
}

void TradeSideTableController::InitializeCollectiblesSelectionPopup(bool inSelectionMode,
                                                                    const QString& configKeyOverride,
                                                                    bool reuseExistingDataForSelectionPanel) {
    const TradeSide& cards = data->Collectibles;
    // An unsent trade that reuses its data keeps the number of copies the user has chosen;
    // otherwise the number comes from the cards. The last card can speak for all of them in a bulk
    // trade, since EveryCardAt gives each the same count.
    if (!inSelectionMode && !cards.isEmpty() && !(reuseExistingDataForSelectionPanel && IsUnsent())) {
        bulkCount = cards.last().second;
    }
    // False in just one case: a bulk trade whose side shows somebody other than the signed-in
    // user.
    const bool alwaysShowMyCount = !IsBulk() || IsLocalProfile(data->ProfileWeAreLookingAt);
    const Collection::CollectionInitializationData collection =
        GenerateCollectionInitializationData(*data, trade, alwaysShowMyCount);
    slotPanel->SetCollectibleCreationData(collection.collectibleCreationData->LayerTypes,
                                          collection.collectibleCreationData->AlwaysShowMyCount);
    const TradeTargetType type = trade->TradeInfo ? trade->TradeInfo->Type : TradeTargetType::Targeted;
    // The first match wins, so an override beats even the bulk layout. A blind trade gets the
    // single slot when its side holds one card; with a MaxCount of 3 it falls through to the last
    // branch, the one that uses the saved layout and offers a choice between two.
    if (!configKeyOverride.isEmpty()) {
        slotPanel->Configure(configKeyOverride, CollectibleSlotPanel::SortMode::Default, {});
    } else if (IsBulk()) {
        slotPanel->Configure(inSelectionMode ? SINGLE_SLOT_VIEW : BULK_SLOT_VIEW,
                             CollectibleSlotPanel::SortMode::Default, {});
    } else if (type == TradeTargetType::Listing) {
        slotPanel->Configure(LISTING_SLOT_VIEW, CollectibleSlotPanel::SortMode::Default, {});
    } else if (type == TradeTargetType::Blind && data->MaxCount == 1) {
        slotPanel->Configure(SINGLE_SLOT_VIEW, CollectibleSlotPanel::SortMode::Default, {});
    } else {
        slotPanel->Configure(AppSettings::tradeSideTableSlotViewMode.Value(),
                             CollectibleSlotPanel::SortMode::Parallel,
                             {HORIZONTAL_SLOT_VIEW, GRID_SLOT_VIEW});
    }
    // The copies and their maximum belong to a bulk trade alone.
    bulkCounterPanel.SetActive(IsBulk());
    maxBulkCountButton.SetActive(IsBulk());
    if (IsBulk() && bulkCounterPanel) {
        if (inSelectionMode) {
            // While cards are being picked the counter has no value, which turns both its buttons
            // off whatever SetBulkCountEditable says. `bulkCount` itself is kept for when the
            // picker closes.
            bulkCounterPanel->SetCount(std::nullopt, 1, maxBulkCount);
            SetBulkCountEditable(isEditable);
        } else {
            UpdateBulkCount(cards, false);
            bulkCounterPanel->SetCount(bulkCount, 1, maxBulkCount);
            // An unsent trade lets the copies change even when the side is not editable.
            // SetIsEditable sets the same switch from its argument alone, so the later of the two
            // calls decides.
            SetBulkCountEditable(isEditable || IsUnsent());
        }
    }
    if (inSelectionMode) {
        // The picker is already open. Opening it again would build a new selection controller from
        // `data` and lose the picks made so far.
        if (selectionPopupShown) {
            return;
        }
        OpenPicker();
    } else {
        // The first showing builds the controller from the cards. Later ones reuse it, including
        // one left by the picker, and overwrite its counts with the side's own, unless the side is
        // silent and the present choice must stay.
        if (!collectibleDataController.selectionController) {
            collectibleDataController.selectionController =
                std::make_shared<Collectibles::CollectibleSelectionController>(data->MaxCount, cards);
            collectibleDataController.instanceController =
                std::make_shared<Collectibles::CollectibleInstanceController>();
        } else if (!data->Silent) {
            collectibleDataController.selectionController->SetSelectionCounts(data->MaxCount,
                                                                              AsSelection(cards));
        }
        slotPanel->SetCollectibleDataController(collectibleDataController);
        if (!data->Silent) {
            slotPanel->SetAndRefreshCollectiblesOrder(cards, false);
        }
    }
    SyncCount(inSelectionMode);
}

void TradeSideTableController::OpenPicker() {
    // Set before anything else, so that an Initialize arriving while the picker is being set up
    // does not open a second one.
    selectionPopupShown = true;
    // In a bulk trade the picker chooses cards, not copies, so {A: 4} opens as {A: 1}.
    // OnPickerComplete puts the number of copies back from `bulkCount`.
    const TradeSide initial = IsBulk() ? EveryCardAt(data->Collectibles, 1) : data->Collectibles;
    // The slot panel gets this controller below and the picker gets the same one, so SyncCount can
    // read the running number of picks from it.
    collectibleDataController.selectionController =
        std::make_shared<Collectibles::CollectibleSelectionController>(data->MaxCount, initial);
    collectibleDataController.instanceController =
        std::make_shared<Collectibles::CollectibleInstanceController>();
    slotPanel->SetCollectibleDataController(collectibleDataController);
    const bool lookingAtMe = IsLocalProfile(data->ProfileWeAreLookingAt);
    const TradeTargetType type = trade->TradeInfo ? trade->TradeInfo->Type : TradeTargetType::Targeted;
    auto popup = std::make_shared<Collection::CollectiblesSelectionPopupData>();
    popup->SettingsKey = "TradeSideTableController";
    // Any code other than SUCCESS counts as a cancelled pick, even if a selection comes with it.
    popup->OnComplete = OwnedCallback<const std::optional<Collection::CollectibleSelection>&,
                                      GeneralResponseCode, const QString&>(
        this,
        [this](const std::optional<Collection::CollectibleSelection>& selection, GeneralResponseCode code,
               const QString&) { OnPickerComplete(selection, code == GeneralResponseCode::SUCCESS); });
    popup->SelectedItems = initial;
    popup->AcceptOnAnyItem = !data->ProfileWeAreComparingAgainst;
    popup->SelectCount = data->MaxCount;
    popup->MinimumSelectCount = 1;
    Collection::CollectiblesSelectionPopupData::CollectiblesSelectionData& grid = popup->CollectiblesData;
    // The picker asks to always show my count just for the signed-in user's own cards, whereas the
    // slot panel also asks for it on every trade that is not bulk.
    grid.InitializationData = GenerateCollectionInitializationData(*data, trade, lookingAtMe);
    const QString mode = type == TradeTargetType::Blind ? "ALL_COLLECTION"
                         : lookingAtMe                  ? "TRADE_GIVE_TARGETED"
                                                        : "TRADE_GET_TARGETED";
    grid.CollectionModes = {Collectibles::CollectionMode(mode, StringAndParams("Cards/Cards"))};
    // There is one mode; the second index the picker is asked for falls back to it.
    grid.DefaultCollectionModeIndex = std::min(1, int(grid.CollectionModes.size()) - 1);
    // Matches the starting count of 1 above: copies are set with the counter, not by picking a
    // card several times.
    if (IsBulk()) {
        grid.MaxInstanceCount = 1;
    }
    grid.ShowEditingSelectionCounter = false;
    grid.OnSelectionChanged = OwnedCallback<const std::optional<Collection::CollectibleSelection>&>(
        this, [this](const std::optional<Collection::CollectibleSelection>& selection) {
            // No selection is treated as an empty side, so the slots clear.
            OnSelectionChanged(selection.value_or(TradeSide()));
        });
    grid.CollectibleSelectionController = collectibleDataController.selectionController;
    if (collectiblesSelectionPopup) {
        collectiblesSelectionPopup->Show(popup, false);
    }
    SetMaximized(true);
    slotPanel->SetIsEditable(true);
}

// Previews the picks in the slots while the picker is open. `data` still holds the old cards, and
// the host hears nothing until the picker completes.
void TradeSideTableController::OnSelectionChanged(const TradeSide& selection) {
    slotPanel->SetAndRefreshCollectiblesOrder(selection, true);
    SyncCount(true);
}

void TradeSideTableController::OnPickerComplete(const std::optional<TradeSide>& selection, bool accepted) {
    // Cleared before the events go out, because a host that answers with Initialize in selection
    // mode would otherwise be turned away by the check for an open picker.
    selectionPopupShown = false;
    SetMaximized(false);
    // Accepting without a selection takes the cancel path too.
    if (accepted && selection) {
        const TradeSide ordered = Ordered(*selection);
        if (IsBulk()) {
            // `data` still holds the cards from before the pick. If it was empty, this call clears
            // `bulkCount`, and the pick goes out below with the picker's own counts, for example
            // {A: 1}. If it held {A: 4} and the new card B is owned 3 times, the number drops to 3
            // and {B: 3} goes out.
            UpdateBulkCount(ordered, true);
            ShowBulkCounter();
            if (bulkCount) {
                OnAcceptSelection.Raise(EveryCardAt(ordered, *bulkCount));
            } else {
                OnAcceptSelection.Raise(ordered);
            }
        } else {
            OnAcceptSelection.Raise(ordered);
        }
    } else {
        // Goes back to counting the cards in `data`, since the picks were not taken.
        SyncCount(false);
        OnCancelSelection.Raise();
    }
    slotPanel->SetIsEditable(false);
}

// Works in two steps: first the maximum, then the current number. The maximum is renewed just
// while selecting or editable; otherwise the last one stands. Callers pass true to force that
// renewal.
void TradeSideTableController::UpdateBulkCount(const TradeSide& collectibles, bool inSelectionMode) {
    if (inSelectionMode || isEditable) {
        const int owned = collectibles.isEmpty() ? 0 : collectibles.last().first->OwnedCount();
        const int limit =
            ConfigManager::Get<int>(ConfigSection::Config, "BulkTradeCollectiblesLimit", DefaultBulkLimit);
        // With a limit of 500, a card owned 620 times gives 500 and one owned 40 times gives 40.
        // An empty side or an unowned card gives 0, which leaves no valid number, so the count is
        // cleared.
        maxBulkCount = std::min(owned, limit);
        if (maxBulkCount == 0) {
            bulkCount.reset();
            return;
        }
    }
    if (data) {
        // A number without cards means nothing, so it goes. Cards without a number supply it: with
        // `data` holding {A: 7} it becomes 7.
        if (bulkCount && data->Collectibles.isEmpty()) {
            bulkCount.reset();
        }
        if (!bulkCount && !data->Collectibles.isEmpty()) {
            bulkCount = data->Collectibles.last().second;
        }
    }
    // Lowers the number to the maximum, such as 10 to 6, while selecting or when a sent trade is
    // editable. A sent trade that is merely being viewed keeps the number it was made with, even
    // if fewer copies are owned now.
    if (bulkCount && (inSelectionMode || (!IsUnsent() && isEditable))) {
        bulkCount = std::min(*bulkCount, maxBulkCount);
    }
}

// Takes the number as given, without comparing it with the maximum, so the caller must keep it in
// range. Clearing it updates the display but raises no event.
void TradeSideTableController::SetBulkCount(std::optional<int> count) {
    bulkCount = count;
    SyncCount(true);
    ShowBulkCounter();
    if (bulkCount) {
        RaiseBulkSelection();
    }
}

void TradeSideTableController::ShowBulkCounter() {
    if (IsBulk() && bulkCounterPanel) {
        bulkCounterPanel->SetCount(bulkCount, 1, maxBulkCount);
    }
}

// A change in copies is reported as a fresh accepted selection with each card at the new number,
// so the host needs no separate handling for it. Both callers make sure that a number is set.
void TradeSideTableController::RaiseBulkSelection() {
    OnAcceptSelection.Raise(data ? EveryCardAt(data->Collectibles, bulkCount.value_or(0)) : TradeSide());
}

void TradeSideTableController::ChangeBulkCount(int step) {
    // Repeats the bounds of the counter's buttons: with a maximum of 5, a step up from 5 and a
    // step down from 1 are ignored.
    if (!bulkCount || (step < 0 && *bulkCount <= 1) || (step > 0 && *bulkCount >= maxBulkCount)) {
        return;
    }
    bulkCount = *bulkCount + step;
    SyncCount(true);
    ShowBulkCounter();
    RaiseBulkSelection();
}

void TradeSideTableController::OnMaxBulkCount() {
    if (!bulkCount || !data) {
        return;
    }
    // Renews the maximum before reporting it, even when the side is not editable. The current
    // number is not raised to it here; that is left to whoever handles the event.
    UpdateBulkCount(data->Collectibles, true);
    MaxBulkCountButtonClicked.Raise(maxBulkCount);
}

// Returns the highest number of copies allowed, not the current one, which BulkCount gives. With 3
// copies chosen and 40 owned under a limit of 500, it returns 40. It is not const because the
// renewal can lower or clear `bulkCount`.
int TradeSideTableController::GetBulkCount() {
    if (!bulkCount) {
        return 0;
    }
    if (data) {
        UpdateBulkCount(data->Collectibles, true);
    }
    return maxBulkCount;
}

// The plain owned count, without the configured limit: 620 owned copies give 620 here, while the
// maximum may be 500.
int TradeSideTableController::GetBulkOwnCount() const {
    return data && !data->Collectibles.isEmpty() ? data->Collectibles.last().first->OwnedCount() : 0;
}

void TradeSideTableController::SyncCount(bool inSelectionMode) {
    if (!countText || !trade || !data) {
        return;
    }
    // The counter panel already shows a number in a bulk trade, so the text is hidden.
    if (IsBulk() && bulkCounterPanel) {
        countText->Object()->SetActive(false);
        return;
    }
    countText->Object()->SetActive(true);
    // Outside selection copies are added up, not cards: {A: 2, B: 1} with a MaxCount of 10 reads
    // "3/10". During selection `data` is out of date, so the number comes from the shared
    // selection controller.
    int picked = 0;
    if (!inSelectionMode) {
        for (const auto& entry : data->Collectibles) {
            picked += entry.second;
        }
    } else if (collectibleDataController.selectionController) {
        picked = collectibleDataController.selectionController->GetSelectedCount();
    }
    countText->SetText(QStringLiteral("%1/%2").arg(picked).arg(data->MaxCount));
}

void TradeSideTableController::SetIsEditable(bool editable) {
    // Must be set before UpdateBulkCount runs below, which renews the maximum on the strength of
    // this flag.
    isEditable = editable;
    editButton.SetActive(editable);
    slotPanel->SetIsLocked(!editable);
    SetBulkCountEditable(editable);
    if (editable && data) {
        UpdateBulkCount(data->Collectibles, false);
    }
    SyncCount(editable && IsUnsent());
}

// Setting the maximum button's flag to its own value looks idle, but it makes that button take the
// new state into account.
void TradeSideTableController::SetBulkCountEditable(bool editable) {
    bulkCountInteractable = editable;
    bulkCounterPanel.SetInteractable(editable);
    SetMaxBulkCountInteractable(maxBulkCountInteractable);
}

// The button needs both flags. The host's wish is remembered while the copies are locked, so the
// button comes back by itself once they can be changed again. It starts false, so the button stays
// off until the host turns it on.
void TradeSideTableController::SetMaxBulkCountInteractable(bool value) {
    maxBulkCountInteractable = value;
    maxBulkCountButton.SetInteractable(bulkCountInteractable && maxBulkCountInteractable);
}

void TradeSideTableController::SetMaximized(bool maximized) {
    if (!enhanceableController) {
        return;
    }
    if (maximized) {
        enhanceableController->Maximize();
    } else {
        enhanceableController->Minimize();
    }
}

void TradeSideTableController::SetSlotMode(const QString& key) {
    slotPanel->SetSlotMode(key);
}

bool TradeSideTableController::IsLocalProfile(const Profile::ProfileModelPtr& shown) const {
    return shown && shown->Id() == SignedInId();
}

void TradeSideTableController::SetProfile(const Profile::ProfileModelPtr& shown) {
    if (!shown) {
        // Clears the header when the side has no party.
        profileView->SetProfile(std::nullopt, false);
    } else if (!profile || profile->Id() != shown->Id()) {
        // The header is drawn again just when the id changes. A newer model of the same profile is
        // stored but not shown; for the signed-in user OnCustomizationUpdated does the redraw.
        profileView->SetProfile(Profile::ProfileViewModel(shown.get()), false);
    }
    profile = shown;
}

void TradeSideTableController::OnCustomizationUpdated(
    const Customization::ProfileCustomizationUpdatedEvent&) {
    // The event matters just to a side that shows the signed-in user.
    if (!IsLocalProfile(profile)) {
        return;
    }
    if (const Profile::ProfileModelPtr own = Profile::ProfileManager::Instance()->Current()) {
        profile = own;
        profileView->SetProfile(Profile::ProfileViewModel(own.get()), false);
    }
}

// Depends on its arguments and the signed-in id alone. A targeted trade without a profile counts
// as the other party's side, and a listing has no screen type, so it gets an empty string.
QString TradeSideTableController::GetScreenType(const TradeSideTableData& side, TradeTargetType type) {
    switch (type) {
    case TradeTargetType::Targeted:
        return side.ProfileWeAreLookingAt && side.ProfileWeAreLookingAt->Id() == SignedInId()
                   ? "TRADE_GIVE_TARGETED"
                   : "TRADE_GET_TARGETED";
    case TradeTargetType::Blind:
        return "TRADE_GET_BLIND";
    case TradeTargetType::Listing:
        break;
    }
    return {};
}

// Works from the side and trade passed in, not from the stored ones, so the result fits whichever
// side the caller asks about. A trade without info counts as targeted and not bulk.
Collection::CollectionInitializationData TradeSideTableController::GenerateCollectionInitializationData(
    const TradeSideTableData& side, const TradeModelPtr& tradeModel, bool alwaysShowMyCount) const {
    auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
    creation->AllowRotation = true;
    creation->ShowNotOwned =
        ConfigManager::Get<bool>(ConfigSection::Config, "MarkTradeUnownedCollectibles", false);
    creation->LayerTypes = {LayerType::Status,    LayerType::Type,     LayerType::Need,
                            LayerType::Selection, LayerType::Parallel, LayerType::Upgrade};
    creation->AlwaysShowMyCount = alwaysShowMyCount;
    if (showRestrictedInSelection) {
        creation->LayerTypes.append(LayerType::Restricted);
    }
    if (!side.HideCountLayer) {
        creation->LayerTypes.append(LayerType::Count);
    }
    const TradeTargetType type =
        tradeModel && tradeModel->TradeInfo ? tradeModel->TradeInfo->Type : TradeTargetType::Targeted;
    const bool bulk = tradeModel && tradeModel->TradeInfo && tradeModel->TradeInfo->IsBulk;
    // These trades take one card at a time, which is also why UpdateBulkCount can look at the last
    // card alone.
    if (type == TradeTargetType::Blind || bulk) {
        creation->SelectionMode = DisplayableItems::SelectionMode::Single;
        creation->SelectionOverrideLimit = 1;
    }
    Collection::CollectionInitializationData collection(
        GetScreenType(side, type), side.ProfileWeAreLookingAt ? side.ProfileWeAreLookingAt->Id() : QString());
    collection.defaultSortName = "Common/Duplicates";
    collection.collectibleCreationData = creation;
    if (side.ProfileWeAreComparingAgainst) {
        collection.otherUserProfileId = side.ProfileWeAreComparingAgainst->Id();
    }
    collection.collectibleDetailMode = CollectibleDetail::CollectibleDetailModeData::DefaultTrade;
    collection.retainCategoryFilterKey = true;
    // Set as permanent filters: both availability values are let through, while untradable cards
    // are kept out.
    collection.permanentFiltersDict.Set("availability",
                                        Value(ValueList{Value("for_sale"), Value("sold_out")}));
    collection.permanentFiltersDict.Set("untradable", Value(false));
    return collection;
}

void TradeSideTableController::ViewCollectible(int index) {
    if (!data) {
        return;
    }
    auto detail = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(
        CollectibleDetail::CollectibleDetailModeData::DefaultTrade);
    // The index counts slots in the panel's own order, which can differ from the order in `data`,
    // so the list has to come from the panel as well.
    detail->CollectibleList = slotPanel->Collectibles();
    detail->startIndex = index;
    // A bulk trade opens the card as owned by the party shown; in other trades the signed-in user
    // is the owner, even on the other party's side.
    detail->OwnerProfileId =
        IsBulk() && data->ProfileWeAreLookingAt ? data->ProfileWeAreLookingAt->Id() : SignedInId();
    CollectibleDetail::OpenLocalCollectibleDetail(detail);
}

void TradeSideTableController::OnSlotView(const QString& key) {
    // Saved in the app settings, where the default layout branch of
    // InitializeCollectiblesSelectionPopup reads it the next time a side is set up.
    AppSettings::tradeSideTableSlotViewMode.SetValue(key);
    OnSlotViewChanged.Raise(key);
    AnalyticsManager::TrackEvent("tradetable.view_change_button.select");
}

} // namespace Vexlin::Trade
