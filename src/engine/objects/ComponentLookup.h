#pragma once

#include "engine/objects/Ref.h"
#include "engine/objects/SafeCast.h"

#include <QList>

#include <functional>

class QQuickItem;

namespace Vexlin {

/// Whether a search also enters children whose own active flag is off.
enum class Inactive { Skip, Include };

/// Finds and adds the components of a scene object, from the object or from any of its components. `T` is a
/// class or an interface, and an item counts as the first of its own components.
class ComponentLookup {
public:
    /// The Qt Quick item that is the scene object.
    virtual QQuickItem* Item() const = 0;

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Own);
    }

    template <class T>
    QList<Ref<T>> GetComponents() const {
        return All<T>(Reach::Own);
    }

    /// Searches this object and then its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Downwards(inactive));
    }

    template <class T>
    QList<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Downwards(inactive));
    }

    /// Searches this object and then its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Reach::Ancestors);
    }

    template <class T>
    QList<Ref<T>> GetComponentsInParent() const {
        return All<T>(Reach::Ancestors);
    }

    /// Adds a component, which wakes inside the call if the object is active.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        T* const component = new T(std::forward<Args>(args)...);
        const Ref<T> added = component;
        Attach(component);
        return added;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

protected:
    ~ComponentLookup() = default;

private:
    enum class Reach { Own, ActiveDescendants, Descendants, Ancestors };

    /// Is shown one candidate after another, until it returns true.
    using Visitor = std::function<bool(QObject*)>;

    static Reach Downwards(Inactive inactive) {
        return inactive == Inactive::Include ? Reach::Descendants : Reach::ActiveDescendants;
    }

    static bool Visit(QQuickItem* item, Reach reach, const Visitor& visitor);
    void Attach(QObject* component);

    template <class T>
    Ref<T> First(Reach reach) const {
        T* found = nullptr;
        Visit(Item(), reach, [&](QObject* candidate) { return (found = SafeCast<T>(candidate)) != nullptr; });
        return found;
    }

    template <class T>
    QList<Ref<T>> All(Reach reach) const {
        QList<Ref<T>> found;
        Visit(Item(), reach, [&](QObject* candidate) {
            if (T* const match = SafeCast<T>(candidate)) {
                found.append(match);
            }
            return false;
        });
        return found;
    }
};

} // namespace Vexlin
