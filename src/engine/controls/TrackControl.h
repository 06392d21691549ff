#pragma once

#include "engine/controls/Selectable.h"

namespace Vexlin {

/// What a slider and a scroll bar share: a handle that is dragged along the control. Values grow to the right
/// or upwards.
class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Selectable::Selectable;

    OBSERVABLE(Qt::Orientation, orientation, Orientation, Qt::Horizontal);

    /// Raised for changes by code too.
    Event<float> ValueChanged;

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    /// The pointer came down, this far from the start of the track.
    virtual void Grab(float place) {}
    virtual void MoveHandleTo(float place) = 0;

    float TrackLength() const;

private:
    Axis TrackAxis() const;
    float PlaceOf(const PointerEventData& event);
};

} // namespace Vexlin
