/*
 * Carries out the user's actions on one collection. Edits go to a local buffer, editableData: the
 * pickers and the name popup change it, the list and header are then brought in line, and
 * SetEditing(true) keeps the screen in editing mode. ApplyChanges sends only the differences from
 * the original and, given a collection in the answer, starts a new buffer from it, while
 * DiscardChanges resets the buffer and reloads the list if its cards had changed. Liking, copying
 * and deleting bypass the buffer, go straight to the service and are refused during editing. Much
 * of this waits on popups or requests, so state is checked again after a wait.
 */
#include "cards/grids/FilteredPagedRemovableCollectibles.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/SceneNames.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/collection/presentation/selection/CollectiblesSelectionSceneController.h"
#include "features/curated/presentation/CuratedCollectionErrors.h"
#include "features/curated/presentation/CuratedCollectionScreens.h"
#include "features/curated/presentation/CuratedCollectionsPorts.h"
#include "features/curated/presentation/collection/CuratedCollectionController.h"
#include "features/curated/presentation/collection/CuratedCollectionDetailsView.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/hosting/ScenePopupData.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/comments/InputFieldPopup.h"
#include "ui/popups/comments/InputFieldPopupData.h"

// Editing a collection, and what the user does with it as a whole: liking, its likers, copying, deleting.
namespace Vexlin::Curated {
namespace {

using Collection::CollectibleSelection;
using Collection::CollectiblesSelectionSceneData;
using DisplayableItems::LayerType;
using LoadingScreenTypes::LoadingScreenType;
using Profile::ProfileManager;

// Used as the feature key for the picker's saved sort and filter as well as in error texts, so
// changing it also changes the key under which those settings are kept.
constexpr auto TypeName = "CuratedCollectionController";
constexpr int PickerPageCount = 75;

QString OwnId() {
    return ProfileManager::Instance()->ProfileId();
}

// The limit comes from the configuration, with the controller's default passed as the fallback.
// Renaming and copying both use it, so their popups accept the same length.
int NameLimit() {
    return ConfigManager::Get<int>(ConfigSection::Config, "CuratedCollectionsNameCharacterLimit",
                                   CuratedCollectionController::DefaultNameCharacterLimit);
}

// Flattens a selection to its cards, dropping null cards and counts of zero or less. The count
// itself is lost: A with 2 and B with 0 give a list holding A once. No selection gives an empty
// list, which callers treat as nothing picked.
QList<CollectibleModelPtr> Cards(const std::optional<CollectibleSelection>& selection) {
    QList<CollectibleModelPtr> cards;
    if (selection) {
        for (const auto& [card, count] : *selection) {
            if (card && count > 0) {
                cards.append(card);
            }
        }
    }
    return cards;
}

// Replaces every {0} in a translated text. A text without the mark comes back unchanged, so a
// translation that leaves out the number still works.
QString Filled(QString text, const QString& value) {
    if (!text.isEmpty() && text.contains("{0}")) {
        text.replace("{0}", value);
    }
    return text;
}

} // namespace

// The one place that switches the mode, keeping the controller's flag, the header and the card
// list in step. It may be called with true repeatedly, as each edit does.
void CuratedCollectionController::SetEditing(bool editing) {
    isEditing = editing;
    // Updating on becoming visible is off for as long as editing lasts. Afterwards the setting
    // returns to its initial value, which need not be true.
    updateOnCanvasBecomeVisible = editing ? false : initialUpdateOnCanvasBecomeVisible;
    collectionDetailsView->SetEditing(editing);
    collectiblesController->SetEditing(editing, GetCollectibleCreationData(editing));
}

void CuratedCollectionController::OnEditSelected(const CollectionDetailedInfoPtr&) {
    if (!isEditing) {
        SetEditing(true);
    }
}

// The picker's input is made for each opening, for the user signed in now.
Collection::CollectionInitializationData
CuratedCollectionController::GenerateCollectionInitializationData() const {
    Collection::CollectionInitializationData input;
    input.profileId = OwnId();
    // The "ne" condition keeps cards whose availability is coming_soon out of the picker,
    // whichever mode is chosen.
    input.permanentFiltersDict.Set("availability", ValueMap{{"ne", QString("coming_soon")}});
    const auto current = ProfileManager::CurrentProfile();
    // Without a current profile the name is left empty and the picker's input is still made.
    input.fanName = current ? current->Username() : QString();
    input.saveSortFilterFeatureKey = TypeName;
    input.collectibleDetailMode = DetailMode();
    input.retainCategoryFilterKey = true;
    input.pageCount = PickerPageCount;
    auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
    creation->LayerTypes = {LayerType::Count, LayerType::Need, LayerType::Status, LayerType::Selection};
    creation->SelectionMode = DisplayableItems::SelectionMode::Single;
    creation->AllowRotation = true;
    creation->SelectionOverrideLimit = 1;
    input.collectibleCreationData = creation;
    return input;
}

// The order matters because NewPicking chooses the starting mode by position: index 1 is "All
// Cards" in the own list and "Locked Cards" in the other. Inserting a mode near the front changes
// where the picker starts.
QList<Collectibles::CollectionMode> CuratedCollectionController::GetCollectionModes() const {
    const auto mode = [](const char* label, const char* type) {
        return Collectibles::CollectionMode(type, StringAndParams(label));
    };
    if (IsOwnCollection()) {
        return {mode("Cards/My Cards", "MY_COLLECTION"),    mode("Cards/All Cards", "ALL_COLLECTION"),
                mode("Cards/My Locked Cards", "MY_LOCKED"), mode("Cards/Favorites", "MY_FAVORITED"),
                mode("Cards/Wish List", "MY_WISHLIST"),     mode("Cards/Trade List", "MY_TRADELIST"),
                mode("Cards/FLAGGED", "MY_FLAGGED")};
    }
    return {mode("Cards/Cards", "OTHER_COLLECTION"),     mode("Cards/Locked Cards", "OTHER_LOCKED"),
            mode("Cards/Favorites", "OTHER_FAVORITED"),  mode("Cards/Wish List", "OTHER_WISHLIST"),
            mode("Cards/Trade List", "OTHER_TRADELIST"), mode("Cards/FLAGGED", "MY_FLAGGED")};
}

// Holds what both pickers have in common. The caller still has to set the blocked cards, the
// counts and OnComplete before passing it to OpenPicker.
std::shared_ptr<CollectiblesSelectionSceneData> CuratedCollectionController::NewPicking() {
    auto picking = std::make_shared<CollectiblesSelectionSceneData>();
    picking->InitializationData = GenerateCollectionInitializationData();
    picking->CollectionModes = GetCollectionModes();
    picking->DefaultCollectionModeIndex = 1;
    picking->MaxInstanceCount = 1;
    // A picker opened as a screen has to navigate back when done. One opened over a popup must
    // not, since its popup is ended through the cancellation source instead. The test has to agree
    // with the one in OpenPicker.
    picking->NavigateBack = !Navigator::IsPopupVisible();
    return picking;
}

// Shows the picker as a scene popup if some popup is already visible, and otherwise navigates the
// main layout to it.
void CuratedCollectionController::OpenPicker(std::shared_ptr<CollectiblesSelectionSceneData> picking) {
    const LayoutTemplateDataPtr screen = LayoutDefinitions::GetCollectiblesSelectionScreen(
        "CuratedCollections/COLLECTIBLES", Value::Box(picking));
    if (!Navigator::IsPopupVisible()) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, screen);
        return;
    }
    // Cancelling the earlier source ends a picker popup that is still open, so the member stands
    // for the newest one only.
    if (selectCollectiblesPopupCancellationTokenSource) {
        selectCollectiblesPopupCancellationTokenSource->Cancel();
    }
    const CancellationSource source;
    // The member keeps the source whose token the popup receives. The handlers for picked cards
    // cancel it to take the popup away.
    selectCollectiblesPopupCancellationTokenSource = source;
    ScenePopupData popup;
    popup.SettingsKey = SceneNames::CuratedCollection();
    popup.CancellationToken = source.Token();
    popup.ShowBackButton = false;
    popup.ShowBottomIndent = true;
    Navigator::ShowScenePopupAsync(popup, screen);
}

// Opens the picker for as many cards as still fit, with the cards already in the collection
// blocked. Nothing changes until OnCardsPicked gets the answer.
void CuratedCollectionController::OnAddCollectibleSelected(const CollectionDetailedInfoPtr&) {
    if (!editableData) {
        return;
    }
    const std::optional<int> max = editableData->MaxCount();
    const std::optional<QStringList> ids = editableData->CollectibleIdList();
    // A missing or non-positive maximum does not stop the user here, and neither does a missing id
    // list. With a maximum of 50, the message appears at 50 cards, while 49 still opens the
    // picker.
    if (max && *max > 0 && ids && ids->size() >= *max) {
        ShowMessage(UpdateCollectionResultCode::COLLECTIBLES_LIMIT_EXCEEDED,
                    I2Loc::Get("CuratedCollections/TITLE_MAX_COLLECTIBLES_LIMIT_EXCEEDED"), {},
                    Filled(I2Loc::Get("CuratedCollections/MSG_MAX_COLLECTIBLES_LIMIT_EXCEEDED_TEMPLATE"),
                           QString::number(*max)));
        return;
    }
    auto picking = NewPicking();
    if (ids) {
        StringMap<int> blocked;
        for (const QString& id : *ids) {
            blocked.Set(id, 1);
        }
        picking->BlockedCollectibles = blocked;
    }
    // The room left: a maximum of 50 with 47 cards allows 3. The check above has returned for a
    // full collection, so this difference is at least 1. Without an id list the maximum itself is
    // passed on, and without a maximum no count is set.
    picking->SelectCount =
        max && *max > 0 && ids ? std::optional<int>(*max - static_cast<int>(ids->size())) : max;
    picking->MinimumSelectCount = 1;
    picking->PreviewModes = {ViewMode::GRID, ViewMode::ICONS, ViewMode::LIST};
    picking->OnComplete =
        OwnedCallback<const std::optional<CollectibleSelection>&, GeneralResponseCode, const QString&>(
            this, [this](const std::optional<CollectibleSelection>& selection, GeneralResponseCode code,
                         const QString&) { OnCardsPicked(selection, code); });
    OpenPicker(picking);
    Track("curated_collections.collection.add_collectibles_clicked",
          {{"collection_id", collectionId}, {"view_mode", ViewModeName()}});
}

void CuratedCollectionController::OnCardsPicked(const std::optional<CollectibleSelection>& selection,
                                                GeneralResponseCode code) {
    // Done before looking at the result, so the picker popup also goes away when the user
    // cancelled or the request failed. Resetting the member keeps a later opening from cancelling
    // the same source again.
    if (selectCollectiblesPopupCancellationTokenSource) {
        selectCollectiblesPopupCancellationTokenSource->Cancel();
        selectCollectiblesPopupCancellationTokenSource.reset();
    }
    const QList<CollectibleModelPtr> cards = Cards(selection);
    // The buffer is checked here as well because it may have been dropped while the picker was
    // open.
    if (code != GeneralResponseCode::SUCCESS || cards.isEmpty() || !editableData) {
        return;
    }
    // Zero means the buffer took none of the cards, so the list is loaded again. Otherwise the new
    // cards are put into the list in place, which saves the reload.
    if (editableData->AddCollectibles(cards) == 0) {
        RefreshView(RefreshToken());
    } else {
        InsertCollectibles(cards);
        UpdateView(false);
    }
    SetEditing(true);
}

/// Puts cards that the buffer took into the list where they now stand; a searched or filtered list does
/// not show the buffer's order, so it is shown again instead.
void CuratedCollectionController::InsertCollectibles(const QList<CollectibleModelPtr>& cards) {
    if (!collectiblesController->ShowingOriginalItemsOrder()) {
        RefreshView(RefreshToken());
        return;
    }
    // Read after the buffer has taken the cards, so the positions are the final ones. If X and Y
    // ended up ahead of A, the ids are X, Y, A and the map becomes 0 to X and 1 to Y.
    const QStringList ids = editableData->CollectibleIdList().value_or(QStringList());
    Collectibles::PagedRemovableCollectiblesControllerBase::IndexedModels indexed;
    for (const CollectibleModelPtr& card : cards) {
        const qsizetype position = ids.indexOf(card->Id());
        // A card the buffer did not take has position -1 and is left out.
        if (position >= 0) {
            indexed[static_cast<int>(position)] = card;
        }
    }
    // If the list cannot place the cards, it is loaded again so that it does not differ from the
    // buffer.
    if (!collectiblesController->AddCollectibles(indexed)) {
        RefreshView(RefreshToken());
    }
}

void CuratedCollectionController::OnRemoveCollectibleSelected(const CollectibleModelPtr& card, int index) {
    if (!card || !editableData) {
        return;
    }
    // The test for an empty id matters: a card without an id would otherwise equal the empty
    // featured id of a collection that has none, and the user would be asked about the wrong
    // thing.
    if (!card->Id().isEmpty() && card->Id() == editableData->FeaturedCollectibleId()) {
        PopupManager::Instance()->Instantiate(
            I2Loc::Get("CuratedCollections/MSG_SURE_TO_REMOVE_FEATURED_COLLECTIBLE"), std::nullopt,
            I2Loc::Get("Common/Yes"), I2Loc::Get("Common/Cancel"),
            {this, [this, card, index] { RemoveCollectible(card, index); }});
        return;
    }
    RemoveCollectible(card, index);
}

// Changes the buffer first and the visible list second. Only when the buffer really removed the
// card is the entry at index taken out; otherwise the list is loaded again. Callers must have made
// sure that editableData exists.
void CuratedCollectionController::RemoveCollectible(const CollectibleModelPtr& card, int index) {
    if (editableData->RemoveCollectibles({card}) == 0) {
        RefreshView(RefreshToken());
    } else {
        collectiblesController->RemoveCollectible(index, card);
        UpdateView(false);
    }
    SetEditing(true);
}

// Offers a choice of exactly one card, with the present featured card blocked because choosing it
// again would change nothing. Cards outside the collection can be chosen too; OnFeaturedPicked
// handles those.
void CuratedCollectionController::OnChangeFeaturedCollectibleSelected(const CollectionDetailedInfoPtr&) {
    if (!editableData) {
        return;
    }
    auto picking = NewPicking();
    const QString featured = editableData->FeaturedCollectibleId();
    if (!featured.isEmpty()) {
        StringMap<int> blocked;
        blocked.Set(featured, 1);
        picking->BlockedCollectibles = blocked;
    }
    picking->SelectCount = 1;
    picking->MinimumSelectCount = 1;
    picking->OnComplete =
        OwnedCallback<const std::optional<CollectibleSelection>&, GeneralResponseCode, const QString&>(
            this, [this](const std::optional<CollectibleSelection>& selection, GeneralResponseCode code,
                         const QString&) { OnFeaturedPicked(selection, code); });
    if (Navigator::IsPopupVisible()) {
        OpenPicker(picking);
    } else {
        if (selectCollectiblesPopupCancellationTokenSource) {
            selectCollectiblesPopupCancellationTokenSource->Cancel();
        }
        selectCollectiblesPopupCancellationTokenSource = CancellationSource();
        OpenPicker(picking);
    }
    Track("curated_collections.collection.set_featured_collectible_clicked",
          {{"collection_id", collectionId}, {"view_mode", ViewModeName()}});
}

void CuratedCollectionController::OnFeaturedPicked(const std::optional<CollectibleSelection>& selection,
                                                   GeneralResponseCode code) {
    if (selectCollectiblesPopupCancellationTokenSource) {
        selectCollectiblesPopupCancellationTokenSource->Cancel();
        selectCollectiblesPopupCancellationTokenSource.reset();
    }
    const QList<CollectibleModelPtr> cards = Cards(selection);
    // Exactly one card is accepted, so an empty answer ends here just like a failed or cancelled
    // one.
    if (code != GeneralResponseCode::SUCCESS || cards.size() != 1 || !editableData) {
        return;
    }
    // Two answers come back: whether the featured card changed, and whether the card also had to
    // be added to the collection. Only an added card needs a new place in the list; one already
    // there needs just the header redrawn.
    const auto [changed, added] = editableData->SetFeaturedCollectibleId(cards.first());
    if (!changed) {
        return;
    }
    if (added) {
        InsertCollectibles(cards);
    }
    UpdateView(false);
    SetEditing(true);
}

void CuratedCollectionController::OnRenameSelected(const CollectionDetailedInfoPtr&) {
    if (isEditing) {
        OpenNamePopup("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME", "Common/APPLY", {}, false);
    }
}

// Serves both renaming and the retry after the server refused a name. With applyAfter false, the
// name goes into the buffer and editing goes on. With true, confirming also sends all the changes
// again.
void CuratedCollectionController::OpenNamePopup(const QString& titleTerm, const QString& confirmTerm,
                                                const QString& warning, bool applyAfter) {
    InputFieldPopupData popupData;
    // Starts from the buffer's name, so a name changed earlier in this editing, or just refused by
    // the server, is there to be corrected.
    popupData.text = editableData ? editableData->Name() : QString();
    popupData.title = I2Loc::Get(titleTerm);
    popupData.description = I2Loc::Get("CuratedCollections/MSG_RENAME_COLLECTION");
    popupData.placeholderText = I2Loc::Get("CuratedCollections/ENTER_TITLE_PLACEHOLDER");
    popupData.confirmText = I2Loc::Get(confirmTerm);
    popupData.cancelText = I2Loc::Get("Common/Cancel");
    popupData.characterLimit = NameLimit();
    const Ref<InputFieldPopup> popup = PopupManager::Instance()->InstantiateInputFieldPopup(popupData);
    if (!popup) {
        return;
    }
    if (!warning.isEmpty()) {
        popup->ShowWarningText(warning);
    }
    // Renaming only refuses an empty name; the server judges the rest when the changes are applied.
    popup->SetConfirmCallback({this, [this, popup, applyAfter](QString name) {
                                   // The popup may be gone by the time the callback runs, so the
                                   // reference is tested before use.
                                   if (!popup) {
                                       return;
                                   }
                                   if (name.trimmed().isEmpty()) {
                                       popup->ShowWarningText(
                                           I2Loc::Get("CuratedCollections/COLLECTION_NAME_INVALID"));
                                       return;
                                   }
                                   popup->Close();
                                   // SetName is given the trimmed name, and the header is redrawn
                                   // only if it reports a change.
                                   if (editableData && editableData->SetName(TrimSpaces(name))) {
                                       UpdateView(false);
                                       if (!applyAfter) {
                                           SetEditing(true);
                                       }
                                   }
                                   // Stands outside the test above on purpose of flow: a confirmed
                                   // retry is sent even if the name was left as it was.
                                   // ApplyChanges requires editing mode already, so
                                   // SetEditing(true) is not needed on this path.
                                   if (applyAfter) {
                                       ApplyChanges();
                                   }
                               }});
}

void CuratedCollectionController::OnCompleteEditingSelected(const CollectionDetailedInfoPtr&, bool apply) {
    if (apply) {
        ApplyChanges();
    } else {
        TryDiscardChanges();
    }
}

// Checks the buffer locally, sends the differences, then replaces the buffer with the server's
// answer. The checks that fail leave editing mode on with the buffer untouched, so the user can
// correct it and apply again.
Task<> CuratedCollectionController::ApplyChanges() {
    if (!isEditing || !editableData) {
        co_return;
    }
    const std::optional<int> max = editableData->MaxCount();
    const std::optional<QStringList> ids = editableData->CollectibleIdList();
    // Over the limit is refused but exactly at it is allowed, unlike in OnAddCollectibleSelected,
    // where a full collection has no room. With a maximum of 50, 50 cards pass and 52 give an
    // excess of 2, which selects the plural form; the text shows 50.
    if (max && *max > 0 && ids && ids->size() > *max) {
        const int over = static_cast<int>(ids->size()) - *max;
        ShowMessage(
            UpdateCollectionResultCode::COLLECTIBLES_LIMIT_EXCEEDED,
            I2Loc::Get("CuratedCollections/TITLE_MAX_COLLECTIBLES_LIMIT_EXCEEDED"), {},
            Filled(I2Loc::GetPlural("CuratedCollections/MSG_MAX_COLLECTIBLES_LIMIT_EXCEEDED_TEMPLATE_PLURAL",
                                    over),
                   QString::number(*max)));
        co_return;
    }
    // Nothing to send, so editing ends without a request.
    if (!editableData->HasChanges()) {
        SetEditing(false);
        co_return;
    }
    if (editableData->FeaturedCollectibleId().isEmpty()) {
        PopupManager::Instance()->Instantiate(I2Loc::Get("CuratedCollections/SET_FEATURED_TO_SAVE"));
        co_return;
    }
    auto loading = LoadingManager::ShowFullScreenLoadingScreen();
    const CollectionDetailedInfoPtr original = editableData->OriginalValue();
    // A null string stands for "unchanged". If the original is "Stars" and the buffer says
    // "Moons", "Moons" is sent; if both say "Stars", the name is null. The featured id below
    // follows the same rule.
    const QString name =
        original && editableData->Name() != original->Name() ? editableData->Name() : QString();
    const QString featured =
        original && editableData->FeaturedCollectibleId() != original->FeaturedCollectibleId()
            ? editableData->FeaturedCollectibleId()
            : QString();
    // Taken before the buffer is replaced further down, since the analytics at the end still need
    // what was added and removed.
    const QStringList added = editableData->AddedCollectibleModels().Keys();
    const QStringList removed = editableData->RemovedCollectibleModels().Keys();
    const auto result = co_await CuratedCollectionsService::Instance()->UpdateCollection(
        collectionId, name, featured, added, removed);
    using Code = UpdateCollectionResultCode;
    if (result.Code == Code::INVALID_NAME || result.Code == Code::NAME_ALREADY_USED) {
        // The loading screen is released before the popup opens, so that it does not cover the
        // popup.
        loading = {};
        // Passing true makes confirming the popup call ApplyChanges again, so a name refused twice
        // brings the user back here with the rest of the edits kept.
        OpenNamePopup("CuratedCollections/TITLE_CHOOSE_ANOTHER_COLLECTION_NAME", "Common/SAVE",
                      I2Loc::Get(result.Code == Code::NAME_ALREADY_USED
                                     ? "CuratedCollections/COLLECTION_NAME_IN_USE"
                                     : "CuratedCollections/COLLECTION_NAME_INVALID"),
                      true);
        co_return;
    }
    if (result.Code != Code::SUCCESS) {
        loading = {};
        ReportUpdateFailure(result.Code, result.Error);
        co_return;
    }
    if (result.Value) {
        // The answer becomes the new base, and a new buffer made from it starts without
        // differences. Keeping the old buffer would have the next apply compare with values that
        // are out of date.
        data = result.Value;
        editableData = std::make_shared<EditableCollectionDetailedInfo>(data);
        const CancellationToken token = RefreshToken();
        const bool cardsShown = co_await UpdateCollectiblesControllerAsync(token);
        loading = {};
        if (token.IsCancelled()) {
            co_return;
        }
        // With the cards in place only the header needs drawing; otherwise the whole view is
        // refreshed from the top.
        if (cardsShown) {
            UpdateView(false);
        } else {
            RefreshAndScrollToTop();
        }
    }
    loading = {};
    SetEditing(false);
    // An unchanged name or featured id is reported as an empty string rather than a null one, so
    // the keys are present in each event.
    ValueMap metadata{{"new_name", name.isNull() ? QString("") : name},
                      {"new_featured", featured.isNull() ? QString("") : featured},
                      {"added_count", QString::number(added.size())},
                      {"removed_count", QString::number(removed.size())}};
    // The counts are reported in any case. The card ids, joined with semicolons, are added only if
    // the configuration asks for them, and the default is not to.
    if (ConfigManager::Get<bool>(ConfigSection::Config, "CuratedCollectionChangedCollectiblesAnalytics",
                                 false)) {
        metadata.Set("added_collectibles", added.join(";"));
        metadata.Set("removed_collectibles", removed.join(";"));
    }
    metadata.Set("collection_id", collectionId);
    metadata.Set("view_mode", ViewModeName());
    Track("curated_collection.collection.changes_applied", metadata);
}

void CuratedCollectionController::ReportUpdateFailure(UpdateCollectionResultCode code,
                                                      const QString& message) {
    CuratedCollectionErrors::CheckUpdate(*this, TypeName, code, message);
}

// Turns the popup's two callbacks into a value that can be awaited: true for the confirm button,
// false for the cancel button. The callbacks hold copies of the completion source, which share one
// task, and TrySetResult lets the first answer stand.
Task<bool> CuratedCollectionController::Confirm(const QString& messageTerm, const QString& confirmTerm,
                                                const QString& cancelTerm) {
    TaskCompletionSource<bool> answer;
    PopupManager::Instance()->Instantiate(
        I2Loc::Get(messageTerm), std::nullopt, I2Loc::Get(confirmTerm), I2Loc::Get(cancelTerm),
        {this, [answer] { answer.TrySetResult(true); }}, {this, [answer] { answer.TrySetResult(false); }});
    co_return co_await answer.GetTask();
}

// Returns true if the screen is free of edits afterwards and false if the user chose to keep them.
// Outside editing it is true at once, and without changes it discards without asking.
Task<bool> CuratedCollectionController::TryDiscardChanges() {
    if (!isEditing) {
        co_return true;
    }
    if (editableData && editableData->HasChanges()) {
        if (!co_await Confirm("CuratedCollections/MSG_SURE_TO_CANCEL_CHANGES", "Common/Yes", "Common/No")) {
            co_return false;
        }
    }
    co_await DiscardChanges();
    co_return true;
}

Task<> CuratedCollectionController::DiscardChanges() {
    if (!isEditing || !editableData) {
        co_return;
    }
    // Has to be read before the reset, which wipes out the difference it reports.
    const bool cardsChanged = editableData->HasCollectiblesChanges();
    editableData->DiscardChanges();
    SetEditing(false);
    // If only the name or the featured card had changed, the list is still right and redrawing the
    // header is enough.
    if (!cardsChanged) {
        UpdateView(false);
        co_return;
    }
    // The header stays visible under the overlay while the cards load, and the UpdateView that
    // follows removes it.
    collectionDetailsView->ShowRefreshing();
    const CancellationToken token = RefreshToken();
    const bool cardsShown = co_await UpdateCollectiblesControllerAsync(token);
    // The token was cancelled during the wait, so this run leaves the view alone.
    if (token.IsCancelled()) {
        co_return;
    }
    if (cardsShown) {
        UpdateView(false);
    } else {
        RefreshAndScrollToTop();
    }
}

// Answers whether the screen may be left. It only asks: with unsaved changes a yes gives true, but
// the buffer is not reset here.
Task<bool> CuratedCollectionController::TryHaltAsync() {
    if (!isEditing || !editableData || !editableData->HasChanges()) {
        co_return true;
    }
    co_return co_await Confirm("CuratedCollections/MSG_SURE_TO_LEAVE_PAGE", "Common/Yes", "Common/No");
}

// Actions on the whole collection.

Task<> CuratedCollectionController::OnLikeClicked(CollectionDetailedInfoPtr collection, bool isLiked) {
    // isLiked is the state before the tap. If the collection no longer has that state, the tap was
    // made on an outdated button and is dropped.
    if (isEditing || !collection || collection->Liked() != isLiked) {
        co_return;
    }
    if (Login::LoginNavigationHandler::ShowGuestPopup("curated_collections.collection.like_clicked")) {
        co_return;
    }
    // The own collection cannot be liked by its owner, so the tap shows who liked it instead.
    if (collection->OwnerProfileId() == OwnId()) {
        co_await OnLikeCounterClicked(collection);
        co_return;
    }
    // The new state is shown before the server answers. For a liked collection isLiked is true, so
    // this sets false and the request below sends false; if that fails, true is put back.
    if (!collection->SetLiked(!isLiked)) {
        co_return;
    }
    UpdateView(false);
    const auto result =
        co_await CuratedCollectionsService::Instance()->LikeCollection(collection->Id(), collection->Liked());
    // ALREADY_LIKED counts as success because the server already has the state asked for, so
    // nothing is put back.
    if (result.Code == LikeCollectionResultCode::SUCCESS ||
        result.Code == LikeCollectionResultCode::ALREADY_LIKED) {
        Track(isLiked ? "curated_collections.collection.unlike_clicked"
                      : "curated_collections.collection.like_clicked",
              {{"collection_id", collection->Id()}});
        co_return;
    }
    collection->SetLiked(isLiked);
    UpdateView(false);
    ShowError(result.Code, {},
              Filled(I2Loc::Get(isLiked ? "CuratedCollections/MSG_FAILED_TO_UNLIKE_TEMPLATE"
                                        : "CuratedCollections/MSG_FAILED_TO_LIKE_TEMPLATE"),
                     TrimCollectionName(collection->Name())));
}

Task<> CuratedCollectionController::OnLikeCounterClicked(CollectionDetailedInfoPtr collection) {
    // OpenLikers is a hook that may not be set; without it there is nothing to open and the tap is
    // ignored.
    if (isEditing || !collection || !CuratedCollectionsPorts::OpenLikers) {
        co_return;
    }
    if (Login::LoginNavigationHandler::ShowGuestPopup("curated_collections.collection.view_likes_clicked")) {
        co_return;
    }
    const std::optional<QStringList> likers =
        co_await CollectionLikersRequest::Fetch(this, TypeName, collection->Id(), likersRequest.Renew());
    if (!likers) {
        co_return;
    }
    CuratedCollectionsPorts::OpenLikers(Profile::ProfileViewModel::Own(), *likers);
    // The likers are opened with the own profile's model, so for somebody else's collection the
    // header is then set to the profile being looked at.
    if (!profileId.isEmpty() && profileId != OwnId()) {
        ProfileManager::Instance()->SetProfileHeader(profileId);
    }
    Track("curated_collections.collection.view_likes_clicked",
          {{"profile_id", AnalyticsProfileId()}, {"collection_id", collection->Id()}});
}

void CuratedCollectionController::OnDuplicateSelected(const CollectionDetailedInfoPtr&) {
    // Editing is tested first, so the guest popup does not appear for a tap that would be ignored
    // anyway.
    if (isEditing ||
        Login::LoginNavigationHandler::ShowGuestPopup("curated_collection.collection.duplicate_clicked")) {
        return;
    }
    InputFieldPopupData popupData;
    // Unlike in OpenNamePopup, no text is filled in, so the user has to enter a name for the copy.
    popupData.title = I2Loc::Get("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME");
    popupData.description = I2Loc::Get("CuratedCollections/MSG_CREATE_COLLECTION");
    popupData.placeholderText = I2Loc::Get("CuratedCollections/ENTER_TITLE_PLACEHOLDER");
    popupData.confirmText = I2Loc::Get("Common/DUPLICATE");
    popupData.cancelText = I2Loc::Get("Common/Cancel");
    popupData.characterLimit = NameLimit();
    const Ref<InputFieldPopup> popup = PopupManager::Instance()->InstantiateInputFieldPopup(popupData);
    if (popup) {
        popup->SetConfirmCallback({this, [this, popup](QString name) { Duplicate(popup, std::move(name)); }});
    }
    Track(
        "curated_collection.collection.duplicate_clicked",
        {{"profile_id", AnalyticsProfileId()}, {"original_collection_id", data ? data->Id() : QString("")}});
}

Task<std::optional<CuratedCollectionController::NewCollectionResult>>
CuratedCollectionController::SendNewCollectionName(
    Ref<InputFieldPopup> popup, QString name,
    std::function<Task<NewCollectionResult>(QString trimmedName)> send) {
    if (!popup) {
        co_return std::nullopt;
    }
    if (const std::optional<QString> warning = CheckCollectionName(name)) {
        popup->ShowWarningText(*warning);
        co_return std::nullopt;
    }
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    const Ref<SceneObject> overlay =
        loading ? loading->ShowTargetedLoadingScreen(popup.As<QObject>(), LoadingScreenType::Default)
                : nullptr;
    NewCollectionResult result = co_await send(TrimSpaces(name));
    // Removed before any warning is written, so the popup can be read and used again.
    if (loading && overlay) {
        loading->HideTargetedLoadingScreen(overlay, LoadingScreenType::Default);
    }
    const auto warn = [&popup](const char* term) {
        // The user may have closed the popup during the request, so it is tested again after the
        // wait.
        if (popup) {
            popup->ShowWarningText(I2Loc::Get(term));
        }
    };
    switch (result.Code) {
    case CreateCollectionResultCode::INVALID_NAME:
        warn("CuratedCollections/COLLECTION_NAME_INVALID");
        co_return std::nullopt;
    case CreateCollectionResultCode::NAME_ALREADY_USED:
        warn("CuratedCollections/COLLECTION_NAME_IN_USE");
        co_return std::nullopt;
    case CreateCollectionResultCode::INAPPROPRIATE_NAME:
        warn("CuratedCollections/COLLECTION_NAME_INAPPROPRIATE");
        co_return std::nullopt;
    // Success and failures unrelated to the name both leave the switch here, since entering
    // another name would not help with them.
    default:
        break;
    }
    if (popup) {
        popup->Close();
    }
    co_return result;
}

Task<> CuratedCollectionController::Duplicate(Ref<InputFieldPopup> popup, QString name) {
    const std::optional<NewCollectionResult> answer =
        co_await SendNewCollectionName(popup, name, [id = collectionId](QString trimmed) {
            return CuratedCollectionsService::Instance()->DuplicateCollection(id, trimmed);
        });
    if (!answer) {
        co_return;
    }
    const NewCollectionResult& result = *answer;
    using Code = CreateCollectionResultCode;
    const auto message = [this, &result](const char* title, const char* text) {
        ShowMessage(result.Code, I2Loc::Get(title), {}, I2Loc::Get(text));
    };
    switch (result.Code) {
    case Code::SUCCESS: {
        const CollectionInfoPtr copy = result.Value;
        Track("curated_collections.collections.duplicated",
              {{"profile_id", AnalyticsProfileId()},
               {"original_collection_id", data ? data->Id() : QString("")},
               {"collection_id", copy ? copy->Id() : QString("")},
               {"view_mode", ViewModeName()},
               {"collection_name", copy ? copy->Name() : QString("")}});
        // Success may come without a collection. It is still tracked, with empty strings for the
        // copy's values, but there is no screen to go to.
        if (copy) {
            // The copy's screen takes the place of the current one in the stack, so going back
            // does not return to the original.
            Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                            CuratedCollectionScreens::GetUserCuratedCollectionScreen(
                                                copy->OwnerProfileId(), copy->Id(), InitMode::VIEW),
                                            {.removeCurrentFromStack = true});
        }
        break;
    }
    case Code::CANCELLED:
        break;
    case Code::COLLECTIONS_CREATION_LIMITED:
        message("CuratedCollections/TITLE_COLLECTIONS_CREATION_LIMITTED",
                "CuratedCollections/MSG_COLLECTIONS_CREATION_LIMITTED");
        break;
    case Code::COLLECTIONS_LIMIT_EXCEEDED:
        message("CuratedCollections/TITLE_MAX_CURATED_COLLECTIONS_LIMIT_EXCEEDED",
                "CuratedCollections/MSG_MAX_CURATED_COLLECTIONS_LIMIT_EXCEEDED");
        break;
    case Code::COLLECTIBLES_LIMIT_EXCEEDED:
        message("CuratedCollections/TITLE_MAX_COLLECTIBLES_LIMIT_EXCEEDED",
                "CuratedCollections/MSG_MAX_COLLECTIBLES_LIMIT_EXCEEDED");
        break;
    case Code::UNREGISTERED:
        ShowError(result.Code, {}, "Cannot create curated collection with unregistered profile!");
        break;
    case Code::UNKNOWN_ERROR:
        ShowError(result.Code,
                  QString(TypeName) + " failed to create curated collection because of an error: <#818181>" +
                      result.Error,
                  {});
        break;
    default:
        ShowError(result.Code,
                  Format("{0} failed to create curated collection because of an error: [{1}]<#818181> - {2}",
                         TypeName, EnumName(result.Code), result.Error),
                  {});
        break;
    }
}

Task<> CuratedCollectionController::OnDeleteSelected(CollectionDetailedInfoPtr) {
    // Tracked before the question, so it counts taps on delete. Deletions that went through are
    // tracked separately in DeleteCollection.
    Track("curated_collection.collection.delete_clicked",
          {{"collection_id", data ? data->Id() : QString("")}});
    if (co_await Confirm("CuratedCollections/MSG_SURE_TO_DELETE_COLLECTION", "Common/DELETE",
                         "Common/Cancel")) {
        co_await DeleteCollection();
    }
}

Task<> CuratedCollectionController::DeleteCollection() {
    // Editing may have started while the question was open, so the mode is checked here and not
    // only in the view.
    if (isEditing) {
        co_return;
    }
    auto loading = LoadingManager::ShowFullScreenLoadingScreen();
    const auto result = co_await CuratedCollectionsService::Instance()->DeleteCollections({collectionId});
    // Released before the answer is handled, so that neither an error message nor the way back is
    // covered by the loading screen.
    loading = {};
    using Code = DeleteCollectionsResultCode;
    switch (result.Code) {
    case Code::SUCCESS:
        Track("curated_collections.collection.deleted", {{"collection_id", data ? data->Id() : QString("")}});
        // The collection no longer exists on the server, so the screen showing it is left.
        OnNavigateBack();
        break;
    case Code::UNREGISTERED:
        ShowError(result.Code, {}, "Cannot delete curated collections with unregistered profile!");
        break;
    // A cancelled request ends without a message, as it does for copying; the other failures are
    // shown.
    case Code::CANCELLED:
        break;
    case Code::UNKNOWN_ERROR:
        ShowError(result.Code,
                  QString(TypeName) + " failed to delete curated collections because of an error: <#818181>" +
                      result.Error,
                  {});
        break;
    default:
        ShowError(result.Code,
                  Format("{0} failed to delete curated collections because of an error: [{1}]<#818181> - {2}",
                         TypeName, EnumName(result.Code), result.Error),
                  {});
        break;
    }
}

} // namespace Vexlin::Curated
