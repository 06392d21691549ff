#pragma once

#include "ui/scroll/ScrollCell.h"

#include <limits>

namespace Vexlin {

class Animator;

/// A pooled cell of an auto-scroll list or grid: it knows which item it shows and can play a highlight.
class AutoScrollCell : public LoadableScrollCell {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The index of a cell that shows nothing.
    static constexpr int NoItem = std::numeric_limits<int>::min();
    static constexpr auto HighlightAnimName = "Highlight";

    using LoadableScrollCell::LoadableScrollCell;

    Event<Ref<AutoScrollCell>, int> CellAdded;
    Event<Ref<AutoScrollCell>, int> CellRemoved;

    int Index() const { return index; }
    /// Shows or hides the cell and, when the item changes, reports the old one gone and the new one come.
    void SetState(bool active, int itemIndex);
    /// Parents the object to the attach point, keeping its local placement rather than its place on screen.
    void AttachObject(const Ref<SceneObject>& object);
    Ref<RectTransform> GetAttachPoint() const;
    void Highlight();

private:
    AUTHORED_REF(RectTransform, attach);
    AUTHORED_REF(Animator, highlightAnimator);

    int index = NoItem;
};

} // namespace Vexlin
