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
    /// The widgets, out from under their loading screen.
    void ShowWidgets();
    void Listen(bool on);

    // Every part of the page may be left out of a scene; the page passes over what it lacks.
    AUTHORED_EXPECTED(ProfileAvatar, profileAvatar);
    AUTHORED_REF(TextItem, usernameText);
    AUTHORED_REF(SceneObject, blockedText);
    AUTHORED_REF(ProfileFollowWidget, profileFollowWidget);
    AUTHORED_REF(UserStatsWidget, userStatsWidget);
    AUTHORED_REF(UserStatsWidget, oppStatsWidget);
    AUTHORED_REF(OtherProfileActionsWidget, oppActionsWidget);
    AUTHORED_REF(OnlineStatusWidget, onlineStatusWidget);
    AUTHORED_REF(ProfilePanelModule, vipProfileModule);
    AUTHORED_REF(ProfileFavoritesShowcaseModule, favoritesShowcaseModule);
    AUTHORED_REF(SceneObject, modularUserInfoRoot);
    AUTHORED_REF(LoadingScreenController, modularUserInfoLoadingController);

    Customization::AvatarDefinitionPtr currentAvatarDefinition;
    std::optional<ProfileViewModel> profileViewModel;
    CancellationSource avatarLoad;
    bool isInitialized = false;
};

} // namespace Vexlin::Profile
