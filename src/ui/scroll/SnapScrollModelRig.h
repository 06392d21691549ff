#pragma once

#include "engine/events/OwnedCallback.h"
#include "engine/objects/Component.h"

#include <functional>
#include <map>

namespace Vexlin {

class GameObjectPool;
class SnapScrollCell;
class SnapScrollView;

/// Keeps a point in space for each item that a carousel shows, and moves, pushes back and turns the points as
/// the carousel scrolls, so that the card models hung on them follow the flat strip.
class SnapScrollModelRig : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using PointCallback = OwnedCallback<const Ref<SceneObject>&, int>;

    PointCallback AttachPointAdded;
    PointCallback AttachPointRemoved;
    PointCallback AttachPointSelected;
    PointCallback AttachPointDeselected;
    /// The position is normalised.
    OwnedCallback<float, int> ScrolledEvent;

    int MaxVisibleItemCount() const;
    Ref<SceneObject> GetAttachObjectAtIndex(int index) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCellAdded(const Ref<SnapScrollCell>& cell, int index);
    void OnCellRemoved(const Ref<SnapScrollCell>& cell, int index);
    void OnCellSelected(const Ref<SnapScrollCell>& cell, int index, int displayIndex);
    void OnCellDeselected(const Ref<SnapScrollCell>& cell, int index, int displayIndex);
    void OnScrolled(float normalizedPosition, int index);
    void PlacePoints();
    bool HasFewerPointsThanCells() const;

    AUTHORED_REF(SnapScrollView, snapScrollView);
    AUTHORED_REQUIRED(GameObjectPool, attachPointPool);
    AUTHORED_REF(SceneObject, root);
    /// Sideways between neighbouring points.
    AUTHORED(float, spacing, 0);
    /// Points move back by this times the square of their offset.
    AUTHORED(float, backstep, 0);
    /// Degrees about the vertical axis per item of offset.
    AUTHORED(float, rotateAngle, 0);

    std::map<int, Ref<SceneObject>> attachObjects;
    /// How many cells show each item: with few items, several cells share one, and its point stays while any
    /// of them does.
    std::map<int, int> showingCells;
};

} // namespace Vexlin
