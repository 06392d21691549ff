/*
 * Checks the line of text that the user info panel shows for a collection score and the share of
 * collectors it has reached.
 */
#include "core/localization/I2Loc.h"
#include "features/profile/presentation/modules/UserInfoPanelModule.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using ProfileModulesTest = EngineTest;

TEST_F(ProfileModulesTest, TheCollectionScoreRanksOnlyAboveTheLimit) {
    const auto percentile = [](int shown) {
        return I2Loc::Get("ProfileMenu/COLLECTION_SCORE_POPUP_PERCENTILE", {QString::number(shown)});
    };
    const QString tooLow = I2Loc::Get("Common/COLLECTION_SCORE_TOO_LOW", {"25"});
    // Above 25 the text gives the remaining share in per cent: 0.87 leaves 13 and 0.0 leaves 100,
    // while 1.5 is held at 1. Below 25 the share is ignored, and exactly 25 gives no text.
    const QList<std::tuple<double, float, QString>> cases{
        {25.01, 0.87F, percentile(13)},
        // The best collectors read as the top one per cent, never as none.
        {80, 1.0F, percentile(1)},
        {80, 1.5F, percentile(1)},
        {80, 0.0F, percentile(100)},
        {24.99, 0.87F, tooLow},
        {25, 0.87F, QString()},
    };
    for (const auto& [score, reached, expected] : cases) {
        EXPECT_EQ(Profile::UserInfoPanelModule::CollectionScoreText(score, reached), expected)
            << score << " " << reached;
    }
}

} // namespace
} // namespace Vexlin::Testing
