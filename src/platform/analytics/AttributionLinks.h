#pragma once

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
    static void RegisterHandler(SingularLinkHandler* handler) { current = handler; }
    static void UnregisterHandler(const SingularLinkHandler* handler) {
        if (current == handler) {
            current = nullptr;
        }
    }

    static void Deliver(const SingularLinkParams* params) {
        if (current) {
            current->OnSingularLinkResolved(params);
        }
    }

private:
    static inline SingularLinkHandler* current = nullptr;
};

} // namespace Vexlin
