#pragma once

#include "cards/collectibles/BinderRequests.h"
#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/events/Event.h"
#include "engine/records/Value.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/lists/PagedData.h"

#include <QHash>

#include <optional>

namespace Vexlin {
class SceneObject;
} // namespace Vexlin

namespace Vexlin::Collection {

/// The query of one card list: what to match, in which order, whose cards and how many a page.
struct CollectionHelperInitializationData {
    CollectionHelperInitializationData(ValueMap filter, std::optional<ValueList> sort, QString mode,
                                       std::optional<QString> search, std::optional<QString> profileId,
                                       int pageCount)
        : Filter(std::move(filter)), Sort(std::move(sort)), Mode(std::move(mode)), Search(std::move(search)),
          ProfileId(std::move(profileId)), PageCount(pageCount) {}

    ValueMap Filter;
    /// One-entry maps {sort key: ascending}.
    std::optional<ValueList> Sort;
    QString Mode;
    std::optional<QString> Search;
    /// None keeps the signed-in user.
    std::optional<QString> ProfileId;
    /// 0 keeps the default page size.
    int PageCount = 0;
};

/// Told of the card views that a helper puts into and takes out of its cells.
class ICollectionHelperInvoker {
public:
    virtual void PassCreatedCollectible(const Ref<Collectibles::CollectibleController>& cc, int index) = 0;
    virtual void PassDestroyedCollectible(const Ref<Collectibles::CollectibleController>& cc, int index) = 0;

protected:
    ~ICollectionHelperInvoker() = default;
};

/// The model behind one card list: its query, the paged cache of its cards (or a fixed local list), and a
/// card view for every visible cell, made when the cell comes and given back when it goes. It applies the
/// list's flip state and overlay flags to every card it shows.
class CollectionHelper : public LifetimeOwner {
public:
    using CollectibleController = Collectibles::CollectibleController;
    using CollectibleModelPtr = Collectibles::CollectibleModelPtr;
    using FindRequest = Collectibles::CollectibleFindRequestBase;
    using PagedCards = Lists::PagedListDataWithCount<FindRequest, CollectibleModelPtr>;

    static constexpr int DefaultPageCount = 75;
    static constexpr auto UpgradeablesMode = "upgradeables";
    static constexpr auto UnlockedMode = "unlocked";

    struct ControllerWithIndex {
        Ref<CollectibleController> controller;
        int index = 0;
    };

    CollectionHelper();
    ~CollectionHelper();

    Event<int> TotalCollectibleCountUpdated;
    Event<int, int> PageFetched;
    Event<Ref<CollectibleController>, int> CollectibleCreated;
    Event<Ref<CollectibleController>, int> CollectibleDestroyed;

    /// A list paged from the server; the first page is asked for at once.
    void Init(const CollectionHelperInitializationData& initializationData,
              std::optional<CancellationToken> cancellationToken,
              Collectibles::CollectibleCreationDataPtr creationData,
              Collectibles::CollectibleDataController dataController);
    /// A fixed list, never asking the server.
    void Init(const QList<CollectibleModelPtr>& collectibles,
              std::optional<CancellationToken> cancellationToken,
              Collectibles::CollectibleCreationDataPtr creationData,
              Collectibles::CollectibleDataController dataController);

    /// The cells ask again for their cards, from the cache when the first card was found.
    void RefreshWithExistingData(std::optional<CancellationToken> cancellationToken = {});
    /// Empties the cache and re-pulls the pages around the range.
    Task<std::optional<int>> RefreshData(std::optional<Lists::IndexRange> itemIndices = {},
                                         std::optional<CancellationToken> cancellationToken = {});
    /// Cards made from now on use these options; false while no card has been found.
    bool UpdateCollectibleData(Collectibles::CollectibleCreationDataPtr creationData);
    void UpdateDataController(Collectibles::CollectibleDataController dataController);

    void CollectibleReadyToDisplay(const Ref<SceneObject>& cell, int index,
                                   std::optional<int> maxVisibleItemCount = {});
    void CollectibleReadyToDisplay(const Ref<SceneObject>& cell, int attachmentIndex, int collectibleIndex,
                                   std::optional<int> maxVisibleItemCount, ICollectionHelperInvoker* invoker,
                                   Collectibles::CollectibleCreationDataPtr overrideCreationData);
    void DisplayCollectibleAtIndex(int collectibleKey, const Ref<SceneObject>& parent, int attachmentIndex,
                                   int collectibleIndex, const CollectibleModelPtr& collectibleModel,
                                   ICollectionHelperInvoker* invoker,
                                   Collectibles::CollectibleCreationDataPtr overrideCreationData);
    void DestroyCollectibleWithParent(const Ref<SceneObject>& parent, int index,
                                      ICollectionHelperInvoker* invoker = nullptr);
    /// As `DestroyCollectibleWithParent`, for a cell that is about to show another card: its card stays in
    /// place until the end of the frame, so that the next card at hand is built into its objects, and goes
    /// back to the pools then when no card has taken it up.
    void RecycleCollectibleWithParent(const Ref<SceneObject>& parent, int index);
    void DestroyCollectibleControllerByKey(int key, int index, ICollectionHelperInvoker* invoker,
                                           bool keepInCell = false);
    void DestroyCollectibles(ICollectionHelperInvoker* invoker = nullptr);
    QList<Ref<CollectibleController>> GetCollectiblesWithIndex() const;
    /// Whether a card is shown in the cell, rather than asked for or kept there for the next one.
    bool HoldsCollectibleIn(const Ref<SceneObject>& cell) const;

    /// Turns every shown card to the list's current side; the owner has turned the shared state first.
    void FlipAllCollectibles(float randomRange);
    /// Stores the flags choice and applies it to every shown card.
    void ToggleFlags(bool enabled);

    Task<CollectibleModelPtr>
    GetCollectibleModelAtIndex(int index, std::optional<CancellationToken> cancellationToken = {});
    QList<CollectibleModelPtr> GetCollectibleModelsAsList() const;
    void UpdateCollectibleModelAtIndexLocally(int index, const CollectibleModelPtr& updatedModel);
    int GetIndexFromController(const Ref<CollectibleController>& controller) const;
    std::shared_ptr<FindRequest> GetRequestDataContainingIndex(int index) const;
    CollectionHelperInitializationData GetInitializationDataContainingIndex(int index) const;
    int Clear(std::optional<Lists::IndexRange> indicesToIgnore, float percentageToClear);
    bool IsRotatedFront() const;
    /// Makes one count or type layer to wait in the layer factory's pool, for a cell whose card holds none of
    /// that kind to take up when a later card shows one, while fewer wait there than such cells (a screenful
    /// at most); says whether it made one.
    bool MakeLayerSpare();
    /// Whether a card has been built in the frame that runs now, by any grid.
    static bool BuildsThisFrame();

    bool useLocalModelsOnly = false;
    std::optional<bool> DataFetched() const { return dataFetched; }
    const QString& CurrentProfileId() const { return currentProfileId; }
    int CurrentPageCount() const { return currentPageCount; }

    void ResetCancellationTokenSources(std::optional<CancellationToken> cancellationToken);
    void ClearCancellationTokenSources();
    CancellationToken AddCancellationTokenForKey(int key);

private:
    /// A cell's ask for the card of an item, under the token that the cell's next ask, its end or the end of
    /// the helper's own token cancels.
    struct CellAsk {
        Ref<SceneObject> cell;
        int key = 0;
        int collectibleIndex = 0;
        CancellationToken token;
        ICollectionHelperInvoker* invoker = nullptr;
        Collectibles::CollectibleCreationDataPtr overrideCreationData;
    };

    Task<> InitAsync(CollectionHelperInitializationData initializationData,
                     std::optional<CancellationToken> cancellationToken);
    /// For a cell that asks before the list's query has started.
    Task<> AwaitCacheThenAsk(Ref<SceneObject> cell, int collectibleIndex,
                             std::optional<int> maxVisibleItemCount, ICollectionHelperInvoker* invoker,
                             Collectibles::CollectibleCreationDataPtr overrideCreationData);
    /// Shows the cell's card at once when its model is at hand and the frame has a turn left, and otherwise
    /// once they are.
    void Ask(const Ref<SceneObject>& cell, int collectibleIndex, std::optional<int> maxVisibleItemCount,
             ICollectionHelperInvoker* invoker,
             Collectibles::CollectibleCreationDataPtr overrideCreationData);
    Task<> ShowWhenModelComes(CellAsk ask, Task<CollectibleModelPtr> model);
    void ShowAtBuildTurn(const CellAsk& ask, const CollectibleModelPtr& model);
    /// Waits for a later frame that may build one more card. A cell that moves on meanwhile lets the card it
    /// kept go at the frame's end, unless its next card takes it.
    Task<> ShowAtLaterBuildTurn(CellAsk ask, CollectibleModelPtr model);
    void Show(const CellAsk& ask, const CollectibleModelPtr& model);
    /// What the cache gave under the token, as `GetCollectibleModelAtIndex` answers it.
    CollectibleModelPtr CheckedModel(int index, const CancellationToken& token,
                                     CollectibleModelPtr model) const;
    Task<std::optional<Lists::ModelsWithCount<CollectibleModelPtr>>>
    FetchPage(std::shared_ptr<FindRequest> request);
    Task<> FetchFirst(CancellationToken token);
    void ForwardTotalCount(int count) { TotalCollectibleCountUpdated.Raise(count); }
    void ForwardPageFetched(int page, int pageCount) { PageFetched.Raise(page, pageCount); }
    void AttachCache(std::unique_ptr<PagedCards> cache);
    void NoteFetched(bool found);
    /// Gives the cards kept in their cells back to the factory: the one of that cell, or all of them.
    void ReleaseKeptCard(int key);
    void ReleaseKeptCards();
    /// At the end of this frame, gives back the kept cards whose cells do not wait for their turn.
    void ReleaseKeptCardsLater();
    Task<> ReleaseKeptCardsAtEndOfFrame();
    Collectibles::CollectibleSelectionController* SelectionController() const;

    ValueMap filters;
    std::optional<ValueList> sort;
    QString currentMode;
    QString currentProfileId;
    QString currentSearch;
    int currentPageCount = DefaultPageCount;
    Collectibles::CollectibleCreationDataPtr collectibleCreationData;
    Collectibles::CollectibleDataController collectibleDataController;
    std::optional<QHash<int, ControllerWithIndex>> collectibleControllers;
    /// By the key of their cell, the cards that left it this frame, until the cell's next card takes them.
    QHash<int, Ref<CollectibleController>> keptCards;
    bool keptCardsRelease = false;
    /// The cells whose next card waits for a frame to be built in, with how many waits each has; they keep
    /// the card they had until then.
    QHash<int, int> cellsAwaitingTurn;
    std::unique_ptr<PagedCards> pagedData;
    std::optional<QHash<int, CancellationSource>> cancellationTokenSources;
    std::optional<CancellationSource> mainCancellationTokenSource;
    std::optional<bool> dataFetched;
    Registration ownerRegistration;
};

} // namespace Vexlin::Collection
