#include "sandbox/frame/Api.h"

#include <QSet>

namespace Vexlin::Sandbox {
namespace {

/// Layers of this rarity and above are the rare ones.
constexpr int RareLayer = 3000;

/// A trait layer crowns its frame with its gem and lights the frame, both brighter the rarer it is.
Object FrameOptions(const CardLayer& layer) {
    const bool trait = layer.level != 1;
    const bool rare = layer.rarity.value_or(0) >= RareLayer;
    return Record({{"show_badge", trait},
                   {"badge", layer.layerDefinitionId},
                   {"badge_tint", rare ? "#FFFFFFFF" : "#FFFFFFC0"},
                   {"frame_vfx", rare ? "vfx-layer-glow" : "vfx-layer-shine"}});
}

/// What each layer of an upgraded card draws. The first is the card itself ("entity"), so the trait layers
/// above it lie over the card's face, each a frame tinted by its rarity.
Object DescribeLayerDefinition(const CardLayer& layer) {
    const int rarityIndex = layer.rarity.value_or(0) / 1000;
    const Object tint = Record({{"rarity", rarityIndex}, {"strength", 0.25 * rarityIndex}});
    return Record({
        {"id", layer.layerDefinitionId},
        {"tag", layer.name},
        {"template", layer.level == 1 ? "entity" : "TraitLayer"},
        {"upgrade_exclusive", layer.level == 1 ? "" : "upgrade"},
        {"components", Record({{"frame", Record({{"tint", tint}, {"options", FrameOptions(layer)}})}})},
    });
}

void SeedLayerDefinitions(Call& call) {
    QSet<QString> seeded;
    for (const Card& card : call.Catalogue().cards) {
        if (!card.upgrade) {
            continue;
        }
        for (const CardLayer& layer : card.upgrade->layers) {
            if (!layer.layerDefinitionId.isEmpty() && !seeded.contains(layer.layerDefinitionId)) {
                seeded.insert(layer.layerDefinitionId);
                call.Store("layer_definitions").Put(DescribeLayerDefinition(layer));
            }
        }
    }
}

/// The view templates that cards name, and the effects that the binder context defines once for all cards.
void SeedCardTemplates(Call& call) {
    call.Store("ui_templates").Put(Record({{"id", "0"}, {"template", "Standard"}}));
    call.Store("ui_templates").Put(Record({{"id", "1"}, {"template", "Slab"}}));
    call.Store("mesh_templates").Put(Record({{"id", "0"}, {"template", "Standard"}}));
    call.Store("vfx_definitions")
        .Put(Record({{"id", "vfx-touchpaint"},
                     {"template", "touchpaint"},
                     {"vfx_color", Record({{"primary", "#ffd54fff"}})},
                     {"image_sampler", Record({{"primary", "paint"}, {"primary_t", "paint_t"}})},
                     {"intensity", 0.8},
                     {"options", Record({{"brush_size", "1.2"}, {"paint_trail", "LongTrail"}})}}));
    const auto define = [&call](const char* id, const char* templateId, const char* color, double intensity,
                                Object options) {
        call.Store("vfx_definitions")
            .Put(Record({{"id", id},
                         {"template", templateId},
                         {"vfx_color", Record({{"primary", color}})},
                         {"intensity", intensity},
                         {"options", std::move(options)}}));
    };
    define("vfx-shine", "gold_sweep", "#ffe3a0ff", 0.7, Record({{"period", "3.5"}, {"width", "0.1"}}));
    define("vfx-holo", "holo_foil", "#ffffffff", 0.55, Record({{"speed", "1"}, {"band_scale", "3"}}));
    define("vfx-refractor", "refractor", "#d8ecffff:0.2", 0.6, Record({{"streaks", "28"}}));
    define("vfx-gold", "gold_sweep", "#ffc857ff:0.3", 0.8, Record({{"period", "3"}, {"width", "0.14"}}));
    define("vfx-sparkles", "sparkles", "#fff4c2ff", 1, Object());
    define("vfx-touchsparks", "touchsparks", "#9fe8ffff", 1, Object());
    define("vfx-glow", "glow_border", "#ff6a88ff:0.5", 0.9,
           Record({{"thickness", "0.05"}, {"pulse", "2.5"}}));
    // The frames of upgrade layers glow: a rare trait's brightly, any other's faintly.
    define("vfx-layer-glow", "glow_border", "#fff0b8ff:0.3", 0.85,
           Record({{"thickness", "0.035"}, {"pulse", "3"}}));
    define("vfx-layer-shine", "glow_border", "#e8fff4ff", 0.7,
           Record({{"thickness", "0.03"}, {"pulse", "4"}}));
}

const Service cardLooks([](Api& api) {
    api.Seed("layer_definitions", SeedLayerDefinitions, SeedStage::Definitions);
    api.Seed("card templates", SeedCardTemplates, SeedStage::Definitions);
});

} // namespace
} // namespace Vexlin::Sandbox
