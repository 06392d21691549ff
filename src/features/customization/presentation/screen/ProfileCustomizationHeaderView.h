#pragma once

#include "engine/objects/Component.h"
#include "features/customization/data/ProfileCustomization.h"
#include "features/customization/presentation/titles/UserTitleSelectionItem.h"
#include "features/profile/business/ProfileViewModel.h"

namespace Vexlin {
class Button;
class TextItem;
} // namespace Vexlin

namespace Vexlin::Profile {
class ProfileAvatar;
class ProfileStatusIndicator;
} // namespace Vexlin::Profile

namespace Vexlin::Customization {

/// The top of the customization screen: the user's name, avatar, titles and online status as they will look
/// once saved. It keeps the choices waiting to be saved.
class ProfileCustomizationHeaderView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<AvatarDefinitionPtr> OnAvatarClicked;
    Event<ProfileCustomizationPtr> OnUserTitleClicked;
    Event<> OnOnlineStatusButtonClicked;

    void ClearCustomizations();
    void SetUserName(const std::optional<Profile::ProfileViewModel>& model);
    void SetCustomization(const ProfileCustomizationPtr& customization, bool animate);
    /// The avatar waits to be saved at once, unless it is the one the profile has.
    void SetAvatarCustomization(const AvatarDefinitionPtr& avatar);
    void SetUserTitleCustomization(const ProfileCustomizationPtr& customization);
    void SetInterimUserTitleSelection(const UserTitleDefinitionPtr& title, UserTitleSlot slot);
    /// Empty for a missing title and for the none choice.
    static QString VerifyInterimTitle(const UserTitleDefinitionPtr& title);
    void SetOnlineStatus();
    void ShowUserTitlePreview(bool show);

    const ProfileCustomizationPtr& Customization() const { return profileCustomization; }
    const AvatarDefinitionPtr& PendingAvatar() const { return avatarDefinition; }
    const UserTitleDefinitionPtr& PendingUserTitle1() const { return userTitle1; }
    const UserTitleDefinitionPtr& PendingUserTitle2() const { return userTitle2; }
    const QList<QUrl>& StatusPopupSprites() const { return statusPopupSprites; }

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, userName);
    AUTHORED_REQUIRED(TextItem, userTitle);
    AUTHORED_REF(Profile::ProfileAvatar, avatar);
    AUTHORED_REQUIRED(SceneObject, onlineStatusPanel);
    AUTHORED_REQUIRED(Profile::ProfileStatusIndicator, infoBarOnlineStatusIndicator);
    AUTHORED_REQUIRED(TextItem, onlineStatusText);
    AUTHORED_REQUIRED(Button, onlineStatusButton);
    AUTHORED(QList<QUrl>, statusPopupSprites);
    AUTHORED_REQUIRED(Button, userTitleButton);

    ProfileCustomizationPtr profileCustomization;
    AvatarDefinitionPtr avatarDefinition;
    UserTitleDefinitionPtr userTitle1;
    UserTitleDefinitionPtr userTitle2;
};

} // namespace Vexlin::Customization
