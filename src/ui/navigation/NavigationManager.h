#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/MonoBehaviourSingleton.h"
#include "ui/layout/hosting/ScenePopupData.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/DeepLinkSource.h"
#include "ui/navigation/IDeepLinkLockable.h"
#include "ui/navigation/routing/BackStack.h"
#include "ui/navigation/routing/ReadinessGate.h"
#include "ui/navigation/routing/SceneActivator.h"

namespace Vexlin {

class LayoutContainer;
class LayoutPanel;
class ScenePopupController;

/// The app's one router: every change of screen passes through it. Features open screens through Navigator.
class NavigationManager : public MonoBehaviourSingleton<NavigationManager>, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    // Each comes with the destination.
    static inline Event<UrlBuilderPtr> BeginNavigatingEvent;
    static inline Event<UrlBuilderPtr> FinishedNavigatingEvent;
    /// Halfway through the transition between two middle-layout screens.
    static inline Event<UrlBuilderPtr> NavigationInTheMiddleEvent;

    static inline Event<> NavigationLockedEvent;
    static inline Event<> NavigationUnlockedEvent;
    static inline Event<bool> NavVisibilityChanged;
    /// The top bar's mode has been set.
    static inline Event<DisplayMode> DisplayModeChanged;

    // Start-up and deep links

    Task<bool> StartupAsync() override;

    /// Opens the first-time pages if nobody is signed in.
    void Initialize();

    /// Follows the pending deep link, or else opens the home screen. Later requests wait for `pendingTasks`.
    Task<> PostStartupNavigateAsync(QList<Task<>> pendingTasks);

    /// Ends when navigation may go on, which is at once unless start-up tasks are still running.
    Task<bool> InitNavigation() { return gate.Pass(); }

    /// Holds a middle-layout request until the screen being built is up.
    void AddToQueue(const UrlBuilderPtr& url);

    /// Follows a link at once, or keeps it (and only it) until start-up has ended.
    void SetDeepLink(const QString& deepLink, DeepLinkSource source);

    // Changing the screen

    /// False if it is refused because another navigation is running.
    bool Navigate(const UrlBuilderPtr& url, const UrlBuilderPtr& previousUrl = {});
    /// Ends when the screens of the middle container may open: at once, unless a sign-in kept its session but
    /// not its profile; then once that profile has come. Meanwhile the loading screen shows, and a failed
    /// read offers to try again. False when that offer is turned down or the session ends first.
    Task<bool> AwaitProfileOfTheSignIn();

    /// True, and nothing happens, if there is no screen below. A transition left empty takes its default.
    Task<bool> TryNavigateBackAsync(QString transitionIn = {}, QString transitionOut = {});
    void NavigateBack(const QString& transitionIn = {}, const QString& transitionOut = {});

    /// Asks the current screen whether it may be left.
    Task<bool> TryHaltAsync();

    // Home and the shortcuts

    /// Forced: at once. Otherwise only if the current screen agrees.
    void NavigateHome(bool force);
    /// False, and nothing happens, if the current screen refuses to be left.
    Task<bool> TryNavigateHomeAsync();
    /// Opens the home screen on a cleared stack.
    void ForceNavigateHome();
    void NavigateToMail(LayoutDefinitions::MailTabs startingTab, bool clearStack);
    void NavigateToArticles(bool clearStack);
    void NavigateToStandalone(const LayoutTemplateDataPtr& data);

    bool Navigating() const { return runningRoutines > 0; }

    // The back stack

    bool CanNavigateBack() const { return navigationStack.Size() > 1; }
    bool AnyValidSceneLoaded() const { return navigationStack.Size() > 0; }
    QString CurrentURL() const;
    QString CurrentSceneName() const;
    QString GetMostRecentlyNavigatedToSceneName() const;
    /// The latest destination, or the tab selected since.
    QString GetMostRecentlyViewedSceneName() const;

    void ClearNavigationStack() { navigationStack.Clear(); }
    /// Takes effect when the current screen has been left.
    void RemoveCurrentUrlFromStack();
    void SetPreviousUrlAnimationOut(const QString& transitionOut);

    // The titles of the middle-layout screens

    void AddMiddleSceneTitle(const QString& name) { navigationStack.titles.append(name); }
    void SwapMiddleSceneTitle(const QString& name);
    void PopMiddleSceneTitle();
    void RemoveTopMiddleSceneTitle();
    void ClearMiddleSceneTitles() { navigationStack.titles.clear(); }
    /// The caption of the next screen's back button.
    QString GetMiddleSceneTitle() const;
    /// How many titles the way back holds; the last is the current screen's.
    qsizetype MiddleSceneTitleCount() const { return navigationStack.titles.size(); }
    /// The caption of the back button on the screen above the one at `index`.
    QString GetMiddleSceneTitleAt(qsizetype index) const;
    /// Gives the title at `index` a new text, as long as it still reads `current`, as when the language
    /// changes; raises `MiddleSceneTitleRenamed` with the index when it did.
    bool RenameMiddleSceneTitle(qsizetype index, const QString& current, const QString& renamed);
    Event<qsizetype> MiddleSceneTitleRenamed;

    // Locks, which hold back deep links and toasters. A holder may take several.

    static void LockNavigation(const IDeepLinkLockable* holder);
    static void UnlockNavigation(const IDeepLinkLockable* holder);
    static bool NavigationLocked() { return !deepLinkLockList.isEmpty(); }

    // Scene popups: whole screens in a floating tray over the current screen, with a back stack of their own

    /// One step of a show; it ends when the request has ended.
    using PopupShow = std::function<Task<bool>(const Ref<ScenePopupController>& popup)>;
    Task<> ShowScenePopupAsync(ScenePopupData data, LayoutTemplateDataPtr layoutTemplateData);
    Task<> ShowScenePopupAsync(ScenePopupData data, QString sceneName, QString url, Value initializationData);
    Task<> ShowScenePopupAsync(ScenePopupData data, PopupShow showPopupTask);
    /// False without a popup on the current screen.
    Task<bool> ClosePopup();
    Task<bool> NavigatePopupBack();
    bool IsPopupVisible() const;
    bool PopupKeyboardSelected(bool isSelected);
    /// The popup of a screen's scene, if it has one.
    static Ref<ScenePopupController> PopupOf(const QString& sceneName);

    // Bars and scenes

    /// Shows or hides the bottom bar.
    static void ShowNavButton() { SetNavVisible(true); }
    static void HideNavButton() { SetNavVisible(false); }
    static void SetTopSectionDisplayMode(DisplayMode mode);
    /// Whether the bottom bar was last shown.
    static bool IsNavVisible() { return navVisible; }

    /// Shows or hides a loaded scene.
    static void SetSceneCamerasAndCanvases(const QString& sceneName, bool enable);
    /// The scene of the current screen.
    static Ref<Scene> GetCurrentLayoutScene();
    /// The middle container of a scene, or of the current screen's; empty when it has none.
    static Ref<LayoutContainer> FindMiddleLayoutContainer(const QString& sceneName);
    /// The first plain layout panel of a scene's roots.
    static Ref<LayoutPanel> FindSceneLayoutPanel(const QString& sceneName);
    Ref<LayoutContainer> GetCurrentMiddleLayoutContainer() const;

protected:
    void Awake() override;

private:
    struct PendingDeepLink {
        QString link;
        DeepLinkSource source;
    };

    static void SetNavVisible(bool visible);

    Task<bool> NavigateToDeepLink();
    void StartLayoutQueue();
    static bool MiddleLayoutIsReady();
    Task<> CheckLayoutQueue();
    void DropRequestsOfTheEndedSession();
    void OnTabSelected(const UrlBuilderPtr& url) { mostRecentlyViewedUrl = url; }

    bool WaitsForSignIn(const UrlBuilderPtr& url) const;
    Task<bool> LoadProfileOfTheSignIn();
    bool MayOverlap(const QString& complaint) const;
    ScopeGuard CountRoutine();
    Task<> RunNavigation(UrlBuilderPtr url, UrlBuilderPtr previousUrl);
    void PlayTransition(const UrlBuilderPtr& url) const;
    Task<> CleanUpCurrentScene(UrlBuilderPtr destinationUrl, UrlBuilderPtr previousUrl);
    /// The screen being left plays its container's out transition, which announces the middle.
    Task<> PlayMiddleLayoutNavigateTransition(UrlBuilderPtr url, UrlBuilderPtr destinationUrl);
    void EnforceMaxSceneLimit();
    void AbandonNavigation(const UrlBuilderPtr& url);

    Task<> RunBackNavigation(Task<> earlier, int session, QString transitionIn, QString transitionOut);
    void PrepareBackTransitions(const QString& transitionIn, const QString& transitionOut);

    struct PopupInfo {
        Ref<ScenePopupController> Popup;
        Ref<Scene> PopupScene;
        int Count = 0;
    };
    using LoadedPopup = std::pair<Ref<ScenePopupController>, Ref<Scene>>;
    Task<LoadedPopup> LoadScenePopupControllerAsync(std::optional<CancellationToken> cancellationToken);
    Task<Ref<Scene>> LoadScenePopupCoroutine();
    std::optional<PopupInfo> CurrentPopup() const;
    static void EndPopupRequest(const QString& screenScene);

    /// By the name of the screen's scene.
    static inline std::map<QString, PopupInfo> scenePopupControllers;
    int popupSceneCounter = 0;

    static inline QList<const IDeepLinkLockable*> deepLinkLockList;
    static inline bool navVisible = false;

    BackStack navigationStack;
    QList<UrlBuilderPtr> layoutSceneQueue;
    Task<> layoutQueueDrain;
    ReadinessGate gate;
    SceneActivator activator;

    UrlBuilderPtr mostRecentlyNavigatedToUrl;
    UrlBuilderPtr mostRecentlyViewedUrl;
    int runningRoutines = 0;
    /// What an ended session asked for must not open over the sign-in that follows it: a request that waits
    /// compares this count with the one when it was made.
    int sessionsEnded = 0;
    /// The sign-in has been asked for while nobody was signed in, and nobody has signed in since.
    bool signInAwaited = false;
    /// The screens asked for while a sign-in's profile is read again all wait for the one read.
    Task<bool> profileOfTheSignIn;
    /// Back navigations run one after another: each waits for this, and takes its place.
    Task<> latestBackNavigation;

    bool canUseDeeplink = false;
    std::optional<PendingDeepLink> deepLinkAndSourceType;
};

} // namespace Vexlin
