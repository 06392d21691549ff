/*
 * Fills a showcase with random favourite cards of a profile and opens the card detail screen when
 * one is tapped. SetData stores the profile and starts Fill, which waits for the cards, removes
 * the old ones and builds a slot with a card for each result. A renewable token keeps an outdated
 * fill from touching the display. The list of cards and slots is shared state: Fill adds to it,
 * DestroyCards empties it and HandleCardTapped reads it to build the detail list.
 */
#include "features/profile/presentation/modules/ProfileFavoritesShowcaseModule.h"

#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleCreationData.h"
#include "cards/views/CollectibleFactory.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "engine/events/OwnedCallback.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Profile {

using Collectibles::CollectibleController;

bool ProfileFavoritesShowcaseModule::SetData(const std::optional<ProfileViewModel>& model, bool isLocalUser) {
    // A missing profile leaves the stored one and its cards in place.
    if (!model) {
        return true;
    }
    profileViewModel = model;
    // Not awaited, so the headers below are set while the cards are still loading.
    Fill(model->Id);
    otherUserFavoritesHeader.SetActive(!isLocalUser);
    // Another collector's name is shown as it was written.
    otherUserFavoritesHeader.SetText(I2Loc::Get("ProfileMenu/FAVORITES_HEADER", {model->Username()}));
    favoritesBlockBanner.SetActive(isLocalUser);
    return true;
}

// Built on first use and then shared by all cards of this module.
const Collectibles::CollectibleCreationDataPtr& ProfileFavoritesShowcaseModule::CreationData() {
    if (!creationData) {
        using DisplayableItems::LayerType;
        // Where cards can be upgraded, the favourites show their parallel and their upgrade too.
        if (GameConfig::HasUpgradeablesFor(GameConfig::Bundle())) {
            creationData = std::make_shared<Collectibles::CollectibleCreationData>();
            creationData->LayerTypes = {LayerType::Type, LayerType::Parallel, LayerType::Upgrade};
        } else {
            creationData = Collectibles::CollectibleCreationData::Default();
        }
    }
    return creationData;
}

void ProfileFavoritesShowcaseModule::DestroyCards() {
    const auto factory = Collectibles::CollectibleFactory::Instance();
    // The member is emptied before anything is destroyed, so it never holds cards or slots that
    // are already going away.
    for (const auto& [card, slot] : std::exchange(cards, {})) {
        if (card && factory) {
            factory->Destroy(card);
        }
        if (slot) {
            Destroy(slot);
        }
    }
}

void ProfileFavoritesShowcaseModule::Cleanup() {
    // Cancelled first, so that a fill still waiting cannot add cards after they have been cleared.
    fillCancellation.Cancel();
    DestroyCards();
}

Task<> ProfileFavoritesShowcaseModule::Fill(QString profileId) {
    const CancellationToken token = fillCancellation.Renew();
    favoriteCardsLoadingScreen->ShowDefault(true);
    const auto manager = Collectibles::CollectibleManager::Instance();
    // Without a manager the page is empty, and the text for no favourites is shown.
    const auto page =
        manager ? co_await manager->GetRandomFavoriteCollectibles(profileId, favoritesShowcaseCount, token)
                : std::nullopt;
    // A newer fill or Cleanup has taken over. Returning here also leaves the loading screen alone,
    // which a newer fill may still be using.
    if (token.IsCancelled()) {
        co_return;
    }
    // The old cards stay until the new answer is in, and go even when that answer is empty.
    DestroyCards();
    const QList<Collectibles::CollectibleModelPtr> found =
        page ? page->Cards : QList<Collectibles::CollectibleModelPtr>();
    if (!found.isEmpty()) {
        favoritesHereText.SetActive(false);
        const auto factory = Collectibles::CollectibleFactory::Instance();
        // Bounded by both numbers: with room for 5 and 3 cards found, it stops after 3. A missing
        // template or factory builds nothing.
        for (int index = 0;
             index < favoritesShowcaseCount && index < found.size() && favoritesRoot && factory; ++index) {
            const Ref<SceneObject> slot = favoritesRoot.Instantiate<SceneObject>(favoritesParent.GetRef());
            if (!slot) {
                continue;
            }
            slot->SetActive(true);
            const Ref<CollectibleController> card =
                factory->Create(found[index], CreationData(), Ref<QObject>(slot.Get()));
            if (card) {
                card->OnTap = OwnedCallback<Ref<DisplayableItems::DisplayableItemController>>(
                    this, [this](const Ref<DisplayableItems::DisplayableItemController>& tapped) {
                        HandleCardTapped(tapped.As<CollectibleController>());
                    });
            }
            // The slot is recorded even when no card was created, since DestroyCards would
            // otherwise not remove it.
            cards.append({card, slot});
        }
    } else {
        const bool own = IsOwn(profileViewModel);
        favoritesHereText.SetText(
            I2Loc::Get(own ? "ProfileMenu/FAVORITES_HERE" : "ProfileMenu/FAVORITES_EMPTY"));
        favoritesHereText.SetActive(true);
    }
    favoriteCardsLoadingScreen->Hide();
}

// The detail screen gets the models of all shown cards, and start is the tapped card's place among
// them. Slots without a card or model are left out and do not count: with a first card, an empty
// slot and a third card, tapping the third gives start 1 in a list of 2.
void ProfileFavoritesShowcaseModule::HandleCardTapped(const Ref<CollectibleController>& tapped) {
    QList<Collectibles::CollectibleModelPtr> models;
    int start = -1;
    for (const auto& [card, slot] : cards) {
        if (card && card->GetModel()) {
            if (card == tapped) {
                start = static_cast<int>(models.size());
            }
            models.append(card->GetModel());
        }
    }
    // Start stays at -1 when the tapped card is no longer in the list, for example after a refill.
    if (start < 0 || !profileViewModel) {
        return;
    }
    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(nullptr);
    data->CollectibleList = models;
    data->OwnerProfileId = profileViewModel->Id;
    data->startIndex = start;
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetUserCollectibleDetailScreen(
            Value(data), std::make_shared<const ProfileViewModel>(*profileViewModel)));
    AnalyticsManager::TrackEventMetadata("profile.favorites",
                                         {{"favorited_viewed_card_id", models[start]->Id()}});
    AnalyticsManager::TrackEvent("profile.favorites");
}

} // namespace Vexlin::Profile
