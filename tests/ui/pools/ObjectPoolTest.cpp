#include "ui/pools/MonoBehaviourPool.h"

#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

/// Notes each object that the pool forgets.
struct WatchedPool : MonoBehaviourPool<SceneObject> {
    using MonoBehaviourPool::MonoBehaviourPool;

    void OnRemove(const Ref<SceneObject>& object) override {
        ++forgotten;
        MonoBehaviourPool::OnRemove(object);
    }

    int forgotten = 0;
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

} // namespace
} // namespace Vexlin::Testing
