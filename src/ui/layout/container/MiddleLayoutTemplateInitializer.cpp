/*
 * Builds a middle screen in a scene of its own: the container scene is merged in and its entrance
 * played, then the tabs' scenes are loaded, handed over by events and merged too, the starting
 * tab's list first. Initialize prepares the data and starts Build, which runs on as a coroutine
 * across the loads. LookUp collects canvases in a shared list that MergeAndEnable empties, so one
 * list of tabs has to be merged before the next is looked up. The feature initializers gathered on
 * the way serve later to ask whether the screen may be left and to play the features out.
 */
#include "ui/layout/container/MiddleLayoutTemplateInitializer.h"

#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/SceneNames.h"
#include "engine/events/EngineLog.h"
#include "engine/geometry/Canvas.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Tasks.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin {
namespace {

// A plain character pointer, so whatever is added to it must be a QString; two C literals cannot
// be joined with +, hence the QString(...) around the error texts below.
constexpr auto LogPrefix = "<color=Magenta>[MLTI]</color> ";

void Log(const QString& message) {
    EngineLog::Info(LogPrefix + message);
}

/// The loaded scene of that name, loading it first when it is not there; empty if it fails to load.
Task<Ref<Scene>> EnsureLoaded(QString name) {
    if (const Ref<Scene> loaded = Scenes::Find(name)) {
        co_return loaded;
    }
    co_return co_await Scenes::LoadAsync(name)->Finished();
}

// Works by scene name, so a scene has to be switched under the name it bears at that moment: its
// own before a merge, the instance's afterwards.
void ShowScene(const QString& name, bool enable) {
    NavigationManager::SetSceneCamerasAndCanvases(name, enable);
}

} // namespace

void MiddleLayoutTemplateInitializer::Initialize(const Value& initializerData) {
    // Turns true only at the end of Build, so this branch serves a finished screen that is shown
    // again: it refreshes the back button and replays the entrance without loading anything.
    if (scenePreviouslyInitialized) {
        if (templateData && layoutContainer) {
            const Ref<NavigationManager> navigation = NavigationManager::Instance();
            layoutContainer->UpdateBackButton(navigation && navigation->CanNavigateBack());
            layoutContainer->PlayTransition(templateData->transitionInAnimationName);
        }
        return;
    }
    const LayoutTemplateMiddleSectionPtr data = initializerData.AsObject<LayoutTemplateMiddleSection>();
    if (!data) {
        EngineLog::Error(LogPrefix + QString("A middle container needs the middle section of a screen."));
        return;
    }
    // Set templateData marks a build under way, as scenePreviouslyInitialized is still false until
    // the build ends; a second call in between must not start another.
    if (templateData) {
        // Already being built.
        return;
    }
    templateData = data;
    // Has to come before startingTab is worked out and before LoadTabs, which uses both indices
    // without checking their range.
    OpenFirstTabUnlessTheStartNamesOne(*data);
    layoutContainerData = data->layoutContainerData;
    layoutContainerData.startingTab = data->startingUrlSceneIndex + data->startingUrlCanvasIndex;
    for (const TabList& list : data->initializationData) {
        for (const InitializationData& entry : list) {
            const QString tooltipKey = entry.tooltipKey.isEmpty() ? entry.url->SceneName() : entry.tooltipKey;
            layoutContainerData.AddTab(
                entry.Title(), tooltipKey, entry.tabIndex,
                FeatureStateSettings::GetFeatureState(entry.featureKey, FeatureState::On),
                entry.activityType);
        }
    }
    // Falls back to the first tab of the first list, which need not be the starting one. It is
    // read here, before LoadTabs takes the starting entry out of its list.
    if (layoutContainerData.title.isEmpty() && !data->initializationData.isEmpty() &&
        !data->initializationData[0].isEmpty()) {
        layoutContainerData.title = data->initializationData[0][0].Title();
    }
    layoutContainer = GetComponent<LayoutContainer>();
    Build();
}

// Corrects the indices in the shared template data itself. With one list of three tabs, a start of
// 0/5 becomes 0/0, while 0/2 stays. Without any list the result is 0/0 as well, so LoadTabs still
// has to test for empty lists.
void MiddleLayoutTemplateInitializer::OpenFirstTabUnlessTheStartNamesOne(LayoutTemplateMiddleSection& data) {
    const QList<TabList>& lists = data.initializationData;
    const bool namesList = data.startingUrlSceneIndex >= 0 && data.startingUrlSceneIndex < lists.size();
    const bool namesTab = namesList && data.startingUrlCanvasIndex >= 0 &&
                          data.startingUrlCanvasIndex < lists[data.startingUrlSceneIndex].size();
    if (!namesTab) {
        data.startingUrlSceneIndex = 0;
        data.startingUrlCanvasIndex = 0;
    }
}

Task<> MiddleLayoutTemplateInitializer::Build() {
    scenesLoading = true;
    // However the build ends, by failing or because the container went, navigation may go on.
    const ScopeGuard releaseNavigation([] { scenesLoading = false; });
    const QString containerScene = SceneNames::MiddleLayoutContainer();
    Task<Ref<Scene>> container = EnsureLoaded(containerScene);
    // The counter gives each screen's scene a different name, so that lookups by name do not
    // confuse two screens. The container's load has already been started and is awaited only after
    // this.
    sceneInstance = Scenes::Create(containerScene + QString::number(sceneCounter++));
    const Ref<Scene> loadedContainer = co_await container;
    if (!loadedContainer) {
        co_return;
    }
    Scenes::Merge(loadedContainer, sceneInstance);
    ShowScene(sceneInstance->Name(), true);
    // Raised after the merge and before the first tab is looked up, so the header is set up before
    // MiddleCanvasLoaded brings it canvases.
    InitializeMiddleLayoutContainer.Raise(layoutContainerData);
    co_await PlayInTransition();
    co_await LoadTabs();
    // A screen without a tab merged nothing, and navigation still waits to hear that it is up.
    templateData->Init();

    // Ready for the next screen.
    if (co_await EnsureLoaded(containerScene)) {
        // This copy stays hidden under the plain container name, where the next build's
        // EnsureLoaded finds it and need not load.
        ShowScene(containerScene, false);
    }
    scenePreviouslyInitialized = true;
}

Task<> MiddleLayoutTemplateInitializer::PlayInTransition() {
    if (!layoutContainer) {
        co_return;
    }
    // Shared between the callback and the wait, so the flag stays valid for whichever of them
    // lasts longer.
    const auto finished = std::make_shared<bool>(false);
    const Ref<LayoutContainer> container = layoutContainer;
    container->PlayTransition(templateData->transitionInAnimationName,
                              {this, [finished] { *finished = true; }});
    // Leaving the screen while it comes in replaces the entrance, and a container can go meanwhile: neither
    // reports the entrance's end, and waiting for it would hold back every later screen behind the curtain.
    const int entrance = container->TransitionsStarted();
    co_await WaitUntil([finished, container, entrance] {
        return *finished || !container || container->TransitionsStarted() != entrance;
    });
}

Task<> MiddleLayoutTemplateInitializer::LoadTabs() {
    currentSceneTabObjectList.clear();
    QList<TabList>& lists = templateData->initializationData;
    if (lists.isEmpty()) {
        co_return;
    }
    const int startList = templateData->startingUrlSceneIndex;
    const int startEntry = templateData->startingUrlCanvasIndex;
    TabList& starting = lists[startList];
    if (!starting.isEmpty()) {
        // A copy, because removeAt below takes the entry out of the list. With tabs A, B, C and a
        // start of 1, B is looked up first, the list shrinks to A, C, and all three are then
        // handed over together as B, A, C.
        const InitializationData entry = starting[startEntry];
        co_await LookUp(entry, false);
        if (starting.size() < 2) {
            MergeAndEnable(entry.url);
        } else {
            starting.removeAt(startEntry);
            co_await LoadSceneTabs(starting, true);
        }
    }
    for (qsizetype list = 0; list < lists.size(); ++list) {
        if (list != startList) {
            co_await LoadSceneTabs(lists[list], false);
        }
    }
}

Task<> MiddleLayoutTemplateInitializer::LoadSceneTabs(TabList list, bool sceneLoaded) {
    if (list.isEmpty()) {
        co_return;
    }
    // Only the first entry may load the scene; the rest just find it, so the entries of one list
    // are expected to share a scene.
    for (const InitializationData& entry : list) {
        co_await LookUp(entry, sceneLoaded);
        sceneLoaded = true;
    }
    MergeAndEnable(list.first().url);
}

Task<> MiddleLayoutTemplateInitializer::LookUp(InitializationData entry, bool alreadyLoaded) {
    const UrlBuilderPtr url = entry.url;
    Log("Loading " + url->SceneName());
    Ref<Scene> scene = Scenes::Find(url->Scene());
    if (!scene && !alreadyLoaded) {
        scene = co_await Scenes::LoadAsync(url->Scene())->Finished();
    }
    if (!scene) {
        // The failure has been logged by the load; the other tabs still come.
        co_return;
    }
    const Ref<SceneObject> target = UrlBuilder::FindDesiredGameObject(url->Url(), scene);
    const Ref<Canvas> canvas = target ? Canvas::Around(target->Item()) : nullptr;
    if (canvas) {
        currentSceneTabObjectList.append({canvas, entry.tabIndex, url});
    } else if (target) {
        EngineLog::Error(LogPrefix + QString("Canvas not found when navigating to scene=") + scene->Name() +
                         ", url=" + url->Url());
    }
    // Also reached when the target or its canvas was not found; only an initializer that comes
    // back is kept.
    if (const Ref<IInitializer> initializer =
            url->InitializeFeature(target, entry.initializationData, entry.callback)) {
        featureInitializers.append(initializer);
    }
}

void MiddleLayoutTemplateInitializer::MergeAndEnable(const UrlBuilderPtr& url) {
    ShowScene(url->Scene(), true);
    // Exchanging empties the shared list before the handlers run, so the next list of tabs starts
    // afresh.
    for (const TabObject& tab : std::exchange(currentSceneTabObjectList, {})) {
        MiddleCanvasLoaded.Raise(tab.canvas, tab.url, tab.tabIndex);
    }
    const Ref<Scene> scene = Scenes::Find(url->Scene());
    const bool mergeFirst =
        ConfigManager::Get(ConfigSection::Config, "InitMiddleLayoutAfterMergeScenes", false);
    // Init runs once for each merged list, on one side of the merge or the other, and once more at
    // the end of Build.
    if (!mergeFirst) {
        templateData->Init();
    }
    if (scene && sceneInstance) {
        Scenes::Merge(scene, sceneInstance);
    }
    if (mergeFirst) {
        templateData->Init();
    }
}

Task<bool> MiddleLayoutTemplateInitializer::TryHaltAsync() {
    // Iterates over a copy, since featureInitializers can grow while an answer is awaited. The
    // first refusal ends the round and later features are not asked; those that are not editable
    // count as agreeing.
    const QList<Ref<IInitializer>> initializers = featureInitializers;
    for (const Ref<IInitializer>& initializer : initializers) {
        const auto editable = dynamic_cast<IEditableInitializer*>(initializer.Get());
        if (editable && !co_await editable->TryHaltAsync()) {
            co_return false;
        }
    }
    co_return true;
}

void MiddleLayoutTemplateInitializer::TransitionOutFeatures() {
    for (const Ref<IInitializer>& initializer : featureInitializers) {
        if (initializer) {
            initializer->TransitionOut();
        }
    }
}

void MiddleLayoutTemplateInitializer::OnEnable() {
    if (navPanelCanvasGroup) {
        navPanelCanvasGroup->SetAlpha(0);
    }
}

void MiddleLayoutTemplateInitializer::OnDestroy() {
    // Container and tabs were merged into this one scene, so unloading it removes them together.
    if (sceneInstance && sceneInstance->IsLoaded()) {
        ShowScene(sceneInstance->Name(), false);
        Scenes::Unload(sceneInstance);
    }
}

} // namespace Vexlin
