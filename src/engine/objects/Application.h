#pragma once

#include "engine/events/Event.h"

namespace Vexlin {

/// The state of the app as the system sees it: in front or not, paused (its window is minimised) or quitting.
class Application {
public:
    static inline Event<bool> FocusChanged;
    static inline Event<bool> PauseChanged;

    /// Raised before the scenes are destroyed.
    static inline Event<> Quitting;

    static bool IsFocused() { return focused; }
    static bool IsPaused() { return paused; }
    static bool IsQuitting() { return quitting; }

    /// Asks the app to end, once this frame is over.
    static void Quit(int exitCode = 0);

    /// The window reports through these; so does a test that sends the app to the background.
    static void SetFocused(bool hasFocus);
    static void SetPaused(bool isPaused);

private:
    friend class Engine;

    static inline bool focused = true;
    static inline bool paused = false;
    static inline bool quitting = false;
};

} // namespace Vexlin
