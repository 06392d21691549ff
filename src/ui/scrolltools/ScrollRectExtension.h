#pragma once

#include "engine/animation/Ease.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

class ScrollRect;

/// Brings an element into view, at once or with an eased scroll: a guide uses it to show what it points at.
class ScrollRectExtension : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Ref<ScrollRect>& sr, const Ref<ScrollRect>& hsr, const Ref<RectTransform>& target,
                    float time);
    void JumpToPosition();
    /// Level 1 shows the target, level 0 the content's origin.
    void ScrollToPosition(float targetLevel);

private:
    void FindScrollRect();
    void MeasureTarget(const Ref<ScrollRect>& sr, const Ref<RectTransform>& target);
    bool IsWorthMoving(const Ref<ScrollRect>& sr) const;
    void Jump(const Ref<ScrollRect>& sr);
    Routine Scroll(Ref<ScrollRect> sr, float targetLevel);
    void MoveContent(const Ref<ScrollRect>& sr, float atLevel) const;

    /// The nearest around the extension when left out.
    AUTHORED_REF(ScrollRect, scrollRect);
    AUTHORED_REF(RectTransform, targetElement);
    AUTHORED_REF(ScrollRect, HorizScrollRect);
    AUTHORED_REF(RectTransform, horizontalTargetElement);
    /// Its size is added as a margin.
    AUTHORED_REF(RectTransform, bufferElement);
    /// Seconds for a whole level of scrolling.
    AUTHORED(float, transitionTime, 0);
    AUTHORED(Vexlin::Ease::Type, ease, Ease::Type::Linear);

    Routine ScrollCoroutine;
    Vector2 targetPosition;
    Vector2 targetOffset;
    Vector2 contentPanelPosition;
    /// The content's anchored position that shows the target.
    Vector2 destinationPosition;
    Rect windowSize;
    float scrollMinimumDistance = 10;
    float level = 0;
    float maximumPos = 0;
};

} // namespace Vexlin
