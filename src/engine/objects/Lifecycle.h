#pragma once

#include <QList>

#include <functional>

class QObject;
class QQuickItem;

namespace Vexlin {

class Behaviour;
class Component;

/// The one place that calls the life cycle of behaviours, and that destroys objects. Only the engine uses it.
class Lifecycle {
public:
    /// Joins the frame loop and the application's events, for as long as `engine` lives.
    static void Install(QObject* engine);

    static int NextInstanceId();

    /// The components declared in an item or nested in those, in order.
    static QList<Component*> ComponentsOf(const QObject* item);

    /// Wakes, enables or disables behaviours to match their flags, now.
    static void Refresh(Behaviour& behaviour);
    static void RefreshTree(QQuickItem* root);
    /// Whether a behaviour of the tree may be behind its item's state: one waits for a refresh, or a refresh
    /// of several is under way, which may not have reached it yet. True as well while too many wait to be
    /// searched. A tree whose items have not changed since needs no refresh otherwise.
    static bool MayBeBehind(const QQuickItem* root);

    /// The same, at the next phase of the frame.
    static void RefreshSoon(Behaviour& behaviour);
    static void RefreshSoon(QQuickItem* item);
    static void SetEnabledSoon(Behaviour& behaviour, bool enabled);

    static void DestroyAtEndOfFrame(QObject* target);
    static bool IsDoomed(const QObject* target);
    /// Whether `End` has reached this behaviour, or this scene object.
    static bool HasEnded(const QObject* target);
    static void DestroyDoomed();

    /// Ends the life of an item, component or scene and of all below it, but leaves deleting it to the
    /// caller.
    static void End(QObject* target);

    /// Drops a behaviour that is being deleted.
    static void Forget(Behaviour& behaviour);
    /// Stops refreshing a scene item that is being deleted. Qt's part of it still leaves its parent and its
    /// window, and says so, once its behaviour part has gone, and Qt's cast still takes it for a scene item:
    /// until it has gone, a refresh that gathers its tree passes over it.
    static void ForgetItem(QQuickItem* item);

private:
    enum class Phase { Update, LateUpdate };
    /// Calls the phase on every running behaviour that has started and has something to do in it.
    static void RunPhase(Phase phase);
    /// Whether the behaviour may wake: false, and reported the first time, while its template has left a
    /// required field unset. Where it may, the expected fields that it lacks are warned of, once, as it
    /// wakes.
    static bool IsComplete(Behaviour& behaviour);
    static void RefreshWaiting();
    static void StartNewcomers();
    static void CloseGaps();
    static void Broadcast(const std::function<void(Behaviour&)>& call);
    static void SetRunning(Behaviour& behaviour, bool run);
    /// Takes it out of the running list, leaving a gap there.
    static void LeaveRunning(Behaviour& behaviour);
    static void EndBehaviour(Behaviour& behaviour);
    static void EndItem(QQuickItem* item);
};

} // namespace Vexlin
