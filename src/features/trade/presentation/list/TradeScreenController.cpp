/*
 * Fills the trades list a page at a time and turns the saved filter switches into the request that
 * loads it. The controller reads the stored switches once in Awake, maps them to a set of states
 * and a direction, and passes both to UpdateTrades, which starts the paged load. When data
 * arrives, OnTradeDataUpdated hides the loading screen and refreshes the title and the no-results
 * text. Rows are reused, so each one is filled by CellControllerAdded and stopped by
 * CellControllerRemoved. Switches, option names and states are matched purely by position, so
 * their orders must agree.
 */
#include "features/trade/presentation/list/TradeScreenController.h"

#include "cards/panels/CollectiblePanel.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/redemption/data/Redeemable.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/TradeScreens.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/widgets/art/CanvasSpamBlocker.h"
#include "ui/widgets/buttons/HighlightToggle.h"
#include "ui/widgets/meters/TimerView.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Vexlin::Trade {
namespace {

// These are localization keys, not words. Their order is the order of the switch groups: states
// first, then direction.
const QStringList SECTION_TITLES{"Trades/TRADE_STATUS", "Common/Filter"};

/// The popup shows the words it is given.
QStringList Localized(const QStringList& keys) {
    QStringList texts;
    for (const QString& key : keys) {
        texts.append(I2Loc::Get(key));
    }
    return texts;
}
/// The states of the first group, by position.
const QList<TradeState> StateOptions{TradeState::Pending, TradeState::Accepted, TradeState::Inactive};

// The position of each name is its meaning. The first group must follow StateOptions, and the
// second must follow the values of SecondaryTradeFilter, because MapTradeFilters casts the index
// straight to that type.
QList<QStringList> FilterNames() {
    return {Localized({"Trades/PENDING", "Trades/ACCEPTED", "Trades/INACTIVE"}),
            Localized({"Trades/PENDING_SENT", "Trades/PENDING_RECEIVED"})};
}

/// The states' names in the filter title, shared by every list and put into words as a list is made.
QHash<TradeState, QString>& OptionNames() {
    // A function-local static is built on first use, so no localized text is looked up during
    // program start. BuildOptionNames replaces the whole table, so making a list again refreshes
    // the words.
    static QHash<TradeState, QString> names;
    return names;
}

void BuildOptionNames() {
    OptionNames() = {{TradeState::Pending, I2Loc::Get("Trades/PENDING")},
                     {TradeState::Accepted, I2Loc::Get("Trades/ACCEPTED")},
                     {TradeState::Inactive, I2Loc::Get("Trades/INACTIVE")}};
}

// Repeats a card once per copy, since the card panels take a flat list: a side of A with 2 and B
// with 1 becomes A, A, B. A count of zero adds nothing.
QList<Collectibles::CollectibleModelPtr> EachCopy(const TradeSide& side) {
    QList<Collectibles::CollectibleModelPtr> cards;
    for (const auto& [card, count] : side) {
        for (int copy = 0; copy < count; ++copy) {
            cards.append(card);
        }
    }
    return cards;
}

/// A side as grouped items: each card's id with its copies. A trade without its details has no sides, and so
/// no map.
Redemption::RedeemablePtr AsRedeemable(const TradeModel& model, const TradeSide& side) {
    auto data = std::make_shared<Redemption::RedeemableData>();
    // Without the trade's details the map is left unset, which differs from a map that is set but
    // empty.
    if (model.TradeInfo) {
        StringMap<int> ids;
        for (const auto& [card, count] : side) {
            // Entries are added up by id, so two entries of one card with 2 and 1 copies become a
            // single count of 3.
            ids.Set(card->Id(), ids.Get(card->Id()) + count);
        }
        data->Collectibles = ids;
    }
    return std::make_shared<Redemption::Redeemable>(data, std::nullopt);
}

} // namespace

// A row.

void TradeScreenItem::Awake() {
    // The lambda reads onViewTrade at the time of the tap. One subscription therefore serves the
    // row for its whole life, while each new trade only swaps the callback.
    viewButton->Clicked.Add(this, [this] { onViewTrade(); });
}

// Refills a row that may still show another trade, so everything conditional is switched off
// before the parts that apply are switched on. A null model leaves the row as it was.
void TradeScreenItem::Initialize(const TradeModelPtr& model) {
    if (!model) {
        return;
    }
    if (enhanceablePanel) {
        enhanceablePanel->Reset();
    }
    InitProfile(*model);
    InitCollectiblePanels(*model);
    // This has to run before the comment icon is set, because it hides that icon along with the
    // backgrounds, timer and status texts.
    ResetTradeInfo();
    SetIconStatusVisibility(model->FromMe());
    SetNewCommentIconVisiblity(*model);
    // A trade without its details counts as not bulk and gets the open mark.
    const bool bulk = model->TradeInfo && model->TradeInfo->IsBulk;
    openTradeTypeMark.SetActive(!bulk);
    bulkTradeTypeMark.SetActive(bulk);
    // Completion is tested first. A trade that is neither complete nor pending gets no background,
    // timer or status text, since ResetTradeInfo has hidden them all.
    if (model->Complete()) {
        InitCompletedTrade(*model);
    } else if (model->GetTradeState() == TradeState::Pending) {
        InitActiveTrade(*model);
    }
}

void TradeScreenItem::Reset() {
    // Only the countdown has to stop when the row leaves the list. The rest is overwritten by the
    // next Initialize.
    expirationTimerView->StopCountdown();
}

void TradeScreenItem::InitProfile(const TradeModel& model) {
    // A partner the record left out still has an id: the header shows it without any status.
    Profile::ProfileViewModel partner;
    if (const Profile::ProfileModelPtr other = model.OtherProfile()) {
        partner = Profile::ProfileViewModel(other.get());
    }
    // The id is set after the profile is copied in, because that assignment replaces the whole
    // view model.
    partner.Id = model.OtherId();
    const auto profiles = Profile::ProfileManager::Instance();
    const Profile::ProfileModelPtr own = profiles ? profiles->Current() : nullptr;
    // Whether the partner is followed comes from the signed-in user's own list, not from the
    // partner's record. With no current profile it is false.
    partner.Following = own && own->Following.Contains(partner.Id);
    profileView->SetProfile(partner, false);
}

void TradeScreenItem::InitCollectiblePanels(const TradeModel& model) {
    const bool bulk = model.TradeInfo && model.TradeInfo->IsBulk;
    // Grouped panels are used only when the row has both of them. A bulk trade on a row that lacks
    // either one falls through to the card panels below.
    if (bulk && localRedeemableItemPanel && otherRedeemableItemPanel) {
        localCollectiblePanel.SetActive(false);
        otherCollectiblePanel.SetActive(false);
        localRedeemableItemPanel.SetActive(true);
        otherRedeemableItemPanel.SetActive(true);
        localRedeemableItemPanel->Init(AsRedeemable(model, model.MyCollectibles()), false);
        otherRedeemableItemPanel->Init(AsRedeemable(model, model.OtherCollectibles()), false);
        return;
    }
    for (const Ref<Redemption::RedeemableItemPanel>& panel :
         {localRedeemableItemPanel.Get(), otherRedeemableItemPanel.Get()}) {
        // Either panel may be absent from the row. One that is present may still hold the bulk
        // trade shown here before, so it is emptied as well as hidden.
        if (panel) {
            panel->Clear(true);
            panel->Object()->SetActive(false);
        }
    }
    localCollectiblePanel.SetActive(true);
    otherCollectiblePanel.SetActive(true);
    localCollectiblePanel->SetCollectibles(EachCopy(model.MyCollectibles()), I2Loc::Get("Trades/TRADE_AWAY"));
    otherCollectiblePanel->SetCollectibles(EachCopy(model.OtherCollectibles()),
                                           I2Loc::Get("Trades/TRADE_RECEIVE"));
}

void TradeScreenItem::ResetTradeInfo() {
    activeTradeBackground.SetActive(false);
    completedTradeBackground.SetActive(false);
    expirationTimerView.SetActive(false);
    acceptedTradeStatus.SetActive(false);
    inactiveTradeStatus.SetActive(false);
    newTradeCommentIcon.SetActive(false);
}

void TradeScreenItem::SetIconStatusVisibility(bool outgoing) {
    outgoingTradeIcon.SetActive(outgoing);
    incomingTradeIcon.SetActive(!outgoing);
}

void TradeScreenItem::SetNewCommentIconVisiblity(const TradeModel& model) {
    const TradeCommentModelPtr comments = model.TradeInfo ? model.TradeInfo->CommentModel : nullptr;
    // The icon means the partner wrote last: the trade has comments, its comment model is there,
    // and the newest comment is not the user's own.
    newTradeCommentIcon.SetActive(model.HasComments() && comments && !comments->MostRecentCommentFromMe());
}

void TradeScreenItem::InitCompletedTrade(const TradeModel& model) {
    completedTradeBackground.SetActive(true);
    // Just one of the two status texts is chosen. The other stays hidden because ResetTradeInfo
    // ran earlier in Initialize.
    const Ref<TextItem> status = model.Inactive() ? inactiveTradeStatus.Get() : acceptedTradeStatus.Get();
    if (status) {
        status->SetText(TradeManager::GetStatusText(model.GetTradeState()));
        status->Object()->SetActive(true);
    }
}

void TradeScreenItem::InitActiveTrade(const TradeModel& model) {
    activeTradeBackground.SetActive(true);
    // With no expiry time the row keeps its active background but shows no timer.
    if (model.ExpirationTime().isEmpty()) {
        return;
    }
    // The record's time is a moment in UTC.
    const DateTime end = DateTime::ParseOrMin(model.ExpirationTime());
    // The minimum value stands for no usable time. Starting a countdown to it would make the trade
    // look long expired.
    if (end == DateTime::MinValue()) {
        return;
    }
    expirationTimerView->Object()->SetActive(true);
    expirationTimerView->StartTimer(end, I2Loc::Get("Common/Expires In"), I2Loc::Get("Common/Expired"));
}

// The view.

void TradeScreenView::Awake() {
    // The view only passes taps on as events. What they do is decided by the controller, which
    // subscribes in its own Awake.
    tradeButton->Clicked.Add(this, [this] { OnTrade.Raise(); });
    sortButton->Clicked.Add(this, [this] { OnSortFilter.Raise(); });
    Reset();
}

void TradeScreenView::UpdateView(int tradeDataCount, const QStringList& currentFilters) {
    SetFilterTitle(currentFilters);
    ToggleNoResults(tradeDataCount == 0);
}

void TradeScreenView::SetFilterTitle(const QStringList& filterTitles) {
    filterTitle->SetText(filterTitles.join(", "));
}

void TradeScreenView::ToggleNoResults(bool active) {
    // With a root set, only the root is switched and the text inside keeps its own active state.
    // Without one, the text itself is switched.
    if (noResultsRoot) {
        noResultsRoot->SetActive(active);
    } else {
        noResultsText->Object()->SetActive(active);
    }
    if (active) {
        noResultsText->SetText(I2Loc::Get("Trades/NO_TRADE_RESULTS_NO_PARAM"));
    }
}

void TradeScreenView::HighlightFilter(bool highlight) {
    if (filterHighlight) {
        filterHighlight->SetHighlightState(highlight);
    }
}

void TradeScreenView::Reset() {
    SetFilterTitle({});
    ToggleNoResults(false);
}

// The list.

std::optional<TradeScreenController::ActiveStates>
TradeScreenController::ParseActiveStates(const QString& stored) {
    // Text that is empty or not valid JSON gives a null document, which fails the array test and
    // so ends as no selection.
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    if (!document.isArray()) {
        return std::nullopt;
    }
    const QJsonArray groups = document.array();
    // One size per group, matching the three entries of StateOptions and the two directions.
    // [[true,false,true],[true,true]] passes, while [[true],[true,true]] is refused, so later code
    // can match switches by index.
    const QList<qsizetype> sizes{3, 2};
    if (groups.size() != sizes.size()) {
        return std::nullopt;
    }
    ActiveStates states;
    for (qsizetype group = 0; group < groups.size(); ++group) {
        if (!groups[group].isArray() || groups[group].toArray().size() != sizes[group]) {
            return std::nullopt;
        }
        QList<bool> switches;
        for (const QJsonValue& entry : groups[group].toArray()) {
            // Only real JSON booleans count: a 1 or a "true" in quotes rejects the whole selection
            // instead of being converted.
            if (!entry.isBool()) {
                return std::nullopt;
            }
            switches.append(entry.toBool());
        }
        states.append(switches);
    }
    return states;
}

void TradeScreenController::Awake() {
    BuildOptionNames();
    // If nothing usable is stored, activeStates keeps its default with every switch on.
    if (const std::optional<ActiveStates> stored =
            ParseActiveStates(NorkaPlayerPrefs::TradeFilterSettingsRecord.Value())) {
        activeStates = *stored;
    }
    pagedTradeScroll = std::make_unique<PagedTrades>();
    pagedTradeScroll->DataUpdated.Add(this, &TradeScreenController::OnTradeDataUpdated);
    pagedTradeScroll->CellAdded.Add(this, &TradeScreenController::CellControllerAdded);
    pagedTradeScroll->CellRemoved.Add(this, &TradeScreenController::CellControllerRemoved);
    view->OnTrade.Add(this, &TradeScreenController::OnTradeClicked);
    view->OnSortFilter.Add(this, &TradeScreenController::OnSortFilter);
    pullRefreshPanel->OnRefresh.Add(this, &TradeScreenController::Refresh);
    // Refresh reads the mapped filters and not activeStates, so they are worked out here. From
    // this point popupData carries the current selection, and activeStates is only the starting
    // one.
    MapTradeFilters(activeStates);
    popupData = ToggleGroupListPopupData(Localized(SECTION_TITLES), activeStates, true, false, FilterNames());
}

void TradeScreenController::OnEnable() {
    AnalyticsManager::TrackEvent("trades.trade_tab.select");
    Refresh();
    // Lifts the block that NavigateToTrade put on before leaving, so rows can be tapped again when
    // the tab comes back.
    spamBlocker->PreventSpam(false);
}

void TradeScreenController::Refresh() {
    UpdateTrades(currentTradeStateFilters, currentSecondaryTradeFilter);
    if (const auto trades = TradeManager::Instance()) {
        // The count is requested alongside the list. Nothing here waits for it or uses its result.
        trades->GetTradeCountAsync(true);
    }
}

// Rebuilds both filters from the switches. For [[true,false,true],[false,true]] the states become
// Pending and Inactive, and the direction becomes the filter with value 1.
void TradeScreenController::MapTradeFilters(const ActiveStates& newActiveStates) {
    currentTradeStateFilters.clear();
    if (!newActiveStates.isEmpty()) {
        for (int index = 0; index < newActiveStates[0].size() && index < StateOptions.size(); ++index) {
            if (newActiveStates[0][index]) {
                currentTradeStateFilters.append(StateOptions[index]);
            }
        }
    }
    if (newActiveStates.size() < 2) {
        return;
    }
    bool first = true;
    for (int index = 0; index < newActiveStates[1].size(); ++index) {
        if (!newActiveStates[1][index]) {
            continue;
        }
        // The first switch that is on picks its own direction, and a second one widens it to All.
        // With both on, index 0 sets value 0 and index 1 then replaces it with All.
        currentSecondaryTradeFilter = first ? SecondaryTradeFilter(index) : SecondaryTradeFilter::All;
        first = false;
    }
}

void TradeScreenController::UpdateTrades(const QList<TradeState>& tradeFilters,
                                         SecondaryTradeFilter secondaryFilter) {
    // The loading screen goes up here and comes down in OnTradeDataUpdated, so the two belong
    // together.
    loadingScreen->ShowDefault(true);
    // Old rows are cleared before the new request starts, so trades from the previous filter do
    // not stay under the new one.
    scrollView->Clear(true);
    auto request = std::make_shared<TradeService::TradeInfoRequest>(
        TradeManager::CreateTradeInfoRequest(tradeFilters, secondaryFilter, 0));
    // The paged scroll is given the request and the function that fetches a page, and it reports
    // back through the events subscribed in Awake.
    pagedTradeScroll->Initialize({this,
                                  [](std::shared_ptr<TradeService::TradeInfoRequest> page) {
                                      return TradeManager::Instance()->GetTradesAsync(std::move(page));
                                  }},
                                 request, scrollView.Get(), true);
    scrollView->Init(false, false, true);
}

QStringList TradeScreenController::SelectedStateNames() const {
    QStringList names;
    // The names come out in StateOptions order, because MapTradeFilters adds the states in that
    // order.
    for (const TradeState state : currentTradeStateFilters) {
        names.append(OptionNames().value(state));
    }
    return names;
}

// The flag is ignored on purpose of the signature only: whatever it says, the loading screen goes
// and the title and no-results text are brought up to date.
void TradeScreenController::OnTradeDataUpdated(bool) {
    loadingScreen->Hide();
    const int count = pagedTradeScroll->GetCurrentDataCount();
    // Comparing sizes is enough, since MapTradeFilters adds each state at most once. All three on
    // shows the single word for all; Pending and Inactive alone show those two names.
    const bool everyState = currentTradeStateFilters.size() == StateOptions.size();
    // A count below zero is treated as zero, so it also brings up the no-results text.
    view->UpdateView(count <= 0 ? 0 : count,
                     everyState ? QStringList{I2Loc::Get("Common/ALL")} : SelectedStateNames());
    view->HighlightFilter(!everyState);
}

void TradeScreenController::OnSortFilter() {
    AnalyticsManager::TrackEvent("trades.sort.viewed");
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->InstantiateToggleGroupListPopup(
            popupData,
            OwnedCallback<const ToggleGroupListPopupData&, bool>(
                this, [this](const ToggleGroupListPopupData& data,
                             bool unchanged) { OnAcceptSortFilter(data, unchanged); }),
            {});
    }
}

void TradeScreenController::OnAcceptSortFilter(const ToggleGroupListPopupData& data, bool unchanged) {
    // An unchanged selection skips both the save and the reload, so closing the popup without a
    // change keeps the loaded rows.
    if (!unchanged) {
        QJsonArray groups;
        for (const QList<bool>& group : data.ActiveStates) {
            QJsonArray switches;
            for (const bool on : group) {
                switches.append(on);
            }
            groups.append(switches);
        }
        // Saved as compact JSON in the shape ParseActiveStates accepts, for example
        // [[true,false,true],[true,true]]. A change to the groups here needs the same change to
        // the sizes there.
        NorkaPlayerPrefs::TradeFilterSettingsRecord.SetValue(
            QString::fromUtf8(QJsonDocument(groups).toJson(QJsonDocument::Compact)));
        // Kept so that the popup opens next time with the switches just accepted.
        popupData = data;
        MapTradeFilters(data.ActiveStates);
        UpdateTrades(currentTradeStateFilters, currentSecondaryTradeFilter);
    }
    view->HighlightFilter(currentTradeStateFilters.size() != StateOptions.size() ||
                          currentSecondaryTradeFilter != SecondaryTradeFilter::All);
}

void TradeScreenController::CellControllerAdded(const Ref<TradeScreenItem>& item, const TradeModelPtr& model,
                                                int) {
    if (item) {
        item->Initialize(model);
        // The callback holds the model this row was just filled with and replaces the previous
        // one, so a reused row opens the trade it now shows.
        item->SetViewTradeCallback(OwnedCallback<>(this, [this, model] { NavigateToTrade(model); }));
    }
}

void TradeScreenController::CellControllerRemoved(const Ref<TradeScreenItem>& item, int) {
    if (item) {
        item->Reset();
    }
}

void TradeScreenController::OnTradeClicked() {
    if (GameConfig::HasTradeImprovementsFor(GameConfig::Bundle())) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetTradesMenuScreen({}));
    } else {
        const auto profiles = Profile::ProfileManager::Instance();
        // The blind trade starts with both sides empty. With no profile manager the user's id is
        // passed as an empty string.
        auto info = std::make_shared<ModifiableTradeInfo>(TradeSide(), TradeSide(), QString(),
                                                          profiles ? profiles->ProfileId() : QString(),
                                                          nullptr, TradeTargetType::Blind, false, nullptr);
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            TradeScreens::GetTradeScreen(
                TradeMode::Blind,
                std::make_shared<BlindTradeInitializationData>(std::make_shared<TradeModel>(info)),
                DisplayMode::Small, std::nullopt, false));
    }
    AnalyticsManager::TrackEvent("trades.blindtrade_button.select");
}

void TradeScreenController::NavigateToTrade(const TradeModelPtr& model) {
    if (!model) {
        return;
    }
    // The blocker goes on before navigation and stays on until OnEnable, so it covers the time in
    // which the detail screen opens.
    spamBlocker->PreventSpam(true);
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetLocalUserTradeDetailScreen(
            std::make_shared<TradeDetailInitializationData>(model, false, std::nullopt, true)));
    AnalyticsManager::TrackEvent(model->FromMe() ? "trades.outgoing_trade.select"
                                                 : "trades.incoming_trade.select");
}

} // namespace Vexlin::Trade
