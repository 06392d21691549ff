#pragma once

#include "features/profile/presentation/follow/ProfileFollowInitializationData.h"
#include "features/profile/presentation/older/ProfileWidget.h"

namespace Vexlin::Profile {

struct UserBlockedEvent;

/// A collector's followers and whom they follow on the older profile page, with the one action that fits:
/// find collectors on the user's own page; on another's, follow, unfollow or unblock them.
class ProfileFollowWidget : public ProfileWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The four action states, one button each.
    enum class UserAction { Search = 0, Add = 1, Following = 2, Blocked = 3 };
    Q_ENUM(UserAction)

    using ProfileWidget::ProfileWidget;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;
    void SetFollowPanelInfo(const std::optional<ProfileViewModel>& model);
    void UpdateUserActionState(const std::optional<ProfileViewModel>& model);

protected:
    void Awake() override;

private:
    void HandleFollowersButtonClicked();
    void HandleFollowingButtonClicked();
    void HandleAddFollowingButtonClicked();
    Task<> OnFollowToggle();
    void HandleUserBlockedEvent(const UserBlockedEvent& event);
    void OpenList(ListType type, const QString& gate, const QString& event);

    AUTHORED_EXPECTED(ButtonPresenter, followersButton);
    AUTHORED_EXPECTED(ButtonPresenter, followingButton);
    AUTHORED_EXPECTED(ButtonPresenter, userSearchButton);
    AUTHORED_EXPECTED(ButtonPresenter, userAddButton);
    AUTHORED_EXPECTED(ButtonPresenter, userFollowingButton);
    AUTHORED_EXPECTED(ButtonPresenter, userBlockedButton);

    std::optional<ProfileViewModel> profileViewModel;
};

} // namespace Vexlin::Profile
