#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Button;
class CanvasGroup;
class Scrollbar;
class VideoPanel;
class VideoPlayer;

/// The controls over one video panel: play, pause and replay, a progress bar and a scrubbing bar, error
/// marks, and a panel that fades out while the video plays.
class VideoPanelControls : public Component,
                           public IPointerEnterHandler,
                           public IPointerDownHandler,
                           public ISelectHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class State { PENDING, LOADING, LOADING_FAILED, STOPPED, PLAYING, PAUSED, COMPLETED };
    Q_ENUM(State)

    using Component::Component;

    State CurrentState() const;
    void RefreshState() { RefreshState(CurrentState(), true); }
    void RefreshState(State state, bool refreshPanelVisibility);
    void ShowControlPanel();
    void HideControlPanel();
    void SetPanelTransparency(float alpha);
    void UpdateProgress();
    void EnableInteractivity(bool canInteract);

    void OnPlay();
    void OnPause();
    void OnReplay();
    void OnScrub(float value);
    /// For the start and the end of a drag on the scrubbing bar.
    Q_INVOKABLE void OnBeginScrubbing() { scrubbing = true; }
    Q_INVOKABLE void OnEndScrubbing() { scrubbing = false; }

    void OnPointerEnter(PointerEventData&) override { ShowControlPanel(); }
    void OnPointerDown(PointerEventData&) override { ShowControlPanel(); }
    void OnSelect(PointerEventData&) override { ShowControlPanel(); }

protected:
    void Awake() override;
    void Update() override { UpdateProgress(); }

private:
    Routine ShowControlPanel(float duration);
    void OnVideoLoaded(const Ref<VideoPlayer>&) { RefreshState(); }
    void OnPlaybackError(const QString&);
    void ShowPanel(bool shown, float alpha);
    static void SetObjectVisible(const Ref<QObject>& target, bool visible);

    AUTHORED_REF(VideoPanel, videoPanel);
    AUTHORED_REQUIRED(CanvasGroup, content);
    AUTHORED(bool, hideOnPlay, true);
    AUTHORED(bool, alwaysShowPlay, false);
    AUTHORED(bool, alwaysShowReplay, false);
    AUTHORED_REQUIRED(Button, playButton);
    AUTHORED_REF(Button, pauseButton);
    AUTHORED_REQUIRED(Button, replayButton);
    /// Its handle's size shows the progress.
    AUTHORED_REF(Scrollbar, progressScrollbar);
    /// Its value is where the user drags to.
    AUTHORED_REF(Scrollbar, scrubbingScrollbar);
    AUTHORED_REF(SceneObject, loadingErrorMark);
    AUTHORED_REF(SceneObject, playbackErrorMark);
    /// In seconds: how long the panel stays up while the video plays, and how long it takes to fade.
    AUTHORED(float, showDuration, 0.7F);
    AUTHORED(float, fadeDuration, 0.7F);

    Routine showControlPanelRoutine;
    bool updatingScrubbingScrollbar = false;
    bool scrubbing = false;
    double lastProgress = -1;
};

} // namespace Vexlin
