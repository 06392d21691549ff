/*
 * Shows an article's cards in a scroll strip. Initialize keeps the model and starts FillStrip,
 * which fetches the card models for the current profile and tells the scroll view how many cells
 * to make; the view's cell events then create and release one card view per index. Two hashes
 * mirror each other, one leading from a card to its index and the other back, so OnCellAdded and
 * Release change both together. Awake has to hook the cell events before FillStrip calls Init, or
 * the first cells would get no cards.
 */
#include "features/articles/presentation/widgets/CollectibleShowcaseWidgetController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleFactory.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/widgets/pointer/DragHandlerMediator.h"

namespace Vexlin::Articles {

void CollectibleShowcaseWidgetController::Awake() {
    if (!scrollView) {
        return;
    }
    scrollView->CellAdded.Add(this, &CollectibleShowcaseWidgetController::OnCellAdded);
    scrollView->CellRemoved.Add(this, &CollectibleShowcaseWidgetController::OnCellRemoved);
}

void CollectibleShowcaseWidgetController::OnDestroy() {
    // The card views go back to their pool before the strip goes.
    for (const int index : collectibleControllersInverted.keys()) {
        // keys() hands back its own list, so Release can take entries out of the hash while the
        // loop runs.
        Release(index);
    }
}

void CollectibleShowcaseWidgetController::Initialize(WidgetModelPtr widget) {
    // A model of another kind casts to null, and the strip is then not filled.
    model = std::dynamic_pointer_cast<CollectibleShowcaseWidgetModel>(widget);
    if (model) {
        FillStrip();
    }
}

Task<> CollectibleShowcaseWidgetController::FillStrip() {
    const auto cards = Collectibles::CollectibleManager::Instance();
    const auto profiles = Profile::ProfileManager::Instance();
    if (!cards || !profiles) {
        co_return;
    }
    const auto page =
        co_await cards->GetCollectiblesByIdAndProfileAsync(model->Collectibles(), profiles->ProfileId());
    if (!page) {
        co_return;
    }
    // The models are stored before Init, because OnCellAdded ignores cells as long as there are
    // none.
    collectibleModels = page->Cards;
    if (!scrollView) {
        co_return;
    }
    scrollView->Init(int(collectibleModels->size()), AutoScrollView::NoStartPosition, false);
}

void CollectibleShowcaseWidgetController::SetVerticalScrollView(const Ref<QObject>& vertical) {
    dragHandlerMediator->SetVerticalObject(vertical);
}

void CollectibleShowcaseWidgetController::OnCellAdded(const Ref<AutoScrollCell>& cell, int index) {
    // With 5 models, index 4 gets a card and index 5 is ignored.
    if (!cell || index < 0 || !collectibleModels || index >= collectibleModels->size()) {
        return;
    }
    const auto factory = Collectibles::CollectibleFactory::Instance();
    if (!factory) {
        return;
    }
    cell->SetActive(true);
    // An index that is added again first gives up its earlier card; otherwise the insert below
    // would replace the entry and the old card would never go back to the factory.
    Release(index);
    const Ref<Collectibles::CollectibleController> card =
        factory->Create((*collectibleModels)[index],
                        Collectibles::CollectibleCreationData::DefaultTypeLayer(), Ref<QObject>(cell.Get()));
    if (!card) {
        return;
    }
    collectibleControllers.insert(card.Get(), index);
    collectibleControllersInverted.insert(index, card);
    card->OnTap = OwnedCallback<Ref<DisplayableItems::DisplayableItemController>>(
        this, [this](const Ref<DisplayableItems::DisplayableItemController>& tapped) {
            HandleOnTap(tapped.As<Collectibles::CollectibleController>());
        });
}

void CollectibleShowcaseWidgetController::OnCellRemoved(const Ref<AutoScrollCell>& /*cell*/, int index) {
    Release(index);
}

void CollectibleShowcaseWidgetController::Release(int index) {
    // take removes the entry and returns it, or a null Ref when the index has no card, so a second
    // release of the same index does nothing.
    const Ref<Collectibles::CollectibleController> card = collectibleControllersInverted.take(index);
    if (!card) {
        return;
    }
    collectibleControllers.remove(card.Get());
    // The handler goes before the card does, so a card that has left the strip no longer calls
    // this widget.
    card->OnTap = {};
    if (const auto factory = Collectibles::CollectibleFactory::Instance()) {
        factory->Destroy(card);
    }
}

void CollectibleShowcaseWidgetController::HandleOnTap(
    const Ref<Collectibles::CollectibleController>& controller) {
    if (!controller || !collectibleModels) {
        return;
    }
    // A card that was already released is not in the hash, so a late tap on it ends here.
    const auto found = collectibleControllers.constFind(controller.Get());
    if (found == collectibleControllers.cend() || *found < 0 || *found >= collectibleModels->size()) {
        return;
    }
    const int index = *found;
    // The detail screen gets the whole list and the place in it: a tap on the third card passes
    // index 2.
    CollectibleDetail::OpenLocalCollectibleDetail(*collectibleModels, index, nullptr, std::nullopt);
    const QString cardId = (*collectibleModels)[index]->Id();
    AnalyticsManager::TrackEventMetadata("article_detail.clicked_card", {{"card_id", cardId}});
    AnalyticsManager::TrackEvent("article_detail.clicked_card");
}

} // namespace Vexlin::Articles
