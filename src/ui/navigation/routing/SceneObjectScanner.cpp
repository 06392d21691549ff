/*
 * Splits a screen URL into names at construction and looks up their objects on demand, keeping
 * what it finds. Views depends on the canvas, and the canvas on the loaded scene.
 */
#include "ui/navigation/routing/SceneObjectScanner.h"

#include "engine/geometry/Canvas.h"
#include "engine/objects/Scenes.h"

namespace Vexlin {

SceneObjectScanner::SceneObjectScanner(UrlBuilderPtr urlBuilder) : url(std::move(urlBuilder)) {
    // "/A/B/C/D" gives scene A, canvas B and views C and D. With the leading slash left in, the
    // first component would be empty and the rest would shift.
    const QString text = url->Url();
    uriComponents =
        text.mid(text.startsWith(UrlBuilder::ForwardSlash) ? 1 : 0).split(UrlBuilder::ForwardSlash);
}

Ref<SceneObject> SceneObjectScanner::GetCanvas() {
    const Ref<Scene> scene = Scenes::Find(SceneName());
    if (canvas || !scene) {
        return canvas;
    }
    for (const Ref<SceneObject>& root : scene->Roots()) {
        if (root->Name() == uriComponents.value(UriComponent::Canvas) && root->GetComponent<Canvas>()) {
            return canvas = root;
        }
    }
    return nullptr;
}

QList<Ref<SceneObject>> SceneObjectScanner::Views() {
    // An empty result is not final: a call made before the scene is loaded finds nothing, and the
    // next one searches again.
    if (views.isEmpty() && GetCanvas()) {
        BuildViewsList();
    }
    return views;
}

void SceneObjectScanner::BuildViewsList() {
    for (const QString& name : uriComponents.mid(UriComponent::View)) {
        if (const Ref<SceneObject> view = canvas->FindDescendant(name)) {
            views.append(view);
        }
    }
}

} // namespace Vexlin
