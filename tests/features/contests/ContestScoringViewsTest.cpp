/*
 * Checks the small functions that turn contest data into text, picture addresses and yes-or-no
 * decisions for the contest screens. They are called directly with plain values, without building
 * a scene or signing in. Two simple structs implement the game and event interfaces, with settable
 * fields for what the tests vary and fixed answers for the rest. Tests that compare dates, points
 * or scores set the current culture to en-US first, because separators and month names depend on
 * it.
 */
#include "engine/text/Culture.h"
#include "engine/time/Clock.h"
#include "engine/typography/RichText.h"
#include "features/contests/presentation/ContestFinishedNotice.h"
#include "features/contests/presentation/heat/HeatIndexLeaderboardController.h"
#include "features/contests/presentation/schedule/ContestScheduleController.h"
#include "features/contests/presentation/scoring/ContestScoringController.h"
#include "features/contests/presentation/standings/ContestStandingsController.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Contests;

// A game starts as PENDING without a score, and the tests change only these two fields. The time
// and the team names are fixed.
struct Game : IContestGameInfo {
    ContestGameState state = ContestGameState::PENDING;
    std::optional<ContestGameScore> score;

    QString Id() const override { return "g"; }
    ContestGameState State() const override { return state; }
    DateTime Time() const override { return DateTime::Utc(2026, 12, 30, 18); }
    QString HomeTeamName() const override { return "Home"; }
    QString VisitingTeamName() const override { return "Away"; }
    QString HomeTeamLogo() const override { return {}; }
    QString VisitingTeamLogo() const override { return {}; }
    QString HomeTeamKey() const override { return {}; }
    QString VisitingTeamKey() const override { return {}; }
    std::optional<ContestGameScore> Score() const override { return score; }
};

struct ScoringEvent : IContestEventInfo {
    float points = 0;
    QString description;
    QString player;
    QString playerType;
    QString eventType;

    DateTime Time() const override { return DateTime::Utc(2026, 12, 30, 18); }
    float Points() const override { return points; }
    // The total is the event's own points, not a running sum over earlier events.
    float TotalPoints() const override { return points; }
    QString Description() const override { return description; }
    QString PlayerName() const override { return player; }
    QString PlayerTypeKey() const override { return playerType; }
    QString EventTypeKey() const override { return eventType; }
};

TEST(ContestScoringViewsTest, GameDaysReadRelativeToTodayAndFarDaysAsOrdinalDates) {
    const Culture english("en-US");
    Culture::SetCurrent(english);
    const GameTimeFormat format;
    const DateTime now = DateTime::Utc(2026, 12, 10, 9).WithKind(DateTimeKind::Local);
    // The calendar day decides, not the hours between: 01:00 on the 11th is only 16 hours after
    // now and reads Tomorrow, while 23:00 on the 9th is 10 hours before and reads Yesterday. Three
    // days ahead gets the weekday's name, twelve days ahead a date. A week back gets a date too.
    const struct {
        DateTime game;
        QString expected;
    } cases[] = {
        {DateTime::Utc(2026, 12, 10, 22), "Today"},         {DateTime::Utc(2026, 12, 11, 1), "Tomorrow"},
        {DateTime::Utc(2026, 12, 9, 23), "Yesterday"},      {DateTime::Utc(2026, 12, 13, 12), "Sunday"},
        {DateTime::Utc(2026, 12, 22, 12), "22nd December"}, {DateTime::Utc(2026, 12, 3, 12), "3rd December"},
    };
    for (const auto& [game, expected] : cases) {
        EXPECT_EQ(format.DayText(game.WithKind(DateTimeKind::Local), now, true), expected)
            << expected.toStdString();
    }
    GameTimeFormat plain;
    plain.daysToOrdinal = false;
    // Twelve days ahead is past the range of weekday names, so this day shows the date form in
    // both calls below.
    const DateTime far = DateTime::Utc(2026, 12, 22, 12).WithKind(DateTimeKind::Local);
    EXPECT_EQ(plain.DayText(far, now, true), "22 December") << "a game row writes the plain day";
    EXPECT_EQ(plain.DayText(far, now, false), "December ") << "the strip writes the month alone";

    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, and 112 shows that the last two
    // digits count, not the whole number. Zero and negative numbers get no ending.
    for (const auto& [number, expected] : std::initializer_list<std::pair<int, const char*>>{{1, "1st"},
                                                                                             {2, "2nd"},
                                                                                             {3, "3rd"},
                                                                                             {4, "4th"},
                                                                                             {11, "11th"},
                                                                                             {12, "12th"},
                                                                                             {13, "13th"},
                                                                                             {21, "21st"},
                                                                                             {112, "112th"},
                                                                                             {0, "0"},
                                                                                             {-3, "-3"}}) {
        EXPECT_EQ(GameTimeFormat::Ordinal(number), expected);
    }
}

TEST(ContestScoringViewsTest, TheGameRowPutsTheGreyTimeAndZoneUnderTheDay) {
    Culture::SetCurrent(Culture("en-US"));
    const GameTimeFormat format;
    // The zone is put in brackets after the time. When there is none, the brackets go as well.
    EXPECT_EQ(format.TimeText(DateTime::Utc(2026, 12, 10, 19, 5), "CET"), "7:05 PM (CET)");
    EXPECT_EQ(format.TimeText(DateTime::Utc(2026, 12, 10, 19, 5), ""), "7:05 PM");
    // The current time is used so that the day always reads Today. The clock time in the middle
    // changes from run to run, so only both ends of the text are checked.
    const QString start = format.StartText(Clock::UtcNow());
    EXPECT_TRUE(start.startsWith("Today\n<#808080>")) << start.toStdString();
    EXPECT_TRUE(start.endsWith("</color>"));
}

TEST(ContestScoringViewsTest, AScoreReadsTheVisitingSideFirst) {
    Game game;
    const auto score = [&] {
        // In the score templates {0} is the visiting side and {1} the home side, so 3 at home and
        // 5 away gives "5 - 3".
        return ContestGameInfoView::ScoreText(&game, "vs", "Off", "{0} - {1}", "F {0}-{1}");
    };
    EXPECT_EQ(score(), "vs");
    game.state = ContestGameState::LIVE;
    EXPECT_EQ(score(), "vs") << "no score yet";
    game.score = ContestGameScore{.HomeTeam = 3, .VisitingTeam = 5};
    EXPECT_EQ(score(), "5 - 3");
    game.state = ContestGameState::FINISHED;
    EXPECT_EQ(score(), "F 5-3");
    // The score is still set here, so a cancelled game shows its own text whatever was scored.
    game.state = ContestGameState::CANCELLED;
    EXPECT_EQ(score(), "Off");
    // Without a game the text is the same as for one that has not started.
    EXPECT_EQ(ContestGameInfoView::ScoreText(nullptr, "vs", "Off", "{0} - {1}", "F"), "vs");
}

TEST(ContestScoringViewsTest, ATeamWithoutLogoTakesItsAffiliationsPictureInTheStyleAsked) {
    using Type = ContestTeamView::LogoType;
    EXPECT_TRUE(ContestTeamView::LogoUrl("abc", Type::SMALL_OVER_DARK).endsWith("/logo-color-small-abc.png"));
    EXPECT_TRUE(ContestTeamView::LogoUrl("abc", Type::NORMAL_OVER_DARK).endsWith("/logo-color-abc.png"));
    EXPECT_TRUE(
        ContestTeamView::LogoUrl("abc", Type::NORMAL_OVER_LIGHT).endsWith("/logo-color-lightbg-abc.png"));
    EXPECT_TRUE(ContestTeamView::LogoUrl("abc", Type::SMALL_OVER_LIGHT)
                    .endsWith("/logo-color-lightbg-small-abc.png"));
    // 7 is none of the four named styles and gives the small picture for dark backgrounds. The tag
    // is percent-encoded, so a slash in it becomes %2F and does not split the path.
    EXPECT_TRUE(ContestTeamView::LogoUrl("a b/c", Type(7)).endsWith("/logo-color-small-a%20b%2Fc.png"));
    EXPECT_TRUE(ContestTeamView::LogoUrl("", Type::SMALL_OVER_DARK).isEmpty()) << "no tag, no logo";
}

TEST(ContestScoringViewsTest, EventNamesComeFromTheTableWithTheUniversalEntrySettlingDisagreements) {
    PlayerEventTypeNamings namings;
    // The forward type appears twice and its entries are merged, while goal is named differently
    // for forwards and goalkeepers. That disagreement is what the lookups without a player type
    // have to settle.
    namings.Init({{"forward", "", {{"goal", "Goal"}, {"goal", "Strike"}, {"shot", "Shot"}}},
                  {"goalkeeper", "", {{"goal", "Keeper goal"}, {"save", "Save"}}},
                  {"forward", "", {{"assist", "Assist"}}},
                  {"", "", {{"goal", "Goal!"}}}});
    EXPECT_EQ(namings.GetEventTypeName("forward", "goal"), "Strike") << "the later naming wins";
    EXPECT_EQ(namings.GetEventTypeName("forward", "assist"), "Assist")
        << "a repeated type adds to the first entry";
    EXPECT_EQ(namings.GetEventTypeName(QString(), "goal"), "Strike") << "the first candidate, with a warning";
    EXPECT_EQ(namings.GetEventTypeName("goal"), "Goal!") << "the universal entry for the score window";
    // Only goalkeepers have a save, so there is nothing to settle and their name is used.
    EXPECT_EQ(namings.GetEventTypeName("save"), "Save");
    // A key the table does not hold comes back as it is, so a screen shows the raw key and not a
    // blank.
    EXPECT_EQ(namings.GetEventTypeName("defender", "tackle"), "tackle");
    EXPECT_EQ(namings.GetEventTypeName("tackle"), "tackle");
    EXPECT_EQ(namings.GetEventTypeName(""), "");
    EXPECT_EQ(namings.GetPlayersTypeName("defender"), "defender");

    // Two types disagree and no universal entry decides, so the key itself is returned and neither
    // One nor Two is picked.
    PlayerEventTypeNamings withoutUniversal;
    withoutUniversal.Init({{"a", "", {{"goal", "One"}}}, {"b", "", {{"goal", "Two"}}}});
    EXPECT_EQ(withoutUniversal.GetEventTypeName("goal"), "goal");
}

TEST(ContestScoringViewsTest, AnEventSaysWhoDidWhatOrFallsBackToWhatItSaysOfItself) {
    PlayerEventTypeNamings namings;
    namings.Init({{"forward", "", {{"goal", "Goal"}}}});
    ScoringEvent event;
    // The name contains markup on purpose. It must be escaped before it goes into rich text, or
    // the tag would change the formatting of the line.
    event.player = "Ada <b>";
    event.playerType = "forward";
    event.eventType = "goal";
    EXPECT_EQ(ContestEventView::DescriptionOf(event, "{0} - {1}", &namings),
              RichText::Escape("Ada <b>") + " - Goal");
    EXPECT_EQ(ContestEventView::DescriptionOf(event, "", nullptr), RichText::Escape("Ada <b>") + " - goal")
        << "without a table the play's own key";
    // Without an event type the name stands alone, with no separator left over.
    event.eventType.clear();
    EXPECT_EQ(ContestEventView::DescriptionOf(event, "{0} - {1}", &namings), RichText::Escape("Ada <b>"));
    // The player is still set, yet the description is shown in place of the bare name.
    event.description = "Bonus";
    EXPECT_EQ(ContestEventView::DescriptionOf(event, "{0} - {1}", &namings), "Bonus");
    EXPECT_EQ(ContestEventView::DescriptionOf(ScoringEvent{}, "{0} - {1}", &namings), "---");

    Culture::SetCurrent(Culture("en-US"));
    // The number goes into the first template, and the result goes into the one for its sign: -1
    // becomes "-1 pts" and then "-[-1 pts]". The number keeps its own minus, so a negative
    // template that adds another shows two.
    const auto points = [](float value) {
        return ContestEventView::PointsOf(value, "{0} pts", "+{0}", "-[{0}]", "0[{0}]");
    };
    EXPECT_EQ(points(2.5F), "+2.5 pts");
    EXPECT_EQ(points(-1), "-[-1 pts]");
    EXPECT_EQ(points(0), "0[0 pts]");
}

TEST(ContestScoringViewsTest, TheFilterKeepsEventsBySignAndTheScoreIsRoundedHalfToEven) {
    Culture::SetCurrent(Culture("en-US"));
    QList<Ptr<IContestEventInfo>> events;
    // The zero counts under ALL but is neither positive nor negative, which is why 2 and 1 below
    // do not add up to 4.
    for (const float points : {3.F, 0.F, -2.F, 1.5F}) {
        auto event = std::make_shared<ScoringEvent>();
        event->points = points;
        events.append(event);
    }
    const auto count = [&](ContestPointsFilterType type) {
        return ContestScoringView::Filtered(events, type).size();
    };
    EXPECT_EQ(count(ContestPointsFilterType::ALL), 4);
    EXPECT_EQ(count(ContestPointsFilterType::POSITIVE), 2);
    EXPECT_EQ(count(ContestPointsFilterType::NEGATIVE), 1);
    // A list that is not there yet filters to an empty one.
    EXPECT_TRUE(ContestScoringView::Filtered(std::nullopt, ContestPointsFilterType::ALL).isEmpty());

    const auto line = [](std::optional<double> score) {
        // The last argument is the text shown in place of a score when there is none.
        return ContestScoringView::ScoreLine("{0}: {1}", "Score", score, QString(QChar(0x2014)));
    };
    // Thousands are grouped and at most two decimals are written. Trailing zeros are dropped, so
    // 12.5 does not become 12.50.
    EXPECT_EQ(line(1234.567), "Score: 1,234.57");
    EXPECT_EQ(line(12.5), "Score: 12.5");
    EXPECT_EQ(line(12), "Score: 12");
    // 2.625 has an exact binary value, so it is a true tie between 2.62 and 2.63. A figure like
    // 2.675 is not exact in binary and would not test the rule.
    EXPECT_EQ(line(2.625), "Score: 2.62") << "a tie rounds to the even figure";
    EXPECT_EQ(line(std::nullopt), QString("Score: ") + QChar(0x2014));
}

TEST(ContestScoringViewsTest, AContestRunsUntilItsPrizeCanBeClaimed) {
    using State = ContestState;
    using Reward = ContestRewardState;
    // At FINAL the reward decides: PENDING still counts as running, CLAIMABLE does not. While the
    // contest is RANKING it runs even if the reward says CLAIMED.
    EXPECT_TRUE(ContestFinishedNotice::IsRunning(State::IN_PROGRESS, Reward::UNKNOWN));
    EXPECT_TRUE(ContestFinishedNotice::IsRunning(State::RANKING, Reward::CLAIMED));
    EXPECT_TRUE(ContestFinishedNotice::IsRunning(State::FINAL, Reward::PENDING))
        << "the prize is not settled";
    EXPECT_FALSE(ContestFinishedNotice::IsRunning(State::FINAL, Reward::CLAIMABLE));
    EXPECT_FALSE(ContestFinishedNotice::IsRunning(State::CLAIMABLE, Reward::CLAIMED));
}

TEST(ContestScoringViewsTest, StandingsPagesAreCountedFromThePlayersAndThePageSize) {
    // Page 0 means that no page is known yet, so the waiting text is shown.
    EXPECT_EQ(ContestStandingsView::PageText(0, 5, "{0}/{1}", "..."), "...");
    EXPECT_EQ(ContestStandingsView::PageText(3, 5, "{0}/{1}", "..."), "3/5");
    EXPECT_EQ(ContestStandingsView::PageText(3, 5, "page {0}", "..."), "3/5")
        << "a template without both values";
    // Without any data the total is 1 and not 0, so there is always a page to show.
    EXPECT_EQ(ContestStandingsView::PageTotal(nullptr), 1);
}

TEST(ContestScoringViewsTest, HeatRowsHeadTheirTierAndSignTheirScore) {
    // Only a score above zero gets a plus. Zero stays bare, and a negative score already has its
    // minus.
    EXPECT_EQ(HeatIndexLeaderboardPlayerView::ScoreText(12.5F), "+12.5");
    EXPECT_EQ(HeatIndexLeaderboardPlayerView::ScoreText(0), "0");
    EXPECT_EQ(HeatIndexLeaderboardPlayerView::ScoreText(-3), "-3");

    const auto entry = [](const char* tier) {
        HeatIndex::ContestHeatIndexLeaderboarEntryDTO dto;
        // The meta part is optional and has to be created before its tier can be written.
        dto.meta.emplace();
        dto.meta->heat_index_tier = tier;
        return std::make_shared<const HeatIndex::ContestHeatIndexLeaderboardEntryModel>(dto);
    };
    const HeatEntryPtr hot = entry("2-hot");
    // The first row has no row before it and still shows its header, whereas a later row in the
    // same position shows none. The index is therefore what tells the start of the list from a gap
    // in the cache.
    EXPECT_TRUE(HeatIndexLeaderboardView::ShowsHeader(0, hot, nullptr));
    // The two entries are separate objects with the same tier, so tiers are compared by their
    // text.
    EXPECT_FALSE(HeatIndexLeaderboardView::ShowsHeader(1, hot, entry("2-hot")));
    EXPECT_TRUE(HeatIndexLeaderboardView::ShowsHeader(3, hot, entry("1-on-fire")));
    EXPECT_FALSE(HeatIndexLeaderboardView::ShowsHeader(3, hot, nullptr)) << "the row before is not cached";
}

} // namespace
} // namespace Vexlin::Testing
