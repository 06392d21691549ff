/*
 * Runs the upgrades sort and filter popup: the view edits a modified copy beside the original, and
 * the controller loads the set's name and upgrade configuration and reports the outcome. ShowAsync
 * shows the choices first, then fills in the tag blocks through InitSetFilters, at once or after a
 * load. BuildTags turns the configuration into option blocks, the scene's toggles write back into
 * the modified copy, and ApplyConditions locks blocks whose conditions fail. On closing,
 * OnCloseSelected compares the two copies to choose between success and cancelled. Loads share one
 * cancellation source, which a new showing, closing or destruction cancels.
 */
#include "features/fusion/presentation/upgrades/UpgradeablesSortFilterPopupController.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Combinators.h"
#include "engine/typography/TextItem.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/layout/frame/ToggleBlock.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/trays/FloatingPopupController.h"
#include "ui/widgets/buttons/ComplexToggle.h"
#include "ui/widgets/text/LinkOpener.h"

#include <QColor>

namespace Vexlin::Upgradeables {

using namespace SortFilter;
using Collectibles::UpgradeFiltersData;
using Collectibles::UpgradeFiltersModelPtr;
using Sets::SetCollectionManager;

namespace {

// Block keys shared by Tags, SelectedTags and the scene's tag blocks. The level blocks use "l2" to
// "l5", built in BuildTags.
constexpr auto RanksKey = "r";
constexpr auto PlayersKey = "p";

/// The titles of the level blocks that the configuration leaves unnamed.
const QHash<int, QString> LevelTitles{
    {2, "Upgrades/BORDER"}, {3, "Upgrades/NAMETEMPLATES"}, {4, "Upgrades/STICKERS"}, {5, "Upgrades/VFX"}};

// The option ids chosen earlier for one block; an empty list when nothing has been stored, so the
// block starts with its options off.
QStringList Chosen(const UpgradeablesSortFilterData& data, const QString& key) {
    return data.SelectedTags ? data.SelectedTags->Get(key) : QStringList();
}

/// The tag blocks of the upgrade configuration, as the options chosen in `data` leave them.
StringMap<CustomBlockPtr> BuildTags(const UpgradeablesSortFilterData& data,
                                    const UpgradeFiltersModelPtr& filters) {
    StringMap<CustomBlockPtr> tags;
    const auto levels = filters ? filters->Levels() : std::nullopt;
    // There is one rank more than there are configured levels, since the first rank has no level
    // of its own: four levels give ranks 1 to 5. Without levels the count is also 5.
    const int rankCount = levels && !levels->isEmpty() ? static_cast<int>(levels->size()) + 1 : 5;
    auto ranks = std::make_shared<CustomBlockData>();
    ranks->Title = I2Loc::Get("Upgrades/RANK");
    // Makes the ranks exclusive: OnTagChanged switches the other ranks off when one is switched
    // on.
    ranks->AllowSwitchMultiple = false;
    for (int rank = 1; rank <= rankCount; ++rank) {
        const QString text = QString::number(rank);
        // A rank option's key is the rank itself, not its position, because HasActiveOption
        // compares the values in the scene's conditions with this key. Rank 3 sits at position 2
        // but has key 3, and its id in SelectedTags is "3".
        ranks->Options.append(std::make_shared<CustomOptionData>(
            rank, text, Chosen(data, RanksKey).contains(text), true, text));
    }
    tags.Set(RanksKey, ranks);
    const auto subjects = filters ? filters->BaseSubjects() : std::nullopt;
    // With no subjects the block is left out altogether, which makes ReplaceTags drop an older
    // players block together with its choices.
    if (subjects && !subjects->isEmpty()) {
        auto players = std::make_shared<CustomBlockData>();
        players->Title = I2Loc::Get("Upgrades/PLAYERS");
        for (int position = 0; position < subjects->size(); ++position) {
            const UpgradeFiltersData::Subject& subject = (*subjects)[position];
            players->Options.append(std::make_shared<CustomOptionData>(
                position, subject.SubjectName, Chosen(data, PlayersKey).contains(subject.SubjectId), false,
                subject.SubjectId));
        }
        tags.Set(PlayersKey, players);
    }
    // Level 1 gets no block even if the configuration lists it. A level that is missing or has no
    // options is skipped, so its scene block ends up hidden in BuildTagBlocks.
    for (int level = 2; level <= 5; ++level) {
        const QString key = QString("l%1").arg(level);
        const UpgradeFiltersData::Level* found = nullptr;
        if (levels) {
            for (const UpgradeFiltersData::Level& candidate : *levels) {
                if (candidate.level == level) {
                    found = &candidate;
                    break;
                }
            }
        }
        if (!found || !found->Options || found->Options->isEmpty()) {
            continue;
        }
        auto block = std::make_shared<CustomBlockData>();
        // The configured name wins; the fallback lookup cannot miss, because LevelTitles has an
        // entry for each level that this loop visits.
        block->Title = found->Name.isEmpty() ? I2Loc::Get(LevelTitles.value(level)) : found->Name;
        for (int position = 0; position < found->Options->size(); ++position) {
            const UpgradeFiltersData::Option& option = (*found->Options)[position];
            auto entry = std::make_shared<CustomOptionData>(
                position, option.Name, Chosen(data, key).contains(option.LayerDefinitionId), false,
                option.LayerDefinitionId);
            if (option.FilterIcon) {
                entry->Icon = option.FilterIcon->Image;
                const QColor color(option.FilterIcon->Color);
                // A colour string that Qt cannot parse leaves the entry with its default colour.
                if (color.isValid()) {
                    entry->Color = Color(color);
                }
            }
            block->Options.append(entry);
        }
        tags.Set(key, block);
    }
    return tags;
}

void ReplaceTags(UpgradeablesSortFilterData& data, const StringMap<CustomBlockPtr>& tags) {
    // Blocks that the new configuration lacks go first, along with their stored choices, so a
    // choice for one set's options does not linger after the set changes. Stored choices under
    // keys that remain are kept.
    for (const QString& key : data.Tags().Keys()) {
        if (!tags.Contains(key)) {
            data.RemoveTags(key);
            if (data.SelectedTags) {
                data.SelectedTags->Remove(key);
            }
        }
    }
    for (const auto& [key, block] : tags) {
        data.AddTags(key, block);
    }
}

// A negative `optionKey` matches whichever option is active, so the call then asks whether the
// block has a choice at all. A missing block counts as having none.
bool HasActiveOption(const UpgradeablesSortFilterData& data, const QString& key, int optionKey) {
    const CustomBlockPtr* block = data.Tags().Find(key);
    if (!block || !*block) {
        return false;
    }
    return std::any_of((*block)->Options.cbegin(), (*block)->Options.cend(),
                       [&](const CustomOptionPtr& option) {
                           return option->Active && (optionKey < 0 || option->Key == optionKey);
                       });
}

} // namespace

// One fulfilled condition is enough. A value of zero or more asks for the option with that key to
// be active; a negative value asks for the block to have no active option. With conditions ("r",
// 3) and ("r", 4) the block is usable at rank 3 or 4 but not at rank 2, while ("r", -1) holds
// until a rank is chosen.
bool TagBlockUsable(const QList<std::pair<QString, int>>& conditions,
                    const UpgradeablesSortFilterData& data) {
    if (conditions.isEmpty()) {
        return true;
    }
    return std::any_of(conditions.cbegin(), conditions.cend(), [&](const auto& condition) {
        const auto& [key, value] = condition;
        return value >= 0 ? HasActiveOption(data, key, value) : !HasActiveOption(data, key, -1);
    });
}

// The view

void UpgradeablesSortFilterPopupView::Awake() {
    SortFilterPopupViewBase::Awake();
    acceptButton->Clicked.Add(this, [this] { AcceptClicked.Raise(); });
    cancelButton->Clicked.Add(this, [this] { CancelClicked.Raise(); });
    clearButton->Clicked.Add(this, [this] { ClearClicked.Raise(); });
    // The opener belongs to this view's tree; the handler still answers nothing once the view has gone.
    linkHandler =
        linkOpener->AddDeeplinkHandler({this, &UpgradeablesSortFilterPopupView::TryProcessDeeplink});
}

SortFilterDataPtr UpgradeablesSortFilterPopupView::CloneData(const SortFilterData& data) const {
    // The copy has to keep the derived type, because Modified casts the stored pointer back and
    // would return null for a plain SortFilterData.
    return data.Clone<UpgradeablesSortFilterData>();
}

std::shared_ptr<UpgradeablesSortFilterData> UpgradeablesSortFilterPopupView::Original() const {
    return std::dynamic_pointer_cast<UpgradeablesSortFilterData>(originalData);
}

std::shared_ptr<UpgradeablesSortFilterData> UpgradeablesSortFilterPopupView::Modified() const {
    return std::dynamic_pointer_cast<UpgradeablesSortFilterData>(modifiedData);
}

bool UpgradeablesSortFilterPopupView::Show(const std::shared_ptr<UpgradeablesSortFilterData>& data) {
    // The name of an earlier showing is dropped first, so it cannot appear while the new set's
    // name is still loading.
    setName.clear();
    HideLoading();
    return Initialize(data);
}

void UpgradeablesSortFilterPopupView::ShowLoading() {
    loadingScreenController->Show(false);
}

void UpgradeablesSortFilterPopupView::HideLoading() {
    loadingScreenController->Hide();
}

void UpgradeablesSortFilterPopupView::InitSetFilters(const QString& name,
                                                     const UpgradeFiltersModelPtr& filters) {
    // Filters may be null, which leaves just the rank block with ranks 1 to 5. The order matters:
    // the name is stored before ShowSetName reads it, and UpdateTags replaces the tag data before
    // BuildTagBlocks makes toggles from it.
    setName = name;
    const auto original = Original();
    const auto modified = Modified();
    if (original) {
        original->UpgradeFilters = filters;
    }
    if (modified) {
        modified->UpgradeFilters = filters;
    }
    HideLoading();
    UpdateTags(filters);
    BuildTagBlocks();
    ShowSetName();
}

void UpgradeablesSortFilterPopupView::UpdateTags(const UpgradeFiltersModelPtr& filters) {
    const auto original = Original();
    const auto modified = Modified();
    if (!original || !modified) {
        return;
    }
    // Both copies start from the original's stored choices, so right after this call their tag
    // blocks agree, and edits made in the modified blocks before it are replaced.
    const StringMap<CustomBlockPtr> built = BuildTags(*original, filters);
    ReplaceTags(*original, built);
    StringMap<CustomBlockPtr> copies;
    for (const auto& [key, block] : built) {
        // Copying the block copies its list of shared pointers, not the options behind them. The
        // options are therefore cloned one by one; otherwise switching a toggle would set Active
        // in the original as well, and the comparison on closing could not see the change.
        auto copy = std::make_shared<CustomBlockData>(*block);
        copy->Options.clear();
        for (const CustomOptionPtr& option : block->Options) {
            copy->Options.append(std::make_shared<CustomOptionData>(*option));
        }
        copies.Set(key, copy);
    }
    ReplaceTags(*modified, copies);
}

void UpgradeablesSortFilterPopupView::BuildTagBlocks() {
    const auto modified = Modified();
    for (const Ref<UpgradeablesTagBlock>& scene : tagBlocks) {
        if (!scene || !scene->tags) {
            continue;
        }
        const Ref<ToggleBlock> block = scene->tags.GetRef();
        block->Clear();
        const CustomBlockPtr* data = modified ? modified->Tags().Find(scene->key) : nullptr;
        // A scene block without options in the current configuration is hidden and its old toggles
        // are already cleared. It comes back when a later configuration fills its key.
        if (!data || !*data || (*data)->Options.isEmpty()) {
            block->SetActive(false);
            continue;
        }
        block->SetActive(true);
        block->SetBlockTitle((*data)->Title);
        const QString key = scene->key;
        const bool multiple = (*data)->AllowSwitchMultiple;
        // Toggles are added in the order of Options, and the callback keeps just the key and
        // position. OnTagChanged looks the option up again in the modified data, so the two orders
        // have to stay equal.
        for (int position = 0; position < (*data)->Options.size(); ++position) {
            const CustomOptionPtr& option = (*data)->Options[position];
            block->AddOption(option->Icon, option->Color, option->Name, option->Active,
                             OwnedCallback<int, bool>(this,
                                                      [this, key, position, multiple](int, bool on) {
                                                          OnTagChanged(key, position, on, multiple);
                                                      }),
                             false, option->RegisterToggle);
        }
    }
    // Runs once the blocks are built, because locking a block also switches off its toggles. The
    // true asks for an instant change; a user's tap passes false.
    ApplyConditions(true);
}

void UpgradeablesSortFilterPopupView::OnTagChanged(const QString& key, int position, bool on,
                                                   bool allowSwitchMultiple) {
    const auto modified = Modified();
    const CustomBlockPtr* data = modified ? modified->Tags().Find(key) : nullptr;
    // The position was captured when the toggle was built, so it is checked against the block as
    // it is now.
    if (!data || !*data || position < 0 || position >= (*data)->Options.size()) {
        return;
    }
    // Choosing in an exclusive block first clears the data and the toggles, then sets the tapped
    // option below. With rank 2 on, tapping rank 4 gives position 3: both options go off, the
    // toggle at index 3 is the one left on, and Options[3] becomes active. Switching an option off
    // skips this step, so the block can be left with no choice.
    if (on && !allowSwitchMultiple) {
        for (const CustomOptionPtr& option : (*data)->Options) {
            option->Active = false;
        }
        for (const Ref<UpgradeablesTagBlock>& scene : tagBlocks) {
            if (scene && scene->key == key && scene->tags) {
                for (int index = 0; index < scene->tags->ToggleCount(); ++index) {
                    if (const Ref<ComplexToggle> toggle = scene->tags->GetToggle(index)) {
                        // Set without notifying, since these changes come from code and must not
                        // run OnTagChanged again for the neighbouring toggles.
                        toggle->SetIsOnWithoutNotify(index == position);
                    }
                }
            }
        }
    }
    (*data)->Options[position]->Active = on;
    // Comes before OnChanged so that listeners, such as the clear button's check, see the choices
    // after dependent blocks have been locked and emptied.
    ApplyConditions(false);
    OnChanged();
}

void UpgradeablesSortFilterPopupView::ApplyConditions(bool instant) {
    const auto modified = Modified();
    if (!modified) {
        return;
    }
    // Blocks are judged in their scene order against the live data. One that is locked here has
    // its options cleared at once, so a later block that depends on it already sees it as empty.
    for (const Ref<UpgradeablesTagBlock>& scene : tagBlocks) {
        if (!scene || !scene->tags) {
            continue;
        }
        QList<std::pair<QString, int>> conditions;
        int smallest = -1;
        for (const Ref<UpgradeablesTagValuePair>& pair : scene->pendingTags) {
            if (pair) {
                conditions.append({pair->key, pair->value});
                // Finds the lowest option key that would unlock the block, for the hint text:
                // conditions with values 5, 3 and 4 give 3. Negative values are passed over, as
                // they ask for no choice rather than a rank.
                if (pair->value >= 0 && (smallest < 0 || pair->value < smallest)) {
                    smallest = pair->value;
                }
            }
        }
        const bool usable = TagBlockUsable(conditions, *modified);
        if (usable) {
            scene->tags->SetInteractable(true, instant, QString());
        } else {
            scene->tags->SetInteractable(false, instant,
                                         I2Loc::Get("Upgrades/SELECT_RANK_TEMPLATE", {smallest}));
            scene->tags->SetAllTogglesOff();
        }
        if (const CustomBlockPtr* data = modified->Tags().Find(scene->key); data && *data) {
            (*data)->Interactable = usable;
            // The data is cleared along with the toggles, so that a locked block does not keep
            // filtering by choices the user can no longer change.
            if (!usable) {
                for (const CustomOptionPtr& option : (*data)->Options) {
                    option->Active = false;
                }
            }
        }
    }
}

void UpgradeablesSortFilterPopupView::ShowSetName() {
    // The name and the link share one place in meaning: a known set shows its name, an empty name
    // shows the link that lets the user pick a set.
    setNameText.SetText(setName);
    setNameText.SetActive(!setName.isEmpty());
    linkOpener->SetActive(setName.isEmpty());
}

void UpgradeablesSortFilterPopupView::Refresh(const SortFilterDataPtr& data) {
    SortFilterPopupViewBase::Refresh(data);
    // The base refresh does not know the scene's tag blocks, so their toggles are rebuilt here
    // from the modified data's Active flags.
    BuildTagBlocks();
    ShowSetName();
}

void UpgradeablesSortFilterPopupView::Clear() {
    // Just the modified copy is emptied; the original keeps its choices for a cancelled close.
    if (const auto modified = Modified()) {
        for (const auto& [key, block] : modified->Tags()) {
            if (block) {
                for (const CustomOptionPtr& option : block->Options) {
                    option->Active = false;
                }
            }
        }
    }
    SortFilterPopupViewBase::Clear();
}

void UpgradeablesSortFilterPopupView::SetClearEnabled(bool enabled) {
    clearButton.SetInteractable(enabled);
}

// Claims the set link alone and returns false for others, which marks them as not handled here.
bool UpgradeablesSortFilterPopupView::TryProcessDeeplink(const QString& link) {
    if (link != SelectSetLink) {
        return false;
    }
    SelectSetClicked.Raise();
    return true;
}

void UpgradeablesSortFilterPopupView::DropSetTags() {
    const auto modified = Modified();
    if (!modified) {
        return;
    }
    // Ranks stay because they do not belong to a particular set, while players and level options
    // do. Tags and SelectedTags are cleaned separately, since a stored choice may exist for a key
    // that has no block.
    for (const QString& key : modified->Tags().Keys()) {
        if (key != RanksKey) {
            modified->RemoveTags(key);
        }
    }
    if (modified->SelectedTags) {
        for (const QString& key : modified->SelectedTags->Keys()) {
            if (key != RanksKey) {
                modified->SelectedTags->Remove(key);
            }
        }
    }
}

// The popup

void UpgradeablesSortFilterPopupController::Awake() {
    FloatingPopupControllerBase::Awake();
    sortFilterPopupView->Changed.Add(this, &UpgradeablesSortFilterPopupController::RefreshClearButton);
    sortFilterPopupView->ClearClicked.Add(this, &UpgradeablesSortFilterPopupController::OnClear);
    // Accepting only closes the popup; OnCloseSelected works out the result. Cancelling uses the
    // same path, so its flag has to be set before Close.
    sortFilterPopupView->AcceptClicked.Add(this, [this] { Close(); });
    sortFilterPopupView->CancelClicked.Add(this, [this] {
        cancelled = true;
        Close();
    });
    sortFilterPopupView->SelectSetClicked.Add(this, [this] {
        Report(UpgradeablesSortFilterPopupResponseCode::SELECT_SET_CLICKED, false);
        Close();
    });
}

void UpgradeablesSortFilterPopupController::OnDestroy() {
    CancelLoads();
    FloatingPopupControllerBase::OnDestroy();
}

void UpgradeablesSortFilterPopupController::CancelLoads() {
    // Cancelling before the reset lets a waiting ShowAsync find its token cancelled when it
    // resumes and return without touching the view.
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
}

void UpgradeablesSortFilterPopupController::Report(UpgradeablesSortFilterPopupResponseCode code,
                                                   bool modified, UpgradeFiltersModelPtr filters) {
    // `modified` selects which copy is handed back. Explicit `filters` take precedence over those
    // in the opening data, so a configuration that did load still reaches the caller when the
    // set's name failed.
    if (!data || !data->OnComplete) {
        return;
    }
    UpgradeablesSortFilterPopupResult result;
    result.SortFilterData = modified ? sortFilterPopupView->Modified() : sortFilterPopupView->Original();
    result.SetInfo = data->SetInfo;
    result.UpgradeFilters =
        filters ? filters : (data->SortFilterData ? data->SortFilterData->UpgradeFilters : nullptr);
    data->OnComplete(result, code, QString());
}

// Takes one of three ways. Known set info with filters, or no variant, needs no load. Missing
// filters load the configuration, together with the set's name if that is unknown too. Filters
// without set info load just the name. A name request that succeeds but finds nothing drops the
// set and its tags, while an error goes to ShowLoadError.
Task<> UpgradeablesSortFilterPopupController::ShowAsync(UpgradeablesSortFilterPopupDataPtr popupData) {
    data = std::move(popupData);
    cancelled = false;
    setReseted = false;
    // Done before the null check, so an earlier showing's load stops even when there is nothing
    // new to show.
    CancelLoads();
    if (!data) {
        co_return;
    }
    if (const Ref<FloatingPopupController> tray = Controller()) {
        tray->SetActive(true);
    }
    ShowInternal(*data, 0);
    sortFilterPopupView->Show(data->SortFilterData);
    UpgradeFiltersModelPtr filters = data->SortFilterData ? data->SortFilterData->UpgradeFilters : nullptr;
    // Without a variant there is no configuration to wait for: null is passed even if old filters
    // are present, which leaves the ranks alone.
    if ((data->SetInfo && filters) || data->VariantId.isEmpty()) {
        sortFilterPopupView->InitSetFilters(data->SetInfo ? data->SetInfo->Name() : QString(),
                                            data->VariantId.isEmpty() ? nullptr : filters);
        co_return;
    }
    sortFilterPopupView->ShowLoading();
    // Linking lets either side end the load: the caller through its own token, or this popup
    // through CancelLoads.
    const CancellationSource source = data->CancellationToken
                                          ? CancellationSource::Linked({*data->CancellationToken})
                                          : CancellationSource();
    cancellationTokenSource = source;
    const CancellationToken token = source.Token();
    // Keeps this showing's data alive across the waits, because `data` can be reset by closing or
    // replaced by another showing in the meantime.
    const UpgradeablesSortFilterPopupDataPtr showing = data;
    QString loadedName;
    if (!filters) {
        // The name is requested only when there is a set id to ask for and the set info does not
        // already supply it.
        if (!showing->SetId.isEmpty() && (!showing->SetInfo || showing->SetInfo->Name().isEmpty())) {
            Task<std::pair<UpgradeFiltersModelPtr, QString>> config =
                SetCollectionManager::GetGroupedSetVariantConfigAsync(showing->VariantId, token);
            Task<SetCollectionManager::InfoAnswer> sets =
                SetCollectionManager::GetGroupedSetImagesAsync({showing->SetId}, token);
            co_await WhenAll(config, sets);
            if (token.IsCancelled()) {
                co_return;
            }
            const auto [loaded, configError] = config.Result();
            const auto [found, setError] = sets.Result();
            filters = loaded;
            if (loaded) {
                if (found && !found->IsEmpty()) {
                    // One set id was requested, so the first entry is the one wanted.
                    loadedName = found->begin()->second.Name;
                } else if (setError.isEmpty()) {
                    sortFilterPopupView->DropSetTags();
                    // Makes OnCloseSelected hand back the modified choices even if the user
                    // changes nothing, so the caller learns that the set was dropped.
                    setReseted = true;
                    sortFilterPopupView->InitSetFilters(QString(), nullptr);
                    co_return;
                } else {
                    // The loaded configuration goes along, so the cancelled report still carries
                    // it although the name is missing.
                    ShowLoadError(setError, "Failed to fetch set name because of an unknown error", loaded);
                    co_return;
                }
            } else {
                ShowLoadError(configError, "Failed to fetch set variant config because of an unknown error",
                              nullptr);
                co_return;
            }
        } else {
            const auto [loaded, configError] =
                co_await SetCollectionManager::GetGroupedSetVariantConfigAsync(showing->VariantId, token);
            if (token.IsCancelled()) {
                co_return;
            }
            filters = loaded;
            if (!loaded) {
                ShowLoadError(configError, "Failed to fetch set variant config because of an unknown error",
                              nullptr);
                co_return;
            }
        }
    } else {
        const auto [found, setError] =
            co_await SetCollectionManager::GetGroupedSetImagesAsync({showing->SetId}, token);
        if (token.IsCancelled()) {
            co_return;
        }
        if (found && !found->IsEmpty()) {
            sortFilterPopupView->InitSetFilters(found->begin()->second.Name, filters);
        } else if (setError.isEmpty()) {
            sortFilterPopupView->DropSetTags();
            setReseted = true;
            sortFilterPopupView->InitSetFilters(QString(), nullptr);
        } else {
            ShowLoadError(setError, "Failed to fetch set name because of an unknown error", filters);
        }
        co_return;
    }
    // Stored in the opening data, where Report looks when it is given no filters of its own.
    showing->SortFilterData->UpgradeFilters = filters;
    // The set info's name comes first, then the one just loaded. If both are empty, ShowSetName
    // offers the link to pick a set.
    sortFilterPopupView->InitSetFilters(
        showing->SetInfo && !showing->SetInfo->Name().isEmpty() ? showing->SetInfo->Name() : loadedName,
        filters);
}

void UpgradeablesSortFilterPopupController::ShowLoadError(const QString& error, const QString& fallback,
                                                          UpgradeFiltersModelPtr filters) {
    VELog::LogError(error.isEmpty() ? fallback : error);
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    // The popup stays open until the error is answered. The report is made before Close because it
    // reads `data`, which OnCloseSelected resets.
    popups->DisplayServerErrorPopup(PopupCallback(this, [this, filters] {
        Report(UpgradeablesSortFilterPopupResponseCode::CANCELLED, false, filters);
        cancelled = true;
        Close();
    }));
}

void UpgradeablesSortFilterPopupController::RefreshClearButton() {
    if (!data || !data->OnClearCallback) {
        sortFilterPopupView->SetClearEnabled(true);
        return;
    }
    const auto modified = sortFilterPopupView->Modified();
    if (!modified) {
        sortFilterPopupView->SetClearEnabled(true);
        return;
    }
    // The reset is tried on a clone, so the check leaves the user's choices alone. The button is
    // enabled if the callback reports a reset and the result differs: choices already at the
    // defaults compare equal and disable it. A callback that gives no answer counts as false.
    const auto cleared = modified->Clone<UpgradeablesSortFilterData>();
    sortFilterPopupView->SetClearEnabled(data->OnClearCallback(*cleared).value_or(false) &&
                                         !cleared->CompareKeys(*modified));
}

void UpgradeablesSortFilterPopupController::OnClear() {
    const auto modified = sortFilterPopupView->Modified();
    if (data && data->OnClearCallback && modified) {
        // With a callback the real choices are reset in place to the screen's defaults, and the
        // toggles must then be rebuilt to match. The view's plain Clear, which switches the tag
        // options off, serves only when there is no callback or no modified copy.
        if (data->OnClearCallback(*modified).value_or(false)) {
            sortFilterPopupView->Refresh(modified);
        }
        RefreshClearButton();
        return;
    }
    sortFilterPopupView->Clear();
}

void UpgradeablesSortFilterPopupController::OnCloseSelected() {
    FloatingPopupControllerBase::OnCloseSelected();
    if (!data) {
        return;
    }
    const auto original = sortFilterPopupView->Original();
    const auto modified = sortFilterPopupView->Modified();
    // A cancelled popup or a missing copy counts as unchanged. Accepting after picking another
    // rank makes the keys differ and reports SUCCESS with the modified copy; accepting with no
    // edits reports CANCELLED with the original. A dropped set overrides both and reports SUCCESS.
    const bool unchanged = cancelled || !original || !modified || original->CompareKeys(*modified);
    if (unchanged && !setReseted) {
        Report(UpgradeablesSortFilterPopupResponseCode::CANCELLED, false);
    } else {
        Report(UpgradeablesSortFilterPopupResponseCode::SUCCESS, true);
    }
    // Has to follow Report, which reads the callback and set info from it. From here on Report
    // does nothing until the next showing.
    data.reset();
}

void UpgradeablesSortFilterPopupController::OnClosed() {
    FloatingPopupControllerBase::OnClosed();
    // Stops a load still running for the closed popup, so its answer is ignored.
    CancelLoads();
    cancelled = false;
    if (const Ref<FloatingPopupController> tray = Controller()) {
        // The tray is switched off here and on again in ShowAsync, so the same popup object can be
        // shown repeatedly.
        tray->SetActive(false);
    }
}

} // namespace Vexlin::Upgradeables
