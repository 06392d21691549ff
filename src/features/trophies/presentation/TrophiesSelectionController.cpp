/*
 * Lists one profile's earned trophies in a paged grid and opens the tapped one in the detail
 * screen. RefreshAsync builds a request from the profile and search text, binds it to the paged
 * scroll and lays the grid out once the first data is in. The scroll then reports cells as they
 * come and go, and each gets a controller recorded in two maps, by controller and by index. Taps
 * go from controller to index to NavigateToTrophyDetail. TrophyCollectionController merely feeds
 * the list the profile it was opened for.
 */
#include "features/trophies/presentation/TrophiesSelectionController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trophies/business/TrophyManager.h"
#include "features/trophies/presentation/TrophyDetailController.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/sortfilter/SortFilterView.h"

namespace Vexlin::Trophies {
namespace {

QString OwnProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

} // namespace

void TrophyCollectionView::SetNoTrophiesText(bool active) {
    noTrophiesText.SetActive(active);
}

void TrophiesSelectionController::Awake() {
    DisplayableItemsSelectionController::Awake();
    // Hidden until LayOut knows the count, so the text does not show while the first page is still
    // loading.
    view->SetNoTrophiesText(false);
    pullRefreshPanel->OnRefresh.Add(this, &TrophiesSelectionController::Refresh);
    const bool curated =
        GameConfig::HasCuratedCollectionsFor(GameConfig::Bundle()) &&
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS,
                                              FeatureState::On) != FeatureState::Off;
    // The event is sent when the bundle has no curated collections or their feature is Off. With
    // collections in the bundle and no stored state, the default On applies and nothing is sent
    // here.
    if (!curated) {
        AnalyticsManager::TrackEvent("sets.trophies_tab.Clicked");
    }
}

void TrophiesSelectionController::OnDestroy() {
    // Leaving the trophy case lets its definitions go.
    if (const auto trophies = TrophyManager::Instance()) {
        // The cache belongs to the app-wide manager, so this drops the definitions for its other
        // users as well; they have to be fetched again.
        trophies->ClearCache();
    }
    if (const Ref<AutoScrollView> grid = GridView()) {
        grid->Clear();
    }
    DisplayableItemsSelectionController::OnDestroy();
}

// Creates the scroll and attaches the handlers. RefreshAsync uses pagedTrophyScroll without a null
// check after InitView, so this must have run by then; LayOut and NavigateToTrophyDetail do
// tolerate its absence.
void TrophiesSelectionController::InitGrid() {
    pagedTrophyScroll = std::make_unique<TrophyScroll>();
    pagedTrophyScroll->CellAdded.Add(this, &TrophiesSelectionController::OnCellAdded);
    pagedTrophyScroll->CellRemoved.Add(this, &TrophiesSelectionController::OnCellRemoved);
    pagedTrophyScroll->DataUpdated.Add(this, &TrophiesSelectionController::OnDataUpdated);
}

std::shared_ptr<TrophiesSelectionData> TrophiesSelectionController::TrophyData() const {
    // Null when the list was given another kind of data, which callers have to check.
    return std::dynamic_pointer_cast<TrophiesSelectionData>(Data());
}

std::shared_ptr<DisplayableItems::DisplayableItemSelectionController>
TrophiesSelectionController::CreateSelectionController(std::optional<int> maxCount, const Selection& items) {
    return std::make_shared<TrophySelectionController>(maxCount, items);
}

QString TrophiesSelectionController::ProfileId() const {
    const auto data = TrophyData();
    const QString own = OwnProfileId();
    // Another user's id wins only if it is present and not empty. With own id "a", a User of "b"
    // gives "b", while no User, an empty id or "a" gives "a". Without a ProfileManager and a User
    // the result is a null string.
    return data && data->User && !data->User->Id.isEmpty() && data->User->Id != own ? data->User->Id : own;
}

void TrophiesSelectionController::TrackOnSearch(const QString& value) {
    AnalyticsManager::TrackEventMetadata("trophies_selection_search", {{"search_term", value}});
    AnalyticsManager::TrackEvent("trophies_selection_search");
}

Task<> TrophiesSelectionController::RefreshAsync() {
    InitView();
    // A new request on each refresh picks up the current profile and search text. The false keeps
    // the newest trophies first.
    instanceRequest = std::make_shared<TrophyService::TrophyInstanceRequest>(ProfileId(), false, Search());
    const Ref<LoadingScreenController> loading = GridLoading();
    if (loading) {
        loading->ShowDefault();
    }
    // The source captures nothing and looks the manager up on each call, so it holds no pointer
    // that could outlive it. Without a manager it answers as a failed fetch does, with no list.
    const auto source = [](std::shared_ptr<TrophyService::TrophyInstanceRequest> request) {
        const auto trophies = TrophyManager::Instance();
        return trophies ? trophies->GetEarnedTrophyInstancesAsync(*request)
                        : Task<std::optional<QList<TrophyModelPtr>>>::Completed(std::nullopt);
    };
    pagedTrophyScroll->Initialize({this, source}, instanceRequest, GridView());
    // The count is read only after this wait, as the layout, the filter bar and the empty mark all
    // depend on it.
    co_await pagedTrophyScroll->GetPagedData()->GetData(0, {});
    // A refresh may show different trophies, so the old scroll position is not kept.
    LayOut(false);
    if (const Ref<SortFilterView> bar = SortFilter()) {
        bar->SetIsFiltered(!Search().isEmpty(), false, std::max(0, pagedTrophyScroll->GetCurrentDataCount()));
    }
    if (const Ref<SceneObject> nothing = NoItemsMark()) {
        nothing->SetActive(pagedTrophyScroll->GetCurrentDataCount() <= 0);
    }
    if (loading) {
        loading->Hide();
    }
}

void TrophiesSelectionController::LayOut(bool keepPosition) {
    const Ref<AutoScrollView> grid = GridView();
    const int count = pagedTrophyScroll ? std::max(0, pagedTrophyScroll->GetCurrentDataCount()) : 0;
    if (grid) {
        float start = AutoScrollView::NoStartPosition;
        // The position has to be read before Clear() below. A vertical grid at y 0.4 is rebuilt
        // with start 0.4, a horizontal one uses x; an empty grid has no position worth keeping and
        // gets NoStartPosition.
        if (keepPosition && grid->ItemCount() > 0) {
            const Vector2 position = grid->NormalizedPosition();
            start = grid->Vertical() ? position.y : position.x;
        }
        grid->Clear();
        grid->Init(count, start);
    }
    view->SetNoTrophiesText(count == 0);
}

void TrophiesSelectionController::OnDataUpdated(bool) {
    // Data that arrives later changes the count, so the grid is rebuilt where the user left it.
    // The success flag plays no part.
    LayOut(true);
}

void TrophiesSelectionController::OnCellAdded(const Ref<AutoScrollCell>& cell, const TrophyModelPtr& model,
                                              int index) {
    const auto data = TrophyData();
    // A cell without a model stays as it is and gets no controller.
    if (!data || !cell || !model) {
        return;
    }
    cell->Object()->SetActive(true);
    auto creation = std::make_shared<DisplayableItems::DisplayableItemCreationData>();
    creation->Size = Templates::TemplateSize::Small;
    creation->SelectionMode = DisplayableItems::SelectionMode::Single;
    if (data->EnableSelection) {
        creation->LayerTypes = {DisplayableItems::LayerType::Selection};
    }
    const auto factory = TrophyFactory::Instance();
    const Ref<TrophyController> controller =
        factory
            ? factory->Create(model, creation, Ref<QObject>(cell->Object().Get()), GetSelectionController())
            : nullptr;
    if (!controller) {
        return;
    }
    // Both maps must be filled together: a tap knows just its controller and needs the index,
    // while a removal knows just the index and needs the controller.
    itemControllers.insert(controller, index);
    itemControllersInverted.insert(index, controller);
    controller->OnTap = OwnedCallback<Ref<DisplayableItems::DisplayableItemController>>(
        this,
        [this](const Ref<DisplayableItems::DisplayableItemController>& tapped) { OnItemTapped(tapped); });
    OnItemCreated(controller);
}

void TrophiesSelectionController::OnCellRemoved(const Ref<AutoScrollCell>&, int index) {
    if (const Ref<DisplayableItems::DisplayableItemController> controller =
            itemControllersInverted.value(index)) {
        // The tap callback is cut before the item is released, so a controller that lives on
        // elsewhere cannot call back into this list. An index that never got a controller yields
        // null and skips this.
        controller->OnTap = {};
    }
    ReleaseItem(index);
}

void TrophiesSelectionController::Reset() {
    // keys() returns a list of its own, so releasing items inside the loop does not disturb the
    // iteration.
    for (const int index : itemControllersInverted.keys()) {
        if (const Ref<DisplayableItems::DisplayableItemController> controller =
                itemControllersInverted.value(index)) {
            controller->OnTap = {};
        }
        ReleaseItem(index);
    }
    DisplayableItemsSelectionController::Reset();
}

void TrophiesSelectionController::OnItemTapped(
    const Ref<DisplayableItems::DisplayableItemController>& trophy) {
    const auto found = itemControllers.constFind(trophy);
    // A tap from a controller that is not in the map is ignored.
    if (found != itemControllers.constEnd()) {
        NavigateToTrophyDetail(found.value());
    }
}

void TrophiesSelectionController::NavigateToTrophyDetail(int index) {
    const auto paged = pagedTrophyScroll ? pagedTrophyScroll->GetPagedData() : nullptr;
    if (!paged) {
        return;
    }
    QList<TrophyModelPtr> loaded;
    for (int at = 0; at < paged->GetCurrentDataCount(); ++at) {
        if (const TrophyModelPtr trophy = paged->TryGetCachedData(at)) {
            loaded.append(trophy);
        }
    }
    auto detail = std::make_shared<TrophyDetailInitializationData>(loaded, index);
    const auto data = TrophyData();
    // A list used for picking opens its trophies without sharing. Without list data sharing stays
    // on, subject to the feature check in the detail screen.
    detail->EnableSharing = !(data && data->EnableSelection);
    detail->ProfileId = ProfileId();
    // Makes the detail screen request trophies for this profile itself, besides the models handed
    // over.
    detail->FetchData = true;
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetTrophyDetailScreen(Value(detail)));
    // value() gives a null pointer for an index outside the list, so the analytics id falls back
    // to a null string.
    const QString trophyId = loaded.value(index) ? loaded.value(index)->Id() : QString();
    // ProfileId() falls back to the own id, so a list without a User is tracked as the user's own.
    if (ProfileId() == OwnProfileId()) {
        AnalyticsManager::TrackEventMetadata("sets.trophies_tab.trophy.Clicked", {{"award_id", trophyId}});
        AnalyticsManager::TrackEvent("sets.trophies_tab.trophy.Clicked");
    } else {
        AnalyticsManager::TrackEventMetadata(
            "opp.trophy_clicked", {{"other_user_profile_id", ProfileId()}, {"award_id", trophyId}});
        AnalyticsManager::TrackEvent("opp.trophy_clicked");
    }
}

void TrophyCollectionController::Initialize(const Value& initializerData) {
    auto data = std::make_shared<TrophiesSelectionData>();
    if (const auto* user = initializerData.Unbox<Profile::ProfileViewModel>()) {
        // Data of another type leaves User empty, and the list then shows the user's own trophies.
        data->User = *user;
    }
    data->EnableSelection = false;
    selectionController->Init(data);
}

} // namespace Vexlin::Trophies
