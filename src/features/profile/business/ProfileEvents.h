#pragma once

#include "core/events/IEvent.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/profile/business/ProfileViewModel.h"

/// What the profile feature announces on the app-wide bus.
namespace Vexlin::Profile {

struct ProfileHeaderUpdatedModel {
    /// The profile that the header shall show.
    ProfileViewModel profileViewModel;
};

struct ProfileHeaderUpdatedEvent : ModelEvent<ProfileHeaderUpdatedModel> {
    /// Whether the header counts the changed values up.
    bool shouldAnimate = false;
};

/// Asks the profile bar and headers to redraw from the current profile.
struct ProfileDataUpdatedEvent : IEvent {};

/// The user picked an avatar for the profile.
struct ProfileAvatarEditEvent : IEvent {
    explicit ProfileAvatarEditEvent(Customization::AvatarDefinitionPtr definition)
        : definition(std::move(definition)) {}

    const Customization::AvatarDefinitionPtr& Definition() const { return definition; }

    Customization::AvatarDefinitionPtr definition;
};

struct FollowEvent : IEvent {
    FollowEvent(QString profileId, bool following) : ProfileId(std::move(profileId)), Following(following) {}

    QString ProfileId;
    /// False: unfollowed.
    bool Following = false;
};

struct IgnoreEvent : IEvent {
    IgnoreEvent(QString profileId, bool ignoring) : ProfileId(std::move(profileId)), Ignoring(ignoring) {}

    QString ProfileId;
    /// False: unblocked.
    bool Ignoring = false;
};

/// After a block or an unblock from a profile's menu; `Ignored` holds the new state.
struct UserBlockedEvent : IEvent {
    ProfileViewModel profileData;
};

} // namespace Vexlin::Profile
