/*
 * Seeds one ready account for each listed provider user, built with the same setters as a
 * registration.
 */
#include "sandbox/auth/Accounts.h"
#include "sandbox/frame/Api.h"

namespace Vexlin::Sandbox {
namespace {

struct ProviderAccount {
    QString name;
    QString authType;
    QString providerId;
};

/// Accounts that sign in with a provider, for the app's stand-in of each provider to offer.
const ProviderAccount Seeded[] = {
    {"FacebookFan", "facebook", "fb-1001"},
    {"GoogleGuru", "google", "g-2001"},
};

void SeedProviderAccounts(Call& call) {
    for (const ProviderAccount& seeded : Seeded) {
        // An account that is already stored is left as it is, so seeding again adds no duplicate.
        if (Accounts(call).FindByIdentity(seeded.authType, seeded.providerId)) {
            continue;
        }
        // The id is fixed, "facebookfan" for example, instead of a new one for each run.
        Object account = Record({{"id", seeded.name.toLower()}, {"auth_type", seeded.authType}});
        Accounts::SetName(account, seeded.name);
        Accounts::SetEmail(account, seeded.name.toLower() + "@" + seeded.authType + ".test");
        // Comes after `SetEmail`, so that the account ends up verified.
        Accounts::SetProviderId(account, seeded.authType, seeded.providerId);
        Update(account, {{"age_verification", true}, {"consent", "no"}});
        Accounts(call).Put(std::move(account));
    }
}

const Service providerAccounts([](Api& api) {
    api.Seed("provider accounts", SeedProviderAccounts, SeedStage::Collectors);
});

} // namespace
} // namespace Vexlin::Sandbox
