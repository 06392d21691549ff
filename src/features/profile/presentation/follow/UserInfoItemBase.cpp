/*
 * Binds one recycled row to a collector and flips its follow state ahead of the server's answer.
 * Both Initialize overloads go through Init, which drops the previous binding before it fills the
 * row. The cancellation source ties a toggle to the binding it began under: Init and each new
 * toggle replace it, and a cancelled toggle no longer touches the row.
 */
#include "features/profile/presentation/follow/UserInfoItemBase.h"

#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"

namespace Vexlin::Profile {

void UserInfoItemBase::Initialize(const ProfileModelPtr& model) {
    Init(model);
}

void UserInfoItemBase::Initialize(const TradePartnerData& data) {
    Init(ProfileManager::CreateProfile(std::make_shared<ProfileData>(data.Profile)));
    int count = 0;
    if (data.CollectibleWithCount) {
        for (const auto& [collectibleId, copies] : *data.CollectibleWithCount) {
            count += copies;
        }
    }
    // Must come after Init, which hides the count. Copies of 2 and 3 show as 5 in the template,
    // and a partner without a map of cards shows 0 rather than nothing.
    SetTradeCollectibleCount(count);
}

void UserInfoItemBase::Init(const ProfileModelPtr& model) {
    followCancellationTokenSource.Cancel();
    followCancellationTokenSource = CancellationSource();
    if (!profileHeaderView) {
        profileHeaderView = GetComponent<ProfileHeaderView>();
    }
    // A page that failed gives no collector; the row then shows nobody rather than whom it showed before.
    if (!model) {
        fan.reset();
        currentlyFollowing = false;
        if (profileHeaderView) {
            profileHeaderView->InitAsEmpty();
        }
        SetTradeCollectibleCount(-1);
        return;
    }
    ProfileViewModel viewModel(model.get());
    const ProfileModelPtr current = ProfileManager::CurrentProfile();
    currentlyFollowing = current && current->Following.Find(model->Id()) != nullptr;
    // The user's own following list can only turn the flag on; if the collector is not in it, the
    // value from the model stays.
    if (currentlyFollowing) {
        viewModel.Following = true;
    }
    fan = viewModel;
    if (profileHeaderView) {
        profileHeaderView->SetProfile(viewModel, false);
    }
    SetTradeCollectibleCount(-1);
}

void UserInfoItemBase::SetTradeCollectibleCount(int count) {
    const bool shown = count >= 0;
    tradeCollectibleCountText.SetText(shown ? Format(tradeCollectibleCountTemplate, count) : QString());
    tradeCollectibleCountRoot.SetActive(shown);
    // The count and these objects trade places: a count of 0 or more shows the one and hides the
    // others.
    objectsToHideOnTrade.SetActive(!shown);
}

Task<> UserInfoItemBase::IsFollowToggle() {
    if (!buttonCallback || callbackOwner.HasEnded() || !fan) {
        co_return;
    }
    followCancellationTokenSource.Cancel();
    followCancellationTokenSource = CancellationSource();
    const CancellationToken token = followCancellationTokenSource.Token();
    // Taken before the flip, so the callback gets the old state next to a profile that already has
    // the new one. Unfollowing passes true with a profile whose `Following` is false, if the two
    // agreed before.
    const bool wasFollowing = currentlyFollowing;
    fan->Following = !fan->Following;
    RefreshFollowState();
    currentlyFollowing = !currentlyFollowing;
    const bool success = co_await buttonCallback(wasFollowing, *fan);
    // The token was copied before the wait, so it still speaks for this toggle after the source
    // was replaced. A refusal that arrives after a re-binding or a newer toggle must not flip what
    // the row shows now.
    if (success || token.IsCancelled()) {
        co_return;
    }
    fan->Following = !fan->Following;
    currentlyFollowing = !currentlyFollowing;
    RefreshFollowState();
}

Ref<ProfileHeaderView> UserInfoItemBase::HeaderView() const {
    return profileHeaderView;
}

void UserInfoItemBase::OnEnable() {
    tradeCountView.SetActive(false);
}

} // namespace Vexlin::Profile
