/*
 * Draws a contest's milestones as a strip of rows under a meter and turns taps on the rows into
 * events. MilestonesView::Show sorts the milestones, sets the meter, then makes rows through
 * CreateRow or refreshes those cached under the joined entry's id. A row works out its state from
 * the milestone's threshold, the accrued value and the claim history, and that state decides which
 * callback a tap runs. Show does not hide rows cached under another key, so a caller that moves to
 * another entry has to call HideAll first.
 */
#include "features/contests/presentation/milestones/MilestonesView.h"

#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/geometry/HorizontalLayoutGroup.h"
#include "engine/geometry/RectTransform.h"
#include "engine/text/Numbers.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/data/Redeemable.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/fields/ToggleFields.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/meters/ComplexMeter.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Vexlin::Contests {

// One row.

bool MilestoneController::IsClaimed(const IMilestoneInfo& milestone,
                                    const IContestMilestoneInstanceInfo& instance) {
    // An id missing from the history counts as unclaimed, the same as one stored with false.
    const auto& history = instance.ClaimHistory();
    const auto found = history.Find(milestone.Id());
    return found && *found;
}

bool MilestoneController::IsReached(const IMilestoneInfo& milestone,
                                    const IContestMilestoneInstanceInfo& instance) {
    // The threshold itself counts: 50 points reach a milestone at 50.
    return instance.AccruedValue() >= milestone.ScoreThreshold();
}

void MilestoneController::Awake() {
    claimMilestoneButton->Clicked.Add(this, &MilestoneController::OnTap);
}

void MilestoneController::SetEmpty(bool empty) {
    isEmpty = empty;
    emptyRoot->SetActive(empty);
    normalRoot->SetActive(!empty);
    // The callbacks are dropped here, so Init has to call this before it stores the new ones, not
    // after.
    claimMilestoneSelected = {};
    showRewardSelected = {};
}

void MilestoneController::Init(MilestonePtr milestone, OwnedCallback<MilestonePtr, QString> claimAction,
                               OwnedCallback<MilestonePtr> showRewardAction,
                               const MilestoneInstancePtr& milestonesInstance, bool empty) {
    SetEmpty(empty);
    if (!milestone || empty) {
        return;
    }
    info = std::move(milestone);
    claimMilestoneSelected = std::move(claimAction);
    showRewardSelected = std::move(showRewardAction);
    neededScoreText.SetText(UIUtility::FormatNumber(info->ScoreThreshold(), 2, false, false));
    const auto reward = std::make_shared<const Redemption::Redeemable>(info->Redeemable(), std::nullopt);
    const int uniqueItems = reward->NumUniqueItems();
    SetToggle(multipleRedeemablesObjectsToggle, uniqueItems > 1);
    // One distinct item or none goes to the panel; with several, the toggle alone shows the
    // reward's state and the panel is left as it was.
    if (uniqueItems <= 1) {
        redeemableItemPanel->Init(reward, true, MILESTONES_COLLECTIBLE_CACHE_TAG);
    }
    // The overload that takes an instance returns at once on null, so a user who has not joined
    // needs the other one to get the toggles set.
    if (milestonesInstance) {
        UpdateMilestone(milestonesInstance);
    } else {
        UpdateMilestone();
    }
}

void MilestoneController::SetToggle(const AuthoredRef<Fields::ObjectTogglePropertyField>& toggle,
                                    bool value) {
    if (toggle) {
        toggle->SetValue(value);
    }
}

void MilestoneController::UpdateMilestone(const MilestoneInstancePtr& instance) {
    if (isEmpty || !info || !instance) {
        return;
    }
    contestInstanceId = instance->ContestInstanceId();
    const bool claimed = IsClaimed(*info, *instance);
    const bool reached = IsReached(*info, *instance);
    // Claimed wins over reached: at a threshold of 50, with 60 points and a claim on record,
    // isClaimable is false and of the three state toggles just the claimed one is on.
    isClaimable = reached && !claimed;
    // The button stays live in every state, as a tap on a row that is not ready still opens its
    // reward.
    claimMilestoneButton->SetInteractable(true);
    SetToggle(inProgressObjectsToggle, !claimed && !reached);
    SetToggle(readyToClaimObjectsToggle, !claimed && reached);
    SetToggle(claimedStateObjectsToggle, claimed);
}

void MilestoneController::UpdateMilestone() {
    if (isEmpty) {
        return;
    }
    isClaimable = false;
    claimMilestoneButton->SetInteractable(true);
    SetToggle(inProgressObjectsToggle, true);
    SetToggle(readyToClaimObjectsToggle, false);
    SetToggle(claimedStateObjectsToggle, false);
}

void MilestoneController::OnTap() {
    if (isClaimable) {
        claimMilestoneSelected(info, contestInstanceId);
    } else {
        showRewardSelected(info);
    }
}

// The strip.

void MilestonesView::SortByPlace(QList<MilestonePtr>& milestones) {
    // An insertion sort keeps milestones of the same place in their order; a strip holds a handful.
    const auto place = [](const MilestonePtr& milestone) { return milestone ? milestone->SortKey() : 0; };
    for (qsizetype index = 1; index < milestones.size(); ++index) {
        // The strict comparison stops at an equal place, which is what keeps the order of ties.
        // Places 3, 1, 2 become 1, 3, 2 and then 1, 2, 3.
        for (qsizetype at = index; at > 0 && place(milestones[at]) < place(milestones[at - 1]); --at) {
            milestones.swapItemsAt(at, at - 1);
        }
    }
}

// Finds the segment the value lies in and adds the share of it already covered. With thresholds
// 10, 20, 40, 80 at places 1 to 4 and a value of 30, next is 40 and previous 20; a segment is 25
// wide, the base is 25 * 2 = 50, the share (30 - 20) / 20 = 0.5, so 62.5 rounds to the even 62.
// Past the last threshold, as with 100, the clamp holds the result at 100.
int MilestonesView::IntermediateProgress(const QList<MilestonePtr>& milestones, int accruedValue) {
    QList<MilestonePtr> sorted;
    for (const MilestonePtr& milestone : milestones) {
        if (milestone) {
            sorted.append(milestone);
        }
    }
    const qsizetype count = sorted.size();
    if (count == 0) {
        return 0;
    }
    const auto p = static_cast<float>(accruedValue);
    MilestonePtr next = sorted.last();
    for (const MilestonePtr& milestone : sorted) {
        if (p < static_cast<float>(milestone->ScoreThreshold())) {
            next = milestone;
            break;
        }
    }
    // Places count from 1, so the milestone before `next` sits at its place minus 2: for place 4
    // that is index 2. This relies on a sorted list whose places have no gaps.
    const qsizetype index = std::max(0, next->SortKey() - 2);
    MilestonePtr previous;
    if (next->SortKey() == count || next->SortKey() == 1) {
        previous = index < count ? sorted[index] : nullptr;
    } else {
        for (const MilestonePtr& milestone : sorted) {
            if (static_cast<float>(milestone->ScoreThreshold()) <= p) {
                previous = milestone;
            }
        }
    }
    if (!previous) {
        return 0;
    }
    const float previousThreshold =
        previous == next || next->SortKey() == 1 ? 0.0F : static_cast<float>(previous->ScoreThreshold());
    const float segment = 100.0F / static_cast<float>(count);
    const float base = previousThreshold != 0.0F ? segment * static_cast<float>(previous->SortKey()) : 0.0F;
    const float span = static_cast<float>(next->ScoreThreshold()) - previousThreshold;
    // A milestone that is no higher than the one before it is complete once it is reached.
    const float share = span == 0.0F ? 1.0F : (p - previousThreshold) / span;
    const float value = std::clamp(share * 100.0F * segment / 100.0F + base, 0.0F, 100.0F);
    return static_cast<int>(Round(value, 0, MidpointRounding::ToEven));
}

void MilestonesView::Awake() {
    scrollRect->ValueChanged.Add(this, &MilestonesView::OnScrolled);
}

void MilestonesView::OnScrolled(Vector2 position) {
    // Nothing in the class clears this flag, so from the first report on Show restores the
    // position instead of choosing a milestone.
    scrolled = true;
    scrolledPosition = position;
}

void MilestonesView::HideAll() {
    for (const QList<Ref<MilestoneController>>& rows : std::as_const(cachedMilestones)) {
        for (const Ref<MilestoneController>& row : rows) {
            if (row) {
                row->SetActive(false);
            }
        }
    }
}

Ref<MilestoneController> MilestonesView::CreateRow(const MilestonePtr& milestone,
                                                   const MilestoneInstancePtr& instance, bool empty,
                                                   QList<Ref<MilestoneController>>& rows) {
    const Ref<MilestoneController> row =
        milestoneTemplate.Instantiate<MilestoneController>(milestonesContainer);
    if (!row) {
        return row;
    }
    row->Init(milestone,
              {this, [this](MilestonePtr tapped,
                            QString instanceId) { ClaimMilestoneSelected.Raise(tapped, instanceId); }},
              {this, [this](MilestonePtr tapped) { ShowMilestoneRewardSelected.Raise(tapped); }}, instance,
              empty);
    rows.append(row);
    row->SetActive(true);
    return row;
}

void MilestonesView::Show(QList<MilestonePtr> milestones, const MilestoneInstancePtr& instance) {
    // The list is a copy, so dropping nulls and sorting leave the caller's own list as it was.
    milestones.removeAll(nullptr);
    if (milestones.isEmpty()) {
        return;
    }
    if (clearCache && !cachedMilestones.isEmpty()) {
        for (const QList<Ref<MilestoneController>>& rows : std::as_const(cachedMilestones)) {
            for (const Ref<MilestoneController>& row : rows) {
                if (row) {
                    Destroy(row->Object());
                }
            }
        }
        cachedMilestones.clear();
        clearCache = false;
    }
    const QString key = instance ? instance->ContestInstanceId() : Object()->Name();
    // Sorting comes before the meter and the rows: IntermediateProgress does not sort for itself,
    // and new rows are added in this order.
    SortByPlace(milestones);
    milestonesProgressMeter->SetProgress(
        instance ? IntermediateProgress(milestones, instance->AccruedValue()) : 0, 100);

    // Asked before the lookup below, because operator[] inserts an empty list for an unknown key
    // and the answer would then be true each time.
    const bool cached = cachedMilestones.contains(key);
    QList<Ref<MilestoneController>>& rows = cachedMilestones[key];
    if (cached) {
        for (const Ref<MilestoneController>& row : rows) {
            if (!row) {
                continue;
            }
            // Cached rows get a new state but keep the milestone they were made with; a changed
            // threshold or reward appears after MarkForClear.
            row->SetActive(true);
            if (instance) {
                row->UpdateMilestone(instance);
            } else {
                row->UpdateMilestone();
            }
        }
    }
    bool scrolledToMilestone = false;
    for (const MilestonePtr& milestone : milestones) {
        if (!cached) {
            // A blank row stands for the zero point when the first milestone lies above it:
            // thresholds 10 and 20 give three rows, 0 and 20 give two.
            if (milestone->SortKey() == 1 && milestone->ScoreThreshold() > 0) {
                CreateRow(nullptr, instance, true, rows);
            }
            CreateRow(milestone, instance, false, rows);
        }
        if (!instance || scrolled) {
            scrollRect->SetNormalizedPosition(scrolledPosition);
        } else if (!scrolledToMilestone && !(MilestoneController::IsReached(*milestone, *instance) &&
                                             MilestoneController::IsClaimed(*milestone, *instance))) {
            // The first milestone not yet both reached and claimed is brought into view, at the
            // right edge if it is still ahead.
            ScrollToIndex(milestone->SortKey() - 1, !MilestoneController::IsReached(*milestone, *instance));
            scrolledToMilestone = true;
        }
    }
    scrollRect->SetHorizontal(milestones.size() > UNSCROLLABLE_MILESTONES_COUNT);
}

void MilestonesView::ScrollToIndex(int index, bool snapToRight) {
    const Ref<RectTransform> content = scrollRect->Content();
    if (!content || !content->Item()) {
        return;
    }
    float offset = 0;
    // Indexes up to 4 stay at offset 0. With a spacing of 100, paddings of 20 and 20 and index 6
    // the offset is 640; snapping right in a viewport 500 wide takes off 400, so the content's x
    // becomes -240.
    if (index > UNSCROLLABLE_MILESTONES_COUNT && horizontalLayoutGroup) {
        offset = horizontalLayoutGroup->Spacing() * static_cast<float>(index) +
                 horizontalLayoutGroup->LeftPadding() + horizontalLayoutGroup->RightPadding();
        if (snapToRight) {
            const Ref<RectTransform> viewport = scrollRect->Viewport();
            const float viewportWidth =
                viewport && viewport->Item() ? static_cast<float>(viewport->Item()->width()) : 0;
            offset -= viewportWidth - horizontalLayoutGroup->Spacing();
        }
    }
    content->Item()->setX(-offset);
}

} // namespace Vexlin::Contests
