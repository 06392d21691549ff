#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"
#include "core/prefs/PlayerPrefSettingsCache.h"
#include "features/sets/presentation/detail/SetCollectiblesListBase.h"
#include "ui/sortfilter/SortFilterData.h"
#include "ui/sortfilter/SortFilterPreferences.h"

namespace Vexlin::Collectibles {
class FilteredPagedRemovableCollectiblesController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Sets {

/// A variant's cards in a paged grid with sort and filter. It keeps each variant's choice across runs,
/// never lists cards that are not out yet, and marks the cards the user does not own.
class FilteredSetCollectiblesList : public SetCollectiblesListBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using Preference = SortFilter::SimpleSortFilterDataPreference<QString>;

    static constexpr auto DefaultSortKey = "Common/Default";
    static constexpr int SortFilterDataVersion = 2;
    static constexpr auto ScreenType = "SET_VARIANTS";

    bool Init() override;
    void SetVisibility(bool visible) override;
    void SetLoading(bool isLoading) override;
    Task<> Init(QString listSetId, QStringList listCollectibleIds, int totalCount,
                bool showNotOwnedTag) override;

    /// The stored choice of a list; the default sort and no filters when there is none.
    static std::pair<QString, QStringList> LoadSortFilterDataForSet(const QString& setId);
    static void SaveSortFilterDataForSet(const QString& setId, const SortFilter::SortFilterData& data);
    /// The sort-and-filter state of a stored choice on this screen.
    static SortFilter::SortFilterDataPtr StateFor(const QString& sortKey, const QStringList& filterKeys);

private:
    static PlayerPrefSettingsCache<Preference>& GetCollectionsSortFilterCache();
    void ApplySortFilterData(const SortFilter::SortFilterDataPtr& data);
    void OnSortFilterChangeSelected(const SortFilter::SortFilterDataPtr& data);
    void OnCollectibleDataUpdated(int index, const Collectibles::CollectibleModelPtr& card);
    void OnCollectibleClicked(const Collectibles::CollectibleModelPtr& card, int index, const QString& search,
                              const std::optional<ValueList>& sort, const std::optional<ValueMap>& filter);
    void RefreshAndScrollToTop();

    AUTHORED_REQUIRED(Collectibles::FilteredPagedRemovableCollectiblesController, collectiblesController);

    Collectibles::CollectibleCreationDataPtr collectibleCreationData;
    static inline bool sortFilterDataVersionSaved = false;
};

} // namespace Vexlin::Sets
