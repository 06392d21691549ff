#pragma once

#include "core/events/TaskOutcome.h"
#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <QUrl>

namespace Vexlin {

class AudioSource;
class LoadingScreenController;
class RawImage;
class VideoPlayer;

/// Plays a streamed or packaged video on a raw image, with its sound obeying the user's sound-effects
/// switch. It shows preview objects until the first new frame, keeps its place while its object is hidden,
/// and tells how loading and playback go.
class VideoPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class LoadStatus { PENDING, LOADING, LOADED, FAILED };
    Q_ENUM(LoadStatus)

    Event<Ref<VideoPlayer>> OnVideoLoaded;
    Event<> OnPlaybackUpdated;
    /// True once a new frame shows.
    Event<bool> OnPlaybackStateChanged;
    Event<> OnVideoCompleted;
    Event<QString> OnLoadingError;
    Event<QString> OnPlaybackError;

    using Component::Component;

    LoadStatus LoadingStatus() const;
    /// Playback is wanted; it starts once the video has loaded.
    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const;
    bool IsCompleted() const;
    bool LoopPlayback() const;
    void SetLoopPlayback(bool loop);
    double ClockTime() const;
    double ClockProgress() const;
    double Progress() const;
    /// Moves within the video; 0 or less shows the preview again, 1 completes it.
    void SetProgress(double value);
    bool Mute() const { return isMuted; }
    void SetMute(bool mute);
    Ref<VideoPlayer> Player() const;

    /// Streams the video of the address. Completes at once for a hidden panel, which loads when shown.
    Task<TaskOutcome> LoadAsync(QString url, bool autoPlay);
    void SetClip(const QUrl& clip, bool autoPlay);
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Pause();
    /// Back to the first frame, with the preview.
    void Stop(bool loopPointReached);
    /// Lets go of the video.
    void Cleanup();
    void Reset();

    void SetPreviewVisible(bool visible);
    void RefreshScreen();
    void UpdateAudio();
    void EnableAudio(bool enabled);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayVideo();
    void HoldVideo(bool reset, bool reachedLoopPoint);
    void PlaybackUpdated();
    Routine WaitToPlay();
    void OnPrepared();
    void CompleteLoad();
    void OnLoopPointReached();
    void OnError(const QString& message);
    void CompleteSignal(TaskOutcome outcome);
    void HideLoadingScreen();
    void SetScreenActive(bool active);
    void ReleaseRenderTexture();

    AUTHORED_REF(VideoPlayer, videoPlayer);
    AUTHORED_REQUIRED(RawImage, videoScreen);
    AUTHORED_REF(AudioSource, audioSource);
    AUTHORED_LIST(SceneObject, previewObjects);
    AUTHORED_LIST(SceneObject, playObjects);
    AUTHORED_REF(LoadingScreenController, loadingScreen);
    /// A hidden panel's load reports success at once, and loads when the panel is shown.
    AUTHORED(bool, completeLoadIfInactive, true);
    /// A packaged video played from the start.
    AUTHORED(QUrl, defaultClip);

    bool isPlaying = false;
    bool isMuted = false;
    double timeOnDisable = 0;
    bool pausedOnDisable = false;
    bool loopPointReached = false;
    std::optional<TaskCompletionSource<TaskOutcome>> completionSource;
    Routine waitToPlay;
};

} // namespace Vexlin
