#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

class LayoutGroup;
class TransitionLayoutContainer;

/// Shows one existing page of a popup, moved in from wherever it lives, with a named transition, and hands it
/// back where it came from.
class PrefabContainer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Hosts the page and shows it; a show returns before its transition has ended.
    Task<> ShowAsync(Ref<RectTransform> page, QString animationName);
    /// A hide ends once its transition has, or at once when there is none to play.
    Task<> SetVisibleAsync(bool visible, QString animName);
    /// Puts the page back under the parent it came from, inactive.
    void Reset();
    void SetVisible(bool visible);

    Ref<LayoutGroup> GetLayoutGroup() const;

private:
    /// Plays the transitions; without it pages come and go at once.
    AUTHORED_REF(TransitionLayoutContainer, layoutContainer);
    AUTHORED_EXPECTED(SceneObject, root);
    AUTHORED_REQUIRED(LayoutGroup, layoutGroup);

    Ref<RectTransform> rectTransform;
    Ref<RectTransform> rectTransformParent;
};

} // namespace Vexlin
