/*
 * Shows one card in a slot, either from a model at hand or from an id that is fetched first, with
 * an image view for the other states. Both ways lead to ShowCard, which keeps a cached card of the
 * same id and builds any other through the factory. HideCard is the common way out: it cancels a
 * running fetch, detaches the callbacks and gives the card back, so the slot holds at most one
 * card and one current fetch.
 */
#include "cards/grids/CollectibleSlotView.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleFactory.h"
#include "engine/tasks/Tasks.h"
#include "ui/widgets/images/ImageView.h"

namespace Vexlin::Collectibles {

// The card itself stays until the next HideCard; only its reuse ends here.
void CollectibleSlotView::OnDisable() {
    // A hidden card may have been recycled by its list: the next show by id builds it again.
    collectibleControllerCached = false;
}

// Cancels a running fetch too, so that FetchById, when it resumes, returns before touching the
// slot.
void CollectibleSlotView::OnDestroy() {
    HideCard();
}

void CollectibleSlotView::Show(const CollectibleModelPtr& collectibleModel,
                               const CollectibleCreationDataPtr& creationData) {
    SetActive(true);
    if (!collectibleModel) {
        imageView->ShowInvalid();
        HideCard();
        return;
    }
    // ShowCard compares ids only, so a card built with other options has to go first.
    if (creationData != collectibleCreationData) {
        HideCard();
    }
    imageView->Hide();
    collectibleCreationData = creationData;
    ShowCard(collectibleModel);
}

void CollectibleSlotView::Show(const QString& collectibleId, const QString& collectiblesCacheTag,
                               const CollectibleCreationDataPtr& creationData) {
    SetActive(true);
    if (collectibleId.isEmpty()) {
        imageView->HideImage(false);
        HideCard();
        return;
    }
    const CollectibleModelPtr shown = CardModel();
    if (!collectibleController || !collectibleControllerCached || !shown || shown->Id() != collectibleId) {
        imageView->HideImage(true);
        HideCard();
        // Set before the fetch, because ShowCard reads the options when the answer arrives.
        collectibleCreationData = creationData;
        FetchById(collectibleId, collectiblesCacheTag);
        return;
    }
    imageView->Hide();
    if (creationData != collectibleCreationData) {
        // The same card with other options: built again, without fetching it.
        ClearCardView();
        collectibleCreationData = creationData;
        ShowCard(shown);
    }
}

void CollectibleSlotView::ShowLoading() {
    SetActive(true);
    HideCard();
    imageView->HideImage(true);
}

void CollectibleSlotView::Hide() {
    imageView->Hide();
    HideCard();
    SetActive(false);
}

CollectibleModelPtr CollectibleSlotView::CardModel() const {
    return collectibleController ? collectibleController->GetModel() : nullptr;
}

// The model must not be null, which the callers check.
void CollectibleSlotView::ShowCard(const CollectibleModelPtr& model) {
    if (collectibleController && collectibleControllerCached && CardModel() &&
        CardModel()->Id() == model->Id()) {
        return;
    }
    // Also ends a fetch that is still running, so its late answer cannot replace this card.
    HideCard();
    const Ref<CollectibleFactory> factory = CollectibleFactory::Instance();
    if (!factory) {
        return;
    }
    const Ref<QObject> parent =
        collectibleContainer ? Ref<QObject>(collectibleContainer) : Ref<QObject>(Object());
    collectibleController = factory->Create(model, collectibleCreationData, parent);
    // The cached flag is still false here, so the next show tries to build the card again.
    if (!collectibleController) {
        return;
    }
    collectibleController->OnTap = {this,
                                    [this](Ref<DisplayableItems::DisplayableItemController> controller) {
                                        const auto card = controller.As<CollectibleController>();
                                        if (card && card->GetModel()) {
                                            CollectibleClicked.Raise(this, card->GetModel());
                                        }
                                    }};
    collectibleController->OnRemove.Add(this,
                                        [this](Ref<DisplayableItems::DisplayableItemController> controller) {
                                            const auto card = controller.As<CollectibleController>();
                                            if (card && card->GetModel()) {
                                                RemoveClicked.Raise(this, card->GetModel());
                                            }
                                        });
    collectibleControllerCached = true;
}

void CollectibleSlotView::HideCard() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    loadingAssignedCollectibleId.clear();
    ClearCardView();
}

// Leaves a fetch alone, unlike HideCard. The callbacks are detached before the factory gets the
// card, so a tap or removal raised while it is destroyed does not reach the slot's listeners.
void CollectibleSlotView::ClearCardView() {
    if (collectibleController) {
        collectibleController->OnTap = {};
        collectibleController->OnRemove.RemoveAll(this);
        if (const Ref<CollectibleFactory> factory = CollectibleFactory::Instance()) {
            factory->Destroy(collectibleController);
        }
    }
    collectibleController = {};
    collectibleControllerCached = false;
}

// Takes its strings by value, since they must last through the wait while the caller goes on.
Task<> CollectibleSlotView::FetchById(QString collectibleId, QString cacheTag) {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    collectibleControllerCached = false;
    loadingAssignedCollectibleId = collectibleId;
    cancellationTokenSource.emplace();
    const CancellationToken token = cancellationTokenSource->Token();
    const auto manager = CollectibleManager::Instance();
    std::optional<CollectibleManager::CollectibleMap> found;
    if (manager) {
        found = co_await manager->GetGroupedCollectiblesByIdAsync({collectibleId}, cacheTag, token);
    }
    // If card B is asked for while card A is being fetched, cancellationTokenSource already
    // belongs to B; the fetch of A ends here and leaves it alone.
    if (token.IsCancelled()) {
        co_return;
    }
    const CollectibleModelPtr* model = found ? found->Find(collectibleId) : nullptr;
    // Dropped before ShowCard, whose HideCard would otherwise cancel a fetch that has already
    // finished.
    cancellationTokenSource.reset();
    loadingAssignedCollectibleId.clear();
    // No manager, no entry for the id and a null entry all count as not found.
    if (model && *model) {
        imageView->Hide();
        ShowCard(*model);
        co_return;
    }
    imageView->ShowAsync(QString(), true);
    HideCard();
}

} // namespace Vexlin::Collectibles
