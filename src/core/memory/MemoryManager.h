#pragma once

#include "core/events/IEvent.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/Lifetime.h"
#include "engine/tasks/Routine.h"
#include "platform/memory/SystemMemory.h"

#include <map>

namespace Vexlin {

/// Frees pools and caches when the system warns of low memory. On a device that has never sent a warning it
/// watches the allocated memory itself.
class MemoryManager : public StartupSingleton<MemoryManager>, public IStartupSystemAsync {
public:
    /// Published by every clean-up, so that lists can let go of what they do not show.
    struct MemoryUsageChanged : IEvent {
        Vexlin::MemoryUsage MemoryUsage{};
        float PercentageToClear = 0;
    };

    /// What a critical clean-up empties, in this order.
    enum class Pool {
        CollectibleFactory,
        DisplayableItemLayerFactory,
        CollectibleVfxFactory,
        CollectibleManager
    };
    /// What clears a share of one pool (0 to 1) and tells how many entries went, while its owner lives.
    struct PoolCleaner {
        Lifetime owner = Lifetime::Forever();
        std::function<int(float share)> clear;
    };
    /// Each pool's owner enters its cleaner.
    static inline std::map<Pool, PoolCleaner> Pools;

    static constexpr qint64 NUM_BYTES_IN_MEGABYTE = 1024 * 1024;
    static float BytesToMegabytes(qint64 bytes) { return static_cast<float>(bytes) / NUM_BYTES_IN_MEGABYTE; }

    static bool CleaningUp() { return CleaningUpStartTime.has_value(); }

    /// Call this after letting go of much: it has the allocated memory checked at the end of the frame.
    static void UnloadUnusedAssets();

    Task<bool> StartupAsync() override;

    /// The warnings of this run.
    int TotalLowMemoryEventCount = 0;

private:
    void OnMemoryUsageChanged(MemoryUsage usage);
    void OnMemoryAvailable(MemoryUsage usage);
    void OnLowMemory(MemoryUsage usage);

    Task<> CleanUpMemory(MemoryUsage usage, float percentageToClear);
    void OnCleanupCompleted(MemoryUsage usage);

    void QueueAllocatedMemoryCheck();
    void RestartCheckAllocatedMemoryWarning();
    Routine CheckAllocatedMemoryWarningCoroutine(Seconds delay);
    void CheckAllocatedMemoryWarning();

    static inline std::optional<double> CleaningUpStartTime;

    bool unloadingUnusedAssets = false;
    bool supportsMemoryWarnings = false;
    double lastCleanUpTime = 0;
    int lowMemoryCriticalEventCount = 0;
    MemoryUsage lastMemoryUsage = MemoryUsage::Unknown;
    Routine checkAllocatedMemoryWarningCoroutine;
};

} // namespace Vexlin
