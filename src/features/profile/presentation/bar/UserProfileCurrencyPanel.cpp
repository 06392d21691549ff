/*
 * Shows one currency balance and moves between amounts by counting, with a celebration for a rise
 * if one is set. SetAmount queues amounts, ShowNext starts the next one that differs, and Count
 * writes the steps. The flag celebrationCompete is the gate between them: a celebrated rise holds
 * the queue until its animation reports completion, while other counts open it at their first
 * step.
 */
#include "features/profile/presentation/bar/UserProfileCurrencyPanel.h"

#include "engine/events/OwnedCallback.h"
#include "engine/typography/TextItem.h"
#include "features/profile/presentation/ProfileCelebration.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Profile {

void UserProfileCurrencyPanel::Awake() {
    button->OnClick.Add(this, [this] { OnClick.Raise(); });
    if (celebration) {
        celebration->OnAnimationComplete = OwnedCallback<>(this, [this] { HandleCelebrationComplete(); });
    }
}

Ref<ButtonPresenter> UserProfileCurrencyPanel::Button() const {
    return button;
}

void UserProfileCurrencyPanel::SetAmount(int currentAmount, bool interactable) {
    SetInteractable(interactable);
    // The first amount has no earlier value to count from, so it is shown directly.
    if (displayedAmount == NoAmount) {
        displayedAmount = currentAmount;
        ShowValue(currentAmount);
        return;
    }
    amountQueue.append(currentAmount);
    if (celebrationCompete) {
        ShowNext();
    }
}

void UserProfileCurrencyPanel::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
    showOnInteractable.SetActive(interactable);
}

void UserProfileCurrencyPanel::ShowNext() {
    // Amounts equal to the current target are dropped: at 150, a queue of 150, 150, 200 goes
    // straight to 200.
    while (!amountQueue.isEmpty() && amountQueue.front() == displayedAmount) {
        amountQueue.removeFirst();
    }
    if (amountQueue.isEmpty()) {
        return;
    }
    const int next = amountQueue.takeFirst();
    celebrationCompete = false;
    const bool celebrates = celebration && next > displayedAmount;
    const int from = displayedAmount;
    // A count that is overtaken stops writing; the new one starts where the old one was heading.
    ++countNumber;
    displayedAmount = next;
    Count(from, next, celebrates, countNumber);
    if (celebrates) {
        // From 100 to 150 the text is a plus sign and the formatted 50. The subtraction is done in
        // double, so it cannot overflow an int.
        celebration->Play("+" + UIUtility::FormatRoundedNumber(static_cast<double>(next) - from, 0));
    }
}

Routine UserProfileCurrencyPanel::Count(int from, int to, bool celebrates, int number) {
    co_await UIUtility::CountOverTime(from, to, COUNT_OVER_TIME, [this, celebrates, number](int value) {
        if (number != countNumber) {
            return;
        }
        ShowValue(value);
        if (!celebrates) {
            // If a different amount is waiting, ShowNext raises countNumber, and the remaining
            // steps of this count return at the test above.
            celebrationCompete = true;
            ShowNext();
        }
    });
}

void UserProfileCurrencyPanel::ShowValue(int value) {
    text->SetText(UIUtility::FormatNumber(value, 0));
}

void UserProfileCurrencyPanel::HandleCelebrationComplete() {
    celebrationCompete = true;
    ShowNext();
}

} // namespace Vexlin::Profile
