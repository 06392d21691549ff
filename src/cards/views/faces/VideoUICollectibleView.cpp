/*
 * Plays a card's video on its face and reacts to activation. The plain view starts muted playback
 * on Build, and activation only switches the sound. The player view overrides InitVideo to start
 * at the paused size instead, and lets playback changes drive its scale through SetScale. One
 * stored routine animates that scale, and it is stopped before another starts.
 */
#include "cards/views/faces/VideoUICollectibleView.h"

#include "engine/geometry/RectTransform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/fields/VideoFields.h"
#include "ui/video/VideoPanel.h"
#include "ui/video/VideoPanelControls.h"

namespace Vexlin::Collectibles {

using DisplayableItems::ActionParamsPtr;
using DisplayableItems::DisplayableItemActionParams;

Ref<VideoPanel> VideoUICollectibleView::Panel() const {
    return videoProperty ? videoProperty->GetVideoPanel() : Ref<VideoPanel>();
}

void VideoUICollectibleView::Awake() {
    CollectibleSubView::Awake();
    // Listening from here rather than from Build keeps a rebuilt face from adding the listener
    // again.
    if (const Ref<VideoPanel> panel = Panel()) {
        panel->OnVideoLoaded.Add(this, &VideoUICollectibleView::OnVideoLoaded);
    }
}

void VideoUICollectibleView::Build(const Templates::TemplatableModelPtr& model,
                                   const Templates::CreationDataPtr& creationData) {
    CollectibleSubView::Build(model, creationData);
    InitVideo();
}

void VideoUICollectibleView::InitVideo() {
    if (const Ref<VideoPanel> panel = Panel()) {
        // Muting comes before Play, so that no sound is heard as the video starts.
        panel->SetMute(true);
        panel->Play();
    }
}

Task<bool> VideoUICollectibleView::Activate(ActionParamsPtr, CancellationToken) {
    if (const Ref<VideoPanel> panel = Panel()) {
        panel->SetMute(false);
    }
    return Task<bool>::Completed(true);
}

Task<bool> VideoUICollectibleView::Deactivate(ActionParamsPtr, CancellationToken) {
    if (const Ref<VideoPanel> panel = Panel()) {
        panel->SetMute(true);
    }
    return Task<bool>::Completed(true);
}

void VideoUICollectibleView::OnVideoLoaded(Ref<VideoPlayer> player) {
    if (!player || !player->TargetTexture()) {
        return;
    }
    const QSize size = player->TargetTexture()->Size();
    const Ref<RectTransform> node = RectTransform::Of(player->Object());
    // The node is stretched before the quarter turn swaps its sides. A node of 230 by 320 becomes
    // 320 by 230 in its own axes, and turned it covers 230 by 320 again. A square video takes the
    // upright path below.
    if (size.width() > size.height()) {
        node->SetLocalEulerAngles({0, 0, 90});
        node->SetLocalScale({1 / SIZE_RATIO, SIZE_RATIO});
        return;
    }
    // Undoes the turn that an earlier landscape video may have left on the same node.
    node->SetLocalEulerAngles({});
    node->SetLocalScale({1, 1});
}

void VideoPlayerUICollectibleView::Awake() {
    VideoUICollectibleView::Awake();
    if (const Ref<VideoPanel> panel = Panel()) {
        panel->OnPlaybackStateChanged.Add(this, &VideoPlayerUICollectibleView::OnPlaybackStateChanged);
    }
}

// The routine writes to the scale root on later frames, so it is stopped before the base class
// tears the view down.
void VideoPlayerUICollectibleView::OnDestroy() {
    CancelScaleTransition();
    VideoUICollectibleView::OnDestroy();
}

// Plays only when the parameters hold a true FORCE; otherwise it just makes the controls respond.
// The base version is not called, so the mute state is left alone.
Task<bool> VideoPlayerUICollectibleView::Activate(ActionParamsPtr parameters, CancellationToken) {
    const bool force = parameters && parameters->parameters.contains(DisplayableItemActionParams::FORCE) &&
                       parameters->GetParam<bool>(DisplayableItemActionParams::FORCE);
    if (force) {
        if (const Ref<VideoPanel> panel = Panel()) {
            panel->Play();
        }
        // Follows Play because a playback change may already have begun an animated growth, which
        // this immediate call stops and replaces.
        SetScale(true, true);
    }
    if (videoControls) {
        videoControls->EnableInteractivity(true);
    }
    return Task<bool>::Completed(true);
}

Task<bool> VideoPlayerUICollectibleView::Deactivate(ActionParamsPtr, CancellationToken) {
    if (const Ref<VideoPanel> panel = Panel()) {
        panel->Pause();
    }
    if (videoControls) {
        videoControls->EnableInteractivity(false);
    }
    return Task<bool>::Completed(true);
}

void VideoPlayerUICollectibleView::SetScale(bool fullSize, bool immediate) {
    if (!pausedScaleRoot) {
        return;
    }
    CancelScaleTransition();
    // In an inactive tree the final scale is set at once instead of being animated.
    if (immediate || !Object()->IsActiveInTree()) {
        ApplyScale(fullSize ? 1 : pausedScale);
        return;
    }
    scaleTransition = ScaleTransition(fullSize);
}

void VideoPlayerUICollectibleView::CancelScaleTransition() {
    scaleTransition.Stop();
    scaleTransition = {};
}

// Needs pausedScaleRoot to be set, which SetScale checks before it gets here.
void VideoPlayerUICollectibleView::ApplyScale(float scale) {
    RectTransform::Of(pausedScaleRoot.Get())->SetLocalScale({scale, scale});
}

Routine VideoPlayerUICollectibleView::ScaleTransition(bool fullSize) {
    const float target = fullSize ? 1 : pausedScale;
    // Returning early also avoids dividing by a scaleTime of 0 below.
    if (scaleTime <= 0) {
        ApplyScale(target);
        co_return;
    }
    // Starting from the present scale lets a transition that replaces another carry on without a
    // jump.
    const float start = RectTransform::Of(pausedScaleRoot.Get())->LocalScale().x;
    const float amount = target - start;
    float remaining = scaleTime;
    while (remaining > 0) {
        // Halfway from 0.921875 to 1, the default quadratic ease gives 0.75, so the scale is about
        // 0.98.
        ApplyScale(start + Ease::Get(1 - remaining / scaleTime, scaleEase) * amount);
        co_await NextFrame();
        remaining -= Clock::DeltaTime();
    }
    // The loop ends before it draws the last step, so the exact target is set here.
    ApplyScale(target);
}

} // namespace Vexlin::Collectibles
