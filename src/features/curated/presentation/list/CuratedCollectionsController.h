#pragma once

#include "core/prefs/PlayerPrefRecord.h"
#include "engine/events/OwnedCallback.h"
#include "features/collection/presentation/detail/CollectibleDetailsOpener.h"
#include "features/curated/presentation/CuratedCollectionErrors.h"
#include "features/curated/presentation/CuratedCollectionsScreenData.h"
#include "features/curated/presentation/list/CuratedCollectionsView.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/ScreenControllerBase.h"
#include "ui/lists/PagesController.h"
#include "ui/sortfilter/SortFilterData.h"
#include "ui/sortfilter/SortFilterPreferences.h"

namespace Vexlin {
class PopupDropdown;
class PullRefreshPanel;
} // namespace Vexlin

namespace Vexlin::Curated {

/// The list of curated collections: one user's, everybody's, or the user's own to pick one from, page by
/// page, searched, sorted and filtered. From it the user opens, creates and likes collections, sees who
/// liked one, and switches between their own and everybody's.
class CuratedCollectionsController : public ScreenControllerBase, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Mode = CuratedCollectionsMode;
    using Sorts = CuratedCollectionsService::Sorts;
    using SortFilterPreference = SortFilter::SimpleSortFilterDataPreference<int>;
    /// A failure of the creation: the code, a title and a message for the user, and a text for the log.
    using ErrorDelegate = OwnedCallback<CreateCollectionResultCode, QString, QString, QString>;

    static constexpr auto CacheTag = "CuratedCollectionsController";
    static constexpr auto FeaturedKey = "featured";
    static constexpr int DefaultSortKey = 0;
    static constexpr int SortFilterDataVersion = 1;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override;

    /// Makes a collection after asking its name, unless a known limit or the guest gate stops it first.
    /// Without counts there is no local limit. At most one callback is called, later.
    static void CreateCollection(std::optional<int> currentCollectionCount, std::optional<int> maxCount,
                                 QString featuredCollectibleId, QStringList collectibleDefinitionIdList,
                                 ErrorDelegate onError, OwnedCallback<> onCancel,
                                 OwnedCallback<CollectionInfoPtr> onCreated);
    /// Adds the cards to a collection that does not hold them yet; none when nothing was added, the reason
    /// having been shown.
    Task<CollectionDetailedInfoPtr> AddCollectibleToCollection(QStringList collectibleIdList,
                                                               CollectionInfoPtr collection,
                                                               CancellationToken token);

    // The sort and filter of the current mode.
    static SortFilter::SortFilterDataPtr GenerateSortFilterData(Mode mode, int sortKey,
                                                                const QList<int>& filterKeys);
    /// The request's sorts and filter of a choice; none where the choice has none.
    static std::pair<std::optional<Sorts>, std::optional<ValueMap>>
    GenerateSortFilter(Mode mode, int sortKey, const QList<int>& filterKeys);
    Mode CurrentMode() const { return mode; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCanvasVisible() override;
    void OnCanvasInvisible() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    Task<std::optional<QList<CollectionInfoPtr>>> UpdatePageDataAsync(std::shared_ptr<IPagedRequest> request);
    bool CheckError(GetCollectionsResultCode code, const QString& message);
    void UpdateView(std::optional<int> totalCount);
    void Refresh();
    void RefreshAndScrollToTop();
    bool IsOwn(const QString& id) const;
    CuratedCollectionsViewMode CellMode() const;
    QString Owner() const;
    QString AnalyticsMode() const;
    QString AnalyticsProfileId() const;
    void Track(const QString& event, ValueMap metadata) const;
    void TrackShown() const;

    void OnCreateCollectionSelected();
    void OnCollectionSelected(const CollectionInfoPtr& collection);
    Task<> ConfirmAdding(CollectionInfoPtr collection);
    void FinishAdding();
    void OnChangeFeaturedCollectibleSelected(const CollectionInfoPtr& collection);
    void OnFeaturedCollectibleClicked(const CollectionInfoPtr& collection, const CollectibleModelPtr& card);
    Task<> OnLikeCollectionClicked(int index, CollectionInfoPtr collection, bool isLiked);
    void ShowLikeFailure(LikeCollectionResultCode code, const CollectionInfoPtr& collection, bool isLiked);
    Task<> OnCollectionLikeCounterClicked(int index, CollectionInfoPtr collection);
    Task<std::optional<Profile::ProfileViewModel>>
    GetCollectionOwnerProfileModel(CollectionInfoPtr collection);
    void ShowModeDropdown();
    void OnModeChanged(int index);
    void SwitchMode(Mode newMode);

    // Sort, filter and search.
    void InitSortFilterData();
    void UpdateFilterView();
    void OnSortFilterEvent();
    void OnSearchEvent(const QString& value);
    void OnSortFilterChangeSelected(const SortFilter::SortFilterDataPtr& data);
    void ApplySortFilterData(const SortFilter::SortFilterDataPtr& data, std::optional<Sorts> newSorts,
                             std::optional<ValueMap> newFilter, bool refresh);
    void ApplyFiltering();
    std::pair<int, QList<int>> LoadSortFilterDataForMode(Mode forMode) const;
    void SaveSortFilterDataForMode(Mode forMode, int sortKey, const QList<int>& filterKeys) const;
    PlayerPrefRecord<QString>* GetSortFilterDataForModePlayerPrefRecord(Mode forMode) const;

    AUTHORED_REQUIRED(CuratedCollectionsView, curatedCollectionsView);
    AUTHORED_REF(PopupDropdown, modeDropdown);
    AUTHORED_REF(PullRefreshPanel, refreshPanel);
    AUTHORED(int, pageCount, 25);

    std::optional<int> maxCount;
    QString profileId;
    std::optional<Profile::ProfileViewModel> userProfile;
    CollectibleModelPtr collectibleModelToAdd;
    OwnedCallback<CollectionDetailedInfoPtr> onCollectibleAdded;
    OwnedCallback<CollectionInfoPtr> onCollectionSelected;
    OwnedCallback<> onSelectCollectionCancelled;
    Mode mode = Mode::INVALID;
    QString search;
    std::optional<Sorts> sorts;
    std::optional<ValueMap> filter;
    SortFilter::SortFilterDataPtr sortFilterData;
    CollectionLikersRequest likersRequest;
    std::unique_ptr<Lists::AutoScrollPagesController<CollectionInfoPtr>> pagesController;
    std::optional<Lists::IndexRange> cachedVisibleItemIndices;
    bool shown = false;

    /// The choice remembered for each mode this run.
    static inline std::map<Mode, SortFilterPreference> sortFilterSettingsMap;
    static inline bool sortFilterDataVersionSaved = false;
};

} // namespace Vexlin::Curated
