/*
 * Frees memory when the system reports high use or, on devices that have never sent a report, when
 * a timed check finds too much allocated. Both ways lead to CleanUpMemory, which tells the
 * listeners, clears the image caches, waits a frame, collects garbage and sees to the next timed
 * check. CleaningUpStartTime marks a clean-up under way and keeps a second one from starting. The
 * first report is remembered in the preferences, after which the timer is not started again.
 */
#include "core/memory/MemoryManager.h"

#include "core/config/ConfigManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/events/MonoEventSender.h"
#include "core/images/MemoryCacheManager.h"
#include "core/logging/ConsoleLog.h"
#include "core/memory/DeviceMemoryLevel.h"
#include "engine/objects/Engine.h"
#include "engine/rendering/RendererRenewal.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Workers.h"
#include "engine/time/Clock.h"
#include "platform/storage/PlayerPrefs.h"

#include <QQmlEngine>

namespace Vexlin {
namespace {

constexpr ConsoleLog Log("MemoryManager");
constexpr auto SupportsMemoryWarningsKey = "SupportsMemoryWarnings";
// Applies to clean-ups that the app's own check starts; those after a system warning read their
// share from the settings.
constexpr float ShareToClearOverLimit = 0.75F;

// The type of the fallback is also the type that is read, so its literal matters: 180.0 reads a
// double, 450.0F a float.
template <class T>
T Setting(const char* key, T fallback) {
    return ConfigManager::Get(ConfigSection::Cache, key, fallback);
}

float AllocatedMegabytes() {
    return MemoryManager::BytesToMegabytes(SystemMemory::AllocatedBytes());
}

void ClearPools(float share) {
    for (const auto& [pool, cleaner] : MemoryManager::Pools) {
        // An entry outlives its owner in the map, and its cleaner may refer to what went with the
        // owner.
        if (cleaner.owner.HasEnded() || !cleaner.clear) {
            continue;
        }
        if (const int removed = cleaner.clear(share); removed > 0) {
            Log.Info("Removed {0} items ({1:0.#}%) form the {2} pool", removed, share * 100, pool);
        }
    }
}

} // namespace

Task<bool> MemoryManager::StartupAsync() {
    // Removing first keeps a repeated start from subscribing twice.
    SystemMemory::UsageChanged.RemoveAll(this);
    SystemMemory::UsageChanged.Add(this, &MemoryManager::OnMemoryUsageChanged);
    // What the old renderer kept lies free in the middle of the heap, which the allocator would keep.
    RendererRenewal::Renewed.RemoveAll(this);
    RendererRenewal::Renewed.Add(this, [] { RunOnWorker(&SystemMemory::ReturnFreedMemory); });
    supportsMemoryWarnings = PlayerPrefs::GetInt(SupportsMemoryWarningsKey) > 0;
    RestartCheckAllocatedMemoryWarning();
    co_return true;
}

void MemoryManager::OnMemoryUsageChanged(MemoryUsage usage) {
    // Any report, even one of low use, shows that the device sends them. The exchange makes sure
    // that this is written only once.
    if (!std::exchange(supportsMemoryWarnings, true)) {
        PlayerPrefs::SetInt(SupportsMemoryWarningsKey, 1);
        PlayerPrefs::Save();
    }
    if (usage == MemoryUsage::Low || usage == MemoryUsage::Medium) {
        OnMemoryAvailable(usage);
    } else {
        OnLowMemory(usage);
    }
}

void MemoryManager::OnMemoryAvailable(MemoryUsage usage) {
    // Restarts the count of critical warnings shown in the log, while the total goes on for the
    // whole run.
    lowMemoryCriticalEventCount = 0;
    Log.Warning("Now can safely allocate {0} memory{1}",
                usage == MemoryUsage::Low ? "significant amount of" : "more",
                usage < lastMemoryUsage ? " again" : "");
    lastMemoryUsage = usage;
}

void MemoryManager::OnLowMemory(MemoryUsage usage) {
    const bool isCritical = usage == MemoryUsage::Critical;
    ++TotalLowMemoryEventCount;
    if (isCritical) {
        ++lowMemoryCriticalEventCount;
        Log.Error("Running critically low on memory #{0}/{1}!", lowMemoryCriticalEventCount,
                  TotalLowMemoryEventCount);
    } else {
        Log.Error("Memory usage increased to {0}-dangerous level #{1}!", Value(usage).ToString().toLower(),
                  TotalLowMemoryEventCount);
    }
    // A warning during a clean-up is counted and logged but starts nothing.
    if (CleaningUp()) {
        return;
    }
    lastMemoryUsage = usage;
    CleanUpMemory(usage, isCritical ? Setting("PercentageToClearOnCriticalWarn", 0.9F)
                                    : Setting("PercentageToClearOnHighWarn", 0.75F));
}

// Callers check CleaningUp() first. Two runs at once would share one mark, and the first to finish
// would clear it for both.
Task<> MemoryManager::CleanUpMemory(MemoryUsage usage, float percentageToClear) {
    // The time of the start, not the end; QueueAllocatedMemoryCheck measures its interval from
    // here.
    lastCleanUpTime = Clock::RealTime();
    CleaningUpStartTime = lastCleanUpTime;
    // Image fetches wait while this is set, so it must not outlast a failure.
    const ScopeGuard finish([] { CleaningUpStartTime.reset(); });
    Log.Warning("Cleaning up memory ({0:0.##}%)...", percentageToClear * 100);

    if (usage == MemoryUsage::Critical) {
        ClearPools(percentageToClear);
    }
    MemoryUsageChanged event;
    event.MemoryUsage = usage;
    event.PercentageToClear = percentageToClear;
    GlobalEventDispatcher::Dispatcher().Dispatch(event);
    if (const auto images = MemoryCacheManager::Instance()) {
        images->ClearL2(percentageToClear);
        images->ClearL1(percentageToClear);
    }

    // What was let go of is destroyed at the end of this frame, and takes its textures with it.
    co_await NextFrame();
    OnCleanupCompleted(usage);
    // The check that starts a clean-up does not renew the timer itself, so it is done here.
    RestartCheckAllocatedMemoryWarning();
}

void MemoryManager::OnCleanupCompleted(MemoryUsage usage) {
    const auto elapsed = [this] { return Clock::RealTime() - lastCleanUpTime; };
    const float before = AllocatedMegabytes();
    if (usage == MemoryUsage::Unknown) {
        Log.Info("Cleaned up memory ({0:0.000} secs), GC Alloc: {1:0.##}MB", elapsed(), before);
        return;
    }
    Log.Warning("Collecting garbage ({0:0.000} secs)...", elapsed());
    Engine::Qml()->collectGarbage();
    // Comes after the collection, so that what the collector has just freed can go back to the
    // system too.
    if (usage == MemoryUsage::Critical) {
        SystemMemory::ReturnFreedMemory();
    }
    Log.Info("Cleaned up memory ({0:0.000} secs), GC Alloc: {1:0.##}MB -> {2:0.##}MB", elapsed(), before,
             AllocatedMegabytes());
}

void MemoryManager::UnloadUnusedAssets() {
    if (Instance()) {
        Instance()->QueueAllocatedMemoryCheck();
    }
}

// Requests that come too soon are dropped, not postponed. With the default of 30 seconds, a
// clean-up begun at second 100 turns them away until second 130.
void MemoryManager::QueueAllocatedMemoryCheck() {
    const bool cleanedRecently = Clock::RealTime() - lastCleanUpTime < Setting("ScenesUnloadInterval", 30.0);
    if (unloadingUnusedAssets || CleaningUp() || cleanedRecently) {
        return;
    }
    // Further calls before the event runs find this set, so many of them lead to one check.
    unloadingUnusedAssets = true;
    MonoEventSender::SendEvent(this, [this] {
        unloadingUnusedAssets = false;
        CheckAllocatedMemoryWarning();
    });
}

// Stops the old timer first, so that at most one runs. An interval of 0 or less turns the timed
// check off.
void MemoryManager::RestartCheckAllocatedMemoryWarning() {
    checkAllocatedMemoryWarningCoroutine.Stop();
    const Seconds interval(Setting("CheckAllocatedMemoryInterval", 180.0));
    if (TotalLowMemoryEventCount == 0 && !supportsMemoryWarnings && interval > 0s) {
        checkAllocatedMemoryWarningCoroutine = CheckAllocatedMemoryWarningCoroutine(interval);
    }
}

Routine MemoryManager::CheckAllocatedMemoryWarningCoroutine(Seconds delay) {
    co_await DelayScaled(delay);
    // Let go of before the check, which may restart the timer; Stop() would otherwise reach the
    // routine that is still running here.
    checkAllocatedMemoryWarningCoroutine = {};
    CheckAllocatedMemoryWarning();
}

// Leaving early during a clean-up does not end the timed checks, since the clean-up restarts the
// timer when it finishes.
void MemoryManager::CheckAllocatedMemoryWarning() {
    if (CleaningUp() || Application::IsQuitting()) {
        return;
    }
    // Relies on the levels being declared from low to high. With the defaults a MedLow device is
    // cleaned at 450 MB, while at 449 only the timer is renewed. A limit of 0 or less means no
    // limit.
    const float limit = GetDeviceMemoryLevel() <= DeviceMemoryLevel::MedLow
                            ? Setting("MaxAllocatedMemoryLow", 450.0F)
                            : Setting("MaxAllocatedMemoryHigh", 600.0F);
    if (limit > 0 && AllocatedMegabytes() >= limit) {
        CleanUpMemory(MemoryUsage::High, ShareToClearOverLimit);
    } else {
        RestartCheckAllocatedMemoryWarning();
    }
}

} // namespace Vexlin
