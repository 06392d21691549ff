/*
 * Checks how object pools register, hand out, take back and drop scene objects.
 * `AddAndAcquireObject` registers an object and leaves it handed out; `ReleaseObject` parks it as
 * free, and `TryAcquireObject` hands it out again. `Count()` and the bound cover the free objects,
 * not those handed out. The first two tests count removals through a watched pool; the others
 * share a fixture that keeps its objects by name, where a reference turned null shows a deletion.
 * Destruction is seen after a frame step, so the tests step before they look.
 */
#include "ui/pools/MonoBehaviourPool.h"

#include "tests/support/engine/ToolkitTest.h"
#include "ui/pools/GameObjectPool.h"

#include <functional>
#include <utility>

namespace Vexlin::Testing {
namespace {

/// Notes each object that the pool forgets.
struct WatchedPool : MonoBehaviourPool<SceneObject> {
    using MonoBehaviourPool::MonoBehaviourPool;

    // Counts and lets the base do its work before the hook runs, so the hook meets a pool that has
    // already handled this object. `std::exchange` empties `onNextRemove` before the call; a
    // removal caused by the hook itself would therefore not run it again.
    void OnRemove(const Ref<SceneObject>& object) override {
        ++forgotten;
        MonoBehaviourPool::OnRemove(object);
        if (std::function<void()> once = std::exchange(onNextRemove, {})) {
            once();
        }
    }

    // Goes up by one for each `OnRemove` call, so an object forgotten twice would show as an extra
    // count.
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
    // Inactive before anything is created under it, so `unseen` is never active in its whole life.
    screen->SetActive(false);
    WatchedPool pool(parking, 4);
    const Ref<SceneObject> unseen = SceneObject::Create("Unseen", screen);
    const Ref<SceneObject> shown = SceneObject::Create("Shown");
    const Ref<SceneObject> parked = SceneObject::Create("Parked");
    ASSERT_TRUE(pool.AddAndAcquireObject(unseen));
    ASSERT_TRUE(pool.AddAndAcquireObject(shown));
    ASSERT_TRUE(pool.AddAndAcquireObject(parked));
    // Leaves one free object beside two handed-out ones, so that the later checks can tell the two
    // groups apart.
    ASSERT_TRUE(pool.ReleaseObject(parked));

    Destroy(screen);
    StepFrames(1);
    ASSERT_FALSE(unseen);
    // The deletion alone tells the pool nothing; its record of the object stays until the next
    // addition.
    EXPECT_EQ(pool.forgotten, 0);
    ASSERT_TRUE(pool.AddAndAcquireObject(SceneObject::Create("Next")));
    EXPECT_EQ(pool.forgotten, 1);
    // Just `parked` is free: `shown` and the new object are handed out and do not count.
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_TRUE(pool.ReleaseObject(shown));
    // `parked` was released before `shown`, so it comes back first.
    EXPECT_EQ(pool.TryAcquireObject().Get(), parked.Get());
}

// Handed-out objects, some of them lost unannounced with their screen; then one more is added. The lost are
// forgotten at that addition, each once, and the others stay handed out; a full pool refuses and forgets
// none.
TEST_F(ObjectPoolTest, AnAdditionForgetsTheHandedOutObjectsLostSinceTheLast) {
    // One row of the table: the first four numbers and `releaseInsideRemove` set the scene, the
    // last three fields are the expected results of adding one more object.
    struct Case {
        const char* name;
        int handedOut;
        int lost;
        int maxCount;
        /// Released beforehand, so that they count toward fullness.
        int parked;
        /// The first forgetting gives the first survivor back to the pool.
        bool releaseInsideRemove;
        // Whether the pool accepts the new object, and so also whether it then counts as acquired.
        bool added;
        int forgotten;
        // Free objects after the addition. In the case that reaches back, 4 are handed out and 2
        // lost; one of the 2 survivors is released during the first forgetting, which gives 1.
        int count;
    };
    // In the last row 3 are handed out under a bound of 1, which is allowed since handed-out
    // objects do not fill a pool. One is lost and one of the 2 survivors is parked, so 1 free
    // object meets the bound and the addition is refused.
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
        // The first `lost` objects go under the doomed screen, the others under `elsewhere`, which
        // outlives it. With 5 handed out and 3 lost, indexes 0 to 2 vanish and 3 and 4 survive.
        for (int index = 0; index < test.handedOut; ++index) {
            const bool lost = index < test.lost;
            const Ref<SceneObject> object = SceneObject::Create("Item", lost ? screen : elsewhere);
            ASSERT_TRUE(pool.AddAndAcquireObject(object));
            if (!lost) {
                survivors.append(object);
            }
        }
        // `takeLast` also removes the object from `survivors`, so the list keeps naming just what
        // is still handed out.
        for (int index = 0; index < test.parked; ++index) {
            ASSERT_TRUE(pool.ReleaseObject(survivors.takeLast()));
        }
        if (test.releaseInsideRemove) {
            // Releases an object while the pool is still busy forgetting others, so its records
            // change in the middle of that work. `takeFirst` runs inside the hook, and the later
            // check of the survivors no longer expects this one to be acquired.
            pool.onNextRemove = [&] { EXPECT_TRUE(pool.ReleaseObject(survivors.takeFirst())); };
        }

        Destroy(screen);
        StepFrames(1);
        // Stops here if the loss was already noticed, since the counts below are meant to come
        // from the addition alone.
        ASSERT_EQ(pool.forgotten, 0);
        const Ref<SceneObject> next = SceneObject::Create("Next", elsewhere);
        EXPECT_EQ(pool.AddAndAcquireObject(next), test.added);
        EXPECT_EQ(pool.forgotten, test.forgotten);
        EXPECT_EQ(pool.Count(), test.count);
        EXPECT_EQ(pool.IsAcquired(next, {}), test.added);
        for (const Ref<SceneObject>& survivor : survivors) {
            EXPECT_TRUE(pool.IsAcquired(survivor, {}));
        }
        // A second addition finds nothing more to forget, so the count stays the same. The full
        // pool refuses again, as its free object is still there.
        EXPECT_EQ(pool.AddAndAcquireObject(SceneObject::Create("Later", elsewhere)), test.added);
        EXPECT_EQ(pool.forgotten, test.forgotten);
        // Clears away this case's remaining objects, with a frame for the deletion, before the
        // next case creates its own under the same names.
        Destroy(elsewhere);
        Destroy(parking);
        StepFrames(1);
    }
}

/// A pool of plain objects, which makes them on request and remembers them by name.
class PoolRulesTest : public ToolkitTest {
protected:
    // Creates the object outside the pool's parking place. A name used again replaces its entry in
    // `made`, so the earlier object can no longer be looked up.
    Ref<SceneObject> Make(const QString& name) {
        const Ref<SceneObject> object = SceneObject::Create(name, elsewhere);
        made.insert(name, object);
        return object;
    }

    /// Registers and releases the objects under a tag, in order.
    template <class Pool>
    void Park(Pool& pool, const QStringList& names, int tag = 0) {
        // Each object is released before the next is added, so the order of `names` is the order
        // of age within the tag. The list must fit the bound. A failed `ASSERT` leaves this
        // helper, not the calling test.
        for (const QString& name : names) {
            ASSERT_TRUE(pool.AddAndAcquireObject(Make(name), tag)) << name.toStdString();
            ASSERT_TRUE(pool.ReleaseObject(made[name])) << name.toStdString();
        }
    }

    /// The named objects that are gone by the end of the frame.
    QStringList Deleted() {
        // Steps a frame, then lists every entry of `made` whose reference is null. The result is
        // cumulative: names reported once come back in later calls until `made` is cleared.
        StepFrames(1);
        QStringList names;
        for (const auto& [name, object] : made.asKeyValueRange()) {
            if (!object) {
                names << name;
            }
        }
        names.sort();
        return names;
    }

    // Parent for the free objects, kept apart from `elsewhere`, where `Make` puts new ones, so
    // that a move into the pool can be seen.
    const Ref<SceneObject> parking = SceneObject::Create("Parking");
    const Ref<SceneObject> elsewhere = SceneObject::Create("Elsewhere");
    QMap<QString, Ref<SceneObject>> made;
};

// Free objects after each step, with a bound of 2: a, b; then b once a is handed out; then b, c
// once c is parked. Releasing a now would make three, so it is refused.
TEST_F(PoolRulesTest, FreeObjectsComeBackOldestFirstAndEachIsReleasedOnceAndOnlyToItsPool) {
    SceneObjectPool<> pool(parking, 2);
    EXPECT_FALSE(pool.TryAcquireObject(7));
    Park(pool, {"a", "b"});
    EXPECT_FALSE(pool.TryAcquireObject(7)) << "a tag never used";
    EXPECT_FALSE(pool.AddAndAcquireObject(Make("c"))) << "two are free already";
    EXPECT_EQ(pool.TryAcquireObject().Get(), made["a"].Get());
    EXPECT_FALSE(pool.AddAndAcquireObject(made["a"])) << "registered twice";
    // The same object refused above is now accepted: taking a out left one free object, below the
    // bound of 2.
    EXPECT_TRUE(pool.AddAndAcquireObject(made["c"]));
    EXPECT_TRUE(pool.ReleaseObject(made["c"]));
    EXPECT_FALSE(pool.ReleaseObject(made["c"])) << "released twice";
    EXPECT_FALSE(pool.DeleteObject(made["c"])) << "only handed-out objects are deleted";

    // Full, the pool lets the third go and forgets it.
    EXPECT_FALSE(pool.ReleaseObject(made["a"]));
    // The refused release already ended the pool's tie to a, so neither a second release nor a
    // deletion finds it handed out.
    EXPECT_FALSE(pool.ReleaseObject(made["a"]));
    EXPECT_FALSE(pool.DeleteObject(made["a"]));
    EXPECT_EQ(pool.TryAcquireObject().Get(), made["b"].Get());
    EXPECT_EQ(pool.TryAcquireObject().Get(), made["c"].Get());
    EXPECT_FALSE(pool.TryAcquireObject());

    SceneObjectPool<> other(parking);
    EXPECT_FALSE(other.ReleaseObject(made["b"]));
    // A refusal, by the full pool or by one that does not know the object, leaves the object alive
    // and in the caller's hands.
    EXPECT_TRUE(Deleted().isEmpty());
}

// Clearing returns how many objects it deleted. A handed-out object is passed over, but keeps its
// tag and can be cleared once it is back.
TEST_F(PoolRulesTest, ClearsDeleteTheOldestShareOfTheFreeAndLeaveTheHandedOut) {
    SceneObjectPool<> pool(parking);
    Park(pool, {"a1", "a2"}, 1);
    ASSERT_TRUE(pool.AddAndAcquireObject(Make("out"), 1));
    EXPECT_EQ(pool.ClearTag(1), 2);
    EXPECT_EQ(Deleted(), QStringList({"a1", "a2"}));
    EXPECT_TRUE(pool.ReleaseObject(made["out"]));
    // `ReleaseObject` is given no tag, so `out` went back under the 1 it was registered with.
    EXPECT_EQ(pool.ClearTag(1), 1);

    // Forgets the names deleted so far, which `Deleted()` would otherwise list again.
    made.clear();
    Park(pool, {"b1", "b2", "b3", "b4", "b5"}, 2);
    Park(pool, {"c1"}, 3);
    EXPECT_EQ(pool.Clear(-0.5F), 0);
    // The share is taken of each tag on its own: half of 5 gives 2 and half of 1 gives 0, so 2 in
    // all and c1 stays. Half of all 6 together would have been 3.
    EXPECT_EQ(pool.Clear(0.5F), 2);
    EXPECT_EQ(Deleted(), QStringList({"b1", "b2"}));
    // A share above 1 takes everything and no more: b3, b4, b5 and c1. The list below also names
    // b1 and b2 from the clear before.
    EXPECT_EQ(pool.Clear(1.5F), 4);
    EXPECT_EQ(Deleted(), QStringList({"b1", "b2", "b3", "b4", "b5", "c1"}));
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(PoolRulesTest, ANewBoundDeletesTheSurplusOneATagAtATimeAndZeroLiftsIt) {
    SceneObjectPool<> pool(parking);
    Park(pool, {"a1", "a2", "a3", "a4"}, 1);
    Park(pool, {"b1", "b2"}, 2);
    pool.SetMaxCount(3);
    // 6 free objects against a bound of 3 leave a surplus of 3. Taking the oldest of each tag in
    // turn removes a1, b1, a2 and keeps a3, a4, b2.
    EXPECT_EQ(Deleted(), QStringList({"a1", "a2", "b1"}));
    EXPECT_EQ(pool.Count(), 3);

    // Zero and a negative bound mean the same and both read back as 0. Leaving a real bound, here
    // 5, empties the pool even though its single object was well within it.
    for (const int lifted : {0, -5}) {
        SceneObjectPool<> bounded(parking, 5);
        Park(bounded, {"c" + QString::number(lifted)});
        bounded.SetMaxCount(lifted);
        EXPECT_EQ(bounded.MaxCount(), 0);
        EXPECT_EQ(bounded.Count(), 0);
    }
    pool.SetMaxCount(0);
    EXPECT_EQ(pool.Count(), 0) << "lifting a bound deletes every free object";
    Park(pool, {"d"});
    pool.SetMaxCount(-5);
    EXPECT_EQ(pool.Count(), 1) << "an unbounded pool stays as it is";
}

// The pool keeps the position and scale of the moment of registration and brings them back on
// release, whatever the user did in between.
TEST_F(PoolRulesTest, AParkedObjectWaitsInactiveAsItWasRegisteredAndOneDestroyedMeanwhileIsSkipped) {
    SceneObjectPool<> pool(parking);
    const Ref<SceneObject> moved = Make("moved");
    moved->Item()->setPosition({10, 20});
    ASSERT_TRUE(pool.AddAndAcquireObject(moved));
    moved->Item()->setPosition({300, 400});
    moved->Item()->setScale(2);
    ASSERT_TRUE(pool.ReleaseObject(moved));
    EXPECT_FALSE(moved->IsActive());
    EXPECT_EQ(moved->Parent(), parking);
    EXPECT_EQ(moved->Item()->position(), QPointF(10, 20));
    EXPECT_EQ(moved->Item()->scale(), 1);

    Park(pool, {"destroyed", "live"});
    // Destroyed while free and second in line, between `moved` and `live`, so the pool still has a
    // record of it when its turn comes.
    Destroy(made["destroyed"]);
    StepFrames(1);
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    EXPECT_EQ(pool.TryAcquireObject(parent).Get(), moved.Get());
    EXPECT_TRUE(moved->IsActive());
    EXPECT_EQ(moved->Parent(), parent);
    EXPECT_EQ(moved->Item()->position(), QPointF(10, 20));
    // The dead entry is stepped over within one call, instead of coming back as a null result that
    // would look like an empty pool.
    EXPECT_EQ(pool.TryAcquireObject(parent).Get(), made["live"].Get());
    EXPECT_FALSE(pool.TryAcquireObject(parent));
}

// `Init` takes the number of copies to make ahead and the bound on free ones. Unlike
// `SetMaxCount`, a bound of 0 here leaves no room at all.
TEST_F(PoolRulesTest, ATemplatePoolFillsAndHandsOutItsCopiesAndDestroysWhatItCannotKeep) {
    Show(R"(Item { objectName: "storage"; GameObjectPool { id: pool; poolObject: Component { Item {} } } }
            Item { objectName: "parent" })");
    const Ref<GameObjectPool> pool = Named<GameObjectPool>("storage");
    const Ref<SceneObject> storage = Named("storage");
    pool->Init(3, 0);
    EXPECT_TRUE(storage->Children().isEmpty()) << "a bound of 0 fills nothing";
    pool->Init(3, 10);
    const QList<Ref<SceneObject>> filled = storage->Children();
    ASSERT_EQ(filled.size(), 3);
    EXPECT_FALSE(filled[0]->IsActive());

    QList<Ref<SceneObject>> handedOut;
    for (int index = 0; index < 4; ++index) {
        handedOut << pool->GetGameObject(Named("parent"));
        EXPECT_TRUE(handedOut.last()->IsActive());
        EXPECT_EQ(handedOut.last()->Parent(), Named("parent"));
    }
    // The first three requests use up the prepared copies in order; the fourth finds none free and
    // gets a new one.
    EXPECT_EQ(QList(handedOut.begin(), handedOut.begin() + 3), filled);
    EXPECT_FALSE(filled.contains(handedOut[3]));

    const Ref<SceneObject> stranger = SceneObject::Create("Stranger", Named("parent"));
    pool->ReturnToPool(stranger);
    // 4 and 7 make 11 handed out, one more than the bound of 10, while no copy is left free in the
    // storage.
    for (int index = 0; index < 7; ++index) {
        handedOut << pool->GetGameObject(Named("parent"));
    }
    for (const Ref<SceneObject>& object : handedOut) {
        pool->ReturnToPool(object);
    }
    StepFrames(1);
    // An object that the pool never handed out is destroyed on return, not kept or ignored.
    EXPECT_FALSE(stranger);
    EXPECT_EQ(storage->Children().size(), 10);
    EXPECT_FALSE(handedOut.last()) << "the eleventh goes";
}

} // namespace
} // namespace Vexlin::Testing
