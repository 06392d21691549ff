/*
 * Runs a scrolling grid of avatars whose contents depend on the list type. RefreshAsync loads the
 * definition table and, except for the All type, the user's customization. SortData then orders
 * the matches into sortedAvatarDefinitions, and the grid asks for its cells by index through
 * OnCellAdded. An index only has meaning against the current sorted list, so sorting must come
 * before layout. GetAvailability decides what is locked for the sort, the cells and the detail
 * view alike.
 */
#include "features/customization/presentation/AvatarsSelectionController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/profile/business/ProfileEvents.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/scroll/AutoScrollCell.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/sortfilter/SortFilterView.h"

namespace Vexlin::Customization {

using DisplayableItems::DisplayableItemController;
using DisplayableItems::LayerType;

// Locked avatars follow the unlocked ones in this order. "hidden" is not in the list, so locked
// hidden avatars are never shown.
const QStringList AvatarsSelectionController::LOCKED_DISPLAY_ORDER{
    CustomizationDefinition::LOCKED_VISIBILITY_DISABLED, CustomizationDefinition::LOCKED_VISIBILITY_UNKNOWN};

namespace {

/// The table's definitions are shared and read-only to everyone else; only pickers mark them.
std::shared_ptr<AvatarCustomizationDefinition> Marked(const AvatarDefinitionPtr& definition) {
    // No copy is made, so a count set through the result is seen by every holder of the
    // definition.
    return std::const_pointer_cast<AvatarCustomizationDefinition>(definition);
}

} // namespace

bool AvatarsSelectionController::SelectionAvailable() {
    return FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CUSTOMIZE_AVATAR) !=
           FeatureState::Off;
}

std::shared_ptr<AvatarsSelectionData> AvatarsSelectionController::AvatarData() const {
    return std::dynamic_pointer_cast<AvatarsSelectionData>(Data());
}

AvatarListType AvatarsSelectionController::ListType() const {
    const auto avatarData = AvatarData();
    // Data that is missing or of another class is treated as Assigning.
    return avatarData ? avatarData->ListType : AvatarListType::Assigning;
}

void AvatarsSelectionController::Awake() {
    DisplayableItemsSelectionController::Awake();
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &AvatarsSelectionController::HandleCustomizationUpdated);
    bus.AddListener(this, &AvatarsSelectionController::HandleAvatarEdit);
}

void AvatarsSelectionController::OnEnable() {
    DisplayableItemsSelectionController::OnEnable();
    if (const Ref<AutoScrollView> grid = GridView()) {
        grid->ForceRepositionOnDirty = true;
    }
    // Lays out whatever was sorted last; RefreshAsync lays out again when it has new data.
    LayOut();
}

void AvatarsSelectionController::LayOut() {
    if (const Ref<AutoScrollView> grid = GridView()) {
        // The grid gets its cell count here and goes back to the top, so the scroll position is
        // lost. The event handlers call only the grid's Refresh.
        grid->Init(static_cast<int>(sortedAvatarDefinitions.size()));
        grid->ScrollToTop();
    }
}

void AvatarsSelectionController::InitGrid() {
    if (const Ref<AutoScrollView> grid = GridView()) {
        grid->CellAdded.Add(this, &AvatarsSelectionController::OnCellAdded);
        grid->CellRemoved.Add(this, &AvatarsSelectionController::OnCellRemoved);
    }
}

std::shared_ptr<DisplayableItems::DisplayableItemSelectionController>
AvatarsSelectionController::CreateSelectionController(std::optional<int> maxCount, const Selection& items) {
    return std::make_shared<AvatarSelectionController>(maxCount, items);
}

void AvatarsSelectionController::TrackOnSearch(const QString& value) {
    AnalyticsManager::TrackEventMetadata("avatars_selection_search", {{"search_term", value}});
    AnalyticsManager::TrackEvent("avatars_selection_search");
}

void AvatarsSelectionController::Reset() {
    profileCustomization = nullptr;
    profileAvatar = nullptr;
    sortedAvatarDefinitions.clear();
    // keys() returns a separate list, so the loop holds even if ReleaseItem takes entries out of
    // the map.
    for (const int index : itemControllersInverted.keys()) {
        if (const Ref<DisplayableItemController> controller = itemControllersInverted.value(index)) {
            // The handler points at this picker, so it is cleared before the item is given back.
            controller->OnTap = {};
        }
        ReleaseItem(index);
    }
    DisplayableItemsSelectionController::Reset();
}

QString AvatarsSelectionController::GetAvailability(const AvatarCustomizationDefinition& definition) const {
    // An empty result means the avatar can be used. One that needs an unlock and has the
    // visibility "disabled" gives "disabled" until its id is in the unlocked set, then an empty
    // string. Without a customization nothing counts as locked.
    if (definition.RequiresUnlock() && profileCustomization &&
        !profileCustomization->IsAvatarUnlocked(definition.Id())) {
        return definition.LockedVisibility();
    }
    return {};
}

Task<> AvatarsSelectionController::RefreshAsync() {
    InitView();
    const Ref<LoadingScreenController> loading = GridLoading();
    if (loading) {
        loading->Show();
    }
    const auto data = Data();
    const CancellationToken token = data && data->Token ? *data->Token : CancellationToken();
    const AvatarListType listType = ListType();
    const auto manager = CustomizationManager::Instance();
    if (!manager) {
        co_return;
    }
    // The task is awaited further down, so that the customization can be asked for before the
    // options are waited on.
    const Task<CustomizationOptionsPtr> fetchOptions = manager->FetchOptionsAsync(false, token);
    CustomizationOptionsPtr options;
    if (listType == AvatarListType::All) {
        options = co_await fetchOptions;
        if (token.IsCancelled()) {
            co_return;
        }
        // With no customization, GetAvailability reports every avatar as usable, which is what the
        // All type shows.
        profileCustomization = nullptr;
    } else {
        const Task<ProfileCustomizationPtr> fetchCustomization =
            manager->FetchCustomizationAsync(NorkaPlayerPrefs::p_ProfileId.Value(), false, token);
        options = co_await fetchOptions;
        const ProfileCustomizationPtr customization = co_await fetchCustomization;
        // Checked before any member is written: a cancelled refresh leaves the current list and
        // customization as they were.
        if (token.IsCancelled()) {
            co_return;
        }
        profileCustomization = customization;
    }
    // The fetched customization now decides the highlight, in place of an avatar from an earlier
    // edit event.
    profileAvatar = nullptr;

    // No table and no match are kept apart. Both give a count of 0, but the "no items" mark
    // appears only when a table was there and nothing in it matched the search.
    const std::optional<QList<AvatarDefinitionPtr>> candidates =
        options ? std::optional(options->GetAll<AvatarCustomizationDefinition>(Search())) : std::nullopt;
    if (const Ref<SortFilterView> bar = SortFilter()) {
        bar->SetIsFiltered(!Search().isEmpty(), false, candidates ? int(candidates->size()) : 0);
    }
    if (const Ref<SceneObject> nothing = NoItemsMark()) {
        nothing->SetActive(candidates && candidates->isEmpty());
    }
    SortData(candidates.value_or(QList<AvatarDefinitionPtr>{}));
    if (loading) {
        loading->Hide();
    }
    LayOut();
    if (const Ref<AutoScrollView> grid = GridView()) {
        grid->Refresh();
    }
}

// Puts unlocked avatars first, then the locked groups, each in table order. Take A and D unlocked,
// B locked "unknown", C locked "disabled" and E locked "hidden", in the order A to E. Assigning
// gives A, D, C, B, and Mine gives A, D, C.
void AvatarsSelectionController::SortData(const QList<AvatarDefinitionPtr>& options) {
    sortedAvatarDefinitions.clear();
    const AvatarListType listType = ListType();
    if (listType == AvatarListType::All) {
        // The All type keeps the table order and does not touch the owned marks.
        sortedAvatarDefinitions = options;
        return;
    }
    QHash<QString, QList<AvatarDefinitionPtr>> locked;
    for (const AvatarDefinitionPtr& definition : options) {
        if (!definition) {
            continue;
        }
        const QString availability = GetAvailability(*definition);
        // The mark is set on every sort, both ways: an avatar unlocked since the last one counts as owned
        // again.
        if (availability.isEmpty()) {
            Marked(definition)->SetMyOwnedCount(1);
            sortedAvatarDefinitions.append(definition);
            continue;
        }
        if (listType == AvatarListType::Mine &&
            availability != CustomizationDefinition::LOCKED_VISIBILITY_DISABLED) {
            continue;
        }
        // OnItemSelected reads this 0 later to ignore taps on locked "unknown" avatars.
        Marked(definition)->SetMyOwnedCount(0);
        locked[availability].append(definition);
    }
    for (const QString& visibility : LOCKED_DISPLAY_ORDER) {
        sortedAvatarDefinitions += locked.value(visibility);
    }
}

void AvatarsSelectionController::OnCellAdded(Ref<AutoScrollCell> cell, int index) {
    const auto data = Data();
    // The list may have been cleared or sorted anew since the grid got its count. With 5 avatars,
    // only indexes 0 to 4 pass.
    if (!data || !cell || index < 0 || index >= sortedAvatarDefinitions.size()) {
        return;
    }
    cell->Object()->SetActive(true);
    const AvatarDefinitionPtr definition = sortedAvatarDefinitions[index];
    const QString availability = GetAvailability(*definition);
    const bool disabled = availability == CustomizationDefinition::LOCKED_VISIBILITY_DISABLED;
    const AvatarListType listType = ListType();

    auto creationData = std::make_shared<AvatarCreationData>();
    creationData->Size = Templates::TemplateSize::Small;
    creationData->SelectionMode = DisplayableItems::SelectionMode::Single;
    creationData->ShowNotOwned = listType == AvatarListType::Assigning && !disabled;
    // Among the listed avatars this means the locked "unknown" ones, since hidden ones were
    // dropped by the sort.
    if (listType == AvatarListType::Assigning && !availability.isEmpty() && !disabled) {
        creationData->EnabledInteractionLayers.clear();
    }
    // The block mark below is set on the selection layer, so a disabled avatar needs that layer
    // even when assigning.
    if (listType != AvatarListType::Assigning || disabled) {
        creationData->LayerTypes = {LayerType::Selection};
    } else {
        // An avatar from an edit event takes precedence over the one in the customization.
        const AvatarDefinitionPtr current =
            profileAvatar ? profileAvatar
                          : (profileCustomization ? profileCustomization->AvatarDefinition : nullptr);
        // Ids are compared and not pointers, because a newly fetched table holds new objects for
        // the same avatars.
        if (current && current->Id() == definition->Id()) {
            creationData->LayerTypes = {LayerType::Highlight};
        }
    }

    const Ref<AvatarFactory> factory = AvatarFactory::Instance();
    if (!factory) {
        return;
    }
    const Ref<AvatarController> controller =
        factory->Create(Marked(definition), creationData, cell->Object(), GetSelectionController());
    if (!controller) {
        return;
    }
    // The two maps mirror each other and must be filled together: removal and Reset find the
    // controller by its index.
    itemControllers.insert(controller, index);
    itemControllersInverted.insert(index, controller);
    controller->OnTap = {this, &AvatarsSelectionController::OnItemTapped};

    bool blocked = false;
    // In a Mine list a disabled avatar is not blocked for being locked. It falls through to the
    // next test and is blocked only if BlockedItems holds its id. Assigning never consults
    // BlockedItems.
    if (listType != AvatarListType::Mine && disabled) {
        blocked = true;
    } else if (listType != AvatarListType::Assigning && !definition->Id().isEmpty() && data->BlockedItems) {
        blocked = data->BlockedItems->Contains(definition->Id());
    }
    if (blocked) {
        if (const Ref<DisplayableItems::DisplayableItemLayerController> layers =
                controller->LayerController()) {
            if (const auto selection =
                    layers->GetLayer<DisplayableItems::DisplayableItemSelectionLayer>(LayerType::Selection)) {
                selection->ForceSetBlocked(true);
            }
            if (data->CreationData) {
                for (const LayerType type : data->CreationData->LayerTypes) {
                    // The selection layer stays on, as it carries the block mark; the other
                    // requested layers are switched off.
                    if (type != LayerType::Selection && layers->GetLayer(type)) {
                        layers->EnableLayer(type, false);
                    }
                }
            }
        }
    }
    OnItemCreated(controller);
}

void AvatarsSelectionController::OnCellRemoved(Ref<AutoScrollCell> /*cell*/, int index) {
    // There may be no controller for the index, since OnCellAdded can return before making one.
    if (const Ref<DisplayableItemController> controller = itemControllersInverted.value(index)) {
        controller->OnTap = {};
    }
    ReleaseItem(index);
}

void AvatarsSelectionController::OnItemTapped(Ref<DisplayableItemController> controller) {
    const auto definition =
        controller ? std::dynamic_pointer_cast<const AvatarCustomizationDefinition>(controller->GetModel())
                   : nullptr;
    // A null definition is passed on as well; OnItemSelected deals with it.
    OnItemSelected(definition);
}

void AvatarsSelectionController::OnItemSelected(const AvatarDefinitionPtr& definition) {
    if (!definition) {
        return;
    }
    // The count is the mark from the last sort: a locked "unknown" avatar has 0 and ignores the
    // tap, an unlocked one has 1 and opens.
    if (definition->IsUnknown() && definition->MyOwnedCount() <= 0) {
        return;
    }
    const bool assigning = ListType() == AvatarListType::Assigning;
    QList<AvatarDefinitionPtr> definitions = sortedAvatarDefinitions;
    // Only the locked "unknown" avatars at the end are left out: an unlocked one is the user's to page to.
    while (assigning && !definitions.isEmpty() && definitions.last()->IsUnknown() &&
           !GetAvailability(*definitions.last()).isEmpty()) {
        definitions.removeLast();
    }
    AvatarDetailInitializationData detail;
    detail.ViewedDefinition = definition;
    detail.AllDefinitions = definitions;
    detail.FromList = true;
    detail.OwnerId = NorkaPlayerPrefs::p_ProfileId.Value();
    detail.CustomizationMode = assigning;
    detail.EnableSharing = assigning;
    detail.EnableSelection = assigning;
    // The detail view is opened through a port; while that is unset, a tap opens nothing.
    if (AvatarPickerPorts::ShowAvatarDetail) {
        AvatarPickerPorts::ShowAvatarDetail(detail);
    }
}

void AvatarsSelectionController::HandleCustomizationUpdated(const ProfileCustomizationUpdatedEvent& event) {
    // The listeners stay registered whatever the list type, so each handler filters for itself.
    // Only an Assigning list highlights the current avatar.
    if (ListType() != AvatarListType::Assigning || !Data()) {
        return;
    }
    profileCustomization = event.customization;
    // The new customization replaces any avatar remembered from an edit event.
    profileAvatar = nullptr;
    if (const Ref<AutoScrollView> grid = GridView()) {
        // Nothing is sorted here, so the order and the owned marks stay as they are until the next
        // RefreshAsync.
        grid->Refresh();
    }
}

void AvatarsSelectionController::HandleAvatarEdit(const Profile::ProfileAvatarEditEvent& event) {
    if (ListType() != AvatarListType::Assigning || !Data()) {
        return;
    }
    // If this is null, the highlight falls back to the avatar in the customization.
    profileAvatar = event.Definition();
    if (const Ref<AutoScrollView> grid = GridView()) {
        grid->Refresh();
    }
}

void AvatarEditPageSelectionList::OnEnable() {
    AvatarsSelectionController::OnEnable();
    AnalyticsManager::TrackEvent("profile.avatar_tab.select");
}

void AvatarEditPageSelectionList::OnItemSelected(const AvatarDefinitionPtr& definition) {
    AvatarsSelectionController::OnItemSelected(definition);
    // Sent even when the base ignored the tap, as it does for a locked "unknown" avatar. Without a
    // definition, both fields are empty values.
    AnalyticsManager::TrackEventMetadata("avatar.select",
                                         {{"avatar_name", definition ? Value(definition->Name()) : Value()},
                                          {"avatar_id", definition ? Value(definition->Id()) : Value()}});
}

} // namespace Vexlin::Customization
