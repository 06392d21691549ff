/*
 * Feeds a card's stats to a score window in a small scene and reads back the two texts it writes,
 * the full list and the top stat.
 */
#include "cards/views/faces/ScoreWindow.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

using ScoreWindowNamesTest = ToolkitTest;

TEST_F(ScoreWindowNamesTest, ACardsStatsReadAsThePlaysTheContestsName) {
    Show(R"(
        SceneObject {
            objectName: "Window"
            ScoreWindow { featuredScoreText: top; scoreListText: all; playerEventTypeNamings: namings }
            ContestPlayerEventNamings { id: namings }
            Text { id: top; objectName: "Top" }
            Text { id: all; objectName: "All" }
        })");
    // Points are the first number times the second: 3 x 1, 1 x 4 and 2 x 1. Goal comes second in
    // the list, so being named top stat is due to its 4 points.
    Named<ScoreWindow>("Window")->Init(
        {Stat("shot", 3, 1, 1), Stat("goal", 1, 4, 1), Stat("tackle", 2, 1, 1)});
    EXPECT_EQ(Named<TextItem>("All")->PlainText(), "Shot on target x3 (+3)\nGoal (+4)\ntackle x2 (+2)")
        << "a play the table does not know keeps its key";
    EXPECT_EQ(Named<TextItem>("Top")->PlainText(), "Top stat: Goal (+4)");
}

} // namespace
} // namespace Vexlin::Testing
