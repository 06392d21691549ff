#pragma once

#include "ui/layout/data/LayoutTemplateData.h"
#include "ui/layout/hosting/FloatingPopupControllerBase.h"
#include "ui/layout/hosting/ScenePopupData.h"

namespace Vexlin {

class ButtonPresenter;
class Canvas;
class FloatingLayoutTemplatePanel;
class LayoutElement;
class SceneContainer;
class TextItem;
class VirtualKeyboardResponsivePopup;

/// A floating tray over the current screen in which whole screens are shown as pages: a page hides the one
/// below it, back or a finished page returns to the one below, and the tray closes with its last page.
class ScenePopupController : public FloatingPopupControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows the first screen of a layout's first tab as a page.
    virtual Task<bool> Show(ScenePopupData data, LayoutTemplateDataPtr layoutTemplateData);
    /// Ends true once the page has been released, false when its scene did not load.
    virtual Task<bool> Show(ScenePopupData data, QString sceneName, QString url, Value initializationData);
    /// Finishes the top page; false without one.
    virtual Task<bool> NavigateBack();

    /// Follows the visibility of the screen that the popup belongs to.
    void SetVisible(bool visible);
    void OnKeyboardSelected(bool isSelected);

    /// The current screen's content area, which the tray fits itself to.
    static Ref<RectTransform> GetCurrentLayoutContainer();

    int PageCount() const { return int(pages.size()); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnClosed() override;
    void OnMaximizeSelected() override;
    void OnMinimizeSelected() override;
    void OnEnhanced(float level) override;
    void OnDragged() override;

private:
    struct Page {
        Ref<SceneContainer> container;
        ScenePopupData data;
        bool wasMaximized = false;
        bool failedToLoad = false;
        /// Whether the tray has been fitted to this page's height.
        bool fitted = false;
    };

    /// Rests the tray at the height of a page that fits it raised; a longer page gets the authored height.
    void FitToPage();

    void OnContainerCompleted(const Ref<SceneContainer>& container) { OnContainerCompletedAsync(container); }
    Task<bool> OnContainerCompletedAsync(Ref<SceneContainer> container);
    Task<> ShowBackContainerAsync(ScenePopupData data, ScenePopupData lastData, Ref<SceneContainer> container,
                                  bool forceMaximized);
    Task<> HideCurrentContainerAsync(QString animationName, bool unload, CancellationToken token);
    Ref<RectTransform> Init(const ScenePopupData* data, const ScenePopupData* lastData, bool initialization);
    Ref<SceneContainer> TakeContainer();
    bool ReleaseContainer(const Ref<SceneContainer>& container);
    Page* Find(const Ref<SceneContainer>& container);
    void OnBackEnabled(bool enabled);
    void RebuildTopLayout();

    AUTHORED_REQUIRED(Canvas, canvas);
    AUTHORED_REQUIRED(SceneObject, backButtonRoot);
    AUTHORED_REQUIRED(ButtonPresenter, backButton);
    AUTHORED_REQUIRED(SceneObject, closeButtonRoot);
    AUTHORED_EXPECTED(ButtonPresenter, closeButton);
    AUTHORED_REQUIRED(TextItem, titleText);
    AUTHORED_EXPECTED(LayoutElement, uiContentLayoutElement);
    AUTHORED_EXPECTED(SceneObject, meshContentRoot);
    AUTHORED_REQUIRED(SceneObject, interactionBlocker);
    AUTHORED_EXPECTED(FloatingLayoutTemplatePanel, floatingLayoutTemplatePanel);
    AUTHORED_EXPECTED_TEMPLATE(containerTemplate);
    AUTHORED_REQUIRED(VirtualKeyboardResponsivePopup, virtualKeyboardResponsivePopup);

    Ref<Scene> currentLayoutScene;
    bool watchesLayoutScene = false;
    bool maximized = false;
    /// The page stack; the last is the top.
    QList<Page> pages;
    /// Containers of finished pages, kept for the next ones.
    QList<Ref<SceneContainer>> freeContainers;
    /// The resting margin the tray was authored with, before any page fitted it.
    std::optional<int> restingMargin;
};

} // namespace Vexlin
