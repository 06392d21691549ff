#pragma once

namespace Vexlin {

/// The words that name the sign-in providers in requests.
struct AuthConstants {
    static constexpr auto NorkaAuth = "norka";
    static constexpr auto FBAuth = "facebook";
    static constexpr auto GoogleAuth = "google";
    static constexpr auto AppleAuth = "apple";
};

} // namespace Vexlin
