/*
 * Splits the trade table into a thin view and a controller that owns the state. The controller
 * keeps three models of the same trade: the one being edited, the one to fall back to, and the one
 * as it was opened. A pick in either side table is written into the active model, and both tables
 * are then filled again from it. Refreshing the partner's cards is asynchronous, so update mode
 * and the open/bulk switch are tasks whose steps must run in order.
 */
#pragma once

#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "features/trade/business/TradeModel.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class Button;
class LoadingScreenController;
class PopupDropdown;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Trade {

class TradeCommentsPanel;
class TradeSideTableController;

/// The trade table's buttons, expiry line, new-comment marker and loading overlay. Each button raises its
/// event; the controller decides.
class TradeDetailView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> OnCreate;
    Event<> OnAccept;
    Event<> OnDelete;
    Event<> OnDecline;
    Event<> OnUpdate;
    Event<> OnSubmitUpdate;
    Event<> OnExitUpdate;
    Event<> OnNew;
    Event<> OnTradeAgain;
    Event<> OnViewComments;

    void SetAcceptButtonVisibility(bool visible);
    void SetDeclineButtonVisibility(bool visible);
    void SetUpdateButtonVisibility(bool visible);
    void SetExitUpdateButtonVisibility(bool visible);
    void SetDeleteButtonVisibility(bool visible);
    void SetNewButtonVisibility(bool visible);
    void SetTradeAgainButtonVisiblity(bool visible);
    void SetCreateButtonVisibility(bool visible, bool interactable);
    void SetSubmitUpdateButtonVisibility(bool visible, bool interactable);
    void SetNewCommentRooster(bool enable);
    void SetExpirationTimeVisibility(bool visible);
    void SetExpirationTime(TimeSpan duration);
    void SetExpirationTime(DateTime end, const QString& finishedStatus);
    void ShowLoadingScreen();
    void HideLoadingScreen();

protected:
    void Awake() override;

private:
    void Bind(const Ref<Button>& button, Event<>& event);
    static void Show(const Ref<Button>& button, bool visible);

    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(Button, createButton);
    AUTHORED_REF(Button, acceptButton);
    AUTHORED_REF(Button, deleteButton);
    AUTHORED_REF(Button, declineButton);
    AUTHORED_REF(Button, updateButton);
    AUTHORED_REQUIRED(Button, submitUpdateButton);
    AUTHORED_REF(Button, exitUpdateButton);
    AUTHORED_REF(Button, newButton);
    AUTHORED_REF(Button, tradeAgainButton);
    AUTHORED_REF(Button, commentsButton);
    AUTHORED_REF(Button, tradeBalanceButton);
    AUTHORED_REF(SceneObject, newCommentRooster);
    AUTHORED_REQUIRED(TimerView, expirationTimer);
    /// What shows and hides with the expiry; the timer itself when not set.
    AUTHORED_REF(SceneObject, expirationRoot);
};

/// The trade table: one trade with one partner, the two sides, and what may be done with it now. It
/// composes a new trade, revises a sent one, counters a received one, and starts a new trade with the same
/// partner once one is finished.
class TradeDetailController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    // These are positions in the dropdown's option list, so they must match the order in which
    // UpdateTypeModeDropdown builds it: open first, then bulk.
    static constexpr int OpenTradingTypeMenuIndex = 0;
    static constexpr int BulkTradingTypeMenuIndex = 1;
    /// A trade not yet sent shows the lifetime it will have.
    static constexpr int UnsentExpirationHours = 24;

    using Component::Component;

    Event<> TradeModelUpdated;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    const TradeModelPtr& ActiveTradeModel() const { return activeTradeModel; }
    bool IsUpdating() const { return updating; }
    // Also true when there is nothing to compare with: no active model, a local-only trade, or no
    // opened trade.
    bool CheckIfCollectiblesChangedFromOriginalTrade() const;

private:
    Task<> OpenTrade(TradeModelPtr trade, std::optional<TradeCommentData> postComment, bool showTradingMenu);
    void Subscribe();
    void UpdateTradeModel(const TradeModelPtr& model);
    void OnTradeModelUpdated();
    void UpdateButtons();
    void SetExpirationTime();
    void SetNewCommentRooster();
    void InitializeComments(const std::optional<TradeCommentData>& postComment);
    void UpdateTradeCommentModel(const TradeCommentModelPtr& model);
    void ViewComments();
    // Gates the side tables, the mode dropdown and any change between open and bulk.
    bool IsEditable() const;
    void TrackTradeEvent(const QString& name) const;

    // Server actions.
    void OnAcceptTrade();
    void OnDeclineTrade();
    void OnCancelTrade();
    void OnCreateTrade();
    void OnUpdateTrade();
    Task<> AcceptTradeAsync();
    Task<> DeclineTradeAsync();
    Task<> CancelTradeAsync();
    Task<> CreateTradeAsync();
    Task<> UpdateTradeAsync();
    void RateThenLeave();
    void HandleTradeCreatedOrUpdated(bool success);
    Task<> StartNewTrade();
    Task<> StartTradeAgain();
    ModifiableTradeInfoPtr NewTradeWithPartner(TradeSide toCollectibles, TradeSide fromCollectibles) const;

    // Editing.
    void InitializeLocalTradeSideTables(bool silent);
    // With clear set, the table hides its count layer; the partner's cards are still passed in.
    void InitializeRemoteTradeSideTables(bool clear, bool silent);
    void UpdateTradeSideTables();
    void UpdateMaxBulkCountInteractable();
    void SaveFromCollectibles(const TradeSide& side);
    void SaveToCollectibles(const TradeSide& side);
    void RevertToMostRecentlySavedTradeModel();
    void OnSelectionModeChanged(bool inSelection);
    void OnMaxBulkCountButtonClicked(int count, TradeSideTableController& active,
                                     TradeSideTableController& other);
    Task<> EnterUpdateMode();
    Task<> ExitUpdateMode();
    // Outside update mode this asks whether to leave the screen; inside it, the opened trade is
    // restored.
    void SwapToAndFrom();
    void UpdateTypeModeDropdown();
    Task<> OnTradingModeChanged(int index);
    // toOpen names the target mode, so a trade that is now bulk passes true.
    Task<> SwitchTradingMode(bool toOpen);
    Task<> SwitchToOpen();
    Task<> SwitchToBulk();
    // True means the partner's side was written back and the remote table needs filling again;
    // false means the sides were left as they were.
    Task<bool> UpdateOthersCollectiblesAsync();
    Task<std::optional<TradeSide>> TryUpdateCollectiblesAsync(TradeSide side, QString owner);

    // Optional, so it is tested before use, unlike the detail view and the two side tables.
    AUTHORED_REF(PopupDropdown, tradingTypeDropdown);
    AUTHORED_REQUIRED(TradeDetailView, detailView);
    AUTHORED_REQUIRED(TradeSideTableController, tradeTableLocal);
    AUTHORED_REQUIRED(TradeSideTableController, tradeTableRemote);
    AUTHORED_REF(TradeCommentsPanel, tradeCommentsPanel);
    // When the partner's and own sides cannot be edited, true hides the dropdown and false leaves
    // it in view but disabled.
    AUTHORED(bool, toggleTradeInfo, true);

    // Edits are made in place on this model's TradeInfo, and a save may replace the model, so read
    // it again after each save.
    TradeModelPtr activeTradeModel;
    // RevertToMostRecentlySavedTradeModel returns to this one. Its partner side is refreshed along
    // with the active model's.
    TradeModelPtr mostRecentlySavedTradeModel;
    // The baseline for change detection and for leaving update mode. It must not share its
    // TradeInfo with the active model, or edits would alter it too.
    TradeModelPtr originalTradeModel;
    bool updating = false;
    bool navigateToTradeScreenWhenComplete = false;
    bool subscribed = false;
};

} // namespace Vexlin::Trade
