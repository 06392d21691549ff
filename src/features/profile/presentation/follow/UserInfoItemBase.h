#pragma once

#include "engine/events/Lifetime.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"
#include "features/profile/business/ProfileModel.h"
#include "features/profile/business/ProfileViewModel.h"
#include "features/profile/data/TradePartnerData.h"
#include "ui/lists/PagedScroll.h"

#include <functional>
#include <optional>

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

class ProfileHeaderView;

/// One row of a user list: a collector in a profile header, the number of copies they can trade when the
/// list looks for a partner, and a follow toggle that the list carries out. Rows are recycled as the list
/// scrolls, so a row re-bound to another collector forgets the toggle it had in flight.
class UserInfoItemBase : public Component,
                         public Lists::IPagedCellController<ProfileModelPtr>,
                         public Lists::IPagedCellController<TradePartnerData> {
    Q_OBJECT

public:
    /// Follows or unfollows the collector of the row, and answers whether the server agreed.
    using FollowCallback = std::function<Task<bool>(bool wasFollowing, ProfileViewModel profile)>;

    using Component::Component;

    void Initialize(const ProfileModelPtr& fan) override;
    /// A partner's row also shows how many copies of the wanted cards they can give.
    void Initialize(const TradePartnerData& data) override;

    /// The list that carries out the follow toggle; once `owner` has gone, the toggle does nothing.
    void SetCallBack(const Lifetime& owner, FollowCallback callback) {
        callbackOwner = owner;
        buttonCallback = std::move(callback);
    }
    /// Hides the count for a negative one.
    void SetTradeCollectibleCount(int count);

    /// The collector shown; none before the row was given one.
    const std::optional<ProfileViewModel>& GetProfileViewModel() const { return fan; }
    bool CurrentlyFollowing() const { return currentlyFollowing; }

    /// Flips the row at once and asks the list to follow or unfollow; a refusal flips it back, unless the row
    /// shows someone else by then.
    Task<> IsFollowToggle();

protected:
    virtual void Init(const ProfileModelPtr& fan);
    /// Draws whether the user follows the collector of the row.
    virtual void RefreshFollowState() = 0;

    void OnEnable() override;

    /// The header that shows the collector of the row; none in a row without one.
    Ref<ProfileHeaderView> HeaderView() const;

    std::optional<ProfileViewModel> fan;
    bool currentlyFollowing = false;

private:
    AUTHORED_REF(SceneObject, tradeCollectibleCountRoot);
    AUTHORED_REF(TextItem, tradeCollectibleCountText);
    AUTHORED(QString, tradeCollectibleCountTemplate, "x{0}");
    AUTHORED_LIST(SceneObject, objectsToHideOnTrade);
    AUTHORED_REF(ProfileHeaderView, profileHeaderView);
    AUTHORED_REF(SceneObject, tradeCountView);

    Lifetime callbackOwner = Lifetime::Forever();
    FollowCallback buttonCallback;
    CancellationSource followCancellationTokenSource;
};

} // namespace Vexlin::Profile
