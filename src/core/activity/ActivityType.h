#pragma once

namespace Vexlin {

/// A kind of thing that waits for the user in a feature, counted on the badges of tabs, menu buttons and home
/// entries.
enum class ActivityType {
    Spin,
    Missions,
    Trade,
    Crafting,
    Awards,
    Claim,
    Contests,
    Mail,
    Campaigns,
    Threads,
    Articles,
    Fusion,
    Progressions
};

} // namespace Vexlin
