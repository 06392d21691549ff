#include "sandbox/auth/Accounts.h"
#include "sandbox/frame/Api.h"
#include "sandbox/security/Crypto.h"
#include "sandbox/users/Profiles.h"

namespace Vexlin::Sandbox {
namespace {

/// Accounts that the settings treat in their own ways, with the demo password.
struct SettingsAccount {
    QString name;
    bool verified = true;
    bool ageVerified = true;
};

/// One who has not opened the link of their address yet, and one whose age was never confirmed.
const SettingsAccount NewRecruit{"NewRecruit", false, true};
const SettingsAccount AgeUnknown{"AgeUnknown", true, false};

void AddAccount(Call& call, const SettingsAccount& person, const QString& passwordHash) {
    const QString id = person.name.toLower();
    if (!Accounts(call).Find(id)) {
        Object account = Record({{"id", id}, {"auth_type", AuthType::Own}, {"password_hash", passwordHash}});
        Accounts::SetName(account, person.name);
        Accounts::SetEmail(account, id + "@vexlin.test");
        Update(account,
               {{"verified", person.verified}, {"age_verification", person.ageVerified}, {"consent", "no"}});
        Accounts(call).Put(std::move(account));
    }
    const QString profileId = id + '-' + call.app;
    Profiles(call).FindOrCreate(id, profileId);
    Profiles(call).Change(profileId, {{"coins", 1500}, {"gems", 20}, {"created_at", call.Now().addDays(-3)}});
}

/// Collectors of the host edition, which carries the others: one who has a profile in one other edition too,
/// and one who has none elsewhere.
const SettingsAccount TwoEditions{"TwoEditions"};
const SettingsAccount HostOnly{"HostOnly"};
constexpr auto HostEdition = "quennel";
constexpr auto OtherEdition = "halcyra";

void SeedSettingsAccounts(Call& call) {
    const QString passwordHash = HashPassword(call.world.options.demoPassword);
    for (const SettingsAccount& person : {NewRecruit, AgeUnknown}) {
        AddAccount(call, person, passwordHash);
    }
    if (call.app != HostEdition) {
        return;
    }
    AddAccount(call, HostOnly, passwordHash);
    AddAccount(call, TwoEditions, passwordHash);
    Call other = call;
    other.app = OtherEdition;
    AddAccount(other, TwoEditions, passwordHash);
}

const Service settingsAccounts([](Api& api) {
    api.Seed("settings_accounts", SeedSettingsAccounts, SeedStage::Collectors);
});

} // namespace
} // namespace Vexlin::Sandbox
