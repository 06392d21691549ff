#pragma once

#include "engine/tasks/Task.h"

#include <QString>

namespace Vexlin::Login {

/// Who a sign-in provider says the user is.
struct ProviderIdentity {
    QString UserId;
    /// The access or identity token. Never log it.
    QString Token;
    QString Email;
};

/// What a provider's own sign-in ended with: the user, or nothing and the provider's error text, which is
/// empty when the user cancelled.
struct ProviderAnswer {
    std::optional<ProviderIdentity> Identity;
    QString Error;
};

/// A sign-in provider's library as the login flows use it.
class IProviderSignIn {
public:
    virtual ~IProviderSignIn() = default;

    virtual bool IsLoggedIn() const = 0;
    virtual Task<ProviderAnswer> Login() = 0;
    virtual void Logout() = 0;
};

/// The providers of this build; `app/` fills them in.
struct ProviderSignIn {
    static inline std::shared_ptr<IProviderSignIn> Facebook;
    static inline std::shared_ptr<IProviderSignIn> Google;
};

} // namespace Vexlin::Login
