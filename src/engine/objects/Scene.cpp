/*
 * Treats a scene as a share of the one stage: its roots are the stage's child items whose QObject
 * parent is the scene. Searching goes through those roots, and adding an object gives it both
 * parents.
 */
#include "engine/objects/Scene.h"

#include "engine/objects/Engine.h"
#include "engine/objects/Scenes.h"
#include "engine/time/Clock.h"

#include <QQuickItem>

namespace Vexlin {

bool Scene::IsLoaded() const {
    return std::ranges::any_of(Scenes::All(),
                               [this](const Ref<Scene>& scene) { return scene.Get() == this; });
}

double Scene::TimeSinceLoad() const {
    return Clock::Time() - loadTime;
}

QList<Ref<SceneObject>> Scene::Roots() const {
    QList<Ref<SceneObject>> roots;
    for (QQuickItem* item : Engine::Stage()->childItems()) {
        if (item->parent() == this) {
            roots.append(SceneObject::Of(item));
        }
    }
    return roots;
}

Ref<SceneObject> Scene::Find(const QString& path) const {
    for (const Ref<SceneObject>& root : Roots()) {
        Ref<SceneObject> found;
        if (root->Name().isEmpty()) {
            // A root without a name cannot be a step of the path, so it is searched for the whole
            // of it.
            found = root->Find(path);
        } else if (root->Name() == path.section('/', 0, 0)) {
            // "Canvas/Header" searches the root "Canvas" for "Header". If that finds nothing, the
            // loop goes on, as another root may share the name.
            found = root->Find(path.section('/', 1));
        }
        if (found) {
            return found;
        }
    }
    return nullptr;
}

void Scene::Add(const Ref<QObject>& object) {
    SceneObject::Of(object)->MoveTo(Engine::Stage(), this);
}

} // namespace Vexlin
