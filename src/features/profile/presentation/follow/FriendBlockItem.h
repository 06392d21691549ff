#pragma once

#include "features/profile/presentation/follow/UserInfoItemBase.h"

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The row of the newer user lists, the blocked users among them: the collector in a profile header, whose
/// following badge flips at once when the user taps the follow button, and a button over the row that the
/// list binds to open that collector's profile.
class FriendBlockItem : public UserInfoItemBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using UserInfoItemBase::UserInfoItemBase;

    /// Opens the collector's profile, once the list has bound it.
    Ref<Button> FriendButton() const;

protected:
    /// Binds the collector; the follow button is offered only for another collector, never for the signed-in
    /// one's own row or an empty one.
    void Init(const ProfileModelPtr& fan) override;
    void RefreshFollowState() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ToggleFollow() { IsFollowToggle(); }

    AUTHORED_REF(Button, friendButton);
    AUTHORED_REQUIRED(Button, toggleFollowButton);
};

} // namespace Vexlin::Profile
