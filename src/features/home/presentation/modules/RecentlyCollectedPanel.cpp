/*
 * Fetches the user's newest cards, builds a cell and a view per card, and opens the detail screen
 * on a tap. Waking, events and enabling lead to FetchRecentlyCollectedCards, which cancels the
 * fetch before it, stores the result in the panel and in a list shared between panels, and has
 * GenerateCollectibles rebuild the row. OnRedemptionAcquired and OnEnable work together through
 * collectiblesAcquiredSinceRefresh: the first sets it while the object is inactive, the second
 * spends it.
 */
#include "features/home/presentation/modules/RecentlyCollectedPanel.h"

#include "cards/collectibles/CollectibleEvents.h"
#include "cards/collectibles/CollectibleManager.h"
#include "cards/views/CollectibleFactory.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/tasks/Tasks.h"
#include "features/collection/presentation/detail/CollectibleDetailInitializationData.h"
#include "features/collection/presentation/detail/CollectibleDetailModeData.h"
#include "features/home/business/HomeEvents.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Home {

// One list serves the whole process, created on the first call, so a fetch that ends in one panel
// replaces what the others read here.
QList<Collectibles::CollectibleModelPtr>& RecentlyCollectedPanel::Collectibles() {
    static QList<Collectibles::CollectibleModelPtr> collectibles;
    return collectibles;
}

FeatureState RecentlyCollectedPanel::GetFeatureState() const {
    return FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_HM_RECENTLY_COLLECTED,
                                                 "Collection", FeatureState::On);
}

void RecentlyCollectedPanel::Awake() {
    // The base applies the flag first; the check of CurrentFeatureState below would otherwise see
    // the field's initial On and fetch for a feature that is off.
    ClaimableModuleBase::Awake();
    collectibleCreationData = std::make_shared<Collectibles::CollectibleCreationData>();
    collectibleCreationData->LayerTypes = {DisplayableItems::LayerType::Parallel,
                                           DisplayableItems::LayerType::Type,
                                           DisplayableItems::LayerType::Upgrade};
    // Stays off until GenerateCollectibles has cards to put in it, so a failed first fetch shows
    // no empty row.
    attachRoot->SetActive(false);
    if (CurrentFeatureState() == FeatureState::On) {
        FetchRecentlyCollectedCards();
    }
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &RecentlyCollectedPanel::OnRedemptionAcquired);
    bus.AddListener(this, &RecentlyCollectedPanel::OnHomeScreenRefreshed);
}

void RecentlyCollectedPanel::OnEnable() {
    // The flag is set only after OnRedemptionAcquired has found the feature On, so a module that
    // was off when cards arrived does not fetch here.
    if (collectiblesAcquiredSinceRefresh) {
        FetchRecentlyCollectedCards();
    }
}

void RecentlyCollectedPanel::OnDestroy() {
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
        cancellationTokenSource.reset();
    }
    RemoveCollectibles();
}

void RecentlyCollectedPanel::OnHomeScreenRefreshed(const HomeScreenRefreshedEvent& /*event*/) {
    if (CurrentFeatureState() == FeatureState::On) {
        FetchRecentlyCollectedCards();
    }
}

void RecentlyCollectedPanel::OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent& event) {
    // One mark is enough however many cards arrive: once the flag is set, the fetch in OnEnable
    // brings them all together.
    if (CurrentFeatureState() != FeatureState::On || collectiblesAcquiredSinceRefresh ||
        event.Collectibles.isEmpty()) {
        return;
    }
    if (Object()->IsActive()) {
        FetchRecentlyCollectedCards();
    } else {
        collectiblesAcquiredSinceRefresh = true;
    }
}

Task<> RecentlyCollectedPanel::FetchRecentlyCollectedCards() {
    // Cleared before the wait, so cards that arrive during the fetch while the panel is inactive
    // set it again and get a fetch of their own.
    collectiblesAcquiredSinceRefresh = false;
    if (cancellationTokenSource) {
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.emplace();
    // A local copy, because a later call replaces the source; the check after the wait must ask
    // about this fetch and not the newest one.
    const CancellationToken token = cancellationTokenSource->Token();
    if (loadingScreen) {
        loadingScreen->Show(true);
    }
    const int count = ConfigManager::Get<int>(ConfigSection::UI, "RecentlyCollectedCount", 5);
    const std::optional<Collectibles::CollectibleManager::CardPage> page =
        co_await Collectibles::CollectibleManager::Instance()->GetRecentlyCollectedAsync(token, count);
    // A failed fetch has no cards to tell: the cards shown before stay, and their taps open them.
    const bool failed = !page || page->Failed;
    if (!failed) {
        ourCollectibles = page->Cards;
    }
    // A newer fetch has already shown the overlay for itself, so a cancelled one leaves without
    // hiding it.
    if (token.IsCancelled()) {
        co_return;
    }
    if (loadingScreen) {
        loadingScreen->Hide();
    }
    // The card service has told the user of the failure.
    if (failed) {
        co_return;
    }
    Collectibles() = ourCollectibles;
    GenerateCollectibles();
    // Reached when the service answered, even with an empty list; a failed or cancelled fetch
    // sends no event.
    GlobalEventDispatcher::Dispatcher().Dispatch(HomeScreenLoadedEvent());
}

void RecentlyCollectedPanel::RemoveCollectibles() {
    const auto factory = Collectibles::CollectibleFactory::Instance();
    for (const Ref<Collectibles::CollectibleController>& controller : std::as_const(collectibleControllers)) {
        if (controller && factory) {
            // The handler captures the panel and an index into the old list, so it is dropped
            // before the view is destroyed.
            controller->OnTap = {};
            factory->Destroy(controller);
        }
    }
    collectibleControllers.clear();
    for (const Ref<SceneObject>& cell : std::as_const(cells)) {
        if (cell) {
            Destroy(cell);
        }
    }
    cells.clear();
}

void RecentlyCollectedPanel::GenerateCollectibles() {
    RemoveCollectibles();
    const QList<Collectibles::CollectibleModelPtr>& cards = Collectibles();
    if (cards.isEmpty()) {
        emptyRoot.SetActive(true);
        attachRoot->SetActive(false);
        return;
    }
    emptyRoot.SetActive(false);
    attachRoot->SetActive(true);
    const auto factory = Collectibles::CollectibleFactory::Instance();
    for (int i = 0; i < cards.size(); ++i) {
        const Ref<SceneObject> cell = cellTemplate.Instantiate<SceneObject>(Ref<QObject>(attachRoot.Get()));
        if (!cell) {
            continue;
        }
        // Recorded before the view is made, so that a cell whose view fails is still destroyed by
        // the next RemoveCollectibles.
        cells.append(cell);
        const Ref<Collectibles::CollectibleController> controller =
            factory ? factory->Create(cards[i], collectibleCreationData, cell)
                    : Ref<Collectibles::CollectibleController>();
        if (!controller) {
            continue;
        }
        // The index is the position in the card list, not in collectibleControllers: if card 1
        // gets no view, the view of card 2 sits at position 1 but still opens card 2.
        controller->OnTap = {
            this, [this, i](const Ref<DisplayableItems::DisplayableItemController>&) { OnCollectible(i); }};
        collectibleControllers.append(controller);
    }
}

void RecentlyCollectedPanel::OnCollectible(int i) {
    auto data = std::make_shared<CollectibleDetail::CollectibleDetailInitializationData>(
        CollectibleDetail::CollectibleDetailModeData::Default);
    data->CollectibleList = ourCollectibles;
    data->startIndex = i;
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetLocalUserCollectibleDetailScreen(Value(data)));
    const QList<Collectibles::CollectibleModelPtr>& all = Collectibles();
    const QString event = "homescreen.recently_collected.clicked_card";
    // An index outside the shared list, or a null entry, sends an empty card_id: index 4 against
    // three cards, for example.
    AnalyticsManager::TrackEventMetadata(
        event, {{"card_id", i >= 0 && i < all.size() && all[i] ? Value(all[i]->Id()) : Value()}});
    AnalyticsManager::TrackEvent(event);
}

} // namespace Vexlin::Home
