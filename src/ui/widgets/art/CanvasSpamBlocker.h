#pragma once

#include "core/logging/VELog.h"
#include "engine/geometry/CanvasGroup.h"

namespace Vexlin {

/// Lets an animation keep touches away from the canvas group of its object.
class CanvasSpamBlocker : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void PreventSpam(bool shouldPreventSpam) {
        if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
            group->SetBlocksRaycasts(!shouldPreventSpam);
        } else {
            VELog::LogError("CanvasGroup not found on CanvasSpamBlocker!");
        }
    }
};

} // namespace Vexlin
