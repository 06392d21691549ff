#pragma once

#include "cards/collectibles/CollectibleModel.h"
#include "engine/events/OwnedCallback.h"
#include "engine/records/Value.h"
#include "engine/tasks/Task.h"
#include "features/collection/presentation/CollectionHelper.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"

#include <functional>
#include <optional>

namespace Vexlin::CollectibleDetail {

/// What a screen hands to the card detail screen: the cards (a list it holds, or the query that pages
/// them), where to start, whose cards they are and which actions apply.
class CollectibleDetailInitializationData : public ValueObject {
public:
    explicit CollectibleDetailInitializationData(CollectibleDetailModeDataPtr mode) : Mode(std::move(mode)) {}

    /// Called once when the screen closes, with the start index and the index of the card shown last.
    OwnedCallback<int, int> OnClose;
    /// None means the default actions.
    CollectibleDetailModeDataPtr Mode;
    std::optional<QList<Collectibles::CollectibleModelPtr>> CollectibleList;
    std::optional<Collection::CollectionHelperInitializationData> CollectionHelperData;
    int startIndex = 0;
    /// None takes the query's profile, else the signed-in user.
    std::optional<QString> OwnerProfileId;
};

using CollectibleDetailInitializationDataPtr = std::shared_ptr<CollectibleDetailInitializationData>;

/// Opens the signed-in user's card detail screen in the middle container, keeping the back stack.
Task<> OpenLocalCollectibleDetail(CollectibleDetailInitializationDataPtr data);
/// The same on cards the caller holds, starting at one of them.
Task<> OpenLocalCollectibleDetail(QList<Collectibles::CollectibleModelPtr> cards, int startIndex,
                                  CollectibleDetailModeDataPtr mode = {},
                                  std::optional<QString> ownerProfileId = std::nullopt);

} // namespace Vexlin::CollectibleDetail
