#include "app/wiring/Wiring.h"
#include "core/account/AccountSummary.h"
#include "core/session/SessionPorts.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/layout/data/LayoutTemplateData.h"
#include "ui/navigation/NavigationPorts.h"

namespace Vexlin {
namespace {

using Profile::ProfileManager;

/// The session's view of the profile manager. Where no manager was made (a launch without start-up), the
/// session goes on as it does without this port.
class SessionProfile : public ISessionProfile {
public:
    void SetCurrentProfileId(const QString& profileId) override {
        if (const auto manager = ProfileManager::Instance()) {
            manager->SetProfileId(profileId);
        }
    }

    Task<bool> FetchBundleCurrentProfile() override {
        const auto manager = ProfileManager::Instance();
        return manager ? manager->FetchBundleCurrentProfile() : Task<bool>::Completed(true);
    }

    Task<bool> GetPreferences() override {
        const auto manager = ProfileManager::Instance();
        return manager ? manager->GetPreferences() : Task<bool>::Completed(true);
    }

    void SetProfileStatusAsActive(const CancellationToken& token) override {
        if (const auto manager = ProfileManager::Instance()) {
            manager->SetProfileStatusAsActive(token);
        }
    }
};

std::optional<AccountSummary> CurrentAccount() {
    const Profile::ProfileModelPtr current = ProfileManager::CurrentProfile();
    if (!current) {
        return std::nullopt;
    }
    return AccountSummary{.ProfileId = current->Id(),
                          .Email = current->Email(),
                          .Username = current->Username(),
                          .Gems = current->Gems(),
                          .Coins = current->Coins(),
                          .CardCount = current->TotalInstanceCollectibleCount(),
                          .TradeRating = current->TraderRating()};
}

/// The profile bar follows the screens: it shows the user that a screen names, or else the signed-in one.
void ShowScreenProfile(const LayoutTemplateTopSection& topSection) {
    const auto manager = ProfileManager::Instance();
    if (!manager) {
        return;
    }
    const ProfileViewModelPtr& shown = topSection.GetProfileViewModel();
    if (shown && !shown->Id.isEmpty()) {
        manager->SetProfileHeader(shown->Id);
    } else {
        manager->SetProfileHeader(shown ? *shown : Profile::ProfileViewModel::Own());
    }
}

const Wiring profile([] {
    SessionPorts::Profile = std::make_shared<SessionProfile>();
    AccountSummary::Source = CurrentAccount;
    NavigationPorts::SetProfileHeader = &ShowScreenProfile;
});

} // namespace
} // namespace Vexlin
