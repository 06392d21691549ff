#pragma once

#include "engine/objects/Component.h"
#include "features/login/business/LoginTypes.h"

namespace Vexlin::Login {

/// One sub-screen of the login scene. Exactly one is active at a time.
class BaseSignController : public Component {
    Q_OBJECT

public:
    using Component::Component;

    /// Raised once for each flow that ends, with its provider and outcome.
    Event<AuthType, LoginType> OnExit;

    /// `authType` is the provider that the selection picked, or None.
    virtual void Activate(AuthType authType) = 0;
    virtual void Deactivate() { Object()->SetActive(false); }
};

} // namespace Vexlin::Login
