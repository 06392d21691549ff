#pragma once

#include "engine/geometry/Rect.h"
#include "ui/popups/tooltips/TooltipPanel.h"

namespace Vexlin {

class PointerEventMediator;
class RectTransform;
class RectTransformAttach;

/// A tooltip that points at one element of the screen: every frame it follows the element, puts its body on
/// the side with the most room (or at a fixed place), turns its tail towards it, and can add an arrow, dim
/// everything around it, block other touches and hand the touches on the element to a handler.
class TrackerTooltipPanel : public TooltipPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using TooltipPanel::Show;

    using Location = RectLocation::Type;

    void Show(const TooltipData& data, TooltipDisplaySettings* displaySettings,
              TrackerTooltipData* trackedData);
    void Hide() override;
    void UpdateTracker(bool force);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool ShowPanel() const { return HasBlocks() || IsCloseButtonActive(); }
    Rect LocalRectOf(const Ref<RectTransform>& target) const;
    void ChooseSide(const Rect& target, const Rect& bounds);
    float GapFor(Location attach, Location offset, Axis axis) const;
    void SetTail(Location offset, Location attach) const;

    AUTHORED_REQUIRED(RectTransform, panel);
    AUTHORED(float, panelOffset, 24);
    AUTHORED_REQUIRED(RectTransform, panelTail);
    AUTHORED_REQUIRED(RectTransform, tailRotationRoot);
    AUTHORED_REQUIRED(RectTransformAttach, arrowAttach);
    AUTHORED_LIST(RectTransformAttach, scrims);
    AUTHORED_REQUIRED(SceneObject, inputBlocker);
    AUTHORED_REQUIRED(PointerEventMediator, pointerEventMediator);
    AUTHORED_REF(RectTransform, parent);
    AUTHORED_REF(RectTransform, viewport);

    Ref<TrackerTooltipData> trackedData;
    std::optional<std::pair<Location, Location>> cachedLocations;
    RectTransformAttach* panelAttach = nullptr;
    RectTransformAttach* pointerEventAttach = nullptr;
};

} // namespace Vexlin
