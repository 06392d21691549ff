#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class DebugOption_Slider;

/// Sets the game's speed from a slider, so that animations and delays can be watched slowly or skipped.
/// Unscaled time runs on.
class TimeScaler : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnScaleChanged(float scale);

    AUTHORED_REF(DebugOption_Slider, scale);
};

} // namespace Vexlin
