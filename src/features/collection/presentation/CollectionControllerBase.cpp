/*
 * Connects a screen to its embedded card grid and delays reloads until the screen can be seen.
 * While the canvas is off, property events add card ids to a set or take them out; the first
 * `LateUpdate` with the canvas on empties that set into one refresh. The user variant builds the
 * list of modes, offers them in a drop-down where there is one, and opens the grid on the chosen
 * mode. `collectionMode`, set when the grid is opened, decides which property events matter.
 */
#include "features/collection/presentation/CollectionControllerBase.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/StringTables.h"
#include "engine/geometry/Canvas.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/CollectionView.h"
#include "ui/popups/choices/DropdownPopup.h"

namespace Vexlin::Collection {

using namespace Collectibles;

// Looks the canvas up from the parent only if none was set. Without any canvas `LateUpdate` does
// nothing and `canvasVisible` stays false.
void CollectionControllerBase::Awake() {
    if (!canvas) {
        canvas = Resolve<Canvas>(Object()->parent());
    }
}

// Acts on the change of visibility, not on each visible frame. If cards a and b leave while the
// canvas is off, the first frame with it on reports both in one call, and later frames report
// nothing.
void CollectionControllerBase::LateUpdate() {
    const bool enabled = canvas && canvas->CanvasEnabled();
    if (!canvasVisible && canvas && enabled) {
        canvasVisible = true;
        if (!removedCollectibleIds.isEmpty()) {
            const QStringList ids(removedCollectibleIds.cbegin(), removedCollectibleIds.cend());
            // Emptied before the call, so that ids noted during the refresh start a new set and
            // are not wiped afterwards.
            removedCollectibleIds.clear();
            OnCollectiblesRemoved(ids);
        }
    } else if (canvasVisible && canvas && !enabled) {
        canvasVisible = false;
    }
}

void CollectionControllerBase::CollectibleListChanged(bool added, const QString& collectibleId) {
    if (canvasVisible) {
        return;
    }
    if (added) {
        // A card that left and came back under cover cancels out, and no refresh happens for it
        // alone.
        removedCollectibleIds.remove(collectibleId);
    } else {
        removedCollectibleIds.insert(collectibleId);
    }
}

// The ids are unused here because the whole category is reloaded; an override can use them for
// something narrower.
void CollectionControllerBase::OnCollectiblesRemoved(const QStringList&) {
    if (collectionController) {
        collectionController->RefreshCategory();
    }
}

void CollectionControllerBase::InitCollectionController(const QString& mode) {
    const CollectionInitializationData data = GenerateCollectionInitializationData(mode);
    // Takes the type from the generated data, not `mode` itself, since `OnListEvent` compares this
    // value with the screen types.
    collectionMode = data.type;
    if (collectionController) {
        collectionController->Initialize(data, false, false);
    }
}

// A user's collection

void UserCollectionControllerBase::Awake() {
    CollectionControllerBase::Awake();
    if (typeDropdown) {
        typeDropdown->OnValueChanged.Add(this, &UserCollectionControllerBase::OnCollectionModeChanged);
    }
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &UserCollectionControllerBase::OnWishlist);
    bus.AddListener(this, &UserCollectionControllerBase::OnTradelist);
    bus.AddListener(this, &UserCollectionControllerBase::OnFlagged);
    bus.AddListener(this, &UserCollectionControllerBase::OnLocked);
    bus.AddListener(this, &UserCollectionControllerBase::OnFavorite);
    StringTables::Instance()->LanguageChanged.Add(this, &UserCollectionControllerBase::OnLanguageChanged);
}

QString UserCollectionControllerBase::ScreenTypeAt(int index) const {
    return index >= 0 && index < collectionModes.size() ? collectionModes[index].GetScreenType() : QString();
}

void UserCollectionControllerBase::Initialize(const QString& profileId,
                                              const QString& currentCollectionMode) {
    currentProfileId = profileId;
    collectionModes = GenerateCollectionModes();
    InitTypeOptions(currentCollectionMode);
}

void UserCollectionControllerBase::Initialize(const QString& profileId, int currentCollectionModeIndex) {
    currentProfileId = profileId;
    // The modes come first, because `ScreenTypeAt` reads them to turn the index into a screen
    // type; an index outside them gives an empty string.
    collectionModes = GenerateCollectionModes();
    InitTypeOptions(ScreenTypeAt(currentCollectionModeIndex));
}

void UserCollectionControllerBase::InitTypeOptions(const QString& currentCollectionMode) {
    if (typeDropdown && collectionModes.size() > 1) {
        QStringList labels;
        // A requested mode that is not in the list leaves the first entry selected.
        int current = 0;
        for (int index = 0; index < collectionModes.size(); ++index) {
            labels.append(collectionModes[index].GetLabel());
            if (collectionModes[index].GetScreenType() == currentCollectionMode) {
                current = index;
            }
        }
        typeDropdown->Object()->SetActive(true);
        typeDropdown->SetOptions(DropdownPopupData(labels, current));
        return;
    }
    typeDropdown.SetActive(false);
    InitCollectionController(ScreenTypeAt(0));
}

void UserCollectionControllerBase::OnCollectionModeChanged(int index) {
    if (index < 0 || index >= collectionModes.size()) {
        return;
    }
    // The noted ids belong to the mode being left; kept, they would cause a needless refresh of
    // the new one.
    removedCollectibleIds.clear();
    if (typeDropdown) {
        InitCollectionController(ScreenTypeAt(index));
    } else {
        InitTypeOptions(ScreenTypeAt(index));
    }
}

// With the wishlist open, a wishlist event whose new value is false counts as a removal, while a
// trade list event is dropped.
void UserCollectionControllerBase::OnListEvent(const QString& screenType,
                                               const CollectiblePropertyUpdatedEvent& event) {
    if (collectionMode != screenType || !event.Model.collectible) {
        return;
    }
    CollectibleListChanged(event.Model.newValue, event.Model.collectible->Id());
}

void UserCollectionControllerBase::OnWishlist(const CollectiblePropertyWishlistUpdatedEvent& event) {
    OnListEvent(ScreenTypes::MY_WISHLIST, event);
}

void UserCollectionControllerBase::OnTradelist(const CollectiblePropertyTradelistUpdatedEvent& event) {
    OnListEvent(ScreenTypes::MY_TRADELIST, event);
}

void UserCollectionControllerBase::OnFlagged(const CollectiblePropertyFlaggedUpdatedEvent& event) {
    OnListEvent(ScreenTypes::MY_FLAGGED, event);
}

void UserCollectionControllerBase::OnLocked(const CollectiblePropertyLockedUpdatedEvent& event) {
    OnListEvent(ScreenTypes::MY_LOCKED, event);
}

void UserCollectionControllerBase::OnFavorite(const CollectiblePropertyFavoriteUpdatedEvent& event) {
    OnListEvent(ScreenTypes::MY_FAVORITED, event);
}

void UserCollectionControllerBase::OnLanguageChanged() {
    if (!typeDropdown || collectionModes.isEmpty()) {
        return;
    }
    QStringList labels;
    for (const Collectibles::CollectionMode& mode : collectionModes) {
        labels.append(mode.GetLabel());
    }
    // Only the labels change. A current index of -1 is raised to 0, so that the options start with
    // a valid choice.
    typeDropdown->SetOptions(DropdownPopupData(labels, std::max(0, typeDropdown->CurrentIndex())));
}

} // namespace Vexlin::Collection
