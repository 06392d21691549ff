/*
 * Shows a contest's comment feed in a panel that can grow and shrink. Show cancels the previous
 * load and hands over to UpdateFeed, which reuses the feed when the contest id matches the last
 * one loaded and otherwise requests it. The remembered id also gates the size toggle, and Hide
 * drops it if an error was noted since the last request.
 */
#include "features/contests/presentation/feed/ContestFeedController.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "ui/enhanceables/TransitionEnhanceable.h"

namespace Vexlin::Contests {

// The frame.

void ContestFeedView::Awake() {
    // The view does not flip isMaximized itself; that happens when the controller answers with
    // Show, so an ignored request leaves the button as it was.
    maximizeButton->Clicked.Add(this, [this] { ShowMaximizedSelected.Raise(!isMaximized); });
}

void ContestFeedView::Show(bool commentsEnabled, bool maximized) {
    SetActive(true);
    isMaximized = maximized;
    commentButton.SetInteractable(commentsEnabled);
    maximizeButtonText->SetText(I2Loc::Get(maximized ? minimizeButtonName : maximizeButtonName));
}

void ContestFeedView::Hide() {
    SetActive(false);
}

// The panel.

void ContestFeedController::Awake() {
    if (feedController) {
        feedController->FailedToUpdateFeed.Add(this, &ContestFeedController::OnFeedFailed);
        feedController->NorkaCodeErrorOccured.Add(this, &ContestFeedController::OnAppError);
    }
    contestFeedView->ShowMaximizedSelected.Add(this, &ContestFeedController::OnShowMaximizedSelected);
}

void ContestFeedController::Show(const QString& contestId) {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.emplace();
    UpdateFeed(contestId, cancellationTokenSource->Token());
}

void ContestFeedController::Hide() {
    if (hasError) {
        lastFeedContestId.clear();
    }
    contestFeedView->Hide();
}

void ContestFeedController::UpdateFeed(const QString& contestId, CancellationToken token) {
    if (!feedController) {
        return;
    }
    // The empty test matters at the start, when an empty id would equal the empty last id and pass
    // as loaded.
    const bool loaded = !contestId.isEmpty() && contestId == lastFeedContestId;
    contestFeedView->Show(loaded, isFeedViewMaximized);
    if (loaded) {
        return;
    }
    feedController->InitializeWithSourceId(contestId);
    // Cleared before the request, so an error raised while it runs is not wiped.
    hasError = false;
    const bool started = feedController->RequestFeed();
    if (token.IsCancelled()) {
        return;
    }
    contestFeedView->Show(true, isFeedViewMaximized);
    lastFeedContestId = started ? contestId : QString();
}

void ContestFeedController::OnShowMaximizedSelected(bool expanded) {
    if (lastFeedContestId.isEmpty()) {
        return;
    }
    isFeedViewMaximized = expanded;
    contestFeedView->Show(true, isFeedViewMaximized);
    feedViewEnhanceable->Enhance(expanded ? 1.0F : 0.0F);
}

void ContestFeedController::OnFeedFailed() {
    hasError = true;
}

void ContestFeedController::OnAppError(int code) {
    // Must be set before Hide, which reads it to decide whether to forget the contest.
    hasError = true;
    if (code == FeedUnavailableCode) {
        Hide();
    }
}

} // namespace Vexlin::Contests
