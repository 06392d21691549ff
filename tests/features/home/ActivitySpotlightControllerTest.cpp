#include "features/home/presentation/activity/ActivitySpotlightController.h"
#include "features/activity/business/ActivityManager.h"
#include "features/home/presentation/spotlight/FeatureSpotlightView.h"
#include "tests/features/home/ProbeSpotlightItem.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Home;

/// The activities module over a frame of probe tiles, with missions, trades and the prize wheel on, and
/// fusion and upgrades off.
class ActivitySpotlightControllerTest : public ToolkitTest {
protected:
    ActivitySpotlightControllerTest() {
        UseSettings("[FeatureStates]\nMissions = On\nTrade = On\nSpin = On\nFusion = Off\nUpgrades = Off\n");
        Show(R"(
            Item { objectName: "section"; width: 1000; height: 400
                FeatureSpotlightView { id: frame; scrollView: carousel; hasDataRoot: has; noDataRoot: none
                    loadingScreen: loading; titleText: title; viewButton: viewAll }
                LoadingScreenController { id: loading }
                Text { id: title }
                Button { id: viewAll }
                ActivitySpotlightController { objectName: "controller"; view: frame }
                Item { id: has; anchors.fill: parent
                    SnapScrollView { id: carousel; width: 1000; height: 300
                        cellTemplate: Component { FeatureSpotlightCell { width: 1000; height: 300
                            itemTemplate: Component { Item { width: 200; height: 300; ProbeSpotlightItem {} } } } } } }
                Item { id: none }
            })");
        StepFrames(2);
        controller = Named<ActivitySpotlightController>("section");
    }
    ~ActivitySpotlightControllerTest() override { UseSettings(""); }

    /// How often each tile on screen was handed its record.
    QList<int> InitsPerTile() const {
        QList<int> inits;
        for (const auto& item : root->GetComponentsInChildren<ProbeSpotlightItem>()) {
            inits << static_cast<int>(item->received.size());
        }
        return inits;
    }

    SingletonRef<Activity::ActivityManager> activity = Activity::ActivityManager::Create();
    Ref<ActivitySpotlightController> controller;
};

TEST_F(ActivitySpotlightControllerTest, TilesExistByTheirFlagsAndKeepTheirPositionInTheOrder) {
    ASSERT_TRUE(controller);
    QList<std::pair<ActivityType, int>> tiles;
    for (const auto& record : controller->Data()) {
        tiles.append({record->ActivityType, record->Index});
    }
    const QList<std::pair<ActivityType, int>> expected = {
        {ActivityType::Missions, 0}, {ActivityType::Trade, 1}, {ActivityType::Spin, 4}};
    EXPECT_EQ(tiles, expected);
}

TEST_F(ActivitySpotlightControllerTest, ACountChangeShowsOnlyItsOwnTileAgain) {
    ASSERT_TRUE(controller);
    const QList<int> before = InitsPerTile();
    ASSERT_EQ(before.size(), 3);

    activity->CountsUpdated.Raise(ActivityType::Crafting);
    StepFrames();
    EXPECT_EQ(InitsPerTile(), before) << "crafting has no tile";

    activity->CountsUpdated.Raise(ActivityType::Trade);
    StepFrames();
    QList<int> expected = before;
    expected[1] += 1;
    EXPECT_EQ(InitsPerTile(), expected);
}

} // namespace
} // namespace Vexlin::Testing
