#include "app/wiring/Wiring.h"
#include "core/account/AccountSummary.h"
#include "core/session/SessionPorts.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin {
namespace {

using Profile::ProfileManager;

/// The session's view of the profile manager. Start-up makes the manager together with the session, before
/// either can be asked for a profile.
class SessionProfile : public ISessionProfile {
public:
    void SetCurrentProfileId(const QString& profileId) override {
        ProfileManager::Instance()->SetProfileId(profileId);
    }

    Task<bool> FetchBundleCurrentProfile() override {
        return ProfileManager::Instance()->FetchBundleCurrentProfile();
    }

    Task<bool> GetPreferences() override { return ProfileManager::Instance()->GetPreferences(); }

    void SetProfileStatusAsActive(const CancellationToken& token) override {
        ProfileManager::Instance()->SetProfileStatusAsActive(token);
    }
};

std::optional<AccountSummary> CurrentAccount() {
    const auto manager = ProfileManager::Instance();
    const Profile::ProfileModelPtr current = manager ? manager->Current() : nullptr;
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

const Wiring profile([] {
    SessionPorts::Profile = std::make_shared<SessionProfile>();
    AccountSummary::Source = CurrentAccount;
});

} // namespace
} // namespace Vexlin
