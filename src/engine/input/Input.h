#pragma once

#include "engine/geometry/Vector2.h"

#include <vector>

namespace Vexlin {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, as it is in this frame. The primary mouse button counts as one.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen space.
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
};

/// The state of input in this frame, for code that polls in `Update`, whatever lies under the pointer.
namespace Input {

/// Whether a second finger counts while one is down. It does unless switched off.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// Oldest first. A touch is listed for the last time in the frame in which it ends.
std::vector<Touch> Touches();
int TouchCount();

/// Whether the first finger came down in this frame, is down, or was lifted in this frame.
bool PointerWentDown();
bool PointerIsHeld();
bool PointerWentUp();
/// Where the first finger is, or last was.
Vector2 PointerPosition();

/// Notches that the wheel was turned in this frame.
Vector2 ScrollDelta();

/// The back key (Escape on a desktop) was pressed, and no text field took it.
bool BackPressed();

/// The key (a `Qt::Key`) went down in this frame, and no text field took it.
bool KeyPressed(int key);

} // namespace Input
} // namespace Vexlin
