/*
 * Checks the wording of a reward button's count on ButtonData alone, without making a row or a
 * button.
 */
#include "features/home/presentation/modules/RewardModuleBase.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using RewardButtonCount = ServerTest;

TEST_F(RewardButtonCount, CountsAboveThreeReadThreePlusInTheKeysPluralForm) {
    const Home::RewardModuleBase::ButtonData trades({}, "Home/ACTIVITY_TRADE_TITLE",
                                                    "Home/ACTIVITY_COUNT_UPDATE", {"Trade"}, {}, {});
    struct Case {
        int quantity;
        QString text;
    };
    // Three is the last count given exactly; 4 and 12 both read "3+". Only 1 takes the singular,
    // and 0 is plural.
    for (const Case& c : {Case{0, "0 updates"}, Case{1, "1 update"}, Case{3, "3 updates"},
                          Case{4, "3+ updates"}, Case{12, "3+ updates"}}) {
        EXPECT_EQ(trades.GetCountText(c.quantity), c.text) << c.quantity;
    }
}

} // namespace
} // namespace Vexlin::Testing
