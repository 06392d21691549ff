/*
 * Checks how system memory warnings turn into pool clearing. The fixture fills the static pool
 * table with handlers that record their calls, listens for the event that carries the share to
 * clear, and starts the manager. A test then raises a usage level and steps a few frames, so that
 * the clearing has time to run, before it reads the two records.
 */
#include "core/memory/MemoryManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using Pool = MemoryManager::Pool;

struct MemoryWarnings : EngineTest {
    MemoryWarnings() {
        UseSettings("");
        for (const Pool pool : {Pool::CollectibleManager, Pool::CollectibleFactory,
                                Pool::CollectibleVfxFactory, Pool::DisplayableItemLayerFactory}) {
            // The handler's return value is the number of items removed: this 3 shows up in the
            // logged "Removed 3 items (90%)".
            MemoryManager::Pools[pool] = {Lifetime::Forever(), [this, pool](float share) {
                                              cleared.append({pool, share});
                                              return 3;
                                          }};
        }
        GlobalEventDispatcher::Dispatcher().AddListener<MemoryManager::MemoryUsageChanged>(
            Lifetime::Forever(), [this](const MemoryManager::MemoryUsageChanged& event) {
                shares.append(event.PercentageToClear);
            });
        Await(MemoryManager::Create()->StartupAsync());
    }

    ~MemoryWarnings() override {
        // The table and the dispatcher outlive the fixture, while the handlers capture it, so both
        // are emptied before its members go.
        MemoryManager::Pools.clear();
        GlobalEventDispatcher::Dispatcher().RemoveAllListeners();
    }

    QList<std::pair<Pool, float>> cleared;
    QList<float> shares;
};

TEST_F(MemoryWarnings, ACriticalOneClearsNinetyPercentOfEveryPoolInOrderAndOnlyOnceAtATime) {
    // Both warnings are logged, but the second arrives before a frame has passed, so the pools are
    // cleared only once.
    ExpectProblem("Running critically low on memory #1/1!");
    ExpectProblem("Running critically low on memory #2/2!");
    SystemMemory::UsageChanged.Raise(MemoryUsage::Critical);
    SystemMemory::UsageChanged.Raise(MemoryUsage::Critical);
    StepFrames(2);

    // The order is the manager's own: the fixture registers CollectibleManager first, yet it is
    // cleared last.
    const QList<std::pair<Pool, float>> expected{{Pool::CollectibleFactory, 0.9F},
                                                 {Pool::DisplayableItemLayerFactory, 0.9F},
                                                 {Pool::CollectibleVfxFactory, 0.9F},
                                                 {Pool::CollectibleManager, 0.9F}};
    EXPECT_EQ(cleared, expected);
    EXPECT_EQ(shares, QList<float>{0.9F});
    EXPECT_TRUE(WasLogged("Removed 3 items (90%) form the CollectibleFactory pool"));
    EXPECT_FALSE(MemoryManager::CleaningUp());

    SystemMemory::UsageChanged.Raise(MemoryUsage::Low);
    EXPECT_TRUE(WasLogged("Now can safely allocate significant amount of memory again"));
}

TEST_F(MemoryWarnings, APoolWhoseOwnerHasGoneIsLeftAlone) {
    auto owner = std::make_unique<QObject>();
    MemoryManager::Pools[Pool::CollectibleVfxFactory].owner = owner.get();
    // The pool stays in the table with its handler. Only the object set as its owner is gone, and
    // that alone takes it out of the pass.
    owner.reset();
    ExpectProblem("Running critically low on memory #1/1!");
    SystemMemory::UsageChanged.Raise(MemoryUsage::Critical);
    StepFrames(2);

    const QList<std::pair<Pool, float>> expected{{Pool::CollectibleFactory, 0.9F},
                                                 {Pool::DisplayableItemLayerFactory, 0.9F},
                                                 {Pool::CollectibleManager, 0.9F}};
    EXPECT_EQ(cleared, expected);
}

TEST_F(MemoryWarnings, AHighOneClearsThreeQuartersOfTheCachesButNoPool) {
    ExpectProblem("Memory usage increased to high-dangerous level #1!");
    SystemMemory::UsageChanged.Raise(MemoryUsage::High);
    StepFrames(2);

    EXPECT_TRUE(cleared.isEmpty());
    EXPECT_EQ(shares, QList<float>{0.75F});
}

} // namespace
} // namespace Vexlin::Testing
