/*
 * Turns the state of the video panel into visible buttons, bars and marks, and passes clicks and
 * drags back to it. Awake hooks up the events. Playback and load notices then go through
 * RefreshState, which takes one State from CurrentState and sets every control from it.
 * ShowControlPanel and HideControlPanel decide whether the panel itself is up, and share one
 * routine for the timed fade, which each of them stops first. Update separately polls the progress
 * for the two bars.
 */
#include "ui/video/VideoPanelControls.h"

#include "engine/controls/Button.h"
#include "engine/controls/Scrollbar.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/video/VideoPanel.h"

namespace Vexlin {

void VideoPanelControls::Awake() {
    videoPanel->OnPlaybackUpdated.Add(this, [this] { RefreshState(); });
    videoPanel->OnVideoLoaded.Add(this, &VideoPanelControls::OnVideoLoaded);
    videoPanel->OnPlaybackError.Add(this, &VideoPanelControls::OnPlaybackError);
    playButton->Clicked.Add(this, &VideoPanelControls::OnPlay);
    if (pauseButton) {
        pauseButton->Clicked.Add(this, &VideoPanelControls::OnPause);
    }
    replayButton->Clicked.Add(this, &VideoPanelControls::OnReplay);
    if (scrubbingScrollbar) {
        // Set before OnScrub is subscribed, so this first value cannot seek the video.
        scrubbingScrollbar->SetValue(0);
        scrubbingScrollbar->ValueChanged.Add(this, &VideoPanelControls::OnScrub);
    }
    if (progressScrollbar) {
        progressScrollbar->SetHandleShare(0);
    }
    // RefreshState leaves the panel as it is when the video plays and `hideOnPlay` is off, so the
    // starting visibility has to be set here.
    HideControlPanel();
    RefreshState();
}

// The loading status outranks playback, and completion is tested before pausing: a video that
// reports both counts as COMPLETED.
VideoPanelControls::State VideoPanelControls::CurrentState() const {
    switch (videoPanel->LoadingStatus()) {
    case VideoPanel::LoadStatus::PENDING:
        return State::PENDING;
    case VideoPanel::LoadStatus::LOADING:
        return State::LOADING;
    case VideoPanel::LoadStatus::FAILED:
        return State::LOADING_FAILED;
    case VideoPanel::LoadStatus::LOADED:
        break;
    }
    if (videoPanel->IsPlaying()) {
        return State::PLAYING;
    }
    if (videoPanel->IsCompleted()) {
        return State::COMPLETED;
    }
    return videoPanel->IsPaused() ? State::PAUSED : State::STOPPED;
}

void VideoPanelControls::RefreshState(State state, bool refreshPanelVisibility) {
    bool play = false;
    bool pause = false;
    bool replay = false;
    bool bars = true;
    bool loadingError = false;
    // Empty means that the panel's visibility is left alone.
    std::optional<bool> panel;
    switch (state) {
    case State::PENDING:
    case State::LOADING:
        bars = false;
        panel = false;
        break;
    case State::LOADING_FAILED:
        play = true;
        bars = false;
        loadingError = true;
        panel = true;
        break;
    case State::STOPPED:
        play = true;
        replay = alwaysShowReplay;
        panel = true;
        break;
    case State::PLAYING:
        play = alwaysShowPlay;
        pause = true;
        replay = true;
        if (hideOnPlay) {
            panel = false;
        }
        break;
    case State::PAUSED:
        // A video paused at its very end offers no play button unless `alwaysShowPlay` is set.
        play = alwaysShowPlay || videoPanel->Progress() < 1;
        replay = alwaysShowReplay || videoPanel->ClockTime() > 0;
        panel = true;
        break;
    case State::COMPLETED:
        play = alwaysShowPlay;
        replay = true;
        panel = true;
        break;
    }
    SetObjectVisible(playButton, play);
    SetObjectVisible(pauseButton, pause);
    SetObjectVisible(replayButton, replay);
    SetObjectVisible(progressScrollbar, bars);
    SetObjectVisible(scrubbingScrollbar, bars);
    SetObjectVisible(loadingErrorMark, loadingError);
    // Every refresh clears this mark; OnPlaybackError raises it again.
    SetObjectVisible(playbackErrorMark, false);
    if (refreshPanelVisibility && panel) {
        if (*panel) {
            ShowControlPanel();
        } else {
            HideControlPanel();
        }
    }
    UpdateProgress();
}

void VideoPanelControls::ShowControlPanel() {
    showControlPanelRoutine.Stop();
    const State state = CurrentState();
    // While the user drags, a playing video takes the other branch, so the panel stays up with no
    // timer. That branch relies on the order of State: PENDING and LOADING come first and show
    // nothing.
    if (state == State::PLAYING && !scrubbing) {
        showControlPanelRoutine = ShowControlPanel(showDuration);
    } else if (state > State::LOADING) {
        ShowPanel(true, 1);
        // Passing false stops the recursion, since a full refresh would call ShowControlPanel
        // again.
        RefreshState(state, false);
    }
}

Routine VideoPanelControls::ShowControlPanel(float duration) {
    if (duration > 0 || fadeDuration > 0) {
        ShowPanel(true, 1);
        if (showDuration > 0) {
            co_await DelayScaled(Seconds(duration));
        }
    }
    float alpha = 1;
    // The test of `fadeDuration` also guards the division. With a fade of 0.7 seconds, a frame of
    // 0.07 seconds takes 0.1 off the alpha, so the panel is gone after about ten frames.
    while (fadeDuration > 0 && alpha > 0) {
        co_await NextFrame();
        alpha -= Clock::DeltaTime() / fadeDuration;
        SetPanelTransparency(alpha);
    }
    ShowPanel(false, 0);
}

void VideoPanelControls::HideControlPanel() {
    showControlPanelRoutine.Stop();
    ShowPanel(false, 0);
}

void VideoPanelControls::ShowPanel(bool shown, float alpha) {
    SetPanelTransparency(alpha);
    content->Object()->SetActive(shown);
}

void VideoPanelControls::SetPanelTransparency(float alpha) {
    // The last step of a fade can take the alpha below 0.
    content->SetAlpha(std::clamp(alpha, 0.0F, 1.0F));
}

void VideoPanelControls::UpdateProgress() {
    const double progress = videoPanel->ClockProgress();
    // `lastProgress` starts at -1, so a first progress of 0 still reaches the bars.
    if (progress == lastProgress) {
        return;
    }
    if (progressScrollbar) {
        progressScrollbar->SetHandleShare(float(progress));
    }
    if (scrubbingScrollbar && !scrubbing) {
        // The bar's own notice of this must not move the video.
        updatingScrubbingScrollbar = true;
        scrubbingScrollbar->SetValue(float(progress));
        updatingScrubbingScrollbar = false;
    }
    lastProgress = progress;
}

void VideoPanelControls::EnableInteractivity(bool canInteract) {
    content->SetInteractable(canInteract);
    content->SetBlocksRaycasts(canInteract);
}

void VideoPanelControls::OnPlay() {
    videoPanel->Play();
}

void VideoPanelControls::OnPause() {
    videoPanel->Pause();
    // Reads the current state, so it comes after the call to Pause.
    ShowControlPanel();
}

void VideoPanelControls::OnReplay() {
    videoPanel->Stop(false);
    videoPanel->Play();
}

void VideoPanelControls::OnScrub(float value) {
    if (updatingScrubbingScrollbar) {
        return;
    }
    videoPanel->SetProgress(value);
    // Seeking can change which buttons apply, such as replay at a time above 0, but must not show
    // or hide the panel in the middle of a drag.
    RefreshState(CurrentState(), false);
}

void VideoPanelControls::OnPlaybackError(const QString&) {
    const State state = CurrentState();
    // In the other states the mark stays hidden; a failed load has its own mark.
    if (state == State::STOPPED || state == State::PAUSED || state == State::COMPLETED) {
        SetObjectVisible(playbackErrorMark, true);
    }
}

void VideoPanelControls::SetObjectVisible(const Ref<QObject>& target, bool visible) {
    // Does nothing where no scene object is found. RefreshState passes the optional controls
    // without checking them first.
    if (const Ref<SceneObject> object = SceneObject::Of(target)) {
        object->SetActive(visible);
    }
}

} // namespace Vexlin
