#include "ui/scroll/WheelPicker.h"

#include "engine/geometry/Maths.h"
#include "engine/geometry/RectTransform.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

#include <algorithm>
#include <cmath>

namespace Vexlin {
namespace {

/// Rows this near the centre are drawn whole.
constexpr float CentreZone = 5;
/// A release after a drag shorter than this snaps at once.
constexpr float ShortDrag = 10;
/// The wheel rests within this many snap thresholds of the centre.
constexpr float RestThresholds = 5;

} // namespace

// ---- The row
// ------------------------------------------------------------------------------------------------

void WheelPickerCell::Awake() {
    SnapScrollCell::Awake();
    wheelHeight = viewport ? viewport->Size().y : 0;
    defaultColor = text ? text->GetColor() : Color::White();
    activeColor = defaultColor;
}

void WheelPickerCell::OnEnable() {
    SnapScrollCell::OnEnable();
    SetCellAppearance(GetRectTransform()->AnchoredPosition().y);
}

void WheelPickerCell::SetIsDisabled(bool state) {
    isDisabled = state;
    activeColor = isDisabled ? Color(disabledGray) : Color(defaultColor);
}

void WheelPickerCell::SetCellAppearance(float position) {
    if (wheelHeight == 0 && viewport) {
        // The drum may not have been laid out yet when the row woke.
        wheelHeight = viewport->Size().y;
    }
    if (!IsActive() || wheelHeight == 0 || !text) {
        return;
    }
    const float fade =
        std::abs(position) <= CentreZone ? 0 : fadeFactor * std::abs(position / (wheelHeight / 2));
    const Ref<RectTransform> rect = RectTransform::Of(text);
    rect->SetLocalScale(Vector2(1, 1 - fade));
    activeColor = activeColor.WithAlpha(1 - fade);
    text->SetColor(activeColor);
    // Rows moving away are pulled towards the centre line.
    rect->SetAnchoredPosition(Vector2(0, -0.5F * fade * fade * position));
}

// ---- The wheel
// ------------------------------------------------------------------------------------------------

WheelPickerScrollView::WheelPickerScrollView(QQuickItem* parent) : SnapScrollView(parent) {
    SetDirection(ScrollDirection::Vertical);
}

void WheelPickerScrollView::DrawCurrentCell(float position) {
    if (const Ref<SnapScrollCell> current = CurrentCell()) {
        current->SetCellAppearance(position);
    }
}

void WheelPickerScrollView::Update() {
    const float frame = Clock::DeltaTime();
    if (dragState == DragState::Snapping) {
        float position = Maths::SmoothDamp(CentrePosition(), 0, dampVelocity, SnapTime(), frame);
        DrawCurrentCell(position);
        if (std::abs(position) < RestThresholds * snapThreshold) {
            dragState = DragState::Idle;
            position = 0;
        }
        SetCentrePosition(position);
        UpdateCells(TransitionType::Snapping);
    } else if (dragState == DragState::Released) {
        if (std::abs(cachedDelta.y) < ShortDrag) {
            dragState = DragState::Snapping;
            return;
        }
        const float step = std::clamp(momentum * InertiaRate() * frame, -maxSpinSpeed, maxSpinSpeed);
        MoveCells(step, true);
        if (std::abs(step) < snapThreshold) {
            dragState = DragState::Snapping;
        }
    }
}

bool WheelPickerScrollView::MoveCells(float distance, bool checkMomentumIndexChange) {
    const bool changed = SnapScrollView::MoveCells(distance, checkMomentumIndexChange);
    DrawCurrentCell(CentrePosition());
    return changed;
}

void WheelPickerScrollView::UpdateCells(TransitionType transitionType) {
    if (const Ref<SnapScrollCell> current = CurrentCell()) {
        cellHeight = current->GetRectTransform()->Size().y;
    }
    SnapScrollView::UpdateCells(transitionType);
    // The base places only the rows around the centre; the centre row may still wear the look of wherever it
    // stood before, so it is drawn for where it stands now.
    DrawCurrentCell(CentrePosition());
}

void WheelPickerScrollView::SetCellPosition(const Ref<SnapScrollCell>& cell, float /*distFromCurrent*/,
                                            int offset) {
    cellSpacing = cellHeight;
    SnapScrollView::SetCellPosition(cell, cellHeight * static_cast<float>(offset), offset);
}

} // namespace Vexlin
