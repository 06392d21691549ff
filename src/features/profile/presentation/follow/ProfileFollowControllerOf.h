#pragma once

#include "features/profile/presentation/follow/ProfileFollowControllerBase.h"

namespace Vexlin::Profile {

/// A user list of one kind of row. It only hands each row to the row's own wiring; the logic lives in the
/// base.
template <class TInfo>
class ProfileFollowControllerOf : public ProfileFollowControllerBase {
public:
    using ProfileFollowControllerBase::ProfileFollowControllerBase;

protected:
    virtual void HandleRowAdded(const Ref<TInfo>& row, const ProfileModelPtr& profile, int index) = 0;

    void HandleCellAdded(const Ref<UserInfoItemBase>& row, const ProfileModelPtr& profile,
                         int index) override {
        ProfileFollowControllerBase::HandleCellAdded(row, profile, index);
        if (const Ref<TInfo> typed = row.template As<TInfo>()) {
            HandleRowAdded(typed, profile, index);
        }
    }
};

} // namespace Vexlin::Profile
