/*
 * Runs a grid of upgradeable cards that can be browsed or used to select cards to upgrade or burn.
 * Saved settings, the filter popup and the set picker all lead to RefreshSortFilter, which turns
 * one sort and filter object into the category, sorts and filter map the grid loads with. A
 * selection starts in InitSelectionAsync, which looks for the set's data, and goes through
 * InitSelection to SelectCollectiblesAsync, which creates collectibleDataController. Grid data,
 * filter and layout differ between the two modes, so a change of mode has to rebuild the grid and
 * refresh the filter.
 */
#include "features/fusion/presentation/upgrades/UpgradeablesCollectionController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/selection/DisplayableItemsSelectionController.h"
#include "cards/sortfilter/SortFilterHelper.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "engine/records/Json.h"
#include "engine/tasks/Combinators.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"
#include "features/fusion/business/FusionManager.h"
#include "features/fusion/presentation/upgrades/UpgradeableSetSelectionPopupController.h"
#include "features/fusion/presentation/upgrades/UpgradeablesCollectionView.h"
#include "features/fusion/presentation/upgrades/UpgradeablesSortFilterPopupController.h"
#include "features/fusion/presentation/upgrades/UpgradingPopupController.h"
#include "features/profile/business/ProfileManager.h"
#include "features/sets/business/SetCollectionManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Upgradeables {

using namespace Collectibles;
using namespace SortFilter;
using Collection::CollectibleSelection;
using Collection::CollectionInitializationData;
using DisplayableItems::LayerType;
using Fusion::FusionManager;

namespace {

// Tags that OnSortFilterComplete reads back from the popup; an option block under a key not listed
// here is passed over. The last four have to agree with what LevelTagKey builds for levels 2 to 5,
// since IncludedLevels looks the values up that way.
const QStringList TagKeys{"r", "p", "l2", "l3", "l4", "l5"};

QString LevelTagKey(int level) {
    return Format(UpgradeablesCollectionController::LevelFiltersTagKeyTemplate, level);
}

QStringList TagValues(const std::optional<TagSelections>& tags, const QString& key) {
    return tags ? tags->Get(key) : QStringList();
}

// Items that are not cards and entries with a count below 1 are dropped, so the code behind this
// can rely on a non-null card and a count of at least 1.
CollectibleSelection ToCards(const DisplayableItems::DisplayableItemSelectionController::Selection& items) {
    CollectibleSelection cards;
    for (const auto& [item, count] : items) {
        if (auto card = std::dynamic_pointer_cast<CollectibleModel>(item); card && count >= 1) {
            cards.append({std::move(card), count});
        }
    }
    return cards;
}

DisplayableItems::DisplayableItemSelectionController::Selection ToItems(const CollectibleSelection& cards) {
    DisplayableItems::DisplayableItemSelectionController::Selection items;
    for (const auto& [card, count] : cards) {
        items.append({card, count});
    }
    return items;
}

// 20 and 50 are the defaults for a configuration without these values. The result is optional to
// fit SelectCount, where an empty optional means that there is no limit.
std::optional<int> LimitFor(UpgradingType type) {
    return type == UpgradingType::UPGRADE
               ? ConfigManager::Get(ConfigSection::Config, "UpgradeablesMaxUpgradeItemCount", 20)
               : ConfigManager::Get(ConfigSection::Config, "UpgradeablesMaxBurnItemCount", 50);
}

QString ModeName(UpgradingType type) {
    return type == UpgradingType::UPGRADE ? QStringLiteral("UPGRADE") : QStringLiteral("BURN");
}

QList<ScreenCategoryDTO> ScreenCategories() {
    const auto manager = CollectibleManager::Instance();
    const auto settings =
        manager ? manager->GetScreenBinderSettingsDTOFor(UpgradeablesCollectionController::CollectionMode)
                : nullptr;
    return settings && settings->Categories ? *settings->Categories : QList<ScreenCategoryDTO>();
}

} // namespace

// Opening and the grid

void UpgradeablesCollectionController::Awake() {
    CollectionControllerBase::Awake();
    view->UndoClicked.Add(this, [this] { TryUndoSortFilter(); });
    view->SortFilterClicked.Add(this, &UpgradeablesCollectionController::OnSortFilterButtonClicked);
    view->SetsClicked.Add(this, &UpgradeablesCollectionController::OnSetsButtonClicked);
    view->SelectAllClicked.Add(this, [this] { OnSelectAllButtonClicked(); });
    view->DeselectAllClicked.Add(this, &UpgradeablesCollectionController::OnDeselectAllButtonClicked);
    view->UpgradeClicked.Add(this, [this] { InitUpgrading(UpgradingType::UPGRADE); });
    view->BurnClicked.Add(this, [this] { InitUpgrading(UpgradingType::BURN); });
    view->CancelClicked.Add(this, &UpgradeablesCollectionController::OnCancelSelectionClicked);
    // The popups and the grid are reported when missing, and what needs one is passed over.
    if (collectionController) {
        collectionController->Clear();
        collectionController->OnCollectibleCreated.Add(
            this, &UpgradeablesCollectionController::OnCollectibleCreated);
        collectionController->SearchEvent.Add(this, [](const QString& text) {
            AnalyticsMetadata metadata;
            metadata.Set("search_term", text);
            AnalyticsManager::ImmediateTrackEventMetadata("upgrades.search", metadata);
        });
        collectionController->CurrentCategoryChanged.Add(this, [this](int, const QString& filterKey) {
            if (data && data->InitializationData) {
                data->InitializationData->defaultCategoryFilterKey = filterKey;
            }
        });
        collectionController->CategoryCountChanged.Add(
            this, [this](int count) { view->SetAutoSelectEnabled(count > 0); });
    }
    GlobalEventDispatcher::Dispatcher().AddListener(this, &UpgradeablesCollectionController::OnLocked);
}

void UpgradeablesCollectionController::OnDestroy() {
    // The cache is a function-level static and outlives this controller, so its recent entries
    // have to be dropped here, or the next controller would still find them.
    GetSortFilterCache().RemoveRecent();
    CancelFetchSetInfo();
    CollectionControllerBase::OnDestroy();
}

void UpgradeablesCollectionController::OnLocked(const CollectiblePropertyLockedUpdatedEvent& event) {
    // A newly locked card counts as taken from the list and an unlocked one as added, hence the
    // negation: newValue true is passed on as false. An event without a card is skipped.
    if (event.Model.collectible) {
        CollectibleListChanged(!event.Model.newValue, event.Model.collectible->Id());
    }
}

bool UpgradeablesCollectionController::ReplacesSavedSet(const QString& savedSetId,
                                                        const QString& savedVariantId, const QString& setId,
                                                        const QString& variantId) {
    // Only when both are new: a wave of the set already chosen keeps the collector's own choice. A set given
    // without a wave means all its waves, as a link to a set of several waves names none.
    return !setId.isEmpty() && savedSetId != setId && (variantId.isEmpty() || savedVariantId != variantId);
}

// The order matters: the saved sort and filter is loaded first, then a linked set replaces the
// saved one where ReplacesSavedSet allows it, and only then is the grid initialized, so that it
// starts with the final filter.
void UpgradeablesCollectionController::Initialize(const QString& profileId, const QString& setId,
                                                  const QString& variantId, std::optional<UpgradingType> type,
                                                  const CollectibleModelPtr& selected,
                                                  std::optional<CancellationToken> token) {
    ResetSelection();
    view->Reset();
    currentProfileId = profileId;
    cancellationToken = token;
    collectionMode = CollectionMode;
    InitSortFilterData(false);
    if (ReplacesSavedSet(sortFilterData->SelectedSetId, sortFilterData->SelectedVariantId, setId,
                         variantId)) {
        setInfo.reset();
        upgradeFilters.reset();
        sortFilterData->SelectedSetId = setId;
        sortFilterData->SelectedVariantId = variantId;
        // Saves the linked set as the newest entry but leaves the grid alone, since
        // InitCollectionController below hands it the same sort and filter.
        RefreshSortFilter(sortFilterData, true, false);
    }
    InitCollectionController(CollectionMode);
    SetSelectionModeActive(false);
    // A link names a mode for a set of several waves too, and opens in that mode.
    if (!setId.isEmpty() && type) {
        InitSelectionAsync(setId, *type, selected, std::nullopt);
    } else if (!setInfo && !sortFilterData->SelectedSetId.isEmpty()) {
        FetchSetInfoAsync(sortFilterData->SelectedSetId);
    }
}

CollectionInitializationData
UpgradeablesCollectionController::GenerateCollectionInitializationData(const QString& mode) {
    CollectionInitializationData init(mode, currentProfileId);
    init.retainCategoryFilterKey = true;
    QList<LayerType> layers{LayerType::Count, LayerType::Status,   LayerType::Type,
                            LayerType::Need,  LayerType::Parallel, LayerType::Upgrade};
    const auto current = Profile::ProfileManager::CurrentProfile();
    if (current && currentProfileId == current->Id()) {
        layers.append(LayerType::Restricted);
    }
    if (IsSelecting()) {
        layers.append(LayerType::Selection);
    }
    auto creation = std::make_shared<CollectibleCreationData>();
    creation->AllowRotation = true;
    creation->LayerTypes = layers;
    creation->ShowNotOwned = true;
    creation->SelectionMode = DisplayableItems::SelectionMode::Default;
    creation->ForceShowTags = true;
    init.collectibleCreationData = creation;
    // While selecting, the grid shares the selection's controllers, so both work on the same
    // counts. While browsing, it gets a new instance controller and no selection controller.
    init.collectibleDataController =
        IsSelecting() ? *collectibleDataController
                      : CollectibleDataController{std::make_shared<CollectibleInstanceController>(), {}};
    init.onCollectibleTappedHandler = {this, &UpgradeablesCollectionController::OnCollectibleTapped};
    return init;
}

std::optional<CategoryDTO> UpgradeablesCollectionController::CategoryFor(int categoryKey) const {
    const QList<ScreenCategoryDTO> categories = ScreenCategories();
    const auto manager = CollectibleManager::Instance();
    if (!manager || categories.isEmpty()) {
        return std::nullopt;
    }
    if (categoryKey >= 1 && categoryKey < categories.size()) {
        if (auto known = manager->GetCategoryData(categories[categoryKey].Category)) {
            return known;
        }
    }
    const int active = sortFilterData ? sortFilterData->CategoryIndex() : -1;
    // The default key is held inside the list: were it 3 with 2 categories, min(3, 1) would give
    // 1. The early return for an empty list keeps size - 1 from becoming -1 here.
    const int fallback = active >= 0 && active < categories.size()
                             ? active
                             : std::min<int>(DefaultCategoryKey, static_cast<int>(categories.size()) - 1);
    return manager->GetCategoryData(categories[fallback].Category);
}

void UpgradeablesCollectionController::InitCollectionController(const QString& mode) {
    const CollectionInitializationData init = GenerateCollectionInitializationData(mode);
    collectionMode = init.type;
    if (!collectionController) {
        return;
    }
    const int categoryKey = sortFilterData ? sortFilterData->CategoryIndex() : DefaultCategoryKey;
    collectionController->Initialize(init, mode, CategoryFor(categoryKey), sortFilterData, sorts, filter,
                                     true, false, true);
}

// The grid is emptied and reset before it is initialized again because the data controllers it
// works with change when a selection starts or ends.
void UpgradeablesCollectionController::RebuildGrid() {
    if (!collectionController) {
        return;
    }
    collectionController->Clear();
    collectionController->Reset();
    InitCollectionController(CollectionMode);
}

// Cards that leave the collection also leave the selection, before the base class deals with the
// ids. The selection is set again as a whole from the cards that are kept, and only if a selected
// card was among those removed: with A twice and B once selected, removing A leaves B once.
void UpgradeablesCollectionController::OnCollectiblesRemoved(const QStringList& ids) {
    if (IsSelecting() && collectibleDataController->selectionController) {
        const CollectibleSelection selected = CurrentSelection();
        CollectibleSelection kept;
        bool removed = false;
        for (const auto& [card, count] : selected) {
            if (ids.contains(card->Id())) {
                removed = true;
            } else {
                kept.append({card, count});
            }
        }
        if (removed) {
            collectibleDataController->selectionController->SetSelectionCounts(ToItems(kept));
        }
    }
    CollectionControllerBase::OnCollectiblesRemoved(ids);
}

// The saved sort and filter

UpgradeablesCollectionController::SortFilterCache& UpgradeablesCollectionController::GetSortFilterCache() {
    // Created on the first call and shared by all controllers, so a change to either count in the
    // configuration takes effect only in a new process.
    static SortFilterCache cache(
        AppSettings::UpgradeablesSortFilter,
        ConfigManager::Get(ConfigSection::Config, "UpgradeablesSortFilterKeepCount", 20),
        ConfigManager::Get(ConfigSection::Config, "UpgradeablesSortFilterSaveCount", 1));
    return cache;
}

void UpgradeablesCollectionController::SaveSortFilterData(const QString& setId, const QString& variantId,
                                                          int categoryKey, int sortKey,
                                                          const QList<int>& filterKeys,
                                                          const std::optional<TagSelections>& tags) {
    // Has to test the same fields as the lambda in LoadSortFilterData; a setting added to one and
    // not to the other would make the two disagree on what counts as default.
    const bool isDefault = setId.isEmpty() && variantId.isEmpty() && sortKey == DefaultSortKey &&
                           categoryKey == DefaultCategoryKey && filterKeys.isEmpty() &&
                           (!tags || tags->IsEmpty());
    UpgradeablesSortFilterDataPreference preference;
    preference.setId = setId;
    preference.variantId = variantId;
    preference.categoryFilterKey = categoryKey;
    preference.sort = sortKey;
    preference.filters = filterKeys;
    preference.tags = tags;
    // SaveSettings has to stand first in the condition: behind the flag it would no longer run
    // once the version had been saved. The version is a constant, so writing it after the first
    // successful save is enough.
    if (GetSortFilterCache().SaveSettings(NewGuid(), preference, isDefault) && !sortFilterDataVersionSaved) {
        sortFilterDataVersionSaved = true;
        AppSettings::UpgradeablesSortFilterVersion.SetValue(SortFilterDataVersion);
        PlayerPrefs::Save();
    }
}

void UpgradeablesCollectionController::LoadSortFilterData(QString& setId, QString& variantId,
                                                          int& categoryKey, int& sortKey,
                                                          QList<int>& filterKeys,
                                                          std::optional<TagSelections>& tags) {
    const auto isDefault = [](const UpgradeablesSortFilterDataPreference& saved) {
        return saved.setId.isEmpty() && saved.variantId.isEmpty() && saved.sort == DefaultSortKey &&
               saved.categoryFilterKey == DefaultCategoryKey &&
               (!saved.filters || saved.filters->isEmpty()) && (!saved.tags || saved.tags->IsEmpty());
    };
    // All six output parameters are assigned on both paths, so nothing a caller left in them shows
    // through.
    if (const auto saved = GetSortFilterCache().LoadTheMostRecent(isDefault)) {
        setId = saved->setId;
        variantId = saved->variantId;
        categoryKey = saved->categoryFilterKey;
        sortKey = saved->sort;
        filterKeys = saved->filters.value_or(QList<int>());
        tags = saved->tags;
        return;
    }
    setId.clear();
    variantId.clear();
    categoryKey = DefaultCategoryKey;
    sortKey = DefaultSortKey;
    filterKeys.clear();
    tags.reset();
}

// Changes the object in place and returns false only for null. Tag options are switched off here
// while SelectedTags stays as it is; OnSortFilterComplete builds that anew from the options.
bool UpgradeablesCollectionController::ClearSortFilterData(UpgradeablesSortFilterData* dataToClear) {
    if (!dataToClear) {
        return false;
    }
    dataToClear->SetCategoryIndex(DefaultCategoryKey);
    dataToClear->SetSortIndex(DefaultSortKey);
    for (const auto& [key, block] : dataToClear->Tags()) {
        if (block) {
            for (const CustomOptionPtr& option : block->Options) {
                option->Active = false;
            }
        }
    }
    return true;
}

std::optional<ScreenCategoryDTO> UpgradeablesCollectionController::GetScreenCategoryData(int categoryKey) {
    const QList<ScreenCategoryDTO> categories = ScreenCategories();
    if (categories.isEmpty()) {
        return std::nullopt;
    }
    // A key outside the settings' list falls back to the first category.
    if (categories.size() < 2 || categoryKey < 0 || categoryKey >= categories.size()) {
        return categories.first();
    }
    return categories[categoryKey];
}

std::shared_ptr<UpgradeablesSortFilterData> UpgradeablesCollectionController::GenerateSortFilterData(
    const QString& setId, const QString& variantId, int categoryKey, int sortKey,
    const QList<int>& filterKeys, const std::optional<TagSelections>& tags) {
    auto result = std::make_shared<UpgradeablesSortFilterData>();
    const std::optional<ScreenCategoryDTO> screenCategory = GetScreenCategoryData(categoryKey);
    if (screenCategory) {
        const QStringList categorySorts = screenCategory->Sorts.value_or(QStringList());
        const QString defaultSort =
            sortKey >= 0 && sortKey < categorySorts.size() ? categorySorts[sortKey] : QString();
        const SortFilterDataPtr parsed = SortFilterHelper::ParseScreenSortFilterData(
            defaultSort, std::nullopt, screenCategory->Category, ScreenCategories());
        const SortFilterCategoryPtr active = parsed ? parsed->ActiveCategory() : nullptr;
        if (parsed) {
            for (const SortFilterCategoryPtr& category : parsed->Categories()) {
                QList<SortDataPtr> copies;
                // Each sort is copied, so that switching one on in the new object does not change
                // the parsed data it came from.
                for (const SortDataPtr& sort : category->Sorts) {
                    copies.append(std::make_shared<SortData>(sort->Key, sort->Name, sort->Active));
                }
                result->AddCategory(category->Key, category->Name, category == active, copies, {});
            }
        }
    }
    // Has to follow the loop above, since it sets the choice on categories that must have been
    // added by then.
    result->InitCategoriesSortFilters(categoryKey, sortKey, filterKeys);
    result->SelectedSetId = setId;
    result->SelectedVariantId = variantId;
    result->SelectedTags = tags;
    // These filters describe one set. InitSortFilterData drops them before it calls this for
    // another set, so they may be null here.
    result->UpgradeFilters = upgradeFilters;
    auto ranks = std::make_shared<CustomBlockData>();
    ranks->Title = I2Loc::Get("Upgrades/RANK");
    ranks->AllowSwitchMultiple = false;
    const QStringList chosenRanks = TagValues(tags, RanksTagKey);
    // Chosen ranks are stored as texts, so each number is turned into text before it is looked up:
    // with 2 and 4 chosen, those two options start active.
    for (int rank = 1; rank <= 5; ++rank) {
        ranks->Options.append(std::make_shared<CustomOptionData>(rank, QString::number(rank),
                                                                 chosenRanks.contains(QString::number(rank)),
                                                                 true, QString::number(rank)));
    }
    result->AddTags(RanksTagKey, ranks);
    return result;
}

// Gives -1 for no ranks and for ranks that are not numbers, which IncludedLevels reads as no upper
// bound. Values are compared as numbers, so 2, 5 and 3 give 5.
int UpgradeablesCollectionController::HighestRank(const std::optional<TagSelections>& tags) {
    int highest = -1;
    for (const QString& value : TagValues(tags, RanksTagKey)) {
        bool parsed = false;
        const int rank = value.toInt(&parsed);
        highest = std::max(highest, parsed ? rank : -1);
    }
    return highest;
}

namespace {

/// The level lists that the filter sends: those of "l2" to "l5" whose level the highest rank reaches.
QList<QStringList> IncludedLevels(const std::optional<TagSelections>& tags) {
    QList<QStringList> levels;
    const int highest = UpgradeablesCollectionController::HighestRank(tags);
    for (int level = 2; level <= 5; ++level) {
        const QString key = LevelTagKey(level);
        // A highest rank of -1 lets all four levels through. With ranks 1 and 3 chosen, levels 2
        // and 3 are sent while 4 and 5 are left out, even if the tags still hold values for them.
        if (tags && tags->Contains(key) && (highest < 0 || level <= highest)) {
            levels.append(tags->Get(key));
        }
    }
    return levels;
}

} // namespace

// A condition is added only where there is a value, so an empty set id or wave widens the result
// instead of asking for an empty id. The "upgradable" condition does not depend on the arguments.
ValueMap UpgradeablesCollectionController::GenerateFilter(const QString& setId, const QString& variantId,
                                                          const std::optional<TagSelections>& tags,
                                                          bool upgradeOnly) {
    ValueMap result;
    if (!setId.isEmpty()) {
        result.Set("set_id", setId);
    }
    if (!variantId.isEmpty()) {
        result.Set("variant_id", variantId);
    }
    result.Set("upgradable", true);
    // RefreshSortFilter passes true only while cards are being selected for an upgrade, so cards
    // marked final can still appear when browsing or burning.
    if (upgradeOnly) {
        result.Set("is_final", false);
    }
    if (const QStringList ranks = TagValues(tags, RanksTagKey); !ranks.isEmpty()) {
        ValueList levels;
        for (const QString& rank : ranks) {
            bool parsed = false;
            const int value = rank.toInt(&parsed);
            // A rank that is not a number is left out instead of being sent as 0, which toInt
            // returns on failure.
            if (parsed) {
                levels.append(value);
            }
        }
        result.Set("level", levels);
    }
    if (const QStringList players = TagValues(tags, PlayersTagKey); !players.isEmpty()) {
        result.Set("base_subject_id", players);
    }
    // Each level goes in as a list of its own, so the border between levels is kept: a and b for
    // level 2 with c for level 3 become [[a, b], [c]].
    if (const QList<QStringList> levels = IncludedLevels(tags); !levels.isEmpty()) {
        ValueList lists;
        for (const QStringList& level : levels) {
            lists.append(level);
        }
        result.Set("layer_combination", ValueMap{{"has_combination", lists}});
    }
    return result;
}

// Counts what is sent and not what is stored: level values are counted through IncludedLevels, so
// those above the highest rank add nothing. Two ranks, one player and three level values within
// reach give 6.
int UpgradeablesCollectionController::CountTagValues(const std::optional<TagSelections>& tags) {
    int count = static_cast<int>(TagValues(tags, RanksTagKey).size() + TagValues(tags, PlayersTagKey).size());
    for (const QStringList& level : IncludedLevels(tags)) {
        count += static_cast<int>(level.size());
    }
    return count;
}

// A sort key is a position in its category's own list, so the same key can mean another sort in
// another category. A missing manager, an unknown sort and a key out of range all give an empty
// list.
ValueList UpgradeablesCollectionController::SortsFor(int categoryKey, int sortKey) const {
    const auto manager = CollectibleManager::Instance();
    const std::optional<ScreenCategoryDTO> screenCategory = GetScreenCategoryData(categoryKey);
    if (sortKey < 0 || !manager || !screenCategory) {
        return {};
    }
    const QStringList names = screenCategory->Sorts.value_or(QStringList());
    if (sortKey >= names.size()) {
        return {};
    }
    const std::optional<SortDTO> sort = manager->GetSortData(names[sortKey]);
    return sort && sort->SortOptions ? SortFilterHelper::ConvertSortsToUploadFormat(*sort->SortOptions)
                                     : ValueList();
}

// next may be sortFilterData itself, edited in place by the caller as in OnSetSelected, so
// comparing the two would not show whether anything has changed. save adds an entry that undo can
// remove, and refresh reloads the grid; callers that set up the grid next pass false for the
// latter. Null leaves everything as it was.
void UpgradeablesCollectionController::RefreshSortFilter(
    const std::shared_ptr<UpgradeablesSortFilterData>& next, bool save, bool refresh) {
    if (!next) {
        return;
    }
    const int categoryKey = next->CategoryIndex();
    const int sortKey = next->SortIndex();
    const std::optional<CategoryDTO> nextCategory = CategoryFor(categoryKey);
    const ValueList nextSorts = SortsFor(categoryKey, sortKey);
    const ValueMap nextFilter =
        GenerateFilter(next->SelectedSetId, next->SelectedVariantId, next->SelectedTags,
                       IsSelecting() && upgradingType == UpgradingType::UPGRADE);
    if (save) {
        // The first save into an empty cache is preceded by the defaults, so that undo has a state
        // to return to: UpdateFilterView offers it from 2 entries on.
        if (GetSortFilterCache().Count() == 0) {
            SaveSortFilterData({}, {}, DefaultCategoryKey, DefaultSortKey, {}, std::nullopt);
        }
        SaveSortFilterData(next->SelectedSetId, next->SelectedVariantId, categoryKey, sortKey,
                           next->GetFilterKeys(), next->SelectedTags);
    }
    sortFilterData = next;
    category = nextCategory;
    sorts = nextSorts;
    filter = nextFilter;
    UpdateFilterView();
    if (refresh && collectionController && category) {
        collectionController->ApplySortFilter(sortFilterData, *category, sorts, filter);
    }
}

void UpgradeablesCollectionController::UpdateFilterView() {
    if (!sortFilterData) {
        return;
    }
    const int count = static_cast<int>(sortFilterData->GetFilterKeys().size()) +
                      CountTagValues(sortFilterData->SelectedTags);
    bool hasUndo = GetSortFilterCache().Count() >= 2;
    // During a selection, undo is offered only if the entry before names the same set, so a step
    // back does not move an open selection to another set. A missing entry counts as one without a
    // set.
    if (hasUndo && IsSelecting()) {
        const auto previous = GetSortFilterCache().GetPrevious();
        hasUndo = (previous ? previous->setId : QString()) == sortFilterData->SelectedSetId;
    }
    view->UpdateFilterView(sortFilterData->SelectedSetId, count, hasUndo);
}

void UpgradeablesCollectionController::InitSortFilterData(bool refresh) {
    QString setId;
    QString variantId;
    int categoryKey = DefaultCategoryKey;
    int sortKey = DefaultSortKey;
    QList<int> filterKeys;
    std::optional<TagSelections> tags;
    LoadSortFilterData(setId, variantId, categoryKey, sortKey, filterKeys, tags);
    // Both members describe one set, so they are dropped when the loaded set differs from the one
    // shown. This has to come before GenerateSortFilterData, which copies upgradeFilters into the
    // new object.
    if (!sortFilterData || setId != sortFilterData->SelectedSetId) {
        setInfo.reset();
        upgradeFilters.reset();
    }
    RefreshSortFilter(GenerateSortFilterData(setId, variantId, categoryKey, sortKey, filterKeys, tags), false,
                      refresh);
}

void UpgradeablesCollectionController::OnSortFilterChangeSelected(
    const std::shared_ptr<UpgradeablesSortFilterData>& next) {
    RefreshSortFilter(next, true, true);
    TrackSortFilterChanged("upgrades.sort_filter");
}

bool UpgradeablesCollectionController::TryUndoSortFilter() {
    // The newest entry is the state on screen, so removing it makes the one before it the most
    // recent. That one is then loaded without being saved, as a save would add a new step to the
    // history.
    if (!GetSortFilterCache().RemoveTheMostRecent()) {
        return false;
    }
    InitSortFilterData(true);
    TrackSortFilterChanged("upgrades.undo");
    return true;
}

void UpgradeablesCollectionController::TrackSortFilterChanged(const QString& eventKey) {
    if (!sortFilterData) {
        return;
    }
    AnalyticsMetadata existing;
    if (sortFilterData->SelectedTags) {
        for (const auto& [key, values] : *sortFilterData->SelectedTags) {
            existing.Set(key, values.join(';'));
        }
    }
    QStringList filterKeys;
    for (const int key : sortFilterData->GetFilterKeys()) {
        filterKeys.append(QString::number(key));
    }
    AnalyticsMetadata metadata;
    metadata.Set("upgrade_mode", IsSelecting() ? ModeName(upgradingType) : QString());
    metadata.Set("filter_keys", filterKeys.isEmpty() ? Value() : Value(filterKeys.join(';')));
    metadata.Set("sorted_by", QString::number(sortFilterData->SortIndex()));
    metadata.Set("set_id", sortFilterData->SelectedSetId);
    metadata.Set("variant_id", sortFilterData->SelectedVariantId);
    metadata.Set("sort_filter_version", QString::number(SortFilterDataVersion));
    AnalyticsManager::ImmediateTrackEventMetadata(eventKey, existing, metadata);
}

// The set and its balance

void UpgradeablesCollectionController::CancelFetchSetInfo() {
    // Cancelling the source does not complete the result, so that is settled with null as well;
    // InitSelectionAsync may be waiting for it. A result that was set before stays as it is.
    if (setInfoCancellation && !setInfoCancellation->IsCancelled()) {
        setInfoCancellation->Cancel();
    }
    if (setInfoResult) {
        setInfoResult->TrySetResult(nullptr);
    }
}

// Loads the set and its token balance side by side. The id is taken by value because the coroutine
// goes on after its caller has returned, when a reference could point to a text that is gone.
Task<> UpgradeablesCollectionController::FetchSetInfoAsync(QString setId) {
    CancelFetchSetInfo();
    if (setId.isEmpty()) {
        co_return;
    }
    const CancellationSource source;
    const TaskCompletionSource<UpgradeableSetInfoPtr> pending;
    // A later fetch replaces both members, so this run keeps source and pending as locals and
    // tests its own source. That relies on the copies in the members sharing their state with the
    // locals.
    setInfoCancellation = source;
    setInfoResult = pending;
    const auto manager = FusionManager::Instance();
    if (!manager) {
        pending.TrySetResult(nullptr);
        co_return;
    }
    ValueMap byId{{"collection_id", setId}};
    Task<Fusion::FusionService::Result<std::optional<Fusion::FusionService::UpgradeableSetsPage>>> setsTask =
        manager->GetUpgradeableSetsAsync(1, 0, QString(), {}, byId, source.Token());
    Task<Fusion::FusionService::Result<int>> tokensTask = manager->GetSetTokensAsync(setId, source.Token());
    // Whichever answer comes first ends this wait, so a quick balance can be shown before the set
    // arrives without holding up the set.
    co_await WhenAny(setsTask, tokensTask);
    if (source.IsCancelled()) {
        co_return;
    }
    if (tokensTask.IsCompleted()) {
        const auto tokens = co_await tokensTask;
        if (tokens.Code == GeneralResponseCode::SUCCESS && tokens.Data >= 0) {
            view->SetSetTokenCount(tokens.Data);
        }
    }
    const auto sets = co_await setsTask;
    if (source.IsCancelled()) {
        co_return;
    }
    UpgradeableSetInfoPtr found;
    if (sets.Data) {
        for (const UpgradeableSetInfoPtr& set : sets.Data->sets) {
            if (set && set->Id() == setId) {
                found = set;
                break;
            }
        }
    }
    // The answer is applied to the page only if the page still wants it: no set has been put in
    // place meanwhile, no selection is open and the filter still names this set. Otherwise it goes
    // just to the code awaiting pending.
    if (!setInfo && !IsSelecting() && sets.Code == GeneralResponseCode::SUCCESS && sortFilterData &&
        sortFilterData->SelectedSetId == setId) {
        if (found) {
            // Assigned before pending is settled, so code resumed by the result already finds the
            // set in place.
            setInfo = found;
            ShowBrowsingOrSelectingLayout(false);
            pending.TrySetResult(found);
            co_return;
        }
        // Waiting code is released before the wait for the balance, as it needs only the set.
        pending.TrySetResult(nullptr);
        const auto tokens = co_await tokensTask;
        if (!source.IsCancelled() && tokens.Code == GeneralResponseCode::SUCCESS && tokens.Data >= 0 &&
            view) {
            view->SetSetTokenCount(tokens.Data);
        }
        co_return;
    }
    pending.TrySetResult(found);
}

// Selection

void UpgradeablesCollectionController::ResetSelection() {
    if (selectionResult) {
        // The member is emptied before the task is settled, so code that resumes from it finds no
        // pending result and can start a new selection.
        const TaskCompletionSource<SelectionResult> pending = *std::exchange(selectionResult, {});
        pending.TrySetResult(SelectionResult::Cancelled());
    }
    view->Reset();
}

CollectibleSelection UpgradeablesCollectionController::CurrentSelection() const {
    if (!IsSelecting() || !collectibleDataController->selectionController) {
        return {};
    }
    return ToCards(collectibleDataController->selectionController->GetSelectedModels());
}

int UpgradeablesCollectionController::SelectedCount() const {
    return IsSelecting() && collectibleDataController->selectionController
               ? collectibleDataController->selectionController->GetSelectedCount()
               : 0;
}

void UpgradeablesCollectionController::SetSelectedItems(const CollectibleSelection& items) {
    if (!data) {
        VELog::LogError(Format("{0} in not initialized", ClassName()));
        return;
    }
    if (IsSelecting() && collectibleDataController->selectionController) {
        collectibleDataController->selectionController->SetSelectionCounts(data->SelectCount, ToItems(items));
    }
}

void UpgradeablesCollectionController::SetBlockedItems(const StringMap<int>& items) {
    if (!data) {
        VELog::LogError(Format("{0} in not initialized", ClassName()));
        return;
    }
    // Takes effect on cards created after this call, since OnCollectibleCreated reads the list;
    // cards already in the grid are not updated here.
    data->BlockedCollectibles = items;
}

void UpgradeablesCollectionController::RemoveItem(const QString& collectibleId) {
    if (IsSelecting() && !collectibleId.isEmpty() && collectibleDataController->selectionController) {
        // Takes off one copy and not the whole card: with 3 selected, 2 remain.
        collectibleDataController->selectionController->ApplySelectionChange(collectibleId, -1);
    }
}

void UpgradeablesCollectionController::SetMaxCount(std::optional<int> count) {
    if (!data || data->SelectCount == count) {
        return;
    }
    // The limit is held twice, here for the view and for selecting all, and in the selection
    // controller, so both have to be updated.
    data->SelectCount = count;
    if (IsSelecting() && collectibleDataController->selectionController) {
        collectibleDataController->selectionController->RefreshMaxCount(count);
    }
}

// False means that the tap was not handled here. During a selection that is the answer at once,
// which leaves the tap to whatever the caller does with an unhandled one.
Task<bool> UpgradeablesCollectionController::OnCollectibleTapped(Ref<CollectibleController> card) {
    if (!card || IsSelecting()) {
        co_return false;
    }
    const bool handled = co_await view->OnCollectibleTapped(
        card, {this, [this](UpgradingType type, CollectibleModelPtr model) -> Task<> {
                   // A card without an association gives an empty set id, which InitSelectionAsync
                   // answers with an error popup.
                   const std::shared_ptr<UpgradeAssociation> association = model->GetUpgradeAssociation();
                   return InitSelectionAsync(association ? association->SetId : QString(), type, model,
                                             std::nullopt);
               }});
    if (!handled) {
        // The card is tested again because it may have gone while the view was handling the tap.
        const auto model = std::dynamic_pointer_cast<CollectibleModel>(card ? card->GetModel() : nullptr);
        TrackMenu("upgrades.collectible_info.clicked", model);
    }
    co_return handled;
}

// Tries the nearest source first: the set already held, then a fetch already under way for the
// same set, then a request of its own. Each way leads to InitSelection, except after an empty id,
// a cancellation, a missing manager or a failed request.
Task<> UpgradeablesCollectionController::InitSelectionAsync(QString setId, UpgradingType type,
                                                            CollectibleModelPtr card,
                                                            std::optional<CancellationToken> token) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const auto showError = [&popups](const QString& message) {
        if (popups) {
            popups->ShowError(I2Loc::Get("Common/Error"), QString(), message);
        }
    };
    if (setId.isEmpty()) {
        showError(ClassName() + " failed to get set");
        co_return;
    }
    if (setInfo && setInfo->Id() == setId) {
        InitSelection(type, card, token);
        co_return;
    }
    std::optional<LoadingGuard> loading = LoadingManager::ShowFullScreenLoadingScreen();
    // Joins the running fetch instead of sending a second request. CancelFetchSetInfo settles that
    // result with null, so a fetch cancelled during the wait leads on to the request below.
    if (sortFilterData && setId == sortFilterData->SelectedSetId && setInfoResult &&
        !setInfoResult->IsCompleted() && setInfoCancellation && !setInfoCancellation->IsCancelled()) {
        const UpgradeableSetInfoPtr fetched = co_await setInfoResult->GetTask();
        if (token && token->IsCancelled()) {
            co_return;
        }
        if (fetched && fetched->Id() == setId && !setInfo) {
            setInfo = fetched;
        }
    }
    if (setInfo && setInfo->Id() == setId) {
        // The loading screen is released before the selection opens; the guard would otherwise
        // last until the coroutine ends.
        loading.reset();
        InitSelection(type, card, token);
        co_return;
    }
    const auto manager = FusionManager::Instance();
    if (!manager) {
        co_return;
    }
    const auto sets = co_await manager->GetUpgradeableSetsAsync(1, 0, QString(), {},
                                                                ValueMap{{"collection_id", setId}}, token);
    loading.reset();
    if (token && token->IsCancelled()) {
        co_return;
    }
    if (sets.Code == GeneralResponseCode::SUCCESS) {
        UpgradeableSetInfoPtr found;
        if (sets.Data) {
            for (const UpgradeableSetInfoPtr& set : sets.Data->sets) {
                if (set && set->Id() == setId) {
                    found = set;
                }
            }
        }
        if (found) {
            CancelFetchSetInfo();
            setInfo = found;
        } else {
            showError(ClassName() + " failed to get info for set with ID = '" + setId + "'");
        }
        InitSelection(type, card, token);
        co_return;
    }
    if (sets.Code == GeneralResponseCode::CANCELLED) {
        co_return;
    }
    showError(Format("{0} failed to get set because of an error: [{1}]<#818181> - {2}", ClassName(),
                     EnumName(sets.Code), sets.Error));
}

void UpgradeablesCollectionController::InitSelection(UpgradingType type, const CollectibleModelPtr& card,
                                                     std::optional<CancellationToken> token) {
    // SelectCollectiblesAsync below reaches code that reads this member for the filter and the
    // layout, so it has to be set before that call.
    upgradingType = type;
    auto input = std::make_shared<Collection::CollectiblesSelectionDataBase>();
    input->InitializationData = GenerateCollectionInitializationData(CollectionMode);
    if (card) {
        input->SelectedCollectibles = CollectibleSelection{{card, 1}};
    }
    input->CancellationToken = token;
    input->SelectCount = LimitFor(type);
    const std::shared_ptr<UpgradeAssociation> association = card ? card->GetUpgradeAssociation() : nullptr;
    // A card of another set or wave moves the filter to its own, so the grid offers cards that go
    // with it. With set A chosen and a card of set B given, the filter changes to B and is saved;
    // a card without an association leaves it alone.
    if (association && sortFilterData &&
        (association->SetId != sortFilterData->SelectedSetId ||
         association->VariantId != sortFilterData->SelectedVariantId)) {
        // Set data that already describes the card's set is kept, as when InitSelectionAsync has
        // just loaded it; data of another set is dropped, or the layout would show the wrong one.
        if (association->SetId != sortFilterData->SelectedSetId &&
            (!setInfo || setInfo->Id() != association->SetId)) {
            setInfo.reset();
        }
        sortFilterData->SelectedSetId = association->SetId;
        sortFilterData->SelectedVariantId = association->VariantId;
        // The grid is not refreshed here because SelectCollectiblesAsync rebuilds it.
        RefreshSortFilter(sortFilterData, true, false);
    }
    // Not awaited, because the task ends only with the selection, while the menu event below is to
    // be tracked as it opens.
    SelectCollectiblesAsync(input, false);
    TrackMenu(type == UpgradingType::BURN ? "upgrades.burn.clicked" : "upgrades.upgrade.clicked", card);
}

// Starts a selection and returns a task that stays open until ResetSelection settles it as
// cancelled. That also happens after cards were upgraded or burned, as OnUpgradingComplete handles
// their outcome on its own. A selection still open is settled first, so at most one result is
// pending at a time.
Task<UpgradeablesCollectionController::SelectionResult>
UpgradeablesCollectionController::SelectCollectiblesAsync(
    std::shared_ptr<Collection::CollectiblesSelectionDataBase> input, bool /*forceRefresh*/) {
    ResetSelection();
    const TaskCompletionSource<SelectionResult> pending;
    selectionResult = pending;
    selectionCancellation = {};
    if (input && input->CancellationToken) {
        selectionCancellation = input->CancellationToken->Register(OwnedCallback<>(this, [this, pending] {
            // The callback may outlast its selection, so it compares the result it was registered
            // for with the current one; a late cancellation of an earlier selection then leaves
            // the present one alone.
            if (selectionResult == pending && !pending.IsCompleted()) {
                CancelSelection(true);
            }
        }));
    }
    data = input;
    SetActive(true);
    if (IsSelecting() && collectibleDataController->selectionController) {
        // A selection controller can come from the caller and live on, so the listeners are taken
        // off the old one; otherwise its changes would still reach this page.
        collectibleDataController->selectionController->OnSelectionChanged.RemoveAll(this);
        collectibleDataController->selectionController->OnItemCountChanged.RemoveAll(this);
    }
    collectibleDataController =
        CollectibleDataController{std::make_shared<CollectibleInstanceController>(), {}};
    const CollectibleSelection start =
        data && data->SelectedCollectibles ? *data->SelectedCollectibles : CollectibleSelection();
    if (data && data->SelectionController) {
        // The starting cards are set before the listeners are attached, so setting them does not
        // call the handlers below; OnSelectionCountsChanged is called by hand further down to
        // report the start.
        collectibleDataController->selectionController = data->SelectionController;
        collectibleDataController->selectionController->SetSelectionCounts(data->SelectCount, ToItems(start));
    } else {
        collectibleDataController->selectionController =
            std::make_shared<CollectibleSelectionController>(data ? data->SelectCount : std::nullopt, start);
    }
    const auto selection = collectibleDataController->selectionController;
    selection->OnSelectionChanged.Add(
        this, [this](QString, DisplayableItems::DisplayableItemModelPtr item, int count, int total) {
            OnSelectionCountsChanged(total);
            if (data) {
                data->OnCollectibleSelectionChanged(std::dynamic_pointer_cast<CollectibleModel>(item), count,
                                                    total);
            }
        });
    selection->OnItemCountChanged.Add(
        this, [this](DisplayableItems::DisplayableItemModelPtr item, int change) {
            OnItemCountChanged.Raise(std::dynamic_pointer_cast<CollectibleModel>(item), change);
        });
    if (data) {
        // Generated again because the result depends on the mode: the new
        // collectibleDataController is in place now, so the selection layer and the shared
        // controllers are included.
        data->InitializationData = GenerateCollectionInitializationData(CollectionMode);
    }
    RebuildGrid();
    OnSelectionCountsChanged(Collection::TotalCount(start));
    SetSelectionModeActive(true);
    co_return co_await pending.GetTask();
}

void UpgradeablesCollectionController::OnSelectionCountsChanged(int total) {
    const CollectibleSelection selected = CurrentSelection();
    view->UpdateSelection(upgradingType, selected, total, data ? data->SelectCount : std::nullopt,
                          TokenBalance());
    if (data) {
        data->OnSelectionChanged(std::optional(selected));
    }
    OnSelectionChanged.Raise(std::optional(selected));
}

// The filter depends on the mode, as an upgrade leaves out final cards, so it is worked out again
// before the layout changes. collectibleDataController has to be set or cleared before this call.
// Nothing is saved, so switching modes adds no step for undo.
void UpgradeablesCollectionController::SetSelectionModeActive(bool active) {
    if (sortFilterData) {
        RefreshSortFilter(sortFilterData, false, true);
    }
    ShowBrowsingOrSelectingLayout(active);
}

void UpgradeablesCollectionController::ShowBrowsingOrSelectingLayout(bool active) {
    // Without loaded set data the view gets the set id alone; FetchSetInfoAsync calls this again
    // once it has put the set in place.
    if (setInfo) {
        view->SetSelectionModeActive(active, upgradingType, setInfo);
    } else {
        view->SetSelectionModeActive(active, upgradingType,
                                     sortFilterData ? sortFilterData->SelectedSetId : QString());
    }
    if (active) {
        view->UpdateSelection(upgradingType, CurrentSelection(), SelectedCount(),
                              data ? data->SelectCount : std::nullopt, TokenBalance());
    }
}

Task<> UpgradeablesCollectionController::OnSelectAllButtonClicked() {
    if (!IsSelecting() || !collectionController || !collectibleDataController->selectionController) {
        co_return;
    }
    const auto selection = collectibleDataController->selectionController;
    const std::optional<int> limit = data ? data->SelectCount : std::nullopt;
    // A limit below 1 counts as no limit.
    const bool limited = limit && *limit >= 1;
    const int before = selection->GetSelectedCount();
    if (limited && before >= *limit) {
        co_return;
    }
    int running = before;
    CollectibleSelection additions;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        // At most 500 grid positions are read, those skipped included, which bounds the waits that
        // one click can cause. A null card is taken as the end of the grid.
        for (int index = 0; index < 500; ++index) {
            if (limited && running >= *limit) {
                break;
            }
            const CollectibleModelPtr card = co_await collectionController->GetCollectibleModelAtIndex(index);
            if (!card) {
                break;
            }
            const std::optional<int> already = selection->GetSelectedCount(card->Id());
            const int owned = card->OwnedCount();
            if (already && *already >= owned) {
                continue;
            }
            int add = owned - already.value_or(0);
            // Only the room that is left is filled: with a limit of 20, a running total of 18 and
            // a card owned 5 times of which 1 is selected, 4 could be added and 2 are.
            if (limited) {
                add = std::min(add, *limit - running);
            }
            if (add <= 0) {
                continue;
            }
            additions.append({card, add});
            running += add;
        }
    }
    // IsSelecting is asked again because the selection may have been closed while the cards were
    // loading.
    if (additions.isEmpty() || !IsSelecting()) {
        co_return;
    }
    // The list set below becomes the whole selection, so what was selected before has to be merged
    // in. A card selected once with 4 more to add is set to 5; a selected card that got no
    // addition is appended with its old count.
    for (const auto& [card, count] : CurrentSelection()) {
        const auto entry = std::find_if(additions.begin(), additions.end(),
                                        [&](const auto& added) { return added.first->Id() == card->Id(); });
        if (entry != additions.end()) {
            entry->second += count;
        } else {
            additions.append({card, count});
        }
    }
    selection->SetSelectionCounts(ToItems(additions));
}

void UpgradeablesCollectionController::OnDeselectAllButtonClicked() {
    // SelectedCount gives 0 without a selection controller, so this test also covers the pointer
    // used below.
    if (IsSelecting() && SelectedCount() >= 1) {
        collectibleDataController->selectionController->SetSelectionCounts(
            DisplayableItems::DisplayableItemSelectionController::Selection());
    }
}

void UpgradeablesCollectionController::OnCancelSelectionClicked() {
    if (IsSelecting()) {
        CancelSelection(false);
    }
}

// Without force it only asks, and confirming calls it again with force; with no popup manager to
// ask through, the selection simply stays open.
void UpgradeablesCollectionController::CancelSelection(bool force) {
    if (!force) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->Instantiate(I2Loc::Get("CuratedCollections/MSG_SURE_TO_CANCEL_CHANGES"), std::nullopt,
                                I2Loc::Get("Common/Confirm"), I2Loc::Get("Common/Cancel"),
                                PopupCallback(this, [this] { CancelSelection(true); }),
                                PopupCallback(this, [] {}));
        }
        return;
    }
    // The order matters: the pending result is settled first, then the listeners are removed while
    // the controller can still be reached, and only then is the member cleared, so that the
    // refresh and the rebuild below work in browsing mode.
    ResetSelection();
    if (IsSelecting() && collectibleDataController->selectionController) {
        collectibleDataController->selectionController->OnSelectionChanged.RemoveAll(this);
        collectibleDataController->selectionController->OnItemCountChanged.RemoveAll(this);
    }
    collectibleDataController.reset();
    SetSelectionModeActive(false);
    RebuildGrid();
}

// True means that the page may be left. The user is asked only when at least one card is selected,
// and without a popup manager the answer is true.
Task<bool> UpgradeablesCollectionController::TryHaltAsync() {
    if (!IsSelecting() || SelectedCount() < 1) {
        co_return true;
    }
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return true;
    }
    // Both callbacks hold their own copy, so the answer can still be given after this coroutine
    // has been suspended; the first click decides, as TrySetResult has no effect on a settled
    // task.
    const TaskCompletionSource<bool> answer;
    popups->Instantiate(I2Loc::Get("Upgrades/MSG_SURE_TO_LEAVE_PAGE"), std::nullopt, I2Loc::Get("Common/Yes"),
                        I2Loc::Get("Common/No"), PopupCallback(this, [answer] { answer.TrySetResult(true); }),
                        PopupCallback(this, [answer] { answer.TrySetResult(false); }));
    co_return co_await answer.GetTask();
}

void UpgradeablesCollectionController::InitUpgrading(UpgradingType type) {
    if (!upgradingController || !IsSelecting()) {
        return;
    }
    auto popup = std::make_shared<UpgradingPopupData>();
    popup->UpgradingType = type;
    popup->CollectibleModels = Collection::Flatten(CurrentSelection());
    popup->SelectCount = data ? data->SelectCount : std::nullopt;
    popup->TokenColor = setInfo ? setInfo->TokenColor() : Color::White();
    popup->TokenIconUrl = setInfo ? setInfo->ImageUrl() : QString();
    popup->PreviewModes = {ViewMode::GRID};
    popup->CollectibleDataController = *collectibleDataController;
    popup->CollectibleDetailMode = CollectibleDetail::CollectibleDetailModeData::Fusion;
    auto creation = std::make_shared<CollectibleCreationData>();
    creation->LayerTypes = {LayerType::Parallel, LayerType::Type, LayerType::Upgrade};
    popup->CollectibleCreationData = creation;
    popup->AllowClose = true;
    popup->OnComplete = OwnedCallback<const UpgradingPopupResult&, GeneralResponseCode, const QString&>(
        this, [this, type](const UpgradingPopupResult& result, GeneralResponseCode, const QString&) {
            OnUpgradingComplete(type, result);
        });
    upgradingController->Show(popup);
}

void UpgradeablesCollectionController::OnUpgradingComplete(UpgradingType type,
                                                           const UpgradingPopupResult& result) {
    // No cards means that nothing was upgraded or burned, so the selection stays open.
    if (result.Collectibles.isEmpty()) {
        return;
    }
    // The held balance is adjusted without asking the server: an upgrade takes tokens and a burn
    // adds them, so 100 with 30 becomes 70 or 130, and the result is kept from going below 0. This
    // comes before CancelSelection, which passes setInfo to the view.
    if (setInfo) {
        const int balance = type == UpgradingType::UPGRADE ? setInfo->TokenCount() - result.Tokens
                                                           : setInfo->TokenCount() + result.Tokens;
        setInfo->SetTokenCount(std::max(balance, 0));
    }
    CancelSelection(true);
    StringMap<int> counts;
    // Counts are summed per id, so a card listed twice becomes one entry: 1 and 2 give 3.
    for (const auto& [card, count] : result.Collectibles) {
        counts.Set(card->Id(), counts.Get(card->Id()) + count);
    }
    AnalyticsMetadata metadata;
    metadata.Set("collectible_id_list", ToJson(counts));
    metadata.Set("set_id", sortFilterData ? sortFilterData->SelectedSetId : QString());
    metadata.Set("variant_id", sortFilterData ? sortFilterData->SelectedVariantId : QString());
    AnalyticsManager::ImmediateTrackEventMetadata(
        type == UpgradingType::UPGRADE ? "upgrades.upgraded" : "upgrades.burned", metadata);
}

void UpgradeablesCollectionController::OnCollectibleCreated(const Ref<CollectibleController>& card) {
    if (!card || !card->GetModel() || !data) {
        return;
    }
    DisplayableItems::BlockIfUnavailable(
        card, data->BlockedCollectibles, data->MaxInstanceCount,
        data->InitializationData ? data->InitializationData->collectibleCreationData : nullptr);
}

void UpgradeablesCollectionController::TrackMenu(const QString& eventKey,
                                                 const CollectibleModelPtr& card) const {
    AnalyticsMetadata metadata;
    metadata.Set("set_id", sortFilterData ? sortFilterData->SelectedSetId : QString());
    metadata.Set("variant_id", sortFilterData ? sortFilterData->SelectedVariantId : QString());
    metadata.Set("collectible_id", card ? card->Id() : QString());
    AnalyticsManager::ImmediateTrackEventMetadata(eventKey, metadata);
}

// The popups

void UpgradeablesCollectionController::OnSortFilterButtonClicked() {
    if (!sortFilterPopup || !sortFilterData) {
        return;
    }
    auto popup = std::make_shared<UpgradeablesSortFilterPopupData>();
    popup->SortFilterData = sortFilterData;
    // The set named by the filter goes first; the loaded set is used only when the filter names
    // none.
    popup->SetId = !sortFilterData->SelectedSetId.isEmpty() ? sortFilterData->SelectedSetId
                                                            : (setInfo ? setInfo->Id() : QString());
    popup->SetInfo = setInfo;
    popup->VariantId = !sortFilterData->SelectedVariantId.isEmpty()
                           ? sortFilterData->SelectedVariantId
                           : (setInfo ? setInfo->VariantId() : QString());
    popup->OnClearCallback = {
        this, [](UpgradeablesSortFilterData& cleared) { return ClearSortFilterData(&cleared); }};
    popup->AllowClose = true;
    popup->ForceCloseAnimation = true;
    popup->OnComplete =
        OwnedCallback<const UpgradeablesSortFilterPopupResult&, UpgradeablesSortFilterPopupResponseCode,
                      const QString&>(this, [this](const UpgradeablesSortFilterPopupResult& result,
                                                   UpgradeablesSortFilterPopupResponseCode code,
                                                   const QString&) { OnSortFilterComplete(result, code); });
    sortFilterPopup->Show(popup);
}

void UpgradeablesCollectionController::OnSortFilterComplete(const UpgradeablesSortFilterPopupResult& result,
                                                            UpgradeablesSortFilterPopupResponseCode code) {
    const QString selectedSetId = sortFilterData ? sortFilterData->SelectedSetId : QString();
    // Data that the popup brings back is kept whatever the response code, which spares loading it
    // again. The ids are compared so that data of another set is not taken over.
    if (!setInfo && result.SetInfo && !selectedSetId.isEmpty() && result.SetInfo->Id() == selectedSetId) {
        setInfo = result.SetInfo;
    }
    if (!upgradeFilters && result.UpgradeFilters && setInfo && result.SetInfo &&
        setInfo->Id() == result.SetInfo->Id()) {
        upgradeFilters = result.UpgradeFilters;
    }
    // This response leads from the popup to the set picker, and the choices made in the popup are
    // not applied.
    if (code == UpgradeablesSortFilterPopupResponseCode::SELECT_SET_CLICKED) {
        OnSetsButtonClicked();
        return;
    }
    if (code != UpgradeablesSortFilterPopupResponseCode::SUCCESS || !result.SortFilterData) {
        return;
    }
    const std::shared_ptr<UpgradeablesSortFilterData> chosen = result.SortFilterData;
    // The selected tags are built anew from the active options, so a tag switched off in the popup
    // does not linger. The optional stays empty when nothing is active, and a tag whose block is
    // absent or null is left out.
    chosen->SelectedTags.reset();
    for (const QString& key : TagKeys) {
        const CustomBlockPtr* block = chosen->Tags().Find(key);
        if (!block || !*block) {
            continue;
        }
        QStringList values;
        for (const CustomOptionPtr& option : (*block)->Options) {
            if (option->Active) {
                values.append(option->Meta);
            }
        }
        if (!values.isEmpty()) {
            if (!chosen->SelectedTags) {
                chosen->SelectedTags.emplace();
            }
            chosen->SelectedTags->Set(key, values);
        }
    }
    upgradeFilters = chosen->UpgradeFilters;
    OnSortFilterChangeSelected(chosen);
}

void UpgradeablesCollectionController::OnSetsButtonClicked() {
    if (!setSelectionPopup || !sortFilterData) {
        return;
    }
    auto popup = std::make_shared<UpgradeableSetSelectionPopupData>();
    popup->SelectedSetId = sortFilterData->SelectedSetId;
    popup->SelectedVariantId = sortFilterData->SelectedVariantId;
    popup->AllowClose = true;
    popup->ForceCloseAnimation = true;
    popup->OnComplete = OwnedCallback<const UpgradeableSetInfoPtr&, GeneralResponseCode, const QString&>(
        this, [this](const UpgradeableSetInfoPtr& set, GeneralResponseCode code, const QString&) {
            OnSetSelected(set, code);
        });
    setSelectionPopup->Show(popup);
}

// A null set together with SUCCESS stands for no set: the ids in the filter are cleared, and
// GenerateFilter then adds no condition on the set.
Task<> UpgradeablesCollectionController::OnSetSelected(UpgradeableSetInfoPtr set, GeneralResponseCode code) {
    if (!sortFilterData) {
        co_return;
    }
    if (code != GeneralResponseCode::SUCCESS) {
        // A picker closed without a choice can still bring the data of the set already in the
        // filter, which is kept if none was loaded.
        if (!setInfo && set && !sortFilterData->SelectedSetId.isEmpty() &&
            set->Id() == sortFilterData->SelectedSetId) {
            setInfo = set;
        }
        co_return;
    }
    CancelFetchSetInfo();
    std::optional<TagSelections> tags = sortFilterData->SelectedTags;
    // Ranks 1 and 2 are carried over unchecked, so the wave's configuration is fetched only for
    // higher ones. HighestRank gives -1 without tags, so tags holds a value wherever the block
    // below uses it.
    if (set && !set->VariantId().isEmpty() && HighestRank(tags) > 2) {
        std::pair<UpgradeFiltersModelPtr, QString> answer;
        {
            const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
            // The grid reloads with the ranks the wave has; until it does, it shows that it is loading.
            if (const Ref<Collection::CollectionController> grid = Grid()) {
                grid->ShowLoadingScreen();
            }
            answer = co_await Sets::SetCollectionManager::GetGroupedSetVariantConfigAsync(set->VariantId());
        }
        if (!answer.first) {
            VELog::LogError(
                answer.second.isEmpty()
                    ? QStringLiteral("Failed to fetch set variant config because of an unknown error")
                    : answer.second);
            if (const Ref<PopupManager> popups = PopupManager::Instance()) {
                popups->DisplayServerErrorPopup();
            }
            co_return;
        }
        const auto levels = answer.first->Levels();
        // The list of levels does not include the first rank, hence the + 1: 3 levels make 4
        // ranks, so of 2, 3 and 5 chosen, 5 is dropped. Without a list, 2 ranks are assumed.
        const int levelCount = levels ? static_cast<int>(levels->size()) + 1 : 2;
        QStringList ranks = TagValues(tags, RanksTagKey);
        ranks.removeIf([levelCount](const QString& rank) { return rank.toInt() > levelCount; });
        if (ranks.isEmpty()) {
            tags->Remove(RanksTagKey);
        } else {
            tags->Set(RanksTagKey, ranks);
        }
    }
    setInfo = set;
    upgradeFilters.reset();
    sortFilterData->SelectedSetId = set ? set->Id() : QString();
    sortFilterData->SelectedVariantId = set ? set->VariantId() : QString();
    sortFilterData->UpgradeFilters = nullptr;
    if (tags) {
        for (const QString& key : tags->Keys()) {
            // Of the tags only the ranks outlive a change of set; player and level values chosen
            // for the set before are dropped.
            if (key != RanksTagKey) {
                tags->Remove(key);
            }
        }
    }
    sortFilterData->SelectedTags = tags;
    // The option blocks have to go with their values, or OnSortFilterComplete could read the old
    // options back into SelectedTags.
    for (const QString& key : sortFilterData->Tags().Keys()) {
        if (key != RanksTagKey) {
            sortFilterData->RemoveTags(key);
        }
    }
    ShowBrowsingOrSelectingLayout(IsSelecting());
    // Saves the edited object, so the change of set is a step that undo can take back, and reloads
    // the grid with the new filter.
    OnSortFilterChangeSelected(sortFilterData);
}

} // namespace Vexlin::Upgradeables
