/*
 * Plays the celebration for granted rewards from start to end. PlayAsync announces the start,
 * converts the celebration data into step records grouped by type, and has PlaySequence run them
 * in a flow made by the template factory; Finish then undoes the setup and announces the end. Each
 * call has its own Run with a cancellation source, overlay and flow, and `current` points to the
 * latest one, which the skip, exit and back handlers act on. A new call ends the run before it, so
 * calls may overlap while the older one unwinds; playingCount tracks that. Cancellation is
 * cooperative: each wait is followed by a check of the token.
 */
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/URLs.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/motion/GyroscopeManager.h"
#include "engine/tasks/Tasks.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/redemption/data/Redeemable.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationView.h"
#include "features/redemption/presentation/celebration/RedemptionTemplateFactory.h"
#include "features/sets/business/SetCollectionManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin::Redemption {
namespace {

using Collectibles::CollectibleModelPtr;
using Sets::SetCollectionManager;

constexpr auto EndOfCelebrationEvent = "end_of_redemption_celebration";

// Does nothing when no gyroscope manager exists. The same holder is passed for switching on and
// off.
void EnableGyro(bool enabled, QObject* holder) {
    if (const Ref<GyroscopeManager> gyroscope = GyroscopeManager::Instance()) {
        gyroscope->EnableGyro(enabled, holder);
    }
}

/// Highest value first; each card goes just after the last placed card whose value is higher, so that among
/// equal values the later card comes first.
QList<CollectibleModelPtr> OrderByValue(const QList<CollectibleModelPtr>& cards) {
    QList<CollectibleModelPtr> ordered;
    for (const CollectibleModelPtr& card : cards) {
        const int value = card ? card->GetValue() : 0;
        qsizetype position = 0;
        // Runs through the whole list and keeps the last higher card. Values 5, 8, 5 give [5],
        // then [8, 5], and the third card goes to position 1, ahead of the first 5. A null card
        // counts as 0.
        for (qsizetype index = 0; index < ordered.size(); ++index) {
            if ((ordered.at(index) ? ordered.at(index)->GetValue() : 0) > value) {
                position = index + 1;
            }
        }
        ordered.insert(position, card);
    }
    return ordered;
}

} // namespace

bool RedemptionCelebrationManager::ShowCurrencyRedemptions() {
    return ConfigManager::Get(ConfigSection::Celebrations, "showCurrencyRedemptions", true);
}

bool RedemptionCelebrationManager::ShowXpRedemptions() {
    return ConfigManager::Get(ConfigSection::Celebrations, "showXPRedemptions", true);
}

void RedemptionCelebrationManager::Awake() {
    MonoBehaviourSingleton::Awake();
    if (view) {
        // A skip moves the running flow on by a step, while an exit cancels the whole run.
        view->OnSkip.Add(this, &RedemptionCelebrationManager::OnIterate);
        view->OnExit.Add(this, &RedemptionCelebrationManager::OnExit);
    }
    // Starts with skipping off and the layered scene hidden, the same state that each run returns
    // to.
    ResetView();
}

// Only signals the token, so that a conversion or sequence still waiting stops at its next check.
void RedemptionCelebrationManager::OnDestroy() {
    if (current) {
        current->source.Cancel();
    }
}

Task<bool> RedemptionCelebrationManager::PlayAsync(CelebrationDataPtr data) {
    if (!data) {
        // Missing data becomes an empty celebration, so listeners still get a started and a
        // completed event with an object in them, though nothing is played.
        data = std::make_shared<RedemptionCelebrationData>();
    }
    RedemptionCelebrationStartedEvent started;
    started.Data = data;
    GlobalEventDispatcher::Dispatcher().Dispatch(started);
    // Taken once for each call and given back once in Finish, also when calls overlap.
    NavigationManager::LockNavigation(this);
    SetPlaying(true);
    // The count comes first in the condition so that it rises even without a back button manager.
    // Only the first of several overlapping calls adds the handler.
    if (playingCount++ == 0 && BackButtonManager::Instance()) {
        BackButtonManager::AddHandler(this, &RedemptionCelebrationManager::BackButtonTriggered);
    }
    // Must run while `current` still names the previous run: it cancels that run and removes its
    // flow before the new one takes over.
    Cleanup();
    // Shared, because this call still needs its run after a later call has replaced it as
    // `current`.
    const auto run = std::make_shared<Run>();
    current = run;
    // The ending runs once for this call however it ends: normally, with an error, or unwound.
    const ScopeGuard ending([this, run, data] { Finish(run, data); });

    // Covers the conversion and the creation of the flow. PlaySequence hides it once the flow is
    // there; the hide below serves the paths where nothing is played.
    run->overlay = LoadingManager::ShowFullScreenLoadingScreen();
    const CancellationToken token = run->source.Token();
    const CreateDataPtr created = co_await ConvertData(data, token);
    // The conversion gives null when cancelled. The token is tested as well, since a cancel may
    // arrive after its last check.
    if (created && created->HasData() && !token.IsCancelled()) {
        co_await PlaySequence(created, token, run);
    }
    run->overlay.Hide();
    // The sequence's own result is not used. The caller gets the run's flag, which ForceComplete
    // sets to false and an ordinary exit leaves alone.
    co_return run->willReturn;
}

void RedemptionCelebrationManager::Finish(const std::shared_ptr<Run>& run, const CelebrationDataPtr& data) {
    run->overlay.Hide();
    // The view and the layered scene belong to the latest run. An older run that ends late cleans
    // up only its own flow, or it would hide the scene under the celebration that replaced it.
    if (current == run) {
        Cleanup();
    } else {
        CleanupRun(*run);
    }
    // Released before the completed event, so this call's lock no longer stands in the way of a
    // listener that navigates.
    NavigationManager::UnlockNavigation(this);
    RedemptionCelebrationCompletedEvent completed;
    completed.Data = data;
    GlobalEventDispatcher::Dispatcher().Dispatch(completed);
    AnalyticsManager::TrackEvent(EndOfCelebrationEvent);
    // With two overlapping calls the count goes 2, 1, 0: the first ending leaves the playing state
    // and the back handler in place, and the last removes both. Listeners of the completed event
    // above still run in the playing state.
    if (--playingCount == 0) {
        SetPlaying(false);
        if (BackButtonManager::Instance()) {
            BackButtonManager::RemoveHandler(this, &RedemptionCelebrationManager::BackButtonTriggered);
        }
    }
}

// Builds one group of steps for each kind of reward present. A null result means that the token
// was cancelled during a wait; celebration data with no rewards gives an object without steps
// instead.
Task<CreateDataPtr> RedemptionCelebrationManager::ConvertData(CelebrationDataPtr data,
                                                              CancellationToken token) {
    const QString themeKey = data->Theme ? data->Theme->Key() : QString();
    // Only the outer key falls back to the default theme. The steps get themeKey as it is, which
    // is empty without a theme.
    const auto created = std::make_shared<RedemptionCelebrationCreateData>(
        themeKey.isEmpty() ? THEME_DEFAULT : themeKey, QString());
    created->ThemeData = data->Theme;

    if (data->HasCurrencyData()) {
        const RedemptionStepDataList currencies = co_await ConvertCurrencies(data, themeKey, token);
        if (token.IsCancelled()) {
            co_return nullptr;
        }
        created->SetGeneratorData(RedemptionCelebrationType::Currency, currencies, layeredScene);
    }

    if (data->HasContainerData()) {
        // One tracker serves all containers and is filled with every container's cards here,
        // before any step plays.
        const auto tracker = std::make_shared<NewCollectibleTracker>();
        RedemptionStepDataList containers;
        for (const ContainerDataPtr& container : data->CollectibleContainers) {
            if (!container) {
                continue;
            }
            // A key that the caller has set wins over the theme. These assignments change the
            // caller's own container objects.
            if (container->OverrideKey.isEmpty()) {
                container->OverrideKey = themeKey;
            }
            container->NewCollectibleTracker = tracker;
            container->LayeredScene = layeredScene;
            tracker->Add(container->Collectibles);
            containers.append(container);
        }
        created->SetGeneratorData(RedemptionCelebrationType::Container, containers, layeredScene);
    }

    if (data->HasCustomizationData()) {
        const bool converted = co_await ConvertCustomizations(data, themeKey, created, token);
        if (!converted) {
            co_return nullptr;
        }
    }

    if (data->HasTrophyData()) {
        RedemptionStepDataList trophies;
        for (const Trophies::TrophyModelPtr& trophy : data->Trophies) {
            trophies.append(std::make_shared<TrophyRedemptionSequenceData>("Trophy", themeKey, trophy));
        }
        created->SetGeneratorData(RedemptionCelebrationType::Trophy, trophies, layeredScene);
    }

    if (data->HasSetProgress()) {
        const auto summary = std::make_shared<SummaryRedemptionSequenceData>("SetProgress", themeKey);
        // A tracker is preferred; the plain progress data is processed only when there is none.
        if (data->SetTracker) {
            summary->SetProgressTracker(data->SetTracker);
        } else if (data->SetProgress) {
            summary->ProcessData(*data->SetProgress);
        }
        created->SetGeneratorData(RedemptionCelebrationType::Summary, {summary}, layeredScene);
    }

    // XP has its own switch, separate from the one for coins and gems.
    if (data->HasProgressData() && ShowXpRedemptions()) {
        created->SetGeneratorData(
            RedemptionCelebrationType::Progress,
            {std::make_shared<CurrencyRedemptionSequenceData>("XP", themeKey, data->XP, QString())},
            layeredScene);
    }

    if (data->HasUpgradeData()) {
        const bool converted = co_await ConvertUpgrades(data, themeKey, created, token);
        if (!converted) {
            co_return nullptr;
        }
    }
    co_return created;
}

Task<RedemptionStepDataList> RedemptionCelebrationManager::ConvertCurrencies(CelebrationDataPtr data,
                                                                             QString themeKey,
                                                                             CancellationToken token) {
    RedemptionStepDataList records;
    // The switch covers coins and gems only; set tokens below are added whatever it says.
    if (ShowCurrencyRedemptions()) {
        if (data->Coins > 0) {
            records.append(
                std::make_shared<CurrencyRedemptionSequenceData>("Coin", themeKey, data->Coins, QString()));
        }
        if (data->Gems > 0) {
            records.append(
                std::make_shared<CurrencyRedemptionSequenceData>("Gem", themeKey, data->Gems, QString()));
        }
    }
    if (!data->SetTokens || data->SetTokens->isEmpty()) {
        co_return records;
    }
    // The ids are gathered first so that one request fetches the images of all sets.
    QStringList setIds;
    for (const SetTokenAmount& tokens : *data->SetTokens) {
        setIds.append(tokens.setId);
    }
    const SetCollectionManager::InfoAnswer sets =
        co_await SetCollectionManager::GetGroupedSetImagesAsync(setIds, token);
    if (token.IsCancelled()) {
        // The list lacks its set tokens here, but ConvertData tests the same token next and drops
        // it.
        co_return records;
    }
    for (const SetTokenAmount& tokens : *data->SetTokens) {
        QString image;
        // A token amount whose set is unknown still gets its step, with an empty image. An empty
        // id is not looked up at all.
        const SetCollectionManager::SetInfo* set =
            !tokens.setId.isEmpty() && sets.first ? sets.first->Find(tokens.setId) : nullptr;
        if (set && !set->Image.isEmpty()) {
            image = URLs::GetSetCollectionImageUrl(set->Image);
        }
        records.append(
            std::make_shared<CurrencyRedemptionSequenceData>("SetToken", themeKey, tokens.amount, image));
    }
    co_return records;
}

// Returns false only when cancelled. Without a customization manager or options it finds no
// definitions and still returns true, so the other rewards go on to play.
Task<bool> RedemptionCelebrationManager::ConvertCustomizations(CelebrationDataPtr data, QString themeKey,
                                                               CreateDataPtr created,
                                                               CancellationToken token) {
    Customization::CustomizationOptions::IdsByType unlocked;
    // Passes every unlocked type to a single fetch, with an absent list turned into an empty one.
    for (const auto& [type, ids] : data->CustomizationUnlocks) {
        unlocked.insert(type, ids.value_or(QStringList()));
    }
    const auto customizations = Customization::CustomizationManager::Instance();
    const Customization::CustomizationOptionsPtr options =
        customizations ? co_await customizations->FetchOptionsAsync(unlocked, token) : nullptr;
    if (token.IsCancelled()) {
        co_return false;
    }
    // Gives an empty list both for a type that is not in the map and for one without a list, so
    // the loops below need no checks.
    const auto idsOf = [&](const char* type) {
        const std::optional<QStringList>* ids = data->CustomizationUnlocks.Find(type);
        return ids && *ids ? **ids : QStringList();
    };
    // A definition the options do not know is left out rather than shown empty.
    if (data->CustomizationUnlocks.Contains(Redeemable::AVATAR_TYPE)) {
        RedemptionStepDataList avatars;
        for (const QString& id : idsOf(Redeemable::AVATAR_TYPE)) {
            if (auto avatar =
                    options ? options->Get<Customization::AvatarCustomizationDefinition>(id) : nullptr) {
                avatars.append(std::make_shared<AvatarRedemptionSequenceData>("Avatar", themeKey, avatar));
            }
        }
        // Avatars get one step each, and the group is set even when no definition was found.
        // Titles differ: both kinds share a single step, which is left out when neither has a
        // title.
        created->SetGeneratorData(RedemptionCelebrationType::Avatar, avatars, layeredScene);
    }
    const auto titlesOf = [&](const char* type) {
        UserTitleList titles;
        for (const QString& id : idsOf(type)) {
            if (auto title =
                    options ? options->Get<Customization::UserTitleCustomizationDefinition>(id) : nullptr) {
                titles.append(title);
            }
        }
        return titles;
    };
    const UserTitleList titles1 = titlesOf(Redeemable::USER_TITLE1_TYPE);
    const UserTitleList titles2 = titlesOf(Redeemable::USER_TITLE2_TYPE);
    if (!titles1.isEmpty() || !titles2.isEmpty()) {
        created->SetGeneratorData(
            RedemptionCelebrationType::UserTitle,
            {std::make_shared<UserTitleGroupRedemptionSequenceData>("UserTitle", themeKey, titles1, titles2)},
            layeredScene);
    }
    co_return true;
}

// Makes one step for all upgraded cards together. Like ConvertCustomizations, it returns false
// only when cancelled.
Task<bool> RedemptionCelebrationManager::ConvertUpgrades(CelebrationDataPtr data, QString themeKey,
                                                         CreateDataPtr created, CancellationToken token) {
    QStringList layerIds;
    QStringList variantIds;
    for (const CollectibleModelPtr& card : data->Upgradables) {
        if (!card) {
            continue;
        }
        // Cards without a layer combination or a set variant add nothing, and an empty list saves
        // its request below.
        if (card->GetUpgradeAssociation() && card->GetUpgradeAssociation()->LayerCombination) {
            layerIds.append(*card->GetUpgradeAssociation()->LayerCombination);
        }
        if (card->Set() && !card->Set()->VariantId.isEmpty()) {
            variantIds.append(card->Set()->VariantId);
        }
    }
    // Fills the caches that the upgrade step reads.
    if (const auto cards = Collectibles::CollectibleManager::Instance(); cards && !layerIds.isEmpty()) {
        co_await cards->GetGroupedLayerDefinitionsAsync(layerIds, token);
        if (token.IsCancelled()) {
            co_return false;
        }
    }
    if (!variantIds.isEmpty()) {
        co_await SetCollectionManager::GetGroupedSetVariantConfigsAsync(variantIds, token);
        if (token.IsCancelled()) {
            co_return false;
        }
    }
    // Replaces the order in the caller's data too. It must precede the choice of the first card,
    // since that card's set names the whole step.
    data->Upgradables = OrderByValue(data->Upgradables);

    QString setName;
    QString setImage;
    // Gives null for an empty list instead of reading past its end; name and image then stay
    // empty.
    const CollectibleModelPtr first = data->Upgradables.value(0);
    if (first && first->Set()) {
        const SetCollectionManager::InfoAnswer sets =
            co_await SetCollectionManager::GetGroupedSetImagesAsync({first->Set()->SetId}, token);
        if (token.IsCancelled()) {
            co_return false;
        }
        // The card's own set name is the fallback, kept when the lookup finds no set or one
        // without a name.
        setName = first->Set()->SetName;
        if (sets.first && !sets.first->IsEmpty()) {
            // Only one id was requested, so the first entry is the one wanted.
            const SetCollectionManager::SetInfo& info = sets.first->begin()->second;
            setImage = info.Image.isEmpty() ? QString() : URLs::GetSetCollectionImageUrl(info.Image);
            if (!info.Name.isEmpty()) {
                setName = info.Name;
            }
        }
    }
    const auto upgrade = std::make_shared<UpgradeRedemptionSequenceData>(
        "Upgrade", themeKey, data->Upgradables, setName, setImage);
    upgrade->LayeredScene = layeredScene;
    created->SetGeneratorData(RedemptionCelebrationType::Upgrade, {upgrade}, layeredScene);
    co_return true;
}

// Creates the theme's flow, prepares it and runs it to its end, testing the token after each of
// the first two. Without data or a factory it only removes the overlay.
Task<bool> RedemptionCelebrationManager::PlaySequence(CreateDataPtr data, CancellationToken token,
                                                      std::shared_ptr<Run> run) {
    bool result = false;
    const Ref<RedemptionTemplateFactory> factory = RedemptionTemplateFactory::Instance();
    if (!data || !factory) {
        run->overlay.Hide();
        co_return false;
    }
    // The scene is switched on before the flow is created; ResetView switches it off in the
    // reverse order.
    if (layeredScene) {
        layeredScene->SetActive(true);
        layeredScene->SetVisible(true);
    }
    // The flow hangs under the configured attach point, or under this manager's own object when
    // there is none.
    const Ref<QObject> parent = flowAttach ? Ref<QObject>(flowAttach.Get()) : Ref<QObject>(Object().Get());
    const Ref<FlowRedemptionSequence> flow = co_await factory->CreateAsync<FlowRedemptionSequence>(
        RedemptionCelebrationType::Theme, data, parent, token);
    // From here on the skip, exit and cleanup handlers can reach the flow; before this they find
    // null.
    run->flow = flow;
    run->overlay.Hide();
    // Noted before the waits, because a cleanup may destroy the flow meanwhile and the reference
    // would then no longer tell that the factory made one to release.
    const bool created = bool(flow);
    if (flow && !token.IsCancelled()) {
        if (view) {
            // Takes over from the overlay while the flow's content is prepared.
            view->ShowLoading(true);
        }
        co_await flow->Init(data, layeredScene, 0);
        if (view) {
            view->ShowLoading(false);
        }
        if (!token.IsCancelled()) {
            if (view) {
                // Skipping is allowed only once Init is done, so a tap cannot advance a flow that
                // is half prepared.
                view->EnableSkip(true);
            }
            EnableGyro(true, this);
            // Turns the gyroscope off again however Execute ends, also when it throws.
            const ScopeGuard gyroscope([this] { EnableGyro(false, this); });
            result = co_await flow->Execute();
        }
    }
    if (created) {
        factory->Release(RedemptionCelebrationType::Theme, *data);
    }
    co_return result;
}

void RedemptionCelebrationManager::OnIterate() {
    // A run keeps its place in `current` after it ends, but its flow is null by then, so a late
    // skip has no effect.
    if (current && current->flow) {
        current->flow->Iterate();
    }
}

void RedemptionCelebrationManager::OnExit() {
    if (!current) {
        return;
    }
    // The token stops conversion and loading, and the flow's own cancel stops what is already
    // playing. Both are needed because an exit can come in either phase. The cleanup is left to
    // Finish.
    current->source.Cancel();
    if (current->flow) {
        current->flow->Cancel();
    }
}

bool RedemptionCelebrationManager::BackButtonTriggered() {
    // Back ends the whole celebration rather than skipping one step.
    OnExit();
    return true;
}

void RedemptionCelebrationManager::ForceComplete() {
    if (current) {
        // Set ahead of the cancel, which may let PlayAsync run on and read the flag. This is what
        // sets a forced end apart from OnExit.
        current->willReturn = false;
        current->source.Cancel();
        if (current->flow) {
            current->flow->Cancel();
        }
    }
    if (view) {
        view->ShowLoading(false);
    }
}

// Tap-to-continue stays off for as long as the caller keeps the returned guard; discarding the
// result would turn it on again at once.
ScopeGuard RedemptionCelebrationManager::HoldTapToContinue() {
    const Ref<RedemptionCelebrationManager> manager = Instance();
    if (!manager) {
        return {};
    }
    manager->SetTapToContinue(false);
    return ScopeGuard([manager] {
        // Tested again at release, since the manager may be gone by the time the guard ends.
        if (manager) {
            manager->SetTapToContinue(true);
        }
    });
}

void RedemptionCelebrationManager::SetVisible(bool visible) {
    if (view) {
        view->SetVisible(visible);
    }
}

void RedemptionCelebrationManager::EnableIterate(bool enable) {
    if (view) {
        view->EnableSkip(enable);
    }
}

// Does not clear `current`; calling it again is harmless to the run, whose flow has already been
// taken out.
void RedemptionCelebrationManager::Cleanup() {
    if (current) {
        CleanupRun(*current);
    }
    ResetView();
}

void RedemptionCelebrationManager::CleanupRun(Run& run) {
    // Cancelled first, so that code resumed by the flow's cleanup already sees the token as
    // cancelled.
    run.source.Cancel();
    // Cleaning up may end the run's own flow at once, and its ending cleans up again: it finds no flow.
    if (const Ref<FlowRedemptionSequence> flow = std::exchange(run.flow, nullptr)) {
        flow->Cleanup();
        // The flow's own cleanup may have destroyed it, so the reference is tested again before
        // its object is used.
        if (flow) {
            Destroy(flow->Object());
        }
    }
}

void RedemptionCelebrationManager::ResetView() {
    if (view) {
        view->EnableSkip(false);
    }
    if (layeredScene) {
        layeredScene->SetVisible(false);
        layeredScene->SetActive(false);
    }
}

} // namespace Vexlin::Redemption
