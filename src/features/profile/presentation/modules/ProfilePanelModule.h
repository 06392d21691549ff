#pragma once

#include "engine/objects/Component.h"
#include "features/profile/business/ProfileViewModel.h"

#include <functional>
#include <optional>

namespace Vexlin {
class Button;
} // namespace Vexlin

namespace Vexlin::Profile {

/// One block of the modular profile page. The page gives every module the same profile and shows those that
/// answer true; a module that changes the profile says so, and the page is built again.
class ProfilePanelModule : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    Event<ProfileViewModel> OnProfileUpdated;

    /// Whether the module is shown for this profile.
    virtual bool SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) = 0;

protected:
    void ProfileUpdated(const ProfileViewModel& model) { OnProfileUpdated.Raise(model); }
    /// A press that leads somewhere only while its feature is on: hidden while off, inert while paused.
    void HandleButtonFeatureState(const Ref<Button>& button, const QString& featureKey,
                                  std::function<void()> action);
    bool IsOwn(const std::optional<ProfileViewModel>& model) const;
};

} // namespace Vexlin::Profile
