/*
 * Shows a collector with a trade rating and one of two follow buttons. Init fills the row,
 * RefreshFollowState picks the button from the collector's follow state, and both buttons lead to
 * the same toggle in the base.
 */
#include "features/profile/presentation/follow/FriendInfoItem.h"

#include "engine/controls/Button.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Profile {

void FriendInfoItem::OnHandleClick() {
    if (OnClick.HasListeners()) {
        OnClick.Raise();
    }
}

void FriendInfoItem::Init(const ProfileModelPtr& model) {
    UserInfoItemBase::Init(model);
    if (!model) {
        // Clears what the row showed for an earlier collector, since the same row can be given
        // another model.
        tradeRatingText.SetText({});
        ShowFollowButtons(false, false);
        return;
    }
    // With the authored default template "{0}/", a rating formatted as 4.5 reads "4.5/".
    tradeRatingText.SetText(
        Format(tradeRatingTemplate, UIUtility::FormatRoundedNumber(model->TraderRating(), 1, false)));
    const auto manager = ProfileManager::Instance();
    if (manager && model->Id() == manager->ProfileId()) {
        // Nobody can follow themselves, so both buttons are hidden on the user's own row.
        ShowFollowButtons(false, false);
    } else {
        RefreshFollowState();
    }
}

void FriendInfoItem::RefreshFollowState() {
    // Exactly one of the two buttons shows after this call; hiding both is left to Init.
    const bool following = fan && fan->Following;
    ShowFollowButtons(following, !following);
}

void FriendInfoItem::ShowFollowButtons(bool following, bool notFollowing) {
    isFollowingButton->SetActive(following);
    addFollowButton->SetActive(notFollowing);
}

void FriendInfoItem::OnEnable() {
    UserInfoItemBase::OnEnable();
    button->Clicked.Add(this, &FriendInfoItem::OnHandleClick);
    // Both buttons run the same handler, because the toggle works from the current follow state
    // and not from which button was pressed.
    for (const Ref<ButtonPresenter>& toggle :
         {Ref<ButtonPresenter>(isFollowingButton), Ref<ButtonPresenter>(addFollowButton)}) {
        if (toggle) {
            toggle->OnClick.Add(this, &FriendInfoItem::ToggleFollow);
        }
    }
}

void FriendInfoItem::OnDisable() {
    // Mirrors OnEnable listener by listener; one left behind would fire twice after the row is
    // enabled again.
    button->Clicked.Remove(this, &FriendInfoItem::OnHandleClick);
    for (const Ref<ButtonPresenter>& toggle :
         {Ref<ButtonPresenter>(isFollowingButton), Ref<ButtonPresenter>(addFollowButton)}) {
        if (toggle) {
            toggle->OnClick.Remove(this, &FriendInfoItem::ToggleFollow);
        }
    }
}

} // namespace Vexlin::Profile
