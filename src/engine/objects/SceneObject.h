#pragma once

#include "engine/events/Event.h"
#include "engine/objects/ComponentLookup.h"
#include "engine/objects/SafeCast.h"
#include "engine/tasks/Cancellation.h"

namespace Vexlin {

class Scene;

/// Any Qt Quick item, seen as an object of a scene: a name, an own active flag, a place in the tree and
/// components. The handle is made on first use and lives as long as its item.
///
/// The name is the item's `objectName` and the own active flag is its `visible`. Wherever an object is asked
/// for as a `Ref<QObject>`, its item or any of its components will do.
class SceneObject final : public QObject, public ComponentLookup {
    Q_OBJECT

public:
    /// The object that an item is, or that a component belongs to.
    static Ref<SceneObject> Of(const Ref<QObject>& itemOrComponent);

    /// A new empty object. Without a parent it is a root of the persistent scene.
    static Ref<SceneObject> Create(const QString& name, const Ref<QObject>& parent = {});

    QQuickItem* Item() const override { return item; }

    /// Unique among objects and components, and never 0.
    int InstanceId() const { return instanceId; }
    QString Name() const;
    void SetName(const QString& name);

    /// The object's own flag, whatever those of its ancestors are.
    bool IsActive() const { return IsActive(item); }
    static bool IsActive(const QQuickItem* item);
    bool IsActiveInTree() const;

    /// The components below are woken, enabled or disabled inside the call.
    void SetActive(bool active);

    /// Empty for a root of a scene.
    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root() const;
    Ref<Scene> GetScene() const;

    /// Makes this the last child of `parent`, or a root of its scene. Its local geometry stays as it is.
    void SetParent(const Ref<QObject>& parent);

    /// True for the object itself too.
    bool IsChildOf(const Ref<QObject>& ancestor) const;

    QList<Ref<SceneObject>> Children() const;
    int ChildCount() const;

    /// Empty if there is no such child.
    Ref<SceneObject> Child(int index) const;

    /// Follows a path of names such as "Header/Title", through inactive objects too. Items without a name are
    /// only structure, and need no step in the path.
    Ref<SceneObject> Find(const QString& path) const;

    /// The first descendant of that name, depth first.
    Ref<SceneObject> FindDescendant(const QString& name) const;

    /// The names from the root down to this object, joined by "/".
    QString Path() const;

    /// Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Cancelled when the object is destroyed.
    CancellationToken DestroyToken() const;

    /// Raised while the object is still whole, after its components' `OnDestroy`.
    Event<> Destroyed;

private:
    friend class Lifecycle;
    friend class Scene;

    explicit SceneObject(QQuickItem* item);

    static SceneObject* Existing(const QQuickItem* item);
    void MoveTo(QQuickItem* parentItem, QObject* owner);

    QQuickItem* item;
    int instanceId;
    bool ended = false;
};

/// Destroys a scene object (given as itself or as its item) or a single component, at the end of this frame.
/// An empty reference is ignored.
void Destroy(const Ref<QObject>& target);

/// The same, after a delay in game time.
void Destroy(const Ref<QObject>& target, Seconds delay);

/// Whether `target`, or an object above it, will be gone by the end of this frame, or is being deleted now.
bool IsBeingDestroyed(const Ref<QObject>& target);

/// Whether the engine has already ended `target`'s life (its `OnDestroy` has run, or it is being deleted),
/// or that of its scene object. Such an object never wakes or runs again, even if something still holds it:
/// it must not be given back to a pool or handed out again.
bool HasEnded(const Ref<QObject>& target);

/// `source` as a `T`: itself if it is one, or else its scene object's component of that type. A class with a
/// static `Of` (as SceneObject has) is asked through that.
template <class T>
Ref<T> Resolve(QObject* source) {
    if (T* const itself = SafeCast<T>(source); itself || !source) {
        return itself;
    }
    if constexpr (requires { Ref<T>(T::Of(source)); }) {
        return T::Of(source);
    } else {
        const Ref<SceneObject> object = SceneObject::Of(source);
        return object ? object->GetComponent<T>() : nullptr;
    }
}

} // namespace Vexlin
