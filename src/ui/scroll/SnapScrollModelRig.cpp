/*
 * Mirrors the items that a carousel shows as pooled points in space. `CellAdded` and `CellRemoved`
 * decide which points exist, counted per item in `showingCells`; the selection and scroll events
 * only announce and move them. Placement goes through `PlacePoints`, which works each point out
 * afresh from the carousel's current item and scroll position, so it can be repeated at any time
 * without drift.
 */
#include "ui/scroll/SnapScrollModelRig.h"

#include "engine/space/Transform.h"
#include "ui/pools/GameObjectPool.h"
#include "ui/scroll/SnapScrollView.h"

namespace Vexlin {

void SnapScrollModelRig::Awake() {
    if (!snapScrollView) {
        return;
    }
    snapScrollView->CellAdded.Add(this, &SnapScrollModelRig::OnCellAdded);
    snapScrollView->CellRemoved.Add(this, &SnapScrollModelRig::OnCellRemoved);
    snapScrollView->CellSelected.Add(this, &SnapScrollModelRig::OnCellSelected);
    snapScrollView->CellDeselected.Add(this, &SnapScrollModelRig::OnCellDeselected);
    snapScrollView->ScrolledEvent.Add(
        this,
        [this](float position, int index, SnapScrollView::TransitionType) { OnScrolled(position, index); });
}

void SnapScrollModelRig::OnDestroy() {
    AttachPointAdded = {};
    AttachPointRemoved = {};
    AttachPointSelected = {};
    AttachPointDeselected = {};
    ScrolledEvent = {};
}

int SnapScrollModelRig::MaxVisibleItemCount() const {
    return 2 * std::max(snapScrollView ? snapScrollView->OutsideCellCount() : 0, 0) + 1;
}

Ref<SceneObject> SnapScrollModelRig::GetAttachObjectAtIndex(int index) const {
    const auto found = attachObjects.find(index);
    return found == attachObjects.end() ? Ref<SceneObject>() : found->second;
}

void SnapScrollModelRig::OnCellAdded(const Ref<SnapScrollCell>&, int index) {
    ++showingCells[index];
    Ref<SceneObject> point = GetAttachObjectAtIndex(index);
    if (!point) {
        point = attachPointPool->GetGameObject(root ? root.GetRef() : Object());
        point->SetName(QString("Attach%1").arg(index));
        attachObjects[index] = point;
    }
    // Raised for each cell that takes the item, so the owner can hear of the same point more than
    // once.
    if (point && AttachPointAdded) {
        AttachPointAdded(point, index);
    }
    PlacePoints();
}

void SnapScrollModelRig::OnCellRemoved(const Ref<SnapScrollCell>&, int index) {
    // With 3 items in 5 places an item can have two cells; the first removal lowers its count from
    // 2 to 1 and the point stays.
    if (const auto shown = showingCells.find(index); shown != showingCells.end() && --shown->second > 0) {
        return;
    }
    showingCells.erase(index);
    const Ref<SceneObject> point = GetAttachObjectAtIndex(index);
    if (!point) {
        return;
    }
    // The owner hears of it before the point goes back to the pool, while the point still belongs
    // to this item.
    if (AttachPointRemoved) {
        AttachPointRemoved(point, index);
    }
    attachPointPool->ReturnToPool(point);
    attachObjects.erase(index);
}

bool SnapScrollModelRig::HasFewerPointsThanCells() const {
    return snapScrollView && int(attachObjects.size()) < snapScrollView->CellCount();
}

void SnapScrollModelRig::OnCellSelected(const Ref<SnapScrollCell>&, int index, int) {
    // When cells share items, the centre can move on without a new point, so selection has to
    // place the points as well.
    if (HasFewerPointsThanCells()) {
        PlacePoints();
    }
    if (const Ref<SceneObject> point = GetAttachObjectAtIndex(index); point && AttachPointSelected) {
        AttachPointSelected(point, index);
    }
}

void SnapScrollModelRig::OnCellDeselected(const Ref<SnapScrollCell>&, int index, int) {
    if (const Ref<SceneObject> point = GetAttachObjectAtIndex(index); point && AttachPointDeselected) {
        AttachPointDeselected(point, index);
    }
    if (HasFewerPointsThanCells()) {
        PlacePoints();
    }
}

void SnapScrollModelRig::OnScrolled(float normalizedPosition, int index) {
    if (!snapScrollView || !snapScrollView->IsEnabled()) {
        return;
    }
    PlacePoints();
    if (ScrolledEvent) {
        ScrolledEvent(normalizedPosition, index);
    }
}

void SnapScrollModelRig::PlacePoints() {
    if (!snapScrollView) {
        return;
    }
    float position = snapScrollView->GetCurrentNormalizedPosition();
    // A position that is not finite counts as centred, or it would spread into every point's
    // transform.
    position = std::isfinite(position) ? position : 0;
    const int current = snapScrollView->CurrentIndex();
    for (const auto& [item, point] : attachObjects) {
        if (!point) {
            continue;
        }
        // With 10 items, item 9 centred and 2 cells on each side, item 0 is at offset -9, beyond
        // the strip; searching forward finds it one step on, at 1.
        int offset = item - current;
        if (std::abs(offset) > snapScrollView->OutsideCellCount()) {
            // A neighbour across the wrap: the short way round.
            offset = snapScrollView->GetOffsetBetweenIndexes(
                current, item, offset < 0 ? OffsetDirection::Forward : OffsetDirection::Backwards);
        }
        // At a position of 0.25 the next item is 0.75 from the centre: with a spacing of 4 it
        // stands at 3, turned by 0.75 of `rotateAngle`.
        const float fromCentre = float(offset) - position;
        const Ref<Transform> transform = Transform::Of(point);
        const Vector3 place = transform->LocalPosition();
        transform->SetLocalPosition({fromCentre * spacing, place.y, backstep * fromCentre * fromCentre});
        transform->SetLocalRotation(Quaternion::AngleAxis(fromCentre * rotateAngle, Vector3::Up()));
    }
}

} // namespace Vexlin
