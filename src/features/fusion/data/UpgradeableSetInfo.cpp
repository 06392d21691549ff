/*
 * Derives the two values of a set that are not plain fields: its token colour, from a fixed table
 * of sixteen, and its variant.
 */
#include "features/fusion/data/UpgradeableSetInfo.h"

#include <array>

namespace Vexlin::Fusion {
namespace {

constexpr float Byte(int value) {
    return static_cast<float>(value) / 255.0F;
}

const std::array<Color, 16> TokenColors = {
    Color(Byte(150), Byte(75), 0),
    Color(0, 0, 1),
    Color(0, 1, 1),
    Color(0.5F, 0.5F, 0.5F),
    Color(0, 1, 0),
    Color(1, 0, 1),
    Color(1, 0, 0),
    Color(1, 1, 1),
    Color(1, Byte(235), Byte(4)),
    Color(Byte(128), 0, 0),
    Color(Byte(128), Byte(128), 0),
    Color(0, Byte(128), 0),
    Color(0, Byte(128), Byte(128)),
    Color(0, 0, Byte(128)),
    Color(Byte(192), Byte(192), Byte(192)),
    Color(Byte(128), 0, Byte(128)),
};

} // namespace

Color UpgradeableSetDTO::TokenColor() const {
    if (collection_id.isEmpty()) {
        return Color(1, 1, 1);
    }
    bool isHex = false;
    // One hexadecimal digit gives 0 to 15, which always fits the table: an id ending in "b" reads
    // as 11 and takes (0, 128, 0).
    const int digit = QString(collection_id.back()).toInt(&isHex, 16);
    return isHex ? TokenColors.at(digit) : Color(1, 1, 1);
}

QString UpgradeableSetDTO::VariantId() const {
    // An empty string that was set counts as a choice too, so the only wave is then not used.
    if (chosenVariantId) {
        return *chosenVariantId;
    }
    return waves.size() == 1 ? waves.first().variant_id : QString();
}

} // namespace Vexlin::Fusion
