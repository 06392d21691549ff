/*
 * Turns lists of keys into values over time and applies them to a graphic's alpha, a rectangle's
 * scale or a position along a path. GenerateTransitionKeys gives each key a start and an end time;
 * Process finds the key for a moment and eases from the previous key's value to its own.
 * ProcessKey then blends the two values and ProcessValue applies the result. A path has to be
 * measured by InitPoints before its keys are generated, since that sets its travel time and its
 * segments.
 */
#include "ui/art/TransitionTimeline.h"

#include "engine/controls/Graphic.h"
#include "engine/geometry/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vexlin {
namespace {

// A segment no longer than this is treated as having no direction, which avoids dividing by a
// length near zero.
constexpr float NoLength = 1e-5F;

float SumOfTimes(const QList<Ref<TransitionData>>& keys) {
    float sum = 0;
    for (const Ref<TransitionData>& key : keys) {
        sum += key->time;
    }
    return sum;
}

/// From straight up, counter-clockwise positive.
float SignedAngleFromUp(Vector2 direction) {
    const float lengths = direction.Magnitude();
    if (lengths < 1e-15F) {
        return 0;
    }
    // Rounding can push the quotient just past 1 or −1, where acos would return NaN.
    const float cosine = std::clamp(direction.y / lengths, -1.0F, 1.0F);
    const float angle = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
    // Left (−1, 0) gives 90, right (1, 0) gives −90, and straight down gives 180.
    return direction.x <= 0 ? angle : -angle;
}

// Brings a difference of headings into the range above −180 up to 180, so that a turn goes the
// shorter way: 340 becomes −20.
float Wrapped(float degrees) {
    while (degrees > 180) {
        degrees -= 360;
    }
    while (degrees <= -180) {
        degrees += 360;
    }
    return degrees;
}

} // namespace

float TransitionTimeline::StartKeysTime() const {
    return SumOfTimes(startData);
}

float TransitionTimeline::EndKeysTime() const {
    return SumOfTimes(endData);
}

// Start keys are laid from 0 and end keys up against the total; fill keys divide what is left.
// With a total of 5 seconds, one start key and one end key of 1 second each, and two fill keys of
// 0.5, the fill keys run from 1 to 2.5 and from 2.5 to 4.
void TransitionTimeline::GenerateTransitionKeys(float total) {
    totalTime = total;
    transitionKeys.clear();
    float keyTime = 0;
    for (const Ref<TransitionData>& key : startData) {
        transitionKeys.append({keyTime, keyTime + key->time, key});
        keyTime += key->time;
    }
    const float fillEnd = total - EndKeysTime();
    const float span = fillEnd - keyTime;
    for (const Ref<TransitionData>& key : fillData) {
        transitionKeys.append({keyTime, keyTime + span * key->time, key});
        keyTime += span * key->time;
    }
    // End keys begin here whatever the fill shares add up to, so that the last one finishes at the
    // total.
    keyTime = fillEnd;
    for (const Ref<TransitionData>& key : endData) {
        transitionKeys.append({keyTime, keyTime + key->time, key});
        keyTime += key->time;
    }
    // Shows the first moment at once, so whatever ProcessValue reads must be ready before this
    // method is called.
    Process(0);
}

void TransitionTimeline::Process(float time) {
    if (transitionKeys.isEmpty()) {
        ProcessKey(*defaultData, *defaultData, 0);
        return;
    }
    const auto current =
        std::ranges::find_if(transitionKeys, [&](const TransitionKey& key) { return key.EndTime > time; });
    // Past the end of the last key, that key stays current and its progress is held at 1.
    const qsizetype index =
        current == transitionKeys.end() ? transitionKeys.size() - 1 : current - transitionKeys.begin();
    const TransitionKey& key = transitionKeys[index];
    // The first key has no predecessor and starts from the default value.
    const Ref<TransitionData> from = index > 0 ? transitionKeys[index - 1].Data : defaultData.GetRef();
    // A key of no length is reached as soon as it begins.
    const float length = key.TotalTime();
    const float progress = length > 0 ? std::clamp((time - key.StartTime) / length, 0.0F, 1.0F)
                                      : (time >= key.StartTime ? 1 : 0);
    if (from && key.Data) {
        ProcessKey(*from, *key.Data, Ease::Get(progress, key.Data->easeType));
    }
}

void FloatTransition::ProcessKey(const TransitionData& start, const TransitionData& end, float pctComplete) {
    // The casts are unchecked: the default and the keys of a float timeline must all be
    // FloatTransitionData.
    const float from = static_cast<const FloatTransitionData&>(start).value;
    const float to = static_cast<const FloatTransitionData&>(end).value;
    ProcessValue(from + std::clamp(pctComplete, 0.0F, 1.0F) * (to - from));
}

void Vector2Transition::ProcessKey(const TransitionData& start, const TransitionData& end,
                                   float pctComplete) {
    // Here too the casts are unchecked, so the data must be Vector2TransitionData.
    const Vector2 from = static_cast<const Vector2TransitionData&>(start).value;
    const Vector2 to = static_cast<const Vector2TransitionData&>(end).value;
    ProcessValue(from + (to - from) * std::clamp(pctComplete, 0.0F, 1.0F));
}

void GraphicAlphaTransition::ProcessValue(float value) {
    graphic->SetColor(graphic->GetColor().WithAlpha(value));
}

void RectScaleTransition::ProcessValue(Vector2 value) {
    if (const Ref<RectTransform> rect = RectTransform::Of(rectTransform)) {
        rect->SetLocalScale(value);
    }
}

// Copies the points' positions into segments, one fewer than there are points. A point moved later
// has no effect until the path is initialized again.
void PointTracerTransition::InitPoints(bool inverse) {
    QList<Ref<SceneObject>> ordered = points.Items();
    if (inverse) {
        std::ranges::reverse(ordered);
    }
    segmentStarts.clear();
    segments.clear();
    positionDistance = 0;
    for (qsizetype index = 0; index + 1 < ordered.size(); ++index) {
        const Vector2 start = RectTransform::Of(ordered[index])->LocalPosition();
        const Vector2 end = RectTransform::Of(ordered[index + 1])->LocalPosition();
        segmentStarts.append(start);
        segments.append(end - start);
        positionDistance += (end - start).Magnitude();
    }
    // 300 units at speed 100 take 3 seconds; a speed of 0 or less gives no travel time instead of
    // a division by zero.
    positionTime = speed > 0 ? positionDistance / speed : 0;
    stepValues.clear();
    for (int step = 0; step < steps; ++step) {
        // Four steps give 0.25, 0.5, 0.75 and 1.
        stepValues.append(float(step + 1) / float(steps));
    }
}

void PointTracerTransition::Init(bool invert) {
    InitPoints(invert);
    // A path of 3 seconds with 1 second of start keys and 0.5 of end keys takes 4.5 in all.
    GenerateTransitionKeys(positionTime + StartKeysTime() + EndKeysTime());
}

void PointTracerTransition::Init(float totalTime) {
    Init(totalTime, false);
}

void PointTracerTransition::Init(float totalTime, bool invert) {
    InitPoints(invert);
    // Here the given time sets the pace, and `speed` plays no part in it.
    GenerateTransitionKeys(totalTime);
}

float PointTracerTransition::HeadingOf(int segment) const {
    return SignedAngleFromUp(segments[segment]);
}

void PointTracerTransition::ProcessValue(float value) {
    const Ref<RectTransform> rect = RectTransform::Of(rectTransform);
    // A path needs two points; with fewer there is nowhere to go.
    if (!rect || segments.isEmpty()) {
        return;
    }
    float travelled = value;
    if (steps > 0) {
        // The value drops to the last step reached: with four steps, 0.6 becomes 0.5, and anything
        // under 0.25 stays at the first point.
        travelled = value >= 1 ? 1 : 0;
        for (const float step : stepValues) {
            if (step <= value) {
                travelled = std::max(travelled, step);
            }
        }
    }
    const float target = travelled * positionDistance;
    // If rounding leaves the sum just short of the target, the search finds nothing and these
    // defaults place the rectangle at the end of the last segment.
    int current = int(segments.size()) - 1;
    float sum = 0;
    float over = 0;
    // Finds the segment that holds the target. With segments of 30 and 40 units and a share of
    // 0.5, the target is 35: the second segment brings the sum to 70, `over` is 35, and the
    // rectangle stands 5 units into it.
    for (int index = 0; index < segments.size(); ++index) {
        sum += segments[index].Magnitude();
        if (sum >= target) {
            current = index;
            over = sum - target;
            break;
        }
    }
    const float length = segments[current].Magnitude();
    const float into = length - over;
    const Vector2 direction = length > NoLength ? segments[current] / length : Vector2();
    const Vector2 position = segmentStarts[current] + direction * into;
    rect->SetLocalPosition(position);
    if (!orient) {
        return;
    }
    const float heading = HeadingOf(current);
    float influence = 0;
    // Each side of a corner takes up to half of the turn, so the two headings meet at the corner
    // without a jump. For a turn of 90 degrees and an influence of 10, the heading has turned 22.5
    // degrees at 5 units before the corner and 45 at the corner itself.
    if (cornerAngleInfluence > 0) {
        if (current > 0 && into < cornerAngleInfluence) {
            influence += (cornerAngleInfluence - into) / cornerAngleInfluence * 0.5F *
                         Wrapped(HeadingOf(current - 1) - heading);
        }
        if (current + 1 < segments.size() && over < cornerAngleInfluence) {
            influence += (cornerAngleInfluence - over) / cornerAngleInfluence * 0.5F *
                         Wrapped(HeadingOf(current + 1) - heading);
        }
    }
    cachedRotation = heading + influence;
    rect->SetLocalEulerAngles(Vector3(0, 0, cachedRotation));
}

} // namespace Vexlin
