#pragma once

#include "engine/objects/Authored.h"

#include <QtQml/qqmlregistration.h>

namespace Vexlin {

/// A marked moment of a clip: `AnimationEvent { at: 0.5; onReached: relay.TriggerEvent("middle") }`.
class AnimationEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A share of the clip, from 0 to 1.
    OBSERVABLE(float, at, At, 1);

Q_SIGNALS:
    void reached();
};

} // namespace Vexlin
