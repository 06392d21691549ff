#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Sets how far a finger travels before a press becomes a drag, as a distance on the screen rather than in
/// dots, so that it feels the same on every screen.
class SceneConfig : public Component, public IStartupSystemAsync {
    Q_OBJECT
    QML_ELEMENT

public:
    Task<bool> StartupAsync() override;

    /// In dots, truncated.
    static int DragThresholdFor(float inches, double dotsPerInch);
    /// How many stage units make an inch on the screen that shows the window.
    static double StageDotsPerInch();

protected:
    void Awake() override;

private:
    AUTHORED(float, dragThresholdInches, 0.15F);
};

} // namespace Vexlin
