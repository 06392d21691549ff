/*
 * Runs the frame around a screen's content: its header, tabs, back button, loading screen and the
 * canvases of its tabs. The template initializer first hands over the screen's data, which picks
 * the header, and then delivers each tab's canvas, in whatever order they load. The active index
 * links the two: the canvas in that slot is shown and the others are hidden, with the loading
 * screen up while the slot is empty. The container also keeps its title in the navigation
 * manager's list, where the next screen's back button finds it. While the screen is leaving or
 * covered, it gives up the shared top row.
 */
#include "ui/layout/container/LayoutContainer.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/localization/I2Loc.h"
#include "core/localization/StringTables.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/Canvas.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/enhanceables/Enhanceable.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/layout/container/MiddleLayoutTemplateInitializer.h"
#include "ui/layout/container/PCMNavButtonController.h"
#include "ui/layout/container/TopRowActions.h"
#include "ui/layout/panels/LayoutWindow.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/tooltips/TooltipTrigger.h"
#include "ui/widgets/badges/ActivityRooster.h"
#include "ui/widgets/tabs/TabBar.h"

namespace Vexlin {
namespace {

/// A screen that lists the home scene among its tabs is the home screen, which has nowhere to go back to.
constexpr auto HomeSceneName = "HomeMenu";

void SetText(const Ref<TextItem>& label, const QString& text) {
    if (label) {
        label->SetTextWithEvent(text);
    }
}

} // namespace

void LayoutContainer::EmitTabSelectedEvent(const UrlBuilderPtr& urlBuilder) {
    if (TabSelectedEvent.HasListeners()) {
        TabSelectedEvent.Raise(urlBuilder);
    }
}

LayoutTemplateMiddleSectionPtr LayoutContainer::TemplateData() const {
    return templateManager ? templateManager->TemplateData() : nullptr;
}

// Hides every optional part of the header and binds the buttons; Init later shows the parts that
// the screen's header mode wants. The subscriptions to the template initializer are made here
// because Init and AddContent are reached through its events.
void LayoutContainer::Awake() {
    TransitionLayoutContainer::Awake();
    if (pcmNavButton) {
        pcmNavButton->OnClickedAction.Add(this, &LayoutContainer::OnMyCampaignsClicked);
    }
    Connect(TopRowActions::Instance(), &TopRowActions::changed, this, [this] {
        // The row may change before Init has decided which buttons this screen shows, and there is
        // nothing to apply until then.
        if (initialized) {
            ApplyTopRowButtons();
        }
    });
    templateManager = GetComponent<MiddleLayoutTemplateInitializer>();
    if (templateManager) {
        templateManager->InitializeMiddleLayoutContainer.Add(this, &LayoutContainer::Init);
        templateManager->MiddleCanvasLoaded.Add(this, &LayoutContainer::AddContent);
    }
    contentWindow->WindowResized.Add(this, &LayoutContainer::OnContentResized);
    if (const Ref<LayoutTemplate> layout = LayoutTemplate::Instance()) {
        layout->AddBackdropCover(backdropCanvas);
    }
    StringTables::Instance()->LanguageChanged.Add(this, &LayoutContainer::OnLanguageChanged);
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->MiddleSceneTitleRenamed.Add(this, &LayoutContainer::OnTitleRenamed);
    }
    headerRoot.SetActive(false);
    frames.SetActive(false);
    titleBar.SetActive(false);
    tabBar.SetActive(false);
    if (tabBar) {
        tabBar->tabSelected.Add(this, &LayoutContainer::OnTabSelected);
        tabBar->tabClicked.Add(this, &LayoutContainer::OnTabClicked);
    }
    standaloneRoot.SetActive(false);
    if (standaloneButton) {
        standaloneButton->OnClick.Add(this, &LayoutContainer::OnHandleStandaloneBack);
    }
    actionButtonRoot.SetActive(false);
    if (actionButton) {
        actionButton->OnClick.Add(this, &LayoutContainer::OnActionButtonClicked);
    }
    backButtonBar.SetActive(false);
    if (backButton) {
        backButton->OnClick.Add(this, &LayoutContainer::OnBack);
    }
    // Popups and trays over this screen open later, so they are asked first.
    BackButtonManager::AddHandler(this, &LayoutContainer::OnBackKey);
    ShowBadge(std::nullopt);
    // A feature that is temporarily off keeps its button in view but not pressable, and the same
    // is told to the top row. A feature that is off clears the flag that Init combines with the
    // screen's wish, so the button stays hidden whatever the data says.
    switch (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_SETTINGS)) {
    case FeatureState::TempOff:
        settingsButton.SetInteractable(false);
        settingsButtonUsable = false;
        break;
    case FeatureState::Off:
        settingsButtonEnabled = false;
        break;
    case FeatureState::On:
        if (settingsButton) {
            settingsButton->OnClick.Add(this, &LayoutContainer::OnSettingsClicked);
        }
        break;
    }
}

void LayoutContainer::Leave() {
    // The row stays as it is while it goes, so that nothing below it moves under the user's finger.
    goingAway = true;
    TopRowActions::Instance()->Release(this);
}

void LayoutContainer::OnDisable() {
    Leave();
    TransitionLayoutContainer::OnDisable();
}

void LayoutContainer::OfferTopRowButtons() {
    // A screen with a back button keeps its buttons to itself. Before Init the flags passed below
    // are not yet decided.
    if (!initialized || showBackButton) {
        return;
    }
    TopRowActions::Instance()->Hold(this, {.settings = settingsButtonShown,
                                           .settingsUsable = settingsButtonUsable,
                                           .campaigns = campaignsButtonShown,
                                           .openSettings = {this, &LayoutContainer::OnSettingsClicked},
                                           .openCampaigns = {this, &LayoutContainer::OnMyCampaignsClicked}});
}

void LayoutContainer::ApplyTopRowButtons() {
    if (goingAway) {
        return;
    }
    const TopRowActions* const actions = TopRowActions::Instance();
    // Both conditions are needed: the row must be hosted somewhere, and this container must be the
    // one that holds it. Only then are its own buttons hidden, so that the user does not see them
    // twice.
    const bool handedOver = actions->Hosted() && actions->Holder() == this;
    settingsButton.SetActive(settingsButtonShown && !handedOver);
    if (pcmNavButton) {
        pcmNavButton->Init(campaignsButtonShown && !handedOver);
    }
}

void LayoutContainer::OnMyCampaignsClicked() {
    if (NavigationPorts::OpenMyCampaigns) {
        NavigationPorts::OpenMyCampaigns();
        AnalyticsManager::TrackEvent("campaigns.pcm_clicked");
    }
}

void LayoutContainer::Start() {
    if (const Ref<LayoutTemplate> layout = LayoutTemplate::Instance()) {
        // Registering reports only later changes, so the window it returns is applied at once for
        // the first size.
        RefreshPanelSize(layout->RegisterForPanelResize(panelType, this, &LayoutContainer::RefreshPanelSize));
    }
}

// The order matters. The back button flag comes first, because the label and the top row offer
// both read it, and the initialized flag must be set before the offer, which does nothing without
// it. The loading screen is shown before the header is set up, because selecting a tab whose
// canvas is already there hides it again.
void LayoutContainer::Init(const LayoutContainerData& data) {
    // The home scene overrides the data: a screen that asks for a back button but has the home
    // scene among its names gets none.
    showBackButton = data.showBackButton && !data.sceneNames.contains(HomeSceneName);
    if (data.actionType != LayoutActionType::None && data.ActionCallback) {
        ActionButtonClickedEvent.Add(this, data.ActionCallback);
    }
    SetUpBackButton(data);
    settingsButtonShown = data.showSettingsButton && settingsButtonEnabled;
    campaignsButtonShown = pcmNavButton &&
                           FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CAMPAIGNS,
                                                                 FeatureState::On) == FeatureState::On &&
                           NavigationPorts::OpenMyCampaigns;
    initialized = true;
    ApplyTopRowButtons();
    OfferTopRowButtons();
    ShowLoading();
    // Provisional for a tabbed screen, whose header setup may move on to another tab when this one
    // is not On.
    activeCanvasIndex = data.startingTab;
    headerMode = data.headerMode;
    showTitle = data.showTitle;
    switch (data.headerMode) {
    case HeaderMode::Default:
        SetUpDefaultHeader(data, false);
        break;
    case HeaderMode::Title:
        SetUpDefaultHeader(data, true);
        break;
    case HeaderMode::Tabs:
        SetUpTabsHeader(data);
        break;
    case HeaderMode::Standalone:
        SetUpStandaloneHeader(data);
        break;
    }
    frames.SetActive(data.showFrame);
    analyticsEventTracker = data.analyticsEventTracker;
}

void LayoutContainer::SetUpBackButton(const LayoutContainerData& data) {
    showHomeBack = false;
    if (showBackButton) {
        const Ref<NavigationManager> navigation = NavigationManager::Instance();
        const bool canGoBack = navigation && navigation->CanNavigateBack();
        showHomeBack = !canGoBack;
        // This screen's own title is not pushed yet, so the label names the screen below.
        SetText(backText, canGoBack ? navigation->GetMiddleSceneTitle() : I2Loc::Get("NavMenu/HOME"));
    }
    backButtonBar.SetActive(showBackButton);
}

void LayoutContainer::UpdateBackButton(bool canNavBack) {
    if (!showBackButton) {
        return;
    }
    // Once there is nothing left below, the button goes home, and stays so.
    if (!canNavBack && !showHomeBack) {
        showHomeBack = true;
        SetText(backText, I2Loc::Get("NavMenu/HOME"));
    }
    backButtonBar.SetActive(true);
}

// Serves two header modes. The title is pushed in both, so that a later screen can name this one
// on its back button, but the title line and the badge appear only when `titleLine` is set. Hiding
// the title through the data empties the label and leaves the pushed title alone.
void LayoutContainer::SetUpDefaultHeader(const LayoutContainerData& data, bool titleLine) {
    PushTitle(data.title);
    if (data.showTooltip) {
        SetTooltip(data.sceneNames.value(0), data.title);
    }
    headerRoot.SetActive(titleLine);
    titleBar.SetActive(titleLine);
    tabBar.SetActive(false);
    standaloneRoot.SetActive(false);
    actionButtonRoot.SetActive(false);
    ShowBadge(titleLine ? data.activity : std::nullopt);
    if (titleLine) {
        SetText(titleText, data.showTitle ? data.title : QString());
    }
}

void LayoutContainer::SetUpTabsHeader(const LayoutContainerData& data) {
    ShowBadge(std::nullopt);
    const auto count = data.tabIndices.size();
    // Each tab gets an empty slot before the bar selects one, so that selecting a tab whose canvas
    // has not arrived finds a null there.
    GrowSlots(count);
    sortedTitles.clear();
    sortedTabIndices.clear();
    sortedTooltipKeys.clear();
    sortedTabStates.clear();
    sortedTabActivities.clear();
    for (qsizetype position = 0; position < count; ++position) {
        // The lists built here follow the order of the bar, while the data is indexed by tab. With
        // tab indices 2, 0, 1 the first entry of each list comes from tab 2. A tab without a state
        // counts as Off.
        const int tab = data.tabIndices[position];
        sortedTitles.append(data.tabTitles.value(tab));
        sortedTabIndices.append(tab);
        sortedTooltipKeys.append(data.sceneNames.value(tab));
        sortedTabStates.append(data.tabStates.value(tab, FeatureState::Off));
        sortedTabActivities.append(data.tabActivities.value(tab));
    }
    // The first tab that is On, from the wanted one onwards; the wanted one when none is.
    int start = data.startingTab;
    const auto states = data.tabStates.size();
    // The search wraps around. With three tabs, a wanted tab 1 and only tab 0 On, the candidates
    // are 1, 2 and then (1 + 2) % 3 = 0, which is taken. A negative start gives negative
    // candidates first, and these are skipped.
    for (qsizetype step = 0; step < states; ++step) {
        const auto candidate = static_cast<int>((data.startingTab + step) % states);
        if (candidate >= 0 && data.tabStates[candidate] == FeatureState::On) {
            start = candidate;
            break;
        }
    }
    activeCanvasIndex = start;
    // Must come before the tab is selected, because OnTabSelected swaps the newest title for the
    // tab's own and would otherwise replace that of the screen below.
    PushTitle(sortedTitles.value(start));
    if (data.showTooltip) {
        SetTooltip(sortedTooltipKeys.value(start), sortedTitles.value(start));
    }
    headerRoot.SetActive(true);
    titleBar.SetActive(false);
    standaloneRoot.SetActive(false);
    actionButtonRoot.SetActive(false);
    if (!tabBar) {
        // With no bar to report a selection, the start tab is selected directly, so that its
        // canvas or the loading screen still shows.
        OnTabSelected(start);
        return;
    }
    tabBar->SetActive(true);
    // The bar ends by selecting the start tab, which shows the loading screen until its canvas arrives.
    tabBar->Init(start, sortedTabStates, sortedTitles, {}, sortedTabActivities, data.highlightTabs);
}

void LayoutContainer::SetUpStandaloneHeader(const LayoutContainerData& data) {
    // No title, so that the next screen's back button reads "Back".
    PushTitle({});
    standaloneRoot.SetActive(true);
    headerRoot.SetActive(false);
    titleBar.SetActive(false);
    tabBar.SetActive(false);
    actionButtonRoot.SetActive(data.actionType != LayoutActionType::None);
    // The first entry for the screen's action decides the icon. An entry without icon data leaves
    // the button's icon as it is.
    for (const Ref<ActionType>& action : actionTypes) {
        if (action && action->actionType == data.actionType) {
            if (!action->iconData.IsEmpty() && actionButton) {
                actionButton->SetIcon(0, action->iconData);
            }
            break;
        }
    }
    SetText(standaloneText, data.showTitle ? data.title : QString());
}

void LayoutContainer::OnLanguageChanged() {
    const LayoutTemplateMiddleSectionPtr data = TemplateData();
    if (!initialized || !data) {
        return;
    }
    // The tabs in the order the header was given them, each with its title in the new language.
    QStringList titles;
    // The lists are flattened into one run of numbers: after a first list of two entries, the
    // first entry of the second list has index 2. The tab indices kept from the header setup count
    // the same way.
    for (const LayoutTemplateMiddleSection::TabList& list : data->initializationData) {
        for (const LayoutTemplateMiddleSection::InitializationData& entry : list) {
            titles.append(entry.Title());
        }
    }
    const QString& givenTitle = data->layoutContainerData.title;
    // A title given for the whole screen wins and is reused as it stands; otherwise the first
    // tab's title, read anew, takes its place.
    const QString title = givenTitle.isEmpty() ? titles.value(0) : givenTitle;
    switch (headerMode) {
    case HeaderMode::Default:
        break;
    case HeaderMode::Title:
        SetText(titleText, showTitle ? title : QString());
        break;
    case HeaderMode::Tabs:
        for (qsizetype position = 0; position < sortedTabIndices.size(); ++position) {
            sortedTitles[position] = titles.value(sortedTabIndices[position]);
        }
        if (tabBar) {
            tabBar->SetTitles(sortedTitles);
        }
        break;
    case HeaderMode::Standalone:
        SetText(standaloneText, showTitle ? title : QString());
        break;
    }
    if (showBackButton && showHomeBack) {
        SetText(backText, I2Loc::Get("NavMenu/HOME"));
    }
    ShowTitleBelow();
    // A standalone screen's title stays off the way back, so that the next one reads "Back".
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    if (navigation && headerMode != HeaderMode::Standalone) {
        const QString renamed =
            headerMode == HeaderMode::Tabs ? sortedTitles.value(activeCanvasIndex) : title;
        // The old title goes along with its position, so `pushedTitle` has to follow each accepted
        // rename and stay unchanged after a refused one.
        if (navigation->RenameMiddleSceneTitle(titleDepth, pushedTitle, renamed)) {
            pushedTitle = renamed;
        }
    }
}

void LayoutContainer::PushTitle(const QString& title) {
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->AddMiddleSceneTitle(title);
        // The title just added is the last one, so its index is the count less one: with two
        // titles below, the count is 3 and the depth 2. The title below is then at index 1, which
        // is the one that the back button shows.
        titleDepth = navigation->MiddleSceneTitleCount() - 1;
        pushedTitle = title;
    }
}

void LayoutContainer::OnTitleRenamed(qsizetype index) {
    // Only a rename of the title directly below changes what this screen's back button says.
    if (index == titleDepth - 1) {
        ShowTitleBelow();
    }
}

void LayoutContainer::ShowTitleBelow() {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    // A button that leads home keeps its home label, and at depth 0 there is no title below to
    // read.
    if (showBackButton && !showHomeBack && titleDepth > 0 && navigation) {
        SetText(backText, navigation->GetMiddleSceneTitleAt(titleDepth - 1));
    }
}

void LayoutContainer::ShowBadge(std::optional<ActivityType> activity) {
    // The type is set before the badge is activated. No activity hides the badge and leaves its
    // last type in place.
    if (activity && activityRooster) {
        activityRooster->SetRoosterType(*activity, false);
    }
    activityRooster.SetActive(activity.has_value());
}

void LayoutContainer::SetTooltip(const QString& key, const QString& title) {
    if (tooltipHintTrigger) {
        tooltipHintTrigger->SetKey(key, title);
    }
}

void LayoutContainer::GrowSlots(qsizetype count) {
    // The three lists are indexed alike and must stay equally long, so they grow together and the
    // length of one stands for all. Nothing shrinks them here, and a null entry means that the
    // tab's content has not arrived.
    while (panelUrls.size() < count) {
        panels.append(nullptr);
        panelCanvas.append(nullptr);
        panelUrls.append(nullptr);
    }
}

void LayoutContainer::ShowLoading() {
    if (loadingScreen) {
        loadingScreen->Show({}, true, true);
    }
}

void LayoutContainer::HideLoading() {
    if (loadingScreen) {
        loadingScreen->Hide();
    }
}

void LayoutContainer::AddContent(const Ref<Canvas>& canvas, const UrlBuilderPtr& url, int index) {
    if (index < 0) {
        return;
    }
    // Canvases may arrive out of order: index 4 with two slots grows the lists to five, leaving 2
    // and 3 empty.
    GrowSlots(index + 1);
    panelCanvas[index] = canvas;
    // Stored before the canvas is shown, because SetCanvasVisible reads the active slot's address
    // for the event it raises.
    panelUrls[index] = url;
    SetCanvasVisible(canvas, index == activeCanvasIndex);
    if (index == activeCanvasIndex) {
        HideLoading();
        TabSelectedEvent.Raise(url);
    }
    const Ref<LayoutPanel> panel = canvas ? canvas->GetComponentInChildren<LayoutPanel>() : nullptr;
    if (!panel) {
        // The canvas stays in its slot and can still be shown, but without a panel it is never
        // told the size of the content window.
        EngineLog::Warning("Trying to content to the layout that is not a LayoutPanel!");
        return;
    }
    panels[index] = panel;
    // Earlier resizes of the window went by before this panel existed, so it gets the present size
    // directly.
    panel->RefreshPanelSize(contentWindow->GetRectTransform());
}

void LayoutContainer::SetCanvasVisible(const Ref<Canvas>& canvas, bool visible) {
    // Skips only when both the canvas and its object already match. The object's own activity is
    // compared but not changed, so hiding a canvas whose object is active runs through each time.
    if (!canvas || (canvas->CanvasEnabled() == visible && canvas->Object()->IsActive() == visible)) {
        return;
    }
    canvas->SetCanvasEnabled(visible);
    SetCanvasInteractable(canvas, visible);
    // The event carries the address of the active tab, whichever canvas is being shown; showing
    // the container's own canvas raises it too.
    if (visible && !panelUrls.isEmpty()) {
        if (const UrlBuilderPtr selected = panelUrls.value(activeCanvasIndex)) {
            TabSelectedEvent.Raise(selected);
        }
    }
}

void LayoutContainer::SetCanvasInteractable(const Ref<Canvas>& canvas, bool interactable) {
    if (!canvas) {
        return;
    }
    if (const Ref<CanvasGroup> group = canvas->Object()->GetComponent<CanvasGroup>()) {
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(interactable);
    }
}

void LayoutContainer::SetContainerNotInteractable() {
    for (const Ref<Canvas>& canvas : panelCanvas) {
        SetCanvasInteractable(canvas, false);
    }
    // OnBackKey reads this canvas's group to tell that the screen is leaving, so from here on the
    // back key is used up without effect.
    SetCanvasInteractable(containerCanvas, false);
}

void LayoutContainer::HideContainer() {
    // Gives the top row back first, so that a screen that covers this one can hold it.
    Leave();
    for (const Ref<Canvas>& canvas : panelCanvas) {
        SetCanvasVisible(canvas, false);
    }
    SetCanvasVisible(containerCanvas, false);
    // A covered screen's backdrop would only be drawn over.
    if (backdropCanvas) {
        backdropCanvas->SetCanvasEnabled(false);
    }
}

void LayoutContainer::ShowContainer() {
    if (backdropCanvas) {
        backdropCanvas->SetCanvasEnabled(true);
    }
    // The selected tab's slot stays empty until its scene has arrived.
    if (const Ref<Canvas> selected = panelCanvas.value(activeCanvasIndex)) {
        // Off and on again, so that its components run their enable steps anew.
        selected->Object()->SetActive(false);
        selected->Object()->SetActive(true);
        SetCanvasVisible(selected, true);
    }
    SetCanvasVisible(containerCanvas, true);
    // Cleared before the offer, because ApplyTopRowButtons ignores changes of the row while the
    // screen counts as leaving.
    goingAway = false;
    OfferTopRowButtons();
}

void LayoutContainer::SetInspectModeState(bool inspectModeActive) {
    if (inspectModeEnhanceable) {
        inspectModeEnhanceable->Enhance(inspectModeActive ? 1 : 0);
    }
}

void LayoutContainer::OnTransitionOut() {
    Leave();
    TransitionLayoutContainer::OnTransitionOut();
    if (templateManager) {
        templateManager->TransitionOutFeatures();
    }
}

void LayoutContainer::OnTabSelected(int index) {
    activeCanvasIndex = index;
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        // Swapped rather than added, so that going through the tabs leaves one title for this
        // screen and its depth stays valid.
        navigation->SwapMiddleSceneTitle(sortedTitles.value(index));
        pushedTitle = sortedTitles.value(index);
    }
    SetTooltip(sortedTooltipKeys.value(index), sortedTitles.value(index));
    for (qsizetype position = 0; position < panelCanvas.size(); ++position) {
        const Ref<Canvas> canvas = panelCanvas[position];
        // The other canvases are only hidden and keep their slots, so coming back to a tab shows
        // it without loading it again.
        if (position != index) {
            SetCanvasVisible(canvas, false);
        } else if (canvas) {
            SetCanvasVisible(canvas, true);
            TabSelectedEvent.Raise(panelUrls[position]);
            HideLoading();
        }
    }
    // The loading screen stays until AddContent receives the canvas for this index. An index
    // beyond the slots counts as not arrived too.
    if (!panelCanvas.value(index)) {
        ShowLoading();
    }
}

void LayoutContainer::OnTabClicked(int index) {
    // A click on a tab whose content has not arrived has no address to report and raises nothing.
    if (const UrlBuilderPtr url = panelUrls.value(index)) {
        TabClickedEvent.Raise(url);
    }
}

void LayoutContainer::OnContentResized(const Ref<RectTransform>& panelRT) {
    for (const Ref<LayoutPanel>& panel : panels) {
        if (panel) {
            panel->RefreshPanelSize(panelRT);
        }
    }
}

// Returns whether the key was used up. A screen that is covered, inactive or without a visible way
// back declines it. When both back buttons are visible, the standalone one is taken.
bool LayoutContainer::OnBackKey() {
    // A covered screen stays loaded, and so does its handler, but it is not drawn.
    if (!containerCanvas || !containerCanvas->CanvasEnabled() || !IsActiveInTree()) {
        return false;
    }
    const auto shown = [](const Ref<ButtonPresenter>& button) {
        return button && button->Object()->IsActiveInTree();
    };
    const Ref<ButtonPresenter> way = shown(standaloneButton) ? standaloneButton.GetRef()
                                     : shown(backButton)     ? backButton.GetRef()
                                                             : Ref<ButtonPresenter>();
    if (!way) {
        return false;
    }
    // While the screen is on its way out, or navigation is held, the key is used up and does nothing.
    const Ref<CanvasGroup> group = containerCanvas->Object()->GetComponent<CanvasGroup>();
    const bool leaving = group && !group->Interactable();
    if (way->IsInteractable() && !leaving && !NavigationManager::NavigationLocked()) {
        way->ForceClick();
    }
    return true;
}

Task<> LayoutContainer::OnBack() {
    // Disabled before the first wait, so that a second press cannot start another navigation while
    // this one runs. It is enabled again only when the navigation did not leave the screen; after
    // a successful one it stays disabled.
    backButton.SetInteractable(false);
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    // Going home needs both the home label and a navigation manager; in every other case it goes
    // one screen back.
    const bool left = showHomeBack && navigation ? co_await navigation->TryNavigateHomeAsync()
                                                 : co_await Navigator::TryNavigateBackAsync();
    if (!left) {
        backButton.SetInteractable(true);
    }
}

Task<> LayoutContainer::OnHandleStandaloneBack() {
    standaloneButton.SetInteractable(false);
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    // Asks at the moment of the press whether there is a screen below, rather than relying on the
    // home flag that the ordinary back button uses. With nothing below, the button leads home.
    const bool left = !navigation || navigation->CanNavigateBack()
                          ? co_await Navigator::TryNavigateBackAsync()
                          : co_await navigation->TryNavigateHomeAsync();
    if (!left) {
        standaloneButton.SetInteractable(true);
    }
}

void LayoutContainer::OnSettingsClicked() {
    // The newer navigation opens the settings as a standalone screen through the manager, and
    // without a manager nothing opens. The older one loads them into the main middle section by
    // address.
    if (LayoutTemplate::IsNewNavigation()) {
        if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
            navigation->NavigateToStandalone(LayoutDefinitions::GetSettingsStandalone());
        }
    } else {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetSettingsScreen());
    }
    // The event name comes with the screen's data, and a screen without one reports nothing.
    if (!analyticsEventTracker.isEmpty()) {
        AnalyticsManager::TrackEvent(analyticsEventTracker);
    }
}

} // namespace Vexlin
