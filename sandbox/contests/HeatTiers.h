#pragma once

#include "sandbox/catalogue/Catalogue.h"

#include <algorithm>
#include <iterator>

namespace Vexlin::Sandbox {

struct HeatTier {
    const char* id;
    const char* name;
    double multiplier;
    int color;
};

/// From the hottest down; a player's tier follows the points of the season. An id begins with the tier's
/// level and a dash, which is what the cards' heat boxes read.
inline constexpr HeatTier HeatTiers[] = {
    {"1-on-fire", "On Fire", 1.5, 0xff5a36},
    {"2-hot", "Hot", 1.25, 0xffa726},
    {"3-warm", "Warm", 1.125, 0xffd54f},
    {"4-steady", "Steady", 1, 0x90a4ae},
};
inline constexpr int HeatTierCount = static_cast<int>(std::size(HeatTiers));

inline const HeatTier& HeatTierOf(const Player& player, int playerCount) {
    const int place = std::clamp(player.ranking - 1, 0, std::max(playerCount - 1, 0));
    return HeatTiers[std::min(HeatTierCount - 1, place * HeatTierCount / std::max(playerCount, 1))];
}

} // namespace Vexlin::Sandbox
