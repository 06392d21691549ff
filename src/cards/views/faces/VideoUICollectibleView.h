#pragma once

#include "cards/views/CollectibleSubView.h"
#include "engine/animation/Ease.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {
class VideoPanel;
class VideoPanelControls;
class VideoPlayer;
} // namespace Vexlin

namespace Vexlin::Fields {
class VideoPanelPropertyField;
} // namespace Vexlin::Fields

namespace Vexlin::Collectibles {

/// A face that plays the card's video, muted until the card becomes the active one. A landscape video is
/// turned a quarter turn to fill the upright face.
class VideoUICollectibleView : public CollectibleSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float SIZE_RATIO = 0.71875F;

    using CollectibleSubView::CollectibleSubView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    Task<bool> Activate(DisplayableItems::ActionParamsPtr parameters, CancellationToken token) override;
    Task<bool> Deactivate(DisplayableItems::ActionParamsPtr parameters, CancellationToken token) override;
    void OnVideoLoaded(Ref<VideoPlayer> player);

protected:
    void Awake() override;
    virtual void InitVideo();
    Ref<VideoPanel> Panel() const;

private:
    AUTHORED_REF(Fields::VideoPanelPropertyField, videoProperty);
};

/// A video face with play, pause and scrub controls, shown slightly smaller while paused.
class VideoPlayerUICollectibleView : public VideoUICollectibleView {
    Q_OBJECT
    QML_ELEMENT

public:
    using VideoUICollectibleView::VideoUICollectibleView;

    Task<bool> Activate(DisplayableItems::ActionParamsPtr parameters, CancellationToken token) override;
    Task<bool> Deactivate(DisplayableItems::ActionParamsPtr parameters, CancellationToken token) override;
    void OnPlaybackStateChanged(bool isPlaying) { SetScale(isPlaying, false); }
    void SetScale(bool fullSize, bool immediate);
    void CancelScaleTransition();

protected:
    void Awake() override;
    void OnDestroy() override;
    void InitVideo() override { SetScale(false, true); }

private:
    Routine ScaleTransition(bool fullSize);
    void ApplyScale(float scale);

    AUTHORED_REF(VideoPanelControls, videoControls);
    AUTHORED_REF(SceneObject, pausedScaleRoot);
    AUTHORED(float, pausedScale, 0.921875F);
    AUTHORED(float, scaleTime, 0.2F);
    AUTHORED(Vexlin::Ease::Type, scaleEase, Ease::Type::QuadraticOut);

    Routine scaleTransition;
};

} // namespace Vexlin::Collectibles
