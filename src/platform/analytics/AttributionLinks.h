#pragma once

#include "engine/events/OwnedCallback.h"

#include <QString>

namespace Vexlin {

/// What the attribution service tells about a link of its own that it has resolved.
struct SingularLinkParams {
    /// A deep link of the app, not an address.
    QString Deeplink;
    QString Passthrough;
    bool IsDeferred = false;
};

/// Who hears of resolved attribution links.
class SingularLinkHandler {
public:
    virtual ~SingularLinkHandler() = default;
    /// Null when the service resolved nothing usable.
    virtual void OnSingularLinkResolved(const SingularLinkParams* params) = 0;
};

/// The attribution service's link resolution. On the desktop no short link leads to the service, so it
/// resolves none; `Deliver` is where a service would hand one over, on the main thread.
class AttributionLinks {
public:
    /// Hands each resolved link to `handler` until another registers or the life of `owner` ends.
    static void RegisterHandler(const Lifetime& owner, SingularLinkHandler* handler) {
        current = {owner,
                   [handler](const SingularLinkParams* params) { handler->OnSingularLinkResolved(params); }};
    }

    static void Deliver(const SingularLinkParams* params) { current(params); }

private:
    static inline OwnedCallback<const SingularLinkParams*> current;
};

} // namespace Vexlin
