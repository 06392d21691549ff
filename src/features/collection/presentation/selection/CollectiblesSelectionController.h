#pragma once

#include "cards/collectibles/CollectibleInstanceController.h"
#include "cards/selection/CollectiblesSelectionView.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/collection/presentation/CollectionControllerBase.h"
#include "features/collection/presentation/selection/CollectiblesSelectionData.h"

namespace Vexlin {
class PrefabsNavigator;
class RectTransform;
} // namespace Vexlin

namespace Vexlin::Collectibles {
class CollectiblesSelectionPreviewController;
} // namespace Vexlin::Collectibles

namespace Vexlin::Collection {

/// Where the picker opens the card detail screen on the chosen cards; the card detail screen fills it in.
struct CollectiblesSelectionPorts {
    using DetailOpener =
        std::function<void(QList<Collectibles::CollectibleModelPtr> cards,
                           CollectibleDetail::CollectibleDetailModeDataPtr mode, QString ownerProfileId)>;
    static inline DetailOpener OpenCollectibleDetail;
};

/// The card picker over the collection grid: one picking at a time chooses copies of cards within a
/// maximum, keeps cards that are used elsewhere out, and ends with the choice or as cancelled. The grid
/// brings its modes, categories, search, sort and filter.
class CollectiblesSelectionControllerBase : public UserCollectionControllerBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// A card's count changed by the amount.
    Event<Collectibles::CollectibleModelPtr, int> OnItemCountChanged;
    Event<std::optional<CollectibleSelection>> OnSelectionChanged;

    /// Starts a picking; one still pending ends as cancelled.
    Task<CollectiblesSelectionResult> SelectCollectiblesAsync(CollectiblesSelectionDataPtr data,
                                                              bool forceRefresh);
    /// Without `force`, a picking that may be accepted as it stands asks first.
    void CancelSelection(bool force);
    /// Ends the picking with the choice; a picking with nothing chosen ends as cancelled.
    void AcceptSelection();
    /// The bar's cancel: asks first when something would be thrown away.
    void OnCancelSelection();

    int SelectedCount() const;
    void SetSelectedItems(const CollectibleSelection& items);
    /// Applies to cards shown from now on.
    void SetBlockedItems(const StringMap<int>& items);
    /// One copy fewer of the card.
    void RemoveItem(const QString& itemId);
    void SetMaxCount(std::optional<int> count);

    /// Whether the choice differs from the picking's starting one.
    bool HasChanges(const std::optional<CollectibleSelection>& selection) const;
    std::optional<CollectibleSelection> CurrentSelection() const;
    bool IsPending() const { return taskCompletionSource && !taskCompletionSource->IsCompleted(); }
    const CollectiblesSelectionDataPtr& Data() const { return data; }
    const Collectibles::CollectibleDataController& DataController() const {
        return collectibleDataController;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    CollectionInitializationData GenerateCollectionInitializationData(const QString& mode) override;
    QList<Collectibles::CollectionMode> GenerateCollectionModes() override;
    void OnCollectionModeChanged(int index) override;

    virtual void OnSelectCollectibles(const CollectiblesSelectionDataPtr& /*data*/) {}
    virtual void OnCollectibleCreated(const Ref<Collectibles::CollectibleController>& controller);
    virtual void OnSearchEvent(const QString& /*searchText*/) {}
    virtual void OnUpdateSelection(const std::optional<CollectibleSelection>& /*selection*/, int /*total*/) {}
    /// Ends a pending picking as cancelled.
    virtual void Reset();

    std::shared_ptr<Collectibles::CollectibleSelectionController> SelectionController() const {
        return collectibleDataController.selectionController;
    }
    /// Whether a cancel would throw a choice away.
    bool NeedsCancelConfirmation() const;
    void AskToCancel(std::function<void()> onConfirmed);
    /// Ends a pending picking as cancelled and forgets it, leaving the views as they are.
    void CompletePendingAsCancelled();

    Collectibles::CollectibleDataController collectibleDataController;
    CollectiblesSelectionDataPtr data;
    std::optional<TaskCompletionSource<CollectiblesSelectionResult>> taskCompletionSource;

private:
    /// Sets the grid up anew for the picking.
    void InitCollectionGrid(CollectionInitializationData& init);
    bool TryUpdateCollectionController(const CollectiblesSelectionDataPtr& previous,
                                       const CollectiblesSelectionDataPtr& next);
    void SubscribeTo(const std::shared_ptr<Collectibles::CollectibleSelectionController>& controller);
    void UnsubscribeFrom(const std::shared_ptr<Collectibles::CollectibleSelectionController>& controller);
    void UpdateSelection(int total);
    void OnCategoryChanged(int index, const QString& categoryFilterKey);

    Registration cancellationRegistration;
};

/// The card picker with its bar (count, auto select, accept and cancel) and an optional preview of the
/// choice, from which single cards can be taken out again or opened.
class CollectiblesSelectionController : public CollectiblesSelectionControllerBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void OnSelectCollectibles(const CollectiblesSelectionDataPtr& data) override;
    void OnCollectibleCreated(const Ref<Collectibles::CollectibleController>& controller) override;
    void OnSearchEvent(const QString& searchText) override;
    void OnUpdateSelection(const std::optional<CollectibleSelection>& selection, int total) override;
    void Reset() override;

private:
    Task<> AutoSelectCollectibles();
    Task<> SwitchViewMode(Collectibles::CollectiblesSelectionMode mode);
    void OnPreviewCollectibleClicked(const Collectibles::CollectibleModelPtr& card, int index);
    void OnRemoveSelected(const Collectibles::CollectibleModelPtr& card, int index);
    void OnRefreshSelected();
    std::optional<CancellationToken> Token() const;

    AUTHORED_REQUIRED(Collectibles::CollectiblesSelectionView, selectionView);
    AUTHORED_EXPECTED(Collectibles::CollectiblesSelectionPreviewController, previewController);
    AUTHORED_REF(PrefabsNavigator, panelNavigator);
    AUTHORED_REF(SceneObject, editingPanel);

    Ref<RectTransform> collectionControllerRectTransform;
};

/// The cards in `selection` in its order, one entry per chosen copy.
QList<Collectibles::CollectibleModelPtr> Flatten(const std::optional<CollectibleSelection>& selection);
/// `cards` starting at `index` and wrapping round; in order for an index outside the list or below 1.
QList<Collectibles::CollectibleModelPtr> RotatedFrom(const QList<Collectibles::CollectibleModelPtr>& cards,
                                                     int index);

} // namespace Vexlin::Collection
