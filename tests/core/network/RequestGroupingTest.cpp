/*
 * Checks how asks made in the same frame merge into one run, and when a cached value counts as
 * dirty. Ask passes its ids over one shared stack, and the callback records the group with its
 * close function, so a test can look at the runs after StepFrames and close one by hand.
 */
#include "core/network/RequestGrouping.h"

#include "core/network/caches/TimedServiceCache.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

class RequestGroupingTest : public EngineTest {
protected:
    using Stack = RequestStack<QStringList, int>;

    void Ask(const QStringList& ids) {
        NetworkUtility::GroupAndExecuteAtEndOfFrame(
            ids, stack, &NetworkUtility::CheckIdListIncluded,
            [this](Stack::Group group, Stack::Close close) { runs.append({group, close}); }, {});
    }

    Stack stack;
    QList<std::pair<Stack::Group, Stack::Close>> runs;
};

TEST_F(RequestGroupingTest, OneRunServesAFrameAndTheLaterAsksThatItCovers) {
    Ask({"a"});
    Ask({"b", "c"});
    Ask({"a"});
    StepFrames();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].first->size(), 3u);

    Ask({"a", "c"});
    Ask({"a", "d"});
    Ask({"b"});
    StepFrames();
    ASSERT_EQ(runs.size(), 2);
    // The open first group covers a and c and grows from 3 asks to 4. The ask for a and d opens a
    // second group, which then takes b as well.
    EXPECT_EQ(runs[0].first->size(), 4u);
    EXPECT_EQ(runs[1].first->size(), 2u) << "once a frame has a group, it takes every ask";

    runs[0].second();
    Ask({"c"});
    StepFrames();
    EXPECT_EQ(runs.size(), 3);
}

struct MinuteCache : TimedServiceCache<int, QString> {
    float ExpirationTimeInSeconds() const override { return 60; }
};

using ServiceCacheTest = EngineTest;

TEST_F(ServiceCacheTest, AValueIsCleanOnlyWhileItIsThereMarkedCleanAndYoung) {
    MinuteCache cache;
    cache.SetData("k", 3);
    EXPECT_TRUE(cache.IsDirty("k"));
    cache.SetDirty("k", false);
    StepTime(59s, 1s);
    EXPECT_FALSE(cache.IsDirty("k"));
    StepTime(1s, 1s);
    EXPECT_TRUE(cache.IsDirty("k"));
    // A value of 0 counts as absent. The 4 is clean at once, so the mark outlived the 0 and
    // writing restarted the 60 seconds.
    cache.SetData("k", 0);
    EXPECT_TRUE(cache.IsDirty("k"));
    cache.SetData("k", 4);
    EXPECT_FALSE(cache.IsDirty("k"));
}

} // namespace
} // namespace Vexlin::Testing
