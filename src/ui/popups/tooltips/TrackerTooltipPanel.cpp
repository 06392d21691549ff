/*
 * Keeps a tooltip body, its tail, an arrow, scrims and a touch area lined up with a tracked
 * element. Show lets the base panel build the content, switches the optional parts on or off and
 * forces a first layout; LateUpdate then repeats the layout each frame. Rectangles are measured in
 * the local space of parent, so that target and bounds can be compared. Awake must have run before
 * Show, because it creates the attach helpers that Show uses.
 */
#include "ui/popups/tooltips/TrackerTooltipPanel.h"

#include "engine/events/EngineLog.h"
#include "engine/geometry/RectTransform.h"
#include "ui/utility/RectTransformExtensions.h"
#include "ui/widgets/attach/RectTransformAttach.h"
#include "ui/widgets/pointer/PointerEventMediator.h"

namespace Vexlin {
namespace {

using Location = RectLocation::Type;

// Relies on locations being numbered row by row, three to a row, from the upper left: value 5
// gives column 2 and row 1.
int ColumnOf(Location location) {
    return static_cast<int>(location) % 3;
}

int RowOf(Location location) {
    return static_cast<int>(location) / 3;
}

/// The tail's pivot and its turn in degrees, counter-clockwise, for a body placed at `offset` of itself.
std::pair<Location, float> TailFor(Location offset, Location attach) {
    // An unturned tail points up. The pivot is the tail's side facing the body, so for a body
    // whose upper centre meets the target, the tail's lower centre sits on that edge and the tail
    // sticks out above it.
    switch (offset) {
    case Location::UpperCenter:
        return {Location::LowerCenter, 0};
    case Location::MiddleCenter:
    case Location::LowerCenter:
        return {Location::UpperCenter, 180};
    case Location::MiddleLeft:
        return {Location::MiddleRight, 90};
    case Location::MiddleRight:
        return {Location::MiddleLeft, -90};
    default:
        break;
    }
    // A corner: the tail leaves the body upwards or downwards when the target lies above or below it, and
    // sideways otherwise.
    const bool vertical = ColumnOf(attach) == 1 || ColumnOf(attach) == ColumnOf(offset);
    const bool upper = RowOf(offset) == 0;
    const bool left = ColumnOf(offset) == 0;
    // Take an offset of UpperLeft. Attached to LowerLeft, the body hangs below the target and its
    // tail points up from a LowerLeft pivot. Attached to UpperRight, the body stands beside the
    // target and its tail points left, with an UpperRight pivot and a turn of 90.
    if (vertical) {
        const Location pivot = upper ? (left ? Location::LowerLeft : Location::LowerRight)
                                     : (left ? Location::UpperLeft : Location::UpperRight);
        return {pivot, upper ? 0.0F : 180.0F};
    }
    const Location pivot = upper ? (left ? Location::UpperRight : Location::UpperLeft)
                                 : (left ? Location::LowerRight : Location::LowerLeft);
    return {pivot, left ? 90.0F : -90.0F};
}

} // namespace

void TrackerTooltipPanel::Show(const TooltipData& data, TooltipDisplaySettings* displaySettings,
                               TrackerTooltipData* tracked) {
    // Checked before anything changes, so a call without tracked data leaves the panel as it was.
    if (!tracked) {
        EngineLog::Warning("Cannot show tracker tooltip with tracked data!");
        return;
    }
    // Has to come before ShowPanel is asked, since it sets the block area and close button state
    // that ShowPanel reads. It may also call OnShowComplete, at which point trackedData does not
    // yet hold the new value.
    TooltipPanel::Show(data, displaySettings);
    trackedData = tracked;
    panelAttach->SetElement(panel.GetRef());
    // With automatic placement, ChooseSide sets the side during UpdateTracker instead.
    if (!tracked->autoPosition) {
        panelAttach->SetPlacement(tracked->attachLocation, tracked->offsetLocation, Vector2(tracked->offset));
    }
    const bool body = !tracked->scrimOnly && ShowPanel();
    panel->Object()->SetActive(body);
    panelTail->Object()->SetActive(body && tracked->showTail);
    if (arrowAttach->Element()) {
        arrowAttach->Element()->Object()->SetActive(tracked->showArrow);
    }
    for (const Ref<RectTransformAttach>& scrim : scrims) {
        if (scrim->Element()) {
            scrim->Element()->Object()->SetActive(tracked->showScrim);
        }
    }
    inputBlocker->SetActive(tracked->blockInput);
    const bool forwards = static_cast<bool>(tracked->pointerEventHandler);
    pointerEventAttach->SetElement(forwards ? RectTransform::Of(pointerEventMediator->Object()) : nullptr);
    pointerEventMediator->Init(tracked->pointerEventHandler.GetRef(), tracked->enablePointerDrag);
    pointerEventMediator->Object()->SetActive(forwards);
    // Forced, because the cached placement outlives a Hide and could match the new one, which
    // would leave the tail unset.
    UpdateTracker(true);
}

void TrackerTooltipPanel::Hide() {
    // From here on UpdateTracker returns at once, so a late frame cannot move the parts of a
    // closed tooltip.
    trackedData = nullptr;
    pointerEventMediator->Reset();
    TooltipPanel::Hide();
}

void TrackerTooltipPanel::UpdateTracker(bool force) {
    if (!trackedData || !trackedData->rectTransform || !parent) {
        return;
    }
    const Rect target = LocalRectOf(RectTransform::Of(trackedData->rectTransform.GetRef()));
    // Without a viewport the whole parent rectangle limits the body.
    const Rect bounds = viewport ? LocalRectOf(viewport.GetRef()) : parent->GetRect();
    pointerEventAttach->Attach(target);
    if (trackedData->showScrim) {
        for (const Ref<RectTransformAttach>& scrim : scrims) {
            scrim->Attach(target);
        }
    }
    if (trackedData->showArrow) {
        arrowAttach->Attach(target);
    }
    if (!trackedData->scrimOnly && ShowPanel()) {
        if (trackedData->autoPosition) {
            ChooseSide(target, bounds);
        }
        panelAttach->Attach(target, bounds);
        const std::pair placement{panelAttach->AttachLocation(), panelAttach->OffsetLocation()};
        // The tail is turned only when forced or when the body changes side. An empty cache
        // differs from any placement, so the first pass counts as a change.
        if (trackedData->showTail && (force || cachedLocations != placement)) {
            SetTail(placement.second, placement.first);
        }
    }
    cachedLocations = std::pair{panelAttach->AttachLocation(), panelAttach->OffsetLocation()};
}

void TrackerTooltipPanel::Awake() {
    TooltipPanel::Awake();
    panelAttach = new RectTransformAttach();
    panelAttach->setParent(this);
    pointerEventAttach = new RectTransformAttach();
    pointerEventAttach->setParent(this);
    // Centre on centre with both sizes matched makes the touch area cover the target exactly.
    pointerEventAttach->SetPlacement(Location::MiddleCenter, Location::MiddleCenter, {});
    pointerEventAttach->SetSizeMatching(true, true);
}

void TrackerTooltipPanel::LateUpdate() {
    // The base may close the tooltip here; if that leads to Hide, trackedData is null and the next
    // call does nothing.
    TooltipPanel::LateUpdate();
    UpdateTracker(false);
}

Rect TrackerTooltipPanel::LocalRectOf(const Ref<RectTransform>& target) const {
    return RectTransformExtensions::GetLocalCorners(parent.GetRef(), target);
}

// Prefers a side where the body's width fits, and otherwise goes above or below without testing
// the height. With bounds from 0 to 1000, a target from 100 to 200 and gaps of 24, there is room
// for 776 on the right and 76 on the left: a body 300 wide goes right, one 800 wide goes above or
// below. Ties go right and above.
void TrackerTooltipPanel::ChooseSide(const Rect& target, const Rect& bounds) {
    const float rightGap = GapFor(Location::MiddleRight, Location::MiddleLeft, Axis::Horizontal);
    const float leftGap = GapFor(Location::MiddleLeft, Location::MiddleRight, Axis::Horizontal);
    const float roomRight = bounds.XMax() - target.XMax() - rightGap;
    const float roomLeft = target.x - bounds.x - leftGap;
    const float width = panel->Width();
    if (std::max(roomRight, roomLeft) >= width) {
        if (roomRight >= roomLeft) {
            panelAttach->SetPlacement(Location::MiddleRight, Location::MiddleLeft, {rightGap, 0});
        } else {
            panelAttach->SetPlacement(Location::MiddleLeft, Location::MiddleRight, {leftGap, 0});
        }
        return;
    }
    const float aboveGap = GapFor(Location::UpperCenter, Location::LowerCenter, Axis::Vertical);
    const float belowGap = GapFor(Location::LowerCenter, Location::UpperCenter, Axis::Vertical);
    const float roomAbove = bounds.YMax() - target.YMax() - aboveGap;
    const float roomBelow = target.y - bounds.y - belowGap;
    if (roomAbove >= roomBelow) {
        panelAttach->SetPlacement(Location::UpperCenter, Location::LowerCenter, {0, aboveGap});
    } else {
        panelAttach->SetPlacement(Location::LowerCenter, Location::UpperCenter, {0, belowGap});
    }
}

// The arrow counts only if it is shown at the very placement being tested. With a panelOffset of
// 24, an arrow offset of 10 and an arrow width of 40, the horizontal gap is 74.
float TrackerTooltipPanel::GapFor(Location attach, Location offset, Axis axis) const {
    float gap = panelOffset;
    const bool arrowThere = trackedData && trackedData->showArrow && arrowAttach->Element() &&
                            arrowAttach->AttachLocation() == attach &&
                            arrowAttach->OffsetLocation() == offset;
    if (arrowThere) {
        const Ref<RectTransform> arrow = arrowAttach->Element();
        gap += axis == Axis::Horizontal ? arrowAttach->Offset().x + arrow->Width()
                                        : arrowAttach->Offset().y + arrow->Height();
    }
    return gap;
}

void TrackerTooltipPanel::SetTail(Location offset, Location attach) const {
    const auto [pivot, angle] = TailFor(offset, attach);
    RectTransformExtensions::SetAnchorLocation(panelTail.GetRef(), offset);
    RectTransformExtensions::SetPivotLocation(panelTail.GetRef(), pivot);
    // A zero position puts the tail's pivot right on the anchor point chosen above.
    panelTail->SetAnchoredPosition(Vector2());
    tailRotationRoot->SetRotation(angle);
}

} // namespace Vexlin
