#pragma once

#include "engine/objects/Authored.h"

#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// Root objects that are loaded and unloaded together. A scene file with one root is just that root; one with
/// several wraps them in `Scene { ... }`.
class Scene : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "declared")

public:
    /// The name it was loaded or created under.
    QString Name() const { return objectName(); }

    /// False from the moment it is unloaded or merged away.
    bool IsLoaded() const;

    /// Game time since it was loaded.
    double TimeSinceLoad() const;

    QList<Ref<SceneObject>> Roots() const;

    /// Follows a path that begins with a root's name, such as "Canvas/Header".
    Ref<SceneObject> Find(const QString& path) const;

    /// Makes an object a root of this scene.
    void Add(const Ref<QObject>& object);

    template <class T>
    QList<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        QList<Ref<T>> found;
        for (const Ref<SceneObject>& root : Roots()) {
            if (inactive == Inactive::Include || root->IsActive()) {
                found += root->GetComponentsInChildren<T>(inactive);
            }
        }
        return found;
    }

    template <class T>
    Ref<T> FindComponent(Inactive inactive = Inactive::Skip) const {
        return FindComponents<T>(inactive).value(0);
    }

private:
    friend class Scenes;

    double loadTime = 0;

    AUTHORED_LIST(QObject, declared);
};

} // namespace Vexlin
