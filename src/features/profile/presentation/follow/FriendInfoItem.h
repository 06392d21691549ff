#pragma once

#include "features/profile/presentation/follow/UserInfoItemBase.h"

namespace Vexlin {
class Button;
class ButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Profile {

/// The older list's row: the collector with their trade rating, a follow or a following button, and a tap
/// on the row that the list answers.
class FriendInfoItem : public UserInfoItemBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using UserInfoItemBase::UserInfoItemBase;

    /// The row was tapped; the list gives it one handler for each collector it shows.
    Event<> OnClick;

    void ResetOnClick() { OnClick.Clear(); }
    void OnHandleClick();

protected:
    void Init(const ProfileModelPtr& fan) override;
    void RefreshFollowState() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ToggleFollow() { IsFollowToggle(); }
    void ShowFollowButtons(bool following, bool notFollowing);

    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REQUIRED(ButtonPresenter, isFollowingButton);
    AUTHORED_REQUIRED(ButtonPresenter, addFollowButton);
    AUTHORED_REF(TextItem, tradeRatingText);
    AUTHORED(QString, tradeRatingTemplate, "{0}/");
};

} // namespace Vexlin::Profile
