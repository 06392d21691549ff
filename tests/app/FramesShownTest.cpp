#include "tests/bench/FramesShown.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vexlin::Testing {
namespace {

constexpr double Refresh = 1.0 / 60;

/// `count` swaps a `pace` apart, every other one `wobble` seconds early.
std::vector<double> Swaps(int count, double pace, double wobble = 0) {
    std::vector<double> swaps;
    for (int index = 0; index < count; ++index) {
        swaps.push_back(index * pace - (index % 2 == 1 ? wobble : 0));
    }
    return swaps;
}

// The benchmark holds the frames that the display shows against the baseline's: a count that lost a quarter
// of a steady pace to a fraction of a millisecond's wobble said little of either.
TEST(FramesShown, CountsWhatADisplayOfUnknownPhaseShows) {
    const struct {
        const char* pace;
        std::vector<double> swaps;
        double least;
        double most;
    } cases[] = {
        {"steady, a frame a refresh", Swaps(120, Refresh), 119.5, 120},
        {"a frame a refresh, every other 0.4 ms early", Swaps(120, Refresh, 0.0004), 117, 120},
        {"two frames a refresh", Swaps(120, Refresh / 2), 60, 61},
        {"a frame every other refresh", Swaps(60, 2 * Refresh, 0.002), 60, 60},
        {"two frames 2 ms apart", {0, 0.002}, 1, 1.2},
        {"one frame", {0.5}, 1, 1},
        {"none", {}, 0, 0},
    };
    for (const auto& pace : cases) {
        const double shown = Bench::FramesShown(pace.swaps, Refresh);
        EXPECT_GE(shown, pace.least) << pace.pace;
        EXPECT_LE(shown, pace.most) << pace.pace;
    }
}

// The main thread's figures hold a window that draws a frame a refresh against one that draws one for every
// pointer move: counted a frame, the second's work cut into halves looked half as dear.
TEST(FramesShown, SumsTheWorkOfEachRefresh) {
    const struct {
        const char* pace;
        int framesARefresh;
        double frameSeconds;
    } cases[] = {
        {"a frame a refresh", 1, 0.004},
        {"two frames a refresh, each half the work", 2, 0.002},
        {"four frames a refresh, each a quarter of it", 4, 0.001},
    };
    for (const auto& pace : cases) {
        const std::vector<double> swaps = Swaps(120 * pace.framesARefresh, Refresh / pace.framesARefresh);
        const std::vector<double> seconds(swaps.size(), pace.frameSeconds);
        std::vector<double> sums = Bench::RefreshSums(swaps, seconds, Refresh);
        ASSERT_FALSE(sums.empty()) << pace.pace;
        std::ranges::sort(sums);
        EXPECT_NEAR(sums[sums.size() / 2], 0.004, 1e-9) << pace.pace;
        double total = 0;
        for (const double sum : sums) {
            total += sum;
        }
        // Every phase counts every frame once.
        EXPECT_NEAR(total, 16 * pace.frameSeconds * double(swaps.size()), 1e-9) << pace.pace;
    }
    EXPECT_TRUE(Bench::RefreshSums({}, {}, Refresh).empty());
}

} // namespace
} // namespace Vexlin::Testing
