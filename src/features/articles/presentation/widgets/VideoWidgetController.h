#pragma once

#include "features/articles/presentation/widgets/AutoPlayWidgetGroup.h"
#include "features/articles/presentation/widgets/WidgetController.h"

namespace Vexlin {
class AspectRatioFitter;
class Graphic;
class VideoPanel;
class VideoPlayer;
} // namespace Vexlin

namespace Vexlin::Articles {

/// A video of an article, sized to its aspect. It plays as it scrolls into view and pauses as it leaves, a
/// third of it being enough to count, and reports when it was first played, completed, or failed.
class VideoWidgetController : public WidgetController, public IAutoPlayWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AspectMode { FitWidget = 0, AdjustPreferredHeight, AdjustPreferredHeightIfKnown, Dynamic };
    Q_ENUM(AspectMode)

    using WidgetController::WidgetController;
    ~VideoWidgetController() override;

    Event<QString> VideoHasBeenPlayed;
    Event<QString> VideoHasBeenCompleted;
    Event<QString, QString> VideoLoadingError;
    Event<QString, QString> VideoPlaybackError;

    void Initialize(WidgetModelPtr model) override;
    void SetAutoPlayWidgetGroup(AutoPlayWidgetGroup* group);
    bool AutoPlay() override;
    void AutoPause() override;
    bool IsReadyToPlay() const override { return !culled; }
    void UpdatePreferredHeight();

    /// The preferred height (and, in one case, width) that a mode gives a widget `width` wide.
    static std::pair<std::optional<float>, std::optional<float>>
    PreferredSize(AspectMode mode, float width, float aspectRatio, float defaultAspectRatio, int videoWidth,
                  int videoHeight, bool hasModel, float screenWidth, float screenHeight);

protected:
    void Awake() override;

private:
    Task<> Load();
    void OnVideoLoaded(const Ref<VideoPlayer>& player);
    void OnPlaybackUpdated();
    void OnVideoCompleted();
    void OnLoadingError(const QString& message);
    void OnPlaybackError(const QString& message);
    void OnPlayMarkerCulled(bool isCulled);
    void OnPauseMarkerCulled(bool isCulled);
    int SiblingIndex() const;

    AUTHORED_REQUIRED(VideoPanel, videoPanel);
    /// Keeps the picture at the video's proportions, whatever size the widget is given.
    AUTHORED_REQUIRED(AspectRatioFitter, aspectFitter);
    AUTHORED_REF(SceneObject, preferredHeightElement);
    AUTHORED_REQUIRED(Graphic, playMarker);
    AUTHORED_REQUIRED(Graphic, pauseMarker);
    AUTHORED(bool, autoPlay, true);
    AUTHORED(Vexlin::Articles::VideoWidgetController::AspectMode, aspectMode,
             AspectMode::AdjustPreferredHeightIfKnown);
    AUTHORED(float, defaultAspectRatio, 1.7777778F);
    AUTHORED_LIST(SceneObject, showOnLoaded);
    AUTHORED_LIST(SceneObject, hideOnLoaded);

    std::shared_ptr<VideoWidgetModel> model;
    AutoPlayWidgetGroup* autoPlayWidgetGroup = nullptr;
    bool culled = false;
    bool hasBeenCompleted = false;
    bool autoPaused = false;
    bool loading = false;
    bool loadingFailed = false;
    float aspectRatio = 0;
    bool hasBeenPlayed = false;
    bool isPlaying = false;
};

} // namespace Vexlin::Articles
