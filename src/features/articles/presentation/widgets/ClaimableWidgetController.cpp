/*
 * Shows a reward inside an article and carries out its claim. The view turns the button and the
 * countdown into events, and the controller answers them by changing the model's status and
 * drawing the view from it. A claim asks the server, presents the reward, updates profile and
 * progression, and finally reads the status again through UpdateClaimStatus. That last step, not
 * the claim's own result, sets the button's final state.
 */
#include "features/articles/presentation/widgets/ClaimableWidgetController.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/time/DateTimeUtility.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/articles/business/ArticlePorts.h"
#include "features/articles/data/WidgetService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/business/RedemptionAcquisitionHelper.h"
#include "features/redemption/presentation/panel/RedeemableItemPanel.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::Articles {
namespace {

using Status = ClaimableWidgetModel::StatusCode;

StringAndParams ClaimedText() {
    return StringAndParams("Awards/CLAIMED", {QString()});
}

// Without a popup manager the message is dropped.
void ShowMessage(const char* term) {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get(term));
    }
}

} // namespace

void ClaimableWidgetView::Awake() {
    claimButton->OnClick.Add(this, &ClaimableWidgetView::OnClaimClicked);
}

void ClaimableWidgetView::Initialize(const ClaimableWidgetModel& model) {
    if (!model.Title.isEmpty()) {
        SetTitle(model.Title);
    }
    // The countdown needs both the text and the timer; if either is missing, neither is touched.
    if (expirationTime && timer) {
        ShowExpirationTimer(true);
        SetWidgetTimerText(model);
    }
}

void ClaimableWidgetView::SetTitle(const QString& text) {
    title.SetText(text);
}

void ClaimableWidgetView::EnableClaimButton(bool claimable) {
    claimButton->SetInteractable(claimable);
}

void ClaimableWidgetView::HighlightExpirationText(bool highlight) {
    enableExpirationText->SetInteractable(highlight);
}

void ClaimableWidgetView::SetClaimButtonText(const StringAndParams& text) {
    claimButton->SetText(0, text);
}

void ClaimableWidgetView::SetClaimButtonText(bool claimable) {
    SetClaimButtonText(claimable ? StringAndParams("Common/Claim") : ClaimedText());
}

void ClaimableWidgetView::ShowExpirationTimer(bool show) {
    expirationTime.SetActive(show);
}

// Picks the moment to count down to. Before the opening that is AvailableAt, and reaching it
// raises OnAvailable; with any other status it is ExpirationDate, and reaching it raises OnExpire.
// At 10:00, a reward that opens at 12:00 and ends at 18:00 shows two hours while COMING_SOON and
// eight hours otherwise.
void ClaimableWidgetView::SetWidgetTimerText(const ClaimableWidgetModel& model) {
    if (!timer) {
        return;
    }
    const DateTime now = DateTimeUtility::UtcNow();
    if (model.Status != Status::COMING_SOON) {
        timer->StartTimer(model.ExpirationDate - now, I2Loc::Get("Common/Expires In"),
                          I2Loc::Get("Common/Expired"), {},
                          OwnedCallback<>(this, &ClaimableWidgetView::OnExpired));
    } else {
        timer->StartTimer(model.AvailableAt - now, I2Loc::Get("Common/AVAILABLE_IN"), {}, {},
                          OwnedCallback<>(this, &ClaimableWidgetView::OnClaimAvailable));
    }
}

void ClaimableWidgetView::OnExpired() {
    if (expirationTime) {
        expirationTime->SetColor(Color(1, 1, 1, 1));
    }
    OnExpire.Raise();
}

// Accepts only a claimable model that carries a redeemable. Anything else is logged and leaves the
// view undrawn and unsubscribed.
void ClaimableWidgetController::Initialize(WidgetModelPtr widget) {
    model = std::dynamic_pointer_cast<ClaimableWidgetModel>(widget);
    if (!model || !model->Redeemable) {
        VELog::LogWarning("Trying to initialize with invalid redeemable");
        return;
    }
    redeemableItemPanel->Init(std::make_shared<const Redemption::Redeemable>(*model->Redeemable), false);
    cwView->Initialize(*model);
    SetWidgetClaimableState(*model);
    cwView->OnClaim.Add(this, &ClaimableWidgetController::StartClaim);
    cwView->OnExpire.Add(this, &ClaimableWidgetController::OnExpire);
    cwView->OnAvailable.Add(this, &ClaimableWidgetController::OnClaimAvailable);
}

// Maps each status to button, highlight and label. Only UNCLAIMED and UNKNOWN_ERROR enable the
// button, so after an unknown error the user can try again. EXPIRED keeps the claim label but
// disables the button.
void ClaimableWidgetController::SetWidgetClaimableState(const ClaimableWidgetModel& shown) {
    switch (shown.Status) {
    case Status::COMING_SOON:
        cwView->EnableClaimButton(false);
        cwView->HighlightExpirationText(true);
        cwView->SetClaimButtonText(StringAndParams("Common/Coming Soon"));
        return;
    case Status::UNCLAIMED:
    case Status::UNKNOWN_ERROR:
        cwView->EnableClaimButton(true);
        cwView->HighlightExpirationText(true);
        cwView->SetClaimButtonText(true);
        return;
    case Status::ALREADY_CLAIMED:
        cwView->EnableClaimButton(false);
        cwView->HighlightExpirationText(false);
        cwView->SetClaimButtonText(false);
        return;
    case Status::EXPIRED:
        cwView->EnableClaimButton(false);
        cwView->HighlightExpirationText(true);
        cwView->SetClaimButtonText(true);
        return;
    }
    // Reached only by a status that none of the cases names: no claim is possible and the
    // countdown is hidden.
    cwView->EnableClaimButton(false);
    cwView->SetClaimButtonText(true);
    cwView->ShowExpirationTimer(false);
}

void ClaimableWidgetController::SetWidgetClaimableState(bool claimable) {
    cwView->EnableClaimButton(claimable);
    cwView->HighlightExpirationText(claimable);
    cwView->SetClaimButtonText(claimable);
}

void ClaimableWidgetController::OnExpire() {
    cwView->EnableClaimButton(false);
}

// Opens the reward locally when its countdown ends, without asking the server. The status must
// change before the view is initialized, because SetWidgetTimerText reads it to switch from the
// opening to the expiry countdown.
void ClaimableWidgetController::OnClaimAvailable() {
    model->Status = Status::UNCLAIMED;
    cwView->Initialize(*model);
    SetWidgetClaimableState(*model);
}

// Runs a claim from the button press to the refreshed status. Failed claims pass through the same
// steps, so each later step checks the code or the data it needs.
Task<> ClaimableWidgetController::OnClaimed() {
    if (!model) {
        co_return;
    }
    LoadingOptions options;
    // The wait ends with the server's answer, not with a time limit of the loading screen.
    options.Timeout = LoadingOptions::NoTimeout;
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen(options);
    const auto claimed =
        co_await WidgetService::Instance()->ClaimAsync(WidgetService::ClaimWidgetRequest(model->ID));
    // Hidden here rather than at the end of the scope, so that it does not cover the celebration
    // that follows.
    loading.Hide();
    if (claimed.code == WidgetService::ClaimResultCode::SUCCESS && videoWidgets) {
        videoWidgets->Pause();
    }
    const bool delivered =
        co_await Redemption::RedemptionAcquisitionHelper::AcquireAsync(claimed.data, false, nullptr);
    if (delivered && claimed.data) {
        const auto profiles = Profile::ProfileManager::Instance();
        if (claimed.data->UserProfile && profiles) {
            profiles->UpdateCurrentUserProfile(claimed.data->UserProfile, true, true);
        }
        // Progression is reloaded only when the claim brought at least 1 Xp and the port has been
        // set; with 0 Xp the call is skipped.
        if (claimed.data->Xp >= 1 && ArticlePorts::RefreshMainProgression) {
            co_await ArticlePorts::RefreshMainProgression();
        }
    }
    if (claimed.code == WidgetService::ClaimResultCode::ALREADY_CLAIMED) {
        ShowMessage("Error/ALREADY_CLAIMED_REWARDS");
    } else if (claimed.code == WidgetService::ClaimResultCode::CLAIM_FAILED) {
        ShowMessage("Error/CLAIM_WIDGET_ERROR");
    }
    // Called for every result code, so that an ALREADY_CLAIMED answer also brings the button up to
    // date.
    UpdateClaimStatus();
}

Task<> ClaimableWidgetController::UpdateClaimStatus() {
    if (!model) {
        co_return;
    }
    const auto refreshed = co_await WidgetService::Instance()->RefreshClaimStatus(
        WidgetService::ClaimWidgetRefreshRequest(model->ID));
    // Without an answer the model and the button stay as they were, and no claim is reported.
    if (!refreshed.data) {
        co_return;
    }
    const WidgetData& update = refreshed.data->WidgetUpdate;
    if (update.Id == model->ID) {
        // The status is worked out from the server's data together with the known opening time,
        // while OnClaim passes on the server's own status text.
        model->Status = ClaimableWidgetModel::GetWidgetDataStatus(update, model->AvailableAt);
        SetWidgetClaimableState(*model);
        OnClaim.Raise(model->ID, update.Status);
        co_return;
    }
    // An answer for another widget must not change this model. It is logged and shown as an error,
    // and the button is enabled again so that the user can retry.
    VELog::LogError("Widget IDs do not match. Current widget ID: " + model->ID +
                    "; and server widget ID: " + update.Id);
    ShowMessage("Error/Network Error");
    SetWidgetClaimableState(true);
}

} // namespace Vexlin::Articles
