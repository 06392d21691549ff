/*
 * Turns a collection and an editing flag into the state of the header's buttons, meter and menu,
 * and turns taps into events that carry the shown data. UpdateView draws from the collection it is
 * given and SetEditing from the flag, and both set the apply, rename, featured and copy buttons,
 * so a change to one button's rule has to be made in both. Loading is shared state too: a single
 * overlay reference serves the first load, which hides the content, and a later refresh, which
 * leaves it visible. The handlers check isEditing again when tapped, so edit, copy and delete
 * requests are raised outside editing only.
 */
#include "features/curated/presentation/collection/CuratedCollectionDetailsView.h"

#include "engine/events/EngineLog.h"
#include "engine/geometry/RectTransform.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/choices/MenuPopup.h"
#include "ui/widgets/meters/ComplexMeter.h"

#include <algorithm>

namespace Vexlin::Curated {
namespace {

using LoadingScreenTypes::LoadingScreenType;

// These values are positions in the entries list built by ShowMenu, and the popup reports the
// position tapped. Reordering that list without this enum would make a tap run another entry's
// action.
enum MenuEntryIndex { EditEntry = 0, DuplicateEntry = 1, DeleteEntry = 2 };

} // namespace

void CuratedCollectionDetailsView::Awake() {
    FeaturedSetViewBase::Awake();
    // An incomplete entry is only logged; setup goes on and the entry still appears in the menu.
    const auto reportInvalid = [](const char* field) {
        EngineLog::Warning(QString("%1 has invalid '%2' value").arg("CuratedCollectionDetailsView", field));
    };
    // A menu entry needs a picture and a term to say what it does.
    const std::pair<const char*, const CuratedCollectionButtonInfo*> entries[] = {
        {"editButtonInfo", editButtonInfo.Get()},
        {"duplicateButtonInfo", duplicateButtonInfo.Get()},
        {"deleteButtonInfo", deleteButtonInfo.Get()}};
    for (const auto& [field, info] : entries) {
        if (info->icon.isEmpty() || info->text.trimmed().isEmpty()) {
            reportInvalid(field);
        }
    }
    content->SetActive(false);
    for (const Ref<Button>& button : addCollectibleButtons) {
        if (button) {
            // The handler reads data when the tap comes, so a subscription made once here reports
            // whichever collection is shown at that time.
            button->Clicked.Add(this, [this] { AddCollectibleSelected.Raise(data); });
        }
    }
    applyButton->Clicked.Add(this, [this] {
        if (isEditing) {
            CompleteEditingSelected.Raise(data, true);
        }
    });
    discardButton->Clicked.Add(this, [this] {
        if (isEditing) {
            CompleteEditingSelected.Raise(data, false);
        }
    });
    showMenuButton->Clicked.Add(this, &CuratedCollectionDetailsView::ShowMenu);
    duplicateButton->SetInteractable(false);
    duplicateButton->Clicked.Add(this, [this] {
        if (!isEditing) {
            DuplicateSelected.Raise(data);
        }
    });
    changeFeaturedCollectibleButton->Clicked.Add(this, [this] { OnChangeFeaturedCollectibleSelected(); });
    renameButton->Clicked.Add(this, [this] {
        if (data) {
            RenameSelected.Raise(data);
        }
    });
    SetEditing(false);
}

void CuratedCollectionDetailsView::OnDestroy() {
    CloseMenu();
    HideOverlay();
    FeaturedSetViewBase::OnDestroy();
}

// False for no collection, for one without an id list, and for an empty list. It decides whether
// copying is offered.
bool CuratedCollectionDetailsView::HasCards() const {
    const auto ids = data ? data->CollectibleIdList() : std::nullopt;
    return ids && !ids->isEmpty();
}

void CuratedCollectionDetailsView::Show(const CollectionDetailedInfoPtr& shown, bool changes,
                                        const QString& tag) {
    // Both values are stored before the base call so that whatever it runs, such as UpdateView
    // reading hasChanges, sees the new ones.
    hasChanges = changes;
    cacheTag = tag;
    FeaturedSetViewBase::Show(shown);
}

void CuratedCollectionDetailsView::SetEditing(bool editing) {
    // A repeated call with true ends here, so it does not bring the apply button up to date. While
    // editing goes on, that button follows hasChanges through UpdateView.
    if (editingSet && isEditing && editing) {
        return;
    }
    editingSet = true;
    isEditing = editing;
    showMenuButton->SetInteractable(!editing);
    duplicateButton->SetInteractable(!editing && HasCards());
    changeFeaturedCollectibleButton->SetActive(editing && data && !data->FeaturedCollectibleId().isEmpty());
    renameButton->SetActive(editing);
    UpdateLikeButton();
    applyButton->SetInteractable(editing && hasChanges);
    FeaturedSetViewCore::SetObjectsVisible(objectsToHideOnEditing, !editing);
    FeaturedSetViewCore::SetObjectsVisible(objectsToShowOnEditing, editing);
}

void CuratedCollectionDetailsView::UpdateView(const CollectionDetailedInfoPtr& shown) {
    SetLoadingIndicatorVisible(false);
    // A missing collection counts as empty here, so the objects for an empty collection are shown
    // for null as well.
    const bool hasCollectibles = shown && shown->TotalCount() > 0;
    if (shown) {
        progressMeter->SetCount(shown->OwnedCount(), shown->TotalCount());
        if (hasCollectibles) {
            progressMeter->SetProgress(shown->OwnedCount(), shown->TotalCount());
        } else {
            // With a total of 0 there is no ratio to compute, so the meter is set to zero percent
            // directly. With 3 owned of 12, the branch above passes both numbers on.
            progressMeter->SetPercentComplete(0);
        }
        changeFeaturedCollectibleButton->SetActive(isEditing && !shown->FeaturedCollectibleId().isEmpty());
        renameButton->SetActive(isEditing);
        applyButton->SetInteractable(isEditing && hasChanges);
    } else {
        progressMeter->SetCount(0, 0);
        progressMeter->SetPercentComplete(0);
        changeFeaturedCollectibleButton->SetActive(false);
        renameButton->SetActive(false);
        applyButton->SetInteractable(false);
    }
    const auto ids = shown ? shown->CollectibleIdList() : std::nullopt;
    duplicateButton->SetInteractable(!isEditing && ids && !ids->isEmpty());
    FeaturedSetViewCore::SetObjectsVisible(objectsToShowIfEmpty, !hasCollectibles);
    FeaturedSetViewCore::SetObjectsVisible(objectsToShowIfHasCollectibles, hasCollectibles);
    // From now until Hide, ShowLoading leaves the content on screen.
    collectionShown = true;
    FeaturedSetViewBase::UpdateView(shown);
}

// Turning it off shows the content and drops the overlay, also one put up by ShowRefreshing.
// Turning it on hides the content first and adds an overlay only if none is held.
void CuratedCollectionDetailsView::SetLoadingIndicatorVisible(bool visible) {
    if (!visible) {
        content->SetActive(true);
        HideOverlay();
        return;
    }
    content->SetActive(false);
    if (!loadingScreen) {
        if (const Ref<LoadingManager> loading = LoadingManager::Instance()) {
            loadingScreen =
                loading->ShowTargetedLoadingScreen(Object().As<QObject>(), LoadingScreenType::Default);
        }
    }
}

// The held reference also tells that an overlay is up. It is cleared even when there is no
// LoadingManager, so a second call does nothing.
void CuratedCollectionDetailsView::HideOverlay() {
    if (loadingScreen) {
        if (const Ref<LoadingManager> loading = LoadingManager::Instance()) {
            loading->HideTargetedLoadingScreen(loadingScreen, LoadingScreenType::Default);
        }
        loadingScreen = nullptr;
    }
}

void CuratedCollectionDetailsView::ShowLoading(const QString& profileId) {
    RefreshProfileObjects(profileId);
    if (!collectionShown) {
        HideLikeButton();
        SetLoadingIndicatorVisible(true);
    }
    RefreshProfileObjects(profileId);
}

// Puts the overlay over content that stays visible. The next UpdateView removes it through
// SetLoadingIndicatorVisible(false).
void CuratedCollectionDetailsView::ShowRefreshing() {
    if (!loadingScreen) {
        if (const Ref<LoadingManager> loading = LoadingManager::Instance()) {
            loadingScreen =
                loading->ShowTargetedLoadingScreen(Object().As<QObject>(), LoadingScreenType::Default);
        }
    }
}

void CuratedCollectionDetailsView::Hide() {
    // Makes the next ShowLoading cover the content again, so the previous collection is not seen
    // while another loads.
    collectionShown = false;
    SetEditing(false);
    CloseMenu();
    FeaturedSetViewBase::Hide();
}

void CuratedCollectionDetailsView::OnLikeButtonClicked(const Ref<Profile::LikeButton>&, bool isLiked) {
    LikeClicked.Raise(data, isLiked);
}

void CuratedCollectionDetailsView::OnLikeButtonCounterClicked(const Ref<Profile::LikeButton>&) {
    LikeCounterClicked.Raise(data);
}

void CuratedCollectionDetailsView::ShowMenu() {
    if (isEditing) {
        return;
    }
    // The order must match MenuEntryIndex. Whether copying is enabled is settled when the menu
    // opens, not when an entry is tapped.
    const QList<MenuEntry> entries{
        {editButtonInfo->icon, I2Loc::Get(editButtonInfo->text), true},
        {duplicateButtonInfo->icon, I2Loc::Get(duplicateButtonInfo->text), HasCards()},
        {deleteButtonInfo->icon, I2Loc::Get(deleteButtonInfo->text), true},
    };
    const Ref<RectTransform> place = RectTransform::Of(showMenuButton.GetRef());
    const std::optional<Vector2> point =
        place ? std::optional<Vector2>(place->LocalToScreen(Vector2(0, 0))) : std::nullopt;
    // An open menu is closed first because menuPopup holds one reference; overwriting it would
    // leave the older popup out of CloseMenu's reach.
    CloseMenu();
    menuPopup = PopupManager::Instance()->InstantiateMenuPopup(
        entries, point, {this, &CuratedCollectionDetailsView::OnMenuEntry}, {});
}

void CuratedCollectionDetailsView::OnEditSelected() {
    if (!isEditing) {
        EditSelected.Raise(data);
    }
}

void CuratedCollectionDetailsView::OnDeleteSelected() {
    if (!isEditing) {
        DeleteSelected.Raise(data);
    }
}

void CuratedCollectionDetailsView::OnMenuEntry(int index) {
    switch (index) {
    case EditEntry:
        OnEditSelected();
        break;
    case DuplicateEntry:
        // Editing may have begun while the menu was open, so the flag is checked again before
        // raising the event.
        if (!isEditing) {
            DuplicateSelected.Raise(data);
        }
        break;
    case DeleteEntry:
        OnDeleteSelected();
        break;
    default:
        EngineLog::Warning(
            "CuratedCollectionDetailsView failed to process the button selected in the popup menu");
        break;
    }
    CloseMenu();
}

void CuratedCollectionDetailsView::CloseMenu() {
    if (menuPopup) {
        menuPopup->Close(false);
    }
    menuPopup = nullptr;
}

} // namespace Vexlin::Curated
