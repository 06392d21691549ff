#include "features/home/presentation/activity/ActivitySpotlightItem.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Home;

/// A tile with colour icons for the five positions of the default order and no grey ones.
class ActivitySpotlightItemTest : public ToolkitTest {
protected:
    ActivitySpotlightItemTest() {
        UseSettings("[FeatureStates]\nMissions = On\nTrade = On\nFusion = TempOff\nSpin = On\n");
        Show(R"(
            Item { objectName: "tile"; width: 240; height: 240
                ActivitySpotlightItem { title: heading; icon: glyph; viewButton: tap
                    typeIcons: [Icons.mission, Icons.trade, Icons.craft, Icons.fusion, Icons.spin] }
                Text { id: heading; objectName: "heading" }
                Image { id: glyph; objectName: "glyph"; color: Qt.rgba(1, 1, 1, 0.8) }
                Button { id: tap; objectName: "tap"; width: 100; height: 100 }
            })");
        tile = Named<ActivitySpotlightItem>("tile");
    }
    ~ActivitySpotlightItemTest() override { UseSettings(""); }

    SpotlightDataPtr Record(ActivityType type, int index) {
        const OwnedCallback<ActivityType> onTap(Lifetime::Forever(),
                                                [this](ActivityType tapped) { taps.append(tapped); });
        return std::make_shared<ActivitySpotlightData>(type, onTap, index);
    }
    QString Title() const { return Named<TextItem>("heading")->Text(); }
    float IconAlpha() const { return Named<Image>("glyph")->GetColor().a; }
    bool Tappable() const { return Named<Button>("tap")->Interactable(); }

    Ref<ActivitySpotlightItem> tile;
    QList<ActivityType> taps;
};

TEST_F(ActivitySpotlightItemTest, EachOfTheFivePositionsHasItsOwnHeadingAndOneBeyondThemHasNone) {
    const std::pair<ActivityType, QString> order[] = {
        {ActivityType::Missions, "NavMenu/MISSIONS"}, {ActivityType::Trade, "NavMenu/TRADES"},
        {ActivityType::Crafting, "NavMenu/CRAFTING"}, {ActivityType::Fusion, "NavMenu/FUSION"},
        {ActivityType::Spin, "NavMenu/WHEEL"},
    };
    for (int index = 0; index < 5; ++index) {
        tile->Init(Record(order[index].first, index));
        EXPECT_EQ(Title(), I2Loc::Get(order[index].second)) << index;
    }
    tile->Init(Record(ActivityType::Spin, 7));
    EXPECT_EQ(Title(), QString());
}

TEST_F(ActivitySpotlightItemTest, ARestingFeatureDimsItsStandInIconOnceAndCannotBeTapped) {
    tile->Init(Record(ActivityType::Missions, 0));
    EXPECT_FLOAT_EQ(IconAlpha(), 0.8F);
    EXPECT_TRUE(Tappable());

    // Fusion rests and the tile has no grey icons: the colour one stands in at half its opacity, however
    // often the tile is shown again.
    for (int fill = 0; fill < 3; ++fill) {
        tile->Init(Record(ActivityType::Crafting, 2));
        EXPECT_FLOAT_EQ(IconAlpha(), 0.4F) << fill;
    }
    EXPECT_FALSE(Tappable());

    tile->Init(Record(ActivityType::Trade, 1));
    EXPECT_FLOAT_EQ(IconAlpha(), 0.8F);
    tile->OnViewClicked();
    EXPECT_EQ(taps, QList<ActivityType>{ActivityType::Trade});
}

} // namespace
} // namespace Vexlin::Testing
