#pragma once

#include "engine/events/OwnedCallback.h"
#include "features/customization/data/ProfileCustomization.h"
#include "features/profile/presentation/follow/ProfileFollowInitializationData.h"
#include "ui/layout/data/LayoutTemplateData.h"

#include <optional>

namespace Vexlin::Profile {

/// The screens of the profile feature, described for the middle container as the other screens of the
/// screen table are. They live here because their opening data is the profile feature's own.
struct ProfileScreens {
    /// The user's own profile page.
    static LayoutTemplateDataPtr GetLocalUserProfileScreen(const ProfileViewModel& profileViewModel);
    /// Another collector's page; with the new navigation a screen of its own, whose action button offers to
    /// report or block them.
    static LayoutTemplateDataPtr GetOtherUserProfileScreen(const ProfileViewModel& profileViewModel);
    static LayoutTemplateDataPtr GetLocalUserProfileStandalone(OwnedCallback<> actionCallback);
    static LayoutTemplateDataPtr GetOtherUserProfileStandalone(const ProfileViewModel& model,
                                                               OwnedCallback<> actionCallback);
    /// A collector's collection, titled with their name, under their full header, when it is not the user's
    /// own; no profile means the user's own.
    static LayoutTemplateDataPtr GetUserCollectionScreen(const Value& collectionInitializationData,
                                                         const ProfileViewModelPtr& profileViewModel);
    /// A collector's trophy case, titled with their name when it is not the user's own.
    static LayoutTemplateDataPtr GetUserTrophyScreen(const ProfileViewModel& userProfile);
    /// The user's own trophy case.
    static LayoutTemplateDataPtr GetTrophyScreen();
    /// Opens on the given profile and customization when both are given, else on the user's own.
    static LayoutTemplateDataPtr
    GetProfileCustomizationScreen(const ProfileViewModelPtr& model,
                                  const Customization::ProfileCustomizationPtr& customization);

    /// One user list. Its title follows the list type unless the caller names one.
    static LayoutTemplateDataPtr
    GetFollowUsersScreen(const std::optional<ProfileFollowInitializationData>& followInfo,
                         DisplayMode displayMode, const std::optional<QString>& titleKeyOverride = {});
    /// A profile's followers and whom it follows, as two tabs, opened on the list that `followInfo` names.
    static LayoutTemplateDataPtr
    GetFollowersFollowingScreen(const ProfileFollowInitializationData& followInfo);
};

} // namespace Vexlin::Profile
