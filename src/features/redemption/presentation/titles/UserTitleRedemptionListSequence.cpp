/*
 * Builds a hidden slot for each title and then reveals the slots one by one, scrolling once they
 * outgrow the visible area. Init fills titleSlots, ExecuteInternal walks through it, and Cleanup
 * destroys the slots. A cancel on the way makes the running coroutine stop, while CancelInternal
 * brings the list to its final look. The property field passes a step's titles to Init and its own
 * Cleanup on to the list.
 */
#include "features/redemption/presentation/titles/UserTitleRedemptionListSequence.h"

#include "engine/controls/ScrollRect.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "ui/sequences/SequenceActionRectSize.h"

#include <algorithm>

namespace Vexlin::Redemption {

// One title.

void UserTitleRedemptionSlotSequence::Init(const QString& titleText) {
    text->SetText(titleText);
}

float UserTitleRedemptionSlotSequence::Height() const {
    // The implicit height comes first; the actual height serves only when there is none.
    return static_cast<float>(Object()->Item()->implicitHeight() > 0 ? Object()->Item()->implicitHeight()
                                                                     : Object()->Item()->height());
}

Task<bool> UserTitleRedemptionSlotSequence::ExecuteInternal() {
    co_return co_await showAction->Execute();
}

void UserTitleRedemptionSlotSequence::CancelInternal() {
    showAction->Cancel();
}

// The list.

bool UserTitleRedemptionListSequence::Init(const UserTitleList& titles) {
    // Touch stays off while the titles come in, so that the user's scrolling does not compete with
    // ScrollTo; CompleteScroll turns it on again.
    EnableTouch(false);
    if (titles.isEmpty()) {
        return true;
    }
    for (const Customization::UserTitleDefinitionPtr& title : titles) {
        if (!title) {
            continue;
        }
        const Ref<QObject> parent =
            slotParent ? Ref<QObject>(slotParent->Item()) : Ref<QObject>(Object()->Item());
        const Ref<UserTitleRedemptionSlotSequence> slot =
            slotSequenceTemplate.Instantiate<UserTitleRedemptionSlotSequence>(parent);
        if (!slot) {
            continue;
        }
        // A copy waits hidden for its turn, as the template does.
        slot->Object()->SetActive(false);
        slot->Init(title->Title());
        titleSlots.append(slot);
    }
    if (resizer) {
        // Slots are counted, not titles, because null titles and failed copies add none. With 5
        // visible slots of height 40, 3 slots give 120 and 8 give 200.
        const int shown = std::min(int(titleSlots.size()), maxVisibleSlots);
        resizer->SetSizeY(0, SlotHeight() * float(shown));
    }
    return true;
}

// The first slot's height stands for all of them, so the sizes and scroll distances hold only for
// slots of equal height.
float UserTitleRedemptionListSequence::SlotHeight() const {
    for (const Ref<UserTitleRedemptionSlotSequence>& slot : titleSlots) {
        if (slot) {
            return slot->Height();
        }
    }
    return 0;
}

Task<bool> UserTitleRedemptionListSequence::ExecuteInternal() {
    for (int index = 0;; ++index) {
        if (index >= titleSlots.size()) {
            CompleteScroll();
            co_return true;
        }
        if (index >= maxVisibleSlots) {
            // The list scrolls before the slot appears, just far enough to make it the last
            // visible row: with 5 visible slots, index 5 scrolls by one height and index 7 by
            // three.
            const bool scrolled = co_await ScrollTo(SlotHeight() * float(index - maxVisibleSlots + 1));
            if (!scrolled) {
                co_return true;
            }
        }
        const Ref<UserTitleRedemptionSlotSequence> slot = titleSlots.at(index);
        if (slot) {
            slot->Object()->SetActive(true);
            co_await UnlessCancelled(slot->Execute());
        }
        if (IsCancelled()) {
            co_return true;
        }
    }
}

Task<bool> UserTitleRedemptionListSequence::ScrollTo(float endY) {
    const Ref<RectTransform> content = scrollView ? scrollView->Content() : nullptr;
    if (!content) {
        co_return !IsCancelled();
    }
    const double startTime = Clock::Time();
    const double endTime = startTime + scrollTime;
    const float startY = content->AnchoredPosition().y;
    while (true) {
        if (IsCancelled()) {
            co_return false;
        }
        const double now = Clock::Time();
        // A scroll time of zero or less ends here, before the division below. Setting endY itself
        // also makes the scroll finish exactly on target.
        if (now >= endTime || scrollTime <= 0) {
            content->SetAnchoredPosition(Axis::Vertical, endY);
            co_return true;
        }
        // The clamp cuts off easings that overshoot. A share of 0.25 on the way from 40 to 80
        // gives 50.
        const float share =
            std::clamp(Ease::Get(float((now - startTime) / scrollTime), scrollEase), 0.0F, 1.0F);
        content->SetAnchoredPosition(Axis::Vertical, startY + share * (endY - startY));
        co_await NextFrame();
    }
}

void UserTitleRedemptionListSequence::CompleteScroll() {
    // A list that fits has nothing to scroll, so its touch stays off.
    if (titleSlots.size() <= maxVisibleSlots || !scrollView) {
        return;
    }
    scrollView->SetVerticalNormalizedPosition(0);
    scrollView->StopMovement();
    EnableTouch(true);
}

void UserTitleRedemptionListSequence::EnableTouch(bool enable) {
    // The scroll area is what takes the list's touches.
    if (scrollView) {
        scrollView->SetEnabled(enable);
    }
}

bool UserTitleRedemptionListSequence::Iterate() {
    // The first tap cancels the run and is used up by that; once cancelled, a tap goes on to the
    // base class.
    if (IsCancelled()) {
        return SequenceAction::Iterate();
    }
    Cancel();
    return true;
}

void UserTitleRedemptionListSequence::CancelInternal() {
    for (const Ref<UserTitleRedemptionSlotSequence>& slot : titleSlots) {
        if (slot) {
            // Slots whose turn had not come are still hidden, so each is activated before its
            // animation is cancelled.
            slot->Object()->SetActive(true);
            slot->Cancel();
        }
    }
    CompleteScroll();
}

void UserTitleRedemptionListSequence::Cleanup() {
    // The slots are moved out first, so titleSlots is already empty while they are being
    // destroyed.
    const QList<Ref<UserTitleRedemptionSlotSequence>> removed = std::move(titleSlots);
    titleSlots.clear();
    for (const Ref<UserTitleRedemptionSlotSequence>& slot : removed) {
        if (slot) {
            slot->Cleanup();
            Destroy(slot->Object());
        }
    }
    SequenceAction::Cleanup();
}

// The property field.

Task<TaskOutcome> UserTitleRedemptionListPropertyField::SetValue(Value value) {
    // Null means a value of another type; an empty list is valid and simply adds no slots.
    const UserTitleList* titles = value.Unbox<UserTitleList>();
    if (!titles) {
        return Done(TaskOutcome::Failure("Invalid array of user titles!"));
    }
    list->Init(*titles);
    return Done();
}

void UserTitleRedemptionListPropertyField::Cleanup() {
    list->Cleanup();
}

} // namespace Vexlin::Redemption
