/*
 * Loads a random handful of a collector's favourite cards and places them in the authored slots. A
 * fill waits for the page, replaces the previous cards and hides the overlay; a tap then goes out
 * with the whole list and the card's index. Overlapping fills are told apart by the token from
 * fillCancellation, and just the latest one may change the showcase.
 */
#include "features/profile/presentation/detail/ProfileFavoritesShowcase.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleFactory.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin::Profile {

using Collectibles::CollectibleController;

Task<> ProfileFavoritesShowcase::FillFavoriteCards(QString profileId) {
    // Renewing is what makes an older fill find its token cancelled when it wakes, so it leaves
    // before touching the cards.
    const CancellationToken token = fillCancellation.Renew();
    favoriteCardsLoadingScreen->ShowDefault(true);
    const auto manager = Collectibles::CollectibleManager::Instance();
    const std::optional<Collectibles::CollectibleManager::CardPage> page =
        manager ? co_await manager->GetRandomFavoriteCollectibles(profileId, FavoriteCount, token)
                : std::nullopt;
    // A newer fill owns the showcase, its overlay included.
    if (token.IsCancelled()) {
        co_return;
    }
    // The old cards are removed after the answer has come, so they stay in place under the overlay
    // while loading.
    DestroyCards();
    const QList<Collectibles::CollectibleModelPtr> cards =
        page ? page->Cards : QList<Collectibles::CollectibleModelPtr>();
    if (!cards.isEmpty()) {
        favoritesHereText.SetActive(false);
        const auto factory = Collectibles::CollectibleFactory::Instance();
        const QList<Ref<SceneObject>> places = collectibles.Items();
        // Stops at the shorter of slots and cards: five cards with three slots show three. Without
        // a factory none is made.
        for (int slot = 0; factory && slot < places.size() && slot < cards.size(); ++slot) {
            const Ref<CollectibleController> card =
                factory->Create(cards[slot], Collectibles::CollectibleCreationData::DefaultTypeLayer(),
                                Ref<QObject>(places[slot].Get()));
            // A card that could not be made leaves its slot empty and takes no index: if slot 1
            // fails, the card in slot 2 has index 1.
            if (!card) {
                continue;
            }
            card->OnTap = OwnedCallback<Ref<DisplayableItems::DisplayableItemController>>(
                this, [this](const Ref<DisplayableItems::DisplayableItemController>& tapped) {
                    HandleCardTapped(tapped.As<CollectibleController>());
                });
            collectibleControllers.append(card);
        }
    } else {
        const auto profiles = ProfileManager::Instance();
        // The hint appears on the user's own empty showcase, not on another collector's.
        favoritesHereText.SetActive(profiles && profileId == profiles->ProfileId());
    }
    favoriteCardsLoadingScreen->Hide();
}

void ProfileFavoritesShowcase::HandleCardTapped(const Ref<CollectibleController>& card) {
    // A card that is no longer in the list gives -1, and its tap is dropped.
    const int index = static_cast<int>(collectibleControllers.indexOf(card));
    if (index >= 0) {
        CollectibleClicked.Raise(collectibleControllers, index);
    }
}

void ProfileFavoritesShowcase::DestroyCards() {
    const auto factory = Collectibles::CollectibleFactory::Instance();
    // The member list is emptied before the first card is destroyed, so nothing can find a
    // half-destroyed card through it.
    for (const Ref<CollectibleController>& card : std::exchange(collectibleControllers, {})) {
        if (card && factory) {
            factory->Destroy(card);
        }
    }
}

void ProfileFavoritesShowcase::OnDestroy() {
    // Cancelled first, so a fill still waiting returns at its check instead of building cards for
    // a destroyed showcase.
    fillCancellation.Cancel();
    ProfileDetailPanel::OnDestroy();
}

} // namespace Vexlin::Profile
