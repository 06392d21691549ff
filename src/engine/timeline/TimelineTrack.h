#pragma once

#include "engine/timeline/TimelineClip.h"

namespace Vexlin {

/// A row of clips that drives one object. A new kind of track overrides `CreateMixer`.
class TimelineTrack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "clips")

    AUTHORED(QString, name);
    AUTHORED_REF(QObject, binding);
    AUTHORED_LIST(TimelineClip, clips);

public:
    using QObject::QObject;

    const QString& Name() const { return name; }
    Ref<QObject> Binding() const { return binding; }
    /// A scene object is bound as its item.
    void SetBinding(const Ref<QObject>& object);
    const QList<Ref<TimelineClip>>& Clips() const { return clips; }

    double End() const;
    /// A clip's end is not part of it, unless the whole timeline ends there.
    float WeightOf(const TimelineClip& clip, double time, double timelineEnd) const;

    /// Null for a track whose clips act by themselves.
    virtual std::unique_ptr<TimelineBehaviour> CreateMixer() { return nullptr; }
};

} // namespace Vexlin
