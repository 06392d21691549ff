/*
 * Loads an article's video, sizes the widget to it, and starts or pauses playback as two markers
 * scroll in and out of view. Without a group the widget starts itself; with one, it raises
 * ReadyToPlay and leaves the start to AutoPlay. The flags culled, loading, loadingFailed,
 * autoPaused and hasBeenCompleted are shared by these paths and decide whether a start is allowed.
 * Awake has to hook the panel's events before Load runs, because the size and the play reports
 * depend on them.
 */
#include "features/articles/presentation/widgets/VideoWidgetController.h"

#include "core/config/URLs.h"
#include "engine/controls/Graphic.h"
#include "engine/geometry/AspectRatioFitter.h"
#include "engine/geometry/RectTransform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/rendering/Texture.h"
#include "engine/tasks/Tasks.h"
#include "ui/video/VideoPanel.h"

#include <QGuiApplication>
#include <QScreen>

namespace Vexlin::Articles {

VideoWidgetController::~VideoWidgetController() {
    // Leaving the group here keeps it from holding a pointer to a widget that is gone.
    SetAutoPlayWidgetGroup(nullptr);
}

void VideoWidgetController::Awake() {
    videoPanel->OnVideoLoaded.Add(this, &VideoWidgetController::OnVideoLoaded);
    videoPanel->OnPlaybackUpdated.Add(this, &VideoWidgetController::OnPlaybackUpdated);
    videoPanel->OnVideoCompleted.Add(this, &VideoWidgetController::OnVideoCompleted);
    videoPanel->OnLoadingError.Add(this, &VideoWidgetController::OnLoadingError);
    videoPanel->OnPlaybackError.Add(this, &VideoWidgetController::OnPlaybackError);
    // Each marker is heeded in one direction only: the play marker when it appears, the pause
    // marker when it disappears. Between the two events the playback state is left alone, so small
    // scrolls do not toggle it.
    playMarker->CullStateChanged().Add(this, &VideoWidgetController::OnPlayMarkerCulled);
    pauseMarker->CullStateChanged().Add(this, &VideoWidgetController::OnPauseMarkerCulled);
    RectTransform::Of(Object())->Resized.Add(this, &VideoWidgetController::UpdatePreferredHeight);
    // Resized covers later changes; this call covers the size the widget starts with.
    UpdatePreferredHeight();
}

void VideoWidgetController::Initialize(WidgetModelPtr widget) {
    model = std::dynamic_pointer_cast<VideoWidgetModel>(widget);
    if (!model) {
        return;
    }
    videoPanel->SetLoopPlayback(model->Looped());
    Load();
}

Task<> VideoWidgetController::Load() {
    // While this is set, neither AutoPlay nor the play marker starts the video or loads it again.
    loading = true;
    const TaskOutcome outcome = co_await videoPanel->LoadAsync(URLs::GetNewsVideoUrl(model->Url()), false);
    loading = false;
    if (!outcome.success) {
        // The failure is remembered so that OnPlayMarkerCulled can try again when the widget next
        // scrolls into view.
        loadingFailed = true;
        co_return;
    }
    loadingFailed = false;
    // A video that finished loading out of view stays stopped; the play marker starts it later.
    if (!culled) {
        if (autoPlay && !autoPlayWidgetGroup) {
            videoPanel->Play();
        }
        ReadyToPlay.Raise(this, SiblingIndex(), true);
    }
}

void VideoWidgetController::SetAutoPlayWidgetGroup(AutoPlayWidgetGroup* group) {
    // The old group is left before the new one is joined, so the widget is registered with one
    // group at a time; null only leaves.
    if (autoPlayWidgetGroup) {
        autoPlayWidgetGroup->RemoveWidget(this);
    }
    autoPlayWidgetGroup = group;
    if (autoPlayWidgetGroup) {
        autoPlayWidgetGroup->AddWidget(this);
    }
}

int VideoWidgetController::SiblingIndex() const {
    return Object()->SiblingIndex();
}

bool VideoWidgetController::AutoPlay() {
    if (!autoPlay || loading || loadingFailed || culled || !IsActiveInTree() || videoPanel->IsPlaying()) {
        return false;
    }
    // A fresh video may start, and so may one that was paused automatically. One paused in another
    // way, or completed and not paused, stays as it is.
    const bool paused = videoPanel->IsPaused();
    if ((paused || hasBeenCompleted) && !(paused && autoPaused)) {
        return false;
    }
    videoPanel->Play();
    return true;
}

void VideoWidgetController::AutoPause() {
    if (videoPanel->IsPlaying()) {
        videoPanel->Pause();
        // Set after Pause, because OnPlaybackUpdated clears the flag and would undo it if the
        // pause were reported during the call.
        autoPaused = true;
    }
}

void VideoWidgetController::OnVideoLoaded(const Ref<VideoPlayer>& player) {
    for (const Ref<SceneObject>& hidden : hideOnLoaded.Items()) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
    for (const Ref<SceneObject>& shown : showOnLoaded.Items()) {
        if (shown) {
            shown->SetActive(true);
        }
    }
    const TexturePtr texture = player ? player->TargetTexture() : nullptr;
    const QSize size = texture ? texture->Size() : QSize();
    if (size.width() > 0 && size.height() > 0) {
        // Both sides are cast first, as whole-number division would turn 1920 / 1080 into 1
        // instead of about 1.78. From here on the measured ratio takes precedence over the
        // record's size in both AdjustPreferredHeight modes.
        aspectRatio = float(size.width()) / float(size.height());
        aspectFitter->SetAspectRatio(aspectRatio);
        UpdatePreferredHeight();
    }
    videoPanel->RefreshScreen();
}

void VideoWidgetController::OnPlaybackUpdated() {
    // Any playback update drops the automatic mark, so a later pause by other means is not resumed
    // by scrolling.
    autoPaused = false;
    const bool playing = videoPanel->IsPlaying();
    if (!hasBeenPlayed && playing) {
        hasBeenPlayed = true;
        VideoHasBeenPlayed.Raise(model ? model->Url() : QString());
    }
    // Playing is raised only when the state flips, however often the panel reports.
    if (playing != isPlaying) {
        isPlaying = playing;
        Playing.Raise(this, playing);
    }
}

void VideoWidgetController::OnVideoCompleted() {
    // A looping video completes many times but is reported once; the flag also stops a finished
    // video from starting again on its own.
    if (!hasBeenCompleted) {
        hasBeenCompleted = true;
        VideoHasBeenCompleted.Raise(model ? model->Url() : QString());
    }
}

void VideoWidgetController::OnLoadingError(const QString& message) {
    VideoLoadingError.Raise(model ? model->Url() : QString(), message);
}

void VideoWidgetController::OnPlaybackError(const QString& message) {
    VideoPlaybackError.Raise(model ? model->Url() : QString(), message);
}

void VideoWidgetController::OnPlayMarkerCulled(bool isCulled) {
    if (isCulled) {
        return;
    }
    // Cleared before the retry below, since Load starts playback only when the widget is not
    // culled.
    culled = false;
    if (IsActiveInTree()) {
        if (loadingFailed && !loading) {
            // The model is already held, so passing it back in simply repeats the load after a
            // failure.
            Initialize(model);
        } else if (!loading && !videoPanel->IsPlaying() && !autoPlayWidgetGroup) {
            const bool paused = videoPanel->IsPaused();
            // The same rule as in AutoPlay, written the other way round.
            if ((!paused && !hasBeenCompleted) || (paused && autoPaused)) {
                videoPanel->Play();
            }
        }
    }
    ReadyToPlay.Raise(this, SiblingIndex(), true);
}

void VideoWidgetController::OnPauseMarkerCulled(bool isCulled) {
    if (!isCulled) {
        return;
    }
    culled = true;
    if (videoPanel->IsPlaying()) {
        videoPanel->Pause();
        autoPaused = true;
    }
    ReadyToPlay.Raise(this, SiblingIndex(), false);
}

std::pair<std::optional<float>, std::optional<float>>
VideoWidgetController::PreferredSize(AspectMode mode, float width, float ratio, float defaultRatio,
                                     int videoWidth, int videoHeight, bool hasModel, float screenWidth,
                                     float screenHeight) {
    // The record's size counts only when both sides are at least 1, which also keeps zero out of
    // the divisions by w in the two adjusting modes.
    const bool known = hasModel && videoWidth >= 1 && videoHeight >= 1;
    const double w = videoWidth;
    const double h = videoHeight;
    switch (mode) {
    case AspectMode::FitWidget:
        // An empty pair tells UpdatePreferredHeight to leave the element's size alone.
        return {};
    case AspectMode::AdjustPreferredHeight:
        if (ratio != 0) {
            // The first value is the height and the second the width. A widget 320 wide with a
            // ratio of 1.6 gets a height of 200.
            return {width / ratio, std::nullopt};
        }
        // Before the ratio is measured, the record's size stands in: 320 wide with a 1280 by 720
        // video gives 180. With no usable size either, the default ratio decides.
        return {known ? float(width * h / w) : width / defaultRatio, std::nullopt};
    case AspectMode::AdjustPreferredHeightIfKnown:
        if (!known) {
            return {};
        }
        return {ratio != 0 ? width / ratio : float(width * h / w), std::nullopt};
    case AspectMode::Dynamic:
        if (!hasModel) {
            return {};
        }
        if (w > h) {
            return {float(width * h / w), std::nullopt};
        }
        if (w == 0 || screenWidth == 0) {
            return {};
        }
        // Square and upright videos take their own pixel width, and the height depends on the
        // screen's shape. For 600 by 900 on a 1000 by 2000 screen, h / w is 1.5 and the screen's
        // ratio 2, so the factor is 1.5 - (1 - 0.75) = 1.25 and the height 750.
        return {float(w * (h / w - (1 - (h / w) / (screenHeight / screenWidth)))), float(w)};
    }
    return {};
}

void VideoWidgetController::UpdatePreferredHeight() {
    const Ref<RectTransform> element = RectTransform::Of(preferredHeightElement.GetRef());
    // The element is optional, and without it the widget keeps the size it was given.
    if (!element) {
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The screen size is turned into device pixels; with no screen both sides fail the size checks
    // instead of being read.
    const QSize pixels = screen ? screen->size() * screen->devicePixelRatio() : QSize();
    const auto [height, width] =
        PreferredSize(aspectMode, RectTransform::Of(Object())->Width(), aspectRatio, defaultAspectRatio,
                      model ? model->Width() : 0, model ? model->Height() : 0, bool(model), pixels.width(),
                      pixels.height());
    if (height) {
        element->SetSize(Axis::Vertical, *height);
    }
    if (width) {
        element->SetSize(Axis::Horizontal, *width);
    }
}

} // namespace Vexlin::Articles
