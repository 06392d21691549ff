/*
 * Builds a set of contests and derives their state from the clock instead of storing it.
 * ContestSpecs holds the fixed list, the stored anchor places it in time, and ContestStatus and
 * GamesOf compare the resulting starts with call.Now(). GamesOf replays each started game minute
 * by minute from hashes of its id, so scores and plays can be recomputed at each call.
 * RubricPoints gives the value of a play type for a player's designation, using the same strings
 * that GamesOf writes. The one thing written here is the anchor, which shifts all contests
 * together.
 */
#include "sandbox/contests/ContestWorld.h"

#include <QCryptographicHash>

namespace Vexlin::Sandbox {
namespace {

// Sets both the length of the status window and the number of minutes GamesOf draws plays for, so
// changing it alters scores as well as times.
constexpr int GameMinutes = 90;
// Scoring and ranking follow the last game's end back to back: for a contest with one game at 0,
// scoring covers minutes 90 to 119, ranking 120 to 149, and final starts at 150.
constexpr int ScoringMinutes = 30;
constexpr int RankingMinutes = 30;
constexpr int Day = 24 * 60;

// Fills in kickoffs only; the canceled and withoutStatistics flags keep their false defaults and
// are set by pushing further games afterwards.
std::vector<GameSpec> Games(std::initializer_list<int> starts) {
    std::vector<GameSpec> games;
    for (const int start : starts) {
        games.push_back({start});
    }
    return games;
}

/// The same number for the same text, on every machine.
quint32 Draw(const QString& text) {
    // The first four digest bytes are joined with the highest first. A seeded random generator or
    // qHash could differ between runs or builds, and replayed games would then change.
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    return (quint8(digest[0]) << 24) | (quint8(digest[1]) << 16) | (quint8(digest[2]) << 8) |
           quint8(digest[3]);
}

int LastGameEnd(const ContestSpec& spec) {
    int end = 0;
    for (const GameSpec& game : spec.games) {
        // Takes the maximum because games need not be in kickoff order: weekend-league lists 0,
        // 120, 240 and then 60, and ends at 240 + 90 = 330. Canceled games count too, and no games
        // gives 0.
        end = std::max(end, game.startMinutes + GameMinutes);
    }
    return end;
}

// Returns pointers into the catalogue, valid only while its player list is unchanged. They keep
// catalogue order, which PickPlayer indexes, so reordering players changes who gets each play.
std::vector<const Player*> PlayersOf(const Catalogue& catalogue, const QString& teamId) {
    std::vector<const Player*> players;
    for (const Player& player : catalogue.players) {
        if (player.teamId == teamId) {
            players.push_back(&player);
        }
    }
    return players;
}

// Picks by remainder: a draw of 17 over five fitting players gives index 2. The same draw and list
// give the same player.
const Player* PickPlayer(const std::vector<const Player*>& players, quint32 draw,
                         const QString& designationId = {}) {
    std::vector<const Player*> fitting;
    for (const Player* player : players) {
        if (designationId.isEmpty() || player->designationId == designationId) {
            fitting.push_back(player);
        }
    }
    // A team without the wanted designation falls back to its whole list, so null comes back only
    // when the team has no players.
    if (fitting.empty()) {
        fitting = players;
    }
    return fitting.empty() ? nullptr : fitting[draw % fitting.size()];
}

} // namespace

const std::vector<ContestSpec>& ContestSpecs() {
    // Built once, on first use, and not changed afterwards, so references and pointers into it
    // stay valid. A contest's position matters: GamesOf derives the teams from it, so inserting
    // one in the middle changes the match-ups of those after it.
    static const std::vector<ContestSpec> specs = [] {
        std::vector<ContestSpec> all;
        all.push_back(
            {.id = "welcome-cup",
             .name = "Welcome Cup",
             .description = "A free first contest: pick five cards and follow their players' games.",
             .startMinutes = 2 * Day,
             .slotCount = 5,
             .rivals = 30,
             .lastPrizePlace = 10,
             .games = Games({0, 120, 240})});
        all.push_back({.id = "midweek-derby",
                       .name = "Midweek Derby",
                       .description = "Seven slots, three swaps, and score milestones along the way.",
                       .startMinutes = 180,
                       .slotCount = 7,
                       .maxSwaps = 3,
                       .instanceLimit = 1,
                       .maxBoost = 2.5,
                       .coins = 50,
                       .rivals = 40,
                       .milestones = {100, 200, 300},
                       .games = Games({0, 150})});
        all.push_back({.id = "gem-clash",
                       .name = "Gem Clash",
                       .description = "For gems, with gems to win.",
                       .startMinutes = 300,
                       .gems = 100,
                       .rivals = 20,
                       .games = Games({0, 120})});
        // The zero swaps are a set value, distinct from the empty optional that contests without a
        // maxSwaps entry carry. With its single game, this contest reaches final 10 + 150 = 160
        // minutes after the anchor.
        all.push_back({.id = "quick-kick",
                       .name = "Quick Kick",
                       .description = "Your lineup locks once the first whistle blows.",
                       .startMinutes = 10,
                       .maxSwaps = 0,
                       .rivals = 25,
                       .games = Games({0})});
        all.push_back({.id = "twelve-a-side",
                       .name = "Twelve-a-side",
                       .description = "Twelve slots, one of them for a few chosen cards only.",
                       .startMinutes = Day,
                       .slotCount = 12,
                       .rivals = 30,
                       .games = Games({0, 100, 200}),
                       .slotWithCardList = true});
        // The rivals alone equal maxParticipants, which is what makes it full; change the two
        // numbers together.
        all.push_back({.id = "full-house",
                       .name = "Full House",
                       .description = "Every place is taken.",
                       .startMinutes = 600,
                       .maxParticipants = 100,
                       .rivals = 100,
                       .games = Games({0})});
        // The negative start puts it under way at the anchor: 60 minutes in, with the first game
        // running and the one at 120 still to come. Place 620 lies well outside the 100 prize
        // places.
        all.push_back({.id = "weekend-league",
                       .name = "Weekend League",
                       .description = "The big one: a thousand collectors, three swaps, and talk beside it.",
                       .startMinutes = -60,
                       .maxSwaps = 3,
                       .rivals = 1000,
                       .demoPlace = 620,
                       .lastPrizePlace = 100,
                       .enableFeed = true,
                       .games = Games({0, 120, 240})});
        // The 19 rivals and one more entry make 20, matching lastPrizePlace, so each of those
        // places wins.
        all.push_back({.id = "sunday-kickabout",
                       .name = "Sunday Kickabout",
                       .description = "Free, and every place wins something.",
                       .startMinutes = 60,
                       .rivals = 19,
                       .lastPrizePlace = 20,
                       .games = Games({0, 100})});
        // By the clock this would be final: its last game ends at 190, ranking ends at 250, and it
        // started 300 minutes before the anchor. fixedStatus holds it at scoring, while its games
        // still come out finished.
        all.push_back({.id = "cup-replay",
                       .name = "Cup Replay",
                       .description = "The games are over; the points are being counted.",
                       .startMinutes = -300,
                       .rivals = 15,
                       .demoPlace = 4,
                       .fixedStatus = "scoring",
                       .games = Games({0, 100})});
        // The two milestones are far apart on purpose of the seed: 5 is within easy reach of a
        // lineup and 5000 is not. Place 2 falls inside the default ten prize places.
        all.push_back({.id = "autumn-open",
                       .name = "Autumn Open",
                       .description = "Finished: a prize and a milestone are waiting.",
                       .startMinutes = -5 * Day,
                       .rivals = 20,
                       .demoPlace = 2,
                       .milestones = {5, 5000},
                       .games = Games({0, 120})});
        all.push_back({.id = "harvest-shield",
                       .name = "Harvest Shield",
                       .description = "Finished and claimed.",
                       .startMinutes = -9 * Day,
                       .rivals = 20,
                       .demoPlace = 1,
                       .games = Games({0, 120})});
        // Place 25 is beyond the ten prize places yet within the 30 rivals, which gives a finished
        // contest without a prize.
        all.push_back({.id = "summer-sprint",
                       .name = "Summer Sprint",
                       .description = "Finished, out of the prizes.",
                       .startMinutes = -12 * Day,
                       .rivals = 30,
                       .demoPlace = 25,
                       .lastPrizePlace = 10,
                       .games = Games({0, 120})});
        // The season is a label set by hand, not worked out from the start, so older contests have
        // to override the default.
        all.push_back({.id = "spring-trophy",
                       .name = "Spring Trophy",
                       .description = "Last season's opener.",
                       .startMinutes = -200 * Day,
                       .season = 2025,
                       .rivals = 20,
                       .demoPlace = 3,
                       .games = Games({0, 120})});
        all.push_back({.id = "season-finale",
                       .name = "Season Finale",
                       .description = "Last season's closer.",
                       .startMinutes = -150 * Day,
                       .season = 2025,
                       .rivals = 20,
                       .demoPlace = 7,
                       .games = Games({0, 120})});
        all.push_back({.id = "october-derby",
                       .name = "October Derby",
                       .description = "Last season, a quiet one.",
                       .startMinutes = -80 * Day,
                       .season = 2025,
                       .rivals = 20,
                       .demoPlace = 18,
                       .games = Games({0})});
        // The contest status is spelled "cancelled" while a game's is "canceled"; comparisons must
        // use the right one for each. fixedStatus does not reach GamesOf, which goes by each
        // game's own flag and the clock.
        all.push_back({.id = "winter-classic",
                       .name = "Winter Classic",
                       .description = "Called off.",
                       .startMinutes = 3 * Day,
                       .rivals = 10,
                       .fixedStatus = "cancelled",
                       .games = Games({0})});
        // A game that was called off, and one without statistics, in a live contest.
        all.back().games.push_back({60, true});
        // Index 6 is weekend-league, counted from zero in push order. Adding or moving a contest
        // ahead of it would give this game to another one.
        all[6].games.push_back({60, false, true});
        return all;
    }();
    return specs;
}

// Matches the id exactly and returns null for an unknown one. The pointer leads into the static
// list, so it can be dereferenced and passed to GamesOf.
const ContestSpec* FindContestSpec(const QString& id) {
    for (const ContestSpec& spec : ContestSpecs()) {
        if (id == spec.id) {
            return &spec;
        }
    }
    return nullptr;
}

// Without a stored anchor the current time stands in, so contests keep their distance from now:
// one with a start of 180 stays three hours ahead however long the clock runs.
QDateTime ContestAnchor(const Call& call) {
    const std::optional<Object> anchor = call.Store("contest_clock").Find("anchor");
    return anchor ? TimeAt(*anchor, "time") : call.Now();
}

void SetContestAnchor(Call& call, const QDateTime& time) {
    // Store name, id and field must match what ContestAnchor reads, or the new time would go
    // unnoticed.
    call.Store("contest_clock").Put(Record({{"id", "anchor"}, {"time", time}}));
}

QString ContestStatus(const Call& call, const ContestSpec& spec) {
    // Comes before any clock arithmetic, so moving the anchor cannot change a fixed status.
    if (spec.fixedStatus) {
        return spec.fixedStatus;
    }
    // Minutes since the contest's start, negative beforehand. With a start of 180 and a clock 200
    // minutes past the anchor, this gives 20, hence in_progress.
    const qint64 minutes = ContestAnchor(call).addSecs(spec.startMinutes * 60).secsTo(call.Now()) / 60;
    const int end = LastGameEnd(spec);
    if (minutes < 0) {
        return "enrolling";
    }
    if (minutes < end) {
        return "in_progress";
    }
    if (minutes < end + ScoringMinutes) {
        return "scoring";
    }
    if (minutes < end + ScoringMinutes + RankingMinutes) {
        return "ranking";
    }
    return "final";
}

// Recomputes all games from the specs, catalogue and clock. As time passes, a running game only
// gains plays, since earlier minutes draw the same numbers again while the catalogue stays the
// same.
std::vector<GameState> GamesOf(const Call& call, const ContestSpec& spec) {
    const Catalogue& catalogue = call.Catalogue();
    const QDateTime contestStart = ContestAnchor(call).addSecs(spec.startMinutes * 60);
    const int teamCount = static_cast<int>(catalogue.teams.size());
    // Pointer subtraction gives the position in the list, so spec must be an element of
    // ContestSpecs(), not a copy.
    const int contestIndex = static_cast<int>(&spec - ContestSpecs().data());
    std::vector<GameState> games;
    for (int index = 0; index < static_cast<int>(spec.games.size()); ++index) {
        const GameSpec& game = spec.games[index];
        GameState state;
        state.id = QString("%1-game-%2").arg(spec.id).arg(index + 1);
        // Steps two teams per contest and per game, then wraps. With eight teams, contest 3 has
        // teams 6 and 7 in its first game and, as 8 % 8 is 0, teams 0 and 1 in its second.
        const int pairing = (contestIndex * 2 + index * 2) % std::max(teamCount, 2);
        state.homeTeamId = catalogue.teams[pairing % teamCount].id;
        state.awayTeamId = catalogue.teams[(pairing + 1) % teamCount].id;
        state.start = contestStart.addSecs(game.startMinutes * 60);
        state.externalKey = game.withoutStatistics ? QString() : "stats-" + state.id;
        const qint64 played = state.start.secsTo(call.Now()) / 60;
        // Tested before the clock, so a called-off game never becomes pending or running and keeps
        // no plays and a 0-0 score.
        if (game.canceled) {
            state.status = "canceled";
        } else if (played < 0) {
            state.status = "pending";
        } else if (played < GameMinutes) {
            state.status = "in_progress";
        } else {
            state.status = "finished";
        }
        if (state.status == "in_progress" || state.status == "finished") {
            const auto home = PlayersOf(catalogue, state.homeTeamId);
            const auto away = PlayersOf(catalogue, state.awayTeamId);
            // Capped at full time, so a game that began 30 minutes ago replays minutes 0 to 29 and
            // an old one stops at 89.
            const int minutes = static_cast<int>(std::min<qint64>(played, GameMinutes));
            for (int minute = 0; minute < minutes; ++minute) {
                // One draw decides the whole minute: its remainder by 100 picks the event, bit 8
                // the side, and the bits from 12 or 16 up the players. Changing the text format or
                // the shifts rewrites all results.
                const quint32 draw = Draw(QString("%1/%2").arg(state.id).arg(minute));
                const bool forHome = (draw >> 8) % 2 == 0;
                const auto& side = forHome ? home : away;
                const auto& other = forHome ? away : home;
                const int roll = static_cast<int>(draw % 100);
                // Skips the play when no player was found; the score is raised separately and
                // still counts the goal.
                const auto add = [&](const Player* player, const char* type, bool home) {
                    if (player) {
                        state.plays.push_back({state.id, minute, player->id, type, home});
                    }
                };
                // The thresholds are percentages: 0 to 2 is a goal, 3 an own goal, 4 to 13 a shot,
                // 14 to 19 a save, and the remaining 80 leave the minute empty.
                if (roll < 3) {
                    add(PickPlayer(side, draw >> 12), "goal", forHome);
                    // Drawn independently of the scorer, so a midfielder can be credited with both
                    // the goal and the assist.
                    add(PickPlayer(side, draw >> 16, "midfielder"), "assist", forHome);
                    (forHome ? state.homeScore : state.awayScore) += 1;
                } else if (roll < 4) {
                    // The play belongs to the defending side, hence !forHome, while the score goes
                    // up for the attacking side.
                    add(PickPlayer(other, draw >> 12, "defender"), "own_goal", !forHome);
                    (forHome ? state.homeScore : state.awayScore) += 1;
                } else if (roll < 14) {
                    add(PickPlayer(side, draw >> 12), "shot", forHome);
                } else if (roll < 20) {
                    add(PickPlayer(other, draw >> 12, "goalkeeper"), "save", !forHome);
                }
            }
            // Waits for full time because a later goal would take the clean sheet away again.
            if (state.status == "finished") {
                for (const bool homeSide : {true, false}) {
                    // Each side is judged by the opponent's score, so own goals conceded count as
                    // well. A 0-0 result rewards both teams.
                    if ((homeSide ? state.awayScore : state.homeScore) == 0) {
                        for (const Player* player : homeSide ? home : away) {
                            if (player->designationId == "goalkeeper" ||
                                player->designationId == "defender") {
                                // Goes to every goalkeeper and defender of the team in the
                                // catalogue. Minute 90 places it after the last drawn minute, 89.
                                state.plays.push_back(
                                    {state.id, GameMinutes, player->id, "clean_sheet", homeSide});
                            }
                        }
                    }
                }
            }
        }
        games.push_back(std::move(state));
    }
    return games;
}

// Looks up the designation, then the event, and gives 0 if either is unknown. A defender with a
// clean sheet and an own goal gets 4 - 3 = 1 point in total. A new play type scores nothing until
// it is added here.
double RubricPoints(const QString& designationId, const QString& eventType) {
    static const std::map<QString, std::map<QString, double>> rubric{
        {"goalkeeper",
         {{"goal", 10}, {"assist", 5}, {"shot", 1}, {"save", 2}, {"clean_sheet", 5}, {"own_goal", -3}}},
        {"defender",
         {{"goal", 6}, {"assist", 3}, {"shot", 1}, {"save", 1}, {"clean_sheet", 4}, {"own_goal", -3}}},
        {"midfielder",
         {{"goal", 5}, {"assist", 3}, {"shot", 1}, {"save", 1}, {"clean_sheet", 1}, {"own_goal", -2}}},
        {"forward",
         {{"goal", 4}, {"assist", 3}, {"shot", 1}, {"save", 1}, {"clean_sheet", 0}, {"own_goal", -2}}},
    };
    const auto type = rubric.find(designationId);
    if (type == rubric.end()) {
        return 0;
    }
    const auto points = type->second.find(eventType);
    return points == type->second.end() ? 0 : points->second;
}

} // namespace Vexlin::Sandbox
