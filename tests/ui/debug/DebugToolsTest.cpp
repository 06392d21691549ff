/*
 * Checks debug mode, which is kept as a number in the player preferences, along with the log line
 * for a successful service call and the text of the frame rate overlay. The tests set the mode
 * through the preference or DebugManager, then read back the preference, the mode or the recent
 * log lines.
 */
#include "core/utility/DebugManager.h"
#include "engine/events/EngineLog.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/debug/FpsCounter.h"

namespace Vexlin::Testing {
namespace {

using DebugTools = EngineTest;

TEST_F(DebugTools, DebugModeIsOnForAnyStoredNumberButZeroAndMinusOne) {
    const std::pair<std::optional<int>, bool> cases[] = {
        {std::nullopt, false}, {0, false}, {-1, false}, {1, true}, {2, true}, {-7, true}};
    for (const auto& [stored, isOn] : cases) {
        PlayerPrefs::DeleteKey("isDebugMode");
        if (stored) {
            PlayerPrefs::SetInt("isDebugMode", *stored);
        }
        EXPECT_EQ(DebugManager::IsDebugMode(), isOn) << stored.value_or(999);
    }
}

TEST_F(DebugTools, SettingDebugModeToItsValueStoresAndPrintsNothing) {
    // 2 counts as on, yet would be lost if setting true again wrote a plain 1.
    PlayerPrefs::SetInt("isDebugMode", 2);
    DebugManager::SetIsDebugMode(true);
    EXPECT_EQ(PlayerPrefs::GetInt("isDebugMode", 0), 2);
    EXPECT_FALSE(EngineLog::RecentLines().join('\n').contains("debug mode"));

    DebugManager::SetIsDebugMode(false);
    // The fallback of -1 differs from 0, so this passes only if 0 was really stored.
    EXPECT_EQ(PlayerPrefs::GetInt("isDebugMode", -1), 0);
    EXPECT_FALSE(DebugManager::IsDebugMode());
}

TEST_F(DebugTools, ServicesReportSuccessfulCallsOnlyInDebugMode) {
    // Debug mode must still be off here: this call may leave no line among those compared below.
    DebugManager::LogSuccessfulCall("ContestsService", "GetContests", 0.25, 0.5);
    DebugManager::SetIsDebugMode(true);
    DebugManager::LogSuccessfulCall("ContestsService", "GetContests", 0.25, 0.0004);
    // The second time is printed only when large enough: 0.0004 is left out above, 0.012 is added
    // here.
    DebugManager::LogSuccessfulCall("TimelineService", "GetPosts", 1.5, 0.012);
    const QStringList lines = EngineLog::RecentLines().filter("successfully executed");
    EXPECT_EQ(lines, QStringList({"ContestsService successfully executed GetContests (0.250sec.)",
                                  "TimelineService successfully executed GetPosts (1.500sec. + 0.012sec.)"}));
}

TEST_F(DebugTools, TheOverlayLineKeepsTheLowestAndHighestRate) {
    const Ref<FpsCounter> counter = Instantiate<FpsCounter>("Text { id: t; FpsCounter { label: t } }");
    EXPECT_EQ(counter->Line(59.6F, 123.45, "Good"), "60FPS [123.5MB] PS:'Good' LowFPS:60 HighFPS:60");
    EXPECT_EQ(counter->Line(30, 100, "Low"), "30FPS [100.0MB] PS:'Low' LowFPS:30 HighFPS:60");
    // 45 lies between the earlier rates, so neither extreme moves.
    EXPECT_EQ(counter->Line(45, 100, "Low"), "45FPS [100.0MB] PS:'Low' LowFPS:30 HighFPS:60");
}

} // namespace
} // namespace Vexlin::Testing
