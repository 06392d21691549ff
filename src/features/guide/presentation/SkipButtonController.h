#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class Button;
}

namespace Vexlin::Guide {

/// The first-time guide's way out, floating over the app while the guide runs: asks whether to skip, skips,
/// and keeps out of the way while a reward is celebrated.
class SkipButtonController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void ToggleGuideSkipButtonVisible(bool visible);

protected:
    void Awake() override;

private:
    void HandleSkipPressed();

    /// What holds the button; without one the button shows and hides itself.
    AUTHORED_REF(SceneObject, skipButtonPanel);
    AUTHORED_REQUIRED(Button, skipButton);
};

} // namespace Vexlin::Guide
