#pragma once

#include "cards/items/DisplayableItemCreationData.h"
#include "engine/events/OwnedCallback.h"
#include "features/redemption/business/RedeemableItemData.h"

namespace Vexlin::Redemption {

/// One reward item as a cell shows it: the item, with a second line, its card's overlay layers and what
/// its info buttons do.
class RedeemableItemViewData : public RedeemableItemData {
public:
    using Type = RedeemableItemData::Type;
    using Layers = QList<DisplayableItems::LayerType>;
    using Action = OwnedCallback<>;

    RedeemableItemViewData(Type type, int count = 1, Layers layers = {}, Action info = {});
    RedeemableItemViewData(Type type, QString id, int count = 1, Layers layers = {}, Action info = {});
    RedeemableItemViewData(Type type, QString id, Packs::PackDefinitionPtr pack, int count = 1,
                           Layers layers = {}, Action info = {});
    RedeemableItemViewData(Type type, QString id, Packs::OddsBucketModel bucket,
                           Packs::PackDefinitionPtr pack, int count = 1, Layers layers = {},
                           Action info = {});
    /// A parallel-bucket item ends without an id.
    RedeemableItemViewData(Type type, QString id, QList<Packs::ParallelBucketModel> buckets,
                           Action info = {});
    RedeemableItemViewData(QString secondaryText, Type type, int count, Layers layers, bool showParallelTag);
    RedeemableItemViewData(QString secondaryText, Type type, QString id, int count = 1, Layers layers = {},
                           Action info = {});
    /// A copy of an item with its models.
    RedeemableItemViewData(const RedeemableItemData& item, Layers layers = {}, Action info = {});

    /// The main text of the cell, by kind.
    QString DisplayText() const;

    QString SecondaryDisplayText;
    Action OnInfoButtonPressed;
    Layers CollectibleLayers;
};

using RedeemableItemViewDataPtr = std::shared_ptr<RedeemableItemViewData>;

} // namespace Vexlin::Redemption
