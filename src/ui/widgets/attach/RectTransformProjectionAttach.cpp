/*
 * Copies one transform's position to another on the followed axes, and does so again once the
 * source has drifted far enough.
 */
#include "ui/widgets/attach/RectTransformProjectionAttach.h"

namespace Vexlin {

namespace {

constexpr float DriftTolerance = 0.02F;

} // namespace

void RectTransformProjectionAttach::Update() {
    // Drift counts from the last copy, so two steps of 0.015 add up to 0.03 and trigger one.
    const Vector2 drift = attachTransform->Position() - cachedPosition;
    if (std::ranges::any_of(
            BothAxes, [&](Axis axis) { return Follows(axis) && std::abs(drift[axis]) >= DriftTolerance; })) {
        Refresh();
    }
}

void RectTransformProjectionAttach::Refresh() {
    cachedPosition = attachTransform->Position();
    const Vector2 own = rectTransform->Position();
    rectTransform->SetPosition({followX ? cachedPosition.x : own.x, followY ? cachedPosition.y : own.y});
}

} // namespace Vexlin
