#pragma once

#include "engine/objects/Ref.h"
#include "engine/tasks/Task.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

namespace Vexlin {

/// What an edition switch brings along from the layers above the configuration. The template factories
/// enter themselves as they wake; `app/wiring` fills in the card metadata.
class EditionDependents {
public:
    /// The factories whose look-ups depend on the active app, in the order in which a switch rebuilds them.
    static constexpr std::array<const char*, 6> FactoryOrder{
        "CollectibleFactory",          "CollectibleVfxFactory", "CelebrationFxFactory",
        "DisplayableItemLayerFactory", "AvatarFactory",         "TrophyFactory"};

    /// Enters the live factory of one family; `reinitialize` is called while `factory` lives. A later entry
    /// of the same name replaces this one.
    static void AddFactory(const QString& className, const Ref<QObject>& factory,
                           std::function<void()> reinitialize);

    /// Rebuilds each factory of `FactoryOrder` that lives and logs each one that does not.
    static void ReinitializeFactories();

    /// Reloads the card metadata of the active app. Empty, or answering none, while there is no card
    /// manager; otherwise whether it loaded.
    static inline std::function<Task<std::optional<bool>>()> ReloadCardMetadata;
};

} // namespace Vexlin
