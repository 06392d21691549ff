#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "core/startup/Singleton.h"

#include <optional>

namespace Vexlin::Collection {

/// Which overlay layers card views of the collection show: all of them, or with the flags off only the
/// functional ones (selection and remove). The choice holds for the run and is kept across runs.
class CollectibleLayerSettings : public Singleton<CollectibleLayerSettings> {
public:
    using LayerType = DisplayableItems::LayerType;

    static constexpr auto LAYERS_ENABLED_KEY = "FlagsEnabled";

    /// The full overlay list; features may add to or take from it for the run.
    static inline QList<LayerType> FlagsEnabledTypes{
        LayerType::Count,   LayerType::Type,       LayerType::Status,    LayerType::Need,
        LayerType::Boost,   LayerType::Restricted, LayerType::Selection, LayerType::Parallel,
        LayerType::Upgrade, LayerType::Remove,
    };
    static inline const QList<LayerType> FlagsDisabledTypes{LayerType::Selection, LayerType::Remove};

    /// The current choice, read from the preferences on the first call.
    const QList<LayerType>& GetCollectibleLayerTypes();
    /// The state of the show-tags switch.
    bool GetAllFlagsEnabled();
    void SetAllFlagsEnabled(bool isEnabled);
    /// Keeps and stores the list; with none, logs and keeps the previous choice.
    void SaveCollectibleLayerTypes(const std::optional<QList<LayerType>>& types);
    const QList<LayerType>& GetAllCollectibleLayerTypes() const { return FlagsEnabledTypes; }
    void AddEnabledType(LayerType layerType);
    void RemoveEnabledType(LayerType layerType);
    /// Told the category of a saved sort and filter choice; the flags do not depend on it.
    void SetFilter(const QString& filter) { Q_UNUSED(filter); }

    /// The stored text as a list: the full list when it is absent, empty or unreadable; unknown numbers
    /// are left out.
    static QList<LayerType> Parse(const QString& stored);

private:
    std::optional<QList<LayerType>> layerTypes;
};

} // namespace Vexlin::Collection
