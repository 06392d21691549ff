/*
 * Drives a video player that draws into a texture shown on a raw image, and keeps loading,
 * playback, sound and preview in step. Reset opens a new completion source for each load, and the
 * load status is derived from that source. `isPlaying` records that playback is wanted; Play sets
 * it even during a load, and CompleteLoad then starts the video. Pausing, stopping, errors and the
 * end of the video all go through HoldVideo, which clears that wish and notifies listeners.
 */
#include "ui/video/VideoPanel.h"

#include "core/performance/QualityManager.h"
#include "core/prefs/AppSettings.h"
#include "engine/controls/RawImage.h"
#include "engine/events/EngineLog.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/text/TypeName.h"
#include "ui/loading/LoadingScreenController.h"

#include <QImage>

namespace Vexlin {
namespace {

TexturePtr BlankTexture() {
    // A new QImage has undefined pixels until it is filled.
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::black);
    return Texture::FromImage(blank);
}

} // namespace

void VideoPanel::Awake() {
    // The handlers are attached before the default clip is set, so they are in place for whatever
    // that clip triggers.
    videoPlayer->Prepared.Add(this, &VideoPanel::OnPrepared);
    videoPlayer->LoopPointReached.Add(this, &VideoPanel::OnLoopPointReached);
    videoPlayer->ErrorReceived.Add(this, &VideoPanel::OnError);
    if (audioSource) {
        videoPlayer->SetAudioSource(audioSource);
    }
    EnableAudio(false);
    if (!defaultClip.isEmpty()) {
        SetClip(defaultClip, true);
    }
}

void VideoPanel::OnDestroy() {
    SetScreenActive(false);
    ReleaseRenderTexture();
    // Whoever waits for a load hears that it will not come.
    CompleteSignal(TaskOutcome::Cancelled());
}

VideoPanel::LoadStatus VideoPanel::LoadingStatus() const {
    if (!completionSource) {
        return LoadStatus::PENDING;
    }
    // A completed task isn't enough for LOADED: the outcome it carries must report success too.
    // Otherwise the load counts as FAILED, and Play will try it again.
    const Task<TaskOutcome> load = completionSource->GetTask();
    if (!load.IsCompleted()) {
        return LoadStatus::LOADING;
    }
    return load.IsSucceeded() && load.Result().success ? LoadStatus::LOADED : LoadStatus::FAILED;
}

bool VideoPanel::IsPaused() const {
    return !isPlaying && (videoPlayer->Time() > 0 || ClockTime() > 0);
}

bool VideoPanel::IsCompleted() const {
    return !isPlaying && videoPlayer->Length() > 0 && loopPointReached;
}

bool VideoPanel::LoopPlayback() const {
    return videoPlayer->IsLooping();
}

void VideoPanel::SetLoopPlayback(bool loop) {
    videoPlayer->SetIsLooping(loop);
}

double VideoPanel::ClockTime() const {
    return videoPlayer->Time();
}

double VideoPanel::ClockProgress() const {
    const double length = videoPlayer->Length();
    return LoadingStatus() == LoadStatus::LOADED && length > 0 ? ClockTime() / length : 0;
}

double VideoPanel::Progress() const {
    return ClockProgress();
}

void VideoPanel::SetProgress(double value) {
    const double length = videoPlayer->Length();
    if (length <= 0) {
        return;
    }
    const double progress = std::clamp(value, 0.0, 1.0);
    // Values are clamped first, so 1.5 also counts as the end. `isPlaying` stays as it was, and
    // IsCompleted remains false while it is set.
    loopPointReached = progress == 1;
    videoPlayer->SetTime(length * progress);
    SetPreviewVisible(value <= 0);
}

void VideoPanel::SetMute(bool mute) {
    isMuted = mute;
    UpdateAudio();
}

Ref<VideoPlayer> VideoPanel::Player() const {
    return videoPlayer;
}

Task<TaskOutcome> VideoPanel::LoadAsync(QString url, bool autoPlay) {
    if (loadingScreen) {
        loadingScreen->Show(true);
    }
    // Must come before Play: Reset clears `isPlaying` and opens the source that makes the status
    // LOADING. Play then only records the wish, and CompleteLoad acts on it.
    Reset();
    videoPlayer->SetUrl(url);
    if (autoPlay) {
        Play();
    }
    // Held locally, so this call keeps waiting for its own load even if a later Reset replaces the
    // source.
    const Task<TaskOutcome> load = completionSource->GetTask();
    if (IsActiveInTree()) {
        videoPlayer->Prepare();
    } else if (completeLoadIfInactive) {
        // The source stays open although the caller hears of success, so the status is still
        // LOADING and OnEnable prepares the video once the panel is shown.
        co_return TaskOutcome::Success();
    }
    co_return co_await load;
}

void VideoPanel::SetClip(const QUrl& clip, bool autoPlay) {
    Reset();
    videoPlayer->SetClip(clip);
    if (clip.isEmpty()) {
        return;
    }
    if (autoPlay) {
        Play();
    }
    // A clip doesn't wait for Prepared. The load is completed here, and a later Prepared is
    // ignored because the status is no longer LOADING.
    CompleteLoad();
}

void VideoPanel::Play() {
    Guarded([&] {
        isPlaying = true;
        loopPointReached = false;
        switch (LoadingStatus()) {
        case LoadStatus::LOADED:
            PlayVideo();
            break;
        case LoadStatus::FAILED:
            // Another try; the new load waits for another Play.
            LoadAsync(videoPlayer->Url(), false);
            break;
        case LoadStatus::PENDING:
        case LoadStatus::LOADING:
            break;
        }
    });
}

void VideoPanel::Pause() {
    Guarded([&] { HoldVideo(false, false); });
}

void VideoPanel::Stop(bool reachedLoopPoint) {
    HoldVideo(true, reachedLoopPoint);
}

void VideoPanel::PlayVideo() {
    videoPlayer->Play();
    EnableAudio(true);
    PlaybackUpdated();
}

void VideoPanel::HoldVideo(bool reset, bool reachedLoopPoint) {
    // Ends a pending wait for a frame, which could otherwise announce playback after the hold.
    // Both flags are set before PlaybackUpdated, so its listeners see the new state.
    waitToPlay.Stop();
    isPlaying = false;
    loopPointReached = reachedLoopPoint;
    videoPlayer->Pause();
    EnableAudio(false);
    if (reset) {
        videoPlayer->SetTime(0);
        SetPreviewVisible(true);
    }
    PlaybackUpdated();
}

void VideoPanel::PlaybackUpdated() {
    waitToPlay.Stop();
    if (isPlaying) {
        waitToPlay = WaitToPlay();
    } else {
        // Stopping is told at once, while starting is told by WaitToPlay. OnPlaybackUpdated is
        // raised in both cases without waiting for a frame.
        OnPlaybackStateChanged.Raise(false);
    }
    OnPlaybackUpdated.Raise();
}

Routine VideoPanel::WaitToPlay() {
    // Playing is told, and the preview hidden, only once a new frame shows.
    const qint64 frame = videoPlayer->FramesShown();
    while (videoPlayer->FramesShown() == frame) {
        co_await EndOfFrame();
    }
    OnPlaybackStateChanged.Raise(true);
    SetPreviewVisible(false);
}

void VideoPanel::Cleanup() {
    HoldVideo(true, false);
    CompleteSignal(TaskOutcome::Cancelled());
    // Without a source the status is PENDING, whereas Reset leaves a fresh one and thus LOADING.
    completionSource.reset();
    HideLoadingScreen();
    SetScreenActive(false);
    videoPlayer->SetClip({});
    ReleaseRenderTexture();
}

void VideoPanel::Reset() {
    // A load under way ends here, and says so.
    CompleteSignal(TaskOutcome::Cancelled());
    // Replaces the old source, so its waiters must have been answered before this.
    completionSource.emplace();
    HoldVideo(true, false);
    SetScreenActive(false);
    ReleaseRenderTexture();
    const TexturePtr target = BlankTexture();
    // The player and the screen share this one texture: the first draws into it and the second
    // shows it.
    videoPlayer->SetTargetTexture(target);
    QualityManager::SetTextureMipmaps(target);
    videoScreen->SetTexture(target);
}

void VideoPanel::OnPrepared() {
    if (LoadingStatus() != LoadStatus::LOADING) {
        return;
    }
    HideLoadingScreen();
    CompleteLoad();
}

void VideoPanel::CompleteLoad() {
    SetScreenActive(true);
    videoPlayer->SetTime(0);
    videoPlayer->Pause();
    // Callers waiting on the load resume before OnVideoLoaded is raised. `isPlaying` is read last,
    // so a listener that pauses here keeps the video from starting.
    CompleteSignal(TaskOutcome::Success());
    OnVideoLoaded.Raise(videoPlayer);
    if (isPlaying) {
        PlayVideo();
    }
}

void VideoPanel::OnLoopPointReached() {
    if (videoPlayer->IsLooping()) {
        return;
    }
    // Rewinds and shows the preview, but marks the end as reached, so IsCompleted can tell this
    // from a plain stop.
    HoldVideo(true, true);
    OnVideoCompleted.Raise();
}

void VideoPanel::OnError(const QString& message) {
    const QString error = Format("{0} error: {1}", TypeName<VideoPanel>(), message);
    EngineLog::Error(error);
    // A failed load is left as FAILED, so the next Play loads again. An error during playback only
    // pauses: the place and the LOADED status remain, and Play resumes. In other states the error
    // is just logged.
    if (LoadingStatus() == LoadStatus::LOADING) {
        HideLoadingScreen();
        CompleteSignal(TaskOutcome::Failure(error));
        HoldVideo(true, false);
        OnLoadingError.Raise(message);
    } else if (isPlaying && videoPlayer->IsPlaying()) {
        HoldVideo(false, false);
        OnPlaybackError.Raise(message);
    }
}

void VideoPanel::CompleteSignal(TaskOutcome outcome) {
    if (completionSource) {
        // A caller resumes inside this call, and may start another load.
        const TaskCompletionSource<TaskOutcome> signal = *completionSource;
        signal.TrySetResult(std::move(outcome));
    }
}

void VideoPanel::HideLoadingScreen() {
    if (loadingScreen) {
        loadingScreen->Hide();
    }
}

void VideoPanel::OnDisable() {
    if (LoadingStatus() != LoadStatus::LOADED) {
        return;
    }
    // Saved for OnEnable. HoldVideo clears `isPlaying`, so `pausedOnDisable` has to remember that
    // the video was running.
    timeOnDisable = videoPlayer->Time();
    if (isPlaying && videoPlayer->IsPlaying()) {
        pausedOnDisable = true;
        HoldVideo(false, false);
    }
}

void VideoPanel::OnEnable() {
    UpdateAudio();
    const LoadStatus status = LoadingStatus();
    if (status == LoadStatus::LOADED) {
        // Playback resumes if it was asked for while the player stood still, or if OnDisable
        // interrupted it. A video the user had paused stays paused.
        if (isPlaying && !videoPlayer->IsPlaying()) {
            Play();
        } else if (std::exchange(pausedOnDisable, false)) {
            Play();
        } else if (timeOnDisable > 0) {
            // Shows the paused frame again.
            videoPlayer->Play();
            videoPlayer->Pause();
        }
        if (timeOnDisable > 0) {
            // Set after the player has been started, so that the saved place is the last one
            // applied.
            videoPlayer->SetTime(timeOnDisable);
        }
    } else if (status == LoadStatus::LOADING) {
        // Starts a load that was requested while the panel was hidden.
        videoPlayer->Prepare();
    }
    timeOnDisable = 0;
    pausedOnDisable = false;
}

void VideoPanel::SetPreviewVisible(bool visible) {
    for (const Ref<SceneObject>& object : previewObjects) {
        object->SetActive(visible);
    }
    for (const Ref<SceneObject>& object : playObjects) {
        object->SetActive(!visible);
    }
}

void VideoPanel::RefreshScreen() {
    videoScreen->Object()->SetActive(false);
    videoScreen->Object()->SetActive(true);
}

void VideoPanel::UpdateAudio() {
    if (audioSource) {
        // The setting is read only when this runs, so a change of the switch needs another call to
        // take effect.
        audioSource->SetMute(isMuted ||
                             !AppSettings::GetValueForSetting<bool>(AppSettings::SOUND_EFFECT_ENABLED));
    }
}

void VideoPanel::EnableAudio(bool enabled) {
    if (!audioSource) {
        return;
    }
    if (enabled) {
        // Enabled before it is unpaused, and paused before it is disabled below.
        audioSource->SetEnabled(true);
        audioSource->UnPause();
    } else {
        audioSource->Pause();
        audioSource->SetEnabled(false);
    }
}

void VideoPanel::SetScreenActive(bool active) {
    videoScreen->SetEnabled(active);
}

void VideoPanel::ReleaseRenderTexture() {
    videoScreen.SetTexture(nullptr);
}

} // namespace Vexlin
