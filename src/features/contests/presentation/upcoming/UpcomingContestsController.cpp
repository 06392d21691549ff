/*
 * Loads the contests open to the user and shows them in a pooled list, opening the details of the
 * one that is tapped. A load passes its result through CheckError and then to UpdateView, which
 * turns the pending contest id into a row and hands the lists to the view. The view keeps its own
 * copy and fills cells from it by index, while the controller keeps another to find the full
 * record on a tap. Initialize has to set the id before the load that should scroll to it, since a
 * successful load uses it up.
 */
#include "features/contests/presentation/upcoming/UpcomingContestsController.h"

#include "core/localization/I2Loc.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "features/contests/data/ContestsService.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Contests {

// The list.

void UpcomingContestsView::Show(const ContestList& contests, const ContestList& joined) {
    // The cell callbacks read data by index, so the new list has to be in place before the base is
    // given its count.
    data = contests;
    joinedData = joined;
    PooledScrollViewCore::Show(static_cast<int>(data.size()));
    // The jump is used once: resetting to -1 keeps a later refresh from pulling the user back to
    // that row.
    if (navigateToIndex >= 0) {
        NavigateTo(navigateToIndex, true);
        navigateToIndex = -1;
    }
    // With nothing open but something joined, the joined-all mark replaces the no-items mark. When
    // both lists are empty, this branch is skipped and the no-items mark is left as the base set
    // it.
    if (!joinedData.isEmpty() && data.isEmpty() && alreadyJoinedAllMark) {
        alreadyJoinedAllMark.SetActive(true);
        SetNoItemsMarkActive(false);
    } else if (!data.isEmpty() && alreadyJoinedAllMark) {
        alreadyJoinedAllMark.SetActive(false);
        SetNoItemsMarkActive(false);
    } else {
        alreadyJoinedAllMark.SetActive(false);
    }
}

void UpcomingContestsView::OnViewAdded(const Ref<UpcomingContestView>& view, int index) {
    if (!view) {
        return;
    }
    // Paired with RemoveAll in OnViewRemoved; without that, a pooled cell added again would raise
    // ContestSelected twice for one tap.
    view->SeeDetailsSelected.Add(
        this, [this](const Ptr<IContestInfo>& contest) { ContestSelected.Raise(contest); });
    OnViewUpdated(view, index);
}

void UpcomingContestsView::OnViewRemoved(const Ref<UpcomingContestView>& view, int /*index*/) {
    if (view) {
        view->SeeDetailsSelected.RemoveAll(this);
        view->Hide();
    }
}

void UpcomingContestsView::OnViewUpdated(const Ref<UpcomingContestView>& view, int index) {
    if (view && index >= 0 && index < data.size()) {
        view->Show(data[index]);
    }
}

// The screen.

void UpcomingContestsController::Awake() {
    UpdateableScreenControllerBase::Awake();
    Init(ServiceLocator::ContestsService(), PopupManager::Instance());
    upcomingContestsView->ContestSelected.Add(this, &UpcomingContestsController::OnContestSelected);
    refreshPanel->OnRefresh.Add(this, &UpcomingContestsController::RefreshAndScrollToTop);
}

void UpcomingContestsController::Initialize(const Value& initializerData) {
    // A null from Unbox leaves the id empty, and the list then opens without scrolling to a
    // contest.
    const QString* id = initializerData.Unbox<QString>();
    navigateToContestId = id ? *id : QString();
}

void UpcomingContestsController::ShowDataLoading() {
    upcomingContestsView->ShowLoading();
}

void UpcomingContestsController::RefreshAndScrollToTop() {
    upcomingContestsView->ResetLastScrollPosition();
    ShowDataLoading();
    StartUpdateData();
}

Task<bool> UpcomingContestsController::UpdateDataAsync(CancellationToken token) {
    const auto [contests, joined, code, error] =
        co_await contestsService->GetUpcomingContestsDetailedInfo(token);
    // On failure the previous list and the pending id both stay, so a later successful load can
    // still scroll to the contest.
    if (!CheckError(code, error)) {
        co_return false;
    }
    RestartDelayedUpdateData(false);
    data = contests;
    UpdateView(contests, joined, navigateToContestId);
    navigateToContestId.clear();
    co_return true;
}

// Ids "a", "b", "a" searched for "a" give 0 and 2. Null entries are skipped but still count
// towards the index.
QList<int> UpcomingContestsController::IndicesOf(const ContestList& contests, const QString& contestId) {
    QList<int> indices;
    if (contestId.trimmed().isEmpty()) {
        return indices;
    }
    for (qsizetype index = 0; index < contests.size(); ++index) {
        if (contests[index] && contests[index]->Id() == contestId) {
            indices.append(static_cast<int>(index));
        }
    }
    return indices;
}

void UpcomingContestsController::UpdateView(const ContestList& contests, const ContestList& joined,
                                            const QString& contestId) {
    // Each match overwrites the one before, so with rows 0 and 2 the list goes to 2. This must
    // precede Show, which consumes the index.
    for (const int index : IndicesOf(contests, contestId)) {
        upcomingContestsView->SetNavigateToIndex(index);
    }
    upcomingContestsView->Show(contests, joined);
}

void UpcomingContestsController::OnContestSelected(const Ptr<IContestInfo>& contest) {
    if (!contest || !data) {
        return;
    }
    TrackContestEvent("contests.join.see_details", contest->Id());
    using ScreenType = LayoutDefinitions::ContestDetailsScreenType;
    // The loaded record is passed on when the id is found in the current list; otherwise the
    // details screen gets just the id.
    for (const Ptr<IContestDetailedInfo>& record : *data) {
        if (record && record->Id() == contest->Id()) {
            Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                            LayoutDefinitions::GetContestDetailsScreen(Value::Box(
                                                std::tuple(record, ScreenType::UPCOMING_CONTEST))));
            return;
        }
    }
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetContestDetailsScreen(contest->Id(), ScreenType::UPCOMING_CONTEST));
}

bool UpcomingContestsController::CheckError(DetailedUpcomingContestsResultCode code, const QString& message) {
    if (code == DetailedUpcomingContestsResultCode::UNREGISTERED) {
        ShowError(code, "Cannot enter contests with unregistered profile!", message);
        return false;
    }
    return CheckUpdateResult(code, "upcoming contests", message);
}

} // namespace Vexlin::Contests
