#pragma once

#include "engine/objects/Authored.h"

#include <QObject>

namespace Vexlin {

/// A keyed moment of a timeline. It is announced when playback passes it, but not by a jump or an evaluation.
class TimelineMarker : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    OBSERVABLE(QString, key, Key);
    OBSERVABLE(double, time, Time, 0);

    using QObject::QObject;

signals:
    void reached();
};

} // namespace Vexlin
