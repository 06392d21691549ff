/*
 * Shows one trade and carries out what the user may do with it: send, accept, decline, cancel,
 * change, discuss or start over. The view turns clicks into events, and the controller answers
 * them, usually by a confirmation popup followed by a coroutine that calls TradeManager behind a
 * loading screen. Three trades are held: the original as a yardstick, the active one being shown
 * and edited, and the last saved one that a cancelled pick returns to. Replacing the model through
 * UpdateTradeModel raises TradeModelUpdated, which refreshes buttons and side tables; expiration,
 * comments and the new-comment mark are refreshed by the callers. Subscribe must come after the
 * first model is set.
 */
#include "features/trade/presentation/table/TradeDetailController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/utility/Check.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/TradeScreens.h"
#include "features/trade/presentation/comments/TradeCommentsPanel.h"
#include "features/trade/presentation/popups/TradePopups.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "features/trade/presentation/table/TradeSideTableController.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/choices/DropdownPopup.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::Trade {
namespace {

QString SignedInId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

QString TypeName(TradeTargetType type) {
    switch (type) {
    case TradeTargetType::Blind:
        return "Blind";
    case TradeTargetType::Listing:
        return "Listing";
    case TradeTargetType::Targeted:
        break;
    }
    // Reached by Targeted and by any value outside the enum, so the function returns a name in
    // every case.
    return "Targeted";
}

// Adds up the counts by card id, so a card listed in two entries is sent once: entries of 2 and 1
// for the same id become 3.
TradeManager::CountMap IdsOf(const TradeSide& side) {
    TradeManager::CountMap ids;
    for (const auto& [card, count] : side) {
        ids.Set(card->Id(), ids.Get(card->Id()) + count);
    }
    return ids;
}

// Takes localization keys, not finished text. The action runs from the confirm callback alone;
// without a popup manager nothing is shown and the action does not run, so no trade goes to the
// server unconfirmed.
void Confirm(const QString& message, const QString& confirm, const QString& cancel, PopupCallback onConfirm) {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        PopupData data;
        data.message = I2Loc::Get(message);
        data.confirmText = I2Loc::Get(confirm);
        data.cancelText = I2Loc::Get(cancel);
        data.confirmCallback = std::move(onConfirm);
        popups->Instantiate(data);
    }
}

} // namespace

void TradeDetailView::Awake() {
    Bind(createButton, OnCreate);
    Bind(acceptButton, OnAccept);
    Bind(deleteButton, OnDelete);
    Bind(declineButton, OnDecline);
    Bind(updateButton, OnUpdate);
    Bind(submitUpdateButton, OnSubmitUpdate);
    Bind(exitUpdateButton, OnExitUpdate);
    Bind(newButton, OnNew);
    Bind(tradeAgainButton, OnTradeAgain);
    Bind(commentsButton, OnViewComments);
    if (tradeBalanceButton) {
        tradeBalanceButton->Clicked.Add(this, [] {
            if (const Ref<PopupManager> popups = PopupManager::Instance()) {
                popups->Instantiate(I2Loc::Get("Common/Coming Soon"));
            }
        });
    }
}

// Forwards a button's click to one of the view's events and skips a button the scene lacks. The
// event is captured by reference, so it has to be a member that lives as long as the view, not a
// local or a temporary.
void TradeDetailView::Bind(const Ref<Button>& button, Event<>& event) {
    if (button) {
        button->Clicked.Add(this, [&event] { event.Raise(); });
    }
}

// Accepts a missing button, so callers can set visibility without checking which buttons the scene
// has.
void TradeDetailView::Show(const Ref<Button>& button, bool visible) {
    if (button) {
        button->Object()->SetActive(visible);
    }
}

void TradeDetailView::SetAcceptButtonVisibility(bool visible) {
    Show(acceptButton, visible);
}

void TradeDetailView::SetDeclineButtonVisibility(bool visible) {
    Show(declineButton, visible);
}

void TradeDetailView::SetUpdateButtonVisibility(bool visible) {
    Show(updateButton, visible);
}

void TradeDetailView::SetExitUpdateButtonVisibility(bool visible) {
    Show(exitUpdateButton, visible);
}

void TradeDetailView::SetDeleteButtonVisibility(bool visible) {
    Show(deleteButton, visible);
}

void TradeDetailView::SetNewButtonVisibility(bool visible) {
    Show(newButton, visible);
}

void TradeDetailView::SetTradeAgainButtonVisiblity(bool visible) {
    Show(tradeAgainButton, visible);
}

void TradeDetailView::SetCreateButtonVisibility(bool visible, bool interactable) {
    Show(createButton, visible);
    createButton->SetInteractable(interactable);
}

void TradeDetailView::SetSubmitUpdateButtonVisibility(bool visible, bool interactable) {
    Show(submitUpdateButton, visible);
    submitUpdateButton->SetInteractable(interactable);
}

void TradeDetailView::SetNewCommentRooster(bool enable) {
    newCommentRooster.SetActive(enable);
}

// Prefers the root, which takes everything around the timer with it; a scene without a root has
// just the timer's own object switched.
void TradeDetailView::SetExpirationTimeVisibility(bool visible) {
    if (expirationRoot) {
        expirationRoot->SetActive(visible);
    } else {
        expirationTimer->Object()->SetActive(visible);
    }
}

// Shows a fixed duration that does not count down, for a trade whose time has not started. The
// overload below runs a timer towards an end and shows the finished text once it is over.
void TradeDetailView::SetExpirationTime(TimeSpan duration) {
    expirationTimer->SetStaticTime(duration, I2Loc::Get("Common/Expires In"));
}

void TradeDetailView::SetExpirationTime(DateTime end, const QString& finishedStatus) {
    expirationTimer->StartTimer(end, I2Loc::Get("Common/Expires In"), finishedStatus);
}

void TradeDetailView::ShowLoadingScreen() {
    loadingScreen->ShowDefault(true);
}

void TradeDetailView::HideLoadingScreen() {
    loadingScreen->Hide();
}

// The screen.

void TradeDetailController::Initialize(const Value& initializerData) {
    // Everything is hidden before the data is checked, so a screen opened with invalid data offers
    // no action on a trade that is not there. UpdateButtons brings back the ones that apply.
    detailView->SetAcceptButtonVisibility(false);
    detailView->SetDeclineButtonVisibility(false);
    detailView->SetUpdateButtonVisibility(false);
    detailView->SetExitUpdateButtonVisibility(false);
    detailView->SetDeleteButtonVisibility(false);
    detailView->SetNewButtonVisibility(false);
    detailView->SetTradeAgainButtonVisiblity(false);
    detailView->SetCreateButtonVisibility(false, false);
    detailView->SetSubmitUpdateButtonVisibility(false, false);
    const auto data = initializerData.AsObject<TradeDetailInitializationData>();
    if (!data || !data->TradeModel) {
        EngineLog::Error("Invalid trade detail initialization data!");
        return;
    }
    navigateToTradeScreenWhenComplete = data->NavigateBackToMainTradeScreenWhenTradeComplete;
    OpenTrade(data->TradeModel, data->PostComment, data->ShowTradingMenu);
}

// The trade and the comment are taken by value because this is a coroutine: they are kept in its
// frame, while references could dangle once it is suspended at the co_await.
Task<> TradeDetailController::OpenTrade(TradeModelPtr trade, std::optional<TradeCommentData> postComment,
                                        bool showTradingMenu) {
    originalTradeModel = trade;
    // Nothing is subscribed on the first opening, so this call raises no event, and the buttons
    // and side tables are refreshed by hand below.
    UpdateTradeModel(trade);
    tradingTypeDropdown.SetActive(showTradingMenu &&
                                  FeatureStateSettings::GetFeatureState("BulkTrading") != FeatureState::Off);
    UpdateButtons();
    UpdateTradeSideTables();
    Subscribe();
    SetExpirationTime();
    SetNewCommentRooster();
    InitializeComments(postComment);
    InitializeLocalTradeSideTables(false);
    InitializeRemoteTradeSideTables(activeTradeModel->TradeInfo && activeTradeModel->TradeInfo->IsBulk,
                                    false);
    UpdateTypeModeDropdown();
    // Both tables are already up by now, so the screen does not wait for this load. Only the
    // remote table is set up a second time, and only if the load succeeds.
    if (co_await UpdateOthersCollectiblesAsync()) {
        InitializeRemoteTradeSideTables(false, false);
    }
}

void TradeDetailController::Subscribe() {
    subscribed = true;
    detailView->OnCreate.Add(this, &TradeDetailController::OnCreateTrade);
    detailView->OnAccept.Add(this, &TradeDetailController::OnAcceptTrade);
    detailView->OnDelete.Add(this, &TradeDetailController::OnCancelTrade);
    detailView->OnDecline.Add(this, &TradeDetailController::OnDeclineTrade);
    detailView->OnUpdate.Add(this, [this] { EnterUpdateMode(); });
    detailView->OnSubmitUpdate.Add(this, &TradeDetailController::OnUpdateTrade);
    detailView->OnExitUpdate.Add(this, [this] { ExitUpdateMode(); });
    detailView->OnNew.Add(this, [this] { StartNewTrade(); });
    detailView->OnTradeAgain.Add(this, [this] { StartTradeAgain(); });
    detailView->OnViewComments.Add(this, &TradeDetailController::ViewComments);
    TradeModelUpdated.Add(this, &TradeDetailController::OnTradeModelUpdated);
    if (tradeCommentsPanel) {
        tradeCommentsPanel->CommentsUpdated.Add(this, &TradeDetailController::UpdateTradeCommentModel);
    }
    tradeTableLocal->OnSelectionModeChanged.Add(this, &TradeDetailController::OnSelectionModeChanged);
    tradeTableLocal->OnAcceptSelection.Add(this, &TradeDetailController::SaveFromCollectibles);
    tradeTableLocal->OnCancelSelection.Add(this, &TradeDetailController::RevertToMostRecentlySavedTradeModel);
    // Each table passes its slot mode to the other, here and in the matching handler of the remote
    // table, so both sides keep the same layout.
    tradeTableLocal->OnSlotViewChanged.Add(
        this, [this](const QString& mode) { tradeTableRemote->SetSlotMode(mode); });
    // The table that was clicked goes first and the opposite one second; the remote table's
    // handler passes them the other way round.
    tradeTableLocal->MaxBulkCountButtonClicked.Add(
        this, [this](int count) { OnMaxBulkCountButtonClicked(count, *tradeTableLocal, *tradeTableRemote); });
    tradeTableRemote->OnSelectionModeChanged.Add(this, &TradeDetailController::OnSelectionModeChanged);
    tradeTableRemote->OnAcceptSelection.Add(this, &TradeDetailController::SaveToCollectibles);
    tradeTableRemote->OnCancelSelection.Add(this,
                                            &TradeDetailController::RevertToMostRecentlySavedTradeModel);
    tradeTableRemote->OnSlotViewChanged.Add(
        this, [this](const QString& mode) { tradeTableLocal->SetSlotMode(mode); });
    tradeTableRemote->MaxBulkCountButtonClicked.Add(
        this, [this](int count) { OnMaxBulkCountButtonClicked(count, *tradeTableRemote, *tradeTableLocal); });
    if (tradingTypeDropdown) {
        tradingTypeDropdown->OnValueChanged.Add(this, [this](int index) { OnTradingModeChanged(index); });
    }
}

void TradeDetailController::UpdateTradeModel(const TradeModelPtr& model) {
    // Two copies of their own: an edit of the shown trade never reaches the one a cancelled pick returns to,
    // nor the caller's.
    const TradeModelPtr source = model;
    // The local handle keeps the source alive and unchanged through both assignments, even if the
    // argument is a reference to one of the two members being replaced.
    activeTradeModel = source->Copy();
    mostRecentlySavedTradeModel = source->Copy();
    if (subscribed) {
        TradeModelUpdated.Raise();
    }
}

// Refreshes only what follows from the cards and the state. Code that swaps in a different trade
// must also renew the expiration, the comments and the new-comment mark, as StartNewTrade does.
void TradeDetailController::OnTradeModelUpdated() {
    UpdateButtons();
    UpdateTradeSideTables();
    UpdateMaxBulkCountInteractable();
}

// Cards can be changed in two cases: while a sent trade is being updated, or while the trade
// exists only on this device.
bool TradeDetailController::IsEditable() const {
    return updating || (activeTradeModel && activeTradeModel->LocalOnly());
}

// Derives every button from the trade and the updating flag, so it must run again after either
// changes. For a pending, actionable trade sent by the user, update and delete show at first; once
// updating is true, both give way to submit and exit.
void TradeDetailController::UpdateButtons() {
    if (!activeTradeModel) {
        return;
    }
    const TradeModel& trade = *activeTradeModel;
    const TradeState state = trade.GetTradeState();
    const bool pending = state == TradeState::Pending;
    const bool acceptable = trade.Acceptable() && !updating;
    detailView->SetAcceptButtonVisibility(acceptable);
    detailView->SetDeclineButtonVisibility(acceptable);
    const bool composing = trade.FromMe() && trade.LocalOnly();
    // The create button shows for any unsent trade of the user, but can be pressed only once the
    // trade is actionable.
    detailView->SetCreateButtonVisibility(composing, composing && trade.Actionable());
    // Submitting stays disabled until the cards differ from the original trade, so an update
    // without changes cannot be sent.
    detailView->SetSubmitUpdateButtonVisibility(trade.Actionable() && trade.FromMe() && updating,
                                                CheckIfCollectiblesChangedFromOriginalTrade());
    detailView->SetUpdateButtonVisibility(trade.Actionable() && pending && !updating);
    detailView->SetDeleteButtonVisibility(trade.FromMe() && pending && !updating);
    detailView->SetExitUpdateButtonVisibility((trade.Actionable() && pending && updating) ||
                                              (trade.FromMe() && state == TradeState::Unknown));
    detailView->SetNewButtonVisibility(trade.Complete());
    detailView->SetTradeAgainButtonVisiblity(trade.Complete());
}

void TradeDetailController::SetExpirationTime() {
    if (!activeTradeModel) {
        return;
    }
    const TradeModel& trade = *activeTradeModel;
    DateTime end = DateTime::MinValue();
    if (!trade.ExpirationTime().isEmpty()) {
        end = DateTime::ParseOrMin(trade.ExpirationTime());
    }
    // A complete trade has no time left to run, so its end is set to the minimum date and the
    // timer shows the trade's status instead of a countdown.
    if (trade.Complete()) {
        end = DateTime::MinValue();
    }
    // An unsent trade has no deadline yet, so it shows the fixed number of hours and starts no
    // timer.
    if (trade.LocalOnly()) {
        detailView->SetExpirationTime(TimeSpan::FromHours(UnsentExpirationHours));
        return;
    }
    const TradeState state = trade.GetTradeState();
    // The text for when the timer is over. A trade still pending at that moment has run out, so it
    // reads as expired; any other state shows its own status.
    const QString finished =
        TradeManager::GetStatusText(state == TradeState::Pending ? TradeState::Expired : state);
    detailView->SetExpirationTime(end, finished);
}

void TradeDetailController::SetNewCommentRooster() {
    if (!activeTradeModel) {
        return;
    }
    const TradeCommentModelPtr comments =
        activeTradeModel->TradeInfo ? activeTradeModel->TradeInfo->CommentModel : nullptr;
    // The mark shows only when the last word is the partner's: a thread that is empty or ends with
    // the user's own comment does not set it.
    detailView->SetNewCommentRooster(activeTradeModel->HasComments() && comments &&
                                     !comments->MostRecentCommentFromMe());
}

void TradeDetailController::InitializeComments(const std::optional<TradeCommentData>& postComment) {
    if (!tradeCommentsPanel || !activeTradeModel || !activeTradeModel->TradeInfo) {
        return;
    }
    const Profile::ProfileModelPtr partner = activeTradeModel->OtherProfile();
    tradeCommentsPanel->Init(activeTradeModel->TradeInfo->CommentModel, postComment,
                             partner ? partner->Status() : QString());
}

void TradeDetailController::UpdateTradeCommentModel(const TradeCommentModelPtr& model) {
    // The saved copy gets the thread too, so that a cancelled pick keeps a comment of a trade not yet sent.
    for (const TradeModelPtr& trade : {activeTradeModel, mostRecentlySavedTradeModel}) {
        if (trade && trade->TradeInfo) {
            trade->TradeInfo->CommentModel = model;
        }
    }
    SetNewCommentRooster();
}

void TradeDetailController::ViewComments() {
    if (!activeTradeModel || !activeTradeModel->TradeInfo) {
        return;
    }
    InstantiateCommentHistory(
        activeTradeModel->TradeInfo->CommentModel,
        OwnedCallback<TradeCommentModelPtr>(this, [this](const TradeCommentModelPtr& model) {
            // Must come before InitializeComments, which reads the thread from the active trade
            // and would otherwise show the old one. The panel's present post is handed back to it
            // so that setting it up again does not drop it.
            UpdateTradeCommentModel(model);
            // The thread may have grown or been loaded again in the popup: the panel
            // shows it as it came back.
            if (tradeCommentsPanel) {
                InitializeComments(tradeCommentsPanel->Post());
            }
        }));
}

// Sends the event twice under one name, first with the trade's details and then bare. The
// partner's id comes from the profile if there is one, otherwise from the trade. It reads the
// active trade, so it has to run before that trade is replaced.
void TradeDetailController::TrackTradeEvent(const QString& name) const {
    const TradeModel& trade = *activeTradeModel;
    const Profile::ProfileModelPtr partner = trade.OtherProfile();
    AnalyticsManager::TrackEventMetadata(
        name,
        {{"other_user_profile_id", partner ? partner->Id() : trade.OtherId()},
         {"trade_id", trade.Id()},
         {"trade_type", TypeName(trade.TradeInfo ? trade.TradeInfo->Type : TradeTargetType::Targeted)}});
    AnalyticsManager::TrackEvent(name);
}

// Server actions.

void TradeDetailController::OnAcceptTrade() {
    if (!activeTradeModel || !activeTradeModel->Acceptable()) {
        return;
    }
    AnalyticsManager::TrackEvent("tradetable.accept_button.select");
    Confirm("Trades/Proceed", "Common/Ok", "Common/Cancel", PopupCallback(this, [this] {
                AnalyticsManager::TrackEvent("tradetable.accept_trade_ok_button.select");
                AcceptTradeAsync();
            }));
}

Task<> TradeDetailController::AcceptTradeAsync() {
    // Checked again because the popup stood open between the click and this call, and the trade
    // may have changed in the meantime.
    if (!activeTradeModel->Acceptable()) {
        co_return;
    }
    // The id and the state id are copied before the wait, so the request names the trade and the
    // state the user confirmed.
    const QString id = activeTradeModel->Id();
    const QString stateId = activeTradeModel->TradeStateId();
    detailView->ShowLoadingScreen();
    const bool accepted = co_await TradeManager::Instance()->AcceptTradeAsync(id, stateId);
    detailView->HideLoadingScreen();
    if (accepted) {
        TrackTradeEvent("trades.trade_accepted");
        // Leaving waits for the rating popup, whose callback navigates back. A failed accept skips
        // this and leaves the table open for another try.
        RateThenLeave();
    }
}

void TradeDetailController::OnDeclineTrade() {
    if (!activeTradeModel || !activeTradeModel->Acceptable()) {
        return;
    }
    Confirm("Trades/Proceed", "Common/Ok", "Common/Cancel", PopupCallback(this, [this] {
                // Tracked after the confirmation, so a decline that the user backs out of is not
                // counted. Accepting, in contrast, logs both the click and the confirmation.
                AnalyticsManager::TrackEvent("tradetable.decline_button.select");
                DeclineTradeAsync();
            }));
}

Task<> TradeDetailController::DeclineTradeAsync() {
    if (!activeTradeModel->Acceptable()) {
        co_return;
    }
    detailView->ShowLoadingScreen();
    const bool declined = co_await TradeManager::Instance()->DeclineTradeAsync(activeTradeModel->Id());
    detailView->HideLoadingScreen();
    if (declined) {
        TrackTradeEvent("trades.trade_declined");
        RateThenLeave();
    }
}

void TradeDetailController::RateThenLeave() {
    InstantiateRateTradePopUp(activeTradeModel->Id(), PopupCallback(this, [] { Navigator::NavigateBack(); }));
}

void TradeDetailController::OnCancelTrade() {
    if (!activeTradeModel || !activeTradeModel->Cancelable()) {
        return;
    }
    AnalyticsManager::TrackEvent("tradetable.delete_button.select");
    Confirm("Trades/Proceed", "Common/Yes", "Common/No", PopupCallback(this, [this] { CancelTradeAsync(); }));
}

Task<> TradeDetailController::CancelTradeAsync() {
    if (!activeTradeModel->Cancelable()) {
        co_return;
    }
    detailView->ShowLoadingScreen();
    const bool cancelled = co_await TradeManager::Instance()->CancelTradeAsync(activeTradeModel->Id());
    detailView->HideLoadingScreen();
    if (cancelled) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            // The same step back is given to both callbacks of the passive popup, and the screen
            // stays until one of them runs, so the user can read the message first.
            const auto back = [] { Navigator::NavigateBack(); };
            popups->ShowPassive(I2Loc::Get("Trades/TRADE_SUCCESSFULLY_CANCELLED"),
                                PopupManager::PASSIVE_POPUP_DEFAULT_DURATION, std::nullopt,
                                PopupCallback(this, back), PopupCallback(this, back));
        }
    }
}

void TradeDetailController::OnCreateTrade() {
    Confirm("Trades/Proceed", "Trades/SEND_TRADE", "Common/Cancel",
            PopupCallback(this, [this] { CreateTradeAsync(); }));
}

Task<> TradeDetailController::CreateTradeAsync() {
    // Handles of its own keep the trade and its info alive across the wait, even if the active
    // trade is replaced while the request runs.
    const TradeModelPtr trade = activeTradeModel;
    const ModifiableTradeInfoPtr info = trade->TradeInfo;
    if (!info) {
        co_return;
    }
    const QList<TradeCommentData>& comments = info->CommentModel->TradeComments;
    // An unsent trade carries its comment as the first entry of its thread, and it is sent along
    // with the trade. The text is copied out here, before the wait.
    const QString comment = comments.isEmpty() ? QString() : comments.first().Comment;
    detailView->ShowLoadingScreen();
    const bool created = co_await TradeManager::Instance()->CreateTradeAsync(
        IdsOf(info->ToCollectibles()), IdsOf(info->FromCollectibles()), info->ToId, comment);
    detailView->HideLoadingScreen();
    if (created) {
        TrackTradeEvent("trades.trade_proposed");
    }
    HandleTradeCreatedOrUpdated(created);
}

void TradeDetailController::OnUpdateTrade() {
    Confirm("Trades/Proceed", "Common/Ok", "Common/Cancel",
            PopupCallback(this, [this] { UpdateTradeAsync(); }));
}

Task<> TradeDetailController::UpdateTradeAsync() {
    // Stricter than the click handler, which asks for confirmation without a check: only an
    // actionable trade of the user's own goes to the server. Unlike creating, updating sends no
    // comment.
    if (!activeTradeModel->Actionable() || !activeTradeModel->FromMe()) {
        co_return;
    }
    const TradeModelPtr trade = activeTradeModel;
    const ModifiableTradeInfoPtr info = trade->TradeInfo;
    detailView->ShowLoadingScreen();
    const bool updated = co_await TradeManager::Instance()->UpdateTradeAsync(
        trade->Id(), IdsOf(info->ToCollectibles()), IdsOf(info->FromCollectibles()), info->ToId);
    detailView->HideLoadingScreen();
    if (updated) {
        TrackTradeEvent("trades.trade_countered");
    }
    HandleTradeCreatedOrUpdated(updated);
}

// Shared end of creating and updating. A failure returns at once, so the table stays open with the
// user's cards as they were.
void TradeDetailController::HandleTradeCreatedOrUpdated(bool success) {
    if (!success) {
        return;
    }
    const bool toTradeScreen = navigateToTradeScreenWhenComplete;
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->ShowPassive(I2Loc::Get("Trades/Trade Sent Successfully"));
    }
    if (toTradeScreen) {
        // The stack is cleared so that Back from the trade screen does not lead to the table of a
        // trade already sent.
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, TradeScreens::GetTradeScreen(),
                                        {.clearStack = true});
    } else {
        Navigator::NavigateBack();
    }
}

// Reads the partner and the bulk setting from the active trade, so it must be called before
// UpdateTradeModel replaces that trade. The user becomes the sender even if the partner sent the
// finished trade, and the new trade starts without a comment thread.
ModifiableTradeInfoPtr TradeDetailController::NewTradeWithPartner(TradeSide toCollectibles,
                                                                  TradeSide fromCollectibles) const {
    const TradeModel& finished = *activeTradeModel;
    return std::make_shared<ModifiableTradeInfo>(std::move(toCollectibles), std::move(fromCollectibles),
                                                 finished.OtherId(), SignedInId(), finished.OtherProfile(),
                                                 TradeTargetType::Targeted,
                                                 finished.TradeInfo && finished.TradeInfo->IsBulk, nullptr);
}

Task<> TradeDetailController::StartNewTrade() {
    AnalyticsManager::TrackEvent("tradetable.new_trade_button.select");
    originalTradeModel = std::make_shared<TradeModel>(NewTradeWithPartner({}, {}));
    // Raises TradeModelUpdated, since the handlers are in place by now, and so refreshes the
    // buttons and side tables. The calls after it cover what that event leaves out.
    UpdateTradeModel(originalTradeModel);
    SetExpirationTime();
    SetNewCommentRooster();
    InitializeLocalTradeSideTables(false);
    InitializeRemoteTradeSideTables(false, false);
    InitializeComments(std::nullopt);
    co_return;
}

Task<> TradeDetailController::StartTradeAgain() {
    // The partner's cards are loaded first because the new trade asks for the same ones again; the
    // rest goes on even if the load fails.
    if (co_await UpdateOthersCollectiblesAsync()) {
        InitializeRemoteTradeSideTables(false, false);
    }
    AnalyticsManager::TrackEvent("tradetable.trade_again_button.select");
    const TradeModelPtr finished = activeTradeModel;
    originalTradeModel = std::make_shared<TradeModel>(
        NewTradeWithPartner(finished->OtherCollectibles(), finished->MyCollectibles()));
    // From here on the active trade is the new one, so everything needed from the finished trade
    // has to be read above this call.
    UpdateTradeModel(originalTradeModel);
    SetExpirationTime();
    SetNewCommentRooster();
    InitializeLocalTradeSideTables(true);
    InitializeRemoteTradeSideTables(false, true);
    InitializeComments(std::nullopt);
}

} // namespace Vexlin::Trade
