#include "ui/pools/MonoBehaviourPool.h"

#include "tests/support/engine/EngineTest.h"

#include <functional>
#include <utility>

namespace Vexlin::Testing {
namespace {

/// Notes each object that the pool forgets.
struct WatchedPool : MonoBehaviourPool<SceneObject> {
    using MonoBehaviourPool::MonoBehaviourPool;

    void OnRemove(const Ref<SceneObject>& object) override {
        ++forgotten;
        MonoBehaviourPool::OnRemove(object);
        if (std::function<void()> once = std::exchange(onNextRemove, {})) {
            once();
        }
    }

    int forgotten = 0;
    /// Runs inside the next `OnRemove`, as a user's reaction that reaches back into the pool.
    std::function<void()> onNextRemove;
};

using ObjectPoolTest = EngineTest;

// An object handed out under a screen that never showed goes with the screen without a word to its user, who
// never hands it back; the pool drops it by itself, and keeps what still lives.
TEST_F(ObjectPoolTest, AHandedOutObjectDeletedUnseenWithItsScreenIsDropped) {
    const Ref<SceneObject> parking = SceneObject::Create("Parking");
    const Ref<SceneObject> screen = SceneObject::Create("Screen");
    screen->SetActive(false);
    WatchedPool pool(parking, 4);
    const Ref<SceneObject> unseen = SceneObject::Create("Unseen", screen);
    const Ref<SceneObject> shown = SceneObject::Create("Shown");
    const Ref<SceneObject> parked = SceneObject::Create("Parked");
    ASSERT_TRUE(pool.AddAndAcquireObject(unseen));
    ASSERT_TRUE(pool.AddAndAcquireObject(shown));
    ASSERT_TRUE(pool.AddAndAcquireObject(parked));
    ASSERT_TRUE(pool.ReleaseObject(parked));

    Destroy(screen);
    StepFrames(1);
    ASSERT_FALSE(unseen);
    EXPECT_EQ(pool.forgotten, 0);
    ASSERT_TRUE(pool.AddAndAcquireObject(SceneObject::Create("Next")));
    EXPECT_EQ(pool.forgotten, 1);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_TRUE(pool.ReleaseObject(shown));
    EXPECT_EQ(pool.TryAcquireObject().Get(), parked.Get());
}

// Handed-out objects, some of them lost unannounced with their screen; then one more is added. The lost are
// forgotten at that addition, each once, and the others stay handed out; a full pool refuses and forgets
// none.
TEST_F(ObjectPoolTest, AnAdditionForgetsTheHandedOutObjectsLostSinceTheLast) {
    struct Case {
        const char* name;
        int handedOut;
        int lost;
        int maxCount;
        /// Released beforehand, so that they count toward fullness.
        int parked;
        /// The first forgetting gives the first survivor back to the pool.
        bool releaseInsideRemove;
        bool added;
        int forgotten;
        int count;
    };
    const Case cases[] = {
        {"none lost", 3, 0, 4, 0, false, true, 0, 0},
        {"one lost", 3, 1, 4, 0, false, true, 1, 0},
        {"several lost at once", 5, 3, 8, 0, false, true, 3, 0},
        {"all lost", 2, 2, ObjectPool<SceneObject>::Unbounded, 0, false, true, 2, 0},
        {"a forgetting reaches back into the pool", 4, 2, 8, 0, true, true, 2, 1},
        {"a full pool refuses and forgets none", 3, 1, 1, 1, false, false, 0, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<SceneObject> parking = SceneObject::Create("Parking");
        const Ref<SceneObject> screen = SceneObject::Create("Screen");
        screen->SetActive(false);
        const Ref<SceneObject> elsewhere = SceneObject::Create("Elsewhere");
        WatchedPool pool(parking, test.maxCount);
        QList<Ref<SceneObject>> survivors;
        for (int index = 0; index < test.handedOut; ++index) {
            const bool lost = index < test.lost;
            const Ref<SceneObject> object = SceneObject::Create("Item", lost ? screen : elsewhere);
            ASSERT_TRUE(pool.AddAndAcquireObject(object));
            if (!lost) {
                survivors.append(object);
            }
        }
        for (int index = 0; index < test.parked; ++index) {
            ASSERT_TRUE(pool.ReleaseObject(survivors.takeLast()));
        }
        if (test.releaseInsideRemove) {
            pool.onNextRemove = [&] { EXPECT_TRUE(pool.ReleaseObject(survivors.takeFirst())); };
        }

        Destroy(screen);
        StepFrames(1);
        ASSERT_EQ(pool.forgotten, 0);
        const Ref<SceneObject> next = SceneObject::Create("Next", elsewhere);
        EXPECT_EQ(pool.AddAndAcquireObject(next), test.added);
        EXPECT_EQ(pool.forgotten, test.forgotten);
        EXPECT_EQ(pool.Count(), test.count);
        EXPECT_EQ(pool.IsAcquired(next, {}), test.added);
        for (const Ref<SceneObject>& survivor : survivors) {
            EXPECT_TRUE(pool.IsAcquired(survivor, {}));
        }
        EXPECT_EQ(pool.AddAndAcquireObject(SceneObject::Create("Later", elsewhere)), test.added);
        EXPECT_EQ(pool.forgotten, test.forgotten);
        Destroy(elsewhere);
        Destroy(parking);
        StepFrames(1);
    }
}

} // namespace
} // namespace Vexlin::Testing
