#pragma once

#include "engine/events/Event.h"

#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <optional>

namespace Vexlin {

/// How short of memory the system is.
enum class MemoryUsage { Unknown, Low, Medium, High, Critical };

/// The process's memory, as the system sees it.
class SystemMemory {
public:
    /// The system's warning. A desktop sends none; tests raise it.
    static inline Event<MemoryUsage> UsageChanged;

    /// The bytes that the app has allocated and not yet freed.
    static qint64 AllocatedBytes();
    /// Reports this instead of asking the allocator; no value asks it again.
    static void OverrideAllocatedBytes(std::optional<qint64> bytes) { overridden = bytes; }

    /// Hands freed memory back to the system.
    static void ReturnFreedMemory();

    /// Gives every block of at least `LargeBlockBytes` pages of its own, which go back to the system as soon
    /// as it is freed. Call it before the app decodes its pictures; any thread may.
    static void KeepLargeBlocksApart();
    /// Whether `KeepLargeBlocksApart` has been called.
    static bool KeepsLargeBlocksApart() { return keepsApart; }
    /// The allocator's own first choice, which it keeps: a picture of 192 pixels square is larger.
    static constexpr std::size_t LargeBlockBytes = 128 * 1024;

private:
    static inline std::optional<qint64> overridden;
    static inline std::atomic<bool> keepsApart = false;
};

} // namespace Vexlin
