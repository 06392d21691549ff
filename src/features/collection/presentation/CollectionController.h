/*
 * Screens drive the card grid through this component: they hand it initialization data once and
 * then refresh, search or re-filter it through the public methods. Card events of the page lists
 * come in through private handlers and leave as the component's own events, so a listener
 * subscribes once here instead of to each list. The inline getters only read stored state and
 * start no loading, while the methods that return a `Task` finish later and have to be awaited
 * before their result counts.
 */
#pragma once

#include "cards/collectibles/BinderContext.h"
#include "cards/collectibles/CollectibleEvents.h"
#include "core/memory/MemoryManager.h"
#include "engine/objects/Component.h"
#include "features/collection/presentation/CollectionInitializationData.h"
#include "features/collection/presentation/CollectionView.h"
#include "ui/scrollbars/PreviewScrollbarNode.h"
#include "ui/sortfilter/SortFilterData.h"

#include <QSet>

namespace Vexlin {
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Collection {

class CollectionListController;

/// The collection grid, the binder: one page per value of the chosen binder category, each a paged card
/// list with the grid's filters and that value. It handles search, the sort and filter popup, flip-all and
/// the overlay flags, remembers page positions and, optionally, the last category value of its screen.
class CollectionController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // The deduced type is `const char*`, so compare it through a `QString`: `==` against another
    // plain literal would compare addresses, not text.
    static constexpr auto BinderCategoryName = "BinderCategory";

    // Raised by `OnListCollectibleCreated` with the card alone. The position of the card is not
    // passed on, so a listener that needs it has to find it out separately.
    Event<Ref<Collectibles::CollectibleController>> OnCollectibleCreated;
    Event<Ref<Collectibles::CollectibleController>> OnCollectibleDestroyed;
    Event<int, QString> CurrentCategoryChanged;
    Event<int> CategoryCountChanged;
    Event<QString> ModeChanged;
    Event<> FlipCollectibles;
    Event<QString> SearchEvent;
    Event<bool> ToggleFlags;

    // `CollectionControllerBase::InitCollectionController` passes false for both flags, so
    // switching the mode there asks for neither reused data nor a kept scroll position.
    void Initialize(const CollectionInitializationData& data, bool reuseExistingDataIfAvailable,
                    bool keepScrollPosition);
    // Three flags follow each other at the end, with `toggleFlags` first. A call with two of them
    // swapped still compiles, so check their order at each call site.
    void Initialize(const CollectionInitializationData& data, const QString& mode,
                    const std::optional<Collectibles::CategoryDTO>& category,
                    SortFilter::SortFilterDataPtr sortFilter, const ValueList& sorts, const ValueMap& filters,
                    bool toggleFlags, bool reuseExistingDataIfAvailable, bool keepScrollPosition);
    Task<> RefreshCollection(bool preserveCategoryIndex);
    void RefreshWithExistingData(bool keepScrollPosition);
    // `CollectionControllerBase::OnCollectiblesRemoved` calls this when a covered screen is shown
    // again after cards left its list.
    void RefreshCategory();
    void ApplySortFilter(SortFilter::SortFilterDataPtr data, const ValueList& sorts, const ValueMap& filters,
                         bool keepScrollPosition);
    /// A choice made by a screen with its own sort and filter controls.
    void ApplySortFilter(SortFilter::SortFilterDataPtr data, const Collectibles::CategoryDTO& category,
                         const ValueList& sorts, const ValueMap& filters);
    void ApplyScreenBinderSettingsSortFilter(SortFilter::SortFilterDataPtr data, bool keepScrollPosition);
    void OnAcceptScreenBinderSettingsSortFilter(const SortFilter::SortFilterDataPtr& data, bool unchanged);
    bool CheckScreenSwitched(const SortFilter::SortFilterDataPtr& data, QString& selectedScreen);
    /// The popup's preview after a custom option was switched; the popup shows what this answers.
    SortFilter::SortFilterDataPtr PreviewCustomOption(const SortFilter::SortFilterData& current,
                                                      int position);
    // Works from its arguments alone, without a grid instance. The result can be unset, so callers
    // test it before reading the block.
    static std::optional<SortFilter::CustomBlockData>
    GenerateCustomBlockDataForUserCollection(const QString& screenType,
                                             const QList<Collectibles::CollectionMode>& collectionModes);
    // `next` is a reference and has to exist, whereas the pointer `old` leaves room for having
    // nothing to compare with. Being static, the check cannot look at the filters the grid holds
    // now.
    static bool NeedsRefreshing(const SortFilter::SortFilterData* old,
                                const SortFilter::SortFilterData& next);

    void ResetFilters();
    void Clear();
    void ClearCollectibles();
    void Reset();
    bool TryUpdateCollectibleData(Collectibles::CollectibleCreationDataPtr creationData,
                                  Collectibles::CollectibleDataController dataController);
    Task<Collectibles::CollectibleModelPtr>
    GetCollectibleModelAtIndex(int index, std::optional<CancellationToken> token = {});
    QList<Collectibles::CollectibleModelPtr> GetAllModels() const;
    void ScrollToTop();
    void FlipAllCollectibles();
    // Hands on the opposite of the stored flag. `toggleFlags` starts true, so the first call asks
    // for false; the calls alternate only as long as `OnToggleFlags` stores what it is given.
    void InvokeToggleFlags() { OnToggleFlags(!toggleFlags); }
    void OnToggleFlags(bool toggle);
    void OnSortFilter();
    void SearchEditEndHandler(const QString& text);

    // True as soon as one page list is registered, whether or not its cards have arrived;
    // `DataFetched` is the separate question about the data.
    bool HasData() const { return !listControllers.isEmpty(); }
    bool HasSort(const QString& sort) const;
    // Asks for the key alone; the value stored under it plays no part.
    bool HasFilter(const QString& filter) const { return currentFilters.Contains(filter); }
    const QString& Search() const { return currentSearch; }
    std::optional<QString> CurrentCategoryFilterKey() const;
    // Built anew on each call from the current screen and the feature key, so a result kept across
    // a change of either one names the former screen.
    QString ScreenTypeKey() const { return GetScreenTypeKey(currentScreen, saveSortFilterFeatureKey); }
    static QString GetScreenTypeKey(const QString& screen, const QString& key);
    static QString RetainedCategoryKey(const QString& screenTypeKey);
    /// The quick-scroll node of an index value under a category filter key.
    static PreviewNodeData NodeDataFor(const QString& filterKey, const QString& value,
                                       const QString& nameOverride);

    bool IsInitialized() const { return initialized; }
    // A plain flag that starts false, unlike the helper's `dataFetched`, which also has an unset
    // state. False here therefore does not by itself mean that a fetch failed.
    bool DataFetched() const { return dataFetched; }
    // This getter and the next ones hand out references into the live state. Copy the value if it
    // has to survive a later initialization or filter change.
    const QString& CurrentScreen() const { return currentScreen; }
    const QString& CurrentProfileId() const { return currentProfileId; }
    const ValueMap& CurrentFilters() const { return currentFilters; }
    const ValueList& CurrentSorts() const { return currentSorts; }
    const QStringList& IndicesList() const { return indicesList; }
    int CurrentCategoryIndex() const { return currentCategoryIndex; }
    bool ToggleFlagsState() const { return toggleFlags; }
    Ref<CollectionView> View() const { return collectionView; }
    const SortFilter::SortFilterDataPtr& CurrentSortFilterData() const { return sortFilterData; }
    /// For a screen that loads what the grid is initialised with.
    void ShowLoadingScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HideLoadingScreen();
    void RenewCancellation();
    // The optional keeps two cases apart, no list at all and a list without entries, so it is
    // tested before it is read.
    void HandleGetIndicies(const std::optional<QStringList>& indices);
    void OnCategoryChanged();
    bool OwnCards() const;
    QString ProfileFor(const ValueMap& filters) const;
    void CollectionViewOnCategoryCreated(const Ref<CollectionListController>& list, int index);
    void CollectionViewOnCategoryRemoved(const Ref<CollectionListController>& list, int index);
    void CollectionViewOnCategorySelected(const Ref<CollectionListController>& list, int index);
    void CollectionViewOnCategoryDeselected(const Ref<CollectionListController>& list, int index);
    void OnListControllerPositionUpdated(float position);
    void OnListCollectibleCreated(const Ref<Collectibles::CollectibleController>& card) {
        OnCollectibleCreated.Raise(card);
    }
    void OnListCollectibleDestroyed(const Ref<Collectibles::CollectibleController>& card) {
        OnCollectibleDestroyed.Raise(card);
    }
    void OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent& event);
    void OnMemoryUsageChanged(const MemoryManager::MemoryUsageChanged& event);
    void SaveChoice(const QString& screen, const SortFilter::SortFilterData& data);

    AUTHORED_REQUIRED(CollectionView, collectionView);
    AUTHORED_REF(LoadingScreenController, loadingScreen);

    QStringList indicesList;
    QString currentScreen;
    QString currentMode;
    QString currentSearch;
    QString currentProfileId;
    int currentPageCount = 0;
    QString otherUserProfileId;
    QString saveSortFilterFeatureKey;
    CollectibleDetail::CollectibleDetailModeDataPtr collectibleDetailMode;
    CollectibleTappedHandler onCollectibleTappedHandler;
    Collectibles::CategoryDTO currentCategory;
    ValueMap currentFilters;
    ValueList currentSorts;
    QString categoryNameOverride;
    QString defaultCategoryFilterKey;
    bool retainCategoryFilterKey = false;
    QList<std::pair<QString, Value>> permanentFilters;
    Collectibles::CollectibleCreationDataPtr collectibleCreationData;
    Collectibles::CollectibleDataController collectibleDataController;
    int currentCategoryIndex = 0;
    // An unset optional differs from an empty hash: check that the map exists before looking up a
    // position.
    std::optional<QHash<int, float>> categoryCollectionScrollPositions;
    QList<PreviewNodeData> categoryQuickScrollData;
    SortFilter::SortFilterDataPtr sortFilterData;
    bool toggleFlags = true;
    bool initialized = false;
    bool dataFetched = false;
    bool collectiblesAcquiredSinceRefresh = false;
    Ref<SceneObject> generatedLoadingScreen;
    Ref<CollectionListController> currentListController;
    // Raw pointers that keep no list alive. An entry has to be taken out before its list is
    // destroyed, otherwise it dangles and `HasData` goes on counting it.
    QSet<CollectionListController*> listControllers;
    // Unset until a first source is made, so test it before taking a token from it.
    std::optional<CancellationSource> cancellationTokenSource;
    /// The screen that the open sort and filter popup previews.
    QString popupScreenType;
};

} // namespace Vexlin::Collection
