/*
 * Answers each poll from the state that `PointerSystem` holds at the moment of the call, and keeps
 * none of its own. Questions about a single pointer look at the first primary one in its list.
 */
#include "engine/input/Input.h"

#include "engine/input/PointerSystem.h"

namespace Vexlin::Input {
namespace {

// Points into the list of `PointerSystem`, so use it at once and do not keep it; null when no
// pointer is primary.
const Pointer* FirstFinger() {
    const auto& pointers = PointerSystem::Instance().Pointers();
    const auto found = std::ranges::find_if(pointers, &Pointer::IsPrimary);
    return found == pointers.end() ? nullptr : &*found;
}

} // namespace

bool MultiTouchEnabled() {
    return PointerSystem::Instance().MultiTouchEnabled();
}

void SetMultiTouchEnabled(bool enabled) {
    PointerSystem::Instance().SetMultiTouchEnabled(enabled);
}

std::vector<Touch> Touches() {
    std::vector<Touch> touches;
    for (const Pointer& pointer : PointerSystem::Instance().Pointers()) {
        if (pointer.IsPrimary()) {
            touches.push_back(pointer.AsTouch());
        }
    }
    return touches;
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

bool PointerWentDown() {
    return FirstFinger() && FirstFinger()->WentDownThisFrame();
}

// Also true in the frame of the press; false once the pointer has ended, even if still listed.
bool PointerIsHeld() {
    return FirstFinger() && !FirstFinger()->HasEnded();
}

bool PointerWentUp() {
    return FirstFinger() && FirstFinger()->HasEnded();
}

Vector2 PointerPosition() {
    return FirstFinger() ? FirstFinger()->AsTouch().position : PointerSystem::Instance().LastPosition();
}

Vector2 ScrollDelta() {
    return PointerSystem::Instance().ScrollDelta();
}

bool BackPressed() {
    return PointerSystem::Instance().BackPressed();
}

bool KeyPressed(int key) {
    return PointerSystem::Instance().KeyPressed(key);
}

} // namespace Vexlin::Input
