/*
 * Thin views for rows of notices and claimable things: they pass texts, icons and click listeners
 * on to authored objects. The claim row holds the main logic, two countdown setters that share
 * ShowTimer. Neither setter runs a clock, so the caller has to call again with the seconds left
 * for the text to move on.
 */
#include "features/home/presentation/older/OlderHomeViews.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Home {

// A row of notices.

void NotificationItemView::SetTitle(const QString& title) {
    titleText.SetText(title);
}

void NotificationItemView::SetPublishedLabel(const QString& publishedAtText) {
    publishedOutText.SetText(publishedAtText);
}

void NotificationItemView::AddViewButtonClicked(const Lifetime& owner, std::function<void()> listener) {
    viewButton->OnClick.Add(owner, std::move(listener));
}

// Drops the owner's listeners together, since two std::function objects cannot be compared to find
// a single one.
void NotificationItemView::RemoveViewButtonClicked(const Lifetime& owner) {
    viewButton->OnClick.RemoveAll(owner);
}

QString NotificationItemView::GetNotificationTitle() const {
    return titleText ? titleText->Text() : QString();
}

QString NotificationItemView::GetNotificationPostTime() const {
    return publishedOutText ? publishedOutText->Text() : QString();
}

// A list of notices.

Ref<SceneObject> NotificationView::GetClaimScrollViewContentObject() const {
    return notificationScrollViewContentObject.GetRef();
}

void NotificationView::ToggleNoMessagesTextVisibility(bool shouldShow) {
    noMessagesText.SetActive(shouldShow);
}

// A row of things to claim.

void ClaimItemView::SetTitle(const QString& title) {
    titleText.SetText(title);
}

void ClaimItemView::SetButtonText(const QString& text) {
    buttonText.SetText(text);
}

// Dereferences expirationText unchecked, so both callers test it first. The text is switched on
// here because an earlier call with no time left may have hidden it.
void ClaimItemView::ShowTimer(const QString& term, int timer) {
    expirationText->Object()->SetActive(true);
    expirationText->SetText(
        QStringLiteral("%1 %2").arg(I2Loc::Get(term), UIUtility::FormatTimeDisplay(qint64(timer))));
}

void ClaimItemView::SetCountDown(int timer) {
    if (!expirationText) {
        return;
    }
    if (timer < 1) {
        expirationText->Object()->SetActive(false);
        return;
    }
    ShowTimer("Common/Expires In", timer);
}

// Ties the button to the time left as well: 1 still shows the text and blocks the button, while 0
// or a negative value hides the text and allows the claim.
void ClaimItemView::SetCountDownForMysteryBox(int timer) {
    if (!expirationText) {
        return;
    }
    if (timer < 1) {
        expirationText->Object()->SetActive(false);
        claimButton->SetInteractable(true);
        return;
    }
    claimButton->SetInteractable(false);
    ShowTimer("Common/Can't Claim Yet", timer);
}

void ClaimItemView::HideExpirationTimer() {
    expirationRoot.SetActive(false);
}

// Only turns its own icon on, as do the two methods after it; an icon shown before stays on until
// something else hides it.
void ClaimItemView::ShowMysteryBoxIcon() {
    mysteryBoxIcon.SetActive(true);
}

void ClaimItemView::ShowFreeCoinsIcon() {
    freeCoinsIcon.SetActive(true);
}

void ClaimItemView::ShowPackIcon() {
    packIcon.SetActive(true);
}

Ref<TextItem> ClaimItemView::GetExpirationTimerText() const {
    return expirationText.GetRef();
}

void ClaimItemView::AddClaimButtonClicked(const Lifetime& owner, std::function<void()> listener) {
    claimButton->OnClick.Add(owner, std::move(listener));
}

void ClaimItemView::RemoveClaimButtonClicked(const Lifetime& owner) {
    claimButton->OnClick.RemoveAll(owner);
}

Ref<SceneObject> ClaimItemView::GetRewardIcon() const {
    return rewardIcon.GetRef();
}

Ref<SceneObject> ClaimItemView::GetCoinsIcon() const {
    return coinsIcon.GetRef();
}

Ref<SceneObject> ClaimItemView::GetPackIcon() const {
    return packIcon.GetRef();
}

} // namespace Vexlin::Home
