#pragma once

#include "features/customization/data/ProfileCustomization.h"
#include "features/profile/business/ProfileViewModel.h"

namespace Vexlin::Customization {

/// What the customization screen opens on: whose profile, and the customization it shows now.
struct ProfileCustomizationInitializationData {
    ProfileCustomizationInitializationData(Profile::ProfileViewModel profile,
                                           ProfileCustomizationPtr customization)
        : profileViewModel(std::move(profile)), profileCustomization(std::move(customization)) {}

    const Profile::ProfileViewModel profileViewModel;
    const ProfileCustomizationPtr profileCustomization;
};

} // namespace Vexlin::Customization
