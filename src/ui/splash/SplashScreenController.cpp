/*
 * The splash works as a small state machine: SetStatus stores the state, has ShowWidgets switch
 * the widgets and fills in the texts of the two message states. Startup progress and download
 * progress both write completionPercent, which Update follows at a limited speed for the animator.
 * The two confirmation methods store an action for one use, run by the button or the back key.
 * Separately, CoverScreensUntilCovered holds back the drawing of screens between the splash and an
 * incoming transition, and a routine releases it once the window is covered.
 */
#include "ui/splash/SplashScreenController.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "engine/animation/Animator.h"
#include "engine/controls/RawImage.h"
#include "engine/events/EngineLog.h"
#include "engine/events/ScopeGuard.h"
#include "engine/geometry/AspectRatioFitter.h"
#include "engine/geometry/Canvas.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "platform/device/Device.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/loading/LoadingBar.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/transitions/TransitionManager.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin {
namespace {

constexpr auto PROGRESS_PARAMETER = "progress";

// SetStatus calls this for every state, so the device is touched and the log written only when the
// setting changes.
void KeepScreenAwake(bool keepsAwake) {
    if (Device::KeepsScreenAwake() != keepsAwake) {
        Device::SetKeepsScreenAwake(keepsAwake);
        EngineLog::Info(keepsAwake ? "Screen Sleep Timeout disabled" : "Screen Sleep Timeout enabled");
    }
}

} // namespace

void SplashScreenController::Awake() {
    MonoBehaviourSingleton::Awake();
    if (!canvas) {
        canvas.SetSource(Canvas::Around(Object()->Item()));
    }
    confirmationButton->OnClick.Add(this, &SplashScreenController::OnConfirmed);
    // A state set before waking is kept. Otherwise the widgets get their default look without
    // SetStatus, which leaves the status empty so that Init can still tell that nobody has chosen
    // one. The bar is hidden after ShowWidgets because that call turns it on.
    if (!status) {
        ShowWidgets(UIState::Default);
        loadingBar->SetActive(false);
        loadingBar->SetPercent(0);
    }
}

void SplashScreenController::Update() {
    // Rises by at most the speed times the frame time: at 0.5 a second, a frame of 0.1 s moves 0.2
    // to 0.25 even when the target is 0.8. A lower target is taken at once, as when a download
    // starts again from 0.
    animationProgress = std::min(animationProgress + Clock::DeltaTime() * transitionSpeed, completionPercent);
    if (animator) {
        animator->SetFloat(PROGRESS_PARAMETER, animationProgress);
    }
}

void SplashScreenController::Init(float percentage, const TexturePtr& splashScreenTexture) {
    // The download may have found this screen first, and its prompt must stay.
    if (!status) {
        SetStatus(UIState::Default);
    }
    SetProgress(percentage);
    if (!splashScreenTexture || !splashScreenImage || splashScreenImage->HasTexture()) {
        return;
    }
    splashScreenImage->SetTexture(splashScreenTexture);
    splashScreenImage->SetActive(true);
    if (const Ref<AspectRatioFitter> fitter = splashScreenImage->GetComponent<AspectRatioFitter>()) {
        const QSizeF size = splashScreenTexture->Size();
        // A height below 1 would make the ratio meaningless or divide by zero, so a square is
        // assumed. A picture of 1920 by 1080 gives about 1.78.
        fitter->SetAspectRatio(size.height() < 1 ? 1 : static_cast<float>(size.width() / size.height()));
    }
}

void SplashScreenController::Hide() {
    if (canvas) {
        canvas->SetCanvasEnabled(false);
    }
}

bool SplashScreenController::CoverScreensUntilCovered() {
    const Ref<SplashScreenController> splash = Instance();
    if (!splash) {
        return false;
    }
    // The hold is already in place and its routine will release it, so a second call must not
    // start another.
    if (splash->coverOfScreens.IsRunning()) {
        return true;
    }
    const Ref<TransitionManager> transitions = TransitionManager::Instance();
    const Canvas* transitionCanvas = transitions ? Canvas::Around(transitions->Item()) : nullptr;
    if (!transitionCanvas || !splash->canvas || !splash->canvas->isVisible() ||
        !Canvas::IsShown(splash->canvas.Get()) || TransitionManager::IsReadyForUIChange()) {
        return false;
    }
    // Drawn under the transition as it comes, the screens would show through it; they would also cost the
    // frames of its coming more than the splash does. What the screen's build opens over itself is held as
    // well, up to the transition: its guides, tooltips and toasters, and a popup such as the sign-up bonus,
    // which would otherwise show over the splash.
    Canvas::HoldDrawingBetween(splash->canvas->SortOrder(), transitionCanvas->SortOrder());
    // The hold above lasts until this routine ends, so the two must stay paired; without the
    // routine the screens would remain undrawn.
    splash->coverOfScreens = splash->DrawScreensOnceCovered();
    return true;
}

Routine SplashScreenController::DrawScreensOnceCovered() {
    // The guard releases the drawing when the loop ends, and also if the coroutine is destroyed
    // while it still waits.
    const ScopeGuard released(&Canvas::ReleaseDrawing);
    // As the frame that covers the window ends, so that the screens are drawn with it.
    while (!TransitionManager::IsReadyForUIChange()) {
        co_await EndOfFrame();
    }
}

void SplashScreenController::SetProgress(float percentage) {
    // 45 becomes 0.45, and values outside 0 to 100 stop at the ends of the bar.
    completionPercent = std::clamp(percentage / 100, 0.0F, 1.0F);
    loadingBar->SetPercent(completionPercent);
}

void SplashScreenController::IncrementDownloadingBar(float fraction, qint64 totalBytes) {
    // Takes a fraction, unlike SetProgress: 0.25 is a quarter, while 25 would be clamped to a full
    // bar.
    completionPercent = std::clamp(fraction, 0.0F, 1.0F);
    const bool showsBytes = ConfigManager::Get(ConfigSection::UI, "ShowSplashDownloadedBytes", true);
    downloadingBar->SetDownloadPercent(completionPercent, showsBytes ? totalBytes : 0);
}

void SplashScreenController::ShowDownloadConfirmation(const OwnedCallback<>& buttonAction, qint64 size) {
    SetButtonAction(buttonAction);
    SetStatus(UIState::DownloadPrompt, size);
}

void SplashScreenController::ShowRetryConfirmation(const OwnedCallback<>& buttonAction) {
    SetButtonAction(buttonAction);
    SetStatus(UIState::DownloadError);
}

void SplashScreenController::SetButtonAction(const OwnedCallback<>& action) {
    // There is room for one action, so a new prompt replaces an earlier one that was not
    // confirmed.
    confirmAction = action;
    BackButtonManager::AddHandler(this, &SplashScreenController::BackButtonAction);
}

void SplashScreenController::OnConfirmed() {
    // The slot is emptied and the back key handler removed before the action runs. A second press
    // then finds nothing to do, and an action that opens another prompt keeps the action and
    // handler it has just set.
    if (const OwnedCallback<> action = std::exchange(confirmAction, {})) {
        BackButtonManager::RemoveHandler(this, &SplashScreenController::BackButtonAction);
        action();
    }
}

bool SplashScreenController::BackButtonAction() {
    OnConfirmed();
    return true;
}

void SplashScreenController::SetStatus(UIState state, qint64 totalBytes) {
    // Leaving the download for any other state, an error included, lets the screen sleep again.
    KeepScreenAwake(state == UIState::Downloading);
    status = state;
    ShowWidgets(state);
    // The byte count matters for this state alone; the others can leave it at 0.
    if (state == UIState::DownloadPrompt) {
        dowloadPromptText->SetText(
            I2Loc::Get("Common/CONNECT_TO_WIFI", {UIUtility::BytesToString(totalBytes)}));
        confirmationButton->SetText(0, "Common/Continue");
    } else if (state == UIState::DownloadError) {
        downloadErrorText->SetText(
            UIUtility::ProcessHyperlinks(I2Loc::Get("Common/DOWNLOAD_FAIL"), hyperlinkTemplate));
        confirmationButton->SetText(0, "Error/Try Again");
    }
}

// Widgets are switched off as well as on in one pass, so states can follow each other in any
// order. A message hides both bars, while a download shows both.
void SplashScreenController::ShowWidgets(UIState state) {
    const bool showsMessage = state == UIState::DownloadPrompt || state == UIState::DownloadError;
    loadingBar->SetActive(!showsMessage);
    downloadingBar->SetActive(state == UIState::Downloading);
    dowloadPromptText->SetActive(state == UIState::DownloadPrompt);
    downloadErrorText->SetActive(state == UIState::DownloadError);
    // The darkening belongs to the prompt alone; the error message appears without it.
    downloadDarken.SetActive(state == UIState::DownloadPrompt);
    confirmationButton->SetActive(showsMessage);
    confirmationButton->SetInteractable(showsMessage);
    ToggleGameObjects(gameObjectsToHideOnDownloading, state != UIState::Downloading);
    ToggleGameObjects(gameObjectsToShowOnMessage, showsMessage);
}

} // namespace Vexlin
