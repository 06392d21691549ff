/*
 * Declares the bodies that sign-in and registration calls send and receive, as records built from
 * RECORD and FIELD. Each endpoint struct groups the bodies of one call, so a caller can name them
 * through a single type. The password, Facebook, Google and Apple sign-ins and the guest
 * conversion share FanSignInAnswer, so a change to that record reaches all five. The gateway and
 * guest registration have answers of their own.
 */
#pragma once

#include "core/account/LegacyProfile.h"
#include "core/account/LoginAuthType.h"
#include "engine/records/Record.h"

// The sign-in and registration calls of the two older back ends.
namespace Vexlin {

/// The fan whom a sign-in names.
struct SignedInFan {
    RECORD(SignedInFan);
    FIELD(QString, fan_name);
};

/// The answer that every way of signing in as a fan shares.
struct FanSignInAnswer {
    RECORD(FanSignInAnswer);
    FIELD(QString, jwt);
    FIELD(QString, error);
    // Starts out empty, so test it before reading fan_name.
    FIELD(std::optional<SignedInFan>, fan);
};

/// Signs in through the gateway.
struct LoginEndPointData {
    // Has constructors and so is no aggregate: designated initializers, as used for RequestData,
    // do not work here.
    struct DrovelLoginRequestData {
        RECORD(DrovelLoginRequestData);
        FIELD(QString, Identifier);
        FIELD(QString, AuthType);
        FIELD(QString, Access);
        FIELD(QString, DeviceLanguage);
        FIELD(QString, AppLanguage);

        // The constructor below suppresses the implicit default one; without this line an empty
        // record could not be made.
        DrovelLoginRequestData() = default;
        DrovelLoginRequestData(LoginAuthType authType, const QString& identifier, const QString& access,
                               const QString& deviceLanguage, const QString& appLanguage);
    };

    // Must stay an aggregate with its fields in this order, because the factories use designated
    // initializers, which C++20 accepts only in declaration order. Moving raw_password above
    // identifier, for example, would stop Norka from compiling.
    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, auth_type);
        FIELD(QString, identifier);
        FIELD(QString, raw_password);
        FIELD(QString, facebook_auth);
        FIELD(QString, google_auth);
        FIELD(QString, apple_auth);

        static RequestData Facebook(const QString& auth);
        static RequestData Google(const QString& googleId);
        static RequestData Apple(const QString& appleId);
        static RequestData Norka(const QString& fanName, const QString& password);
        static RequestData Anonymous(const QString& fanName);
    };

    // Carries two tokens where FanSignInAnswer has one jwt, and gives the name in a flat fanname
    // instead of a nested record, so code written for one answer does not fit the other.
    struct ResponseData {
        RECORD(ResponseData);
        FIELD(QString, jwttoken);
        FIELD(QString, jwtlegacytoken);
        FIELD(QString, error);
        FIELD(QString, fanname);
    };
};

/// Registers a guest.
struct FanRegisterAnonData {
    struct ResponseData {
        RECORD(ResponseData);
        FIELD(QString, jwt);
        FIELD(QString, error);
        // A LegacyFan, not the SignedInFan of the shared answer; test it before use.
        FIELD(std::optional<LegacyFan>, fan);
    };
};

/// Turns a guest into a full account.
struct FanConvertAnonData {
    using Fan = SignedInFan;

    // Names the identity auth_name where FanSignInEndPoint says identity, and has no deviceuid.
    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, auth_type);
        FIELD(QString, auth_name);
        FIELD(QString, facebook_id);
        FIELD(QString, email);
        FIELD(QString, dob);
        FIELD(QString, fan_name);
        FIELD(QString, password);
        FIELD(QString, fav_id);
        FIELD(QString, class_id);
        FIELD(QString, ts);
        FIELD(QString, sig);
    };

    using ResponseData = FanSignInAnswer;
};

/// Signs in with a name and a password.
struct FanSignInEndPoint {
    using Fan = SignedInFan;

    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, password);
        FIELD(QString, identity);
        FIELD(QString, ts);
        FIELD(QString, sig);
        FIELD(QString, deviceuid);
    };

    using ResponseData = FanSignInAnswer;
};

/// Signs in with Facebook.
struct FanFacebookSignInData {
    using Fan = SignedInFan;

    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, facebook_id);
        FIELD(QString, token);
        FIELD(QString, ts);
        FIELD(QString, sig);
        FIELD(QString, deviceuid);
    };

    using ResponseData = FanSignInAnswer;
};

/// Signs in with Google.
struct FanGoogleSignInEndData {
    using Fan = SignedInFan;

    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, google_id);
        FIELD(QString, idtoken);
        FIELD(QString, ts);
        FIELD(QString, sig);
        FIELD(QString, deviceuid);
    };

    using ResponseData = FanSignInAnswer;
};

/// Signs in with Apple.
struct FanAppleSignInEndData {
    using Fan = SignedInFan;

    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, apple_id);
        FIELD(QString, idtoken);
        FIELD(QString, ts);
        FIELD(QString, sig);
        FIELD(QString, deviceuid);
    };

    using ResponseData = FanSignInAnswer;
};

/// Asks whether an identity has an account.
struct FanExistsData {
    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, auth_type);
        FIELD(QString, identity);
        FIELD(QString, norka_password);
        FIELD(QString, auth_token);
        FIELD(QString, ts);
        FIELD(QString, sig);
        FIELD(QString, deviceuid);
    };

    // The answer has an auth_type of its own, separate from the one in the request.
    struct ResponseData {
        RECORD(ResponseData);
        FIELD(bool, exists);
        FIELD(bool, auth_conversion_required);
        FIELD(QString, fan_name);
        FIELD(QString, auth_type);
        FIELD(QString, error);
        FIELD(QString, error_code);
    };
};

} // namespace Vexlin
