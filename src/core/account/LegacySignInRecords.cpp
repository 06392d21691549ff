/*
 * Builds the login bodies for the gateway. Each factory turns a LoginAuthType into its wire name
 * and fills just the credential fields that this way of signing in needs, so the other fields keep
 * their defaults. The DrovelLoginRequestData constructor converts the type in the same way but
 * takes it from the caller.
 */
#include "core/account/LegacySignInRecords.h"

namespace Vexlin {

namespace {

using LoginRequest = LoginEndPointData::RequestData;

// Facebook becomes "facebook", so renaming an enumerator changes what is sent.
QString WireName(LoginAuthType type) {
    return EnumName(type).toLower();
}

} // namespace

LoginEndPointData::DrovelLoginRequestData::DrovelLoginRequestData(LoginAuthType authType,
                                                                  const QString& identifier,
                                                                  const QString& access,
                                                                  const QString& deviceLanguage,
                                                                  const QString& appLanguage)
    : Identifier(identifier), AuthType(WireName(authType)), Access(access), DeviceLanguage(deviceLanguage),
      AppLanguage(appLanguage) {}

LoginRequest LoginRequest::Facebook(const QString& auth) {
    return {.auth_type = WireName(LoginAuthType::Facebook), .facebook_auth = auth};
}

LoginRequest LoginRequest::Google(const QString& googleId) {
    return {.auth_type = WireName(LoginAuthType::Google), .google_auth = googleId};
}

LoginRequest LoginRequest::Apple(const QString& appleId) {
    return {.auth_type = WireName(LoginAuthType::Apple), .apple_auth = appleId};
}

LoginRequest LoginRequest::Norka(const QString& fanName, const QString& password) {
    return {.auth_type = WireName(LoginAuthType::Norka), .identifier = fanName, .raw_password = password};
}

// Shares the identifier field with Norka; auth_type and the unset raw_password tell the two apart.
LoginRequest LoginRequest::Anonymous(const QString& fanName) {
    return {.auth_type = WireName(LoginAuthType::Anonymous), .identifier = fanName};
}

} // namespace Vexlin
