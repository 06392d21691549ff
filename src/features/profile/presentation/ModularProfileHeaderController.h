#pragma once

#include "features/profile/presentation/ProfileHeaderController.h"

namespace Vexlin::Profile {

class ModularProfileHeaderView;

/// Keeps the modular header current, and gives it the profile page's look while the profile or the follow
/// lists are the selected tab.
class ModularProfileHeaderController : public ProfileHeaderController {
    Q_OBJECT
    QML_ELEMENT

public:
    using ProfileHeaderController::ProfileHeaderController;

protected:
    void Awake() override;
    void HandleTabSelected(const std::shared_ptr<UrlBuilder>& url) override;
    /// The modular header shows whatever profile it was given, and does not go back to the own one; it only
    /// offers the block or the unblock that fits.
    void HandleProfileUpdatedEvent(const ProfileDataUpdatedEvent&) override;
    /// The own avatar leads to the customisation; another user's opens their avatar, as the plain header
    /// does.
    void HandleAvatarClicked(const QString& profileId,
                             const Customization::AvatarDefinitionPtr& definition) override;

private:
    void HandleOnlineStatusButtonClicked();
    /// Opens the customisation of the own profile, with what the header shows.
    void HandleCustomizeClicked();

public:
    /// Blocks the user shown, or unblocks a blocked one. For the options of the action menu.
    Task<> OnIgnoreUser();
    Q_INVOKABLE void IgnoreUser() { OnIgnoreUser(); }
    /// Opens the report of the user shown: a bottom sheet where the edition has them, else the report form.
    Q_INVOKABLE void OnReportUser();

private:
    void ReportShownUser();
    Task<> SetStatusPreference(QString preference, QString previous);

    Ref<ModularProfileHeaderView> modularHeaderView;
};

} // namespace Vexlin::Profile
