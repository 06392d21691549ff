#include "engine/objects/Scenes.h"

#include "engine/events/EngineLog.h"
#include "engine/objects/Engine.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/QmlFiles.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Yield.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QTimer>

#include <optional>

namespace Vexlin {
namespace {

QList<Ref<Scene>> loaded;
Ref<Scene> persistent;

QString FileOf(const QString& name) {
    const QString own = QString(name).remove('-') + "Scene";
    return QmlFiles::All().contains(own) ? own : name.section('-', -1) + "Scene";
}

/// The scene that a file's root stands for, with its root items put under `place`.
Scene* PlaceUnder(QObject* root, QQuickItem* place) {
    auto* scene = qobject_cast<Scene*>(root);
    if (!scene) {
        scene = new Scene;
        root->setParent(scene);
    }
    for (QQuickItem* item : scene->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly)) {
        item->setParentItem(place);
    }
    return scene;
}

/// Where prepared scenes wait: an item of the stage's size outside the window, so that bindings to a
/// parent's size hold and nothing below it is drawn or woken.
QQuickItem* WaitingRoom() {
    static QPointer<QQuickItem> room;
    if (!room) {
        room = new QQuickItem;
        room->setParent(Engine::Qml());
    }
    room->setSize(Engine::Stage()->size());
    return room;
}

/// Makes a file's objects a slice at a time, so that what else the event loop holds (answers from the
/// network, above all) waits for a slice at most; the roots wait in the waiting room.
class SlicedCreation : public QQmlIncubator {
public:
    SlicedCreation() : QQmlIncubator(Asynchronous) {}

    /// Once it is ready.
    Scene* Made() const { return isReady() ? scene.data() : nullptr; }

protected:
    void setInitialState(QObject* root) override { scene = PlaceUnder(root, WaitingRoom()); }

private:
    QPointer<Scene> scene;
};

/// How long a slice of a prepared scene's making may hold the main thread.
constexpr int SliceMilliseconds = 4;
/// How often a slice that waits for a gap between frames looks again, and how long it waits at most.
constexpr int GapPollMilliseconds = 2;
constexpr double LongestWaitForAGap = 0.25;

/// Whether the makings under way are all in the background.
bool OnlyBackgroundMakings();

/// Whether the frames leave no time for a slice: the last one took all but less than a slice of its period.
bool FramesAreFull() {
    return FrameLoop::LastFrameWork() > FrameLoop::DefaultFrame - Seconds(SliceMilliseconds / 1000.0);
}

/// Makes one slice at a time while anything is being made, however many scenes are made at once. Each slice
/// comes as a timer that is due at once: the frame loop's ticks and the answers handed over come between two
/// slices, so that they wait for one slice at most, and the making takes all the time left between them. A
/// slice ends early as work is handed over to the main thread: an answer then waits only for the object in
/// hand, not for the rest of the slice, at each link of the chains of requests that start-up and a screen
/// wait for while their scenes are made.
class SliceDriver : public QQmlIncubationController {
protected:
    void incubatingObjectCountChanged(int count) override {
        if (count > 0) {
            ScheduleSlice();
        }
    }

private:
    void ScheduleSlice() {
        // The driver outlives every engine, and one whose application has gone has nothing to make.
        if (!timer) {
            timer = new QTimer(QCoreApplication::instance());
            timer->setSingleShot(true);
            timer->setInterval(0);
            QObject::connect(timer, &QTimer::timeout, timer, [this] {
                if (!WaitsForAGap()) {
                    waitingSince.reset();
                    incubateWhile(FrameLoop::UntilWorkIsHandedOver(), SliceMilliseconds);
                }
                if (incubatingObjectCount() > 0) {
                    ScheduleSlice();
                }
            });
        }
        if (!timer->isActive()) {
            timer->start(waitingSince ? GapPollMilliseconds : 0);
        }
    }

    /// Scenes made in the background wait for frames that leave time between them, so that they take none
    /// from a screen that is being built; for a while at most.
    bool WaitsForAGap() {
        if (!OnlyBackgroundMakings() || !FramesAreFull()) {
            return false;
        }
        if (!waitingSince) {
            waitingSince = Clock::RealTime();
        }
        return Clock::RealTime() - *waitingSince < LongestWaitForAGap;
    }

    QPointer<QTimer> timer;
    std::optional<double> waitingSince;
};

/// What drives the slices: the engine has no other use for one. Qt makes a scene whole on the spot while an
/// engine has none, so it is installed before the first making.
QQmlIncubationController* Slicer() {
    static std::vector<std::unique_ptr<SliceDriver>> made;
    QQmlEngine* const qml = Engine::Qml();
    if (!qml->incubationController()) {
        made.push_back(std::make_unique<SliceDriver>());
        qml->setIncubationController(made.back().get());
    }
    return qml->incubationController();
}

/// Starts making a compiled file's objects in slices, in the waiting room.
std::shared_ptr<SlicedCreation> StartSlicedCreation(QQmlComponent* file) {
    auto creation = std::make_shared<SlicedCreation>();
    QQmlContext* const context = file->creationContext();
    Slicer();
    file->create(*creation, context ? context : Engine::Qml()->rootContext());
    return creation;
}

/// The objects that a making gave, and no load has taken, go with the engine.
void DiscardMaking(SlicedCreation& creation) {
    if (Scene* const made = creation.Made()) {
        Destroy(made);
    } else {
        creation.clear();
    }
}

/// A scene being made ahead of its load; without a making while its file compiles.
struct PreparedScene {
    std::shared_ptr<SlicedCreation> creation;
};
QHash<QString, std::shared_ptr<PreparedScene>> prepared;
/// The makings of loads whose activation is held back.
QList<std::shared_ptr<SlicedCreation>> heldMakings;
/// The makings of loads in the background.
QList<std::shared_ptr<SlicedCreation>> backgroundMakings;

/// Whether a making that is wanted sooner than one in the background is under way: a held load's, or a
/// preparation's. One that starts later goes first of itself, as Qt makes the newest first.
bool SoonerMakingUnderWay() {
    return std::ranges::any_of(heldMakings, &SlicedCreation::isLoading) ||
           std::ranges::any_of(prepared, [](const std::shared_ptr<PreparedScene>& entry) {
               return entry->creation && entry->creation->isLoading();
           });
}

bool OnlyBackgroundMakings() {
    return !SoonerMakingUnderWay() && std::ranges::any_of(backgroundMakings, &SlicedCreation::isLoading);
}

/// The prepared objects of a scene, taken for its load; a making under way is finished at once. A
/// preparation that is still compiling gives way, and gives nothing.
Scene* TakePrepared(const QString& name) {
    const std::shared_ptr<PreparedScene> entry = prepared.take(name);
    if (!entry || !entry->creation) {
        return nullptr;
    }
    if (entry->creation->isLoading()) {
        entry->creation->forceCompletion();
    }
    return entry->creation->Made();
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

void Scenes::CompileAhead(const QString& name) {
    QmlFiles::Compile(FileOf(name), QQmlComponent::Asynchronous);
}

SceneLoadPtr Scenes::LoadAsync(const QString& name) {
    auto load = std::make_shared<SceneLoad>();
    RunLoad(name, load);
    return load;
}

SceneLoadPtr Scenes::LoadHeld(const QString& name) {
    auto load = std::make_shared<SceneLoad>();
    load->allowActivation = false;
    RunLoad(name, load);
    return load;
}

SceneLoadPtr Scenes::LoadInBackground(const QString& name) {
    auto load = std::make_shared<SceneLoad>();
    load->inBackground = true;
    RunLoad(name, load);
    return load;
}

Task<> Scenes::RunLoad(QString name, SceneLoadPtr load) {
    Ref<Scene> made = TakePrepared(name);
    QQmlComponent* const file = made ? nullptr : QmlFiles::Compile(FileOf(name), QQmlComponent::Asynchronous);
    if (file) {
        co_await QmlFiles::WhenCompiled(file);
    }
    if (made || file) {
        const bool ready = made || file->isReady();
        // While its activation is held back, or in the background, a load makes its objects in the gaps, as a
        // preparation does.
        std::shared_ptr<SlicedCreation> making;
        if (file && ready && !load->allowActivation) {
            making = StartSlicedCreation(file);
            heldMakings.append(making);
        } else if (file && ready && load->inBackground) {
            co_await WaitWhile(&SoonerMakingUnderWay);
            making = StartSlicedCreation(file);
            backgroundMakings.append(making);
        }
        const auto waits = [&] {
            return ready && (!load->allowActivation || (load->inBackground && making && making->isLoading()));
        };
        do {
            if (making && !load->allowActivation) {
                // Held back while its objects are made: ready as far as its caller can tell, and nothing
                // changes until the activation is allowed, when it goes on at once.
                load->progress = SceneLoad::ReadyProgress;
                co_await load->activationAllowed.GetTask();
            } else {
                co_await StartOfFrame();
            }
            load->progress = SceneLoad::ReadyProgress;
            // A file compiled already is made ready before its caller can hold the activation back.
            if (!making && file && ready && !load->allowActivation) {
                making = StartSlicedCreation(file);
                heldMakings.append(making);
            }
        } while (waits());
        if (making && (heldMakings.removeOne(making) || backgroundMakings.removeOne(making))) {
            if (making->isLoading()) {
                making->forceCompletion();
            }
            made = making->Made();
        }
    }
    Ref<Scene> scene;
    if (made) {
        scene = Adopt(name, made.Get());
    } else {
        // Prepared objects that went meanwhile, with the engine, are made again.
        scene = Load(name, file ? ObjectTemplate(file) : ObjectTemplate::Named(FileOf(name)));
    }
    load->failed = !scene;
    load->finished.TrySetResult(scene);
}

Ref<Scene> Scenes::Load(const QString& name) {
    if (Scene* const made = TakePrepared(name)) {
        return Adopt(name, made);
    }
    return Load(name, ObjectTemplate::Named(FileOf(name)));
}

Ref<Scene> Scenes::Load(const QString& name, const ObjectTemplate& source) {
    if (!source) {
        return Fail(name, "There is no such scene.");
    }
    Scene* scene = nullptr;
    try {
        source.Create([&](QObject* root) { scene = PlaceUnder(root, Engine::Stage()); });
    } catch (const std::exception& error) {
        return Fail(name, error.what());
    }
    return Adopt(name, scene);
}

Task<> Scenes::Prepare(QString name) {
    QQmlComponent* const file =
        prepared.contains(name) ? nullptr : QmlFiles::Compile(FileOf(name), QQmlComponent::Asynchronous);
    if (!file) {
        co_return;
    }
    const auto entry = std::make_shared<PreparedScene>();
    prepared.insert(name, entry);
    co_await QmlFiles::WhenCompiled(file);
    const auto taken = [&] { return prepared.value(name) != entry; };
    // Loads held back from activation are wanted sooner: their objects are made first.
    co_await WaitWhile(
        [&] { return !taken() && std::ranges::any_of(heldMakings, &SlicedCreation::isLoading); });
    if (taken() || !file->isReady()) {
        // Taken over by a load, or broken, which the load reports.
        if (!taken()) {
            prepared.remove(name);
        }
        co_return;
    }
    const std::shared_ptr<SlicedCreation> creation = entry->creation = StartSlicedCreation(file);
    while (creation->isLoading() && !taken()) {
        co_await Yield();
    }
    if (!taken() && !creation->Made()) {
        prepared.remove(name);
    }
}

Ref<Scene> Scenes::Adopt(const QString& name, Scene* scene) {
    for (QQuickItem* item : scene->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly)) {
        item->setParentItem(Engine::Stage());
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
    for (const std::shared_ptr<PreparedScene>& entry : std::exchange(prepared, {})) {
        if (entry->creation) {
            DiscardMaking(*entry->creation);
        }
    }
    for (const std::shared_ptr<SlicedCreation>& making : std::exchange(heldMakings, {})) {
        DiscardMaking(*making);
    }
    for (const std::shared_ptr<SlicedCreation>& making : std::exchange(backgroundMakings, {})) {
        DiscardMaking(*making);
    }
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
