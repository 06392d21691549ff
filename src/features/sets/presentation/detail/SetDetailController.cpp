/*
 * Runs the set detail screen as three modes: waves, then the variants or levels of a wave, then
 * the cards of a variant. A tap first starts a task in `dataHelper` and then calls SetMode, which
 * hides everything and lets the new mode show its parts as that task finishes. Each mode change
 * takes a new `modeGeneration`, and code resuming after a wait checks it before touching the
 * screen, so a slow load cannot draw over a newer mode. ForceRefresh reloads the set after a claim
 * or newly acquired cards and redraws the current mode.
 */
#include "features/sets/presentation/detail/SetDetailController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/events/OwnedCallback.h"
#include "features/awards/business/AwardsManager.h"
#include "features/awards/presentation/AwardsController.h"
#include "features/sets/business/SetCollectionManager.h"
#include "features/sets/presentation/detail/SetChildLists.h"
#include "features/sets/presentation/detail/SetCollectiblesListBase.h"
#include "features/sets/presentation/detail/SetDetailView.h"
#include "ui/loading/LoadingManager.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Sets {
namespace {

constexpr auto Separator = " - ";

bool ShowSetDescription() {
    return ConfigManager::Get<bool>(ConfigSection::UI, "ShowSetDescription", true);
}

bool ShowSetCollectiblesDescription() {
    return ConfigManager::Get<bool>(ConfigSection::UI, "ShowSetCollectiblesDescription", false);
}

} // namespace

void SetDetailController::Awake() {
    ScreenControllerBase::Awake();
    wavesList->ItemSelectedEvent.Add(this, &SetDetailController::OnWave);
    wavesList->AllWavesSelectedEvent.Add(this, &SetDetailController::OnAllWaves);
    variantsList->ItemSelectedEvent.Add(this, &SetDetailController::OnVariant);
    // The levels list is optional on this screen, unlike the waves and variants lists, so it is
    // tested wherever it is used.
    if (levelsList) {
        levelsList->ItemSelectedEvent.Add(this, &SetDetailController::OnLevel);
    }
    GlobalEventDispatcher::Dispatcher().AddListener(this, &SetDetailController::OnRedemptionAcquired);
}

void SetDetailController::OnDestroy() {
    // Makes coroutines that are still waiting see an old generation and stop before they use the
    // views.
    ++modeGeneration;
    ScreenControllerBase::OnDestroy();
}

// Stands in for a wave when all of them are chosen. It is built on first use and then reused, and
// only its name is filled in.
const WaveModelPtr& SetDetailController::AllWavesModel() {
    if (!allWavesModel) {
        auto wave = std::make_shared<WaveModel>();
        wave->name = I2Loc::Get("Sets/ALL_WAVES");
        allWavesModel = wave;
    }
    return allWavesModel;
}

// False while no set is known, so callers need no check of their own.
bool SetDetailController::IsUpgradable() const {
    return dataHelper && dataHelper->Set && dataHelper->Set->upgradable;
}

bool SetDetailController::IsSingleWave() const {
    return dataHelper && dataHelper->Set && dataHelper->Set->IsSingleWave();
}

void SetDetailController::Initialize(const Value& initializationData) {
    const SetDetailInitializationData* data = initializationData.Unbox<SetDetailInitializationData>();
    // A new helper for every initialization drops the old set's tasks, and lets ForceRefresh
    // notice that the screen has moved on to another set.
    dataHelper = std::make_shared<SetDataHelper>();
    if (data && data->Set) {
        dataHelper->Set = data->Set;
        view->SetSet(data->Set);
    }
    collectiblesAcquiredSinceRefresh = false;
    // Without data the default value leads to the waves mode, where no list appears because the
    // helper has no set.
    InitStartingModeAsync(data ? *data : SetDetailInitializationData(), ++modeGeneration);
}

// Finds the deepest mode the data allows. With a wave id and a variant id that both load, the
// screen opens on the cards; if the variant does not load it opens on the variants, and if the
// wave does not load, on the waves. A set with a single wave, or a wave with a single variant,
// skips the list that would have one entry. The arguments are taken by value because the coroutine
// outlives the call.
Task<> SetDetailController::InitStartingModeAsync(SetDetailInitializationData data, int generation) {
    loadingScreen->ShowDefault(true);
    ResetMode();
    Mode starting = Mode::Waves;
    const QString waveId = data.WaveId.value_or(QString());
    if (!waveId.isEmpty() || IsSingleWave()) {
        // With several waves no model is at hand yet, so the wave is looked up by its id alone.
        const WaveModelPtr wave = IsSingleWave() ? dataHelper->Set->waves.first() : nullptr;
        dataHelper->InitWave(false, wave, waveId);
        // A copy of the task is awaited because the helper's field, or the helper itself, can be
        // replaced during the wait.
        const Task<WaveModelDataPtr> waveTask = *dataHelper->WaveTask;
        const WaveModelDataPtr waveData = co_await waveTask;
        if (!IsCurrent(generation)) {
            co_return;
        }
        if (waveData && waveData->Wave) {
            starting = Mode::Variants;
            QString variant = data.VariantId.value_or(QString());
            if (!variant.isEmpty() || waveData->IsSingleVariant()) {
                // With several variants an id was given and stays as it is; only a lone variant
                // supplies its own id here.
                if (variant.isEmpty() && !waveData->Variants.isEmpty() && waveData->Variants.first()) {
                    variant = waveData->Variants.first()->id;
                }
                dataHelper->InitVariant(nullptr, variant);
                const Task<VariantModelPtr> variantTask = *dataHelper->VariantTask;
                if (co_await variantTask) {
                    starting = Mode::Collectibles;
                }
                if (!IsCurrent(generation)) {
                    co_return;
                }
            }
        }
    }
    loadingScreen->Hide();
    SetMode(starting, false);
    // Set last, so that UpdateDataAsync does not start a refresh while the first mode is still
    // being chosen.
    initialized = true;
}

// Hides every part that belongs to some mode. SetMode relies on this: a mode then only switches on
// what it needs, and an early return leaves the rest hidden.
void SetDetailController::ResetMode() {
    view->SetActive(false);
    view->SetBackButton(false, {}, "");
    view->SetCompletionMeterVisibility(false);
    view->SetDescriptionVisible(false);
    for (SetChildrenList* list :
         {static_cast<SetChildrenList*>(wavesList.Get()), static_cast<SetChildrenList*>(variantsList.Get()),
          static_cast<SetChildrenList*>(levelsList.Get())}) {
        // The casts bring the three list types under their common base, and a list the screen
        // lacks arrives as null.
        if (list) {
            list->SetVisibility(false);
        }
    }
    if (collectiblesList) {
        collectiblesList->SetVisibility(false);
    }
    awardsController.SetActive(false);
}

void SetDetailController::SetMode(Mode mode, bool refreshing) {
    currentMode = mode;
    // Taken before the mode's loading starts, so an earlier ShowWaveAsync or ShowVariantAsync that
    // is still waiting becomes outdated at once.
    const int generation = ++modeGeneration;
    ResetMode();
    switch (mode) {
    case Mode::Waves:
        view->SetActive(true);
        view->SetListTitle(I2Loc::Get("Sets/WAVES"));
        view->SetDescriptionVisible(ShowSetDescription());
        if (dataHelper && dataHelper->Set) {
            wavesList->SetVisibility(true);
            wavesList->Init(dataHelper->Set->waves, dataHelper->Set->upgradable);
        }
        AnalyticsManager::TrackSets_OnWave();
        break;
    case Mode::Variants:
        // Not awaited: the mode finishes drawing by itself, and the generation decides whether it
        // still may.
        ShowWaveAsync(generation);
        AnalyticsManager::TrackSets_OnVariants();
        break;
    case Mode::Collectibles:
        ShowVariantAsync(refreshing, generation);
        AnalyticsManager::TrackSets_OnCollectibles();
        break;
    }
}

// Gives the prefix for variant titles. It is empty for a single-wave set, where the wave would
// tell variants apart from nothing, and a general prefix when all waves are shown together.
QString SetDetailController::ActiveWaveName(const WaveModelDataPtr& wave) const {
    if (IsSingleWave() || !wave) {
        return {};
    }
    if (wave->IsAllWaves) {
        return I2Loc::Get("Sets/ALL_WAVES_PREFIX");
    }
    return wave->Wave ? wave->Wave->name : QString();
}

// Shows the variants of the chosen wave, or its levels when the set is upgradable. The list and
// its overlay appear before the wait and are filled or hidden after it. The back button exists
// only when there is a waves list to return to.
Task<> SetDetailController::ShowWaveAsync(int generation) {
    view->SetActive(true);
    view->SetListTitle(I2Loc::Get(IsUpgradable() ? "Sets/GROUPS" : "Sets/VARIANTS"));
    view->SetDescriptionVisible(ShowSetDescription());
    if (!IsSingleWave()) {
        view->SetBackButton(true, OwnedCallback<>(this, [this] { SetMode(Mode::Waves, false); }),
                            I2Loc::Get("Sets/WAVES"));
    }
    if (!dataHelper || !dataHelper->WaveTask) {
        co_return;
    }
    const Task<WaveModelDataPtr> waveTask = *dataHelper->WaveTask;
    if (IsUpgradable()) {
        if (!levelsList) {
            co_return;
        }
        levelsList->SetVisibility(true);
        levelsList->SetLoading(true);
        const WaveModelDataPtr wave = co_await waveTask;
        // The list is tested again because the reference may have emptied during the wait.
        if (!IsCurrent(generation) || !levelsList) {
            co_return;
        }
        levelsList->SetLoading(false);
        if (wave) {
            levelsList->Init(wave->Variants);
        } else {
            levelsList->SetVisibility(false);
        }
        co_return;
    }
    view->SetCompletionMeterVisibility(true);
    view->SetCompletionMeterLoading(true);
    variantsList->SetVisibility(true);
    variantsList->SetLoading(true);
    const WaveModelDataPtr wave = co_await waveTask;
    if (!IsCurrent(generation)) {
        co_return;
    }
    view->SetCompletionMeterLoading(false);
    variantsList->SetLoading(false);
    // The wave could not be loaded, so the meter and list shown for the wait are taken away; the
    // title and back button stay.
    if (!wave) {
        view->SetCompletionMeterVisibility(false);
        variantsList->SetVisibility(false);
        co_return;
    }
    view->SetCompletionMeter(wave->CurrentCount, wave->TotalCount);
    variantsList->Init(wave->Variants, ActiveWaveName(wave));
}

// Shows the cards of the chosen variant with its counts, awards and back button. It waits in turn
// for the wave, the variant, and the cards with their title, and checks the generation after each
// wait. When refreshing, the old cards stay in place under the overlay instead of the list being
// hidden.
Task<> SetDetailController::ShowVariantAsync(bool refreshing, int generation) {
    view->SetListTitle({});
    // Both switches must be on here, while the other two modes need only the first.
    view->SetDescriptionVisible(ShowSetDescription() && ShowSetCollectiblesDescription());
    if (collectiblesList && refreshing) {
        collectiblesList->SetVisibility(true);
        collectiblesList->SetLoading(true);
    } else if (collectiblesList) {
        collectiblesList->SetVisibility(false);
        collectiblesList->SetLoading(false);
        collectiblesList->SetTitle({});
    }
    if (!dataHelper) {
        co_return;
    }
    WaveModelDataPtr wave;
    if (dataHelper->WaveTask) {
        const Task<WaveModelDataPtr> waveTask = *dataHelper->WaveTask;
        wave = co_await waveTask;
        if (!IsCurrent(generation)) {
            co_return;
        }
    }
    // Back leads to the nearest list that offers a choice: the variants if the wave has more than
    // one, otherwise the waves if the set has more than one. With one wave and one variant there
    // is nowhere to go back to, so no button is shown.
    if (wave && wave->Variants.size() > 1) {
        view->SetBackButton(true, OwnedCallback<>(this, [this] { SetMode(Mode::Variants, false); }),
                            I2Loc::Get(IsUpgradable() ? "Sets/GROUPS" : "Sets/VARIANTS"));
    } else if (!IsSingleWave()) {
        view->SetBackButton(true, OwnedCallback<>(this, [this] { SetMode(Mode::Waves, false); }),
                            I2Loc::Get("Sets/WAVES"));
    }
    if (!IsUpgradable()) {
        view->SetCompletionMeterVisibility(true);
        view->SetCompletionMeterLoading(true);
    }
    VariantModelPtr variant;
    if (dataHelper->VariantTask) {
        const Task<VariantModelPtr> variantTask = *dataHelper->VariantTask;
        variant = co_await variantTask;
        if (!IsCurrent(generation)) {
            co_return;
        }
    }
    // When the task yields nothing, the variant shown last is looked up in the wave by its id.
    // This uses the `variantId` that an earlier run stored, so it must be read before it is
    // overwritten below.
    if (!variant && wave) {
        for (const VariantModelPtr& candidate : wave->Variants) {
            if (candidate && candidate->id == variantId) {
                variant = candidate;
                break;
            }
        }
    }
    view->SetCompletionMeterLoading(false);
    if (variant) {
        view->SetCompletionMeter(variant->ownedCollectibleCount, variant->totalCollectibleCount);
        // The awards panel takes the place of the normal view, so exactly one of them is switched
        // on. For an upgradable set without awards both stay off and only the cards remain.
        if (variant->HasAwards() && awardsController) {
            awardsController->SetActive(true);
            awardsController->Initialize(variant->awards, OwnedCallback<>(this, [this] { OnClaim(); }), false,
                                         false);
            view->SetActive(false);
        } else {
            awardsController.SetActive(false);
            view->SetActive(!IsUpgradable());
        }
    } else {
        view->SetCompletionMeterVisibility(false);
        view->SetActive(!IsUpgradable());
        awardsController.SetActive(false);
    }
    if (!collectiblesList) {
        // A screen without a cards list still shows the variant's counts and awards.
        variantId = variant ? variant->id : QString();
        co_return;
    }
    collectiblesList->SetVisibility(true);
    if (!refreshing) {
        // Has to precede the list's Init, since turning loading on also cancels the load in
        // progress.
        collectiblesList->SetLoading(true);
        collectiblesList->SetTitle({});
    }
    if (!variant) {
        // Forgotten so that a later run does not fall back to a variant that is no longer shown.
        variantId.clear();
        collectiblesList->SetLoading(false);
        const QString title = co_await GetActiveVariantNameAsync(nullptr);
        if (!IsCurrent(generation)) {
            co_return;
        }
        collectiblesList->SetTitle(title);
    } else {
        variantId = variant->id;
        // Cards and title are both started before either is awaited, so their waits overlap. One
        // generation check after the second wait then covers both.
        const Task<> cards = collectiblesList->Init(variant->id, variant->cardIds,
                                                    variant->totalCollectibleCount, !IsUpgradable());
        const Task<QString> naming = GetActiveVariantNameAsync(variant);
        co_await cards;
        const QString title = co_await naming;
        if (!IsCurrent(generation)) {
            co_return;
        }
        collectiblesList->SetLoading(false);
        collectiblesList->SetTitle(title);
    }
    collectiblesList->SetTitleLoading(false);
}

// Builds the title of the cards list. Wave "Wave 1" and variant "Gold" give "Wave 1 - Gold".
// Without a wave part an upgradable set puts its own name in front, and any other set shows just
// the variant's name.
Task<QString> SetDetailController::GetActiveVariantNameAsync(VariantModelPtr variant) {
    QString wavePart;
    if (!IsSingleWave() && dataHelper && dataHelper->WaveTask) {
        const Task<WaveModelDataPtr> waveTask = *dataHelper->WaveTask;
        wavePart = ActiveWaveName(co_await waveTask);
    }
    const QString variantPart = variant ? variant->name : QString();
    if (!wavePart.isEmpty()) {
        co_return wavePart + Separator + variantPart;
    }
    if (IsUpgradable() && dataHelper && dataHelper->Set) {
        co_return dataHelper->Set->name + Separator + variantPart;
    }
    co_return variantPart;
}

void SetDetailController::OnWave(const WaveModelPtr& waveModel) {
    ShowWave(waveModel);
}

// Waits for the wave before choosing a mode, because only its loaded data tells whether it has a
// single variant. The model is taken by value to outlive the event that passed it.
Task<> SetDetailController::ShowWave(WaveModelPtr waveModel) {
    if (!dataHelper) {
        co_return;
    }
    WaveModelDataPtr wave;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        dataHelper->InitWave(false, waveModel, QString());
        const Task<WaveModelDataPtr> waveTask = *dataHelper->WaveTask;
        wave = co_await waveTask;
    }
    if (wave && wave->IsSingleVariant()) {
        // A list of one variant would offer no choice, so its cards open directly.
        OnVariant(wave->Variants.first());
        co_return;
    }
    SetMode(Mode::Variants, false);
}

void SetDetailController::OnAllWaves() {
    if (!dataHelper) {
        return;
    }
    // The first argument marks the wave data as covering all waves, which ActiveWaveName later
    // reads to pick the prefix.
    dataHelper->InitWave(true, AllWavesModel(), QString());
    SetMode(Mode::Variants, false);
}

void SetDetailController::OnVariant(const VariantModelPtr& variantModel) {
    if (!dataHelper) {
        return;
    }
    // Must come before SetMode, because ShowVariantAsync picks up the variant task as it runs.
    dataHelper->InitVariant(variantModel, QString());
    SetMode(Mode::Collectibles, false);
    AnalyticsManager::ImmediateTrackEventMetadata(
        "sets.variant", {{"variant_clicked", variantModel ? variantModel->name : QString()}});
}

// Follows the same path as OnVariant and differs only in the event it tracks.
void SetDetailController::OnLevel(const VariantModelPtr& variantModel) {
    if (!dataHelper) {
        return;
    }
    dataHelper->InitVariant(variantModel, QString());
    SetMode(Mode::Collectibles, false);
    AnalyticsManager::ImmediateTrackEventMetadata(
        "sets.upgrade_level", {{"variant_clicked", variantModel ? variantModel->name : QString()}});
}

void SetDetailController::OnClaim() {
    AnalyticsManager::ImmediateTrackEventMetadata(
        "sets.claim_award_success",
        {{"set_id", dataHelper && dataHelper->Set ? dataHelper->Set->id : QString()}});
    // A claim changes what the awards panel should show, so the data is fetched again rather than
    // adjusted here.
    ForceRefresh();
}

// Only takes note of the cards. The redraw waits for UpdateDataAsync, and several redemptions in
// between cost one refresh.
void SetDetailController::OnRedemptionAcquired(const Collectibles::RedemptionAcquiredEvent& event) {
    if (!event.Collectibles.isEmpty()) {
        collectiblesAcquiredSinceRefresh = true;
    }
}

// Runs each time the screen comes back into view: cards acquired meanwhile redraw it.
Task<bool> SetDetailController::UpdateDataAsync(CancellationToken) {
    // The flag is cleared even when no refresh follows: before the first mode is up, the data is
    // still being loaded anyway.
    const bool refresh = initialized && collectiblesAcquiredSinceRefresh;
    collectiblesAcquiredSinceRefresh = false;
    if (refresh) {
        // Not awaited, so the screen counts as updated at once while the refresh goes on under its
        // own loading screen.
        ForceRefresh();
    }
    co_return true;
}

Task<> SetDetailController::ForceRefresh() {
    collectiblesAcquiredSinceRefresh = false;
    loadingScreen->ShowDefault(true);
    if (const auto awards = Awards::AwardsManager::Instance()) {
        co_await awards->RefreshVariantsAndGetNumClaimableAwards(true);
    }
    if (!dataHelper || !dataHelper->Set) {
        loadingScreen->Hide();
        co_return;
    }
    // Keeps the helper alive through the waits and serves below to tell whether Initialize has
    // replaced it.
    const std::shared_ptr<SetDataHelper> helper = dataHelper;
    auto request = std::make_shared<SetCollectionService::SetCollectionRequest>();
    request->FilterFields->Set(SetCollectionService::SET_ID_KEY, helper->Set->id);
    const auto sets = co_await SetCollectionManager::GetSets(request);
    if (!sets || sets->isEmpty()) {
        loadingScreen->Hide();
        if (const auto popups = PopupManager::Instance()) {
            popups->DisplayServerErrorPopup();
        }
        co_return;
    }
    // The helper needs the new set before its waves and variants are refreshed; the existing tasks
    // and choice stay with the same helper.
    helper->Set = sets->first();
    co_await helper->RefreshWavesAndVariants();
    // Another set has been opened meanwhile. Its own initialization now controls the loading
    // screen and the mode, so neither is touched.
    if (helper != dataHelper) {
        co_return;
    }
    loadingScreen->Hide();
    // The mode is read only now, so a move to another list during the refresh is respected.
    SetMode(currentMode, true);
}

} // namespace Vexlin::Sets
