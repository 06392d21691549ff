#pragma once

#include "engine/animation/Ease.h"
#include "engine/geometry/Vector2.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Graphic;

/// One key of a transition timeline. For start and end keys `time` is a length in seconds; for fill keys it
/// is a share of the time between them.
class TransitionData : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    AUTHORED(float, time, 0);
    AUTHORED(Vexlin::Ease::Type, easeType, Ease::Type::Linear);
};

class FloatTransitionData : public TransitionData {
    Q_OBJECT
    QML_ELEMENT

public:
    using TransitionData::TransitionData;

    AUTHORED(float, value, 0);
};

class Vector2TransitionData : public TransitionData {
    Q_OBJECT
    QML_ELEMENT

public:
    using TransitionData::TransitionData;

    AUTHORED(Vexlin::Vector2, value);
};

/// Lays start, fill and end keys over a total time and shows the eased value of the key at a given time.
/// Each kind says what it does with the value.
class TransitionTimeline : public Component {
    Q_OBJECT

public:
    struct TransitionKey {
        float StartTime = 0;
        float EndTime = 0;
        Ref<TransitionData> Data;

        float TotalTime() const { return EndTime - StartTime; }
    };

    using Component::Component;

    virtual void Init(float totalTime) { GenerateTransitionKeys(totalTime); }
    void GenerateTransitionKeys(float totalTime);
    /// Shows the timeline at a time from its start, in seconds.
    void Process(float time);
    float TotalTime() const { return totalTime; }
    const QList<TransitionKey>& Keys() const { return transitionKeys; }
    float StartKeysTime() const;
    float EndKeysTime() const;

protected:
    virtual void ProcessKey(const TransitionData& start, const TransitionData& end, float pctComplete) {}

private:
    AUTHORED_REQUIRED(TransitionData, defaultData);
    AUTHORED_LIST(TransitionData, startData);
    AUTHORED_LIST(TransitionData, fillData);
    AUTHORED_LIST(TransitionData, endData);

    float totalTime = 0;
    QList<TransitionKey> transitionKeys;
};

/// A timeline of one number. Overshooting curves stop at the keys' values.
class FloatTransition : public TransitionTimeline {
    Q_OBJECT

public:
    using TransitionTimeline::TransitionTimeline;

protected:
    void ProcessKey(const TransitionData& start, const TransitionData& end, float pctComplete) override;
    virtual void ProcessValue(float value) = 0;
};

/// A timeline of a pair of numbers.
class Vector2Transition : public TransitionTimeline {
    Q_OBJECT

public:
    using TransitionTimeline::TransitionTimeline;

protected:
    void ProcessKey(const TransitionData& start, const TransitionData& end, float pctComplete) override;
    virtual void ProcessValue(Vector2 value) = 0;
};

/// Fades a graphic.
class GraphicAlphaTransition : public FloatTransition {
    Q_OBJECT
    QML_ELEMENT

public:
    using FloatTransition::FloatTransition;

protected:
    void ProcessValue(float value) override;

private:
    AUTHORED_REQUIRED(Graphic, graphic);
};

/// Scales a rectangle.
class RectScaleTransition : public Vector2Transition {
    Q_OBJECT
    QML_ELEMENT

public:
    using Vector2Transition::Vector2Transition;

protected:
    void ProcessValue(Vector2 value) override;

private:
    AUTHORED_REF(QObject, rectTransform);
};

/// Moves a rectangle along a path of points, facing along it. Its value is the share of the path travelled.
class PointTracerTransition : public FloatTransition {
    Q_OBJECT
    QML_ELEMENT

public:
    using FloatTransition::FloatTransition;

    void Init(float totalTime) override;
    void Init(float totalTime, bool invert);
    /// The fill keys then share exactly the path's travel time.
    void Init(bool invert);
    void InitPoints(bool inverse);

protected:
    void ProcessValue(float value) override;

private:
    float HeadingOf(int segment) const;

    AUTHORED_REF(QObject, rectTransform);
    AUTHORED_LIST(SceneObject, points);
    AUTHORED(bool, orient, true);
    /// Over this distance before and after a corner the heading turns.
    AUTHORED(float, cornerAngleInfluence, 10);
    /// Units a second.
    AUTHORED(float, speed, 1);
    /// 0 moves smoothly; N moves in N steps.
    AUTHORED(int, steps, 0);

    float positionTime = 0;
    float positionDistance = 0;
    QList<Vector2> segmentStarts;
    QList<Vector2> segments;
    float cachedRotation = 0;
    QList<float> stepValues;
};

} // namespace Vexlin
