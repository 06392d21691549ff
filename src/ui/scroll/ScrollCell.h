#pragma once

#include "engine/geometry/UiElement.h"
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin {

/// One row or slot of a scroll view. What it shows is its owner's business.
class ScrollCell : public UiElement {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using UiElement::UiElement;
};

/// A cell that can cover itself with a loading overlay while its owner fetches what it shows.
class LoadableScrollCell : public ScrollCell {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ScrollCell::ScrollCell;

    void ShowLoading() {
        if (loadingScreen) {
            loadingScreen->ShowDefault(true);
        }
    }

    void HideLoading() {
        if (loadingScreen) {
            loadingScreen->Hide();
        }
    }

private:
    AUTHORED_REF(LoadingScreenController, loadingScreen);
};

/// The items that have cells, from `First` to `Last`; each view says whether `Last` has one itself.
struct ItemIndexRange {
    int First = 0;
    int Last = 0;
};

/// What every scroll view tells the owner of its cells.
template <class Cell>
class IBaseScrollView {
public:
    /// A cell now shows the item at an index; `CellActivated` comes first.
    Event<Ref<Cell>, int> CellAdded;
    /// A cell no longer shows the item at an index; `CellDeactivated` comes first.
    Event<Ref<Cell>, int> CellRemoved;
    Event<Ref<Cell>, int> CellActivated;
    Event<Ref<Cell>, int> CellDeactivated;

    /// Whether the user is dragging the view with the primary button.
    virtual bool Dragging() const = 0;

protected:
    ~IBaseScrollView() = default;
};

} // namespace Vexlin
