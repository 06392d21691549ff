#pragma once

#include "engine/objects/Component.h"
#include "ui/scroll/ScrollCell.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin {

class AutoScrollView;
class RecycleScrollView;

/// Lets a screen drive whichever of the three scroll views its object carries through one set of operations,
/// with the item count held here. It wakes before the owner's first `Init`, so that a carousel's cells take
/// its handlers over.
class ScrollViewController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Mode { Auto, Recycle, Snap };
    Q_ENUM(Mode)

    Event<Ref<ScrollCell>, int> CellAdded;
    Event<Ref<ScrollCell>, int> CellRemoved;
    /// From the auto-scroll view: the normalized position.
    Event<float> Scrolled;
    Event<float, int, SnapScrollView::TransitionType> SnapScrollScrolled;

    /// A carousel if one is set, else a recycling list, else an auto-scroll view; none is a failure.
    Mode GetMode() const;
    int CurrentIndex() const;
    QList<Ref<ScrollCell>> GetCells() const;
    /// The carousel, when one is set.
    Ref<SnapScrollView> SnapView() const { return snapScrollView.GetRef(); }

    void Init(int numItems, int startIndex, float startingPosition, bool maintainPosition);
    void Clear();

protected:
    void Awake() override;

private:
    template <class Cell>
    void Forward(IBaseScrollView<Cell>& view);

    AUTHORED_REF(AutoScrollView, autoScrollView);
    AUTHORED_REF(RecycleScrollView, recycleScrollView);
    AUTHORED_REF(SnapScrollView, snapScrollView);

    int numItems = 0;
};

} // namespace Vexlin
