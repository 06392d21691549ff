#pragma once

namespace Vexlin {

/// How far start-up has come, for the code below the start-up sequence. Only the sequence writes it.
struct StartupProgress {
    /// True once the step that restores the session, or waits for a sign-in, has finished.
    static inline bool PreAuthStartupCompleted = false;
    /// True from the last phase of start-up, when the first screen is on its way.
    static inline bool IsStarted = false;
};

} // namespace Vexlin
