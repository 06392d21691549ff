#pragma once

#include "cards/views/CollectibleFactory.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"
#include "features/contests/data/ContestInterfaces.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace Vexlin::Collection {
class CollectionController;
}

namespace Vexlin::Contests {

using SlotDetailPtr = Ptr<IContestSlotDetailedInfo>;

/// The lineup editor's card picker: the user's cards that fit one slot, with those whose usable copies all
/// fill other slots blocked. It keeps the grid and its pages while the next slot has the same filters.
class ContestCardSelectionController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using OnSelected = OwnedCallback<SlotDetailPtr, CollectibleModelPtr>;

    void SelectCardFor(SlotDetailPtr slot, std::optional<QHash<QString, int>> assignedCardIdList,
                       std::optional<int> cardInstanceLimit, std::optional<float> maxBoost,
                       OnSelected onSelected, OwnedCallback<> onCancelled);
    void CancelSelection();

    /// The filters of one slot's cards, in the order of the eligible-cards screen.
    static ValueMap PermanentFiltersFor(const IContestSlotFilterInfo* filterInfo,
                                        std::optional<float> maxBoost);
    /// Lists equal as sets; a missing list is an empty one.
    template <class T>
    static bool AreFiltersEqual(const QList<T>& left, const QList<T>& right) {
        return std::ranges::all_of(left, [&](const T& item) { return right.contains(item); }) &&
               std::ranges::all_of(right, [&](const T& item) { return left.contains(item); });
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool TryUpdateCollectionController(const Ptr<IContestSlotFilterInfo>& newFilterInfo,
                                       std::optional<float> cap);
    void InitCollectionController(const Ptr<IContestSlotFilterInfo>& newFilterInfo, std::optional<float> cap);
    void OnCollectibleCreated(const Ref<Collectibles::CollectibleController>& view);
    void OnCollectibleDestroyed(const Ref<Collectibles::CollectibleController>& view);
    void OnCollectibleSelectionChanged(const Ref<Collectibles::CollectibleController>& view);
    void OnCancel();

    AUTHORED_REQUIRED(Collection::CollectionController, collectionController);

    Collectibles::CollectibleDataController collectibleDataController;
    SlotDetailPtr slot;
    std::optional<QHash<QString, int>> assignedCardIdList;
    std::optional<int> cardInstanceLimit;
    OnSelected onSelected;
    OwnedCallback<> onCancelled;
    Ptr<IContestSlotFilterInfo> filterInfo;
    std::optional<float> maxBoost;
    Collectibles::CollectibleCreationDataPtr collectibleCreationData;
    QSet<Collectibles::CollectibleController*> trackedCollectibles;
};

} // namespace Vexlin::Contests
