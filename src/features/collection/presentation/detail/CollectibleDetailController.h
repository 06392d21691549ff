#pragma once

#include "cards/views/CollectibleFactory.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "features/collection/presentation/CollectionHelper.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/collection/presentation/detail/SubDetailView.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/data/LayoutTemplateData.h"

#include <map>
#include <memory>
#include <optional>

namespace Vexlin {
class LoadingScreenController;
class SnapScrollCell;
class SnapScrollModelRig;
class SnapScrollView;
class ToggleListPopup;
namespace Sharing {
class ShareToSocialBlock;
} // namespace Sharing
namespace DisplayableItems {
class DisplayableItemActionParams;
class DisplayableItemController;
} // namespace DisplayableItems
namespace Collectibles {
class CollectibleTypeOverlay;
} // namespace Collectibles
} // namespace Vexlin

namespace Vexlin::CollectibleDetail {

class ICollectibleDetailView;

/// One list of the add-to-list popup.
struct ListOption {
    enum class ListOptionType { WishList = 0, TradeList = 1, Flagged = 2 };

    ListOption(ListOptionType key, QString localizedName, bool active)
        : Key(key), Name(std::move(localizedName)), Active(active) {}

    ListOptionType Key;
    /// The term of the toggle's label.
    QString Name;
    bool Active = false;
};

/// The card shown on the detail screen and the list options offered for it.
struct CollectibleDetailModel {
    Collectibles::CollectibleModelPtr ActiveCardModel;
    QList<std::shared_ptr<ListOption>> allowedListOptions;
    bool allowedAddToCuratedCollection = false;
    bool allowedShareToCollectorTimeline = false;
};

/// A post that shared a card: its id, its kind by name, its words and the cards it shows.
struct TimelineSharedPost {
    QString PostId;
    QString Type;
    QString Comment;
    QStringList CardIds;
};

/// What card detail asks of the timeline, wired in the app; while it is empty, sharing goes outside only.
struct CollectibleDetailPorts {
    /// The screen that writes a new timeline post starting with the card; `onCreated` hears of the post.
    static inline std::function<LayoutTemplateDataPtr(const Collectibles::CollectibleModelPtr& card,
                                                      OwnedCallback<TimelineSharedPost> onCreated)>
        TimelinePostScreen;
};

/// The card detail screen: one large card at a time in a carousel that swipes through a list or a paged
/// query, shown in 3D or as info pages, with the actions on the shown card (favourite, lock, the lists, the
/// theater and interact views). Every change the server confirms is announced on the event bus.
class CollectibleDetailController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using CollectibleController = Collectibles::CollectibleController;
    using CollectibleModelPtr = Collectibles::CollectibleModelPtr;

    using ListOptionType = ListOption::ListOptionType;
    /// The five marks a card can carry on the server.
    enum class Preference { Favorite, WishList, TradeList, Flagged, Locked };

    CollectibleDetailController(QObject* parent = nullptr);
    ~CollectibleDetailController() override;

    void Initialize(const Value& initializerData) override;
    void TransitionOut() override;
    /// Runs once: gives every card back and tells the caller the screen closed.
    void Cleanup();

    void Initialize(const QList<CollectibleModelPtr>& collectibles);
    void Initialize(const Collection::CollectionHelperInitializationData& helperData);

    /// The three list options that every screen shares.
    static const std::map<ListOptionType, std::shared_ptr<ListOption>>& AllListOptions();

    const CollectibleDetailModel& DetailModel() const { return collectibleDetailModel; }
    int CurrentDisplayedIndex() const { return currentDisplayedIndex; }
    bool IsInitialized() const { return IsInitalized; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Opening and the carousel.
    Task<> InitializeAsync(Value initializerData);
    Task<> EnableGyroLater();
    Task<> OnCollectionHelperInitialized(int count);
    void RevealMeshView(const Ref<SceneObject>& attach);
    void OnItemAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnItemRemoved(const Ref<SnapScrollCell>& cell, int index);
    /// The carousel lies over the 3D stage, so its cells pass a tap on the card on.
    void RelayCardTaps(const Ref<SnapScrollCell>& cell);
    void OnItemSelected(const Ref<SnapScrollCell>& cell, int index, int displayIndex);
    void OnRigPointAttached(const Ref<SceneObject>& point, int index);
    void OnRigPointRemoved(const Ref<SceneObject>& point, int index);
    void OnRigPointSelected(const Ref<SceneObject>& point, int index);
    void OnRigPointDeselected(const Ref<SceneObject>& point, int index);
    void OnRigScrolled(float position, int index);
    void OnCollectibleCreated(const Ref<CollectibleController>& card, int index);
    void OnCollectibleDestroyed(const Ref<CollectibleController>& card, int index);
    Ref<SnapScrollCell> CellShowing(int itemIndex) const;
    Ref<SceneObject> AttachAt(int itemIndex, int offset) const;
    Ref<CollectibleController> CurrentMeshCard() const;
    Task<> SelectCollectible(Ref<SnapScrollCell> cell, CancellationToken token);
    void UpdateItemView(const CollectibleModelPtr& card);
    Task<> OnSelectionSettled();
    void HandleOnCollectibleTapped(const Ref<DisplayableItems::DisplayableItemController>& tapped);
    void ReplaceCancellation();
    void CallClosedCallback();
    void SubscribeView(bool subscribe);

    // Inspect and the change of presentation.
    void OnTheaterView();
    void OnInteractMode();
    void OpenInspect(int mode);
    void OnInspectClose(const Ref<DisplayableItems::DisplayableItemController>& card);
    void OnInspectCloseComplete(const Ref<DisplayableItems::DisplayableItemController>& card);
    void PlayOnOtherCards(const QString& trigger, const Ref<CollectibleController>& except);
    /// The other cards sink out of sight as inspect mode opens; each rests once it has sunk, until they rise
    /// again as inspect mode closes.
    Task<> RestSunkCards(Ref<CollectibleController> inspected);
    void WakeRestingCards();
    void OnChangeMode();

    // Taking the card elsewhere.
    void OnTrade();
    Task<> OpenTradeAsync(CollectibleModelPtr card);
    void OnFindInStore();
    /// Shows the share shelf with the card in the middle, or hides it again; where the card may go to the
    /// timeline, the user first chooses between the two.
    void OnShare();
    void ShareCollectibleOutside();
    void ShareCollectibleToTimeline(const CollectibleModelPtr& card);

    // Preferences.
    void OnToggleFavorite();
    void OnToggleLock();
    void OnCustomSet();
    void OnList();
    void PopulateListData();
    void AddListOption(ListOptionType type, bool active);
    void ShowAddToListPopup();
    void OnListChanged(const QList<bool>& states);
    /// 0 puts the card into an existing curated collection, 1 into a new one.
    void OnAddToCuratedCollectionButtonClicked(int buttonIndex);
    void OnAddedToCuratedCollection(const QString& collectionName, const QString& collectionId, bool created);
    void OnCuratedCollectionFailed(int code, const QString& title, const QString& description,
                                   const QString& message);
    void ReopenAddToListPopup();
    void OnCustomSetChanged(const QList<bool>& states);
    // The requests are not members of the screen: a change the server confirms is announced even when the
    // screen has closed meanwhile. Each takes the card of the press, so a swipe cannot redirect it.
    void UpdateFavoriteStatusAsync(bool favorited, const CollectibleModelPtr& card);
    void UpdateCardWishListStatusAsync(bool listed, const CollectibleModelPtr& card);
    void UpdateCardTradeListStatusAsync(bool listed, const CollectibleModelPtr& card);
    void UpdateFlaggedStatusAsync(bool flagged, const CollectibleModelPtr& card);
    static Task<> UpdatePreferenceAsync(Ref<CollectibleDetailController> self, Preference preference,
                                        bool value, CollectibleModelPtr card, int localIndex);
    static Task<> UpdateLockedCard(Ref<CollectibleDetailController> self, CollectibleModelPtr card,
                                   int localIndex);
    /// Stores a confirmed mark in the list's copy of the card and, while it is shown, on its buttons.
    Task<> StoreFlagAt(int localIndex, Preference preference, bool value, CollectibleModelPtr card);
    Ref<LoadingScreenController> LoadScreenOf(Preference preference) const;
    bool CanAddToList(const CollectibleModelPtr& card) const;

    AUTHORED_REQUIRED(SnapScrollView, scrollView);
    AUTHORED_REQUIRED(SnapScrollModelRig, modelRig);
    AUTHORED_REF(LoadingScreenController, overallLoadScreen);
    AUTHORED_REF(Sharing::ShareToSocialBlock, shareBlock);
    AUTHORED_REF(LoadingScreenController, favoriteButtonLoadScreen);
    AUTHORED_REF(LoadingScreenController, listsButtonLoadScreen);
    AUTHORED_REF(LoadingScreenController, customSetsButtonLoadScreen);
    AUTHORED_REF(LoadingScreenController, lockButtonLoadScreen);
    AUTHORED_REF(Collectibles::CollectibleTypeOverlay, collectibleTypeOverlay);
    /// The 3D presentation, on the carousel's rig.
    AUTHORED_REQUIRED(SubDetailView, meshDetailView);
    /// The info pages.
    AUTHORED_REQUIRED(SubDetailView, infoDetailView);
    /// Copied into every scroll update of the 3D presentation.
    AUTHORED(bool, isTheaterModeActive, false);

    Ref<ICollectibleDetailView> view;
    CollectibleDetailModel collectibleDetailModel;
    QString ownerProfileId;
    QString ownerUserName;
    CollectibleDetailModeDataPtr modeData;
    std::optional<QList<CollectibleModelPtr>> collectibles;
    int currentDisplayedIndex = 0;
    int currentIndex = 0;
    int startIndex = 0;
    std::optional<int> totalCount;
    std::unique_ptr<Collection::CollectionHelper> collectionHelper;
    CancellationSource cancellationTokenSource;
    CancellationSource sinkingCards;
    QList<Ref<CollectibleController>> restingCards;
    bool shown = false;
    Ref<ToggleListPopup> addToListPopup;
    bool isCardBackShowing = false;
    bool IsInitalized = false;
    std::shared_ptr<SubDetailData::AttachMap> attachDictionary;
    SubDetailData scrollData;
    SubDetailData selectData;
    Collectibles::CollectibleCreationDataPtr defaultCollectibleData;
    Collectibles::CollectibleDataController collectibleDataController;
    OwnedCallback<int, int> ClosedCallback;
    bool hasCleaned = false;
    std::shared_ptr<DisplayableItems::DisplayableItemActionParams> sortActionParams;
    /// Set while the add-to-list popup waits to be shown again, with the toggle states it had.
    bool displayingAddToListPopup = false;
    std::optional<QList<bool>> displayingOptionsActives;
};

} // namespace Vexlin::CollectibleDetail
