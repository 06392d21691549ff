#pragma once

#include "features/profile/presentation/follow/ProfileFollowInitializationData.h"
#include "ui/layout/data/LayoutTemplateData.h"

#include <optional>

namespace Vexlin::Profile {

/// The screens of the profile feature, described for the middle container as the other screens of the
/// screen table are. They live here because their opening data is the profile feature's own.
struct ProfileScreens {
    /// One user list. Its title follows the list type unless the caller names one.
    static LayoutTemplateDataPtr
    GetFollowUsersScreen(const std::optional<ProfileFollowInitializationData>& followInfo,
                         DisplayMode displayMode, const std::optional<QString>& titleKeyOverride = {});
    /// A profile's followers and whom it follows, as two tabs, opened on the list that `followInfo` names.
    static LayoutTemplateDataPtr
    GetFollowersFollowingScreen(const ProfileFollowInitializationData& followInfo);
};

} // namespace Vexlin::Profile
