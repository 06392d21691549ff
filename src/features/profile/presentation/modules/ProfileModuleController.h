#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/layout/data/IInitializer.h"

#include <optional>

namespace Vexlin {
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Profile {

class ProfilePanelModule;
struct ProfileHeaderUpdatedEvent;

/// The modular profile page: a column of modules chosen for the user's own profile or another collector's,
/// each given the same profile. It is built again whenever a module or the profile bar has a newer copy of
/// the profile shown, and when the user pulls it or comes back to it.
class ProfileModuleController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;

    void SetProfile(bool isLocalUser, const std::optional<ProfileViewModel>& model);
    Task<> RefreshProfileFromServer();

    const std::optional<ProfileViewModel>& Shown() const { return profileViewModel; }
    const QList<Ref<ProfilePanelModule>>& Modules() const { return activeProfilePanelComponents; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearPage();
    void RefreshProfileFromComponent(const ProfileViewModel& model);
    void HandleProfileUpdatedEvent(const ProfileHeaderUpdatedEvent& event);
    void ApplyReport(const ProfileViewModel& model);

    AUTHORED_REF(SceneObject, modularUserInfoRoot);
    AUTHORED_REF(PullRefreshPanel, refreshPanel);
    AUTHORED_REF(SceneObject, panelRoot);
    AUTHORED_LIST(QQmlComponent, localProfilePanelComponents);
    AUTHORED_LIST(SceneObject, localProfileDisplayObjects);
    AUTHORED_LIST(QQmlComponent, otherProfilePanelComponents);
    AUTHORED_LIST(SceneObject, otherProfileDisplayObjects);

    QList<Ref<ProfilePanelModule>> activeProfilePanelComponents;
    std::optional<ProfileViewModel> profileViewModel;
    bool initialized = false;
};

} // namespace Vexlin::Profile
