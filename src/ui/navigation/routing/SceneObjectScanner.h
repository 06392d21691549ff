#pragma once

#include "ui/navigation/UrlBuilder.h"

namespace Vexlin {

/// Finds the objects that a screen URL names, once its scene is loaded.
class SceneObjectScanner {
public:
    explicit SceneObjectScanner(UrlBuilderPtr urlBuilder);

    UrlBuilderPtr Url() const { return url; }
    QString SceneName() const { return uriComponents.value(UriComponent::Scene); }
    Ref<SceneObject> GetCanvas();

    /// For each component after the canvas, the first object of that name below the canvas. The last is the
    /// screen's own object.
    QList<Ref<SceneObject>> Views();
    Ref<SceneObject> GetView(int index) { return Views().value(index); }

private:
    struct UriComponent {
        enum { Scene, Canvas, View, SubView };
    };

    void BuildViewsList();

    UrlBuilderPtr url;
    QStringList uriComponents;
    Ref<SceneObject> canvas;
    QList<Ref<SceneObject>> views;
};

} // namespace Vexlin
