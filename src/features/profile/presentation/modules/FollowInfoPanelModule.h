#pragma once

#include "features/profile/presentation/modules/ProfilePanelModule.h"

namespace Vexlin {
class Image;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {

/// Followers and followed counts leading to the user lists, and the follow toggle of another collector.
class FollowInfoPanelModule : public ProfilePanelModule {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfilePanelModule::ProfilePanelModule;

    bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) override;

protected:
    void Awake() override;

private:
    Task<> HandleFollowers();
    void HandleFollowing();
    void HandleSearch();
    Task<> OnFollowToggle();
    void RefreshFollowImage();

    AUTHORED_REF(Button, followersButton);
    AUTHORED_REF(Button, followingButton);
    AUTHORED_REF(Button, searchUsersToFollowButton);
    AUTHORED_REF(Button, toggleFollowingButton);
    /// The toggle's words, which say whether the user follows the collector.
    AUTHORED_REF(TextItem, followStateText);
    AUTHORED_REQUIRED(TextItem, followersCountText);
    AUTHORED_REQUIRED(TextItem, followingCountText);
    AUTHORED_REQUIRED(Image, followUserImage);
    AUTHORED(QUrl, isFollowingImage);
    AUTHORED(QUrl, notFollowingImage);

    std::optional<ProfileViewModel> profileViewModel;
};

} // namespace Vexlin::Profile
