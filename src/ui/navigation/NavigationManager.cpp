/*
 * Turns requests for a screen into scene changes, one coroutine per navigation. Requests come from
 * Navigator, deep links, the layout queue and back presses; forward and back ones meet in
 * RunNavigation, which covers the old screen, starts its clean-up, pushes the destination on the
 * back stack and has the activator open it. Failures come back from the activator to
 * AbandonNavigation. Coroutines that wait on the user or the network compare sessionsEnded before
 * and after, so that a sign-out stops them. Scene popups are kept apart, counted per screen scene
 * and unloaded with their last request.
 */
#include "ui/navigation/NavigationManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/memory/MemoryManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/startup/StartupPorts.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/Canvas.h"
#include "engine/objects/Scenes.h"
#include "engine/space/Camera.h"
#include "engine/tasks/Tasks.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/layout/container/MiddleLayoutTemplateInitializer.h"
#include "ui/layout/container/MiddleLayoutUtility.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/panels/LayoutPanel.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/navigation/popups/ScenePopupController.h"
#include "ui/navigation/routing/NavigationLog.h"
#include "ui/navigation/transitions/TransitionManager.h"
#include "ui/splash/SplashScreenController.h"

namespace Vexlin {
namespace {

// Used when the configuration sets no NavSceneLimit of its own.
constexpr int DefaultSceneLimit = 6;

// Without a URL the name is empty, so the first navigation of a run compares as a change of scene.
QString SceneOf(const UrlBuilderPtr& url) {
    return url ? url->Scene() : QString();
}

} // namespace

void NavigationManager::Awake() {
    MonoBehaviourSingleton::Awake();
    // Opening is handed to the activator and not awaited, so this event is how a failed one gets
    // back here to be taken off the stack.
    activator.Failed.Add(this, &NavigationManager::AbandonNavigation);
    // What a screen that has gone held is no longer needed.
    Scenes::Unloaded.Add(this, [](const QString&) { MemoryManager::UnloadUnusedAssets(); });
    // Both sign-in events matter to requests under way: signing out empties the queue and moves
    // the count that waiting coroutines compare, and signing in lifts the refusal that Navigate
    // set up when it was asked for the login screen.
    AuthorizationManager::SignedOut.Add(this, &NavigationManager::DropRequestsOfTheEndedSession);
    AuthorizationManager::SignedIn.Add(this, [this] { signInAwaited = false; });
}

// Start-up and deep links

Task<bool> NavigationManager::StartupAsync() {
    // A tab changes only the most recently viewed URL. The back stack and the most recently
    // navigated URL stay as they are, so going back leaves the whole screen and not the tab.
    LayoutContainer::TabSelectedEvent.Add(this, &NavigationManager::OnTabSelected);
    co_return true;
}

void NavigationManager::Initialize() {
    navigationStack.KeepLoaded(SceneNames::Home());
    const bool isSignedIn = AuthorizationManager::IsLoggedIn();
    // Written anew at each call from the sign-in state, whatever was stored before.
    // NavigateToDeepLink reads it and ignores links while it is false.
    NorkaPlayerPrefs::FtueCompleted.SetValue(isSignedIn);
    if (!isSignedIn) {
        Navigator::Url()->NavigateToUrl(Navigator::FTUEMain);
    }
    StartLayoutQueue();
}

// The layout queue

void NavigationManager::AddToQueue(const UrlBuilderPtr& url) {
    layoutSceneQueue.append(url);
}

// May be called repeatedly: the drain has no end of its own, and a second one beside it would take
// requests while the first still waits for its screen to be built.
void NavigationManager::StartLayoutQueue() {
    if (!layoutQueueDrain.IsRunning()) {
        layoutQueueDrain = CheckLayoutQueue();
    }
}

// Static, so that it can be handed to WaitUntil as a plain function. Both conditions have to hold
// at the same moment.
bool NavigationManager::MiddleLayoutIsReady() {
    return !MiddleLayoutTemplateInitializer::scenesLoading &&
           !LoadingManager::IsFullScreenLoadingScreenDisplayed();
}

// Takes one request per round. With A and B queued, A is opened, the round waits until A starts
// loading or its navigation ends, and B is taken only once the wait at the top finds nothing
// loading any more.
Task<> NavigationManager::CheckLayoutQueue() {
    while (true) {
        co_await WaitUntil(&NavigationManager::MiddleLayoutIsReady);
        if (layoutSceneQueue.isEmpty()) {
            // The wait above may be over at once, so an empty queue has to give up the frame here
            // or the loop could spin without letting anything else run.
            co_await EndOfFrame();
            continue;
        }
        // The request keeps what its caller gave it: data, flags, transitions and callback.
        const UrlBuilderPtr url = layoutSceneQueue.takeFirst();
        url->NavigateFromQueue();
        // Only the last request lets the transition finish. While others are left it goes on
        // looping, so the screens in between stay covered.
        if (layoutSceneQueue.isEmpty()) {
            TransitionManager::EndLoop();
        }
        // A screen that is built already starts no loading, so its navigation ending will do.
        co_await WaitUntil(
            [this] { return MiddleLayoutTemplateInitializer::scenesLoading || !Navigating(); });
        co_await EndOfFrame();
    }
}

void NavigationManager::DropRequestsOfTheEndedSession() {
    // Counted before the early return, because back navigations and profile reads may be waiting
    // on the count even when the queue is empty.
    ++sessionsEnded;
    if (layoutSceneQueue.isEmpty()) {
        return;
    }
    // The queue is emptied before the loop starts, so a request added meanwhile would land in the
    // new list and not disturb the one being walked.
    for (const UrlBuilderPtr& url : std::exchange(layoutSceneQueue, {})) {
        LogNavigation("Dropped with the ended session", url);
    }
    // The queue's curtain would otherwise wait for screens that never come.
    TransitionManager::EndLoop();
}

Task<> NavigationManager::PostStartupNavigateAsync(QList<Task<>> pendingTasks) {
    // Set before the first wait: a link that arrives from here on is followed at once by
    // SetDeepLink instead of being stored with nobody left to pick it up.
    canUseDeeplink = true;
    // In place before the link is tried, so that the screen it leads to waits for the start-up
    // tasks.
    gate.SetPendingTasks(pendingTasks);
    if (co_await NavigateToDeepLink()) {
        co_return;
    }
    // The home screen alone does not wait.
    gate.SetPendingTasks({});
    ForceNavigateHome();
    // Put back straight after the home request, so that whatever is asked for next waits for the
    // tasks again.
    gate.SetPendingTasks(pendingTasks);
    StartLayoutQueue();
}

void NavigationManager::SetDeepLink(const QString& deepLink, DeepLinkSource source) {
    // Stored in both cases, since NavigateToDeepLink takes the link from this field. A second link
    // before start-up has ended replaces the first.
    deepLinkAndSourceType = {deepLink, source};
    if (canUseDeeplink) {
        NavigateToDeepLink();
    } else {
        EngineLog::Info(Format("Pending {0} deeplink navigation: '{1}'", source, deepLink));
    }
}

Task<bool> NavigationManager::NavigateToDeepLink() {
    // Taken out before anything is awaited, so a link is followed at most once. One that is
    // ignored below is gone too and is not tried again later.
    const std::optional<PendingDeepLink> pending = std::exchange(deepLinkAndSourceType, std::nullopt);
    if (!pending) {
        co_return false;
    }
    if (!NorkaPlayerPrefs::FtueCompleted.Value()) {
        EngineLog::Warning(
            Format("Ignored {0} deeplink navigation because of FTUE: '{1}'", pending->source, pending->link));
        co_return false;
    }
    co_return co_await DeepLinkManager::Navigate(pending->link, pending->source);
}

// Going forward

bool NavigationManager::Navigate(const UrlBuilderPtr& url, const UrlBuilderPtr& previousUrl) {
    // The flag goes up before the login screen is opened, so a middle-layout request that follows
    // directly is already refused. The login request itself skips that check.
    if (url->Scene() == SceneNames::Login() && !AuthorizationManager::IsLoggedIn()) {
        signInAwaited = true;
    } else if (WaitsForSignIn(url)) {
        return false;
    }
    if (!MayOverlap(url->SceneName() + " navigation failed because already navigating")) {
        return false;
    }
    // Started but not awaited: true tells the caller that the request was accepted, not that the
    // screen is up.
    RunNavigation(url, previousUrl);
    return true;
}

bool NavigationManager::WaitsForSignIn(const UrlBuilderPtr& url) const {
    // Every screen of the middle container needs a session: one asked for as the sign-in opens, such as by a
    // tap on the screen that the sign-in is about to cover, would open over it and leave nobody signed in.
    // Going back to one built before a sign-in whose profile did not load would show nobody's.
    const auto session = AuthorizationManager::Instance();
    // Without an authorization manager no profile is awaited, and only signInAwaited can hold a
    // request back.
    const bool profileAwaited = session && session->AwaitsProfile();
    // An absent URL is not refused, which lets RunBackNavigation pass whatever lies below the top.
    // Screens outside the middle container, the login among them, pass in either state.
    if (!(signInAwaited || profileAwaited) || !url || !url->IsMiddleLayoutScene()) {
        return false;
    }
    LogNavigation(signInAwaited ? "Refused until somebody signs in" : "Refused until the profile has come",
                  url);
    return true;
}

Task<bool> NavigationManager::AwaitProfileOfTheSignIn() {
    const auto session = AuthorizationManager::Instance();
    if (!session || !session->AwaitsProfile()) {
        return Task<bool>::Completed(true);
    }
    // Callers that come while a read is running get the same task, so there is one loading screen
    // and one offer to try again. After a read that ended in failure, the next caller starts a new
    // one.
    if (!profileOfTheSignIn.IsRunning()) {
        profileOfTheSignIn = LoadProfileOfTheSignIn();
    }
    return profileOfTheSignIn;
}

Task<bool> NavigationManager::LoadProfileOfTheSignIn() {
    // Kept for comparison after each wait. If it is 2 here and the user signs out during the read,
    // the count becomes 3 and the result is false even when the profile did arrive, because it
    // belongs to the ended session.
    const int session = sessionsEnded;
    while (true) {
        LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        const bool loaded = co_await AuthorizationManager::Instance()->FetchAwaitedProfile();
        // Hidden by hand rather than at the end of the scope, so that the loading screen is gone
        // before the popup with the offer to try again appears.
        loading.Hide();
        if (session != sessionsEnded) {
            co_return false;
        }
        if (loaded) {
            co_return true;
        }
        // The popup is a port that may be unset. The empty task that stands in for it counts as
        // the offer being turned down, so the loop ends instead of repeating the read unasked.
        const Task<> confirmed = StartupPorts::DisplayTryAgainServerErrorPopup
                                     ? StartupPorts::DisplayTryAgainServerErrorPopup()
                                     : Task<>();
        if (!confirmed || !co_await UnlessCancelled(confirmed) || session != sessionsEnded) {
            co_return false;
        }
    }
}

// When idle, nothing is logged. While something runs, the setting decides: on, which is the
// default, gives a warning and true; off gives an error and false.
bool NavigationManager::MayOverlap(const QString& complaint) const {
    if (!Navigating()) {
        return true;
    }
    if (!ConfigManager::Get(ConfigSection::Config, "SimultaneousSceneTransitions", true)) {
        VELog::LogError(complaint);
        return false;
    }
    VELog::LogWarning(complaint);
    return true;
}

// Counts from the call until the returned guard is destroyed, so each way out of a coroutine,
// early returns included, counts down again. A back navigation holds two while its screen changes,
// one of its own and one of the RunNavigation it awaits, and Navigating() turns false only at 0.
ScopeGuard NavigationManager::CountRoutine() {
    ++runningRoutines;
    // The guard may outlive the manager inside a suspended coroutine, so it holds a reference that
    // it can test.
    return ScopeGuard([manager = Ref<NavigationManager>(this)] {
        if (manager) {
            --manager->runningRoutines;
        }
    });
}

// The URLs are taken by value because the coroutine outlives its caller's arguments. The order
// below matters: the transition and the clean-up both read the state of the old screen, which the
// push and the two assignments after it replace.
Task<> NavigationManager::RunNavigation(UrlBuilderPtr url, UrlBuilderPtr previousUrl) {
    const ScopeGuard running = CountRoutine();
    LogNavigation("Navigate", url);
    // A log file that cannot be written is no reason to stay on this screen.
    Guarded([&] { VELog::Log(url->Url(), VELog::c_AllTag, true); });

    // Has to come before mostRecentlyNavigatedToUrl is replaced, as it compares the destination
    // with it.
    PlayTransition(url);
    // The run's first screen is made while the transition is still coming over the splash, which keeps it
    // from showing meanwhile: only a later screen has one before it to leave under the cover.
    const bool madeUnderSplash = !mostRecentlyNavigatedToUrl && !previousUrl && !navigationStack.Top() &&
                                 SplashScreenController::CoverScreensUntilCovered();
    if (!madeUnderSplash && !TransitionManager::IsReadyForUIChange()) {
        LogNavigation("EnableSceneObject WAIT", url);
        co_await WaitUntil(&TransitionManager::IsReadyForUIChange);
        LogNavigation("EnableSceneObject CONTINUE", url);
    }

    BeginNavigatingEvent.RaiseGuarded(url);
    // The screen being left is read from the top before the push, since afterwards the top would
    // be the destination. Going back passes it explicitly. The clean-up is started here and
    // awaited last, so the new screen opens while the old one is still playing its way out.
    const Task<> cleanUp = CleanUpCurrentScene(url, previousUrl ? previousUrl : navigationStack.Top());
    navigationStack.Push(url);
    mostRecentlyNavigatedToUrl = url;
    mostRecentlyViewedUrl = url;
    activator.Open(url);
    // Keeps this navigation counted as running until the old screen has been hidden or unloaded.
    co_await cleanUp;
}

void NavigationManager::PlayTransition(const UrlBuilderPtr& url) const {
    // The covering transition is for a change of scene that enters or leaves the middle container,
    // or the first screen of a run. Between two middle-layout screens the container's own
    // animation, played in the clean-up, takes its place.
    const bool isNewScene = url->Scene() != GetMostRecentlyNavigatedToSceneName();
    const bool staysInLayout = url->IsMiddleLayoutScene() && mostRecentlyNavigatedToUrl &&
                               mostRecentlyNavigatedToUrl->IsMiddleLayoutScene();
    if (isNewScene && !staysInLayout) {
        TransitionManager::Begin();
    }
}

Task<> NavigationManager::CleanUpCurrentScene(UrlBuilderPtr destinationUrl, UrlBuilderPtr previousUrl) {
    if (!previousUrl) {
        co_return;
    }
    const QString previousScene = previousUrl->Scene();
    // Happens before the first wait, so the stack has already lost the old screen when
    // RunNavigation pushes the new one. A screen without the flag stays on the stack with its
    // scene loaded and is merely hidden below.
    const bool unloads = previousUrl->destroyOnTransitionOutFinished && navigationStack.Remove(previousUrl);
    const QString middleLayout = SceneNames::MiddleLayoutContainer();
    if (previousScene.contains(middleLayout) && destinationUrl->Scene().contains(middleLayout)) {
        co_await PlayMiddleLayoutNavigateTransition(previousUrl, destinationUrl);
    }
    // Two URLs may share one scene, and switching off its cameras would then hide the destination
    // as well.
    if (previousScene != destinationUrl->Scene()) {
        SetSceneCamerasAndCanvases(previousScene, false);
    }
    if (unloads) {
        Scenes::Unload(previousScene);
    }
    EnforceMaxSceneLimit();
}

Task<> NavigationManager::PlayMiddleLayoutNavigateTransition(UrlBuilderPtr url,
                                                             UrlBuilderPtr destinationUrl) {
    const Ref<LayoutContainer> container = FindMiddleLayoutContainer(url->Scene());
    if (!container) {
        co_return;
    }
    if (ConfigManager::Get(ConfigSection::UI, "SetContainerNotInteractableOnNavigating", true)) {
        container->SetContainerNotInteractable();
    }
    // A destination that appears without animation would sit oddly beside a moving old screen, so
    // both go without; otherwise the old screen's own out animation is used.
    const bool enteredWithout = destinationUrl->LoadTransitionAnimation() == TransitionNames::InNoAnimation;
    const QString animation =
        enteredWithout ? QString(TransitionNames::OutNoAnimation) : url->GetTransitionOutAnimation();
    container->OnTransitionOut();
    // Shared with the callback, which may be called after this coroutine has gone.
    const auto finished = std::make_shared<bool>(false);
    container->PlayTransition(
        animation, {this, [finished] { *finished = true; }},
        {this, [destinationUrl] { NavigationInTheMiddleEvent.RaiseGuarded(destinationUrl); }});
    // A container that goes meanwhile ends its transition with it.
    co_await WaitUntil([finished, container] { return *finished || !container; });
}

void NavigationManager::EnforceMaxSceneLimit() {
    navigationStack.Trim(ConfigManager::Get(ConfigSection::UI, "NavSceneLimit", DefaultSceneLimit));
}

void NavigationManager::AbandonNavigation(const UrlBuilderPtr& url) {
    LogNavigation("Abandoning", url);
    // Read before the removal, which changes the top. A failed screen that already has another
    // above it only loses its entry, and what is on show stays untouched.
    const bool wasCurrent = navigationStack.Top() == url;
    navigationStack.Remove(url);
    if (!wasCurrent) {
        return;
    }
    const UrlBuilderPtr below = navigationStack.Top();
    mostRecentlyNavigatedToUrl = below;
    mostRecentlyViewedUrl = below;
    // With Home and A on the stack and A failing, Home is opened again without a push, as it is
    // still there. With nothing below, the transition has to be ended here, since no screen will
    // come to end it.
    if (below) {
        activator.Open(below);
    } else {
        TransitionManager::EndLoop();
    }
}

// Going back

void NavigationManager::NavigateBack(const QString& transitionIn, const QString& transitionOut) {
    TryNavigateBackAsync(transitionIn, transitionOut);
}

Task<bool> NavigationManager::TryNavigateBackAsync(QString transitionIn, QString transitionOut) {
    // Taken before the first wait, so a sign-out during start-up tasks or while the screen is
    // asking the user also counts.
    const int session = sessionsEnded;
    if (!co_await InitNavigation() || !MayOverlap("Navigation back failed because already navigating")) {
        co_return false;
    }
    if (!CanNavigateBack()) {
        co_return true;
    }
    if (!co_await TryHaltAsync()) {
        co_return false;
    }
    // The question put by the current screen may stay open for long, and its answer means nothing
    // once the session it was asked in has ended.
    if (session != sessionsEnded) {
        co_return false;
    }
    // The earlier task goes in as an argument before the new one takes its place, which forms a
    // chain. True means that the press was accepted; the screen may change later.
    latestBackNavigation = RunBackNavigation(latestBackNavigation, session, transitionIn, transitionOut);
    co_return true;
}

Task<> NavigationManager::RunBackNavigation(Task<> earlier, int session, QString transitionIn,
                                            QString transitionOut) {
    const ScopeGuard running = CountRoutine();
    // A press of the ended session would close the sign-in that comes on top: it stops waiting.
    const auto ended = [this, session] { return session != sessionsEnded; };
    // The screen that has already agreed to be left. It is compared with the top after the waits,
    // so that a different one is asked in its turn.
    const UrlBuilderPtr asked = navigationStack.Top();
    if (asked && asked->IsMiddleLayoutScene()) {
        // A queued request would still open on top and become the screen that this press closes,
        // so the queue has to run dry first.
        co_await WaitUntil([&] {
            return ended() || (!MiddleLayoutTemplateInitializer::scenesLoading && layoutSceneQueue.isEmpty());
        });
    }
    co_await WaitUntil([&] { return ended() || earlier.IsCompleted(); });
    if (ended()) {
        co_return;
    }

    // Another screen may have come on top meanwhile, and it has a say too.
    if (navigationStack.Top() != asked && CanNavigateBack() && !co_await TryHaltAsync()) {
        co_return;
    }
    // Checked again because the stack may have shrunk meanwhile. With Home and A, two quick
    // presses both get this far: the first closes A, and the second finds a single entry and does
    // nothing.
    if (!CanNavigateBack() || WaitsForSignIn(navigationStack.BelowTop())) {
        co_return;
    }
    PrepareBackTransitions(transitionIn, transitionOut);
    const UrlBuilderPtr closeUrl = navigationStack.Top();
    const UrlBuilderPtr target = navigationStack.BelowTop();
    // Makes the clean-up take this screen off the stack and unload it instead of just hiding it.
    closeUrl->destroyOnTransitionOutFinished = true;
    // The target is taken out so that RunNavigation's push does not leave it there twice. From
    // Home, A, B: removing A gives Home, B; the clean-up removes B; the push gives Home, A.
    navigationStack.Remove(target);
    co_await RunNavigation(target, closeUrl);
}

// Needs at least two entries on the stack, which the caller has checked, as both URLs are used
// without a test.
void NavigationManager::PrepareBackTransitions(const QString& transitionIn, const QString& transitionOut) {
    using namespace TransitionNames;
    const UrlBuilderPtr closeUrl = navigationStack.Top();
    const UrlBuilderPtr target = navigationStack.BelowTop();
    // How the closing screen came in decides the defaults for both sides: one that entered without
    // animation leaves without, and the screen below returns without. A name given by the caller
    // wins over either default.
    const bool isAnimated = closeUrl->LoadTransitionAnimation() != InNoAnimation;
    if (closeUrl->IsMiddleLayoutScene()) {
        // Only middle-layout screens have a title on the way back, so closing another kind must
        // leave the titles alone.
        PopMiddleSceneTitle();
        const QString usual = isAnimated ? OutBack : OutNoAnimation;
        closeUrl->UpdateTransitionOutAnimation(transitionOut.isEmpty() ? usual : transitionOut);
    }
    if (target->IsMiddleLayoutScene()) {
        const QString usual = isAnimated ? InBack : InNoAnimation;
        target->UpdateTransitionInAnimation(transitionIn.isEmpty() ? usual : transitionIn);
    }
}

// With no current screen, no object for it yet or no editable initializer on it, nobody can object
// and the answer is a finished true.
Task<bool> NavigationManager::TryHaltAsync() {
    const UrlBuilderPtr current = navigationStack.Top();
    const Ref<SceneObject> screen = current ? current->GetGameObject() : nullptr;
    const Ref<IEditableInitializer> editor = screen ? screen->GetComponent<IEditableInitializer>() : nullptr;
    return editor ? editor->TryHaltAsync() : Task<bool>::Completed(true);
}

// Home and the shortcuts

void NavigationManager::NavigateHome(bool force) {
    if (force) {
        ForceNavigateHome();
    } else {
        TryNavigateHomeAsync();
    }
}

Task<bool> NavigationManager::TryNavigateHomeAsync() {
    const bool mayLeave = co_await TryHaltAsync();
    if (mayLeave) {
        ForceNavigateHome();
    }
    co_return mayLeave;
}

void NavigationManager::ForceNavigateHome() {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetHomeScreen(),
                                    {.clearStack = true, .transitionIn = TransitionNames::InScale});
}

void NavigationManager::NavigateToStandalone(const LayoutTemplateDataPtr& data) {
    using namespace TransitionNames;
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, data,
                                    {.transitionIn = InClear, .transitionOut = OutClear});
}

void NavigationManager::NavigateToArticles(bool clearStack) {
    // This looks at the bundle alone, while NavigateToMail also needs the News feature to be on.
    // With it off, the mail opens on its first tab instead.
    if (GameConfig::HasArticlesInMailFor(GameConfig::Bundle())) {
        NavigateToMail(LayoutDefinitions::MailTabs::Articles, clearStack);
        return;
    }
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetArticlesScreen({}),
                                    {.clearStack = clearStack});
}

void NavigationManager::NavigateToMail(LayoutDefinitions::MailTabs startingTab, bool clearStack) {
    using Tab = LayoutDefinitions::MailTabs;
    const bool offersArticles = GameConfig::HasArticlesInMailFor(GameConfig::Bundle()) &&
                                FeatureStateSettings::GetFeatureState("News") == FeatureState::On;
    QList<Tab> tabs;
    if (offersArticles) {
        tabs.append(Tab::Articles);
    }
    // The threads tab waits for its feature's flag.
    const bool offersThreads =
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_THREADS) == FeatureState::On;
    if (offersThreads) {
        tabs.append(Tab::Threads);
    }
    // Added without a condition, so the list has at least one entry and first() below is valid.
    tabs.append(Tab::Inbox);
    // A tab that is not offered falls back like the default one. With all three tabs, asking for
    // Threads gives index 1; with the threads feature off, the same request opens Articles at
    // index 0.
    if (startingTab == Tab::Articles || startingTab == Tab::Default || !tabs.contains(startingTab)) {
        startingTab = offersArticles ? Tab::Articles : tabs.first();
    }
    // The position among the tabs offered now, not the value of the enumerator.
    const auto index = static_cast<int>(tabs.indexOf(startingTab));
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetMailScreen(index, tabs),
                                    {.clearStack = clearStack});
}

// The back stack and its titles

QString NavigationManager::CurrentURL() const {
    return AnyValidSceneLoaded() ? navigationStack.Top()->Url() : QString();
}

QString NavigationManager::CurrentSceneName() const {
    // Falls back to the home menu's name on an empty stack, so callers get a scene name to look
    // for even before the first navigation.
    return AnyValidSceneLoaded() ? navigationStack.Top()->Scene() : SceneNames::HomeMenu();
}

QString NavigationManager::GetMostRecentlyNavigatedToSceneName() const {
    return SceneOf(mostRecentlyNavigatedToUrl);
}

QString NavigationManager::GetMostRecentlyViewedSceneName() const {
    return SceneOf(mostRecentlyViewedUrl);
}

void NavigationManager::RemoveCurrentUrlFromStack() {
    if (const UrlBuilderPtr current = navigationStack.Top()) {
        // Only marks the entry. Until the screen is left it stays on the stack and counts for
        // CanNavigateBack.
        current->destroyOnTransitionOutFinished = true;
    }
}

void NavigationManager::SetPreviousUrlAnimationOut(const QString& transitionOut) {
    if (const UrlBuilderPtr current = navigationStack.Top(); current && current->IsMiddleLayoutScene()) {
        current->UpdateTransitionOutAnimation(transitionOut);
    }
}

void NavigationManager::SwapMiddleSceneTitle(const QString& name) {
    if (navigationStack.titles.isEmpty()) {
        VELog::LogWarning("Trying to swap scene name with an empty stack");
        return;
    }
    navigationStack.titles.last() = name;
}

void NavigationManager::PopMiddleSceneTitle() {
    if (navigationStack.titles.isEmpty()) {
        VELog::LogWarning("Trying to pop scene name with an empty stack");
    }
    // Does nothing on an empty list, so popping differs from removing only in its warning.
    RemoveTopMiddleSceneTitle();
}

void NavigationManager::RemoveTopMiddleSceneTitle() {
    if (!navigationStack.titles.isEmpty()) {
        navigationStack.titles.removeLast();
    }
}

QString NavigationManager::GetMiddleSceneTitle() const {
    // With no titles the index is -1, which the lookup below answers with the general back
    // caption.
    return GetMiddleSceneTitleAt(navigationStack.titles.size() - 1);
}

QString NavigationManager::GetMiddleSceneTitleAt(qsizetype index) const {
    // value() gives an empty string for an index out of range, where the subscript operator would
    // not allow it.
    const QString title = navigationStack.titles.value(index);
    return title.isEmpty() ? I2Loc::Get("Common/Back") : title;
}

bool NavigationManager::RenameMiddleSceneTitle(qsizetype index, const QString& current,
                                               const QString& renamed) {
    // The range is tested before the subscript is used. Comparing the text catches an index that
    // by now belongs to another screen, whose title must not be overwritten.
    if (index < 0 || index >= navigationStack.titles.size() || navigationStack.titles[index] != current) {
        return false;
    }
    navigationStack.titles[index] = renamed;
    // Raised after the change, so a listener that asks for the title at this index gets the new
    // text.
    MiddleSceneTitleRenamed.Raise(index);
    return true;
}

// Locks

void NavigationManager::LockNavigation(const IDeepLinkLockable* holder) {
    // Only the first of several locks is announced. The holder is added afterwards, so during the
    // event NavigationLocked() still answers false.
    if (deepLinkLockList.isEmpty()) {
        NavigationLockedEvent.Raise();
    }
    deepLinkLockList.append(holder);
}

void NavigationManager::UnlockNavigation(const IDeepLinkLockable* holder) {
    // Takes out one entry, not all of this holder's. After two locks by the same holder, the first
    // unlock leaves navigation locked and the second announces the unlocking.
    deepLinkLockList.removeOne(holder);
    if (deepLinkLockList.isEmpty()) {
        NavigationUnlockedEvent.Raise();
    }
}

// Scene popups

Task<> NavigationManager::ShowScenePopupAsync(ScenePopupData data, LayoutTemplateDataPtr layoutTemplateData) {
    // The data is copied into the step, which runs only after the popup's scene has been loaded.
    return ShowScenePopupAsync(data, [data, layoutTemplateData](const Ref<ScenePopupController>& popup) {
        return popup->Show(data, layoutTemplateData);
    });
}

Task<> NavigationManager::ShowScenePopupAsync(ScenePopupData data, QString sceneName, QString url,
                                              Value initializationData) {
    return ShowScenePopupAsync(
        data, [data, sceneName, url, initializationData](const Ref<ScenePopupController>& popup) {
            return popup->Show(data, sceneName, url, initializationData);
        });
}

Task<> NavigationManager::ShowScenePopupAsync(ScenePopupData data, PopupShow showPopupTask) {
    if (!co_await InitNavigation()) {
        co_return;
    }
    const Ref<Scene> screen = GetCurrentLayoutScene();
    if (!screen) {
        co_return;
    }
    // The name is kept for the whole request, since the user may be on another screen by the time
    // the popup has loaded. It remains the key for counting and ending this request.
    const QString screenScene = screen->Name();
    if (const auto registered = scenePopupControllers.find(screenScene);
        registered != scenePopupControllers.end()) {
        // Each show on the same screen adds one. With two, the end of the first brings the count
        // to 1 and the popup stays; the end of the second brings it to 0 and its scene is
        // unloaded.
        ++registered->second.Count;
    } else {
        const auto [popup, popupScene] = co_await LoadScenePopupControllerAsync(data.CancellationToken);
        if (!popup) {
            // A scene that came without a usable popup, or after a cancellation, was not
            // registered, so nothing else would unload it.
            if (popupScene) {
                Scenes::Unload(popupScene);
            }
            co_return;
        }
        // Another request for this screen may have loaded its popup meanwhile: both share the first.
        if (const auto first = scenePopupControllers.find(screenScene);
            first != scenePopupControllers.end()) {
            // The scene just loaded is superfluous, and this request counts on the registered one
            // instead.
            Scenes::Unload(popupScene);
            ++first->second.Count;
        } else {
            scenePopupControllers[screenScene] = {popup, popupScene, 1};
        }
    }
    // However the show ends, it no longer holds the popup.
    const ScopeGuard ended([screenScene] { EndPopupRequest(screenScene); });
    if (const Ref<ScenePopupController> popup = PopupOf(screenScene)) {
        co_await showPopupTask(popup);
    }
}

void NavigationManager::EndPopupRequest(const QString& screenScene) {
    const auto registered = scenePopupControllers.find(screenScene);
    // The count goes down only when there is an entry, and the popup stays as long as another
    // request holds it.
    if (registered == scenePopupControllers.end() || --registered->second.Count > 0) {
        return;
    }
    // Copied out first, because erasing the entry invalidates the iterator.
    const Ref<Scene> popupScene = registered->second.PopupScene;
    scenePopupControllers.erase(registered);
    if (popupScene) {
        Scenes::Unload(popupScene);
    }
}

Task<NavigationManager::LoadedPopup>
NavigationManager::LoadScenePopupControllerAsync(std::optional<CancellationToken> cancellationToken) {
    const Ref<Scene> popupScene = co_await LoadScenePopupCoroutine();
    // Looked at only once the load has ended, as the load itself is not interrupted. The scene is
    // handed back without a popup, and the caller unloads it.
    if (cancellationToken && cancellationToken->IsCancelled()) {
        co_return LoadedPopup{nullptr, popupScene};
    }
    if (!popupScene) {
        co_return LoadedPopup{nullptr, nullptr};
    }
    for (const Ref<SceneObject>& root : popupScene->Roots()) {
        // Inactive objects are searched too, so the controller is found even if its part of the
        // scene starts switched off.
        if (const Ref<ScenePopupController> popup =
                root->GetComponentInChildren<ScenePopupController>(Inactive::Include)) {
            co_return LoadedPopup{popup, popupScene};
        }
    }
    co_return LoadedPopup{nullptr, popupScene};
}

Task<Ref<Scene>> NavigationManager::LoadScenePopupCoroutine() {
    const LoadingGuard loading =
        LoadingManager::ShowFullScreenLoadingScreen({.ShowOverlay = false, .ShowAnimation = false});
    const QString containerScene = SceneNames::PopupLayoutContainer();
    const Ref<Scene> loaded = co_await Scenes::LoadAsync(containerScene)->Finished();
    if (!loaded) {
        co_return nullptr;
    }
    // Each popup gets a scene with its own number, the name ending in 0, then 1 and so on, so
    // several screens can have one at the same time and each can be unloaded separately.
    const Ref<Scene> popupScene = Scenes::Create(containerScene + QString::number(popupSceneCounter++));
    Scenes::Merge(loaded, popupScene);
    co_return popupScene;
}

Ref<ScenePopupController> NavigationManager::PopupOf(const QString& sceneName) {
    const auto registered = scenePopupControllers.find(sceneName);
    return registered == scenePopupControllers.end() ? nullptr : registered->second.Popup;
}

std::optional<NavigationManager::PopupInfo> NavigationManager::CurrentPopup() const {
    const Ref<Scene> screen = GetCurrentLayoutScene();
    const auto registered = screen ? scenePopupControllers.find(screen->Name()) : scenePopupControllers.end();
    // A copy, so a caller waiting for the popup to close is not affected when the last request
    // ends and erases the entry.
    return registered == scenePopupControllers.end() ? std::nullopt : std::optional(registered->second);
}

Task<bool> NavigationManager::ClosePopup() {
    const std::optional<PopupInfo> current = CurrentPopup();
    if (!current || !current->Popup) {
        co_return false;
    }
    co_return co_await current->Popup->Close();
}

Task<bool> NavigationManager::NavigatePopupBack() {
    const std::optional<PopupInfo> current = CurrentPopup();
    if (!current || !current->Popup) {
        co_return false;
    }
    co_return co_await current->Popup->NavigateBack();
}

bool NavigationManager::IsPopupVisible() const {
    return CurrentPopup().has_value();
}

bool NavigationManager::PopupKeyboardSelected(bool isSelected) {
    const std::optional<PopupInfo> current = CurrentPopup();
    if (!current) {
        return false;
    }
    if (current->Popup) {
        current->Popup->OnKeyboardSelected(isSelected);
    }
    // Tells whether the current screen has an entry for a popup, even if the popup object itself
    // has gone.
    return true;
}

// Bars and scenes

void NavigationManager::SetNavVisible(bool visible) {
    // Remembered and announced even when there is no layout template to apply it to.
    navVisible = visible;
    if (const Ref<LayoutTemplate> layout = LayoutTemplate::Instance()) {
        layout->SetPanelVisible(PanelType::Bottom, visible, DisplayMode::Full);
    }
    NavVisibilityChanged.Raise(visible);
}

void NavigationManager::SetTopSectionDisplayMode(DisplayMode mode) {
    if (const Ref<LayoutTemplate> layout = LayoutTemplate::Instance()) {
        layout->SetPanelDisplayMode(PanelType::Top, mode);
    }
    DisplayModeChanged.Raise(mode);
}

void NavigationManager::SetSceneCamerasAndCanvases(const QString& sceneName, bool enable) {
    const Ref<Scene> scene = Scenes::Find(sceneName);
    if (!scene) {
        return;
    }
    const bool isMiddleLayout = sceneName.contains(SceneNames::MiddleLayoutContainer());
    for (const Ref<SceneObject>& root : scene->Roots()) {
        // In a middle container only the roots with cameras are switched. Elsewhere canvases are
        // switched as well, and roots with neither keep their state.
        if (root->GetComponent<Camera>() || (!isMiddleLayout && root->GetComponent<Canvas>())) {
            root->SetActive(enable);
        }
    }
    if (!isMiddleLayout) {
        return;
    }
    // A middle container stays active, so that its tabs keep their state, and only stops drawing.
    MiddleLayoutUtility::ToggleContainerVisiblity(scene, enable);
    // A screen's popup comes and goes with it.
    if (const Ref<ScenePopupController> popup = PopupOf(sceneName)) {
        popup->SetVisible(enable);
    }
}

Ref<LayoutContainer> NavigationManager::FindMiddleLayoutContainer(const QString& sceneName) {
    const Ref<Scene> scene = Scenes::Find(sceneName);
    if (!scene) {
        return nullptr;
    }
    // The first container found in the order of the roots is returned; inactive objects are not
    // explicitly asked for here.
    for (const Ref<SceneObject>& root : scene->Roots()) {
        if (const Ref<LayoutContainer> container = root->GetComponentInChildren<LayoutContainer>()) {
            return container;
        }
    }
    return nullptr;
}

Ref<LayoutPanel> NavigationManager::FindSceneLayoutPanel(const QString& sceneName) {
    const Ref<Scene> scene = Scenes::Find(sceneName);
    if (!scene) {
        return nullptr;
    }
    for (const Ref<SceneObject>& root : scene->Roots()) {
        const Ref<LayoutPanel> panel = root->GetComponentInChildren<LayoutPanel>();
        // Only a plain panel counts, not a container or a tray built on one.
        if (panel && panel->metaObject() == &LayoutPanel::staticMetaObject) {
            return panel;
        }
    }
    return nullptr;
}

Ref<LayoutContainer> NavigationManager::GetCurrentMiddleLayoutContainer() const {
    const QString current = CurrentSceneName();
    return current.isEmpty() ? nullptr : FindMiddleLayoutContainer(current);
}

Ref<Scene> NavigationManager::GetCurrentLayoutScene() {
    // Being static, this may be called while there is no manager, and then gives no scene.
    return Instance() ? Scenes::Find(Instance()->CurrentSceneName()) : nullptr;
}

} // namespace Vexlin
