/*
 * Declares the controller that ties the card grid, the saved sort and filter and the copy
 * selection of one upgrades screen together. The sort and filter are handled by static methods
 * over one shared cache, while the set, its tokens and the selection belong to the instance.
 * Selecting is not a separate flag: it lasts as long as the data controller behind the selection
 * exists, and a caller of SelectCollectiblesAsync gets the outcome through the returned task. Set
 * details can be absent, so code that needs a token balance must cope with the value for "not
 * known".
 */
#pragma once

#include "core/prefs/PlayerPrefSettingsCache.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/collection/presentation/CollectionControllerBase.h"
#include "features/fusion/presentation/upgrades/UpgradeablesPopupData.h"

namespace Vexlin::Upgradeables {

// Naming these types is enough here and keeps their headers out of every file that includes this
// one. Code that calls into them must include the full declarations itself.
class UpgradeablesCollectionView;
class UpgradeableSetSelectionPopupController;
class UpgradeablesSortFilterPopupController;
class UpgradingPopupController;

/// How the upgrades screen opens: whose cards, and optionally a set and variant, a mode to start selecting in
/// and a card to preselect.
struct UpgradeablesCollectionInitializationData {
    // Explicit, so that a bare profile string can't turn into initialization data by accident. The
    // set and variant stay empty, the mode stays unset and the card stays null.
    explicit UpgradeablesCollectionInitializationData(QString profile) : ProfileId(std::move(profile)) {}
    // Narrows to a set without asking for a selection: the mode stays unset and the card null.
    UpgradeablesCollectionInitializationData(QString profile, QString set, QString variant)
        : ProfileId(std::move(profile)), SetId(std::move(set)), VariantId(std::move(variant)) {}
    UpgradeablesCollectionInitializationData(QString profile, QString set, QString variant,
                                             UpgradingType type, Collectibles::CollectibleModelPtr selected)
        : ProfileId(std::move(profile)), SetId(std::move(set)), VariantId(std::move(variant)),
          UpgradingType(type), SelectedCollectibleModel(std::move(selected)) {}

    // The constructors take the strings by value and move them in, so the caller's own strings are
    // left alone unless it moves them too.
    QString ProfileId;
    QString SetId;
    QString VariantId;
    // Unset unless the five-argument constructor ran. Test it before reading, because "no mode" is
    // different from either of the modes.
    std::optional<Fusion::UpgradingType> UpgradingType;
    // Null unless the five-argument constructor received a card.
    Collectibles::CollectibleModelPtr SelectedCollectibleModel;
};

/// The upgrades screen: the user's cards of upgradeable sets in the collection grid, narrowed to one set and
/// a saved sort and filter with undo; and the choice of copies of that set's cards to upgrade with its
/// tokens or to burn for them, handed to the confirmation.
class UpgradeablesCollectionController : public Collection::CollectionControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using SortFilterCache = PlayerPrefSettingsCache<SortFilter::UpgradeablesSortFilterDataPreference>;
    using SelectionResult = Collection::CollectiblesSelectionResult;

    static constexpr auto RanksTagKey = "r";
    static constexpr auto PlayersTagKey = "p";
    // The placeholder takes one value, so formatting it with 2 gives the key "l2" and each value
    // gets a key of its own.
    static constexpr auto LevelFiltersTagKeyTemplate = "l{0}";
    static constexpr int DefaultCategoryKey = 3;
    static constexpr int DefaultSortKey = 0;
    static constexpr int SortFilterDataVersion = 1;
    static constexpr auto CollectionMode = "upgradeables";

    /// A card's count changed by the amount.
    Event<Collectibles::CollectibleModelPtr, int> OnItemCountChanged;
    // The optional lets listeners tell "no selection at all" from a selection that exists but
    // holds no cards.
    Event<std::optional<Collection::CollectibleSelection>> OnSelectionChanged;

    // Returns nothing to wait on, so a caller can't learn from this call when work that it starts
    // has finished.
    void Initialize(const QString& profileId, const QString& setId, const QString& variantId,
                    std::optional<UpgradingType> type, const Collectibles::CollectibleModelPtr& selected,
                    std::optional<CancellationToken> token);
    /// Whether leaving may go on.
    Task<bool> TryHaltAsync();

    // The saved sort and filter, shared by every visit.
    static SortFilterCache& GetSortFilterCache();
    // Being static, this sees no instance state: the whole choice has to be passed in, and an
    // unset tags value is a legal part of it.
    static void SaveSortFilterData(const QString& setId, const QString& variantId, int categoryKey,
                                   int sortKey, const QList<int>& filterKeys,
                                   const std::optional<SortFilter::TagSelections>& tags);
    // The results come back through the six references, so the caller needs a variable for each
    // one, in the same order as for SaveSortFilterData.
    static void LoadSortFilterData(QString& setId, QString& variantId, int& categoryKey, int& sortKey,
                                   QList<int>& filterKeys, std::optional<SortFilter::TagSelections>& tags);
    static bool ClearSortFilterData(SortFilter::UpgradeablesSortFilterData* dataToClear);
    // Empty is a possible answer, so check the result before using it, above all for a key that
    // came from saved data.
    static std::optional<Collectibles::ScreenCategoryDTO> GetScreenCategoryData(int categoryKey);
    /// The filter that the grid sends for the choice.
    static ValueMap GenerateFilter(const QString& setId, const QString& variantId,
                                   const std::optional<SortFilter::TagSelections>& tags, bool upgradeOnly);
    /// The number of chosen values that the filter button counts besides the category's filters.
    static int CountTagValues(const std::optional<SortFilter::TagSelections>& tags);
    /// The highest selected rank, -1 without one.
    static int HighestRank(const std::optional<SortFilter::TagSelections>& tags);
    /// Whether a set and wave given on opening replace the saved ones.
    static bool ReplacesSavedSet(const QString& savedSetId, const QString& savedVariantId,
                                 const QString& setId, const QString& variantId);

    std::shared_ptr<SortFilter::UpgradeablesSortFilterData>
    GenerateSortFilterData(const QString& setId, const QString& variantId, int categoryKey, int sortKey,
                           const QList<int>& filterKeys,
                           const std::optional<SortFilter::TagSelections>& tags);
    bool TryUndoSortFilter();
    // Derived from the member itself, so the answer can't drift from the real state: creating or
    // resetting the data controller is what changes it.
    bool IsSelecting() const { return collectibleDataController.has_value(); }
    int SelectedCount() const;
    void SetSelectedItems(const Collection::CollectibleSelection& items);
    void SetBlockedItems(const StringMap<int>& items);
    void RemoveItem(const QString& collectibleId);
    void SetMaxCount(std::optional<int> count);
    Task<SelectionResult>
    SelectCollectiblesAsync(std::shared_ptr<Collection::CollectiblesSelectionDataBase> input,
                            bool forceRefresh);
    void CancelSelection(bool force);
    // Returns a reference to the member, not a copy. Copy the pointer if the current object is
    // still needed after a call that may replace it.
    const std::shared_ptr<SortFilter::UpgradeablesSortFilterData>& SortFilterData() const {
        return sortFilterData;
    }
    // The same holds here, and the pointer can be null, which TokenBalance allows for.
    const UpgradeableSetInfoPtr& SetInfo() const { return setInfo; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCollectiblesRemoved(const QStringList& ids) override;
    void InitCollectionController(const QString& mode) override;
    Collection::CollectionInitializationData
    GenerateCollectionInitializationData(const QString& mode) override;

private:
    void ResetSelection();
    void RefreshSortFilter(const std::shared_ptr<SortFilter::UpgradeablesSortFilterData>& data, bool save,
                           bool refresh);
    void UpdateFilterView();
    void InitSortFilterData(bool refresh);
    void OnSortFilterChangeSelected(const std::shared_ptr<SortFilter::UpgradeablesSortFilterData>& data);
    void TrackSortFilterChanged(const QString& eventKey);
    std::optional<Collectibles::CategoryDTO> CategoryFor(int categoryKey) const;
    ValueList SortsFor(int categoryKey, int sortKey) const;
    void SetSelectionModeActive(bool active);
    void ShowBrowsingOrSelectingLayout(bool active);
    // The id is taken by value because a coroutine may resume after the caller's string is gone; a
    // reference could then dangle. The other coroutines here take their strings and cards by value
    // for the same reason.
    Task<> FetchSetInfoAsync(QString setId);
    void CancelFetchSetInfo();
    Task<bool> OnCollectibleTapped(Ref<Collectibles::CollectibleController> card);
    Task<> InitSelectionAsync(QString setId, UpgradingType type, Collectibles::CollectibleModelPtr card,
                              std::optional<CancellationToken> token);
    void InitSelection(UpgradingType type, const Collectibles::CollectibleModelPtr& card,
                       std::optional<CancellationToken> token);
    void OnSelectionCountsChanged(int total);
    Task<> OnSelectAllButtonClicked();
    void OnDeselectAllButtonClicked();
    void OnCancelSelectionClicked();
    void InitUpgrading(UpgradingType type);
    void OnUpgradingComplete(UpgradingType type, const UpgradingPopupResult& result);
    void OnSortFilterButtonClicked();
    void OnSortFilterComplete(const UpgradeablesSortFilterPopupResult& result,
                              UpgradeablesSortFilterPopupResponseCode code);
    void OnSetsButtonClicked();
    Task<> OnSetSelected(UpgradeableSetInfoPtr set, GeneralResponseCode code);
    void OnCollectibleCreated(const Ref<Collectibles::CollectibleController>& card);
    void OnLocked(const Collectibles::CollectiblePropertyLockedUpdatedEvent& event);
    void TrackMenu(const QString& eventKey, const Collectibles::CollectibleModelPtr& card) const;
    // Returned by value, so the caller holds a snapshot that later taps don't alter.
    Collection::CollectibleSelection CurrentSelection() const;
    void RebuildGrid();
    // Gives -1 without a set, which the view reads as an unknown balance: it shows "---" and keeps
    // the upgrade button disabled. A set with no tokens gives 0 and is shown as a number, so don't
    // merge the two.
    int TokenBalance() const { return setInfo ? setInfo->TokenCount() : -1; }
    // The meta-object is looked up virtually, so a subclass with its own Q_OBJECT reports its own
    // name.
    QString ClassName() const { return metaObject()->className(); }

    AUTHORED_REQUIRED(UpgradeablesCollectionView, view);
    AUTHORED_EXPECTED(UpgradeableSetSelectionPopupController, setSelectionPopup);
    AUTHORED_EXPECTED(UpgradeablesSortFilterPopupController, sortFilterPopup);
    AUTHORED_EXPECTED(UpgradingPopupController, upgradingController);

    /// Present while selecting: that is what selection mode means.
    std::optional<Collectibles::CollectibleDataController> collectibleDataController;
    std::shared_ptr<Collection::CollectiblesSelectionDataBase> data;
    // Holds a mode even when nothing is being selected, so its value alone doesn't show that a
    // selection is running; ask IsSelecting for that.
    UpgradingType upgradingType = UpgradingType::UPGRADE;
    // Unset means that no result is owed to anyone, which differs from a result that is still
    // pending.
    std::optional<TaskCompletionSource<SelectionResult>> selectionResult;
    Registration selectionCancellation;
    std::optional<CancellationSource> setInfoCancellation;
    std::optional<TaskCompletionSource<UpgradeableSetInfoPtr>> setInfoResult;
    std::optional<Collectibles::CategoryDTO> category;
    ValueList sorts;
    ValueMap filter;
    std::shared_ptr<SortFilter::UpgradeablesSortFilterData> sortFilterData;
    // Null while no set is known; TokenBalance then reports -1.
    UpgradeableSetInfoPtr setInfo;
    Collectibles::UpgradeFiltersModelPtr upgradeFilters;

    // One flag for all instances of the controller. It starts as false in each run of the program,
    // because only memory holds it.
    static inline bool sortFilterDataVersionSaved = false;
};

} // namespace Vexlin::Upgradeables
