/*
 * Converts the authored drag distance from inches to stage units and gives it to the pointer
 * system once, when the component awakes.
 */
#include "ui/navigation/device/SceneConfig.h"

#include "engine/input/PointerSystem.h"
#include "engine/objects/Engine.h"
#include "engine/objects/PhoneWindow.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"

#include <QScreen>

namespace Vexlin {

Task<bool> SceneConfig::StartupAsync() {
    co_await Yield();
    co_return true;
}

void SceneConfig::Awake() {
    const double dotsPerInch = StageDotsPerInch();
    // Zero means there is no usable window or screen, and the pointer system then keeps its
    // current threshold.
    if (dotsPerInch > 0) {
        PointerSystem::Instance().SetDragThreshold(
            static_cast<float>(DragThresholdFor(dragThresholdInches, dotsPerInch)));
    }
}

// For example, 0.15 inches at 130 units per inch is 19.5, which becomes 19.
int SceneConfig::DragThresholdFor(float inches, double dotsPerInch) {
    return static_cast<int>(inches * dotsPerInch);
}

double SceneConfig::StageDotsPerInch() {
    const PhoneWindow* const window = Engine::Window();
    const QScreen* const screen = window ? window->screen() : nullptr;
    // A width of zero would make the division below fail.
    if (!screen || window->width() <= 0) {
        return 0;
    }
    // The stage is always as wide as a phone's screen in dots, whatever the window's size.
    const double unitsPerDot = PhoneWindow::StageWidth / (window->width() * window->devicePixelRatio());
    return screen->physicalDotsPerInch() * unitsPerDot;
}

} // namespace Vexlin
