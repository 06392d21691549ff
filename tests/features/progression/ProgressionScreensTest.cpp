/*
 * Checks the layout data that the season hub and the level details screens are built from: header
 * mode, how the top bar is displayed and which row fills the middle. The screens are plain data
 * here, so nothing is drawn.
 */
#include "features/progression/presentation/ProgressionScreens.h"

#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/layout/screens/LayoutDefinitions.h"

namespace Vexlin::Progression {
namespace {

using SeasonScreens = Testing::EngineTest;

TEST_F(SeasonScreens, TheHubAndALevelOpenUnderThePlainHeaderTheHubsBarOnlyUnderTheNewNavigation) {
    const auto headerOf = [](const LayoutTemplateDataPtr& screen) {
        return screen->middleSection->layoutContainerData.headerMode;
    };
    const LayoutTemplateDataPtr hub = ProgressionScreens::GetProgressionScreen("season-current");
    EXPECT_EQ(headerOf(hub), HeaderMode::Default);
    EXPECT_EQ(hub->topSection.GetDisplayMode(), DisplayMode::Hidden);
    // The single entry must point to the progression row's address, which ties the hub to its
    // content.
    ASSERT_EQ(hub->middleSection->initializationData.size(), 1);
    EXPECT_EQ(hub->middleSection->initializationData.first().first().url->OriginalUrl(),
              LayoutDefinitions::Rows().progressionData.url->OriginalUrl());

    const LayoutTemplateDataPtr level = ProgressionScreens::GetProgressionLevelDetailsScreen(nullptr, 2);
    EXPECT_EQ(headerOf(level), HeaderMode::Default);
    EXPECT_EQ(level->topSection.GetDisplayMode(), DisplayMode::Small);

    // The setting is read when a screen is built, so the screens are requested anew. The hub's bar
    // goes from hidden to small, while the level's is small either way.
    Testing::UseSettings("[UI]\nNewNavigation = true");
    EXPECT_EQ(ProgressionScreens::GetProgressionScreen({})->topSection.GetDisplayMode(), DisplayMode::Small);
    EXPECT_EQ(ProgressionScreens::GetProgressionLevelDetailsScreen(nullptr, 2)->topSection.GetDisplayMode(),
              DisplayMode::Small);
}

} // namespace
} // namespace Vexlin::Progression
