/*
 * Ends a request or leaves it standing; either way the guard first swaps its number for NoRequest,
 * so its destructor has nothing left to end.
 */
#include "ui/loading/LoadingGuard.h"

#include "ui/loading/LoadingManager.h"

namespace Vexlin {

LoadingGuard& LoadingGuard::operator=(LoadingGuard&& other) noexcept {
    if (this != &other) {
        Hide();
        request = std::exchange(other.request, NoRequest);
    }
    return *this;
}

void LoadingGuard::Hide() {
    const int ended = std::exchange(request, NoRequest);
    if (const Ref<LoadingManager> manager = LoadingManager::Instance()) {
        Guarded([&] { manager->Release(ended); });
    }
}

void LoadingGuard::Detach() {
    const int detached = std::exchange(request, NoRequest);
    // A request that timed out is gone from the list and must not count as detached.
    if (const Ref<LoadingManager> manager = LoadingManager::Instance();
        manager && manager->requests.contains(detached)) {
        manager->detachedRequests.append(detached);
    }
}

} // namespace Vexlin
