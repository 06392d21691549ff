#pragma once

#include "cards/effects/VfxGroupOptions.h"
#include "engine/events/Event.h"
#include "engine/text/Color.h"

#include <memory>

namespace Vexlin::Collectibles {

/// The hub through which a card view or a celebration track switches and tunes its effects, channel by
/// channel. It does no work itself: every effect object adds its own setters when it is set up against the
/// hub, removes them when it is cleaned up, and answers only calls for its own channel. Material values are
/// named by their shader property.
class ICollectibleVfxHandler {
public:
    virtual ~ICollectibleVfxHandler() = default;

    /// Expires with the hub, so that an effect cleaned up after its hub (a card view's parts go after the
    /// view) does not reach into events that are gone.
    std::weak_ptr<const void> Presence() const { return presence; }

    Event<int, bool> VfxSetActive;
    Event<int, VfxGroups::MaterialOptions, QString, float> VfxSetMaterialFloat;
    Event<int, VfxGroups::MaterialOptions, QString, Color> VfxSetMaterialColor;
    Event<int, VfxGroups::GraphicGroupOptions, float> VfxSetGraphicFloat;
    Event<int, VfxGroups::GraphicGroupOptions, Color> VfxSetGraphicColor;
    Event<int, VfxGroups::ParticleGroupOptions, float> VfxSetParticleFloat;
    Event<int, VfxGroups::ParticleGroupOptions, Color> VfxSetParticleColor;

private:
    std::shared_ptr<const void> presence = std::make_shared<int>();
};

} // namespace Vexlin::Collectibles
