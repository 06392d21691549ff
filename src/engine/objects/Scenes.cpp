#include "engine/objects/Scenes.h"

#include "engine/events/EngineLog.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/QmlFiles.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

#include <QQuickItem>

namespace Vexlin {
namespace {

QList<Ref<Scene>> loaded;
Ref<Scene> persistent;

QString FileOf(const QString& name) {
    const QString own = QString(name).remove('-') + "Scene";
    return QmlFiles::All().contains(own) ? own : name.section('-', -1) + "Scene";
}

/// The scene that a file's root stands for, with its root items put on the stage.
Scene* PlaceOnStage(QObject* root) {
    auto* scene = qobject_cast<Scene*>(root);
    if (!scene) {
        scene = new Scene;
        root->setParent(scene);
    }
    for (QQuickItem* item : scene->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly)) {
        item->setParentItem(Engine::Stage());
    }
    return scene;
}

/// Resumes at the start of the next frame, so that a new scene has started before it is first drawn.
Task<> StartOfFrame() {
    const TaskCompletionSource<> started;
    const Subscription subscription =
        FrameLoop::Started.Add(Lifetime::Forever(), [started] { started.TrySetResult(); });
    co_await started.GetTask();
    FrameLoop::Started.Remove(subscription);
}

} // namespace

bool Scenes::Exists(const QString& name) {
    return QmlFiles::All().contains(FileOf(name));
}

SceneLoadPtr Scenes::LoadAsync(const QString& name) {
    auto load = std::make_shared<SceneLoad>();
    RunLoad(name, load);
    return load;
}

Task<> Scenes::RunLoad(QString name, SceneLoadPtr load) {
    QQmlComponent* const file = QmlFiles::Compile(FileOf(name), QQmlComponent::Asynchronous);
    if (file) {
        co_await QmlFiles::WhenCompiled(file);
        do {
            co_await StartOfFrame();
            load->progress = SceneLoad::ReadyProgress;
        } while (file->isReady() && !load->allowActivation);
    }
    const Ref<Scene> scene = Load(name, ObjectTemplate(file));
    load->failed = !scene;
    load->finished.TrySetResult(scene);
}

Ref<Scene> Scenes::Load(const QString& name) {
    return Load(name, ObjectTemplate::Named(FileOf(name)));
}

Ref<Scene> Scenes::Load(const QString& name, const ObjectTemplate& source) {
    if (!source) {
        return Fail(name, "There is no such scene.");
    }
    Scene* scene = nullptr;
    try {
        source.Create([&](QObject* root) { scene = PlaceOnStage(root); });
    } catch (const std::exception& error) {
        return Fail(name, error.what());
    }
    Register(scene, name);
    for (const Ref<SceneObject>& root : scene->Roots()) {
        Lifecycle::RefreshTree(root->Item());
    }
    Loaded.RaiseGuarded(scene);
    return scene;
}

Ref<Scene> Scenes::Fail(const QString& name, const QString& reason) {
    EngineLog::Error(QString("The scene \"%1\" could not be loaded. %2").arg(name, reason));
    LoadFailed.RaiseGuarded(name);
    return nullptr;
}

Ref<Scene> Scenes::Create(const QString& name) {
    auto* const scene = new Scene;
    Register(scene, name);
    return scene;
}

void Scenes::Register(Scene* scene, const QString& name) {
    scene->setObjectName(name);
    scene->loadTime = Clock::Time();
    loaded.append(scene);
}

void Scenes::Merge(const Ref<Scene>& source, const Ref<Scene>& destination) {
    if (source == destination || source == persistent || !loaded.contains(source) ||
        !loaded.contains(destination)) {
        EngineLog::Error("Only a loaded scene can be merged, and only into another loaded scene.");
        return;
    }
    loaded.removeOne(source);
    for (const Ref<SceneObject>& root : source->Roots()) {
        root->Item()->setParent(destination.Get());
    }
    // The emptied scene stays, since it owns the bindings of the objects that were declared in it.
    source->setParent(destination.Get());
}

Task<> Scenes::Unload(Ref<Scene> scene) {
    if (scene == persistent || !loaded.removeOne(scene)) {
        co_return;
    }
    const QString name = scene->Name();
    Destroy(scene);
    co_await WhenCancelled(CancellationToken(scene.Get()));
    co_await StartOfFrame();
    Unloaded.RaiseGuarded(name);
}

Ref<Scene> Scenes::Find(const QString& name) {
    const auto found = std::ranges::find(loaded, name, [](const Ref<Scene>& scene) { return scene->Name(); });
    return found == loaded.end() ? nullptr : *found;
}

QList<Ref<Scene>> Scenes::All() {
    return loaded;
}

Ref<Scene> Scenes::Persistent() {
    if (!persistent) {
        persistent = Create("Persistent");
    }
    return persistent;
}

// Newest first, and the persistent scene last: screens go before the managers that they talk to.
void Scenes::DestroyAll() {
    Lifecycle::DestroyDoomed();
    while (!loaded.isEmpty()) {
        const auto newest = std::find_if(loaded.crbegin(), loaded.crend(),
                                         [](const Ref<Scene>& scene) { return scene != persistent; });
        const Ref<Scene> scene = newest == loaded.crend() ? persistent : *newest;
        loaded.removeOne(scene);
        Destroy(scene);
        Lifecycle::DestroyDoomed();
    }
}

} // namespace Vexlin
