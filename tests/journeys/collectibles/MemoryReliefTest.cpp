#include "core/memory/MemoryManager.h"
#include "platform/memory/SystemMemory.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using MemoryRelief = Journey;

TEST_F(MemoryRelief, ACriticalWarningAsksTheCardEffectAndLayerPoolsOfTheRunningApp) {
    LaunchSignedIn();
    WaitFor("Seasoned Collector");
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor("CollectionGrid");
    StepTime(2s);
    NavigationManager::Instance()->NavigateHome(true);
    WaitFor("Seasoned Collector");
    StepTime(2s);

    // Every pool of cards, their layers and their effects offers itself while the app runs.
    using Pool = MemoryManager::Pool;
    for (const Pool pool : {Pool::CollectibleFactory, Pool::DisplayableItemLayerFactory,
                            Pool::CollectibleVfxFactory, Pool::CollectibleManager}) {
        EXPECT_TRUE(MemoryManager::Pools.contains(pool)) << int(pool);
    }
    ExpectProblem("Running critically low on memory #1/1!");
    SystemMemory::UsageChanged.Raise(MemoryUsage::Critical);
    StepTime(1s);
    // The collection's cards went with its screen, so the card pool is asked and has nothing parked.
    EXPECT_FALSE(LogLines().filter("CollectibleFactory controller pool count is 0").isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
