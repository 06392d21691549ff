#pragma once

#include "core/startup/Singleton.h"
#include "ui/sortfilter/SortFilterPreferences.h"

#include <functional>

namespace Vexlin::SortFilter {

/// The saved sort and filter choice of every binder screen, per screen, per own or other collection and per
/// binder mode. It is one JSON text in the preferences, read once and written back whole at every save.
class SortFilterSettings : public Singleton<SortFilterSettings> {
public:
    using ModeMap = StringMap<CategoricalSortFilterDataPreference>;
    using ScreenMap = StringMap<ModeMap>;

    static constexpr auto LookingAtMyCollectionPostfix = "mine";
    static constexpr auto LookingAtOtherUserCollectionPostfix = "not mine";

    /// Told the saved category of a binder screen; the collection's layer settings answer it.
    static inline std::function<void(const QString&)> SetLayerFilter;

    /// Loads the saved map on the first call. An unreadable text is logged and starts an empty map.
    ScreenMap& GetSortFilterDictionaries();
    /// A screen without a binder mode keeps its choice under the empty mode.
    std::optional<CategoricalSortFilterDataPreference> GetSortFilterData(const QString& screenType,
                                                                         const QString& mode, bool mine);
    void SaveSortFilterData(const QString& screenType, const QString& mode, bool mine,
                            const CategoricalSortFilterDataPreference& updatedPreference);

private:
    static QString ScreenKey(const QString& screenType, bool mine);

    std::optional<ScreenMap> sortFilterDictionaries;
};

} // namespace Vexlin::SortFilter
