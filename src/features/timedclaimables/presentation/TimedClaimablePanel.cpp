/*
 * Drives the panel as a small state machine. Fetch asks the manager for the current reward and
 * leads to Claimable or Countdown, a finished countdown leads to Claimable, and a claim attempt
 * leads back to Fetch. At most one fetch is meant to count at a time: each new one cancels the one
 * before, and a cancelled one leaves without touching the panel.
 */
#include "features/timedclaimables/presentation/TimedClaimablePanel.h"

#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/events/OwnedCallback.h"
#include "features/timedclaimables/business/TimedClaimableManager.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::TimedClaimables {
namespace {

void ShowServerError() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup();
    }
}

} // namespace

Ref<ButtonPresenter> TimedClaimablePanel::ClaimButton() const {
    return claimButton;
}

void TimedClaimablePanel::Awake() {
    claimButton->OnClick.Add(this, [this] { OnClaim(); });
    SetState(State::Fetch);
}

void TimedClaimablePanel::OnDestroy() {
    // A fetch still waiting sees the cancellation when it resumes and returns before it uses any
    // member.
    if (cancellation) {
        cancellation->Cancel();
    }
}

void TimedClaimablePanel::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        SetState(State::Fetch);
    }
}

void TimedClaimablePanel::SetState(State requested) {
    state = FeatureStateSettings::GetFeatureState(FeatureKey, FeatureState::On) == FeatureState::Off
                ? State::Off
                : requested;
    // Off matches neither branch, so a disabled feature starts no fetch and no timer.
    if (state == State::Countdown) {
        Countdown();
    } else if (state == State::Fetch) {
        Fetch();
    }
    // Reads the member rather than `requested`: the feature switch may have overridden the
    // request, and a nested SetState from the fetch may have moved it on. During Fetch and Off
    // both roots are hidden.
    claimRoot.SetActive(state == State::Claimable);
    countdownRoot.SetActive(state == State::Countdown);
}

void TimedClaimablePanel::Fetch() {
    if (cancellation && !cancellation->IsCancelled()) {
        // Has to come before emplace, which destroys the old source and with it the means to
        // cancel through it.
        cancellation->Cancel();
    }
    cancellation.emplace();
    FetchAsync(cancellation->Token());
}

Task<> TimedClaimablePanel::FetchAsync(CancellationToken token) {
    const TimedClaimablePtr current =
        co_await TimedClaimableManager::Instance()->FetchCurrentTimedClaimableAsync();
    if (token.IsCancelled()) {
        co_return;
    }
    claimable = current;
    // With no reward to show, the panel stays in Fetch with both roots hidden.
    if (claimable) {
        SetState(claimable->IsClaimable() ? State::Claimable : State::Countdown);
    }
}

void TimedClaimablePanel::Countdown() {
    if (!cancellation || cancellation->IsCancelled() || !claimable || claimable->IsClaimable()) {
        return;
    }
    const TimeSpan wait = claimable->TimeUntilNextClaim();
    if (wait.TotalSeconds() <= 0 || !countdownTimer) {
        return;
    }
    // The end of the timer opens the button without a new fetch; the server decides when the user
    // presses it.
    countdownTimer->StartTimer(wait, {}, {}, {},
                               OwnedCallback<>(this, [this] { SetState(State::Claimable); }));
}

Task<> TimedClaimablePanel::OnClaim() {
    if (!claimable) {
        VELog::LogError("TimedClaimablePanel failed to claim Time Claimable: null claimable");
        ShowServerError();
        SetState(State::Fetch);
        co_return;
    }
    // The pointer is passed by value, so a fetch that replaces `claimable` during the wait does
    // not change which reward is claimed.
    const TimedClaimableManager::ClaimResult result =
        co_await TimedClaimableManager::Instance()->ClaimAsync(claimable);
    if (result.code == TimedClaimableManager::ClaimResultCode::NOT_CLAIMABLE_YET) {
        if (const Ref<PopupManager> popups = PopupManager::Instance()) {
            popups->Instantiate(I2Loc::Get("Error/ALREADY_CLAIMED_REWARDS"), I2Loc::Get("Common/Error"));
        }
    } else if (result.code != TimedClaimableManager::ClaimResultCode::SUCCESS) {
        ShowServerError();
    }
    // Runs after success and failure alike, so the panel next shows what the server now offers.
    SetState(State::Fetch);
}

} // namespace Vexlin::TimedClaimables
