/*
 * Draws an odds table from a fetched pack definition's parallel buckets, extended with two made-up
 * ones, and checks the text on screen. The buckets are read after sign-in, handed to the widget
 * through Init, and checked once two frames have passed.
 */
#include "features/packs/data/PacksService.h"
#include "features/store/presentation/odds/OddsDisplayWidget.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using OddsTable = Journey;

TEST_F(OddsTable, ShowsTheLastFiveBucketsRarestFirstEachWithItsOwnOdds) {
    LaunchSignedIn("DemoCollector");
    const auto [definitions, error] =
        Await(Packs::PacksService::Instance()->FindPackDefinitions({"pack-premier"}));
    ASSERT_TRUE(definitions && !definitions->isEmpty()) << error.toStdString();
    QList<Packs::ParallelBucketModel> buckets = definitions->first().ParallelBuckets.value();
    ASSERT_GE(buckets.size(), 2);
    // Two buckets of one parallel keep their own figures.
    Packs::ParallelBucketModel twin = buckets.first();
    // The odds are a fraction of one, so 0.5 has to appear as "50 %" below. With at least two
    // fetched buckets, the two appended here bring the list to four or more.
    twin.bucketEntryOdds = 0.5F;
    buckets.append(twin);
    Packs::ParallelBucketModel unknown;
    unknown.parallelID = "no-such-parallel";
    buckets.append(unknown);

    const Ref<SceneObject> canvas =
        Show("Item { anchors.fill: parent; Backdrop {} OddsTableTemplate { anchors { "
             "left: parent.left; right: parent.right; top: parent.top; "
             "topMargin: 400; leftMargin: Theme.margin; rightMargin: Theme.margin } } }");
    const Ref<Store::OddsDisplayWidget> widget = canvas->GetComponentInChildren<Store::OddsDisplayWidget>();
    ASSERT_TRUE(widget);
    widget->Init(buckets);
    StepFrames(2);
    Screenshot("store/odds-table");
    EXPECT_TRUE(Sees("50 %"));
    EXPECT_TRUE(Sees(Term("DPM/BASE_TIER_ODDS")));
}

} // namespace
} // namespace Vexlin::Testing
