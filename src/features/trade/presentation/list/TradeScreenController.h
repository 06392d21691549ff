#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/trade/business/TradeModel.h"
#include "features/trade/data/TradeService.h"
#include "ui/lists/PagedScroll.h"
#include "ui/popups/choices/ToggleListPopup.h"

#include <memory>

namespace Vexlin {
class Button;
class CanvasSpamBlocker;
class EnhanceablePanel;
class HighlightToggle;
class LoadingScreenController;
class PullRefreshPanel;
class SceneObject;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectiblePanel;
} // namespace Vexlin::Collectibles

namespace Vexlin::Profile {
class ProfileHeaderView;
} // namespace Vexlin::Profile

namespace Vexlin::Redemption {
class RedeemableItemPanel;
} // namespace Vexlin::Redemption

namespace Vexlin::Trade {

/// One row of the trades list: the partner, which way the trade goes, both sides' cards, and its state or
/// the time it has left. A tap opens it.
class TradeScreenItem : public Component, public Lists::IPagedCellController<TradeModelPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const TradeModelPtr& model) override;
    void Reset();
    void SetViewTradeCallback(OwnedCallback<> callback) { onViewTrade = std::move(callback); }

protected:
    void Awake() override;

private:
    void InitProfile(const TradeModel& model);
    void InitCollectiblePanels(const TradeModel& model);
    void ResetTradeInfo();
    void SetIconStatusVisibility(bool outgoing);
    void SetNewCommentIconVisiblity(const TradeModel& model);
    void InitCompletedTrade(const TradeModel& model);
    void InitActiveTrade(const TradeModel& model);

    AUTHORED_REQUIRED(Button, viewButton);
    AUTHORED_REF(EnhanceablePanel, enhanceablePanel);
    AUTHORED_REQUIRED(Profile::ProfileHeaderView, profileView);
    AUTHORED_REF(SceneObject, incomingTradeIcon);
    AUTHORED_REF(SceneObject, outgoingTradeIcon);
    AUTHORED_REF(SceneObject, activeTradeBackground);
    AUTHORED_REF(SceneObject, completedTradeBackground);
    AUTHORED_REQUIRED(TimerView, expirationTimerView);
    AUTHORED_REF(TextItem, acceptedTradeStatus);
    AUTHORED_REF(TextItem, inactiveTradeStatus);
    AUTHORED_REF(SceneObject, newTradeCommentIcon);
    AUTHORED_REQUIRED(Collectibles::CollectiblePanel, localCollectiblePanel);
    AUTHORED_REQUIRED(Collectibles::CollectiblePanel, otherCollectiblePanel);
    AUTHORED_REF(Redemption::RedeemableItemPanel, localRedeemableItemPanel);
    AUTHORED_REF(Redemption::RedeemableItemPanel, otherRedeemableItemPanel);
    AUTHORED_REF(SceneObject, openTradeTypeMark);
    AUTHORED_REF(SceneObject, bulkTradeTypeMark);

    OwnedCallback<> onViewTrade;
};

/// The trades list's buttons, filter title and no-results text.
class TradeScreenView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> OnTrade;
    Event<> OnSortFilter;

    void UpdateView(int tradeDataCount, const QStringList& currentFilters);
    void SetFilterTitle(const QStringList& filterTitles);
    void ToggleNoResults(bool active);
    void HighlightFilter(bool highlight);
    void Reset();

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, tradeButton);
    AUTHORED_REQUIRED(Button, sortButton);
    AUTHORED_REQUIRED(TextItem, filterTitle);
    AUTHORED_REQUIRED(TextItem, noResultsText);
    /// What shows and hides with the no-results text; the text itself when not set.
    AUTHORED_REF(SceneObject, noResultsRoot);
    AUTHORED_REF(HighlightToggle, filterHighlight);
};

/// The trades tab: the user's trades twenty a page, newest change first, narrowed by state and direction
/// with a filter that is kept across runs. Each time the tab shows it loads again from the first page.
class TradeScreenController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using ActiveStates = QList<QList<bool>>;

    using Component::Component;

    void Refresh();
    void UpdateTrades(const QList<TradeState>& tradeFilters, SecondaryTradeFilter secondaryFilter);
    void MapTradeFilters(const ActiveStates& newActiveStates);
    /// A stored selection, when it is one: two lists of three and two switches.
    static std::optional<ActiveStates> ParseActiveStates(const QString& stored);

    const QList<TradeState>& CurrentTradeStateFilters() const { return currentTradeStateFilters; }
    SecondaryTradeFilter CurrentSecondaryTradeFilter() const { return currentSecondaryTradeFilter; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    using PagedTrades =
        Lists::SimplePagedRecycleScroll<TradeService::TradeInfoRequest, TradeModelPtr, TradeScreenItem>;

    void OnTradeClicked();
    void OnSortFilter();
    void OnAcceptSortFilter(const ToggleGroupListPopupData& data, bool unchanged);
    void OnTradeDataUpdated(bool success);
    void CellControllerAdded(const Ref<TradeScreenItem>& item, const TradeModelPtr& model, int index);
    void CellControllerRemoved(const Ref<TradeScreenItem>& item, int index);
    void NavigateToTrade(const TradeModelPtr& model);
    QStringList SelectedStateNames() const;

    AUTHORED_REQUIRED(TradeScreenView, view);
    AUTHORED_REQUIRED(RecycleScrollView, scrollView);
    AUTHORED_REQUIRED(LoadingScreenController, loadingScreen);
    AUTHORED_REQUIRED(PullRefreshPanel, pullRefreshPanel);
    AUTHORED_REQUIRED(CanvasSpamBlocker, spamBlocker);

    std::unique_ptr<PagedTrades> pagedTradeScroll;
    QList<TradeState> currentTradeStateFilters;
    SecondaryTradeFilter currentSecondaryTradeFilter = SecondaryTradeFilter::Sent;
    ToggleGroupListPopupData popupData;
    ActiveStates activeStates{{true, true, true}, {true, true}};
};

} // namespace Vexlin::Trade
