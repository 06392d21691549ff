/*
 * Shows a collector in a row with a follow button that is hidden on the user's own row and on an
 * empty one. Init sets that visibility, and taps reach the base's follow toggle while the row is
 * enabled.
 */
#include "features/profile/presentation/follow/FriendBlockItem.h"

#include "engine/controls/Button.h"
#include "engine/objects/SceneObject.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"

namespace Vexlin::Profile {

Ref<Button> FriendBlockItem::FriendButton() const {
    return friendButton;
}

void FriendBlockItem::Init(const ProfileModelPtr& model) {
    UserInfoItemBase::Init(model);
    toggleFollowButton->Object()->SetActive(model && model->Id() != ProfileManager::Instance()->ProfileId());
}

void FriendBlockItem::RefreshFollowState() {
    // The header is optional; a row without a collector counts as not followed.
    if (const Ref<ProfileHeaderView> header = HeaderView()) {
        header->ToggleFollowingImage(fan && fan->Following);
    }
}

void FriendBlockItem::OnEnable() {
    UserInfoItemBase::OnEnable();
    toggleFollowButton->Clicked.Add(this, &FriendBlockItem::ToggleFollow);
}

void FriendBlockItem::OnDisable() {
    // Undoes the registration from OnEnable, so a row that is enabled again does not toggle twice
    // for one tap.
    toggleFollowButton->Clicked.Remove(this, &FriendBlockItem::ToggleFollow);
}

} // namespace Vexlin::Profile
