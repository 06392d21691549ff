#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/geometry/Vector3.h"
#include "engine/objects/Component.h"

#include <QColor>

namespace Vexlin {

class Animator;
class Image;
class RectTransform;
class TextItem;

/// A row of bars whose lengths wander at random with inertia, like a live bar graph, each with an optional
/// mirrored twin below.
class GraphRandomizer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct BarData {
        Ref<RectTransform> Transform;
        float Momentum = 0;
        float Target = 0;
    };

    using Component::Component;

    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop();
    void Build();
    void ResetMovement();
    const QList<BarData>& Bars() const { return bars; }
    const QList<BarData>& InverseBars() const { return inverseBars; }

protected:
    void Awake() override;
    void Update() override;

private:
    Vector2 ScaleStart(float sign) const;
    void UpdateBar(BarData& bar, float low, float high, float targetStep, float momentumStep) const;

    /// Bars grow upwards and stand side by side; otherwise they grow sideways and stack.
    AUTHORED(bool, vertical, false);
    AUTHORED_TEMPLATE(barTemplate);
    AUTHORED(int, count, 0);
    /// Between the centres of neighbouring bars.
    AUTHORED(float, spacing, 0);
    AUTHORED(bool, doubleSided, true);
    AUTHORED(float, startValue, 1);
    /// The shortest and the longest length.
    AUTHORED(Vexlin::Vector2, minMaxValue, Vector2(1, 1));
    AUTHORED(float, momentumAcceleration, 0);
    AUTHORED(float, momentumThreshold, 0);
    AUTHORED(float, targetChange, 0);
    AUTHORED(bool, playOnAwake, false);

    QList<BarData> bars;
    QList<BarData> inverseBars;
    bool isPlaying = false;
};

/// Lets a rectangle swing around an angle with inertia, like a compass needle.
class RectCompassRandomizer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;
    void Update() override;

private:
    AUTHORED(float, targetAngle, 0);
    AUTHORED(float, momentumAcceleration, 0);
    AUTHORED(float, momentumThreshold, 0);
    AUTHORED(float, targetChange, 0);

    Ref<RectTransform> rt;
    Vector3 rotation;
    float momentum = 0;
    float target = 0;
};

/// Turns its rectangle at a constant rate, in degrees a second.
class RectSpinner : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Update() override;

private:
    AUTHORED(float, rotationTime, 1);
    AUTHORED(bool, clockwise, true);
};

/// Turns its object, flat or in space, at a constant rate, in degrees a second.
class RotationAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Update() override;

private:
    AUTHORED(bool, clockwise, true);
    AUTHORED(float, speed, 45);
};

/// Slides its rectangle in from one side, by its own size, the first time it starts.
class SlideInAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Side { Bottom, Top, Left, Right };
    Q_ENUM(Side)

    using Component::Component;

protected:
    void Start() override;

private:
    Routine Slide();

    /// In seconds.
    AUTHORED(float, duration, 1);
    AUTHORED(Side, side, Side::Bottom);

    float step = 0;
};

/// A coloured marker with a name and a number that an animator carries round an orbit, kept upright.
class FollowOrbitDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Start() override;
    void Update() override;

private:
    AUTHORED(QColor, displayColor, Qt::white);
    AUTHORED(QString, trackedObjectName);
    AUTHORED(int, trackedObjectNumber, 0);
    AUTHORED(float, trackedObjectSpeed, 1);
    AUTHORED_REF(SceneObject, trackedObjectRoot);
    AUTHORED_REF(Image, orbitPathImage);
    AUTHORED_REF(Image, trackedObjectImage);
    AUTHORED_REF(TextItem, trackedObjectNameField);
    AUTHORED_REF(TextItem, trackedObjectNumberField);
    AUTHORED_REF(Animator, orbitAnimator);
};

} // namespace Vexlin
