#pragma once

#include "core/config/FeatureState.h"
#include "ui/design/tokens/TokenData.h"
#include "ui/layout/container/TransitionLayoutContainer.h"
#include "ui/layout/data/LayoutTemplateData.h"

namespace Vexlin {

class ActivityRooster;
class ButtonPresenter;
class PCMNavButtonController;
class Canvas;
class Enhanceable;
class LayoutWindow;
class LoadingScreen;
class MiddleLayoutTemplateInitializer;
class TabBar;
class TooltipHintTrigger;
class TextItem;

/// The icon of a standalone bar's action button, per kind of action.
class ActionType : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED(Vexlin::LayoutModes::LayoutActionType, actionType, LayoutActionType::None);
    AUTHORED(Vexlin::IconTokenData, iconData);
};

/// The frame of a screen of the middle container: its header (a title line, a tab bar or a standalone bar),
/// the back and settings buttons, and a loading screen until the selected tab's content has arrived. It keeps
/// exactly the selected tab's canvas enabled.
class LayoutContainer : public TransitionLayoutContainer {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised by every container, the hidden ones below included, with the tab's navigation target.
    static inline Event<UrlBuilderPtr> TabSelectedEvent;
    static inline Event<UrlBuilderPtr> TabClickedEvent;
    /// Carries the standalone screen's action callback.
    Event<> ActionButtonClickedEvent;

    /// Announces a screen that is shown outside a middle container, as a scene popup's.
    static void EmitTabSelectedEvent(const UrlBuilderPtr& urlBuilder);

    LayoutTemplateMiddleSectionPtr TemplateData() const;

    /// Sets up the header; the initializer calls it once the container's scene has been merged.
    void Init(const LayoutContainerData& data);
    /// Takes a tab's canvas; only the selected tab's is enabled.
    void AddContent(const Ref<Canvas>& canvas, const UrlBuilderPtr& url, int index);
    /// A container shown again turns its back button into a home button once nothing is left below.
    void UpdateBackButton(bool canNavBack);

    void SetCanvasVisible(const Ref<Canvas>& canvas, bool visible);
    static void SetCanvasInteractable(const Ref<Canvas>& canvas, bool interactable);
    void SetContainerNotInteractable();
    /// Another screen covers this one, or uncovers it.
    void HideContainer();
    void ShowContainer();
    void SetInspectModeState(bool inspectModeActive);

    void OnTransitionOut() override;

    // What the tab bar reports.
    void OnTabSelected(int index);
    void OnTabClicked(int index);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    /// The back key does what the header's way back does, while this screen is the one in view.
    bool OnBackKey();
    void SetUpBackButton(const LayoutContainerData& data);
    void SetUpDefaultHeader(const LayoutContainerData& data, bool titleLine);
    void SetUpTabsHeader(const LayoutContainerData& data);
    void ShowBadge(std::optional<ActivityType> activity);
    void SetTooltip(const QString& key, const QString& title);
    void SetUpStandaloneHeader(const LayoutContainerData& data);
    void GrowSlots(qsizetype count);
    void ShowLoading();
    void HideLoading();

    Task<> OnBack();
    Task<> OnHandleStandaloneBack();
    void OnSettingsClicked();
    void OnMyCampaignsClicked();
    void OnActionButtonClicked() { ActionButtonClickedEvent.Raise(); }
    /// A top row with no way back hands its buttons to the top panel's header while this screen shows: from
    /// its set-up, and each time it is uncovered, until it is covered or left.
    void OfferTopRowButtons();
    /// Shows this row's own settings and campaigns buttons unless the header shows them for it.
    void ApplyTopRowButtons();
    /// Takes the buttons back from the header as the screen is covered or left.
    void Leave();
    void OnContentResized(const Ref<RectTransform>& panelRT);
    /// The header's titles and the way back are read again in the new language.
    void OnLanguageChanged();
    /// Puts this screen's title on the way back, where the next screen's back button reads it.
    void PushTitle(const QString& title);
    /// The screen below renamed its title: the back button reads it again.
    void OnTitleRenamed(qsizetype index);
    void ShowTitleBelow();

    AUTHORED(Vexlin::LayoutModes::PanelType, panelType, PanelType::Bottom);
    // Only the loading screen and the content window are needed; a template may leave out any other part.
    AUTHORED_REF(LoadingScreen, loadingScreen);
    AUTHORED_REF(Canvas, containerCanvas);
    /// The screen's backdrop, below its tabs: covered and uncovered with the rest of the container. While it
    /// shows, it covers the layout's own.
    AUTHORED_REF(Canvas, backdropCanvas);
    AUTHORED_REQUIRED(LayoutWindow, contentWindow);
    AUTHORED_LIST(SceneObject, frames);
    AUTHORED_REF(SceneObject, headerRoot);
    AUTHORED_REF(SceneObject, titleBar);
    AUTHORED_REF(TextItem, titleText);
    AUTHORED_REF(ActivityRooster, activityRooster);
    AUTHORED_REF(TabBar, tabBar);
    AUTHORED_REF(SceneObject, standaloneRoot);
    AUTHORED_REF(TextItem, standaloneText);
    AUTHORED_REF(ButtonPresenter, standaloneButton);
    AUTHORED_REF(SceneObject, actionButtonRoot);
    AUTHORED_REF(ButtonPresenter, actionButton);
    AUTHORED_LIST(ActionType, actionTypes);
    AUTHORED_REF(SceneObject, backButtonBar);
    AUTHORED_REF(ButtonPresenter, backButton);
    AUTHORED_REF(TextItem, backText);
    AUTHORED_REF(TooltipHintTrigger, tooltipHintTrigger);
    AUTHORED_REF(ButtonPresenter, settingsButton);
    AUTHORED_REF(PCMNavButtonController, pcmNavButton);
    AUTHORED_REF(Enhanceable, inspectModeEnhanceable);

    // Per tab position.
    QStringList sortedTitles;
    /// Which of the screen's tabs each position shows.
    QList<int> sortedTabIndices;
    QStringList sortedTooltipKeys;
    QList<FeatureState> sortedTabStates;
    QList<std::optional<ActivityType>> sortedTabActivities;
    QList<Ref<LayoutPanel>> panels;
    QList<Ref<Canvas>> panelCanvas;
    QList<UrlBuilderPtr> panelUrls;

    Ref<MiddleLayoutTemplateInitializer> templateManager;
    int activeCanvasIndex = 0;
    HeaderMode headerMode = HeaderMode::Default;
    /// Where this screen's title stands on the way back, and what it reads there.
    qsizetype titleDepth = -1;
    QString pushedTitle;
    bool showTitle = true;
    bool showHomeBack = false;
    bool showBackButton = false;
    bool settingsButtonEnabled = true;
    bool settingsButtonUsable = true;
    bool settingsButtonShown = false;
    bool campaignsButtonShown = false;
    bool initialized = false;
    bool goingAway = false;
    QString analyticsEventTracker;
};

} // namespace Vexlin
