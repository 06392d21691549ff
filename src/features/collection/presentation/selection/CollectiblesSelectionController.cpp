/*
 * Runs one card picking at a time as an awaitable task over a collection grid, and adds to it a
 * picker with a selection bar and a preview. SelectCollectiblesAsync ends the earlier picking,
 * prepares a selection controller, updates or rebuilds the grid and then waits on a completion
 * source, which accepting or cancelling completes. Selection changes arrive as events of the
 * selection controller and pass through UpdateSelection to the subclass, the picking's data and
 * outside listeners. The helpers at the top convert between the forms of a selection that these
 * steps need.
 */
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"

#include "cards/selection/CollectiblesSelectionPreviewController.h"
#include "cards/selection/CollectiblesSelectionView.h"
#include "cards/selection/DisplayableItemsSelectionController.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/hosting/PrefabsNavigator.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Collection {

using namespace Collectibles;
using DisplayableItems::DisplayableItemModelPtr;
using DisplayableItems::DisplayableItemSelectionController;
using Mode = CollectiblesSelectionMode;

namespace {

// A missing selection becomes an empty one, so the distinction between none and empty is lost
// here.
DisplayableItemSelectionController::Selection ToItems(const std::optional<CollectibleSelection>& selection) {
    DisplayableItemSelectionController::Selection items;
    if (selection) {
        for (const auto& [card, count] : *selection) {
            items.append({card, count});
        }
    }
    return items;
}

// Items that are not cards are dropped, so the result can be shorter than the input, or empty
// although items were selected.
CollectibleSelection ToCards(const DisplayableItemSelectionController::Selection& items) {
    CollectibleSelection cards;
    for (const auto& [item, count] : items) {
        if (auto card = std::dynamic_pointer_cast<CollectibleModel>(item)) {
            cards.append({std::move(card), count});
        }
    }
    return cards;
}

// Two missing counts are equal, and a missing count differs from every number, including 0. The
// values are read only when both exist.
bool SameCount(const std::optional<int>& a, const std::optional<int>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

/// Every mode of `modes` has one of the same screen type in `others`.
bool AllFound(const QList<CollectionMode>& modes, const QList<CollectionMode>& others) {
    return std::all_of(modes.cbegin(), modes.cend(), [&](const CollectionMode& mode) {
        return std::any_of(others.cbegin(), others.cend(), [&](const CollectionMode& other) {
            return other.GetScreenType() == mode.GetScreenType();
        });
    });
}

QString SignedInProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

} // namespace

int TotalCount(const std::optional<CollectibleSelection>& selection) {
    int total = 0;
    if (selection) {
        for (const auto& entry : *selection) {
            total += entry.second;
        }
    }
    return total;
}

// Repeats each card once per copy, keeping the order: A twice and B once gives A, A, B. A count of
// 0 adds nothing.
QList<CollectibleModelPtr> Flatten(const std::optional<CollectibleSelection>& selection) {
    QList<CollectibleModelPtr> cards;
    if (selection) {
        for (const auto& [card, count] : *selection) {
            for (int copy = 0; copy < count; ++copy) {
                cards.append(card);
            }
        }
    }
    return cards;
}

// Moves the cards before `index` to the end: A, B, C, D from index 2 gives C, D, A, B. Index 0 and
// indexes outside the list return it unchanged.
QList<CollectibleModelPtr> RotatedFrom(const QList<CollectibleModelPtr>& cards, int index) {
    if (index < 1 || index >= cards.size()) {
        return cards;
    }
    return cards.mid(index) + cards.mid(0, index);
}

// The picking

void CollectiblesSelectionControllerBase::Awake() {
    UserCollectionControllerBase::Awake();
    if (!collectionController) {
        return;
    }
    collectionController->Clear();
    collectionController->OnCollectibleCreated.Add(
        this, &CollectiblesSelectionControllerBase::OnCollectibleCreated);
    collectionController->SearchEvent.Add(this, [this](const QString& text) { OnSearchEvent(text); });
    collectionController->CurrentCategoryChanged.Add(this,
                                                     &CollectiblesSelectionControllerBase::OnCategoryChanged);
}

void CollectiblesSelectionControllerBase::OnDestroy() {
    // Drops the registration before the base class is torn down, since its callback captures this
    // object.
    cancellationRegistration = {};
    UserCollectionControllerBase::OnDestroy();
}

// Starts a picking and finishes only when it is accepted or cancelled, or when the next one
// replaces it. Without data it completes at once as cancelled. `forceRefresh` rebuilds the grid
// even where the previous one could be updated.
Task<CollectiblesSelectionResult>
CollectiblesSelectionControllerBase::SelectCollectiblesAsync(CollectiblesSelectionDataPtr next,
                                                             bool forceRefresh) {
    // Ends the previous picking first, so its caller gets a cancelled result before the completion
    // source is replaced.
    Reset();
    const TaskCompletionSource<CollectiblesSelectionResult> completion;
    // The member and the local refer to the same completion. The local keeps this call waiting on
    // its own picking even after the member is cleared or replaced.
    taskCompletionSource = completion;
    cancellationRegistration = {};
    if (next && next->CancellationToken) {
        cancellationRegistration = next->CancellationToken->Register([this, completion] {
            // Comparing with the captured completion keeps the token of an earlier picking from
            // cancelling a later one.
            if (taskCompletionSource == completion && !completion.IsCompleted()) {
                CancelSelection(true);
            }
        });
    }
    // The old data is kept so that TryUpdateCollectionController can compare the two pickings.
    const CollectiblesSelectionDataPtr previous = std::exchange(data, next);
    SetActive(true);
    if (const auto old = SelectionController()) {
        // The old controller may be handed in again by the new data; with its handlers left on,
        // each change would be reported twice.
        UnsubscribeFrom(old);
        collectibleDataController.selectionController.reset();
    }
    collectibleDataController =
        CollectibleDataController{std::make_shared<CollectibleInstanceController>(), {}};
    if (!data) {
        completion.TrySetResult(CollectiblesSelectionResult::Cancelled());
        co_return co_await completion.GetTask();
    }
    // A controller supplied by the caller is reused and given this picking's counts and limit;
    // otherwise a new one is made from the same starting cards.
    if (data->SelectionController) {
        collectibleDataController.selectionController = data->SelectionController;
        collectibleDataController.selectionController->SetSelectionCounts(
            data->SelectCount, ToItems(data->SelectedCollectibles));
    } else {
        QList<std::pair<CollectibleModelPtr, int>> start;
        if (data->SelectedCollectibles) {
            start = *data->SelectedCollectibles;
        }
        collectibleDataController.selectionController =
            std::make_shared<CollectibleSelectionController>(data->SelectCount, start);
    }
    // Subscribed only after the starting counts are set, so filling them does not reach the
    // handlers. The UpdateSelection call below reports the starting state once instead.
    SubscribeTo(SelectionController());
    if (!data->InitializationData) {
        data->InitializationData = CollectionInitializationData();
    }
    if (forceRefresh || !TryUpdateCollectionController(previous, data)) {
        InitCollectionGrid(*data->InitializationData);
    }
    // The subclass sets up its view here, before UpdateSelection writes the count and the accept
    // state into it.
    OnSelectCollectibles(data);
    UpdateSelection(TotalCount(data->SelectedCollectibles));
    co_return co_await completion.GetTask();
}

// Stores the new data controller before Initialize, because GenerateCollectionInitializationData
// returns a copy of this same data. An empty type starts with the default mode index, any other
// with the named mode.
void CollectiblesSelectionControllerBase::InitCollectionGrid(CollectionInitializationData& init) {
    init.collectibleDataController = collectibleDataController;
    if (!collectionController) {
        return;
    }
    collectionController->Clear();
    collectionController->Reset();
    if (init.type.isEmpty()) {
        Initialize(init.profileId, data->DefaultCollectionModeIndex);
    } else {
        Initialize(init.profileId, init.type);
    }
}

// Tries to keep the grid and only exchange the data behind its cards. It returns false as soon as
// the two pickings differ in something compared here, and the caller then rebuilds the grid.
bool CollectiblesSelectionControllerBase::TryUpdateCollectionController(
    const CollectiblesSelectionDataPtr& previous, const CollectiblesSelectionDataPtr& next) {
    if (!previous || !next || !previous->InitializationData || !next->InitializationData) {
        return false;
    }
    const CollectionInitializationData& before = *previous->InitializationData;
    CollectionInitializationData& after = *next->InitializationData;
    if (!before.collectibleCreationData || !after.collectibleCreationData || before.type != after.type ||
        before.pageCount != after.pageCount || before.profileId != after.profileId ||
        before.otherUserProfileId != after.otherUserProfileId) {
        return false;
    }
    if (previous->DefaultCollectionModeIndex != next->DefaultCollectionModeIndex ||
        !SameCount(previous->MaxInstanceCount, next->MaxInstanceCount) ||
        !SameCount(previous->MinimumSelectCount, next->MinimumSelectCount)) {
        return false;
    }
    if (previous->CollectionModes.size() != next->CollectionModes.size()) {
        return false;
    }
    // Checked in both directions because one is not enough: modes X, X are all found among X, Y,
    // but Y is not found among X, X. The order of the modes does not matter.
    if (!next->CollectionModes.isEmpty() && (!AllFound(next->CollectionModes, previous->CollectionModes) ||
                                             !AllFound(previous->CollectionModes, next->CollectionModes))) {
        return false;
    }
    // Comes last because it acts on the grid, while the checks above only read.
    if (!collectionController || !collectionController->TryUpdateCollectibleData(
                                     after.collectibleCreationData, collectibleDataController)) {
        return false;
    }
    after.collectibleDataController = collectibleDataController;
    return true;
}

void CollectiblesSelectionControllerBase::SubscribeTo(
    const std::shared_ptr<CollectibleSelectionController>& controller) {
    if (!controller) {
        return;
    }
    controller->OnSelectionChanged.Add(
        this, [this](QString, DisplayableItemModelPtr item, int count, int total) {
            // The whole selection is reported before the single card's change. An item that is not
            // a card reaches the callbacks as null.
            UpdateSelection(total);
            if (data) {
                data->OnCollectibleSelectionChanged(std::dynamic_pointer_cast<CollectibleModel>(item), count,
                                                    total);
            }
        });
    controller->OnItemCountChanged.Add(this, [this](DisplayableItemModelPtr item, int change) {
        OnItemCountChanged.Raise(std::dynamic_pointer_cast<CollectibleModel>(item), change);
    });
}

void CollectiblesSelectionControllerBase::UnsubscribeFrom(
    const std::shared_ptr<CollectibleSelectionController>& controller) {
    if (controller) {
        controller->OnSelectionChanged.RemoveAll(this);
        controller->OnItemCountChanged.RemoveAll(this);
    }
}

// Tells the subclass first, then the picking's own callback, then the listeners of the event. All
// three get the same snapshot of the selection.
void CollectiblesSelectionControllerBase::UpdateSelection(int total) {
    const std::optional<CollectibleSelection> selection = CurrentSelection();
    OnUpdateSelection(selection, total);
    if (data) {
        data->OnSelectionChanged(selection);
    }
    OnSelectionChanged.Raise(selection);
}

// None means that there is no selection controller; an empty list means that there is one with no
// cards selected.
std::optional<CollectibleSelection> CollectiblesSelectionControllerBase::CurrentSelection() const {
    const auto controller = SelectionController();
    return controller ? std::optional(ToCards(controller->GetSelectedModels())) : std::nullopt;
}

// Compares with the selection the picking started from, by card id and count, whatever the order.
// A missing selection counts as empty.
bool CollectiblesSelectionControllerBase::HasChanges(
    const std::optional<CollectibleSelection>& selection) const {
    if (!data) {
        return false;
    }
    const std::optional<CollectibleSelection>& start = data->SelectedCollectibles;
    const bool startEmpty = !start || start->isEmpty();
    const bool selectionEmpty = !selection || selection->isEmpty();
    if (startEmpty || selectionEmpty) {
        // With one side empty, there is a change only if the other is not; two empty sides are
        // equal.
        return startEmpty != selectionEmpty;
    }
    // After this check the sizes match, so looking up each current card is enough. From A×2, B×1
    // to A×2, C×1, card C has a starting count of 0 and counts as a change.
    if (start->size() != selection->size()) {
        return true;
    }
    for (const auto& [card, count] : *selection) {
        int startCount = 0;
        for (const auto& [startCard, startCopies] : *start) {
            if (card && startCard && startCard->Id() == card->Id()) {
                startCount = startCopies;
                break;
            }
        }
        if (count != startCount) {
            return true;
        }
    }
    return false;
}

// Ending a picking

void CollectiblesSelectionControllerBase::AcceptSelection() {
    if (!IsPending()) {
        return;
    }
    const auto controller = SelectionController();
    const std::optional<CollectibleSelection> selection = CurrentSelection();
    if (controller && controller->HasSelection() && selection && !selection->isEmpty()) {
        taskCompletionSource->TrySetResult(
            CollectiblesSelectionResult{selection, GeneralResponseCode::SUCCESS, {}});
    } else {
        taskCompletionSource->TrySetResult(CollectiblesSelectionResult::Cancelled());
    }
}

// Where any card can be accepted, one selected card is enough to ask, even if it was there from
// the start. Otherwise only a changed selection asks.
bool CollectiblesSelectionControllerBase::NeedsCancelConfirmation() const {
    return (data && data->AcceptOnAnyCollectible && SelectedCount() >= 1) || HasChanges(CurrentSelection());
}

// Without a popup manager nothing is asked and `onConfirmed` does not run, so the picking stays
// pending.
void CollectiblesSelectionControllerBase::AskToCancel(std::function<void()> onConfirmed) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        return;
    }
    // The cancel button only closes the question.
    popups->Instantiate(I2Loc::Get("Cards/MSG_SURE_TO_CANCEL_COLLECTIBLES_ADDING"), std::nullopt,
                        I2Loc::Get("Common/Confirm"), I2Loc::Get("Common/Cancel"),
                        PopupCallback(this, std::move(onConfirmed)), PopupCallback(this, [] {}));
}

// Answers the picker's cancel button. It only completes the task and leaves the object active,
// unlike CancelSelection.
void CollectiblesSelectionControllerBase::OnCancelSelection() {
    if (!IsPending()) {
        return;
    }
    if (NeedsCancelConfirmation()) {
        AskToCancel([this] { CompletePendingAsCancelled(); });
        return;
    }
    CompletePendingAsCancelled();
}

// Deactivates the picker and resets it. Without `force` it asks first, but only for a pending
// picking that accepts any card and has cards selected or changed.
void CollectiblesSelectionControllerBase::CancelSelection(bool force) {
    const bool asks = !force && data && data->AcceptOnAnyCollectible && IsPending() &&
                      (SelectedCount() >= 1 || HasChanges(CurrentSelection()));
    if (asks) {
        // Forced, so that the confirmed call does not ask again.
        AskToCancel([this] { CancelSelection(true); });
        return;
    }
    SetActive(false);
    Reset();
}

void CollectiblesSelectionControllerBase::CompletePendingAsCancelled() {
    if (taskCompletionSource) {
        // The member is emptied before the result is set, so code resumed by the result can start
        // a new picking without having its completion source cleared here.
        const TaskCompletionSource<CollectiblesSelectionResult> completion =
            *std::exchange(taskCompletionSource, {});
        completion.TrySetResult(CollectiblesSelectionResult::Cancelled());
    }
}

void CollectiblesSelectionControllerBase::Reset() {
    CompletePendingAsCancelled();
}

// The contract shared with the other item pickers

int CollectiblesSelectionControllerBase::SelectedCount() const {
    const auto controller = SelectionController();
    return controller ? controller->GetSelectedCount() : 0;
}

// Replaces the selected counts under the current limit. The starting selection in the data stays
// as it was, so HasChanges still compares with it.
void CollectiblesSelectionControllerBase::SetSelectedItems(const CollectibleSelection& items) {
    if (!data) {
        VELog::LogError(Format("{0} in not initialized", metaObject()->className()));
        return;
    }
    if (const auto controller = SelectionController()) {
        controller->SetSelectionCounts(data->SelectCount, ToItems(items));
    }
}

void CollectiblesSelectionControllerBase::SetBlockedItems(const StringMap<int>& items) {
    if (!data) {
        VELog::LogError(Format("{0} in not initialized", metaObject()->className()));
        return;
    }
    // Only stores the map; OnCollectibleCreated reads it when a card is created.
    data->BlockedCollectibles = items;
}

void CollectiblesSelectionControllerBase::RemoveItem(const QString& itemId) {
    if (const auto controller = SelectionController(); controller && !itemId.isEmpty()) {
        // Takes away one copy; with 3 selected, 2 remain.
        controller->ApplySelectionChange(itemId, -1);
    }
}

void CollectiblesSelectionControllerBase::SetMaxCount(std::optional<int> count) {
    if (!data || SameCount(count, data->SelectCount)) {
        return;
    }
    // Stored before the controller is refreshed, because a selection change raised by the refresh
    // makes OnUpdateSelection read the limit from the data.
    data->SelectCount = count;
    if (const auto controller = SelectionController()) {
        controller->RefreshMaxCount(count);
    }
}

// The grid

QList<CollectionMode> CollectiblesSelectionControllerBase::GenerateCollectionModes() {
    return data ? data->CollectionModes : QList<CollectionMode>();
}

// Returns a copy, but first records a non-empty mode in the stored data, so a later picking is
// compared with the mode last used.
CollectionInitializationData
CollectiblesSelectionControllerBase::GenerateCollectionInitializationData(const QString& mode) {
    if (!data) {
        return {};
    }
    if (!data->InitializationData) {
        data->InitializationData = CollectionInitializationData();
    }
    if (!mode.isEmpty()) {
        data->InitializationData->type = mode;
    }
    return *data->InitializationData;
}

void CollectiblesSelectionControllerBase::OnCollectionModeChanged(int index) {
    if (data && data->InitializationData && index >= 0 && index < data->CollectionModes.size()) {
        // The index is checked against the picking's modes; one outside them leaves the stored
        // type alone but still reaches the base class.
        data->InitializationData->type = data->CollectionModes[index].GetScreenType();
    }
    UserCollectionControllerBase::OnCollectionModeChanged(index);
}

void CollectiblesSelectionControllerBase::OnCategoryChanged(int /*index*/, const QString& categoryFilterKey) {
    if (data && data->InitializationData) {
        // Kept in the picking's data, so that initialization data generated later carries the
        // category last chosen.
        data->InitializationData->defaultCategoryFilterKey = categoryFilterKey;
    }
}

void CollectiblesSelectionControllerBase::OnCollectibleCreated(const Ref<CollectibleController>& controller) {
    if (!controller || !controller->GetModel() || !data) {
        return;
    }
    const CollectibleCreationDataPtr creationData =
        data->InitializationData ? data->InitializationData->collectibleCreationData : nullptr;
    DisplayableItems::BlockIfUnavailable(controller, data->BlockedCollectibles, data->MaxInstanceCount,
                                         creationData);
}

// The picker with its bar and preview

void CollectiblesSelectionController::Awake() {
    CollectiblesSelectionControllerBase::Awake();
    selectionView->AutoSelectSelected.Add(this, [this] { AutoSelectCollectibles(); });
    selectionView->CancelSelected.Add(this, &CollectiblesSelectionController::OnCancelSelection);
    selectionView->AcceptSelected.Add(this, &CollectiblesSelectionController::AcceptSelection);
    selectionView->ModeSelected.Add(this, [this](Mode mode) { SwitchViewMode(mode); });
    if (previewController) {
        previewController->CollectibleClicked.Add(
            this, &CollectiblesSelectionController::OnPreviewCollectibleClicked);
        previewController->RemoveCollectibleSelected.Add(this,
                                                         &CollectiblesSelectionController::OnRemoveSelected);
        previewController->RefreshSelected.Add(this, &CollectiblesSelectionController::OnRefreshSelected);
    }
    if (collectionController) {
        // Kept for OnSelectCollectibles, which passes it to the selection view; it stays empty
        // without a grid.
        collectionControllerRectTransform = RectTransform::Of(collectionController->Object());
    }
}

std::optional<CancellationToken> CollectiblesSelectionController::Token() const {
    return data ? data->CancellationToken : std::nullopt;
}

// Puts the view, preview and pages away before the base class completes the task, so the waiting
// code resumes with the picker already reset.
void CollectiblesSelectionController::Reset() {
    selectionView->Hide();
    if (previewController) {
        previewController->Hide();
    }
    if (panelNavigator) {
        panelNavigator->Release();
    }
    // Released pages are handed back switched off; the grid is set up again before the next picking shows
    // it, and a switched-off grid would not load.
    editingPanel.SetActive(true);
    CollectiblesSelectionControllerBase::Reset();
}

void CollectiblesSelectionController::OnSelectCollectibles(const CollectiblesSelectionDataPtr& picking) {
    // None and 0 are kept apart: a picking given no starting cards passes none, one given an empty
    // selection passes 0.
    const std::optional<int> starting = picking->SelectedCollectibles
                                            ? std::optional(TotalCount(picking->SelectedCollectibles))
                                            : std::nullopt;
    selectionView->Show(picking->PreviewModes.isEmpty() ? Mode::NO_PREVIEW : Mode::EDITING, starting,
                        picking->SelectCount, static_cast<bool>(picking->OnAutoSelect),
                        picking->ShowEditingSelectionCounter, collectionControllerRectTransform);
    if (previewController) {
        previewController->Hide();
    }
    if (panelNavigator && editingPanel) {
        panelNavigator->NavigateTo(RectTransform::Of(editingPanel.GetRef()),
                                   Token().value_or(CancellationToken()));
    }
}

void CollectiblesSelectionController::OnCollectibleCreated(const Ref<CollectibleController>& controller) {
    CollectiblesSelectionControllerBase::OnCollectibleCreated(controller);
    if (controller && controller->GetModel()) {
        // The first card with a model shows that the grid has something to choose from, which
        // turns automatic selection back on after a search disabled it.
        selectionView->SetAutoSelectEnabled(true);
    }
}

void CollectiblesSelectionController::OnSearchEvent(const QString& searchText) {
    // The same button clears an existing selection, so during a search it stays enabled only while
    // something is selected.
    selectionView->SetAutoSelectEnabled(searchText.isEmpty() || SelectedCount() > 0);
}

void CollectiblesSelectionController::OnUpdateSelection(const std::optional<CollectibleSelection>& selection,
                                                        int total) {
    if (!data) {
        return;
    }
    std::optional<int> minimum = data->MinimumSelectCount;
    // Caps the minimum at the limit: with a minimum of 5 and a limit of 3, three cards are enough,
    // as 5 could not be reached.
    if (minimum && data->SelectCount && *data->SelectCount < *minimum) {
        minimum = data->SelectCount;
    }
    selectionView->SetSelection(total, data->SelectCount);
    // Accepting needs a change from the start, or any card at all where the picking allows it, and
    // in both cases the minimum.
    const bool acceptable = (data->AcceptOnAnyCollectible && total > 0) || HasChanges(selection);
    selectionView->SetAcceptEnabled(acceptable && (!minimum || total >= *minimum));
}

Task<> CollectiblesSelectionController::AutoSelectCollectibles() {
    const auto controller = SelectionController();
    if (!controller || !IsPending() || !data || !data->OnAutoSelect) {
        co_return;
    }
    // With cards selected the button works as a clear button: it resets the selection and searches
    // for nothing.
    if (controller->HasSelection()) {
        controller->Reset();
        selectionView->SetAutoSelectEnabled(collectionController && collectionController->HasData());
        co_return;
    }
    // The function and the limit are copied before the wait, because the picking's data may be
    // replaced while the search runs. The result goes to the controller held since the start.
    const AutoSelectFunction find = data->OnAutoSelect;
    const std::optional<int> required = data->SelectCount;
    QList<CollectibleModelPtr> cards;
    {
        // The inner block ends the loading screen before the found cards are applied.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        if (const std::optional<Task<QList<CollectibleModelPtr>>> found =
                find(collectionController.GetRef(), controller, CancellationToken())) {
            cards = co_await *found;
        }
    }
    if (!cards.isEmpty()) {
        QList<DisplayableItemModelPtr> items(cards.cbegin(), cards.cend());
        controller->AutoSelect(items, required);
    }
}

Task<> CollectiblesSelectionController::SwitchViewMode(Mode mode) {
    const CancellationToken token = Token().value_or(CancellationToken());
    if (mode == Mode::PREVIEW) {
        // Without a preview controller the view falls back to the mode without preview instead of
        // showing an empty page.
        if (!previewController) {
            selectionView->SwitchMode(Mode::NO_PREVIEW);
            co_return;
        }
        if (panelNavigator && editingPanel) {
            panelNavigator->NavigateTo(RectTransform::Of(previewController->Object()), token);
        }
        previewController->Show(Flatten(CurrentSelection()), {},
                                data ? data->PreviewModes : QList<ViewMode>(),
                                CollectibleCreationData::Default());
        selectionView->SwitchMode(Mode::PREVIEW);
        co_return;
    }
    selectionView->SwitchMode(mode);
    if (panelNavigator && editingPanel) {
        // The preview is hidden only after the way back has finished, so that it stays on screen
        // while the pages change.
        co_await panelNavigator->NavigateBack(token);
    }
    if (previewController) {
        previewController->Hide();
    }
}

void CollectiblesSelectionController::OnPreviewCollectibleClicked(const CollectibleModelPtr& card,
                                                                  int index) {
    // The preview was filled from the same flattened list, so `index` counts single copies, not
    // distinct cards.
    const QList<CollectibleModelPtr> flattened = Flatten(CurrentSelection());
    if (!card || !SelectionController() || flattened.isEmpty() || !data) {
        return;
    }
    if (!CollectiblesSelectionPorts::OpenCollectibleDetail) {
        return;
    }
    const CollectibleDetail::CollectibleDetailModeDataPtr mode =
        data->InitializationData ? data->InitializationData->collectibleDetailMode : nullptr;
    // Rotated so that the clicked card comes first: with A, A, B and index 2 the detail screen
    // receives B, A, A.
    CollectiblesSelectionPorts::OpenCollectibleDetail(RotatedFrom(flattened, index), mode,
                                                      SignedInProfileId());
}

void CollectiblesSelectionController::OnRemoveSelected(const CollectibleModelPtr& card, int index) {
    const auto controller = SelectionController();
    if (!card || card->Id().isEmpty() || !controller) {
        return;
    }
    // The preview drops its card only if the controller accepted the change, which keeps the two
    // in step. The id names the card and `index` the copy shown.
    if (controller->ApplySelectionChange(card->Id(), -1) && previewController) {
        previewController->RemoveCollectible(index, card);
    }
}

void CollectiblesSelectionController::OnRefreshSelected() {
    if (previewController) {
        previewController->ReloadAndScrollToTop();
    }
}

} // namespace Vexlin::Collection
