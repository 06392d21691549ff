#include "sandbox/auth/Accounts.h"
#include "sandbox/auth/AuthError.h"
#include "sandbox/frame/Api.h"
#include "sandbox/security/Crypto.h"
#include "sandbox/users/Profiles.h"
#include "sandbox/wording/Wording.h"

namespace Vexlin::Sandbox {
namespace {

Json TokensFor(const Call& call, const Session& session) {
    call.world.latestProfileId = session.profileId;
    return Record({
        {"profile_id", session.profileId},
        {"jwt", call.world.tokens.Issue(session, TokenKind::Session)},
        {"refresh_jwt", call.world.tokens.Issue(session, TokenKind::Refresh)},
    });
}

/// Signs an account in to the edition that is asking. A sign-in and a registration say the app's language,
/// which the account's answers are worded in from then on.
Json OpenSession(Call& call, const Object& account) {
    const QString appLanguage = TextAt(call.body, "app_lang");
    RememberLanguage(call, TextAt(account, "id"),
                     appLanguage.isEmpty() ? TextAt(call.body, "device_lang") : appLanguage);
    const Object profile = Profiles(call).FindOrCreate(TextAt(account, "id"));
    return TokensFor(call, {TextAt(profile, "id"), call.app});
}

Session SessionOf(const Call& call) {
    return call.world.tokens.Verify(call.request.Header(Tokens::Header), TokenKind::Session);
}

/// The providers cannot be asked from here, so the sandbox vouches for any token that is there at all.
void RequireProviderToken(const QString& token) {
    if (token.isEmpty()) {
        throw ApiError(AuthError::ExternalAuthError, "The provider did not confirm this sign-in");
    }
}

/// After a few wrong passwords for an account, or many from one device, the next attempts wait, the right
/// password too. The errors stay distinct until then, as the app's sign-in needs them.
Json SignIn(Call& call) {
    const QString authType = TextAt(call.body, "auth_type");
    const QString access = TextAt(call.body, "access");
    const QString device = call.request.Header("X-NORKA-UID");
    call.world.deviceSignInFailures.Check(device, call.Now());
    const std::optional<Object> account =
        Accounts(call).FindByIdentity(authType, TextAt(call.body, "identifier"));
    if (!account) {
        call.world.deviceSignInFailures.Fail(device, call.Now());
        throw ApiError(AuthError::NoUserForCredentials, "There is no such account");
    }
    const QString accountId = TextAt(*account, "id");
    if (authType != AuthType::Own) {
        RequireProviderToken(access);
    } else {
        call.world.signInFailures.Check(accountId, call.Now());
        if (!PasswordMatches(access, TextAt(*account, "password_hash"))) {
            call.world.signInFailures.Fail(accountId, call.Now());
            call.world.deviceSignInFailures.Fail(device, call.Now());
            throw ApiError(AuthError::InvalidCredentials, "The password is wrong");
        }
        call.world.signInFailures.Forget(accountId);
    }
    return OpenSession(call, *account);
}

Json RegisterGuest(Call& call) {
    return OpenSession(call, Accounts(call).AddGuest());
}

/// The guest account that a registration converts, or an empty record for a new account.
Object AccountToRegister(Call& call) {
    // After a session has ended the app still names its last profile, which it can no longer claim.
    const QString profileId = TextAt(call.body, "profile_id");
    if (profileId.isEmpty() || call.request.Header(Tokens::Header).isEmpty()) {
        return {};
    }
    call.profileId = SessionOf(call).profileId;
    call.RequireSelf(profileId);
    Object account = Profiles(call).AccountOf(profileId);
    return TextAt(account, "auth_type") == AuthType::Guest ? account : Object();
}

void AddOwnCredentials(Call& call, Object& account) {
    const QString email = TextAt(call.body, "email");
    const QString password = TextAt(call.body, "access");
    Accounts(call).RequireFreeEmail(email);
    Accounts::RequireStrongPassword(password);
    Accounts::SetEmail(account, email);
    account["password_hash"] = ToJson(HashPassword(password));
}

void AddProviderCredentials(Call& call, Object& account, const QString& authType) {
    const QString email = TextAt(call.body, "email");
    const QString providerId = TextAt(call.body, "access");
    if (Accounts(call).FindByIdentity(authType, providerId)) {
        throw ApiError(AuthError::AuthInUse, "This sign-in already has an account");
    }
    RequireProviderToken(providerId);
    if (!email.isEmpty()) {
        Accounts(call).RequireFreeEmail(email);
        Accounts::SetEmail(account, email);
    }
    Accounts::SetProviderId(account, authType, providerId);
}

Json RegisterUser(Call& call) {
    Object account = AccountToRegister(call);
    if (!FlagAt(call.body, "age_verification")) {
        throw ApiError(AuthError::MissingAgeVerification, "The age has not been confirmed");
    }
    const QString userName = TextAt(call.body, "user_name");
    Accounts(call).RequireFreeName(userName);
    Accounts::SetName(account, userName);

    const QString authType = TextAt(call.body, "auth_type");
    if (authType == AuthType::Own) {
        AddOwnCredentials(call, account);
    } else {
        AddProviderCredentials(call, account, authType);
    }
    Update(account, {{"auth_type", authType}, {"age_verification", true}});
    const Object registered = Accounts(call).Put(std::move(account));
    const Object profile = Profiles(call).FindOrCreate(TextAt(registered, "id"));
    Api::Instance().AnnounceRegistration(call, TextAt(profile, "id"));
    return OpenSession(call, registered);
}

/// A refresh token serves once: the answer holds the next one.
Json Refresh(Call& call) {
    return TokensFor(call, call.world.tokens.Redeem(TextAt(call.body, "refresh_token")));
}

/// A name alone proves nothing, so this only renews the caller's own session.
Json CreateJwt(Call& call) {
    const Object account = Profiles(call).AccountOf(call.profileId);
    if (RequiredText(call.body, "user_name").toLower() != TextAt(account, "name_key")) {
        throw ApiError::Forbidden("This is another user's name");
    }
    return OpenSession(call, account);
}

/// Registered as public so that `call.app` stays the edition asked for instead of the token's.
Json SwitchEdition(Call& call) {
    return OpenSession(call, Profiles(call).AccountOf(SessionOf(call).profileId));
}

Json ValidateUserName(Call& call) {
    Accounts(call).RequireFreeName(TextAt(call.body, "user_name"));
    return Record({{"valid", true}});
}

Json ValidateEmail(Call& call) {
    Accounts(call).RequireFreeEmail(TextAt(call.body, "user_name"));
    return Record({{"valid", true}});
}

Json Exists(Call& call) {
    const std::optional<Object> account =
        Accounts(call).FindByIdentity(TextAt(call.body, "auth_type"), RequiredText(call.body, "identifier"));
    return Record(
        {{"exists", account.has_value()}, {"user_name", account ? account->at("user_name") : Json()}});
}

const Service auth([](Api& api) {
    api.Post("auth://auth/signin", SignIn).Public();
    api.Post("auth://auth/register_guest", RegisterGuest).Public();
    api.Post("auth://auth/register_user", RegisterUser).Public();
    api.Post("auth://auth/refresh_jwt", Refresh).Public();
    api.Post("auth://auth/validate_username", ValidateUserName).Public();
    api.Post("auth://auth/validate_email", ValidateEmail).Public();
    api.Post("auth://auth/exists", Exists).Public();
    api.Get("auth://auth/quennel_app_jwt", SwitchEdition).Public();
    api.Post("auth://auth/jwt", CreateJwt);
    // No mail leaves the sandbox: the control "verify_email" stands in for following the link.
    api.Get("auth://auth/send_email_verification", [](Call&) { return Object(); });
});

} // namespace
} // namespace Vexlin::Sandbox
