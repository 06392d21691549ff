#pragma once

#include "engine/objects/Component.h"
#include "features/customization/presentation/titles/UserTitlesSelectionList.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin::Profile {
struct ProfileAvatarEditEvent;
} // namespace Vexlin::Profile

namespace Vexlin::Customization {

class ProfileCustomizationHeaderView;
class ProfileCustomizationPopupController;

/// The customization screen: the header shows the user's choices as they will look, the tray below takes
/// them, and accepting saves them all in one request; either way the screen then closes. The online status
/// is saved as soon as it is chosen.
class ProfileCustomizationHeaderController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}

    /// Saves the waiting choices, then closes.
    Task<> UpdateCustomization();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Open(std::optional<Profile::ProfileViewModel> model, ProfileCustomizationPtr customization);
    void Init(const std::optional<Profile::ProfileViewModel>& model,
              const ProfileCustomizationPtr& customization);
    void OnClose();
    void HandleOnlineStatusButtonClicked();
    void HandleStatusPreferenceChanged(int index);
    void HandleUserTitleUpdate(const UserTitlesSelectionList::Selection& selection);
    void HandleAvatarUpdate(const Profile::ProfileAvatarEditEvent& event);
    static void UpdateCustomizationAnalytics(const QString& event, const QString& nameKey,
                                             const QString& idKey, const CustomizationDefinition* definition);

    AUTHORED_REQUIRED(ProfileCustomizationPopupController, profileEditTrayPopupController);
    AUTHORED_REF(ProfileCustomizationHeaderView, profileCustomizationHeaderView);
};

} // namespace Vexlin::Customization
