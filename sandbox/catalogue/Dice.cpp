/*
 * Mixes a seed's characters into a 64-bit state and draws numbers from it in sequence, so
 * reordering calls changes the results.
 */
#include "sandbox/catalogue/Dice.h"

namespace Vexlin::Sandbox {

Dice::Dice(QStringView seed) {
    for (const QChar character : seed) {
        state += character.unicode();
        state ^= Next();
    }
}

// `high` must not be below `low`. Equal bounds give `low`, but still use up a number.
int Dice::Roll(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1));
}

double Dice::Between(double low, double high) {
    return low + (high - low) * Next() / 0x1p32;
}

// SplitMix64, of which the upper half is used.
std::uint32_t Dice::Next() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

} // namespace Vexlin::Sandbox
