/*
 * Keeps a count of the reasons to pause and to hide toasters, and derives the current state from
 * the counts. Events from navigation, the menu and the first-time flow raise and lower them
 * through ChangeStateCount, which tells the controller and then the event bus when the result
 * changes. Socket events take another path: their campaign toasters go to the controller, and the
 * news among them updates the campaigns badge.
 */
#include "ui/toasters/ToasterManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/bars/NavMenuToggleEvent.h"
#include "ui/toasters/ToasterController.h"
#include "ui/toasters/ToasterPorts.h"
#include "ui/toasters/WebSocketEventModel.h"

namespace Vexlin {

bool ToasterManager::EnableToasters() {
    return AppSettings::GetValueForSetting<bool>(AppSettings::TOASTERS_ENABLED);
}

void ToasterManager::Awake() {
    MonoBehaviourSingleton::Awake();
    NavigationManager::NavigationLockedEvent.Add(this, [this] { IncrementState(State::Paused); });
    NavigationManager::NavigationUnlockedEvent.Add(this, [this] { DecrementState(State::Paused); });
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &ToasterManager::OnNavMenuToggle);
    // Takes off the one that is added below while the first-time flow is not complete.
    bus.AddListener<FTUECompletedEvent>(this, [this] { DecrementState(State::Hidden); });
    bus.AddListener(this, &ToasterManager::OnWebSocketEvent);
    if (ListenToHidingFeatures) {
        ListenToHidingFeatures(*this);
    }
    if (!NorkaPlayerPrefs::FtueCompleted.Value()) {
        IncrementState(State::Hidden);
    }
}

ToasterManager::State ToasterManager::GetCurrentState() const {
    // Hidden is checked first, so it wins while both counts are above zero.
    if (stateCount.value(State::Hidden) > 0) {
        return State::Hidden;
    }
    if (stateCount.value(State::Paused) > 0) {
        return State::Paused;
    }
    return State::Active;
}

void ToasterManager::ChangeStateCount(State state, int count) {
    // Active is what remains when both counts are zero, so it has no count of its own.
    if (state == State::Active) {
        return;
    }
    // Read before the count changes. With two overlapping locks the count goes 0, 1, 2, 1, 0, but
    // only the first and the last step change the state and are announced.
    const State previous = GetCurrentState();
    int& stored = stateCount[state];
    stored += count;
    // An end without its start must not let toasters show through a later start.
    if (stored < 0) {
        stored = 0;
    }
    const State current = GetCurrentState();
    if (current == previous) {
        return;
    }
    // The new count is already stored, so when the controller releases its queue on Active, its
    // own check of the current state agrees.
    toasterController->SetState(current);
    GlobalEventDispatcher::Dispatcher().Dispatch(ToasterStateChangedEvent(current));
}

void ToasterManager::OnNavMenuToggle(const NavMenuToggleEvent& event) {
    ChangeStateCount(State::Hidden, event.IsOpening ? +1 : -1);
}

void ToasterManager::OnWebSocketEvent(const WebSocketEvent& event) {
    if (event.Model) {
        ParseCampaignData(event.Model->CampaignEventModel);
    }
}

void ToasterManager::ParseCampaignData(
    const std::shared_ptr<const WebSocketCampaignEventModel>& campaignModel) {
    if (!campaignModel) {
        return;
    }
    int campaignNews = 0;
    for (const IToasterPtr& toaster : campaignModel->Toasters) {
        toasterController->AddToaster(ToasterData{toaster});
        // Completed requirements and completed tiers count as news; started requirements and joins
        // do not. The count does not depend on whether the controller shows the toaster.
        if (toaster->IncreasedActivity() == ActivityType::Campaigns) {
            ++campaignNews;
        }
    }
    if (campaignNews == 0 || !ToasterPorts::RefreshActivity) {
        return;
    }
    // An unset port gives no count, which is treated like zero: three pieces of news then add 3,
    // while a known count of 4 adds 0.
    const auto cached = ToasterPorts::GetCachedActivityCount
                            ? ToasterPorts::GetCachedActivityCount(ActivityType::Campaigns)
                            : std::nullopt;
    // A badge that already shows a count is only refreshed.
    const int change = cached && *cached > 0 ? 0 : campaignNews;
    ToasterPorts::RefreshActivity(ActivityType::Campaigns, change, true);
}

} // namespace Vexlin
