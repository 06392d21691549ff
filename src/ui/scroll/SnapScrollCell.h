#pragma once

#include "ui/scroll/ScrollCell.h"

#include <optional>

namespace Vexlin {

class Canvas;
class TouchShield;

/// One cell of a carousel's ring: the item it shows, whether it is the centred one, a shield that turns a tap
/// on a side cell into a request to centre it, and a point where followers attach.
class SnapScrollCell : public LoadableScrollCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    using LoadableScrollCell::LoadableScrollCell;

    Event<Ref<SnapScrollCell>, int, int> CellSelected;
    Event<Ref<SnapScrollCell>, int, int> CellDeselected;
    Event<Ref<SnapScrollCell>, int> CellAdded;
    Event<Ref<SnapScrollCell>, int> CellRemoved;
    Event<Ref<SnapScrollCell>, int> CellActivated;
    Event<Ref<SnapScrollCell>, int> CellDeactivated;
    Event<Ref<SnapScrollCell>, int> UnselectedCellClicked;

    std::optional<int> Index() const { return index; }
    std::optional<int> DisplayIndex() const { return displayIndex; }
    bool IsSelected() const { return selected; }

    /// Gives the cell an item, or none, and a selected state, raising what changed.
    void SetState(bool isSelected, std::optional<int> itemIndex, std::optional<int> itemDisplayedIndex,
                  bool alwaysInteractable);

    /// Parents the object to the attach point, keeping its local placement.
    void AttachObject(const Ref<SceneObject>& object);
    Ref<RectTransform> GetAttachPoint() const;
    /// Switches the canvas when one is set, else the cell's object.
    void SetVisible(bool visible);

    /// The cell's distance from the centre along the scroll axis, whenever the view places a side cell.
    virtual void SetCellAppearance(float position) {}
    virtual void SetIsDisabled(bool state) {}

Q_SIGNALS:
    void selectedChanged();

protected:
    void Awake() override;

private:
    AUTHORED_REF(RectTransform, attach);
    AUTHORED_REF(Canvas, canvas);
    AUTHORED_REF(TouchShield, touchShield);

    bool selected = false;
    std::optional<int> index;
    std::optional<int> displayIndex;
};

} // namespace Vexlin
