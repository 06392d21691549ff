/*
 * Shows a user's wish list and trade list as card grids and lets the owner change what is on them.
 * The screen controller decides which lists are visible and calls Show on each, which works out
 * whether the list is the user's own and loads its grid. Selections on cards collect in
 * changeCounts, which holds only differences from what is saved. They are sent together from edit
 * mode, or at once when a card is changed outside it. Each reload goes through RefreshCollection,
 * which drops the pending changes first, so saving has to finish before reloading.
 */
#include "features/trade/presentation/lists/TradeWishListController.h"

#include "cards/collectibles/BinderRequests.h"
#include "cards/collectibles/CollectibleInstanceController.h"
#include "cards/collectibles/CollectibleManager.h"
#include "cards/items/DisplayableItemLayer.h"
#include "cards/items/DisplayableItemLayerController.h"
#include "cards/views/CollectibleFactory.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/CollectionController.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/presentation/TradePorts.h"
#include "ui/enhanceables/EnhanceableSwitch.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/panels/EnhanceablePanel.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Trade {
namespace {

using DisplayableItems::LayerType;

constexpr float SharedPostNoticeSeconds = 2;

QString SignedInId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

// A missing card, layer controller or selection layer all give null, so callers need just one
// check.
Ref<DisplayableItems::DisplayableItemSelectionLayer>
SelectionLayerOf(const Ref<Collectibles::CollectibleController>& card) {
    const Ref<DisplayableItems::DisplayableItemLayerController> layers =
        card ? card->LayerController() : nullptr;
    return layers ? layers->GetLayer<DisplayableItems::DisplayableItemSelectionLayer>(LayerType::Selection)
                  : nullptr;
}

} // namespace

// The header.

void ModeCollectionView::Awake() {
    editButton->Clicked.Add(this, [this] { OnEdit.Raise(); });
    if (shareButton) {
        shareButton->Clicked.Add(this, [this] { OnShare.Raise(); });
    }
    saveButton->Clicked.Add(this, [this] { OnSave.Raise(); });
    cancelButton->Clicked.Add(this, [this] { OnCancel.Raise(); });
}

void ModeCollectionView::Init(ListSectionType modeType, bool isLocalUser) {
    // The title depends on two things, the kind of list and whose it is, giving four texts.
    // Another user's wish list, for example, gets ProfileMenu/THEIR_WISH_LIST.
    const bool wishes = modeType == ListSectionType::Wishlist;
    title->SetText(I2Loc::Get(wishes ? (isLocalUser ? "Cards/Wish List" : "ProfileMenu/THEIR_WISH_LIST")
                                     : (isLocalUser ? "Cards/Trade List" : "ProfileMenu/THEIR_TRADE_LIST")));
    editButton->Object()->SetActive(isLocalUser);
    // Only an edition that has a timeline can post to it.
    const bool timeline = GameConfig::HasCollectorTimelineFor(GameConfig::Bundle()) &&
                          FeatureStateSettings::GetFeatureState("CollectorTimeline") == FeatureState::On &&
                          TradePorts::ShareListToTimeline;
    if (shareButton) {
        shareButton->Object()->SetActive(isLocalUser && timeline);
    }
}

void ModeCollectionView::SetEditMode(bool inEditMode) {
    // The two groups are mirror images driven by one flag. Empty entries are skipped.
    for (const Ref<SceneObject>& shown : showInEditMode.Items()) {
        if (shown) {
            shown->SetActive(inEditMode);
        }
    }
    for (const Ref<SceneObject>& hidden : hideInEditMode.Items()) {
        if (hidden) {
            hidden->SetActive(!inEditMode);
        }
    }
    saveButton->Object()->SetActive(inEditMode);
    cancelButton->Object()->SetActive(inEditMode);
    if (shareButton) {
        // While editing, the share button cannot be pressed but is not hidden here. Whether it
        // shows at all is settled in Init.
        shareButton->SetInteractable(!inEditMode);
    }
}

void ModeCollectionView::SetCanSave(bool canSave) {
    saveButton->SetInteractable(canSave);
}

// One list.

void ModeCollectionController::Awake() {
    view->OnEdit.Add(this, &ModeCollectionController::OnEdit);
    view->OnShare.Add(this, &ModeCollectionController::OnShare);
    view->OnSave.Add(this, [this] { SaveAndRefresh(false); });
    // Cancelling needs no undo step: leaving edit mode reloads the grid, and that discards the
    // pending changes.
    view->OnCancel.Add(this, [this] { SetInEditMode(false); });
    enhanceablePanel->OnMinimize.Add(this, [this] {
        // Minimising the panel also ends editing. SetInEditMode clears inEditMode before it calls
        // Minimize, so if that raises this event again, the test stops a second round.
        if (inEditMode) {
            SetInEditMode(false);
        }
        RefreshHeader();
    });
    enhanceablePanel->OnMaximize.Add(this, &ModeCollectionController::RefreshHeader);
    searchbar->OnSelect.Add(this, [this] { enhanceablePanel->Maximize(); });
    collectionController->OnCollectibleCreated.Add(this, &ModeCollectionController::OnCollectibleCreated);
    collectionController->OnCollectibleDestroyed.Add(this, &ModeCollectionController::OnCollectibleDestroyed);
}

// Prepares the list for one profile. The switches for layout and ownership are set only on first
// use or when the maximized state differs, while the header and grid are refreshed on each call.
void ModeCollectionController::Show(const QString& profile, bool maximized, bool initialization) {
    Object()->SetActive(true);
    profileId = profile;
    isLocalUser = profileId == SignedInId();
    if (initialization || maximized != showMaximized) {
        expandButton->Object()->SetActive(!maximized);
        transitionEnhanceable->SetLevel(1);
        enhanceableSwitch->SetState(isLocalUser ? IS_LOCAL_SWITCH : IS_REMOTE_SWITCH);
    }
    // Must be stored before SetInEditMode below, which reads it to decide whether the panel may be
    // minimised.
    showMaximized = maximized;
    view->Init(ModeType(), isLocalUser);
    SetInEditMode(false);
}

void ModeCollectionController::Hide() {
    Object()->SetActive(false);
}

void ModeCollectionController::SetInEditMode(bool isEditMode) {
    // Only the user's own lists are edited.
    inEditMode = isEditMode && isLocalUser;
    // The reload comes after inEditMode is set, because the layers and the screen name depend on
    // it. It comes before the header, because it empties the changes that decide whether saving is
    // possible.
    RefreshCollection(false);
    RefreshHeader();
    if (inEditMode) {
        // A list shown maximized keeps its panel open in both modes. Only the edit controls
        // change.
        if (!showMaximized) {
            enhanceablePanel->Maximize();
        }
        editEnhanceable->Maximize();
    } else {
        if (!showMaximized) {
            enhanceablePanel->Minimize();
        }
        editEnhanceable->Minimize();
    }
}

void ModeCollectionController::RefreshHeader() {
    view->SetEditMode(inEditMode);
    view->SetCanSave(HasChanges());
}

void ModeCollectionController::RefreshCollection(bool retainPosition) {
    // Pending changes belong to the grid being replaced. Anything not yet sent is lost here.
    changeCounts.clear();
    auto creation = std::make_shared<Collectibles::CollectibleCreationData>();
    creation->LayerTypes = {LayerType::Type, LayerType::Need};
    // The selection layer is requested only for the user's own lists, so another user's cards
    // offer nothing to change. Counts are added only while editing.
    if (isLocalUser) {
        creation->LayerTypes.append(LayerType::Selection);
        if (inEditMode) {
            creation->LayerTypes.append(LayerType::Count);
        }
    }
    creation->SelectionMode = DisplayableItems::SelectionMode::Single;
    creation->SelectionOverrideLimit = 1;
    QString screen;
    CollectibleDetail::CollectibleDetailModeDataPtr detail =
        CollectibleDetail::CollectibleDetailModeData::Default;
    if (IsWishList()) {
        // Ownership is tested first, so edit mode matters only for the user's own list:
        // OTHER_WISHLIST for someone else, ALL_COLLECTION while editing and MY_WISHLIST otherwise.
        // The trade list below follows the same pattern.
        screen = !isLocalUser ? "OTHER_WISHLIST" : inEditMode ? "ALL_COLLECTION" : "MY_WISHLIST";
        if (!isLocalUser) {
            detail = CollectibleDetail::CollectibleDetailModeData::OtherWishList;
        }
    } else {
        screen = !isLocalUser ? "OTHER_TRADELIST" : inEditMode ? "FUSION" : "MY_TRADELIST";
        if (isLocalUser) {
            detail = CollectibleDetail::CollectibleDetailModeData::CantLock;
        }
    }
    Collection::CollectionInitializationData data(screen, profileId);
    data.collectibleCreationData = creation;
    // Each load gets a new instance controller, so none is carried over from the previous grid.
    data.collectibleDataController.instanceController =
        std::make_shared<Collectibles::CollectibleInstanceController>();
    data.collectibleDetailMode = detail;
    data.retainCategoryFilterKey = true;
    collectionController->Initialize(data, false, retainPosition);
}

void ModeCollectionController::OnCollectibleCreated(const Ref<Collectibles::CollectibleController>& card) {
    const Ref<DisplayableItems::DisplayableItemSelectionLayer> selection = SelectionLayerOf(card);
    const Collectibles::CollectibleModelPtr model = card ? card->GetModel() : nullptr;
    if (!selection || !model) {
        return;
    }
    const QString id = model->Id();
    const bool listed = IsWishList() ? model->WishListed : model->TradeListed;
    const auto pending = changeCounts.constFind(id);
    // A pending change wins over the saved flag. If a listed card is deselected, scrolled away and
    // created again, changeCounts holds false for it and it shows 0, not 1.
    selection->ForceUpdate(pending != changeCounts.cend() ? int(*pending) : int(listed), false);
    // Subscribed after the starting value is set, so that setting it is not taken for a change by
    // the user. The id is captured because the handler records changes by card and not by view.
    selection->OnSelectionChanged.Add(
        this, [this, id, selection](int, int changed) { OnSelectionChanged(selection, id, changed); });
}

void ModeCollectionController::OnCollectibleDestroyed(const Ref<Collectibles::CollectibleController>& card) {
    // A card view is used again for other cards: what it reports then is not about this one.
    if (const Ref<DisplayableItems::DisplayableItemSelectionLayer> selection = SelectionLayerOf(card)) {
        selection->OnSelectionChanged.RemoveAll(this);
    }
}

void ModeCollectionController::OnSelectionChanged(
    const Ref<DisplayableItems::DisplayableItemSelectionLayer>& selection, const QString& cardId,
    int changed) {
    const bool listed = changed > 0;
    const auto pending = changeCounts.constFind(cardId);
    // The first change of a card is recorded, and the opposite one cancels it. Deselecting a
    // listed card stores false; selecting it again removes the entry, so nothing is sent for it. A
    // repeat of the same value changes nothing.
    if (pending == changeCounts.cend()) {
        changeCounts.insert(cardId, listed);
    } else if (*pending != listed) {
        changeCounts.remove(cardId);
    }
    // In edit mode changes wait for the save button, and only the header is updated. Outside it, a
    // single change is saved straight away.
    if (inEditMode) {
        RefreshHeader();
        return;
    }
    // The card shows as listed until the grid loads again with what the server keeps.
    if (selection) {
        selection->ForceUpdate(1, false);
    }
    // The position is kept, so the user stays at the same place in the grid after changing one
    // card.
    SaveAndRefresh(true);
}

void ModeCollectionController::OnEdit() {
    // The button acts in three ways: it starts editing, saves when there are changes, or just
    // leaves edit mode when there are none.
    if (!inEditMode) {
        SetInEditMode(true);
    } else if (HasChanges()) {
        SaveAndRefresh(false);
    } else {
        SetInEditMode(false);
    }
}

Task<> ModeCollectionController::SaveData() {
    // The request is a copy made before the first wait, so later selections cannot alter it. It
    // lives in the coroutine's frame and therefore stays valid across the awaits below.
    Collectibles::CollectiblePreferenceRequestData request;
    for (auto change = changeCounts.cbegin(); change != changeCounts.cend(); ++change) {
        request.CollectibleIdsAndStatus.Set(change.key(), change.value());
    }
    const auto cards = Collectibles::CollectibleManager::Instance();
    // Returning before the loading screen is shown means there is nothing to hide on this path.
    if (!cards) {
        co_return;
    }
    loadingScreen->ShowDefault(true);
    if (IsWishList()) {
        co_await cards->SetWishListPreferences(request);
    } else {
        co_await cards->SetTradeListPreferences(request);
    }
    loadingScreen->Hide();
}

Task<> ModeCollectionController::SaveAndRefresh(bool retainPosition) {
    // The reload has to wait for the save. It clears changeCounts and fetches the list, so running
    // it earlier would show the old contents.
    co_await SaveData();
    if (inEditMode) {
        // Leaving edit mode already reloads the grid from the start, so retainPosition matters
        // only in the other branch.
        SetInEditMode(false);
    } else {
        RefreshCollection(retainPosition);
    }
}

void ModeCollectionController::OnShare() {
    // The same limits as on the button are checked again here, because ShareListToTimeline must be
    // set before it is called below.
    if (inEditMode || !isLocalUser || !TradePorts::ShareListToTimeline) {
        return;
    }
    AnalyticsManager::TrackEventMetadata(IsWishList() ? "opp.wishlist.add_to_new_timeline_post_clicked"
                                                      : "opp.tradelist.add_to_new_timeline_post_clicked",
                                         {});
    AnalyticsManager::TrackEvent(IsWishList() ? "opp.wishlist.add_to_new_timeline_post_clicked"
                                              : "opp.tradelist.add_to_new_timeline_post_clicked");
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        TradePorts::ShareListToTimeline(
            ModeType(), OwnedCallback<TradePorts::SharedListPost>(
                            this, [this](const TradePorts::SharedListPost& post) { OnPostCreated(post); })));
}

void ModeCollectionController::OnPostCreated(const TradePorts::SharedListPost& post) {
    const QString event =
        IsWishList() ? "collector_timeline.wishlist.post_added" : "collector_timeline.tradelist.post_added";
    AnalyticsMetadata metadata{{"collectibles_mode", IsWishList() ? "wishlist" : "tradelist"},
                               {"post_id", post.PostId},
                               {"comment", post.Comment}};
    // The card ids are attached unless the setting turns them off; with no setting the default is
    // on. Ids a and b are sent as a;b.
    if (ConfigManager::Get<bool>(ConfigSection::Config, "CollectorTimelineCollectiblesAnalytics", true)) {
        metadata.Set("added_collectibles", post.CardIds.join(";"));
    }
    AnalyticsManager::TrackEventMetadata(event, metadata);
    AnalyticsManager::TrackEvent(event);
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        const QString list = I2Loc::Get(IsWishList() ? "Trades/WISH_LIST_POST" : "Trades/TRADE_LIST_POST");
        // The localized name of the list is put into the notice, so one text serves both lists.
        popups->ShowPassive(I2Loc::Get("Trades/ADDED_TO_TIMELINE", {list}), SharedPostNoticeSeconds);
    }
}

// The screen.

void TradeWishListController::Initialize(const Value& initializerData) {
    data = initializerData.AsObject<TradeWishListInitializerData>();
    // Marks the next Show as a first one, so the lists set up their layout again for the new data.
    shown = false;
    Show();
}

void TradeWishListController::Show() {
    if (!data) {
        return;
    }
    for (const Ref<ModeCollectionController>& list : lists.Items()) {
        if (!list) {
            continue;
        }
        // With a type given, only the matching list shows, and it shows maximized. Without one,
        // each list shows with its expand button.
        if (data->Type && list->ModeType() != *data->Type) {
            list->Hide();
        } else {
            list->Show(data->ProfileId, data->Type.has_value(), !shown);
        }
    }
    // Set after the loop, so that all the lists in one pass get the same initialization flag.
    shown = true;
}

void TradeWishListController::OnEnable() {
    // Nothing happens before Initialize has run. On a return to the screen only the user's own
    // lists load again, and since Show ends edit mode, unsaved changes do not survive it.
    if (shown && data && data->ProfileId == SignedInId()) {
        Show();
    }
}

} // namespace Vexlin::Trade
