/*
 * Drives the contest details screen, from the data it is opened with to joining a contest or
 * claiming a milestone. The router switches on the upcoming or the joined side and hands it an id
 * or a record; that side's UpdateDataAsync then gets what it needs, checks the result code,
 * schedules the next refresh and fills the view. The join and claim flows stop the scheduled
 * refresh first and cover the screen while they wait; several of their outcomes bring the refresh
 * back through a popup's callback or a reload. The shared base wires the view's buttons and opens
 * the linked screens.
 */
#include "features/contests/presentation/details/ContestDetailsControllers.h"

#include "cards/collectibles/BinderRequests.h"
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleService.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/network/ResponseCheck.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "features/contests/data/ContestsService.h"
#include "features/contests/presentation/ContestClaims.h"
#include "features/contests/presentation/lineup/ContestEligibleCardsController.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/panel/RedeemableShowcasePopup.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Contests {

namespace {

// The currency gate and the eligible-cards gate share these three events; only the "popup_gate"
// value sent by TrackGate tells them apart.
constexpr auto GatePopupDisplayed = "contests.contest_details.join_gate_popup.displayed";
constexpr auto GatePopupStore = "contests.contest_details.join_gate_popup.store";
constexpr auto GatePopupDismiss = "contests.contest_details.join_gate_popup.dismiss";
// Used twice for a paid join: as the contest event, and as the first argument of each purchase
// event.
constexpr auto JoinClicked = "contests.contest_details.join_clicked";

using ScreenType = LayoutDefinitions::ContestDetailsScreenType;

QString MessageOf(const char* term) {
    return I2Loc::Get(term);
}

} // namespace

// The base.

void ContestDetailsControllerBase::Awake() {
    UpdateableScreenControllerBase::Awake();
    // contestsService starts as null and UpdateDataAsync dereferences it, so this has to run
    // before the first refresh.
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
    // The virtual call gives the view of whichever side is waking, so one set of subscriptions
    // serves both. A side adds its own button after calling this method.
    const Ref<ContestDetailsView> view = DetailsView();
    view->SeeEligibleCardsSelected.Add(
        this, [this](Ptr<IContestInfo> contest) { OnSeeEligibleCardsSelected(contest); });
    view->SeePrizesSelected.Add(this, [this](Ptr<IContestInfo> contest) { OnSeePrizesSelected(contest); });
    view->SeeScheduleSelected.Add(this,
                                  [this](Ptr<IContestInfo> contest) { OnSeeScheduleSelected(contest); });
    view->FeedSelected.Add(this, &ContestDetailsControllerBase::OnFeedSelected);
    view->ShowMilestoneRewardSelected.Add(
        this, &ContestDetailsControllerBase::OnMilestoneShowMilestoneRewardSelected);
}

void ContestDetailsControllerBase::ShowDataLoading() {
    DetailsView()->ShowLoading();
}

void ContestDetailsControllerBase::OnCanvasInvisible() {
    UpdateableScreenControllerBase::OnCanvasInvisible();
    DetailsView()->Hide();
}

void ContestDetailsControllerBase::ShowLoadingScreen() {
    // The guard is kept in a member because the method that shows the screen returns, or suspends,
    // long before HideLoadingScreen ends it.
    loading = LoadingManager::ShowFullScreenLoadingScreen();
}

void ContestDetailsControllerBase::HideLoadingScreen() {
    loading.Hide();
}

void ContestDetailsControllerBase::Push(const LayoutTemplateDataPtr& screen) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen);
}

bool ContestDetailsControllerBase::TrackTap(const Ptr<IContestInfo>& tapped, const QString& event) {
    // The see-more handlers dereference the tapped contest right after this call, so a false
    // result must make them return.
    if (!tapped) {
        return false;
    }
    TrackContestEvent(event, tapped->Id(), {"contest_joined", JoinedText()});
    return true;
}

void ContestDetailsControllerBase::OnFeedSelected(const Ptr<IContestInfo>& contest) {
    // Without a window to open, the tap is dropped before the event is sent, so a missing prefab
    // leaves no feed click in the analytics.
    if (!contest || !feedComingSoonViewPrefab) {
        return;
    }
    TrackContestEvent("contests.contest_details.feed_clicked", contest->Id(),
                      {"contest_joined", JoinedText()});
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->InstantiateAttachPrefabWindowPopup(feedComingSoonViewPrefab, 0);
    }
}

void ContestDetailsControllerBase::OnMilestoneShowMilestoneRewardSelected(const MilestonePtr& milestone,
                                                                          const Ref<RectTransform>& target) {
    // A tap can be delivered when the view is no longer showing; the last test keeps the showcase
    // from opening beside a target that is off screen.
    if (!milestone || !milestone->Redeemable() || !DetailsView()->IsEnabledAndShowing()) {
        return;
    }
    Redemption::RedeemableShowcasePopup::Instantiate(milestone->Redeemable(), target, true,
                                                     MilestoneController::MILESTONES_COLLECTIBLE_CACHE_TAG);
}

// An upcoming contest.

void UpcomingContestDetailsController::Awake() {
    ContestDetailsControllerBase::Awake();
    upcomingContestDetailsView->JoinSelected.Add(this, &UpcomingContestDetailsController::OnJoinSelected);
}

Ref<ContestDetailsView> UpcomingContestDetailsController::DetailsView() const {
    return upcomingContestDetailsView.GetRef();
}

void UpcomingContestDetailsController::Initialize(const QString& id) {
    // Exactly one source is kept, the id or the record. UpdateDataAsync chooses its path by
    // whether the id is empty, so setting one must clear the other, or an earlier opening would
    // decide what is shown.
    contestId = id;
    contest.reset();
}

void UpcomingContestDetailsController::Initialize(const Ptr<IContestDetailedInfo>& record) {
    // A null record is accepted: both sources are then empty and UpdateDataAsync returns false
    // without a request.
    contest = record;
    contestId.clear();
}

Task<bool> UpcomingContestDetailsController::UpdateDataAsync(CancellationToken token) {
    // An empty id means that the screen was opened with a record. The contest itself is then not
    // fetched again; each refresh asks only for its games.
    if (contestId.isEmpty()) {
        if (!contest) {
            co_return false;
        }
        // The local pointer keeps this record alive and fixed across the await, even if Initialize
        // replaces the member while the games are being fetched.
        const Ptr<IContestDetailedInfo> shown = contest;
        QList<Ptr<IContestGameInfo>> games;
        // A contest without game ids skips the request and is shown with an empty list, as is one
        // whose answer is accepted but carries no games.
        if (!shown->GameIds().isEmpty()) {
            const auto [found, code, error] =
                co_await contestsService->GetContestGamesInfo(shown->GameIds(), token);
            if (!CheckGames(code, error)) {
                co_return false;
            }
            if (found) {
                games = found->Values();
            }
        }
        // Reached only after the checks pass. On a failure the next refresh is left to the popup
        // that reports it, so that no refresh runs behind an open popup.
        RestartDelayedUpdateData(false);
        upcomingContestDetailsView->Show(shown, games);
        co_return true;
    }
    const auto [records, code, error] =
        co_await contestsService->GetUpcomingContestsFullInfo({contestId}, token);
    // Handled ahead of CheckFullInfo, whose default branch would treat it as a general refresh
    // failure. The user lands on the upcoming tab with this contest's id, and the cleared stack
    // keeps Back from returning to a contest that no longer exists.
    if (code == FullUpcomingContestsResultCode::NOT_EXISTS) {
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            LayoutDefinitions::GetContestsScreen(LayoutDefinitions::ContestsScreenTab::UPCOMING_CONTESTS,
                                                 contestId),
            {.clearStack = true});
        co_return false;
    }
    if (!CheckFullInfo(code, error)) {
        co_return false;
    }
    RestartDelayedUpdateData(false);
    // A successful answer can still be an empty list; the view is then given a null contest and no
    // games.
    const Ptr<IContestFullInfo> first = records.isEmpty() ? nullptr : records.first();
    upcomingContestDetailsView->Show(first, first && first->Games() ? *first->Games()
                                                                    : QList<Ptr<IContestGameInfo>>());
    co_return true;
}

bool UpcomingContestDetailsController::CheckFullInfo(FullUpcomingContestsResultCode code,
                                                     const QString& error) {
    using Code = FullUpcomingContestsResultCode;
    // A finished or filled contest can no longer be entered, so both cases leave the screen when
    // the message closes and schedule no refresh. Other codes follow the common refresh rules.
    switch (code) {
    case Code::ALREADY_FINISHED:
        ShowMessage(code, MessageOf("Contests/FINISHED"), QString(),
                    MessageOf("Contests/MSG_CONTEST_ALREADY_ENDED"), {this, [this] { NavigateBack(); }});
        return false;
    case Code::ALREADY_FILLED:
        ShowMessage(code, MessageOf("Contests/FILLED"), QString(),
                    MessageOf("Contests/MSG_REACHED_PARTICIPANT_LIMIT"), {this, [this] { NavigateBack(); }});
        return false;
    default:
        return CheckUpdateResult(code, "upcoming contest details", error);
    }
}

bool UpcomingContestDetailsController::CheckGames(ContestGamesResultCode code, const QString& error) {
    // Only the path that starts from a record comes here. Games that do not exist are reported as
    // a contest that does not exist, and closing the popup goes back.
    if (code == ContestGamesResultCode::NOT_EXISTS) {
        ShowErrorAndGoBack(code, "Contests/MSG_CONTEST_DOES_NOT_EXIST");
        return false;
    }
    return CheckUpdateResult(code, "upcoming contest details", error);
}

Ptr<IContestDetailedInfo>
UpcomingContestDetailsController::HeldRecord(const Ptr<IContestInfo>& tapped) const {
    // After an opening by id the member stays null, even once the contest has been fetched, so the
    // linked screens then look the contest up by its id.
    return contest && tapped && contest->Id() == tapped->Id() ? contest : nullptr;
}

void ContestDetailsControllerBase::OnSeeEligibleCardsSelected(const Ptr<IContestInfo>& tapped) {
    if (!TrackTap(tapped, "contests.contest_details.eligible_cards_clicked")) {
        return;
    }
    // With the record at hand, the next screen gets the slots and limits themselves. Missing slots
    // become an empty list, while the card limit and the boost stay optional, so "not set" remains
    // distinct from zero.
    if (const Ptr<IContestDetailedInfo> record = HeldRecord(tapped)) {
        using BySlots =
            std::tuple<ContestEligibleCardsController::Slots, std::optional<int>, std::optional<float>>;
        Push(LayoutDefinitions::GetContestEligibleCardsScreen(
            Value::Box(BySlots(record->LineupSlots().value_or(ContestEligibleCardsController::Slots()),
                               record->CardInstanceLimit(), record->MaxCardBoost()))));
        return;
    }
    // The cast turns false into 0 and true into 1, so the enum must keep the upcoming type at 0
    // and the joined type at 1. The prizes and schedule screens below depend on the same order in
    // their own enums.
    Push(LayoutDefinitions::GetContestEligibleCardsScreen(
        tapped->Id(), static_cast<LayoutDefinitions::ContestEligibleCardsScreenType>(IsJoined())));
}

void ContestDetailsControllerBase::OnSeePrizesSelected(const Ptr<IContestInfo>& tapped) {
    if (!TrackTap(tapped, "contests.contest_details.prizes_clicked")) {
        return;
    }
    if (const Ptr<IContestDetailedInfo> record = HeldRecord(tapped)) {
        // A contest without prizes opens the screen with an empty table instead of falling back to
        // a lookup by id.
        Push(LayoutDefinitions::GetContestPrizesScreen(Value::Box(record->Prizes().value_or(PrizeTable()))));
        return;
    }
    Push(LayoutDefinitions::GetContestPrizesScreen(
        tapped->Id(), static_cast<LayoutDefinitions::ContestContestPrizesScreenType>(IsJoined())));
}

void ContestDetailsControllerBase::OnSeeScheduleSelected(const Ptr<IContestInfo>& tapped) {
    if (!TrackTap(tapped, "contests.contest_details.schedule_clicked")) {
        return;
    }
    if (const Ptr<IContestDetailedInfo> record = HeldRecord(tapped)) {
        Push(LayoutDefinitions::GetContestScheduleScreen(Value::Box(record)));
        return;
    }
    Push(LayoutDefinitions::GetContestScheduleScreen(
        tapped->Id(), static_cast<LayoutDefinitions::ContestContestScheduleScreenType>(IsJoined())));
}

// Joining.

std::optional<UpcomingContestDetailsController::Shortfall>
UpcomingContestDetailsController::CurrencyShortfall(const std::optional<ContestCost>& cost, int coins,
                                                    int gems) {
    if (!IsPaid(cost)) {
        return std::nullopt;
    }
    // Only one currency is reported at a time. For a cost of 100 gems and 500 coins, a profile
    // with 40 gems and 200 coins gets {Gems, 60}; once it has 100 gems, the next check gives
    // {Coins, 300}. A balance equal to the price is enough.
    if (const int* price = cost->Find(CurrencyType::Gems); price && *price > 0 && gems < *price) {
        return Shortfall{CurrencyType::Gems, *price - gems};
    }
    if (const int* price = cost->Find(CurrencyType::Coins); price && *price >= 1 && coins < *price) {
        return Shortfall{CurrencyType::Coins, *price - coins};
    }
    return std::nullopt;
}

void UpcomingContestDetailsController::TrackGate(const QString& event, const QString& id,
                                                 const QString& gate) {
    TrackContestEvent(event, id, {"popup_gate", gate});
}

bool UpcomingContestDetailsController::PreverifyPurchase(const std::optional<ContestCost>& cost) {
    const auto profile = Profile::ProfileManager::CurrentProfile();
    // With no current profile both balances count as 0, so any positive price in gems or coins
    // stops the join here.
    const std::optional<Shortfall> shortfall =
        CurrencyShortfall(cost, profile ? profile->Coins() : 0, profile ? profile->Gems() : 0);
    if (!shortfall) {
        return true;
    }
    // The screen knows its contest by record or by id, and the event needs the id in either case.
    const QString id = contest ? contest->Id() : contestId;
    // The gems gate keeps its name from the days gems were called diamonds.
    const QString gate =
        shortfall->currency == CurrencyType::Gems ? "insufficient_diamonds" : "insufficient_coins";
    TrackGate(GatePopupDisplayed, id, gate);
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        // The callbacks run after this method has returned, so they capture copies of the id and
        // the gate. The popup is given the missing amount, not the full price.
        popups->InstantiateGetMoreCurrencyPopup(
            shortfall->amount, shortfall->currency, PopupManager::CurrencyExpenseType::ACTION,
            {this, [this, id, gate] { TrackGate(GatePopupStore, id, gate); }},
            {this, [this, id, gate] { TrackGate(GatePopupDismiss, id, gate); }});
    }
    return false;
}

void UpcomingContestDetailsController::OnJoinSelected(const Ptr<IContestDetailedInfo>& joining) {
    // The balance is tested before the fee is confirmed, so nobody is asked to agree to a price
    // that they cannot pay.
    if (!joining || !PreverifyPurchase(joining->Cost())) {
        return;
    }
    if (!IsPaid(joining->Cost())) {
        JoinContestAsync(joining);
        return;
    }
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        // Nothing is sent until the user confirms. The lambda holds the record by value, which
        // keeps it alive while the popup is open; cancelling changes nothing, since the refresh
        // has not been stopped yet.
        popups->Instantiate(MessageOf("Contests/MSG_CONFIRM_CONTEST_ENTRY_FEE"),
                            MessageOf("Contests/CONFIRM_CONTEST_ENTRY_FEE"), MessageOf("Common/Ok"),
                            MessageOf("Common/Cancel"),
                            {this, [this, joining] { JoinContestAsync(joining); }}, {this, [] {}});
    }
}

Task<std::tuple<bool, GeneralResponseCode, QString>>
UpcomingContestDetailsController::CheckEligibleCards(OptionalList<IContestSlotDetailedInfo> slotList,
                                                     std::optional<float> maxBoost) {
    // A lineup without slots sets no condition on cards, so the answer is yes without a search.
    if (!slotList || slotList->isEmpty()) {
        co_return std::tuple(true, GeneralResponseCode::SUCCESS, QString());
    }
    // The search runs over the user's own cards with the filters built from the slots and the
    // boost limit. One match is enough to decide, so only the first page is requested.
    Collectibles::CollectibleFindRequest request;
    request.Page = 1;
    request.PageCount = 1;
    request.ProfileId = Collectibles::CardPorts::ProfileId();
    request.Mode = "mine";
    request.FilterFields = std::make_shared<ValueMap>(
        ContestEligibleCardsController::GetPermanentFiltersFor(slotList, maxBoost));
    const auto answer =
        co_await Collectibles::CollectibleService::Instance()->FetchCollectiblesAsync(request);
    if (!answer) {
        // The first value of the tuple means something only when the code is SUCCESS. A search
        // that failed must not look like "no eligible cards", so the caller reads the code first.
        co_return std::tuple(false, GeneralResponseCode::UNKNOWN_ERROR,
                             QString("The card search was not sent"));
    }
    const ResponseCheck check = NetworkUtility::CheckResponse(*answer);
    if (!check) {
        co_return std::tuple(false, check.Code, check.Error);
    }
    bool eligible = false;
    if (answer->Response && answer->Response->Data) {
        const auto& data = *answer->Response->Data;
        // A positive total alone is not enough: the page must also hold at least one card that is
        // not null. A total of 3 with a list of null entries counts as not eligible.
        eligible = data.TotalCount > 0 && data.Collectibles &&
                   std::ranges::any_of(*data.Collectibles, [](const auto& card) { return bool(card); });
    }
    co_return std::tuple(eligible, GeneralResponseCode::SUCCESS, QString());
}

Task<> UpcomingContestDetailsController::JoinContestAsync(Ptr<IContestDetailedInfo> joining) {
    // The refresh is stopped before the first await; otherwise it could redraw the screen or raise
    // its own popup in the middle of the join.
    StopDelayedUpdateData();
    // One copy of the cost serves the request, the paid check and the purchase events, so what is
    // reported is what was sent with the join.
    const std::optional<ContestCost> cost = joining->Cost();
    ShowLoadingScreen();
    try {
        const auto [eligible, probeCode, probeError] =
            co_await CheckEligibleCards(joining->LineupSlots(), joining->MaxCardBoost());
        if (probeCode != GeneralResponseCode::SUCCESS) {
            HideLoadingScreen();
            // The probe's words are for the log: the collector reads the standard message.
            ShowError(probeCode, probeError, QString());
            co_return;
        }
        // The probe raises this code itself, so a user without a fitting card never reaches the
        // JoinContest call and is not charged.
        if (!eligible) {
            HideLoadingScreen();
            ShowJoinError(JoinContestResultCode::NO_ELIGIBLE_CARDS, "no eligible cards to join", joining);
            co_return;
        }
        const auto [joined, code, error] = co_await contestsService->JoinContest(joining->Id(), cost);
        HideLoadingScreen();
        if (code == JoinContestResultCode::SUCCESS) {
            TrackContestEvent(JoinClicked, joining->Id());
            // Only a paid join changes the balance, so only then is the profile refreshed. A fee
            // of 500 coins and 100 gems sends two purchase events, one for each currency with a
            // positive price.
            if (IsPaid(cost)) {
                if (const auto profiles = Profile::ProfileManager::Instance()) {
                    profiles->RefreshCurrentProfile(true, false, true);
                }
                if (const int* coins = cost->Find(CurrencyType::Coins); coins && *coins > 0) {
                    AnalyticsManager::Purchase(JoinClicked, "coins", *coins);
                }
                if (const int* gems = cost->Find(CurrencyType::Gems); gems && *gems > 0) {
                    AnalyticsManager::Purchase(JoinClicked, "gems", *gems);
                }
            }
            ShowLineupEditor(joining);
        } else if (code == JoinContestResultCode::COMING_SOON) {
            ShowComingSoon();
        } else {
            ShowJoinError(code, error, joining);
        }
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& fault) {
        HideLoadingScreen();
        ShowError(JoinContestResultCode::UNKNOWN_ERROR,
                  Format("{0} failed to join contest because of an error: <#818181>{1}",
                         metaObject()->className(), QString::fromUtf8(fault.what())),
                  QString());
    }
}

void UpcomingContestDetailsController::ShowLineupEditor(const Ptr<IContestDetailedInfo>& joined) {
    // The editor replaces this screen in the stack, so Back does not return to an entry form for a
    // contest already joined. It opens at the first free slot: with slots filled, empty, filled,
    // that is index 1. With no free slot the index is left unset.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetContestLineupEditorScreen(
                                        joined->Id(), FirstOpenSlot(joined->LineupSlots()), true),
                                    {.removeCurrentFromStack = true});
}

void UpcomingContestDetailsController::ShowJoinError(JoinContestResultCode code, const QString& error,
                                                     const Ptr<IContestDetailedInfo>& joining) {
    using Code = JoinContestResultCode;
    const QString name = metaObject()->className();
    // For the codes that end all hope of joining, filled and finished, closing the popup leaves
    // the screen. Lack of currency passes no such callback, so the user stays here.
    const PopupCallback back{this, [this] { NavigateBack(); }};
    switch (code) {
    case Code::ALREADY_JOINED:
        // The entry exists already, so closing the message leads to the same editor as a
        // successful join.
        ShowError(code, QString(), MessageOf("Contests/MSG_CONTEST_ALREADY_JOINED"),
                  {this, [this, joining] { ShowLineupEditor(joining); }});
        return;
    case Code::ALREADY_FILLED:
        ShowError(code, QString(), MessageOf("Contests/MSG_PARTICIPANT_LIMIT_TO_JOIN"), back);
        return;
    case Code::ALREADY_FINISHED:
        ShowError(code, QString(), MessageOf("Contests/MSG_CONTEST_ENDED_TO_JOIN"), back);
        return;
    case Code::NOT_ENOUGH_CURRENCY:
        ShowError(code, QString(), MessageOf("Contests/MSG_NO_CURRENCY_TO_JOIN_CONTEST"));
        return;
    case Code::NO_ELIGIBLE_CARDS: {
        // The id is copied so that the two callbacks need not keep the whole record alive.
        const QString id = joining->Id();
        TrackGate(GatePopupDisplayed, id, "eligible_cards");
        ShowConfirmation(MessageOf("Contests/NO_ELIGIBLE_CARDS"), QString(),
                         MessageOf("Contests/MSG_NO_ELIGIBLE_CARDS_TO_JOIN"),
                         {this,
                          [this, id] {
                              TrackGate(GatePopupStore, id, "eligible_cards");
                              Push(LayoutDefinitions::GetStoreScreen());
                          }},
                         {this,
                          [this, id] {
                              TrackGate(GatePopupDismiss, id, "eligible_cards");
                              // JoinContestAsync stopped the refresh, and the user stays on this
                              // screen after dismissing, so it has to be started again here.
                              RestartDelayedUpdateData(false);
                          }},
                         "NavMenu/STORE", "Common/DISMISS");
        return;
    }
    default:
        ShowError(code, FailureText(name, code, "join the contest", error), QString());
        return;
    }
}

// A joined contest.

bool JoinedContestDetailsController::IsInProgress(const IJoinedContestInfo* joined) {
    if (!joined) {
        return false;
    }
    // The comparison relies on the order of ContestState: every state declared before FINAL counts
    // as running.
    if (joined->ContestDefinition().State() < ContestState::FINAL) {
        return true;
    }
    // A contest at FINAL whose reward is PENDING is still in progress; it stops being so at the
    // first refresh that brings any reward state other than UNKNOWN or PENDING.
    const ContestRewardState reward = joined->RewardState();
    return reward == ContestRewardState::UNKNOWN || reward == ContestRewardState::PENDING;
}

void JoinedContestDetailsController::Awake() {
    ContestDetailsControllerBase::Awake();
    joinedContestDetailsView->ClaimMilestoneSelected.Add(
        this, &JoinedContestDetailsController::OnMilestoneClaimSelected);
}

Ref<ContestDetailsView> JoinedContestDetailsController::DetailsView() const {
    return joinedContestDetailsView.GetRef();
}

Task<bool> JoinedContestDetailsController::UpdateDataAsync(CancellationToken token) {
    if (contestId.isEmpty()) {
        co_return false;
    }
    const auto [records, code, error] =
        co_await contestsService->GetJoinedContestsFullInfo({contestId}, token);
    if (!CheckError(code, error)) {
        co_return false;
    }
    const Ptr<IJoinedContestFullInfo> record = records.isEmpty() ? nullptr : records.first();
    // The old value must be read before it is overwritten, because the end is announced on the
    // change from true to false. The flag starts as false, so a contest already over at the first
    // load is shown without the message.
    const bool wasInProgress = isInProgress;
    isInProgress = IsInProgress(record.get());
    // Cancellation is tested first, so a contest cancelled while running gets this message and not
    // the one for a finished contest. No refresh is scheduled, as closing the message leaves the
    // screen.
    if (record && record->ContestDefinition().State() == ContestState::CANCELLED) {
        ShowMessage(code, MessageOf("Contests/CANCELED"), QString(),
                    MessageOf("Contests/MSG_CONTEST_IS_CANCELED"), {this, [this] { NavigateBack(); }});
    } else if (record && wasInProgress && !isInProgress) {
        Buffer<QString>& announced = ProcessedCompletedContestsBuffer();
        const QString id = record->ContestDefinition().Id();
        // The buffer is shared by the contest screens, so an end already announced elsewhere is
        // not told again and the refresh simply goes on.
        if (announced.Contains(id)) {
            RestartDelayedUpdateData(false);
        } else {
            // Recorded before the popup opens, so another screen that sees the same end meanwhile
            // stays quiet. The next refresh waits until the message is closed.
            announced.Add(id);
            ShowMessage(code, MessageOf("Contests/FINISHED"), QString(),
                        MessageOf("Contests/MSG_CONTEST_ENDED"),
                        {this, [this] { RestartDelayedUpdateData(false); }});
        }
    } else {
        RestartDelayedUpdateData(false);
    }
    // Runs for every branch above, so the newest data is already in place behind any popup. The
    // record is null when the answer was empty.
    joinedContestDetailsView->Show(record);
    co_return true;
}

bool JoinedContestDetailsController::CheckError(DetailedJoinedContestsResultCode code, const QString& error) {
    using Code = DetailedJoinedContestsResultCode;
    // Neither case can be cured by trying again, so the popup goes back and no refresh is
    // scheduled.
    if (code == Code::NOT_EXISTS || code == Code::NOT_JOINED) {
        ShowErrorAndGoBack(code, code == Code::NOT_EXISTS ? "Contests/MSG_UNKNOWN_CONTEST"
                                                          : "Contests/MSG_CONTEST_IS_NOT_JOINED");
        return false;
    }
    return CheckUpdateResult(code, "contest details", error);
}

void JoinedContestDetailsController::OnMilestoneClaimSelected(const MilestonePtr& milestone,
                                                              const QString& contestInstanceId) {
    if (!milestone) {
        return;
    }
    // The event names the contest by the milestone's definition id, while the claim itself is made
    // with the instance id. The two must not be swapped.
    TrackContestEvent("contests.milestone.claim_prize", milestone->ContestDefinitionId());
    ClaimMilestoneAsync(milestone, contestInstanceId);
}

Task<> JoinedContestDetailsController::ClaimMilestoneAsync(MilestonePtr milestone,
                                                           QString contestInstanceId) {
    // A scheduled refresh must not run during the claim: it could redraw the milestones from data
    // older than the reward.
    StopDelayedUpdateData();
    ShowLoadingScreen();
    try {
        const auto [response, code, error] =
            co_await contestsService->ClaimMilestoneReward(milestone, contestInstanceId);
        if (code == ClaimRewardResultCode::SUCCESS) {
            const auto redemption = response ? response->Redemption() : nullptr;
            // The reload is awaited while the loading screen is still up, and the reward is
            // presented only after it is hidden. The redemption may be null when the answer has no
            // body.
            co_await ContestClaims::ReloadAfterClaim(redemption, [this] { return StartUpdateDataAsync(); });
            HideLoadingScreen();
            ContestClaims::HandleOnClaimed(redemption);
        } else if (code == ClaimRewardResultCode::COMING_SOON) {
            HideLoadingScreen();
            ShowComingSoon();
        } else {
            HideLoadingScreen();
            // The refresh was stopped at the start, so the callback passed here is what starts it
            // again after a failed claim.
            ContestClaims::ShowClaimError(*this, code, error, {this, [this] { StartUpdateData(); }});
        }
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& fault) {
        HideLoadingScreen();
        ShowError(ClaimRewardResultCode::UNKNOWN_ERROR,
                  Format("{0} failed to claim reward because of an error: <#818181>{1}",
                         metaObject()->className(), QString::fromUtf8(fault.what())),
                  QString());
    }
}

// The router.

void ContestDetailsController::Initialize(const Value& initializerData) {
    // Both sides are switched off first, so that an earlier opening cannot leave the other one
    // active beside the side chosen below.
    upcomingContestDetailsController->SetEnabled(false);
    joinedContestDetailsController->SetEnabled(false);
    using ById = std::tuple<QString, ScreenType>;
    using ByRecord = std::tuple<Ptr<IContestDetailedInfo>, ScreenType>;
    // The data is matched by its exact tuple type: an id with a screen type, or a record with a
    // screen type. Whoever opens the screen has to box one of these two forms.
    if (const ById* byId = initializerData.Unbox<ById>()) {
        if (std::get<1>(*byId) == ScreenType::JOINED_CONTEST) {
            joinedContestDetailsController->SetEnabled(true);
            joinedContestDetailsController->Initialize(std::get<0>(*byId));
            return;
        }
        upcomingContestDetailsController->SetEnabled(true);
        upcomingContestDetailsController->Initialize(std::get<0>(*byId));
        return;
    }
    if (const ByRecord* byRecord = initializerData.Unbox<ByRecord>()) {
        const Ptr<IContestDetailedInfo>& record = std::get<0>(*byRecord);
        if (std::get<1>(*byRecord) == ScreenType::JOINED_CONTEST) {
            joinedContestDetailsController->SetEnabled(true);
            // The joined side works by id alone, so only the id is taken from the record. A null
            // record gives an empty id, for which its UpdateDataAsync returns false.
            joinedContestDetailsController->Initialize(record ? record->Id() : QString());
            return;
        }
        upcomingContestDetailsController->SetEnabled(true);
        upcomingContestDetailsController->Initialize(record);
        return;
    }
    // Data of no known form opens an empty screen that asks for nothing.
    upcomingContestDetailsController->SetEnabled(true);
    // The QString argument selects the overload by id, which also drops a record left from an
    // earlier opening.
    upcomingContestDetailsController->Initialize(QString());
}

} // namespace Vexlin::Contests
