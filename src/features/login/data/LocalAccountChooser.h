#pragma once

#include "engine/events/Lifetime.h"
#include "features/login/data/ProviderSignIn.h"

namespace Vexlin::Login {

/// Stands in for a provider's library on a machine that has none: the user picks one of the provider's
/// accounts that the local back end knows, or a new one, from a popup that says it is a stand-in.
class LocalAccountChooser : public IProviderSignIn, public LifetimeOwner {
public:
    struct Account {
        QString name;
        QString userId;
    };

    /// `provider` is the name shown, such as "Google".
    LocalAccountChooser(QString provider, QList<Account> accounts);

    bool IsLoggedIn() const override { return signedIn.has_value(); }
    Task<ProviderAnswer> Login() override;
    void Logout() override { signedIn.reset(); }

private:
    ProviderIdentity IdentityOf(const QString& userId) const;

    QString provider;
    QList<Account> accounts;
    std::optional<ProviderIdentity> signedIn;
};

} // namespace Vexlin::Login
