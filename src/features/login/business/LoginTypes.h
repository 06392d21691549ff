#pragma once

#include "core/analytics/AnalyticsManager.h"

namespace Vexlin::Login {

using Vexlin::AuthType;

/// The sub-screens of the login scene.
enum class ViewState { Signin, SignupSelection, Signup };

/// How a login flow ended.
enum class LoginType { None, Existing, ExistingFromGuest, New, NewFromGuest, ExistingRelogin };

/// Opens the login scene on one of its sub-screens.
struct LoginInitializationData {
    ViewState viewState = ViewState::Signin;
};

/// What decides how a finished flow counts. A flow reads it once, when it starts.
struct LoginStart {
    /// The current profile is a guest's, or the started app has none.
    bool wasGuest = false;
    /// The session ran out earlier in this run.
    bool wasExpired = false;

    static LoginStart Now();

    /// For an existing account that was signed in.
    LoginType Existing() const;
    /// For a new account that was registered. After an expired session start-up is long done and opens no
    /// home screen, so the new account goes home as a converted guest's does.
    LoginType New() const { return wasGuest || wasExpired ? LoginType::NewFromGuest : LoginType::New; }
};

} // namespace Vexlin::Login
