/*
 * Checks how a score panel picks a game from a list, fills its texts and switches its two buttons.
 * The fixture builds a small scene in which the panel's fields are bound by id, and the tests read
 * the same items back by object name. One test walks a single panel through a list, an empty value
 * and a wrong value, so its steps depend on the state left by those before. The other calls the
 * static text helpers with no list set.
 */
#include "cards/views/faces/GameScorePanelPropertyField.h"
#include "engine/controls/Button.h"
#include "engine/objects/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Collectibles {
namespace {

using namespace Testing;

class GameScorePanelTest : public ToolkitTest {
protected:
    // The culture is fixed before the scene is built, because the tests compare English texts and
    // a decimal point.
    void SetUp() override {
        Culture::SetCurrent(Culture("en-US"));
        Show(R"(
            SceneObject {
                objectName: "Panel"
                GameScorePanelPropertyField {
                    gameInfoObjects: [games]
                    noGameInfoObjects: [none]
                    nextGameButton: newer
                    previousGameButton: older
                    gameTime: time
                    gameStatus: status
                    gamePoints: points
                    homeTeamName: home
                    awayTeamScore: away
                    scoreGraphTitle: title
                }
                Item { id: games; objectName: "Games" }
                Item { id: none; objectName: "NoGames" }
                Button { id: newer; objectName: "Newer" }
                Button { id: older; objectName: "Older" }
                Text { id: time; objectName: "Time" }
                Text { id: status; objectName: "Status" }
                Text { id: points; objectName: "Points" }
                Text { id: home; objectName: "Home" }
                Text { id: away; objectName: "Away" }
                Text { id: title; objectName: "Title" }
            })");
        panel = Named<GameScorePanelPropertyField>("Panel");
    }

    // The away score is fixed at 2, which is what the "Away" check expects. An empty time stands
    // for a game without one and shows as "-".
    static GameModelPtr Game(const QString& home, float points, const QString& status, const QString& time) {
        GamesDTO game;
        game.HomeTeamName = home;
        game.AwayTeamScore = 2;
        game.GamePoints = points;
        game.Status = status;
        game.GameTime = time;
        return std::make_shared<GameModel>(game, nullptr, 1);
    }

    QString TextOf(const char* name) const { return Named<TextItem>(name)->PlainText(); }
    bool Active(const char* name) const { return Named(name)->IsActive(); }
    bool Usable(const char* name) const { return Named<Button>(name)->IsInteractable(); }

    Ref<GameScorePanelPropertyField> panel;
};

TEST_F(GameScorePanelTest, ANewListChoosesItsFirstGameAndTheButtonsMoveAlongIt) {
    const ValueList games = {Value(Game("Suns", 12, "completed", "2026-12-20T18:00:00Z")),
                             Value(Game("Tides", 3, "pending", "")), Value(Game("Comets", 1, "final", ""))};
    EXPECT_EQ(Await(panel->SetValue(games)), TaskOutcome::Success());
    EXPECT_EQ(panel->SelectedGameIndex(), 0);
    EXPECT_TRUE(Active("Games"));
    EXPECT_FALSE(Active("NoGames"));
    EXPECT_EQ(TextOf("Title"), "Last 3 games");
    EXPECT_EQ(TextOf("Home"), "Suns");
    EXPECT_EQ(TextOf("Away"), "2");
    EXPECT_EQ(TextOf("Status"), "Final");
    EXPECT_NE(TextOf("Time"), "-");
    EXPECT_FALSE(Usable("Newer")) << "the first game is the newest";
    EXPECT_TRUE(Usable("Older"));

    Named<Button>("Older")->Click();
    EXPECT_EQ(TextOf("Home"), "Tides");
    EXPECT_EQ(TextOf("Time"), "-") << "a game without a time";
    EXPECT_EQ(TextOf("Status"), "Upcoming");
    EXPECT_TRUE(Usable("Newer"));
    // Index 2 is the last of three games, so there is nothing older to move to.
    panel->OnGraphBarClicked(2);
    EXPECT_FALSE(Usable("Older"));
    // The handler is called directly because the button is disabled here. From index 2 the next
    // would be 3, past the end, so the choice wraps to 0.
    panel->OnPreviousGameClicked();
    EXPECT_EQ(panel->SelectedGameIndex(), 0) << "past the end is the first game";

    // An empty value is accepted and swaps the two groups of objects. The wrap above had already
    // put "Suns" back in the texts.
    EXPECT_EQ(Await(panel->SetValue(Value())), TaskOutcome::Success());
    EXPECT_FALSE(Active("Games"));
    EXPECT_TRUE(Active("NoGames"));
    EXPECT_EQ(TextOf("Home"), "Suns") << "no list leaves the texts as they were";
    // A string is no list, so the task fails and the games stay hidden.
    EXPECT_FALSE(Await(panel->SetValue("games")).success);
    EXPECT_FALSE(Active("Games"));
}

TEST_F(GameScorePanelTest, PointsShowTheirSignAndADecimalOnlyWhenTheyHaveOne) {
    struct Case {
        float points;
        const char* shown;
    };
    // 12.25 and -1.25 are exact in binary, so they are true ties: they round away from zero to
    // 12.3 and -1.3, where rounding to even would give 12.2 and -1.2.
    for (const Case& each : {Case{12, "+12"}, Case{12.25F, "+12.3"}, Case{-3, "-3"}, Case{0, "+0"},
                             Case{-1.25F, "-1.3"}, Case{2.5F, "+2.5"}}) {
        EXPECT_EQ(GameScorePanelPropertyField::PointsText(each.points), each.shown) << each.points;
    }
    EXPECT_EQ(GameScorePanelPropertyField::GameStatusLocalizationKey("in progress"), "Awards/IN_PROGRESS");
    EXPECT_EQ(GameScorePanelPropertyField::GameStatusLocalizationKey("postponed"), "");
}

} // namespace
} // namespace Vexlin::Collectibles
