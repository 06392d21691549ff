/*
 * Opens the card detail screen through the navigator from prepared data. The overload for a list
 * of cards wraps them in such data and hands it to the first one, so both take the same route.
 */
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"

#include "engine/tasks/Tasks.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::CollectibleDetail {

Task<> OpenLocalCollectibleDetail(CollectibleDetailInitializationDataPtr data) {
    if (!data) {
        co_return;
    }
    co_await Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain, LayoutDefinitions::GetLocalUserCollectibleDetailScreen(Value(data)));
}

Task<> OpenLocalCollectibleDetail(QList<Collectibles::CollectibleModelPtr> cards, int startIndex,
                                  CollectibleDetailModeDataPtr mode, std::optional<QString> ownerProfileId) {
    if (cards.isEmpty()) {
        co_return;
    }
    auto data = std::make_shared<CollectibleDetailInitializationData>(std::move(mode));
    data->CollectibleList = std::move(cards);
    // The empty check above keeps the upper bound from falling below zero, which std::clamp does
    // not allow. With 5 cards, 9 becomes 4 and -1 becomes 0.
    data->startIndex = std::clamp(startIndex, 0, int(data->CollectibleList->size()) - 1);
    data->OwnerProfileId = std::move(ownerProfileId);
    co_await OpenLocalCollectibleDetail(data);
}

} // namespace Vexlin::CollectibleDetail
