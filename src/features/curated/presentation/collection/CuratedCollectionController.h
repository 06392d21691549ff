#pragma once

#include "cards/grids/CollectibleGridTypes.h"
#include "cards/views/CollectibleCreationData.h"
#include "core/prefs/PlayerPrefSettingsCache.h"
#include "features/collection/presentation/CollectionInitializationData.h"
#include "features/collection/presentation/detail/CollectibleDetailsOpener.h"
#include "features/collection/presentation/selection/CollectiblesSelectionSceneController.h"
#include "features/curated/business/EditableCollectionDetailedInfo.h"
#include "features/curated/presentation/CuratedCollectionErrors.h"
#include "features/curated/presentation/CuratedCollectionsScreenData.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/layout/screens/ScreenControllerBase.h"
#include "ui/sortfilter/SortFilterData.h"
#include "ui/sortfilter/SortFilterPreferences.h"

namespace Vexlin {
class InputFieldPopup;
}

namespace Vexlin::Collectibles {
class FilteredPagedRemovableCollectiblesController;
}

namespace Vexlin::Curated {

class CuratedCollectionDetailsView;

/// One curated collection: its header over its cards, paged, searched and sorted. The user likes it, lists
/// its likers, opens its cards, copies and deletes it, and its owner edits it: every edit is kept in a buffer
/// and shown at once, and goes to the server in one update when applied.
class CuratedCollectionController : public ScreenControllerBase, public IEditableInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using InitMode = LayoutDefinitions::CuratedCollectionScreenInitMode;
    using ViewMode = Collectibles::ViewMode;
    using Preference = SortFilter::SimpleSortFilterDataPreference<QString>;

    static constexpr auto DefaultCollectionsSortKey = "Common/Default";
    static constexpr int CollectiblesSortFilterDataVersion = 2;
    static constexpr int DefaultNameCharacterLimit = 50;
    static constexpr auto CacheTag = "CuratedCollectionsController";
    static constexpr auto ScreenType = "CURATED_COLLECTION";

    /// A collection's name made safe to put into a message: it shows as written, never as markup.
    static QString TrimCollectionName(const QString& name);
    /// The warning to show under the name field; none for a name that may be given.
    static std::optional<QString> CheckCollectionName(const QString& collectionName);
    /// Without leading and trailing spaces; other blanks stay.
    static QString TrimSpaces(const QString& name);

    using NewCollectionResult = CuratedResult<CollectionInfoPtr, CreateCollectionResultCode>;
    /// Sends the name that the popup was confirmed with, for a new collection or a copy, under a loading
    /// screen over the popup. A name that may not be given, or that the server refuses, is said in the popup,
    /// which stays open, and nothing is answered; any other answer closes the popup and is handed back.
    static Task<std::optional<NewCollectionResult>>
    SendNewCollectionName(Ref<InputFieldPopup> popup, QString name,
                          std::function<Task<NewCollectionResult>(QString trimmedName)> send);

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override {}
    Task<bool> TryHaltAsync() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCanvasVisible() override;
    void OnCanvasInvisible() override;
    Task<bool> UpdateDataAsync(CancellationToken token) override;
    void ShowDataLoading() override;

private:
    bool IsOwnCollection() const;
    CollectibleDetail::CollectibleDetailModeDataPtr DetailMode() const;
    QString AnalyticsProfileId() const;
    QString ViewModeName() const;
    void Track(const QString& event, ValueMap metadata) const;
    CancellationToken RefreshToken() const;
    bool CheckLoadError(GetCollectionsResultCode code, const QString& message);

    // Showing.
    void UpdateView(bool refreshCollectibles);
    Task<bool> ShowCollectiblesAsync(CancellationToken token, bool refreshData);
    Task<bool> RefreshView(CancellationToken token);
    Task<bool> UpdateCollectiblesControllerAsync(CancellationToken token);
    void RefreshAndScrollToTop();
    Collectibles::CollectibleCreationDataPtr GetCollectibleCreationData(bool editing);
    void OnSwitchViewModeSelected(ViewMode mode);
    void InitCollectiblesControllerSortFilterData();
    void OnSortFilterChangeSelected(const SortFilter::SortFilterDataPtr& data);
    void OnSearchChanged(const QString& text);
    void OnCollectibleClicked(const CollectibleModelPtr& card, int index, const QString& search,
                              const std::optional<ValueList>& sort, const std::optional<ValueMap>& filter);
    void OnFeaturedCollectibleClicked(const CollectionDetailedInfoPtr& collection,
                                      const CollectibleModelPtr& card);
    void OnNavigateBack();
    PlayerPrefSettingsCache<Preference>& SortFilterCache() const;

    // Editing.
    void SetEditing(bool editing);
    void OnEditSelected(const CollectionDetailedInfoPtr& collection);
    void OpenPicker(std::shared_ptr<Collection::CollectiblesSelectionSceneData> picking);
    Collection::CollectionInitializationData GenerateCollectionInitializationData() const;
    QList<Collectibles::CollectionMode> GetCollectionModes() const;
    std::shared_ptr<Collection::CollectiblesSelectionSceneData> NewPicking();
    void OnAddCollectibleSelected(const CollectionDetailedInfoPtr& collection);
    void OnCardsPicked(const std::optional<Collection::CollectibleSelection>& selection,
                       GeneralResponseCode code);
    void OnRemoveCollectibleSelected(const CollectibleModelPtr& card, int index);
    void RemoveCollectible(const CollectibleModelPtr& card, int index);
    void OnChangeFeaturedCollectibleSelected(const CollectionDetailedInfoPtr& collection);
    void OnFeaturedPicked(const std::optional<Collection::CollectibleSelection>& selection,
                          GeneralResponseCode code);
    void InsertCollectibles(const QList<CollectibleModelPtr>& cards);
    void OnRenameSelected(const CollectionDetailedInfoPtr& collection);
    void OpenNamePopup(const QString& titleTerm, const QString& confirmTerm, const QString& warning,
                       bool applyAfter);
    void OnCompleteEditingSelected(const CollectionDetailedInfoPtr& collection, bool apply);
    Task<> ApplyChanges();
    Task<bool> TryDiscardChanges();
    Task<> DiscardChanges();
    Task<bool> Confirm(const QString& messageTerm, const QString& confirmTerm, const QString& cancelTerm);
    void ReportUpdateFailure(UpdateCollectionResultCode code, const QString& message);

    // Actions.
    Task<> OnLikeClicked(CollectionDetailedInfoPtr collection, bool isLiked);
    Task<> OnLikeCounterClicked(CollectionDetailedInfoPtr collection);
    void OnDuplicateSelected(const CollectionDetailedInfoPtr& collection);
    Task<> Duplicate(Ref<InputFieldPopup> popup, QString name);
    Task<> OnDeleteSelected(CollectionDetailedInfoPtr collection);
    Task<> DeleteCollection();

    AUTHORED_REQUIRED(CuratedCollectionDetailsView, collectionDetailsView);
    AUTHORED_REQUIRED(Collectibles::FilteredPagedRemovableCollectiblesController, collectiblesController);
    AUTHORED(int, pageCount, 25);

    CollectionDetailedInfoPtr data;
    std::shared_ptr<EditableCollectionDetailedInfo> editableData;
    InitMode initMode = InitMode::VIEW;
    ViewMode viewMode = ViewMode::LIST;
    QString profileId;
    QString collectionId;
    bool isEditing = false;
    bool initialUpdateOnCanvasBecomeVisible = true;
    CollectionLikersRequest likersRequest;
    std::optional<CancellationSource> selectCollectiblesPopupCancellationTokenSource;

    static inline bool collectionsSortFilterDataVersionSaved = false;
    static inline std::map<ViewMode, Collectibles::CollectibleCreationDataPtr> collectibleCreationDataMap;
    static inline std::map<ViewMode, Collectibles::CollectibleCreationDataPtr>
        editingCollectibleCreationDataMap;
};

} // namespace Vexlin::Curated
