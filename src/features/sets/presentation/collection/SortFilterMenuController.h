#pragma once

#include "core/legacy/LegacySetCardMetadataData.h"
#include "engine/objects/Component.h"
#include "features/sets/data/SetCollectionService.h"
#include "ui/sortfilter/SortFilterData.h"

namespace Vexlin {
class TextItem;
} // namespace Vexlin

namespace Vexlin::SetCollection {

class SetsList;

/// The sorts and filters of the context's one category of set lists.
struct CategoryWithSortsFilters {
    QList<LegacySortData> sorts;
    QList<LegacyFilterData> filters;
};

/// The sort and filter choice of the set list. Its options come from the server's sets context; it restores
/// the choice saved for the mode, saves every applied change and raises the request that the list shows.
class SortFilterMenuController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int SET_COLLECTION_PAGE_COUNT = 100;
    static constexpr auto SCREEN_TYPE = "sets";

    /// Raised with each new request.
    Event<std::shared_ptr<Sets::SetCollectionService::SetCollectionRequest>> UpdateSortFilter;

    /// Fetches the context and applies the mode's saved choice. A failed fetch changes nothing.
    Task<> Populate(QString mode, QString search);
    void OnAcceptSortFilter(const SortFilter::SortFilterDataPtr& data, bool unchanged);
    void OnSortFilter();
    std::shared_ptr<Sets::SetCollectionService::SetCollectionRequest>
    CreateSetCollectionRequest(const QString& screenType, const QString& search) const;

    const SortFilter::SortFilterDataPtr& GetSortFilterData() const { return sortFilterData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
    void ShowFilterNames();

    AUTHORED_REQUIRED(SetsList, listView);
    AUTHORED_REF(TextItem, filterNameText);

    QList<CategoryWithSortsFilters> categoriesData;
    CategoryWithSortsFilters sortFilterContainerData;
    SortFilter::SortFilterDataPtr sortFilterData;
    QString currentMode;
    QString currentSearch;
    std::shared_ptr<ValueMap> currentFilters;
    std::shared_ptr<ValueList> currentSorts;
    QList<LegacySortData> allowedSorts;
    QList<LegacyFilterData> allowedFilters;
    bool isInitialized = false;
};

} // namespace Vexlin::SetCollection
