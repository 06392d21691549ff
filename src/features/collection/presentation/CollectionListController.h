#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/collection/presentation/CollectionHelper.h"
#include "features/collection/presentation/CollectionInitializationData.h"
#include "features/collection/presentation/CollectionListView.h"

namespace Vexlin {
class ReleaseScrollbar;
} // namespace Vexlin

namespace Vexlin::Collection {

/// The logic of one category page: its helper pages the cards and fills the visible cells, and a tap on a
/// card goes to the screen's handler or, without one, to the card's detail screen.
class CollectionListController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<Ref<Collectibles::CollectibleController>> OnCollectibleCreated;
    Event<Ref<Collectibles::CollectibleController>> OnCollectibleDestroyed;
    Event<float> PositionUpdated;
    /// A card was tapped twice.
    Event<> FlipEvent;

    void Init(const CollectionHelperInitializationData& helperData,
              Collectibles::CollectibleCreationDataPtr creationData,
              Collectibles::CollectibleDataController dataController,
              const CollectionListInitializationData& listData);
    void Init(const QList<Collectibles::CollectibleModelPtr>& collectibles,
              Collectibles::CollectibleCreationDataPtr creationData,
              const CollectionListInitializationData& listData,
              Collectibles::CollectibleDataController dataController);
    void SetCollectibleTappedHandler(CollectibleTappedHandler handler) {
        onCollectibleTappedHandler = std::move(handler);
    }

    void ReloadCollectibles(bool keepScrollPosition);
    Task<> Reload(CancellationToken cancellationToken);
    void DestroyCollectibles();
    void Reset();
    int ClearCache(bool ignoreVisibleItems, float percentageToClear);
    QList<Collectibles::CollectibleModelPtr> GetAllModels() const;
    Task<Collectibles::CollectibleModelPtr>
    GetCollectibleModelAtIndex(int index, std::optional<CancellationToken> token = {});
    bool UpdateCollectibleData(Collectibles::CollectibleCreationDataPtr creationData);
    void UpdateDataController(Collectibles::CollectibleDataController dataController);
    void FlipAllCollectibles();
    void ToggleFlags(bool enabled);
    void ScrollToTop();
    void SetScrollbar(const Ref<ReleaseScrollbar>& scrollbar);
    void RemoveScrollbar(const Ref<ReleaseScrollbar>& scrollbar);

    /// Brings the card shown last on the detail screen into view when it left the visible rows.
    void OnCollectibleDetailClosed(int startIndex, int currentIndex);

    Ref<CollectionListView> ListView() const { return collectionListView; }
    CollectionHelper* Helper() const { return collectionHelper.get(); }
    const QString& ProfileId() const { return profileId; }
    const CollectibleDetail::CollectibleDetailModeDataPtr& ModeData() const { return modeData; }
    int CollectibleCount() const { return collectibleCount; }
    float SavedPosition() const { return position; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Prepare(const CollectionListInitializationData& listData);
    void HookHelper();
    void UnhookHelper();
    /// The attach point of the cell that shows the card at `index`.
    Ref<SceneObject> AttachOf(int index) const;
    void OnTotalCount(int count);
    void OnCardCreated(const Ref<Collectibles::CollectibleController>& card, int index);
    void OnCardDestroyed(const Ref<Collectibles::CollectibleController>& card, int index);
    void OnCellAdded(const Ref<SceneObject>& cell, int index);
    void OnCellRemoved(const Ref<SceneObject>& cell, int index);
    /// Shows the stand-by look of the cell that gave up its card for another, unless a card has come to it.
    void SettleStandByOfCellMovedOn();
    /// Settles it at the latest as the frame ends, should the ask it waits for never come.
    Task<> SettleStandByAtEndOfFrame();
    /// The look that a cell shows while no card is in it, its attach point's first child.
    static void ShowStandBy(const Ref<SceneObject>& attach, bool shown);
    void OnScrolled(float value) { PositionUpdated.Raise(value); }
    Task<> OnTapped(Ref<Collectibles::CollectibleController> card);
    /// Opens the card detail screen on this list's cards, starting at the tapped one.
    Task<> OpenCollectibleDetails(Ref<Collectibles::CollectibleController> card);
    void OnLongPressed(const Ref<Collectibles::CollectibleController>& card);
    void ShowLoading();
    void HideLoading();
    void RenewCancellation();
    /// Makes the count and type layers that the cells will need, while the grid is at rest; started by a
    /// card's build.
    Routine MakeLayerSparesAtRest();

    AUTHORED_REQUIRED(CollectionListView, collectionListView);
    AUTHORED(float, randomizeFlipSpeed, 0.25f);

    std::unique_ptr<CollectionHelper> collectionHelper;
    CollectibleDetail::CollectibleDetailModeDataPtr modeData;
    float position = NoScrollPosition;
    QString profileId;
    int collectibleCount = 0;
    Ref<SceneObject> loadingScreen;
    std::optional<CancellationSource> cancellationTokenSource;
    CollectibleTappedHandler onCollectibleTappedHandler;
    QHash<const void*, std::pair<Subscription, Subscription>> gestureSubscriptions;
    QHash<int, Ref<SceneObject>> cellsByIndex;
    /// The cell between giving up its card and being asked for the next one.
    Ref<SceneObject> cellMovedOn;
    bool standBySettlesAtEndOfFrame = false;
    Routine layerSparesRoutine;
};

} // namespace Vexlin::Collection
