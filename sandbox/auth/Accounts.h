#pragma once

#include "sandbox/frame/Call.h"

namespace Vexlin::Sandbox {

namespace AuthType {
inline const QString Guest = "anonymous";
inline const QString Own = "norka";
inline const QStringList Providers{"facebook", "google", "apple"};
} // namespace AuthType

/// The stored accounts. One account has a profile in each edition that it has signed in to.
class Accounts : public Collection {
public:
    explicit Accounts(const Call& call) : Collection(call.Store("users")) {}

    Object AddGuest();

    /// Names and addresses are unique regardless of case.
    std::optional<Object> FindByName(const QString& userName) const;
    std::optional<Object> FindByEmail(const QString& email) const;

    /// The account that signs in so: by name or address for an own account, else by the provider's user id.
    std::optional<Object> FindByIdentity(const QString& authType, const QString& identifier) const;

    /// These refuse the request unless a new account could have the name, or the address.
    void RequireFreeName(const QString& userName) const;
    void RequireFreeEmail(const QString& email) const;

    static void SetName(Object& account, const QString& userName);
    static void SetEmail(Object& account, const QString& email);
    static void SetProviderId(Object& account, const QString& authType, const QString& providerId);

    /// Refuses the request unless the password is fit for a new account.
    static void RequireStrongPassword(const QString& password);

private:
    std::optional<Object> FindBy(const char* key, const QString& text) const;
};

} // namespace Vexlin::Sandbox
