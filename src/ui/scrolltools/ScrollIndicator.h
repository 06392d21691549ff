#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

class ScrollRect;

/// Shows arrows or fades on each side of a scroll rect beyond which more content lies.
class ScrollIndicator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Content must reach this far past an edge before its side shows.
    static constexpr float Padding = 2;

    void Evaluate();

protected:
    void Awake() override;

private:
    Routine EvaluateAtEndOfFrame();
    static void Show(const QList<Ref<SceneObject>>& objects, bool shown);

    AUTHORED_EXPECTED(ScrollRect, scrollView);
    /// The scroll rect's viewport unless set.
    AUTHORED_REF(RectTransform, viewportOverride);
    AUTHORED_LIST(SceneObject, up);
    AUTHORED_LIST(SceneObject, down);
    AUTHORED_LIST(SceneObject, left);
    AUTHORED_LIST(SceneObject, right);

    Ref<RectTransform> viewport;
};

} // namespace Vexlin
