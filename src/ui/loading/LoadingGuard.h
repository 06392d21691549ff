#pragma once

#include <utility>

namespace Vexlin {

/// One request for the full-screen loading overlay, which lasts as long as the guard does. The overlay's
/// time-out voids it.
class [[nodiscard]] LoadingGuard {
public:
    LoadingGuard() = default;
    LoadingGuard(LoadingGuard&& other) noexcept : request(std::exchange(other.request, NoRequest)) {}
    LoadingGuard& operator=(LoadingGuard&& other) noexcept;
    ~LoadingGuard() { Hide(); }

    /// Ends the request early. Further calls do nothing.
    void Hide();

    /// Leaves the request standing until `LoadingManager::HideFullScreenLoadingScreen`. Sign-in does so, to
    /// keep the screen covered for the rest of start-up.
    void Detach();

private:
    friend class LoadingManager;

    static constexpr int NoRequest = 0;

    explicit LoadingGuard(int request) : request(request) {}

    int request = NoRequest;
};

} // namespace Vexlin
