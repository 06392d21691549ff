#pragma once

#include "cards/grids/RemovableCollectibleViewBase.h"
#include "ui/lists/BasePagedData.h"
#include "ui/lists/CellsHandler.h"

#include <optional>

namespace Vexlin::Collectibles {

/// The paged grid of a removable card list: it lays out a number of cells, which the pages controller fills
/// as their cards arrive; cells beyond the number of cards are empty slots.
class PagedRemovableCollectiblesView
    : public Lists::ScrollViewBase<RemovableCollectibleViewBase, CollectibleModelPtr> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<CollectibleModelPtr, int> CollectibleClicked;
    Event<CollectibleModelPtr, int> RemoveSelected;

    /// `totalCount` cells, of which those from `maxCount` on are empty.
    void Show(int totalCount, std::optional<int> maxCount, const CollectibleCreationDataPtr& data);
    /// As many cells as there are models; the pages controller fills them.
    void Show(const QList<CollectibleModelPtr>& models, const CollectibleCreationDataPtr& data);
    std::optional<Lists::IndexRange> VisibleItemIndices() const;
    /// Pushes a changed mode to the cells on screen.
    void SetEditing(bool editing, const CollectibleCreationDataPtr& data);
    void Hide() override;

protected:
    void OnViewAdded(const Ref<RemovableCollectibleViewBase>& view, int index) override;
    void OnViewRemoved(const Ref<RemovableCollectibleViewBase>& view, int index) override;
    void OnViewDataUpdated(const Ref<RemovableCollectibleViewBase>& view, int index,
                           const CollectibleModelPtr& model) override;

    const CollectibleCreationDataPtr& CreationData() const { return creationData; }

private:
    void ShowKeepingScrollPosition(int count);
    void Forward(const Ref<RemovableCollectibleViewBase>& cell, const CollectibleModelPtr& model,
                 bool removal);

    CollectibleCreationDataPtr creationData;
    std::optional<int> maxCount;
    bool isEditing = false;
};

/// A list of given cards, each cell shown from the array.
class RemovableCollectiblesView : public Lists::PooledScrollViewBase<RemovableCollectibleViewBase> {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<CollectibleModelPtr, int> CollectibleClicked;
    Event<CollectibleModelPtr, int> RemoveSelected;

    void Show(const QList<CollectibleModelPtr>& models, const CollectibleCreationDataPtr& data);
    std::optional<Lists::IndexRange> VisibleItemIndices() const;
    void SetEditing(bool editing, const CollectibleCreationDataPtr& data);
    void Hide() override;

protected:
    void OnViewAdded(const Ref<RemovableCollectibleViewBase>& view, int index) override;
    void OnViewRemoved(const Ref<RemovableCollectibleViewBase>& view, int index) override;
    void OnViewUpdated(const Ref<RemovableCollectibleViewBase>& view, int index) override;

private:
    void Fill(const Ref<RemovableCollectibleViewBase>& view, int index);
    void Forward(const Ref<RemovableCollectibleViewBase>& cell, const CollectibleModelPtr& model,
                 bool removal);

    std::optional<QList<CollectibleModelPtr>> collectibleModels;
    CollectibleCreationDataPtr creationData;
    bool isEditing = false;
};

} // namespace Vexlin::Collectibles
