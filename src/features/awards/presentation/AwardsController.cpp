/*
 * Fills a snap scroller with award views and wires each view as its cell comes and goes.
 * Initialize stores the list, the claim callback and the tracking flag before it restarts the
 * scroller, because OnCellAdded reads them when a cell appears. A successful claim runs the stored
 * callback first and then refreshes the awards activity.
 */
#include "features/awards/presentation/AwardsController.h"

#include "engine/events/OwnedCallback.h"
#include "features/activity/business/ActivityManager.h"
#include "features/awards/presentation/AwardItemView.h"
#include "ui/scroll/SnapScrollCell.h"
#include "ui/scroll/SnapScrollView.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

namespace Vexlin::Awards {

void AwardsController::Awake() {
    AttemptToAddListeners();
}

void AwardsController::AttemptToAddListeners() {
    // Awake and Initialize both come here, so whichever runs first subscribes, and the flag keeps
    // a cell from being handled twice.
    if (isInit) {
        return;
    }
    isInit = true;
    snapScrollView->CellAdded.Add(this, &AwardsController::OnCellAdded);
    snapScrollView->CellRemoved.Add(this, &AwardsController::OnCellRemoved);
}

void AwardsController::Initialize(QList<AwardModelPtr> awardModels, OwnedCallback<> onClaimCb,
                                  bool retainPosition, bool trackOrigin) {
    AttemptToAddListeners();
    if (awardModels.isEmpty()) {
        SetActive(false);
        return;
    }
    onClaim = std::move(onClaimCb);
    models = std::move(awardModels);
    trackClaimOrigin = trackOrigin;
    SetActive(true);
    // Read before the scroller is cleared, so that a refill after a claim can start at the cell
    // the user was on.
    const int startIndex = retainPosition ? snapScrollView->CurrentIndex() : 0;
    snapScrollView->Clear();
    snapScrollView->Init(static_cast<int>(models.size()), startIndex, models.size() > 1, false);
}

void AwardsController::SetActive(bool visible) {
    awardRoot->SetActive(visible);
}

void AwardsController::OnCellAdded(const Ref<SnapScrollCell>& cell, int index) {
    const Ref<AwardItemView> view = cell ? cell->GetComponentInChildren<AwardItemView>() : nullptr;
    if (!view || index < 0 || index >= models.size()) {
        return;
    }
    // Removing first keeps a cell that is added again from toggling the panel twice for one click.
    view->ExpandButtonClicked.Remove(this, &AwardsController::OnToggleExpand);
    view->ExpandButtonClicked.Add(this, &AwardsController::OnToggleExpand);
    view->UpdateValues(models[index], static_cast<int>(models.size()));
    view->SetTrackClaimOrigin(trackClaimOrigin);
    // The closure holds its own copy, so the view keeps the callback that was current when its
    // cell was added.
    const OwnedCallback<> claimed = onClaim;
    view->SetOnClaimSuccess(OwnedCallback<>(this, [this, claimed] {
        if (claimed) {
            claimed();
        }
        UpdateRoosters();
    }));
}

void AwardsController::OnCellRemoved(const Ref<SnapScrollCell>& cell, int) {
    const Ref<AwardItemView> view = cell ? cell->GetComponentInChildren<AwardItemView>() : nullptr;
    if (!view) {
        return;
    }
    // Undoes what OnCellAdded wired, so a view that has left the scroller no longer reaches this
    // controller.
    view->ExpandButtonClicked.Remove(this, &AwardsController::OnToggleExpand);
    view->SetOnClaimSuccess({});
}

void AwardsController::OnToggleExpand() {
    if (enhanceablePanel) {
        enhanceablePanel->Toggle();
    }
}

void AwardsController::UpdateRoosters() {
    if (const auto activity = Activity::ActivityManager::Instance()) {
        activity->RefreshActivity(ActivityType::Awards, -1, true);
    }
}

} // namespace Vexlin::Awards
