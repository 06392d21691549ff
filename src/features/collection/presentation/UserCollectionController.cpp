/*
 * Decides which collection modes the screen offers for the shown profile, builds the header
 * toggles for the main ones and reports mode changes to analytics. Initialize hands the profile
 * and the last mode to the base class. A header toggle then leads to OnCollectionModeChanged,
 * while a mode picked in the grid arrives through ChangeCollectionMode, which rebuilds the header.
 * Both paths write the static lastCollectionMode, so the choice outlives the controller. Header
 * positions double as positions in collectionModes, so the header entries must open that list in
 * the same order.
 */
#include "features/collection/presentation/UserCollectionController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/events/OwnedCallback.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/CollectionView.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/guide/GuideAssets.h"
#include "ui/guide/GuideEvents.h"
#include "ui/layout/frame/ToggleBlock.h"
#include "ui/widgets/buttons/ComplexToggle.h"

namespace Vexlin::Collection {

using namespace Collectibles;
using DisplayableItems::LayerType;

namespace {

// Gives an empty string without a profile manager, and ShowsCurrentUser compares that like any
// other id.
QString SignedInProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// The OTHER_ screen types have no entry here, so SendAnalyticsEvent reports them with an empty
// value as the filter.
const QHash<QString, QString>& FilterNames() {
    static const QHash<QString, QString> names{
        {ScreenTypes::MY_COLLECTION, "viewed_my_cards"}, {ScreenTypes::ALL_COLLECTION, "viewed_all_cards"},
        {ScreenTypes::MY_LOCKED, "viewed_locked_cards"}, {ScreenTypes::MY_FAVORITED, "viewed_favorite_cards"},
        {ScreenTypes::MY_WISHLIST, "viewed_wish_list"},  {ScreenTypes::MY_TRADELIST, "viewed_trade_list"},
        {ScreenTypes::MY_FLAGGED, "viewed_bookmarked"},
    };
    return names;
}

} // namespace

void UserCollectionController::Awake() {
    if (!guide.isEmpty()) {
        GlobalEventDispatcher::Dispatcher().Dispatch(
            Guide::GuideInteractionEvent(Guide::GuideAssets::Script(guide)));
    }
    UserCollectionControllerBase::Awake();
    if (collectionController) {
        collectionController->ModeChanged.Add(this, &UserCollectionController::ChangeCollectionMode);
    }
}

void UserCollectionController::Initialize(const Value& initializerData) {
    // When the value holds no such data, the screen falls back to the signed-in profile.
    const UserCollectionInitializationData* data = initializerData.Unbox<UserCollectionInitializationData>();
    UserCollectionControllerBase::Initialize(data ? data->profileId : SignedInProfileId(),
                                             lastCollectionMode);
    // The opening mode is the first report, which is not sent; header toggles added switched on do not
    // report it themselves.
    if (isFirstLoad) {
        // This call only lowers isFirstLoad and sends nothing. If the setup above has already
        // reached SendAnalyticsEvent, the flag is down by now, and an unguarded call would send an
        // event for a mode that nobody picked.
        SendAnalyticsEvent(collectionMode);
    }
}

bool UserCollectionController::ShowsCurrentUser() const {
    return currentProfileId == SignedInProfileId();
}

QList<CollectionMode> UserCollectionController::GenerateCollectionModes() {
    if (ShowsCurrentUser()) {
        // The two header modes must stay first and in this order, because InitTypeOptions uses one
        // index for both lists: 1 means ALL_COLLECTION in the header and here.
        collectionModes = {
            {ScreenTypes::MY_COLLECTION, "Cards/My Cards"},
            {ScreenTypes::ALL_COLLECTION, "Cards/All Cards"},
            {ScreenTypes::MY_LOCKED, "Cards/My Locked Cards"},
            {ScreenTypes::MY_FAVORITED, "Cards/Favorites"},
            {ScreenTypes::MY_WISHLIST, "Cards/Wish List"},
            {ScreenTypes::MY_TRADELIST, "Cards/Trade List"},
            {ScreenTypes::MY_FLAGGED, "Cards/FLAGGED"},
        };
    } else {
        // Only position 0 is shared with the header in this case. The flagged entry keeps its MY_
        // type for another user too, which makes it the one mode of this list with a name in
        // FilterNames.
        collectionModes = {
            {ScreenTypes::OTHER_COLLECTION, "Cards/Cards"},
            {ScreenTypes::OTHER_LOCKED, "Cards/Locked Cards"},
            {ScreenTypes::OTHER_FAVORITED, "Cards/Favorites"},
            {ScreenTypes::OTHER_WISHLIST, "Cards/Wish List"},
            {ScreenTypes::OTHER_TRADELIST, "Cards/Trade List"},
            {ScreenTypes::MY_FLAGGED, "Cards/FLAGGED"},
        };
    }
    return collectionModes;
}

QList<CollectionMode> UserCollectionController::HeaderCollectionModes() const {
    if (ShowsCurrentUser()) {
        return {{ScreenTypes::MY_COLLECTION, "Cards/My Cards"},
                {ScreenTypes::ALL_COLLECTION, "Cards/All Cards"}};
    }
    // This plain label remains when there is no profile manager, when the profile is not in the
    // cache or when its username is empty; the name is not fetched here.
    StringAndParams label("Cards/Cards");
    if (const auto profiles = Profile::ProfileManager::Instance()) {
        if (const auto profile = profiles->TryGetProfileWithIdFromCache(currentProfileId)) {
            const QString name = profile->Username();
            if (!name.isEmpty()) {
                // The last letter picks the text, in either case: "Aces" or "ACES" takes the first
                // key, "Ace" the second.
                label = StringAndParams(name.endsWith('s', Qt::CaseInsensitive)
                                            ? "Cards/COLLECTION_POSSESIVE_S"
                                            : "Cards/COLLECTION_CASE_POSSESIVE_NO_S",
                                        ValueList{name});
            }
        }
    }
    return {{ScreenTypes::OTHER_COLLECTION, label}};
}

void UserCollectionController::InitTypeOptions(const QString& currentCollectionMode) {
    // The toggle block is optional; a screen without one keeps the mode selection of the base
    // class.
    if (!collectionModeToggleBlock) {
        UserCollectionControllerBase::InitTypeOptions(currentCollectionMode);
        return;
    }
    headerCollectionModes = HeaderCollectionModes();
    collectionModeToggleBlock->Clear();
    collectionModeToggleBlock->Object()->SetActive(true);
    // A mode that is empty or not in the list leaves the index at 0, which opens the first mode.
    int index = 0;
    // The search runs over the full list, so the index can lie beyond the header. For the user's
    // own MY_LOCKED it is 2, and then neither of the two header toggles starts switched on.
    for (int position = 0; position < collectionModes.size(); ++position) {
        if (collectionModes[position].GetScreenType() == currentCollectionMode) {
            index = position;
            break;
        }
    }
    for (int position = 0; position < headerCollectionModes.size(); ++position) {
        collectionModeToggleBlock->AddOption(
            headerCollectionModes[position].GetLabel(), position == index,
            OwnedCallback<int, bool>(this, [this](int toggled, bool isOn) {
                // Switching a toggle off is no choice of a mode, so only the toggle that goes on
                // counts.
                if (!isOn) {
                    return;
                }
                // The change rebuilds the toggles, so it runs after the toggle's own call has returned; Qt
                // drops it if this controller goes first.
                QMetaObject::invokeMethod(
                    this, [this, toggled] { OnCollectionModeChanged(toggled); }, Qt::QueuedConnection);
            }));
        if (const auto toggle = collectionModeToggleBlock->GetToggle(position)) {
            // The toggle of the current mode cannot be pressed, so the user cannot switch it off
            // and leave the header without a choice.
            toggle->SetInteractable(position != index, true);
        }
    }
    // Goes through the index and not through currentCollectionMode, so an unknown mode opens the
    // first one in the list.
    InitCollectionController(ScreenTypeAt(index));
}

void UserCollectionController::OnCollectionModeChanged(int index) {
    // Returns before lastCollectionMode is written, so a negative index does not disturb the
    // remembered mode.
    if (index < 0) {
        return;
    }
    lastCollectionMode = ScreenTypeAt(index);
    if (collectionModeToggleBlock && collectionModeToggleBlock->ToggleCount() > 0) {
        for (int position = 0; position < collectionModeToggleBlock->ToggleCount(); ++position) {
            if (const auto toggle = collectionModeToggleBlock->GetToggle(position)) {
                // The toggles are set without notifying, since the callback of the one switched on
                // would queue this same method again.
                toggle->SetIsOnWithoutNotify(position == index);
                toggle->UpdateState();
            }
        }
        if (collectionModeEnhanceable) {
            // Level 0 stands for a mode with a header toggle, level 1 for the rest. For the user's
            // own cards, indexes 0 and 1 give level 0 and index 2 gives level 1.
            collectionModeEnhanceable->SetLevel(index < headerCollectionModes.size() ? 0 : 1);
        }
    }
    UserCollectionControllerBase::OnCollectionModeChanged(index);
    // Comes after the base class has handled the change, because the report takes the
    // collectionMode field and not the index.
    SendAnalyticsEvent(collectionMode);
}

void UserCollectionController::ChangeCollectionMode(const QString& mode) {
    // Cleared first, so a mode that this profile does not offer leaves no remembered mode behind.
    lastCollectionMode.clear();
    for (const CollectionMode& entry : collectionModes) {
        if (entry.GetScreenType() == mode) {
            lastCollectionMode = entry.GetScreenType();
            break;
        }
    }
    removedCollectibleIds.clear();
    InitTypeOptions(mode);
    SendAnalyticsEvent(collectionMode);
}

CollectionInitializationData
UserCollectionController::GenerateCollectionInitializationData(const QString& mode) {
    CollectionInitializationData data(mode, currentProfileId);
    data.retainCategoryFilterKey = true;
    QList<LayerType> layers{LayerType::Count, LayerType::Status,   LayerType::Type,
                            LayerType::Need,  LayerType::Parallel, LayerType::Upgrade};
    const auto current = Profile::ProfileManager::CurrentProfile();
    if (current && currentProfileId == current->Id()) {
        // Added only for the signed-in user's own profile. Without a current profile it is left
        // out, even where ShowsCurrentUser would find two empty ids equal.
        layers.append(LayerType::Restricted);
    }
    auto creation = std::make_shared<CollectibleCreationData>();
    creation->LayerTypes = layers;
    creation->AllowRotation = true;
    // The first setting counts only in the ALL_COLLECTION mode and is on by default.
    bool markUnowned =
        mode == ScreenTypes::ALL_COLLECTION &&
        ConfigManager::Get(ConfigSection::Config, "MarkAllCollectionUnownedCollectibles", true);
    if (!markUnowned && !ShowsCurrentUser()) {
        // Another user's collection has its own setting, off by default. It is also asked when the
        // first test gave false, so either setting can mark the cards there.
        markUnowned =
            ConfigManager::Get(ConfigSection::Config, "MarkOPPCollectionUnownedCollectibles", false);
    }
    creation->ShowNotOwned = markUnowned;
    data.collectibleCreationData = creation;
    data.collectibleDataController.instanceController = std::make_shared<CollectibleInstanceController>();
    if (GameConfig::HasCollectionImprovementsFor(GameConfig::Bundle())) {
        const QList<CollectionMode> header = HeaderCollectionModes();
        // GenerateCollectionModes also fills the collectionModes member again, not just this loop.
        // The user's own seven modes less the two in the header leave five for the grid's popup.
        for (const CollectionMode& entry : GenerateCollectionModes()) {
            const bool inHeader =
                std::any_of(header.cbegin(), header.cend(), [&](const CollectionMode& shown) {
                    return shown.GetScreenType() == entry.GetScreenType();
                });
            if (!inHeader) {
                data.collectionModes.append(entry);
            }
        }
    }
    return data;
}

void UserCollectionController::SendAnalyticsEvent(const QString& screenType) {
    // The first report only lowers the flag, whoever makes it; from the second on, events are
    // sent.
    if (isFirstLoad) {
        isFirstLoad = false;
        return;
    }
    AnalyticsMetadata metadata;
    metadata.Set("filter",
                 FilterNames().contains(screenType) ? Value(FilterNames().value(screenType)) : Value());
    metadata.Set("norka_profile_id", currentProfileId);
    metadata.Set("is_own_profile", ShowsCurrentUser() ? "True" : "False");
    AnalyticsManager::ImmediateTrackEventMetadata("collection.filtered", metadata);
}

} // namespace Vexlin::Collection
