/*
 * Drives two contest screens: the scoring tab, with the user's score and a filterable list of
 * events, and the screen that sets a rubric beside the heat tiers. On the tab, the controller
 * loads an answer, keeps it and passes it down to the view, while clicks travel back up as events.
 * A filter choice goes from the dropdown through the filter view and the scoring view to the
 * controller, which shows the kept answer again without a new request. Labels change on that way
 * back down, so a choice that is dropped on the way up leaves the screen as it was.
 */
#include "features/contests/presentation/scoring/ContestScoringController.h"

#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/network/ServiceLocator.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/contests/data/ContestsService.h"
#include "features/contests/presentation/ContestFinishedNotice.h"
#include "features/contests/presentation/heat/HeatIndexLeaderboardController.h"
#include "features/heatindex/business/HeatIndexManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/choices/DropdownPopup.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Contests {
namespace {

// The order must follow the enum's values, because a position here is also the dropdown's index
// and is compared with the enum cast to int. NEGATIVE, for example, is 2 in both.
constexpr std::array FilterTypes{ContestPointsFilterType::ALL, ContestPointsFilterType::POSITIVE,
                                 ContestPointsFilterType::NEGATIVE};

/// The screen data when it is a text, else none.
QString TextOf(const Value& data) {
    // A boxed text is tried first, then a plain one; data of another kind gives an empty string,
    // which then becomes the id in the request.
    if (const QString* boxed = data.Unbox<QString>()) {
        return *boxed;
    }
    return data.IsText() ? data.ToString() : QString();
}

void Open(const LayoutTemplateDataPtr& screen) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen);
}

} // namespace

// The filter.

void ContestPointsFilterView::Awake() {
    filterButton->Clicked.Add(this, &ContestPointsFilterView::OnClicked);
    // Null entries are skipped, and when two entries name the same filter the later one replaces
    // the earlier.
    for (const Ref<PointsFilterNaming>& naming : filtersNames) {
        if (naming) {
            filtersNameMap.insert(naming->filterType, naming->filterName);
        }
    }
}

// Stores the type that OnClicked preselects and OnAccepted compares with, so this has to run after
// each accepted change. A filter without an authored name reads "---" here, while the dropdown
// falls back to the enum's name.
void ContestPointsFilterView::Show(ContestPointsFilterType type) {
    SetActive(true);
    filterType = type;
    const auto found = filtersNameMap.constFind(static_cast<int>(type));
    filterNameText->SetText(found == filtersNameMap.cend() ? QString("---") : I2Loc::Get(*found));
}

void ContestPointsFilterView::Hide() {
    SetActive(false);
}

QStringList ContestPointsFilterView::Options() {
    // Filled on the first call and then reused, so the names are looked up once. Awake must have
    // filled the name map by then, or the enum names would be kept instead.
    if (filters.isEmpty()) {
        for (const ContestPointsFilterType type : FilterTypes) {
            const auto found = filtersNameMap.constFind(static_cast<int>(type));
            filters.append(found == filtersNameMap.cend() ? EnumName(type) : I2Loc::Get(*found));
        }
    }
    return filters;
}

void ContestPointsFilterView::OnClicked() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->InstantiateDropdownPopup(DropdownPopupData(Options(), static_cast<int>(filterType)),
                                         {this, &ContestPointsFilterView::OnAccepted});
    }
}

void ContestPointsFilterView::OnAccepted(const DropdownPopupData& data) {
    const int index = data.CurrentIndex;
    // The current choice and indexes outside the array are ignored. With ALL in use, 0, -1 and 3
    // do nothing, while 2 raises NEGATIVE. The stored type stays unchanged until the owner calls
    // Show.
    if (index == static_cast<int>(filterType) || index < 0 || index >= static_cast<int>(FilterTypes.size())) {
        return;
    }
    FilterTypeSelected.Raise(FilterTypes[index]);
}

// The view.

QList<Ptr<IContestEventInfo>> ContestScoringView::Filtered(const OptionalList<IContestEventInfo>& events,
                                                           ContestPointsFilterType filterType) {
    QList<Ptr<IContestEventInfo>> kept;
    // An absent list counts as an empty one, and null events are dropped under every filter.
    for (const Ptr<IContestEventInfo>& event : events.value_or(QList<Ptr<IContestEventInfo>>())) {
        if (!event) {
            continue;
        }
        // An event worth exactly 0 points passes under ALL alone. Of 3, 0 and -1.5, ALL keeps
        // three events, POSITIVE the first and NEGATIVE the last.
        if (filterType == ContestPointsFilterType::ALL ||
            (filterType == ContestPointsFilterType::POSITIVE && event->Points() > 0) ||
            (filterType == ContestPointsFilterType::NEGATIVE && event->Points() < 0)) {
            kept.append(event);
        }
    }
    return kept;
}

QString ContestScoringView::ScoreLine(const QString& scoreTemplate, const QString& term,
                                      std::optional<double> score, const QString& noScores) {
    // A score of 0 is still printed as a number; the no-score text stands for an absent score.
    // Ties round to even.
    return Format(scoreTemplate, term,
                  score ? UIUtility::FormatRoundedNumber(*score, 2, false, MidpointRounding::ToEven)
                        : noScores);
}

void ContestScoringView::Awake() {
    if (seeEventsScoringButton) {
        seeEventsScoringButton->Clicked.Add(this, [this] {
            // Read at the moment of the click, so the button passes on the latest answer and does
            // nothing before the first one or after Hide.
            if (shown) {
                SeeEventsScoringSelected.Raise(shown);
            }
        });
    }
    if (seeScheduleButton) {
        seeScheduleButton->Clicked.Add(this, [this] {
            if (shown) {
                SeeScheduleSelected.Raise(shown);
            }
        });
    }
    filterView->FilterTypeSelected.Add(this, [this](ContestPointsFilterType type) {
        if (shown) {
            PointsFilterTypeSelected.Raise(type);
        }
    });
}

// The content and the loading overlay exclude each other, so both are switched here together.
void ContestScoringView::SetLoadingVisible(bool visible) {
    content.SetActive(!visible);
    if (visible) {
        loadingScreen.Show(Object());
    } else {
        loadingScreen.Hide();
    }
}

void ContestScoringView::Show(const Ptr<IContestScoringInfo>& scoring, ContestPointsFilterType filterType) {
    SetActive(true);
    shown = scoring;
    SetLoadingVisible(false);
    const QString term = I2Loc::Get(scoreTerm);
    if (scoring) {
        scoreText->SetText(ScoreLine(scoreTemplate, term, scoring->Score(), noScoresText));
        // The second argument tells the list whether scoring is over. It relies on the order of
        // the ContestState values: those after SCORING count as finished.
        contestEventsView->Show(Filtered(scoring->Events(), filterType),
                                scoring->ContestInfo().State() > ContestState::SCORING);
    } else {
        scoreText->SetText(ScoreLine(scoreTemplate, term, std::nullopt, noScoresText));
        contestEventsView->Hide();
    }
    filterView->Show(filterType);
}

void ContestScoringView::ShowLoading() {
    SetActive(true);
    SetLoadingVisible(true);
}

void ContestScoringView::Hide() {
    loadingScreen.Hide();
    contestEventsView->Hide();
    filterView->Hide();
    // With the answer gone, later clicks on the buttons or the filter raise nothing.
    shown.reset();
    SetActive(false);
}

// The screen.

bool ContestScoringController::IsFeatureOn() {
    return FeatureStateSettings::GetFeatureState("ContestScoring", FeatureState::On) == FeatureState::On;
}

void ContestScoringController::Awake() {
    UpdateableScreenControllerBase::Awake();
    // The service has to be in place before an update runs, since UpdateDataAsync calls it without
    // a check.
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
    scoringView->SeeScheduleSelected.Add(this, &ContestScoringController::OnSeeScheduleSelected);
    scoringView->SeeEventsScoringSelected.Add(this, &ContestScoringController::OnSeeEventsScoringSelected);
    scoringView->PointsFilterTypeSelected.Add(this, &ContestScoringController::OnPointsFilterTypeSelected);
}

void ContestScoringController::Initialize(const Value& initializerData) {
    contestId = TextOf(initializerData);
}

// Turning the notice off does not bring the scoring view back; ShowLoading or Show does that
// afterwards.
void ContestScoringController::ShowComingSoon(bool comingSoon) {
    comingSoonView->SetActive(comingSoon);
    if (comingSoon) {
        scoringView->Hide();
    }
}

void ContestScoringController::ShowDataLoading() {
    const bool on = IsFeatureOn();
    ShowComingSoon(!on);
    if (on) {
        scoringView->ShowLoading();
    }
}

Task<bool> ContestScoringController::UpdateDataAsync(CancellationToken token) {
    // With the feature off no request is made, and the update still counts as successful.
    if (!IsFeatureOn()) {
        ShowComingSoon(true);
        co_return true;
    }
    ShowComingSoon(false);
    const auto [answer, code, error] = co_await contestsService->GetContestScoringInfo(contestId, token);
    // Returning here leaves the previous answer, filter and progress flag untouched.
    if (!CheckUpdateResult(code, "contest scoring", error)) {
        co_return false;
    }
    // The old value must be saved before it is overwritten, because the notice is given both in
    // order to see a change from running to finished. A missing answer counts as not running.
    const bool wasInProgress = isInProgress;
    isInProgress =
        answer && ContestFinishedNotice::IsRunning(answer->ContestInfo().State(), answer->RewardState());
    // The finish notice is skipped when the cancel notice was shown, so the user does not get
    // both. Without an answer there is no state to test, and the call below gets an empty id.
    if (!answer || !ContestFinishedNotice::ShowIfCancelled(*this, answer->ContestInfo().State())) {
        ContestFinishedNotice::AnnounceOrRefresh(*this, answer ? answer->ContestInfo().Id() : QString(),
                                                 wasInProgress, isInProgress);
    }
    scoring = answer;
    scoringView->Show(scoring, pointsFilterType);
    co_return true;
}

void ContestScoringController::OnPointsFilterTypeSelected(ContestPointsFilterType type) {
    if (!scoring || type == pointsFilterType) {
        return;
    }
    // The choice is kept in the controller, so later updates show their new answer under the same
    // filter.
    pointsFilterType = type;
    scoringView->Show(scoring, pointsFilterType);
}

void ContestScoringController::OnSeeScheduleSelected(const Ptr<IContestScoringInfo>& shown) {
    if (!shown) {
        return;
    }
    const QString id = shown->ContestInfo().Id();
    TrackContestEvent("contests.scoring.schedule_clicked", id);
    Open(LayoutDefinitions::GetContestScheduleScreen(
        id, LayoutDefinitions::ContestContestScheduleScreenType::JOINED_CONTEST));
}

void ContestScoringController::OnSeeEventsScoringSelected(const Ptr<IContestScoringInfo>& shown) {
    // The rubric's id is taken from the controller's own answer, so that must exist as well as the
    // one passed in.
    if (!shown || !scoring) {
        return;
    }
    TrackContestEvent("contests.scoring.scoring_info_clicked", shown->ContestInfo().Id());
    Open(LayoutDefinitions::GetContestEventsScoringScreen(scoring->EventsScoringId()));
}

// How a contest scores.

void ContestEventsScoringController::Awake() {
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
}

void ContestEventsScoringController::Initialize(const Value& initializerData) {
    contestEventsScoringId = TextOf(initializerData);
    // The id must be stored before the update starts, as the request reads it. When the flag is
    // set, no load is started from here.
    if (!updateOnCanvasBecomeVisible) {
        ShowDataLoading();
        StartUpdateData();
    }
}

void ContestEventsScoringController::ShowDataLoading() {
    heatTierListView->ShowLoading();
    eventsScoringView->ShowLoading();
}

Task<bool> ContestEventsScoringController::UpdateDataAsync(CancellationToken token) {
    const auto heat = HeatIndex::HeatIndexManager::Instance();
    auto scoringTask = contestsService->GetContestEventsScoringInfo(contestEventsScoringId, token);
    // Without a heat manager a finished task with no tiers and no error stands in, so the rubric
    // can still be shown.
    auto tiersTask = heat ? heat->GetHeatIndexTiersAsync(1, 0, token)
                          : Task<std::pair<std::optional<HeatIndex::HeatTiers>, QString>>::Completed(
                                {std::nullopt, QString()});
    const auto [rubric, code, error] = co_await std::move(scoringTask);
    const auto [tiers, tiersError] = co_await std::move(tiersTask);
    // Cancellation is tested after both waits, so an abandoned load does not write to the views.
    if (!CheckUpdateResult(code, "contest scoring keys", error) || token.IsCancelled()) {
        co_return false;
    }
    // A tiers error stops the whole update, even when the rubric arrived, so neither list is
    // filled from a half-failed load.
    if (!tiersError.isEmpty()) {
        ShowError(-1,
                  Format("{0} failed to update heat index tiers because of an error: <#818181>{1}",
                         metaObject()->className(), tiersError),
                  QString());
        co_return false;
    }
    RestartDelayedUpdateData(false);
    heatTierListView->Show(tiers);
    eventsScoringView->Show(rubric);
    co_return true;
}

} // namespace Vexlin::Contests
