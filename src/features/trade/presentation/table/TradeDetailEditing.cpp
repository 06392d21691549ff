// The editing half of the trade table: feeding the side tables and taking their picks, update mode, the
// open/bulk switch, bulk counts, and the partner's own copies in a bulk trade.

#include "cards/collectibles/CollectibleManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/TradeScreens.h"
#include "features/trade/presentation/table/TradeDetailController.h"
#include "features/trade/presentation/table/TradeSideTableController.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/choices/DropdownPopup.h"
#include "ui/widgets/meters/TimerView.h"

#include <algorithm>

namespace Vexlin::Trade {
namespace {

// The most copies of a card that survive a switch from bulk to open.
constexpr int OpenTradeCountLimit = TradeManager::MAX_TARGETED_TRADE_COLLECTIBLE_COUNT;

Profile::ProfileModelPtr CurrentProfile() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->Current() : nullptr;
}

/// Sides are the same when they hold the same cards, by id, with the same counts.
bool SameSide(const TradeSide& opened, const TradeSide& updated) {
    if (opened.size() != updated.size()) {
        return false;
    }
    return std::ranges::all_of(opened, [&](const auto& entry) {
        return std::ranges::any_of(updated, [&](const auto& other) {
            return other.first->Id() == entry.first->Id() && other.second == entry.second;
        });
    });
}

// Looks at the first entry alone, which suits bulk sides, since SwitchToBulk cuts each to one
// card. An empty side is never above the limit.
bool FirstCountAbove(const TradeSide& side, int limit) {
    return !side.isEmpty() && side.first().second > limit;
}

} // namespace

// Fills the local table from the active model, with the current profile as owner and the partner
// as the other party. Does nothing until a model with trade info exists.
void TradeDetailController::InitializeLocalTradeSideTables(bool silent) {
    if (!activeTradeModel || !activeTradeModel->TradeInfo) {
        return;
    }
    // Holding the pointer here means the cards, the limits and the trade handed to the table all
    // come from one model, even if the member is reassigned during the call.
    const TradeModelPtr trade = activeTradeModel;
    const ModifiableTradeInfo& info = *trade->TradeInfo;
    TradeSideTableData side(trade->MyCollectibles(), CurrentProfile(), trade->OtherProfile(),
                            TradeManager::GetMaxLocalCollectiblesToSelect(info.IsBulk, info.Type));
    side.Silent = silent;
    tradeTableLocal->Initialize(std::move(side), trade, false, {}, true);
}

// Mirrors the local version with the two profiles exchanged and the remote selection limit, which
// also depends on the bulk flag and trade type. IsBulk must therefore be set before this runs.
void TradeDetailController::InitializeRemoteTradeSideTables(bool clear, bool silent) {
    if (!activeTradeModel || !activeTradeModel->TradeInfo) {
        return;
    }
    const TradeModelPtr trade = activeTradeModel;
    const ModifiableTradeInfo& info = *trade->TradeInfo;
    TradeSideTableData side(trade->OtherCollectibles(), trade->OtherProfile(), CurrentProfile(),
                            TradeManager::GetMaxRemoteCollectiblesToSelect(info.IsBulk, info.Type));
    side.HideCountLayer = clear;
    side.Silent = silent;
    tradeTableRemote->Initialize(std::move(side), trade, false, {}, true);
}

// Brings profiles, editability and the bulk controls in line with the active model. It does not
// refill the cards; the Initialize methods do that.
void TradeDetailController::UpdateTradeSideTables() {
    if (!activeTradeModel) {
        return;
    }
    tradeTableLocal->SetProfile(CurrentProfile());
    tradeTableRemote->SetProfile(activeTradeModel->OtherProfile());
    const bool editable = IsEditable();
    tradeTableLocal->SetIsEditable(editable);
    tradeTableRemote->SetIsEditable(editable);
    UpdateMaxBulkCountInteractable();
    // With the feature off, or with no dropdown, the expiry line's visibility is left untouched as
    // well.
    if (tradingTypeDropdown && FeatureStateSettings::GetFeatureState("BulkTrading") == FeatureState::On) {
        if (toggleTradeInfo) {
            tradingTypeDropdown->SetActive(editable);
        } else {
            tradingTypeDropdown->SetInteractable(editable);
        }
        // Dropdown and expiry take turns: an editable trade offers the mode choice, any other
        // shows its expiry.
        detailView->SetExpirationTimeVisibility(!editable);
    }
}

void TradeDetailController::UpdateMaxBulkCountInteractable() {
    if (!activeTradeModel) {
        return;
    }
    // A shared maximum needs a card on each side to compare, so one empty side disables the button
    // on both tables.
    const bool bothSides =
        !activeTradeModel->FromCollectibles().isEmpty() && !activeTradeModel->ToCollectibles().isEmpty();
    tradeTableLocal->SetMaxBulkCountInteractable(bothSides);
    tradeTableRemote->SetMaxBulkCountInteractable(bothSides);
}

// Stores the pick, publishes the model, then refills both tables. Both are refilled because the
// model behind them may have been replaced. They are filled silently here, while changes to the
// whole trade pass silent as false.
void TradeDetailController::SaveFromCollectibles(const TradeSide& side) {
    if (!activeTradeModel || !activeTradeModel->TradeInfo) {
        return;
    }
    // The pick may come from a table that this re-initialises: keep a copy of it first.
    const TradeSide picked = side;
    activeTradeModel->TradeInfo->SetFromCollectibles(picked);
    UpdateTradeModel(activeTradeModel);
    InitializeLocalTradeSideTables(true);
    InitializeRemoteTradeSideTables(false, true);
}

void TradeDetailController::SaveToCollectibles(const TradeSide& side) {
    if (!activeTradeModel || !activeTradeModel->TradeInfo) {
        return;
    }
    // Copied for the same reason as in SaveFromCollectibles: side may refer to data that the
    // refill below overwrites.
    const TradeSide picked = side;
    activeTradeModel->TradeInfo->SetToCollectibles(picked);
    UpdateTradeModel(activeTradeModel);
    InitializeLocalTradeSideTables(true);
    InitializeRemoteTradeSideTables(false, true);
}

void TradeDetailController::RevertToMostRecentlySavedTradeModel() {
    UpdateTradeModel(mostRecentlySavedTradeModel);
    InitializeLocalTradeSideTables(false);
    InitializeRemoteTradeSideTables(false, false);
}

// Buttons are refreshed when selection ends; entering selection changes nothing here.
void TradeDetailController::OnSelectionModeChanged(bool inSelection) {
    if (!inSelection) {
        UpdateButtons();
    }
}

// Sets the active table to the largest count both sides can match. A count below 1 on either side
// means there is nothing to work with, and the click is ignored.
void TradeDetailController::OnMaxBulkCountButtonClicked(int count, TradeSideTableController& active,
                                                        TradeSideTableController& other) {
    if (count < 1) {
        return;
    }
    const int otherMax = other.GetBulkCount();
    if (otherMax < 1) {
        return;
    }
    // A single copy on either side leaves no duplicates to trade in bulk, so the user is told and
    // no count is set. For example, 1 against 4 stops here.
    if (count < 2 || otherMax == 1) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->Instantiate(I2Loc::Get("Trades/NO_DUPLICATES_WERE_FOUND"), std::nullopt,
                                I2Loc::Get("Common/Ok"));
        }
        return;
    }
    // Both numbers are at least 2 by now, so taking one off below still leaves at least 1. With 4
    // against 6 the shared count is 4; if one party owns exactly 4 it becomes 3.
    int shared = std::min(count, otherMax);
    // Each party keeps a copy of its own.
    if (shared >= active.GetBulkOwnCount() || shared >= other.GetBulkOwnCount()) {
        --shared;
    }
    active.SetBulkCount(shared);
}

// Starts a revision of a sent trade or a counter to a received one. In a bulk trade the partner's
// cards are refreshed first, so editing begins from what the partner holds.
Task<> TradeDetailController::EnterUpdateMode() {
    if (co_await UpdateOthersCollectiblesAsync()) {
        InitializeRemoteTradeSideTables(false, false);
    }
    // Set before the buttons and tables are refreshed, so that they are drawn for update mode.
    updating = true;
    if (activeTradeModel->FromMe()) {
        UpdateButtons();
        UpdateTradeSideTables();
        AnalyticsManager::TrackEvent("tradetable.revise_button.select");
    } else {
        // A counter-offer makes the current user the sender, so the parties and their cards must
        // change places. The swap publishes the model itself.
        SwapToAndFrom();
        AnalyticsManager::TrackEvent("tradetable.edit_button.select");
    }
}

Task<> TradeDetailController::ExitUpdateMode() {
    // Not in update mode, so leaving means giving up the table. The coroutine ends once the popup
    // is up; navigation happens in the confirm callback, and cancelling changes nothing.
    if (!updating) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            PopupData data;
            data.message = I2Loc::Get("Trades/TRADING_EXIT_MSG");
            data.title = I2Loc::Get("Common/ARE_YOU_SURE");
            data.confirmText = I2Loc::Get("Common/Yes");
            data.cancelText = I2Loc::Get("Common/Cancel");
            data.confirmCallback = PopupCallback(this, [] {
                Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, TradeScreens::GetTradeScreen(),
                                                {.clearStack = true});
            });
            popups->Instantiate(data);
        }
        co_return;
    }
    // Cleared before the model is restored, so that whatever reacts to the new model no longer
    // sees update mode.
    updating = false;
    UpdateTradeModel(originalTradeModel);
    // Runs after the restore because it works on the active model; run earlier, it would refresh
    // the cards of the abandoned edit. The tables are filled again whatever it returns.
    co_await UpdateOthersCollectiblesAsync();
    InitializeLocalTradeSideTables(false);
    InitializeRemoteTradeSideTables(false, false);
}

// Turns a received trade into one sent by the current user. If the partner offered A for B, the
// result offers B from the user and asks for A from the partner.
void TradeDetailController::SwapToAndFrom() {
    if (!activeTradeModel || !activeTradeModel->TradeInfo || !originalTradeModel ||
        !originalTradeModel->TradeInfo) {
        return;
    }
    ModifiableTradeInfo& info = *activeTradeModel->TradeInfo;
    // Ids are read from the opened trade, so no temporary is needed. If both models shared one
    // TradeInfo, the second line would read the ToId just written and both ids would name the
    // partner.
    info.ToId = originalTradeModel->TradeInfo->FromId;
    info.FromId = originalTradeModel->TradeInfo->ToId;
    // Both sides are copied before either is set; otherwise the second set would read back the
    // first one's result and both sides would hold the same cards.
    const TradeSide given = info.FromCollectibles();
    const TradeSide asked = info.ToCollectibles();
    info.SetToCollectibles(given);
    info.SetFromCollectibles(asked);
    UpdateTradeModel(activeTradeModel);
    UpdateMaxBulkCountInteractable();
}

// Compares by party, not by direction. The opened trade's sides are first sorted into mine and
// theirs, then matched against the active From and To, so the active model must have the user as
// sender, as it does after SwapToAndFrom. An untouched counter to a received trade thus reports no
// change.
bool TradeDetailController::CheckIfCollectiblesChangedFromOriginalTrade() const {
    if (!activeTradeModel || activeTradeModel->LocalOnly() || !originalTradeModel) {
        return true;
    }
    const TradeModel& opened = *originalTradeModel;
    const TradeSide openedMine = opened.FromMe() ? opened.FromCollectibles() : opened.ToCollectibles();
    const TradeSide openedTheirs = opened.FromMe() ? opened.ToCollectibles() : opened.FromCollectibles();
    return !(SameSide(openedMine, activeTradeModel->FromCollectibles()) &&
             SameSide(openedTheirs, activeTradeModel->ToCollectibles()));
}

// Rebuilds the options with the entry for the model's actual mode selected. This is also how a
// refused or cancelled choice is put back.
void TradeDetailController::UpdateTypeModeDropdown() {
    if (!tradingTypeDropdown || !activeTradeModel || !activeTradeModel->TradeInfo) {
        return;
    }
    const bool bulk = activeTradeModel->TradeInfo->IsBulk;
    tradingTypeDropdown->SetOptions(
        DropdownPopupData({I2Loc::Get("Trades/OPEN_TRADE"), I2Loc::Get("Trades/BULK_TRADE")},
                          bulk ? BulkTradingTypeMenuIndex : OpenTradingTypeMenuIndex));
}

// Switches at once when no card or copy would be lost, and otherwise asks first.
Task<> TradeDetailController::OnTradingModeChanged(int index) {
    if (!activeTradeModel || !activeTradeModel->TradeInfo) {
        co_return;
    }
    const bool bulk = activeTradeModel->TradeInfo->IsBulk;
    // The chosen mode is already the current one, so there is nothing to switch. Index 1 on a bulk
    // trade gives true == true and stops here.
    if ((index == BulkTradingTypeMenuIndex) == bulk) {
        co_return;
    }
    // A trade that cannot be edited keeps its mode: bulk would hide cards that accepting still trades.
    if (!IsEditable()) {
        UpdateTypeModeDropdown();
        co_return;
    }
    const TradeSide from = activeTradeModel->FromCollectibles();
    const TradeSide to = activeTradeModel->ToCollectibles();
    // Going to open, each side's first count must be within the open limit. Going to bulk, each
    // side may hold at most one kind of card, so 3 different cards on one side lead to the
    // question below.
    const bool asIs =
        bulk ? !FirstCountAbove(from, OpenTradeCountLimit) && !FirstCountAbove(to, OpenTradeCountLimit)
             : from.size() <= 1 && to.size() <= 1;
    if (asIs) {
        // The current bulk flag doubles as toOpen: a bulk trade goes to open, an open one to bulk.
        co_await SwitchTradingMode(bulk);
        co_return;
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return;
    }
    PopupData data;
    data.message = I2Loc::Get("Trades/TRADING_TYPE_CHANGE_MSG");
    data.title = I2Loc::Get("Common/REMINDER_TITLE");
    data.confirmText = I2Loc::Get("Common/Yes");
    data.cancelText = I2Loc::Get("Common/Cancel");
    data.confirmCallback = PopupCallback(this, [this, bulk] { SwitchTradingMode(bulk); });
    // The dropdown already shows the new choice while the model keeps the old mode, so cancelling
    // has to set it back.
    data.cancelCallback = PopupCallback(this, [this] { UpdateTypeModeDropdown(); });
    popups->Instantiate(data);
}

// Runs just the chosen switch, and updates the dropdown after it has finished so that it reads the
// new mode.
Task<> TradeDetailController::SwitchTradingMode(bool toOpen) {
    co_await (toOpen ? SwitchToOpen() : SwitchToBulk());
    UpdateTypeModeDropdown();
}

// Cuts each side's count down to the open limit; a count at or below it is kept. Nothing here
// waits, but it is a coroutine so that SwitchTradingMode can await either switch in the same way.
Task<> TradeDetailController::SwitchToOpen() {
    // Each save replaces the active model: read the sides afresh rather than hold on to them.
    activeTradeModel->TradeInfo->IsBulk = false;
    if (const TradeSide from = activeTradeModel->FromCollectibles();
        FirstCountAbove(from, OpenTradeCountLimit)) {
        SaveFromCollectibles({{from.first().first, OpenTradeCountLimit}});
    }
    if (const TradeSide to = activeTradeModel->ToCollectibles(); FirstCountAbove(to, OpenTradeCountLimit)) {
        SaveToCollectibles({{to.first().first, OpenTradeCountLimit}});
    }
    // The saves may both have been skipped, so the mode change is published and the tables
    // refilled here in any case.
    UpdateTradeModel(activeTradeModel);
    InitializeLocalTradeSideTables(false);
    InitializeRemoteTradeSideTables(false, false);
    co_return;
}

// Reduces each side to its first card, keeping that card's count. With A, B and C on a side, A
// stays.
Task<> TradeDetailController::SwitchToBulk() {
    // Must come before the refresh, which returns false without fetching unless the trade is
    // marked as bulk.
    activeTradeModel->TradeInfo->IsBulk = true;
    if (co_await UpdateOthersCollectiblesAsync()) {
        InitializeRemoteTradeSideTables(false, false);
    }
    // Read after the await, since the refresh may have replaced the partner's cards.
    const TradeSide from = activeTradeModel->FromCollectibles();
    const TradeSide to = activeTradeModel->ToCollectibles();
    if (from.size() > 1) {
        SaveFromCollectibles({from.first()});
    }
    if (to.size() > 1) {
        SaveToCollectibles({to.first()});
    }
    UpdateTradeModel(activeTradeModel);
    // Drops any bulk count chosen earlier, before the tables are filled for the new cards.
    tradeTableLocal->SetBulkCount(std::nullopt);
    tradeTableRemote->SetBulkCount(std::nullopt);
    InitializeLocalTradeSideTables(false);
    InitializeRemoteTradeSideTables(false, false);
    UpdateMaxBulkCountInteractable();
}

// Swaps the cards on the partner's side for the partner's own copies, in bulk trades only. On a
// failed fetch or an empty side it returns false and leaves the models alone. It returns true even
// if the cards already belonged to the partner.
Task<bool> TradeDetailController::UpdateOthersCollectiblesAsync() {
    if (!activeTradeModel || !activeTradeModel->TradeInfo || !activeTradeModel->TradeInfo->IsBulk) {
        co_return false;
    }
    const bool fromMe = activeTradeModel->FromMe();
    const ModifiableTradeInfoPtr info = activeTradeModel->TradeInfo;
    // The partner is the recipient of a trade the user sent and the sender of one the user
    // received. The side is chosen by the same test, so owner and cards stay matched.
    const QString owner = fromMe ? info->ToId : info->FromId;
    const std::optional<TradeSide> partnerSide = co_await TryUpdateCollectiblesAsync(
        fromMe ? info->ToCollectibles() : info->FromCollectibles(), owner);
    if (!partnerSide || partnerSide->isEmpty()) {
        co_return false;
    }
    // The saved model is updated too, so that a later revert does not bring back the cards just
    // replaced.
    for (const TradeModelPtr& trade : {activeTradeModel, mostRecentlySavedTradeModel}) {
        if (trade && trade->TradeInfo) {
            if (fromMe) {
                trade->TradeInfo->SetToCollectibles(*partnerSide);
            } else {
                trade->TradeInfo->SetFromCollectibles(*partnerSide);
            }
        }
    }
    co_return true;
}

// Takes its arguments by value because the coroutine still reads them after the fetch, when
// references to the caller's data might no longer be valid. Returns nullopt if nothing could be
// fetched.
Task<std::optional<TradeSide>> TradeDetailController::TryUpdateCollectiblesAsync(TradeSide side,
                                                                                 QString owner) {
    // An empty side, or one whose cards all belong to the owner, is returned unchanged with no
    // fetch or loading screen.
    if (side.isEmpty() ||
        std::ranges::all_of(side, [&](const auto& entry) { return entry.first->OwnerProfileID == owner; })) {
        co_return side;
    }
    QStringList ids;
    for (const auto& entry : side) {
        ids.append(entry.first->Id());
    }
    std::optional<Collectibles::CollectibleManager::CollectibleMap> fetched;
    {
        // The guard lives only in this block, so it is released as soon as the fetch ends and
        // before the result is built.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        fetched = co_await Collectibles::CollectibleManager::Instance()->GetCollectiblesByIdAsync(
            ids, owner, QString(), CancellationToken(), false);
    }
    if (!fetched || fetched->IsEmpty()) {
        co_return std::nullopt;
    }
    TradeSide result;
    for (const auto& [id, card] : *fetched) {
        // Counts are carried over by id. A requested card that was not returned is dropped, and a
        // returned card that was not requested gets 0. Asking for A×3 and B×1 and receiving only A
        // gives A×3.
        const auto given =
            std::ranges::find_if(side, [&](const auto& entry) { return entry.first->Id() == id; });
        result.append({card, given != side.end() ? given->second : 0});
    }
    co_return result;
}

} // namespace Vexlin::Trade
