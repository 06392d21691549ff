#include "engine/objects/Lifecycle.h"

#include "engine/objects/Application.h"
#include "engine/objects/AuthoredRef.h"
#include "engine/objects/Component.h"
#include "engine/objects/RequiredFields.h"
#include "engine/objects/SceneItem.h"
#include "engine/time/FrameLoop.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QtQml/private/qqmldata_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Vexlin {
namespace {

/// An enabled behaviour, and whether it still takes part in each phase of the frame. The phases read these
/// notes, not the behaviour, so that a frame touches only the behaviours that have something to do in it.
struct Running {
    Behaviour* behaviour;
    bool updates = true;
    bool lateUpdates = true;
};

/// The enabled behaviours, in the order they were enabled. One that stops leaves a gap until the frame ends.
std::vector<Running> running;
bool hasGaps = false;
/// The slot of the first behaviour enabled since newcomers were last started: those before it have all
/// started, so a frame that enables a few looks at those few rather than at every running behaviour.
constexpr std::size_t NoNewcomer = std::numeric_limits<std::size_t>::max();
std::size_t firstNewcomer = NoNewcomer;

QList<Ref<Behaviour>> waitingForRefresh;
/// The behaviours of the trees being refreshed, each tree's after those of the refresh that it runs inside.
/// One list that keeps its room, since a card's build refreshes a tree at each part that it shows or hides.
QList<Ref<Behaviour>> gathered;
QList<Ref<QObject>> doomed;
/// The scene items that are being deleted, from the end of their behaviour part to the end of Qt's part of
/// their destructor (`ForgetItem`). Each reads as empty once its item has gone, so only a few are ever held.
QList<Ref<QQuickItem>> goingItems;
/// The asleep behaviours whose template left a required field unset. Each is reported once, and never wakes:
/// every one of its callbacks would meet the gap.
QList<Ref<Behaviour>> incomplete;
/// The refreshes of several behaviours in a row under way (`RefreshTree`, `RefreshWaiting`): those they have
/// yet to reach may be behind their items without waiting in the list.
int refreshesUnderWay = 0;

/// Counts a refresh of several behaviours for as long as it runs.
struct RefreshUnderWay {
    RefreshUnderWay() { ++refreshesUnderWay; }
    ~RefreshUnderWay() { --refreshesUnderWay; }
    RefreshUnderWay(const RefreshUnderWay&) = delete;
    RefreshUnderWay& operator=(const RefreshUnderWay&) = delete;
};

/// Calls `found` with each component of an object, in the order of `Lifecycle::ComponentsOf`. An item is
/// never a component, and what lies under a child item is its own, so items are passed over without a cast.
template <class Found>
void ForEachComponent(const QObject* holder, const Found& found) {
    for (QObject* child : holder->children()) {
        if (child->isQuickItemType()) {
            continue;
        }
        if (auto* const component = qobject_cast<Component*>(child)) {
            found(component);
        }
        if (!child->children().isEmpty()) {
            ForEachComponent(child, found);
        }
    }
}

void DropGoneItems() {
    goingItems.removeIf([](const Ref<QQuickItem>& going) { return !going; });
}

bool IsGoing(const QQuickItem* item) {
    DropGoneItems();
    return std::ranges::any_of(goingItems, [=](const Ref<QQuickItem>& going) { return going.Get() == item; });
}

/// Adds the item itself, when it is a behaviour, and then its components. Of the items only scene items are
/// behaviours, and Qt's cast to one needs no type information and no cast across the bases. That cast still
/// takes a QML-made scene item for one in Qt's part of its destructor, after its behaviour part has gone, so
/// its scene object stops refreshing it before then, and a tree gathered meanwhile, which the item heads
/// until its children have left it, passes over it (`ForgetItem`).
void AddBehavioursOf(QQuickItem* item, QList<Ref<Behaviour>>& behaviours) {
    auto* const itself = qobject_cast<SceneItem*>(item);
    if (itself && (goingItems.isEmpty() || !IsGoing(item))) {
        behaviours.append(Ref<Behaviour>(itself));
    }
    ForEachComponent(item, [&](Component* component) { behaviours.append(component); });
}

QList<Ref<Behaviour>> BehavioursOf(QQuickItem* item) {
    QList<Ref<Behaviour>> behaviours;
    AddBehavioursOf(item, behaviours);
    return behaviours;
}

void CollectTree(QQuickItem* item, QList<Ref<Behaviour>>& behaviours) {
    AddBehavioursOf(item, behaviours);
    // Read in place: nothing here changes the tree, and a copy of the list would be detached to be read.
    for (QQuickItem* child : std::as_const(QQuickItemPrivate::get(item)->childItems)) {
        CollectTree(child, behaviours);
    }
}

} // namespace

void Lifecycle::Install(QObject* engine) {
    FrameLoop::Updating.Add(engine, [] { RunPhase(Phase::Update); });
    FrameLoop::LateUpdating.Add(engine, [] { RunPhase(Phase::LateUpdate); });
    FrameLoop::Ending.Add(engine, [] {
        DestroyDoomed();
        RefreshWaiting();
        CloseGaps();
    });
    Application::FocusChanged.Add(engine, [](bool hasFocus) {
        Broadcast([=](Behaviour& behaviour) { behaviour.OnApplicationFocus(hasFocus); });
    });
    Application::PauseChanged.Add(engine, [](bool isPaused) {
        Broadcast([=](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
    });
    Application::Quitting.Add(engine, [] { Broadcast(&Behaviour::OnApplicationQuit); });
}

int Lifecycle::NextInstanceId() {
    static int lastId = 0;
    return ++lastId;
}

QList<Component*> Lifecycle::ComponentsOf(const QObject* item) {
    QList<Component*> components;
    ForEachComponent(item, [&](Component* component) { components.append(component); });
    return components;
}

void Lifecycle::Refresh(Behaviour& behaviour) {
    using enum Behaviour::LifeStage;
    Behaviour::LifeNotes& notes = behaviour.lifeNotes;
    if (notes.stage == Asleep && behaviour.IsActiveInTree()) {
        if (!IsComplete(behaviour)) {
            return;
        }
        notes.stage = Waking;
        notes.wasActive = true;
        Guarded([&] { behaviour.Awake(); });
        notes.stage = Awake;
    }
    if (notes.stage != Awake) {
        return;
    }
    const bool active = behaviour.IsActiveInTree();
    if (std::exchange(notes.wasActive, active) && !active) {
        // What the routines run as they stop may show the object again.
        behaviour.StopAllRoutines();
        SetRunning(behaviour, behaviour.IsActiveAndEnabled());
        return;
    }
    SetRunning(behaviour, behaviour.IsEnabled() && active);
}

bool Lifecycle::IsComplete(Behaviour& behaviour) {
    const auto isThis = [&](const Ref<Behaviour>& entry) { return entry.Get() == &behaviour; };
    if (!incomplete.isEmpty() && std::ranges::any_of(incomplete, isThis)) {
        return false;
    }
    if (Detail::HasRequiredFields(*behaviour.asObject)) {
        Detail::CheckExpectedFields(*behaviour.asObject);
        return true;
    }
    Detail::CheckRequiredFields(*behaviour.asObject);
    incomplete.append(&behaviour);
    return false;
}

void Lifecycle::RefreshTree(QQuickItem* root) {
    const qsizetype first = gathered.size();
    const auto release = qScopeGuard([first] { gathered.resize(first); });
    CollectTree(root, gathered);
    const qsizetype end = gathered.size();
    const RefreshUnderWay underWay;
    // By place: a refresh that shows or hides another tree gathers that one's behaviours after these.
    for (qsizetype index = first; index < end; ++index) {
        if (Behaviour* const behaviour = std::as_const(gathered)[index].Get()) {
            Refresh(*behaviour);
        }
    }
}

bool Lifecycle::MayBeBehind(const QQuickItem* root) {
    // A long list, as a scene made between frames leaves, is not searched: the tree is walked as before.
    constexpr qsizetype Searched = 32;
    if (refreshesUnderWay > 0 || waitingForRefresh.size() > Searched) {
        return true;
    }
    // The item that the behaviour's refresh reads, found as its scene object would be, without making one.
    const auto holder = [](const Behaviour& behaviour) -> const QQuickItem* {
        if (behaviour.sceneObject) {
            return behaviour.sceneObject->Item();
        }
        for (const QObject* step = behaviour.asObject; step; step = step->parent()) {
            if (step->isQuickItemType()) {
                return static_cast<const QQuickItem*>(step);
            }
        }
        return nullptr;
    };
    return std::ranges::any_of(waitingForRefresh, [&](const Ref<Behaviour>& behaviour) {
        const QQuickItem* const item = behaviour ? holder(*behaviour) : nullptr;
        return item && (item == root || root->isAncestorOf(item));
    });
}

void Lifecycle::RefreshSoon(Behaviour& behaviour) {
    if (!std::exchange(behaviour.lifeNotes.awaitsRefresh, true)) {
        waitingForRefresh.append(&behaviour);
    }
}

void Lifecycle::RefreshSoon(QQuickItem* item) {
    for (const Ref<Behaviour>& behaviour : BehavioursOf(item)) {
        if (behaviour && behaviour->lifeNotes.stage != Behaviour::LifeStage::Ended) {
            RefreshSoon(*behaviour);
        }
    }
}

void Lifecycle::SetEnabledSoon(Behaviour& behaviour, bool enabled) {
    behaviour.isEnabled = enabled;
    RefreshSoon(behaviour);
}

void Lifecycle::RefreshWaiting() {
    const RefreshUnderWay underWay;
    while (!waitingForRefresh.isEmpty()) {
        QList<Ref<Behaviour>> batch = std::exchange(waitingForRefresh, {});
        batch.removeIf([](const Ref<Behaviour>& behaviour) { return !behaviour; });
        // QML completes objects backwards, but makes them, and so numbers them, in the order of declaration.
        std::ranges::sort(batch, {}, [](const Ref<Behaviour>& behaviour) { return behaviour->instanceId; });
        for (const Ref<Behaviour>& behaviour : batch) {
            if (behaviour) {
                behaviour->lifeNotes.awaitsRefresh = false;
                Refresh(*behaviour);
            }
        }
    }
}

void Lifecycle::SetRunning(Behaviour& behaviour, bool run) {
    std::size_t& slot = behaviour.lifeNotes.runningSlot;
    if (run == (slot != Behaviour::NotRunning)) {
        return;
    }
    if (run) {
        slot = running.size();
        running.push_back({&behaviour});
        firstNewcomer = std::min(firstNewcomer, slot);
        Guarded([&] { behaviour.OnEnable(); });
    } else {
        LeaveRunning(behaviour);
        Guarded([&] { behaviour.OnDisable(); });
    }
}

void Lifecycle::Forget(Behaviour& behaviour) {
    LeaveRunning(behaviour);
    if (!incomplete.isEmpty()) {
        incomplete.removeIf([&](const Ref<Behaviour>& entry) { return !entry || entry.Get() == &behaviour; });
    }
    // Its wait ends with it: Qt's part of a scene item's destructor, which runs after this, may switch an
    // object elsewhere, and the search of the waiting list would then read the behaviour part that has gone.
    if (behaviour.lifeNotes.awaitsRefresh) {
        const auto waiting = std::ranges::find_if(
            waitingForRefresh, [&](const Ref<Behaviour>& entry) { return entry.Get() == &behaviour; });
        if (waiting != waitingForRefresh.end()) {
            waitingForRefresh.erase(waiting);
        }
    }
}

void Lifecycle::LeaveRunning(Behaviour& behaviour) {
    const std::size_t slot = std::exchange(behaviour.lifeNotes.runningSlot, Behaviour::NotRunning);
    if (slot != Behaviour::NotRunning) {
        running[slot].behaviour = nullptr;
        hasGaps = true;
    }
}

void Lifecycle::ForgetItem(QQuickItem* item) {
    if (SceneObject* const object = SceneObject::Existing(item)) {
        QObject::disconnect(item, nullptr, object, nullptr);
    }
    DropGoneItems();
    goingItems.append(item);
}

void Lifecycle::CloseGaps() {
    if (!std::exchange(hasGaps, false)) {
        return;
    }
    if (firstNewcomer != NoNewcomer) {
        const auto before = running.begin() + std::ptrdiff_t(std::min(firstNewcomer, running.size()));
        firstNewcomer = std::size_t(std::count_if(
            running.begin(), before, [](const Running& entry) { return entry.behaviour != nullptr; }));
    }
    std::erase_if(running, [](const Running& entry) { return entry.behaviour == nullptr; });
    for (std::size_t slot = 0; slot < running.size(); ++slot) {
        running[slot].behaviour->lifeNotes.runningSlot = slot;
    }
}

void Lifecycle::RunPhase(Phase phase) {
    const bool late = phase == Phase::LateUpdate;
    void (Behaviour::* const call)() = late ? &Behaviour::LateUpdate : &Behaviour::Update;
    bool Behaviour::LifeNotes::* const takesPart =
        late ? &Behaviour::LifeNotes::lateUpdates : &Behaviour::LifeNotes::updates;
    bool Running::* const listed = late ? &Running::lateUpdates : &Running::updates;
    RefreshWaiting();
    StartNewcomers();
    // Those enabled on the way wait for the next phase, so that none runs twice.
    for (std::size_t slot = 0, count = running.size(); slot < count; ++slot) {
        Behaviour* const behaviour = running[slot].behaviour;
        if (!behaviour || !(running[slot].*listed) || !behaviour->lifeNotes.started) {
            continue;
        }
        Guarded([&] { (behaviour->*call)(); });
        // The call may have stopped or deleted it, which empties its slot.
        if (running[slot].behaviour == behaviour && !(behaviour->lifeNotes.*takesPart)) {
            running[slot].*listed = false;
        }
    }
}

void Lifecycle::StartNewcomers() {
    const std::size_t first = std::exchange(firstNewcomer, NoNewcomer);
    // A behaviour that one of these starts enables goes at the end, and is started in this loop as well.
    for (std::size_t slot = first; slot < running.size(); ++slot) {
        Behaviour* const behaviour = running[slot].behaviour;
        if (behaviour && !std::exchange(behaviour->lifeNotes.started, true)) {
            Guarded([&] { behaviour->Start(); });
        }
    }
}

void Lifecycle::Broadcast(const std::function<void(Behaviour&)>& call) {
    for (std::size_t slot = 0, count = running.size(); slot < count; ++slot) {
        if (Behaviour* const behaviour = running[slot].behaviour) {
            Guarded([&] { call(*behaviour); });
        }
    }
}

void Lifecycle::DestroyAtEndOfFrame(QObject* target) {
    doomed.append(target);
}

bool Lifecycle::IsDoomed(const QObject* target) {
    return std::ranges::any_of(doomed, [=](const Ref<QObject>& entry) { return entry.Get() == target; });
}

bool Lifecycle::HasEnded(const QObject* target) {
    if (const auto* const behaviour = dynamic_cast<const Behaviour*>(target)) {
        return behaviour->lifeNotes.stage == Behaviour::LifeStage::Ended;
    }
    const auto* const object = qobject_cast<const SceneObject*>(target);
    return object && object->ended;
}

void Lifecycle::DestroyDoomed() {
    while (!doomed.isEmpty()) {
        const Ref<QObject> target = doomed.first();
        if (target) {
            End(target.Get());
        }
        if (target) {
            // Silences the bindings below, which would otherwise run again as their siblings go.
            QQmlData::markAsDeleted(target.Get());
            delete target.Get();
        }
        doomed.removeFirst();
    }
}

void Lifecycle::End(QObject* target) {
    if (auto* const item = qobject_cast<QQuickItem*>(target)) {
        EndItem(item);
        return;
    }
    if (auto* const component = qobject_cast<Component*>(target)) {
        EndBehaviour(*component);
    }
    // A scene's roots, or the components nested in a component.
    const QList<Ref<QObject>> children(target->children().cbegin(), target->children().cend());
    for (const Ref<QObject>& child : children) {
        if (child && child->parent() == target) {
            End(child.Get());
        }
    }
    Lifetime::End(target);
}

void Lifecycle::EndBehaviour(Behaviour& behaviour) {
    using enum Behaviour::LifeStage;
    const auto stage = std::exchange(behaviour.lifeNotes.stage, Ended);
    SetRunning(behaviour, false);
    if (stage == Awake) {
        Guarded([&] { behaviour.OnDestroy(); });
    }
    Lifetime::End(behaviour.asObject);
}

void Lifecycle::EndItem(QQuickItem* item) {
    for (const Ref<Behaviour>& behaviour : BehavioursOf(item)) {
        if (behaviour) {
            EndBehaviour(*behaviour);
        }
    }
    if (SceneObject* const object = SceneObject::Existing(item)) {
        object->ended = true;
        std::exchange(object->Destroyed, {}).RaiseGuarded();
        Lifetime::End(object);
    }
    Lifetime::End(item);
    // Listed only now, and checked again: an OnDestroy may rescue a child, by giving it back to its pool.
    const QList<QQuickItem*> childItems = item->childItems();
    for (const Ref<QQuickItem>& child : QList<Ref<QQuickItem>>(childItems.cbegin(), childItems.cend())) {
        if (child && child->parentItem() == item) {
            EndItem(child.Get());
        }
    }
}

} // namespace Vexlin
