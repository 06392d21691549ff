#include "ui/navigation/UrlBuilder.h"

#include "core/config/SceneNames.h"
#include "core/logging/VELog.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "ui/layout/data/IInitializer.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"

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
    if (!requested.isEmpty()) {
        name = requested;
    } else if (name.isEmpty()) {
        name = fallback;
    }
}

} // namespace

UrlBuilder::UrlBuilder() {
    NavigationManager::FinishedNavigatingEvent.Add(this, &UrlBuilder::HandleFinishedNavigatingEvent);
}

Task<> UrlBuilder::NavigateToUrl(QString screenUrl, Value initializerData, NavigateOptions options) {
    const UrlBuilderPtr self = shared_from_this();
    if (!co_await NavigationManager::Instance()->InitNavigation()) {
        co_return;
    }
    SetUrl(screenUrl);
    SaveData(initializerData);
    finishedNavCb = options.callback;
    ApplyStackOptions(options);
    ChooseTransitions(options);
    StartNavigation(false, nullptr);
}

void UrlBuilder::Navigate(const Value& initializerData, bool fullScreen, ScreenCallback callback,
                          const UrlBuilderPtr& previousUrl) {
    SaveData(initializerData);
    finishedNavCb = std::move(callback);
    StartNavigation(fullScreen, previousUrl);
}

UrlBuilderPtr UrlBuilder::SetUrl(const QString& screenUrl) {
    originalUrl = screenUrl;
    Rebuild(screenUrl);
    return shared_from_this();
}

bool UrlBuilder::IsMiddleLayoutScene() const {
    return scene.contains(SceneNames::MiddleLayoutContainer());
}

std::optional<UrlBuilderSettings> UrlBuilder::GetUrlBuilderSettings(const QString& screenUrl) const {
    return Navigator::GetUrlBuilderSettings(screenUrl);
}

Ref<SceneObject> UrlBuilder::FindDesiredGameObject(const QString& screenUrl,
                                                   const Ref<Vexlin::Scene>& scene) {
    QString path = screenUrl.mid(screenUrl.indexOf(ForwardSlash) + 1);
    for (const Ref<SceneObject>& root : scene->Roots()) {
        if (root->Name() == path) {
            return root;
        }
        if (path.startsWith(root->Name())) {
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

void UrlBuilder::SetMiddleSectionInitialized() {
    middleSectionPending = false;
    MiddleSectionInitialized.Raise(shared_from_this());
    MiddleSectionInitialized.Clear();
}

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
    removeFromStackBeforeNavigating = options.removeCurrentFromStack && !options.clearStack;
    if (clearStackBeforeNavigating) {
        NavigationManager::Instance()->ClearMiddleSceneTitles();
    } else if (removeFromStackBeforeNavigating) {
        NavigationManager::Instance()->RemoveTopMiddleSceneTitle();
    }
}

void UrlBuilder::ChooseTransitions(const NavigateOptions& options) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    const bool leavesNothingBelow =
        clearStackBeforeNavigating || (removeFromStackBeforeNavigating && !navigation->CanNavigateBack());
    if (leavesNothingBelow) {
        transitionAnimationInName = TransitionNames::InClear;
        transitionAnimationOutName = TransitionNames::OutClear;
    }
    loadTransitionAnimationName = options.transitionIn;
    unloadTransitionAnimationName = options.transitionOut;

    Choose(transitionAnimationOutName, options.transitionOut, TransitionNames::OutForward);
    navigation->SetPreviousUrlAnimationOut(transitionAnimationOutName);
    if (IsMiddleLayoutScene()) {
        Choose(transitionAnimationInName, options.transitionIn, TransitionNames::InForward);
    }
}

void UrlBuilder::SaveData(const Value& data) {
    if (!data.IsNull()) {
        savedInitializationData = data;
    }
}

void UrlBuilder::StartNavigation(bool fullScreen, const UrlBuilderPtr& previousUrl) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    hasNavigated = true;
    showBottomSection = !fullScreen;
    if (clearStackBeforeNavigating) {
        navigation->ClearNavigationStack();
    }
    if (std::exchange(removeFromStackBeforeNavigating, false)) {
        navigation->RemoveCurrentUrlFromStack();
    }
    navigation->Navigate(shared_from_this(), previousUrl);
}

void UrlBuilder::HandleFinishedNavigatingEvent(const UrlBuilderPtr& reached) {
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
    if (const Ref<IInitializer> initializer = gameObject->GetComponent<IInitializer>()) {
        initializer->Initialize(savedInitializationData);
    }
    RunCallback();
}

void UrlBuilder::RunCallback() {
    if (const ScreenCallback callback = std::exchange(finishedNavCb, {})) {
        callback(gameObject);
    }
}

void UrlBuilder::WarnOfMissingObject(const QString& operation) const {
    VELog::LogWarning(
        Format("UrlBuilder.{0}() : Unable to locate game object! scene={1}, url={2}", operation, scene, url));
}

} // namespace Vexlin
