/*
 * Builds a trade step by step until the trade table can open on it. The controller clears the
 * strategies left from an earlier opening, reads the trade and mode out of its initializer data,
 * and hands the trade to the strategy of that mode. The blind strategy is a small state machine:
 * table events and the back callback come in, SetState shows the matching table or partner list,
 * and each pick is written into the shared activeTradeModel before the next state reads it. The
 * open strategy goes straight to the partner list. Both finish through TradeWith once a partner is
 * picked, which fills in the two parties and opens the table.
 */
#include "features/trade/presentation/start/TradeController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/profile/presentation/follow/ProfileFollowBase.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "features/trade/presentation/table/TradeSideTableController.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Trade {
namespace {

Profile::ProfileModelPtr CurrentProfile() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->Current() : nullptr;
}

QString SignedInId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// The view model is built from a raw pointer to the profile, so a missing profile gives an empty
// optional instead of a view over null.
std::optional<Profile::ProfileViewModel> CurrentView() {
    const Profile::ProfileModelPtr own = CurrentProfile();
    return own ? std::optional(Profile::ProfileViewModel(own.get())) : std::nullopt;
}

} // namespace

void TradeStrategy::OpenTradeTable(const TradeModelPtr& trade) {
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetLocalUserTradeDetailScreen(
            std::make_shared<TradeDetailInitializationData>(trade, true, std::nullopt, true)));
}

// Turns the trade into one aimed at the partner, whatever type it had before, by writing into the
// trade's own info rather than a copy. Without a trade, its info or a partner it returns before
// touching anything, so no half-filled trade reaches the table.
void TradeStrategy::TradeWith(const TradeModelPtr& trade, const Profile::ProfileModelPtr& partner) {
    if (!trade || !trade->TradeInfo || !partner) {
        return;
    }
    ModifiableTradeInfo& info = *trade->TradeInfo;
    info.FromId = SignedInId();
    info.ToId = partner->Id();
    info.OtherProfile = partner;
    info.Type = TradeTargetType::Targeted;
    OpenTradeTable(trade);
}

// A blind trade.

void BlindTradeStrategy::Awake() {
    closeButton->Clicked.Add(this, &BlindTradeStrategy::OnCloseButtonClicked);
    Attach();
}

// Runs from Awake and again from each Execute, because Cleanup detaches. The subscribed flag makes
// the second of two calls in a row do nothing, so one accepted pick is not handled twice.
void BlindTradeStrategy::Attach() {
    if (subscribed) {
        return;
    }
    subscribed = true;
    // Both picks reach this strategy, whether the scene gives them one side table or two.
    QList<Ref<TradeSideTableController>> tables{tradeTable1.Get()};
    // When both fields point to the same table it is listed once; listed twice, it would call each
    // handler two times for one click.
    if (tradeTable2.Get() != tradeTable1.Get()) {
        tables.append(tradeTable2.Get());
    }
    for (const Ref<TradeSideTableController>& table : tables) {
        table->OnAcceptSelection.Add(this, &BlindTradeStrategy::OnAcceptCollectibleSelectionFlow);
        table->OnCancelSelection.Add(this, &BlindTradeStrategy::OnBack);
    }
}

// Clears the flag first so that a later Attach subscribes again. The same table may be visited
// twice here, which does no harm: the second pass finds no handlers of this strategy left to
// remove.
void BlindTradeStrategy::Detach() {
    subscribed = false;
    for (const Ref<TradeSideTableController>& table : {tradeTable1.Get(), tradeTable2.Get()}) {
        table->OnAcceptSelection.RemoveAll(this);
        table->OnCancelSelection.RemoveAll(this);
    }
}

void BlindTradeStrategy::Execute(TradeModelPtr tradeModel) {
    if (!tradeModel || !tradeModel->TradeInfo) {
        return;
    }
    Attach();
    activeTradeModel = std::move(tradeModel);
    // Cards already offered mean that a pick of the user's own cards is to be continued, and this
    // branch edits the caller's trade itself. Otherwise a copy is used: with nothing wanted yet it
    // starts at CollectibleYouWant, and with one wanted card it skips to Trade and its partner
    // list.
    if (!activeTradeModel->FromCollectibles().isEmpty()) {
        SetState(SelectionState::CollectibleToTrade);
        return;
    }
    // The caller's trade stays as it was.
    activeTradeModel = activeTradeModel->Copy();
    SetState(activeTradeModel->ToCollectibles().isEmpty() ? SelectionState::CollectibleYouWant
                                                          : SelectionState::Trade);
}

void BlindTradeStrategy::Cleanup() {
    Detach();
    tradeTable1->Hide();
    tradeTable2->Hide();
}

void BlindTradeStrategy::SetState(SelectionState state) {
    // Only the first state is kept here. It tells later steps where the flow was entered, which
    // decides how the partner list is shown and whether Back has an earlier step to return to.
    if (!initialState) {
        initialState = state;
    }
    selectionState = state;
    ModifiableTradeInfo& info = *activeTradeModel->TradeInfo;
    switch (state) {
    case SelectionState::CollectibleYouWant:
        profileFollowController->Hide();
        info.Type = TradeTargetType::Blind;
        // Hiding comes before Initialize because both fields may be the same table; the other way
        // round, the table just filled would be hidden again. The CollectibleToTrade case keeps
        // the same order.
        tradeTable2->Hide();
        tradeTable1->Initialize(
            TradeSideTableData(
                activeTradeModel->ToCollectibles(), CurrentProfile(), nullptr,
                TradeManager::GetMaxRemoteCollectiblesToSelect(info.IsBulk, TradeTargetType::Blind, 1)),
            activeTradeModel, true, {}, true);
        break;
    case SelectionState::CollectibleToTrade:
        profileFollowController->Hide();
        info.Type = TradeTargetType::Targeted;
        tradeTable1->Hide();
        tradeTable2->Initialize(TradeSideTableData(activeTradeModel->FromCollectibles(), CurrentProfile(),
                                                   activeTradeModel->OtherProfile(),
                                                   TradeManager::MAX_TARGETED_TRADE_COLLECTIBLE_COUNT),
                                activeTradeModel, true, TradeSideTableController::HORIZONTAL_SLOT_VIEW,
                                false);
        break;
    case SelectionState::Trade: {
        tradeTable1->Hide();
        tradeTable2->Hide();
        // The partner list is asked for by the first wanted card alone: with cards A and B wanted,
        // A's id is passed. The id stays empty when no card is wanted, which avoids calling
        // first() on an empty list.
        const TradeSide wanted = activeTradeModel->ToCollectibles();
        Profile::ProfileFollowInitializationData followInfo(
            CurrentView(), ListType::TradePartners, std::nullopt,
            wanted.isEmpty() ? QString() : wanted.first().first->Id(),
            OwnedCallback<Profile::ProfileModelPtr>(
                this, [this](const Profile::ProfileModelPtr& partner) { OnPartnerSelected(partner); }),
            OwnedCallback<>(this, [this] { OnBack(); }));
        // Entered at this step, the flow shows the list inside this screen. Reached after a card
        // pick, the list opens as a screen of its own with the same data and callbacks.
        if (initialState == SelectionState::Trade) {
            profileFollowController->Show(followInfo);
        } else {
            Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                            Profile::ProfileScreens::GetFollowUsersScreen(
                                                followInfo,
                                                LayoutTemplate::NewNavigationTopSectionHiddenOverride(),
                                                QString("Common/Back")));
        }
        break;
    }
    }
}

void BlindTradeStrategy::OnAcceptCollectibleSelectionFlow(const TradeSide& cards) {
    // A copy of the picked cards, so that the change of state below, which hides or refills the
    // tables, cannot alter them through the reference.
    const TradeSide picked = cards;
    switch (selectionState) {
    case SelectionState::CollectibleYouWant:
        // The pick must be stored before SetState, since the Trade state reads the wanted cards
        // back out of the model to choose the partners.
        activeTradeModel->TradeInfo->SetToCollectibles(picked);
        SetState(SelectionState::Trade);
        AnalyticsManager::TrackEvent("blindtrade.find_user_button.select");
        break;
    case SelectionState::CollectibleToTrade:
        activeTradeModel->TradeInfo->SetFromCollectibles(picked);
        OpenTradeTable(activeTradeModel);
        break;
    case SelectionState::Trade:
        break;
    }
}

void BlindTradeStrategy::OnPartnerSelected(const Profile::ProfileModelPtr& partner) {
    TradeWith(activeTradeModel, partner);
}

// Steps back through the states: from the wanted card it leaves the screen, from the user's own
// cards it returns to the partners, and from the partners to the wanted card. A flow that began at
// the partners has no earlier state, so there the call changes nothing.
void BlindTradeStrategy::OnBack() {
    switch (selectionState) {
    case SelectionState::CollectibleYouWant:
        Navigator::NavigateBack();
        break;
    case SelectionState::CollectibleToTrade:
        SetState(SelectionState::Trade);
        break;
    case SelectionState::Trade:
        if (initialState != SelectionState::Trade) {
            SetState(SelectionState::CollectibleYouWant);
        }
        break;
    }
}

void BlindTradeStrategy::OnCloseButtonClicked() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get("Trades/ABOUT_TO_CANCEL"), std::nullopt, I2Loc::Get("Common/Yes"),
                            I2Loc::Get("Common/No"), PopupCallback(this, [] { Navigator::NavigateBack(); }));
    }
}

// An open trade.

void OpenTradeStrategy::Execute(TradeModelPtr tradeModel) {
    activeTradeModel = std::move(tradeModel);
    profileFollowController->Show(Profile::ProfileFollowInitializationData(
        CurrentView(), ListType::Traders, std::nullopt, {},
        OwnedCallback<Profile::ProfileModelPtr>(this, [this](const Profile::ProfileModelPtr& partner) {
            // Reads the member at the moment a partner is picked, so the choice goes to the trade
            // of the latest Execute.
            TradeWith(activeTradeModel, partner);
        })));
}

// The screen.

void TradeController::Initialize(const Value& initializerData) {
    // Every strategy is cleaned up before the data is read, so tables and handlers of a mode used
    // earlier do not stay active beside the new one. This happens even when no trade is found
    // below.
    for (const Ref<TradeModeStrategy>& pair : tradeModeStrategies.Items()) {
        if (pair && pair->Strategy()) {
            pair->Strategy()->Cleanup();
        }
    }
    TradeModelPtr trade;
    TradeMode mode = TradeMode::Blind;
    if (const auto data = initializerData.AsObject<TradeStartInitializationData>()) {
        trade = data->TradeModel;
        mode = data->Mode;
    } else if (const auto blind = initializerData.AsObject<BlindTradeInitializationData>()) {
        // Started with a trade alone, the screen runs a blind trade rather than show nothing.
        trade = blind->tradeModel;
    }
    if (!trade) {
        return;
    }
    // The first entry with the right mode and a strategy wins, and later entries for that mode are
    // ignored. With no match no strategy runs.
    for (const Ref<TradeModeStrategy>& pair : tradeModeStrategies.Items()) {
        if (pair && pair->Mode() == mode && pair->Strategy()) {
            pair->Strategy()->Execute(trade);
            return;
        }
    }
}

} // namespace Vexlin::Trade
