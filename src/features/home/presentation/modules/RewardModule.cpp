/*
 * Supplies the store's row with its button kinds, their count sources and the look of a button at
 * each count. Awake fills the definitions, CreateTasks starts the fetches of a pass, the results
 * land in activityCounts, and InitButton draws them. Wheel events only set needsRefreshing, which
 * OnCanvasBecomeVisible turns into a pass the next time the row comes into view.
 */
#include "features/home/presentation/modules/RewardModule.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/tasks/Tasks.h"
#include "features/arcade/business/ArcadeManager.h"
#include "features/arcade/presentation/ArcadeEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/utility/UIUtility.h"

#include <QMetaEnum>

namespace Vexlin::Home {

FeatureState RewardModule::GetFeatureState() const {
    const FeatureState own = FeatureStateSettings::GetFeatureState(FeatureKey, FeatureState::On);
    const FeatureState rewards = FeatureStateSettings::GetJointFeaturesState(
        {FeatureStateSettings::FEATURE_KEY_MYSTERY_BOX_REWARD, FeatureStateSettings::FEATURE_KEY_SPIN},
        FeatureState::On);
    return FeatureStateSettings::GetPendingState({own, rewards});
}

std::optional<IconTokenData> RewardModule::IconOf(Type type) const {
    // The enum's key is also the map's key, so Type::Arcade looks up "Arcade"; a kind with no
    // entry gets no icon.
    const QVariant icon = iconData.value(QMetaEnum::fromType<Type>().valueToKey(static_cast<int>(type)));
    if (!icon.isValid()) {
        return std::nullopt;
    }
    return icon.value<IconTokenData>();
}

void RewardModule::Awake() {
    IconTokenData::AcceptAddresses();
    const auto box = static_cast<int>(Type::MysteryBox);
    buttonDefinitions.insert_or_assign(
        box,
        ButtonData(IconOf(Type::MysteryBox), "Home/ACTIVITY_MYSTERY_BOX_TITLE", "Home/ACTIVITY_COUNT_CLAIM",
                   {FeatureStateSettings::FEATURE_KEY_MYSTERY_BOX_REWARD}, "store.mystery_box.view",
                   {this, [this] { OnMysteryBox(static_cast<int>(Type::MysteryBox)); }}));
    buttonDefinitions.insert_or_assign(static_cast<int>(Type::Arcade),
                                       ButtonData(IconOf(Type::Arcade), "Home/ACTIVITY_ARCADE_TITLE",
                                                  "Home/ACTIVITY_COUNT_ENERGY",
                                                  {FeatureStateSettings::FEATURE_KEY_SPIN},
                                                  "store.prize_wheel.view", {this, [this] { OnArcade(); }}));
    // A play, or tickets and energy running short, may change the wheel's count while the store is away.
    GlobalEventDispatcher::Dispatcher().AddListener<Arcade::ArcadeActiveEvent>(this,
                                                                               [this] { MarkForRefresh(); });
    GlobalEventDispatcher::Dispatcher().AddListener<Arcade::ArcadeManager::WheelEnergyUpdatedEvent>(
        this, [this] { MarkForRefresh(); });
    // Comes last because the base may start a pass at once, and CreateTasks skips a kind that has
    // no definition yet.
    RewardModuleBase::Awake();
}

void RewardModule::FetchAsync(QList<int> types) {
    // Cleared before the pass rather than after it, so that a wheel event during the wait marks
    // the row again.
    needsRefreshing = false;
    RewardModuleBase::FetchAsync(std::move(types));
}

void RewardModule::OnCanvasBecomeVisible(bool featureStateChanged) {
    // LateUpdate applies a changed state before this call, so featureState is current here. Coming
    // back with nothing changed starts no fetch, and the old counts stay.
    if (featureState == FeatureState::On && (featureStateChanged || needsRefreshing)) {
        FetchAsync({});
    }
}

QList<Task<>> RewardModule::CreateTasks(CancellationToken ct, const QList<int>& types) {
    QList<Task<>> tasks;
    for (const int value : types) {
        const ButtonData* definition = Definition(value);
        // Only Off is skipped. A kind that is temporarily off is still counted, since InitButton
        // keeps its button on show and merely makes it not interactable.
        if (!definition || definition->GetFeatureState() == FeatureState::Off) {
            continue;
        }
        if (static_cast<Type>(value) == Type::MysteryBox) {
            tasks.append(FetchMysteryBoxAsync(value, ct));
        }
        if (static_cast<Type>(value) == Type::Arcade) {
            tasks.append(FetchArcadeAsync(value, ct));
        }
    }
    return tasks;
}

Task<> RewardModule::FetchArcadeAsync(int type, CancellationToken ct) {
    const auto profiles = Profile::ProfileManager::Instance();
    const auto wallet = co_await Arcade::ArcadeService::Instance()->GetTicketWallet(
        profiles ? profiles->ProfileId() : QString(), ct);
    // Without ticket data, or after cancellation, the previous count is kept. Otherwise the two
    // numbers add up: 3 tickets and 4 energy give a count of 7.
    if (wallet && wallet->TicketData && !ct.IsCancelled()) {
        activityCounts[type] = wallet->TicketData->Number + wallet->TicketData->ArcadeEnergy;
    }
}

void RewardModule::InitButton(int type, int count) {
    const ButtonData* definition = Definition(type);
    const FeatureState state = definition ? definition->GetFeatureState() : FeatureState::Off;
    if (state == FeatureState::Off) {
        // Removes a button, made or held back, that dates from when the feature was still
        // available.
        DestroyButton(type);
        return;
    }
    const Ref<ButtonPresenter> button = CreateButton(*definition, type, count);
    // Either the button is held back while the row is below the screen, and this method runs again
    // once it is made, or the template gave none.
    if (!button) {
        return;
    }
    button->SetInteractable(state == FeatureState::On);
    button->SetHighlighted(state == FeatureState::On && count > 0);
    if (count > 0) {
        // Clears an info icon left over from when the count was zero.
        button->SetIcon(1, std::nullopt);
        return;
    }
    // CreateButton has just written the count into text 1. At zero the time left replaces it at
    // once, rather than at the countdown's next tick.
    const auto left = activityTimeSpans.find(type);
    if (left != activityTimeSpans.end() && left->second != TimeSpan::Zero()) {
        button->SetText(1, StringAndParams::Raw(UIUtility::FormatTimeDisplay(left->second)));
    }
    // The icon tells the user that a tap opens details, so it depends on the same setting that
    // OnMysteryBox checks.
    const bool details =
        static_cast<Type>(type) == Type::MysteryBox && state == FeatureState::On && AllowsMysteryBoxDetails();
    button->SetIcon(1, details ? std::optional<IconTokenData>(infoIcon) : std::nullopt);
}

void RewardModule::OnButtonClick(const ButtonData& definition, int type) {
    // A waiting box opens its details, which have their own event.
    if (static_cast<Type>(type) == Type::MysteryBox && Count(type).value_or(0) <= 0) {
        return;
    }
    RewardModuleBase::OnButtonClick(definition, type);
}

Task<> RewardModule::ShowMysteryBoxDetails() {
    // The base flow starts with the call, so the event is reported while the details load and
    // whether or not they arrive.
    const Task<> flow = RewardModuleBase::ShowMysteryBoxDetails();
    AnalyticsManager::TrackEvent("store.mystery_box.view_info_module");
    co_await flow;
}

} // namespace Vexlin::Home
