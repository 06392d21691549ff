/*
 * Gives the profile modules two shared helpers, one to wire a button through its feature's gate
 * and one to recognise the current user's profile.
 */
#include "features/profile/presentation/modules/ProfilePanelModule.h"

#include "core/config/FeatureStateSettings.h"
#include "engine/controls/Button.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Profile {

void ProfilePanelModule::HandleButtonFeatureState(const Ref<Button>& button, const QString& featureKey,
                                                  std::function<void()> action) {
    // The click handler takes over action by move, so it does not depend on this call's parameters
    // later.
    FeatureStateSettings::GateButton(
        button, featureKey, [&] { button->Clicked.Add(this, [action = std::move(action)] { action(); }); });
}

bool ProfilePanelModule::IsOwn(const std::optional<ProfileViewModel>& model) const {
    const auto manager = ProfileManager::Instance();
    return model && manager && model->Id == manager->ProfileId();
}

} // namespace Vexlin::Profile
