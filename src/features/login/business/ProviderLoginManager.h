#pragma once

#include "core/session/AuthorizationManager.h"
#include "features/login/business/LoginTypes.h"
#include "features/login/data/ProviderSignIn.h"
#include "ui/loading/LoadingGuard.h"

namespace Vexlin::Login {

/// Turns a tap on a Facebook or Google button into a login: runs the provider's own sign-in, asks the server
/// whether that user has an account, and signs it in, reports a new user to the sign-up form, or stops.
class ProviderLoginManager : public LifetimeOwner {
public:
    enum class Provider { Facebook, Google };

    static ProviderLoginManager& Facebook();
    static ProviderLoginManager& Google();

    /// `New` only when signing up. The caller's overlay request ends before any popup of this flow shows.
    Task<LoginType> Authenticate(bool signup, std::shared_ptr<LoadingGuard> callerLoading);

    // The user of the last provider sign-in, which the sign-up form registers.
    QString UserId() const { return identity.UserId; }
    QString AuthToken() const { return identity.Token; }
    QString Email() const { return identity.Email; }

private:
    explicit ProviderLoginManager(Provider provider);

    Task<LoginType> DecideAsync(bool signup, std::shared_ptr<LoadingGuard> callerLoading);
    /// The popup that offers to sign in to the account that the provider's user already has.
    Task<LoginType> OfferSignIn(QString userName);
    Task<LoginType> SignIn();
    bool ReportProviderFailure(const ProviderAnswer& answer);
    void ShowNoAccount();
    static void ShowGoogleSignInError();
    void SignOut();

    IProviderSignIn* Library() const;
    QString AuthWord() const;
    QString Source() const;

    Provider provider;
    ProviderIdentity identity;
};

} // namespace Vexlin::Login
