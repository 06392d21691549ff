/*
 * Turns colour numbers into text or colours, orders parallels, and finds a team's league and a
 * card's layer.
 */
#include "cards/collectibles/CardMetadata.h"

#include "cards/collectibles/CollectibleManager.h"

namespace Vexlin::Collectibles {

QString HexColorOf(int color) {
    // Padding keeps leading zeros: 255 gives "ff", then "#0000ff".
    return "#" + QString::number(color, 16).rightJustified(6, '0');
}

Color ColorOf(int color) {
    constexpr int LargestRgb = 0xFFFFFF;
    constexpr int SmallestRgba = 0x10000000;
    if (color >= 0 && color <= LargestRgb) {
        return Color::FromRgb(color);
    }
    // The smallest number with eight hexadecimal digits starts here; 0x1000000 has seven and falls
    // through.
    if (color >= SmallestRgba) {
        return Color::FromBytes(color >> 24, color >> 16, color >> 8, color);
    }
    return Color::Clear();
}

// Zero does not mean the same parallel, since Equals compares ids.
int ParallelModel::CompareTo(const ParallelModel& other) const {
    if (SortIndex != other.SortIndex) {
        return SortIndex < other.SortIndex ? -1 : 1;
    }
    if (CollectionValueBonus() != other.CollectionValueBonus()) {
        return CollectionValueBonus() > other.CollectionValueBonus() ? -1 : 1;
    }
    return 0;
}

std::shared_ptr<const LeagueDTO> AffiliationModel::League() const {
    const auto manager = CollectibleManager::Instance();
    return manager ? manager->GetLeague(LeagueId()) : nullptr;
}

std::optional<CollectibleLayerModel>
LayerDefinitionModel::GetLayerModel(const CollectibleModel& model) const {
    if (!model.Layers()) {
        return std::nullopt;
    }
    for (const CollectibleLayerModel& layer : *model.Layers()) {
        if (layer.LayerDefinitionId == Id()) {
            return layer;
        }
    }
    // A card without layers and one without a match give the same answer.
    return std::nullopt;
}

} // namespace Vexlin::Collectibles
