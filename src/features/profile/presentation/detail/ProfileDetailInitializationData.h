#pragma once

#include "features/profile/business/ProfileViewModel.h"

#include <optional>

namespace Vexlin::Profile {

/// What a profile screen opens on: the profile to show, the user's own or another collector's.
struct ProfileDetailInitializationData {
    explicit ProfileDetailInitializationData(std::optional<ProfileViewModel> profileViewModel)
        : profileViewModel(std::move(profileViewModel)) {}

    const std::optional<ProfileViewModel> profileViewModel;
};

} // namespace Vexlin::Profile
