#pragma once

#include "cards/views/MainCollectibleView.h"

namespace Vexlin {
class Material;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// The flat card: a front and a back placed back to back, turned together about the vertical axis. A card
/// the user does not own is shown through tinted, blurred overlays.
class TwoSidedUICollectibleView : public MainCollectibleView {
    Q_OBJECT
    QML_ELEMENT

public:
    using MainCollectibleView::MainCollectibleView;

    void Build(const Templates::TemplatableModelPtr& model,
               const Templates::CreationDataPtr& creationData) override;
    Task<bool> Activate(DisplayableItems::ActionParamsPtr parameters, CancellationToken token) override;
    Task<bool> Deactivate(DisplayableItems::ActionParamsPtr parameters, CancellationToken token) override;
    Task<bool> FlipAsync(bool rotateFront, float time, CancellationToken token) override;
    bool FlipImmediate(bool rotateToFront) override;
    void ResetOrientation() override;
    /// The faces are drawn in tree order, not by queue.
    std::pair<const RenderQueueMap*, QString> SortRenderQueue() override;

    /// Shows the face under `viewTemplateKey` turned towards the viewer, or turned away and hidden.
    bool RotateView(const QString& viewTemplateKey, bool visible);
    /// The tap targets of the faces, bound on the template.
    Q_INVOKABLE void OnFrontTapped();
    Q_INVOKABLE void OnBackTapped();
    void OnLongPressProgress(float progress);
    bool ShowLongPressProgress() const;
    /// Where the running turn has got to, from 0 to 1; 0 at rest.
    float Step() const { return step; }

protected:
    void Awake() override;

private:
    Task<bool> ActivateFaces(QString actionId, DisplayableItems::ActionParamsPtr parameters);
    void TintOverlays();
    static Color DisabledOverlayColor();

    AUTHORED(QString, disabledOverlayColorName, "_ColorTint");
    AUTHORED(QString, disabledOverlayBlurXName, "_blurX");
    AUTHORED(QString, disabledOverlayBlurYName, "_blurY");
    AUTHORED_LIST(Animator, longPressAnimators);
    AUTHORED(QString, longPressProgressParameter);

    float step = 1;
    const RenderQueueMap emptyDictionary;
};

} // namespace Vexlin::Collectibles
