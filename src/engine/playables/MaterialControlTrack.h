#pragma once

#include "engine/animation/Ease.h"
#include "engine/timeline/TimelineTrack.h"

#include <QColor>

namespace Vexlin {

class MaterialControlClip : public TimelineClip {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimelineClip::TimelineClip;

    AUTHORED(float, floatValue, 0);
    AUTHORED(QColor, colorValue, Qt::white);
};

/// Blends one float or colour property of the material of an image, or of a renderer's own material, from
/// its clips, and puts the material's own value back when the timeline stops.
class MaterialControlTrack : public TimelineTrack {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class PropertyType { Float, Color };
    Q_ENUM(PropertyType)

    using TimelineTrack::TimelineTrack;

    std::unique_ptr<TimelineBehaviour> CreateMixer() override;

    AUTHORED(PropertyType, propertyType, PropertyType::Float);
    AUTHORED(QString, propertyName);
    AUTHORED(Vexlin::Ease::Type, easing, Ease::Type::Linear);
};

} // namespace Vexlin
