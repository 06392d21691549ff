#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "features/customization/data/CustomizationDefinition.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/layout/data/IInitializer.h"

#include <optional>

namespace Vexlin {
class LoadingScreenController;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Customization {
struct ProfileCustomizationUpdatedEvent;
} // namespace Vexlin::Customization

namespace Vexlin::Profile {

class OnlineStatusWidget;
class OtherProfileActionsWidget;
class ProfileAvatar;
class ProfileFavoritesShowcaseModule;
class ProfileFollowWidget;
class ProfilePanelModule;
class UserStatsWidget;
struct ProfileHeaderUpdatedEvent;
struct UserBlockedEvent;

/// The older profile page: one collector's avatar and name, a note while they are blocked, their figures,
/// followers, online status and favourites; on the user's own page also the VIP ladder, on another's what
/// can be done with them.
class ProfileDetail : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override;

    Task<> FetchProfile();
    void SetData(bool isLocalUser, const std::optional<ProfileViewModel>& model);

    const std::optional<ProfileViewModel>& Shown() const { return profileViewModel; }

    /// The avatar was tapped: the shown collector's id and the avatar it shows.
    Event<QString, Customization::AvatarDefinitionPtr> OnAvatarClicked;

protected:
    void Awake() override;
    void OnEnable() override;

    virtual void HandleAvatarClicked(const QString& profileId,
                                     const Customization::AvatarDefinitionPtr& definition);
    virtual void GetAvatarPopup(const QString& profileId,
                                const Customization::AvatarDefinitionPtr& definition);

private:
    Task<> LoadAvatar(QString profileId, QString avatarId, CancellationToken token);
    void HandleUserBlockedEvent(const UserBlockedEvent& event);
    void HandleProfileHeaderUpdatedEvent(const ProfileHeaderUpdatedEvent& event);
    void HandleCustomizationUpdated(const Customization::ProfileCustomizationUpdatedEvent& event);
    void ReloadAvatar();
    void Listen(bool on);

    AUTHORED_REQUIRED(ProfileAvatar, profileAvatar);
    AUTHORED_REQUIRED(TextItem, usernameText);
    AUTHORED_REQUIRED(SceneObject, blockedText);
    AUTHORED_REQUIRED(ProfileFollowWidget, profileFollowWidget);
    AUTHORED_REQUIRED(UserStatsWidget, userStatsWidget);
    AUTHORED_REQUIRED(UserStatsWidget, oppStatsWidget);
    AUTHORED_REQUIRED(OtherProfileActionsWidget, oppActionsWidget);
    AUTHORED_REQUIRED(OnlineStatusWidget, onlineStatusWidget);
    AUTHORED_REQUIRED(ProfilePanelModule, vipProfileModule);
    AUTHORED_REQUIRED(ProfileFavoritesShowcaseModule, favoritesShowcaseModule);
    AUTHORED_REQUIRED(SceneObject, modularUserInfoRoot);
    AUTHORED_REQUIRED(LoadingScreenController, modularUserInfoLoadingController);

    Customization::AvatarDefinitionPtr currentAvatarDefinition;
    std::optional<ProfileViewModel> profileViewModel;
    CancellationSource avatarLoad;
    bool isInitialized = false;
};

} // namespace Vexlin::Profile
