/*
 * Takes a screen from a requested URL to an initialized scene object. A request resolves the URL,
 * stores data and callback, settles the stack and animation choices, and then hands the builder to
 * NavigationManager, or queues it while a middle layout is loading. Completion comes back through
 * events that each builder subscribes to and matches by URL. Arrival then gives the saved data to
 * the object's initializer and runs the callback. The builder hands out shared_from_this along the
 * way, so it must be owned by a shared pointer.
 */
#include "ui/navigation/UrlBuilder.h"

#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/config/SceneNames.h"
#include "core/logging/VELog.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "ui/layout/container/MiddleLayoutTemplateInitializer.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/layout/data/LayoutTemplateData.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"
#include "ui/navigation/transitions/TransitionManager.h"

namespace Vexlin {
namespace {

QString WithoutLeadingSlashes(QString text) {
    while (text.startsWith(UrlBuilder::ForwardSlash)) {
        text.remove(0, 1);
    }
    return text;
}

/// Takes the requested name, or else the fallback if there is no name yet.
void Choose(QString& name, const QString& requested, const QString& fallback) {
    // A request always wins, but the fallback never replaces a name already set. ChooseTransitions
    // relies on this: it presets the clear animations, and the forward defaults then leave them
    // alone.
    if (!requested.isEmpty()) {
        name = requested;
    } else if (name.isEmpty()) {
        name = fallback;
    }
}

constexpr auto ProfileHeaderOnTransitionStartKey = "SetTopSectionProfileHeaderOnTransitionStart";

bool SetsProfileHeaderOnArrival() {
    return ConfigManager::Get(ConfigSection::UI, ProfileHeaderOnTransitionStartKey, false);
}

/// Data that is not a screen layout always counts as enabled.
bool HasEnabledTab(const Value& initializerData) {
    const auto layout = initializerData.AsObject<LayoutTemplateData>();
    if (!layout) {
        return true;
    }
    // A layout without a middle section has no tab to show, so it counts as disabled, as does one
    // whose tab lists are all empty.
    if (!layout->middleSection) {
        return false;
    }
    for (const LayoutTemplateMiddleSection::TabList& tabs : layout->middleSection->initializationData) {
        for (const LayoutTemplateMiddleSection::InitializationData& tab : tabs) {
            // One usable tab is enough, and a tab without a feature key is always usable. Two tabs
            // with switched-off keys beside one keyless tab still give true.
            if (tab.featureKey.isEmpty() ||
                FeatureStateSettings::GetFeatureState(tab.featureKey) == FeatureState::On) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

UrlBuilder::UrlBuilder() {
    NavigationManager::FinishedNavigatingEvent.Add(this, &UrlBuilder::HandleFinishedNavigatingEvent);
    NavigationManager::NavigationInTheMiddleEvent.Add(this, &UrlBuilder::HandleNavigationInTheMiddleEvent);
}

Task<> UrlBuilder::NavigateToUrl(QString screenUrl, Value initializerData, NavigateOptions options) {
    // Holds the builder alive across the awaits below, even if the caller lets go of it. The
    // parameters are taken by value for the same reason.
    const UrlBuilderPtr self = shared_from_this();
    if (!co_await NavigationManager::Instance()->InitNavigation()) {
        co_return;
    }
    // Checked first, so that a screen whose tabs are all switched off leaves the titles and the stack alone.
    if (!HasEnabledTab(initializerData)) {
        co_return;
    }
    // Must come before the middle-layout test, which reads the scene name that this call resolves.
    SetUrl(screenUrl);
    // The screens of the middle container show the user, whose profile a sign-in may not have brought.
    if (IsMiddleLayoutScene() && !co_await NavigationManager::Instance()->AwaitProfileOfTheSignIn()) {
        VELog::LogWarning("Dropped without the signed-in profile: " + Url());
        co_return;
    }
    SaveData(initializerData);
    finishedNavCb = options.callback;
    // Runs before ChooseTransitions, which reads the two stack flags set here.
    ApplyStackOptions(options);
    ChooseTransitions(options);
    if (WaitsForLayout()) {
        co_return;
    }
    StartNavigation(false, nullptr);
}

void UrlBuilder::Navigate(const Value& initializerData, bool fullScreen, ScreenCallback callback,
                          const UrlBuilderPtr& previousUrl) {
    // Null data keeps what was saved earlier, whereas the callback on the next line is replaced
    // even by an empty one.
    SaveData(initializerData);
    finishedNavCb = std::move(callback);
    StartNavigation(fullScreen, previousUrl);
}

UrlBuilderPtr UrlBuilder::SetUrl(const QString& screenUrl) {
    // Keeps the URL as requested, while Rebuild derives the one used for matching, with the app's
    // own scene name in it.
    originalUrl = screenUrl;
    Rebuild(screenUrl);
    return shared_from_this();
}

bool UrlBuilder::IsMiddleLayoutScene() const {
    // Tests containment because the scene name can carry a prefix, and gains a number at its end
    // on arrival.
    return scene.contains(SceneNames::MiddleLayoutContainer());
}

std::optional<UrlBuilderSettings> UrlBuilder::GetUrlBuilderSettings(const QString& screenUrl) const {
    return Navigator::GetUrlBuilderSettings(screenUrl);
}

Ref<SceneObject> UrlBuilder::FindDesiredGameObject(const QString& screenUrl,
                                                   const Ref<Vexlin::Scene>& scene) {
    // Drops the scene part: "Store/Canvas/Controller" leaves "Canvas/Controller". A URL without a
    // slash stays whole, since indexOf gives -1 and the cut then starts at 0.
    QString path = screenUrl.mid(screenUrl.indexOf(ForwardSlash) + 1);
    for (const Ref<SceneObject>& root : scene->Roots()) {
        if (root->Name() == path) {
            return root;
        }
        if (path.startsWith(root->Name())) {
            // Find searches below the root, so the root's own name has to go first: under a root
            // "Canvas", "Canvas/Controller" becomes "Controller".
            path = WithoutLeadingSlashes(path.mid(root->Name().size()));
        }
        if (const Ref<SceneObject> found = root->Find(path)) {
            return found;
        }
    }
    VELog::LogError("Unable to find destination game object for path: " + path);
    return nullptr;
}

Ref<IInitializer> UrlBuilder::InitializeFeature(const Ref<SceneObject>& object, const Value& updatedData,
                                                ScreenCallback updatedCallback) {
    SaveData(updatedData);
    // An empty callback leaves the stored one in place, so a callback given with the navigation
    // request can still run here.
    if (updatedCallback) {
        finishedNavCb = std::move(updatedCallback);
    }
    if (!object) {
        WarnOfMissingObject("InitializeUrl");
        return nullptr;
    }
    gameObject = object;
    const Ref<IInitializer> initializer = object->GetComponent<IInitializer>();
    if (initializer) {
        initializer->Initialize(savedInitializationData);
    }
    // Runs even when the object has no initializer. With no object at all, the early return above
    // leaves the callback stored.
    RunCallback();
    return initializer;
}

void UrlBuilder::UpdateBottomSection() const {
    if (showBottomSection) {
        NavigationManager::ShowNavButton();
    } else {
        NavigationManager::HideNavButton();
    }
}

void UrlBuilder::SetBottomSectionVisiblity(bool visible) {
    showBottomSection = visible;
    UpdateBottomSection();
}

void UrlBuilder::UpdateTopSection() const {
    NavigationManager::SetTopSectionDisplayMode(topSectionDisplayMode);
}

void UrlBuilder::ResetFullScreen() {
    const bool hasUpdatedBar = GameConfig::HasUpdatedProfileBarFor(GameConfig::Bundle());
    topSectionDisplayMode = hasUpdatedBar ? DisplayMode::Small : DisplayMode::Full;
    showBottomSection = true;
    UpdateBottomSection();
    UpdateTopSection();
}

void UrlBuilder::SetTopSectionMode(const LayoutTemplateTopSection& data) {
    isTopSectionInitialized = true;
    // Only records the mode; UpdateTopSection has to follow before the bar changes.
    topSectionDisplayMode = data.GetDisplayMode();
}

void UrlBuilder::SetTopSectionProfileHeader(const LayoutTemplateTopSection& data) {
    if (NavigationPorts::SetProfileHeader) {
        NavigationPorts::SetProfileHeader(data);
    }
}

void UrlBuilder::SetMiddleSectionInitialized() {
    // Cleared before the event is raised, so listeners already see the section as ready. Clearing
    // the event afterwards means each listener hears of one initialization and must subscribe
    // again for the next.
    middleSectionPending = false;
    MiddleSectionInitialized.Raise(shared_from_this());
    MiddleSectionInitialized.Clear();
}

// Splits at the first slash and swaps the scene. "/Store/Canvas/Controller" gives the sceneName
// "Store", and the url becomes the app's name for that scene followed by "/Canvas/Controller". A
// given newScene is used as it stands, without the lookup.
void UrlBuilder::Rebuild(QString screenUrl, const QString& newScene) {
    screenUrl = WithoutLeadingSlashes(screenUrl);
    const qsizetype sceneEnd = screenUrl.indexOf(ForwardSlash);
    if (sceneEnd < 0) {
        EngineLog::Error("Invalid URL! You're probably missing a /" + screenUrl);
        url.clear();
        return;
    }
    sceneName = screenUrl.left(sceneEnd);
    scene = newScene.isEmpty() ? SceneNames::GetAppSceneName(sceneName) : newScene;
    url = scene + screenUrl.mid(sceneEnd);
}

void UrlBuilder::ApplyStackOptions(const NavigateOptions& options) {
    clearStackBeforeNavigating = options.clearStack;
    // Clearing the stack already covers removing its top entry, so at most one of the two flags is
    // set. Titles change right here, but the stack itself waits for StartNavigation.
    removeFromStackBeforeNavigating = options.removeCurrentFromStack && !options.clearStack;
    if (clearStackBeforeNavigating) {
        NavigationManager::Instance()->ClearMiddleSceneTitles();
    } else if (removeFromStackBeforeNavigating) {
        NavigationManager::Instance()->RemoveTopMiddleSceneTitle();
    }
}

void UrlBuilder::ChooseTransitions(const NavigateOptions& options) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    // Asked while the current screen is still on the stack: if it is to be removed and there is
    // nothing to go back to, the new screen will stand alone, just as after a full clear.
    const bool leavesNothingBelow =
        clearStackBeforeNavigating || (removeFromStackBeforeNavigating && !navigation->CanNavigateBack());
    if (leavesNothingBelow) {
        transitionAnimationInName = TransitionNames::InClear;
        transitionAnimationOutName = TransitionNames::OutClear;
    }
    loadTransitionAnimationName = options.transitionIn;
    unloadTransitionAnimationName = options.transitionOut;

    Choose(transitionAnimationOutName, options.transitionOut, TransitionNames::OutForward);
    // The out animation belongs to the screen being left, so it is passed to the manager for the
    // previous URL.
    navigation->SetPreviousUrlAnimationOut(transitionAnimationOutName);
    if (IsMiddleLayoutScene()) {
        Choose(transitionAnimationInName, options.transitionIn, TransitionNames::InForward);
    }
}

bool UrlBuilder::WaitsForLayout() {
    // Only middle-layout screens wait, and only while such scenes are loading. By now the data,
    // callback and flags are stored on the builder, so the queued entry carries all it needs, but
    // hasNavigated is not yet set.
    if (!IsMiddleLayoutScene() || !MiddleLayoutTemplateInitializer::scenesLoading) {
        return false;
    }
    NavigationManager::Instance()->AddToQueue(shared_from_this());
    TransitionManager::Begin();
    return true;
}

void UrlBuilder::SaveData(const Value& data) {
    if (!data.IsNull()) {
        savedInitializationData = data;
    }
}

void UrlBuilder::StartNavigation(bool fullScreen, const UrlBuilderPtr& previousUrl) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    // Set before the manager is called, so that a finish event raised during that call is not
    // ignored by the handler.
    hasNavigated = true;
    showBottomSection = !fullScreen;
    if (clearStackBeforeNavigating) {
        navigation->ClearNavigationStack();
    }
    // The flag is reset as it is read, so navigating again with this builder does not remove
    // another entry.
    if (std::exchange(removeFromStackBeforeNavigating, false)) {
        navigation->RemoveCurrentUrlFromStack();
    }
    navigation->Navigate(shared_from_this(), previousUrl);
}

void UrlBuilder::HandleFinishedNavigatingEvent(const UrlBuilderPtr& reached) {
    // The event reaches builders that were merely created too; hasNavigated keeps those from
    // arriving when their URL happens to match.
    if (hasNavigated && reached->Url() == url) {
        Arrive();
    }
}

void UrlBuilder::Arrive() {
    const UrlBuilderPtr self = shared_from_this();
    if (!gameObject) {
        WarnOfMissingObject("Navigate");
        return;
    }
    // Each middle-layout screen is built into a scene of its own, which this entry returns to.
    if (IsMiddleLayoutScene() && !scene.back().isDigit()) {
        // The number is added once: a scene S with the counter at 3 becomes S3, in both scene and
        // url. On a later return the name ends in a digit and is kept, even if the counter has
        // moved on.
        Rebuild(url, scene + QString::number(MiddleLayoutTemplateInitializer::sceneCounter));
    }
    if (const Ref<IInitializer> initializer = gameObject->GetComponent<IInitializer>()) {
        const auto layout = savedInitializationData.AsObject<LayoutTemplateData>();
        if (IsMiddleLayoutScene() && layout && layout->middleSection) {
            InitializeMiddleSection(initializer, *layout);
        } else {
            initializer->Initialize(savedInitializationData);
        }
    }
    RunCallback();
}

void UrlBuilder::InitializeMiddleSection(const Ref<IInitializer>& initializer, LayoutTemplateData& layout) {
    const LayoutTemplateMiddleSectionPtr middle = layout.middleSection;
    middle->transitionInAnimationName = transitionAnimationInName;
    middleSectionPending = true;
    // Pending flag and callback are both in place before Initialize, because an initializer may
    // finish within the call. Set afterwards, the flag would stay true for a section that is
    // already done.
    middle->InitializedCallback = {this, &UrlBuilder::SetMiddleSectionInitialized};
    initializer->Initialize(middle);
    // The layout's own choice replaces the visibility that StartNavigation derived from
    // fullScreen.
    showBottomSection = layout.bottomSection.visible;
    UpdateBottomSection();
    SetTopSectionMode(layout.topSection);
    if (SetsProfileHeaderOnArrival()) {
        SetTopSectionProfileHeader(layout.topSection);
    }
    UpdateTopSection();
}

void UrlBuilder::HandleNavigationInTheMiddleEvent(const UrlBuilderPtr& reached) {
    // The counterpart of the check in InitializeMiddleSection: with the setting off, which is the
    // default, the header changes here in mid-transition; with it on, it waits for arrival.
    if (SetsProfileHeaderOnArrival() || !reached || reached->Url() != url || !IsMiddleLayoutScene()) {
        return;
    }
    if (const auto layout = savedInitializationData.AsObject<LayoutTemplateData>()) {
        SetTopSectionProfileHeader(layout->topSection);
    }
    UpdateTopSection();
}

void UrlBuilder::RunCallback() {
    // Emptied before the call, so the callback runs once, and one that starts a new navigation on
    // this builder can store its successor without losing it.
    if (const ScreenCallback callback = std::exchange(finishedNavCb, {})) {
        callback(gameObject);
    }
}

void UrlBuilder::WarnOfMissingObject(const QString& operation) const {
    VELog::LogWarning(
        Format("UrlBuilder.{0}() : Unable to locate game object! scene={1}, url={2}", operation, scene, url));
}

} // namespace Vexlin
