/*
 * Builds a sampled curve, moves an object along it, and places objects by a 3D box. Spline keeps
 * points and distances as parallel lists, filled together by UpdateSpline and searched by
 * GetPoint, so the curve has to be built before it can give positions. ParticleSplineFollower
 * builds it at the start of a journey and then asks it once a frame. MeshTracker and BoundsScaler
 * do not use the curve: one projects a box's corners onto a rectangle, the other fits its object
 * to a box when called.
 */
#include "ui/art/Spline.h"

#include "engine/geometry/Random.h"
#include "engine/geometry/RectTransform.h"
#include "engine/space/BoxCollider.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/utility/TransformExtensions.h"

#include <algorithm>

namespace Vexlin {
namespace {

// Without a Transform this is the rectangle's local position, so such control objects need a
// common parent for their points to fit together. PlaceAt makes the same choice when writing.
Vector3 WorldPosition(const Ref<SceneObject>& object) {
    if (const Ref<Transform> transform = object->GetComponent<Transform>()) {
        return transform->Position();
    }
    const Vector2 local = RectTransform::Of(object)->LocalPosition();
    return Vector3(local.x, local.y, 0);
}

} // namespace

void Spline::UpdateSpline() {
    Guarded([&] {
        const QList<Ref<SceneObject>>& controls = controlPoints.Items();
        // A curved piece takes three controls; with fewer, the samples of an earlier build stay.
        if (controls.size() < 3) {
            return;
        }
        gizmoColor = QColor::fromHsvF(Random::Range(0.0F, 1.0F), Random::Range(0.0F, 1.0F), 1);
        // A single sample would make the last span's divisor 0.
        numberOfPoints = std::max(numberOfPoints, 2);
        points.clear();
        distances.clear();
        Vector3 previous = WorldPosition(controls.first());
        points.append(previous);
        distances.append(0);
        float total = 0;
        const qsizetype lastSpan = controls.size() - 3;
        for (qsizetype span = 0; span <= lastSpan; ++span) {
            if (!controls[span] || !controls[span + 1] || !controls[span + 2]) {
                break;
            }
            const Vector3 p0 = WorldPosition(controls[span]);
            const Vector3 p1 = WorldPosition(controls[span + 1]);
            const Vector3 p2 = WorldPosition(controls[span + 2]);
            // The piece bends towards p1 without having to touch it. The next one starts at m2 in
            // the same direction, so the joint has no corner.
            const Vector3 m1 = (p0 + p1) / 2;
            const Vector3 m2 = (p1 + p2) / 2;
            // A span's end is the next span's start, so it is left out except in the last span,
            // where t has to reach 1. With 20 samples, earlier spans stop at 0.95; four controls
            // give 2 spans and, with both ends, 42 points.
            const float divisor = float(span == lastSpan ? numberOfPoints - 1 : numberOfPoints);
            for (int sample = 0; sample < numberOfPoints; ++sample) {
                const float t = float(sample) / divisor;
                const Vector3 point = m1 * ((1 - t) * (1 - t)) + p1 * (2 * (1 - t) * t) + m2 * (t * t);
                points.append(point);
                total += Vector3::Distance(point, previous);
                distances.append(total);
                previous = point;
            }
        }
        const Vector3 last = WorldPosition(controls.last());
        points.append(last);
        distances.append(total + Vector3::Distance(last, previous));
    });
}

Vector3 Spline::GetPoint(float percentage) const {
    // An unbuilt spline has nowhere to be.
    if (points.isEmpty()) {
        return {};
    }
    const float target = std::clamp(percentage, 0.0F, 1.0F) * distances.last();
    for (qsizetype index = 0; index + 1 < points.size(); ++index) {
        // The first distance beyond the target closes the piece that holds it. With distances 0, 2
        // and 6, a percentage of 0.5 gives a target of 3, a quarter of the way from the second
        // point to the third. The full length has none beyond it and falls through to the last
        // point.
        if (distances[index + 1] > target) {
            const float span = distances[index + 1] - distances[index];
            const float t = span > 0 ? std::clamp((target - distances[index]) / span, 0.0F, 1.0F) : 1;
            return points[index] + (points[index + 1] - points[index]) * t;
        }
    }
    return points.last();
}

void Spline::FixAnchorPoints() {
    Guarded([&] {
        for (const Ref<SceneObject>& control : controlPoints) {
            const Ref<RectTransform> rect = RectTransform::Of(control);
            const Vector2 size = RectTransform::Of(control->Parent())->Size();
            if (size.x <= 0 || size.y <= 0) {
                continue;
            }
            // Offsets become shares of the parent's size: 100 units in a parent 400 wide move the
            // anchor by 0.25. Clearing the offsets afterwards keeps the edges in place.
            rect->SetAnchorMin(rect->AnchorMin() + rect->OffsetMin() / size);
            rect->SetAnchorMax(rect->AnchorMax() + rect->OffsetMax() / size);
            rect->SetOffsetMin({});
            rect->SetOffsetMax({});
        }
        UpdateSpline();
    });
}

void ParticleSplineFollower::OnEnable() {
    routine = Journey();
}

void ParticleSplineFollower::OnDisable() {
    routine.Stop();
    routine = {};
}

void ParticleSplineFollower::PlaceAt(const Ref<SceneObject>& object, Vector3 position) {
    if (const Ref<Transform> transform = object->GetComponent<Transform>()) {
        transform->SetPosition(position);
    } else {
        RectTransform::Of(object)->SetLocalPosition(Vector2(position.x, position.y));
    }
}

Routine ParticleSplineFollower::Journey() {
    if (!spline || !followObject) {
        co_return;
    }
    followObject->SetActive(false);
    startObject.SetActive(false);
    endObject.SetActive(false);
    spline->UpdateSpline();
    PlaceAt(followObject, spline->GetPoint(0));
    followObject->SetActive(true);
    if (startObject) {
        PlaceAt(startObject, spline->GetPoint(0));
        startObject->SetActive(true);
    }
    emit startJourney();
    timer = 0;
    // The timer advances before the object is placed, so the last pass can overshoot; the
    // placement after the loop sets the exact end. A duration of 0 skips the loop and its
    // division.
    while (timer < duration) {
        timer += Clock::DeltaTime();
        PlaceAt(followObject, spline->GetPoint(Ease::Get(timer / duration, easing)));
        emit updateJourney();
        co_await EndOfFrame();
    }
    PlaceAt(followObject, spline->GetPoint(1));
    if (endObject) {
        PlaceAt(endObject, spline->GetPoint(1));
    }
    endObject.SetActive(true);
    emit endJourney();
}

void MeshTracker::SetCollider(const Ref<BoxCollider>& box) {
    boxCollider = box;
    if (!box) {
        return;
    }
    // The extent is in the box's own space and is read only here, so a new size or centre needs
    // another SetCollider, while movement is followed every frame.
    const Vector3 halfSize = box->Size() * 0.5F;
    minSize = box->Center() - halfSize;
    maxSize = box->Center() + halfSize;
    UpdateTracking();
}

void MeshTracker::LateUpdate() {
    if (boxCollider) {
        UpdateTracking();
    }
}

void MeshTracker::UpdateTracking() {
    const Ref<RectTransform> space = RectTransform::Of(root);
    const Ref<Transform> boxTransform = boxCollider->GetComponent<Transform>();
    if (!meshCamera || !space || !boxTransform) {
        return;
    }
    Vector2 lowest;
    Vector2 highest;
    // The first corner replaces the zero starting values, which would otherwise stretch the extent
    // to the origin.
    bool first = true;
    for (const Vector3& corner : TransformExtensions::GetWorldBounds(*boxTransform, minSize, maxSize)) {
        const Vector3 screen = meshCamera->WorldToScreenPoint(corner);
        const Vector2 local = space->ScreenToLocal(Vector2(screen.x, screen.y));
        lowest = first ? local : Vector2(std::min(lowest.x, local.x), std::min(lowest.y, local.y));
        highest = first ? local : Vector2(std::max(highest.x, local.x), std::max(highest.y, local.y));
        first = false;
    }
    // The anchors run row by row from the top: MiddleRight is 5, so column 2 and row 1.
    const int column = int(anchor) % 3;
    const int row = int(anchor) / 3;
    Vector2 position((column == 0   ? lowest.x
                      : column == 1 ? (lowest.x + highest.x) / 2
                                    : highest.x),
                     (row == 0   ? highest.y
                      : row == 1 ? (lowest.y + highest.y) / 2
                                 : lowest.y));
    const Vector2 size = space->Size();
    const Vector2 pivotPoint = space->Pivot();
    if (clampX) {
        // The edges lie around the pivot: a width of 200 with pivot 0.25 allows -50 to 150.
        position.x = std::clamp(position.x, -size.x * pivotPoint.x, size.x * (1 - pivotPoint.x));
    }
    if (clampY) {
        position.y = std::clamp(position.y, -size.y * pivotPoint.y, size.y * (1 - pivotPoint.y));
    }
    if (const Ref<RectTransform> placed = RectTransform::Of(marker)) {
        placed->SetLocalPosition(position);
    }
}

void BoundsScaler::Attach() {
    Guarded([&] {
        const Ref<Transform> own = GetComponent<Transform>();
        const Ref<Transform> box = bounds ? bounds->GetComponent<Transform>() : Ref<Transform>();
        if (!own || !box) {
            return;
        }
        own->SetRotation(box->Rotation());
        const Vector3 size = bounds->Size();
        const std::array<Type, 3> types{xType, yType, zType};
        float uniform = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Sizes 2, 3 and 4 with x and y Uniform and z UniformExclusive give 3 on all axes.
            // UniformExclusive needs a Uniform axis beside it, for the common size is otherwise 0.
            if (types[axis] == Type::Uniform && size[axis] > uniform) {
                uniform = size[axis];
            }
        }
        Vector3 scale;
        for (int axis = 0; axis < 3; ++axis) {
            switch (types[axis]) {
            case Type::None:
                scale[axis] = 1;
                break;
            case Type::Stretch:
                scale[axis] = size[axis];
                break;
            case Type::Uniform:
            case Type::UniformExclusive:
                scale[axis] = uniform;
                break;
            }
        }
        own->SetLocalScale(scale);
        Vector3 position = box->Position();
        for (int axis = 0; axis < 3; ++axis) {
            // The pivot shares out the unfilled length: size 4, scale 1 and pivot 1 move the
            // object by 1.5, while 0.5 leaves it centred. Scale counts as length here, which holds
            // for an object one unit long.
            position[axis] += (size[axis] - scale[axis]) * (pivot[axis] - 0.5F);
        }
        own->SetPosition(position);
    });
}

} // namespace Vexlin
