#pragma once

#include "sandbox/frame/Call.h"

#include <optional>
#include <vector>

namespace Vexlin::Sandbox {

/// One game of a contest, as minutes after the contest's start.
struct GameSpec {
    int startMinutes = 0;
    bool canceled = false;
    bool withoutStatistics = false;
};

/// A seeded contest. Its times are minutes after the anchor, which a control can move to now.
struct ContestSpec {
    const char* id;
    const char* name;
    const char* description;
    int startMinutes;
    int season = 2026;
    int slotCount = 5;
    std::optional<int> maxSwaps;
    std::optional<int> instanceLimit;
    std::optional<double> maxBoost;
    int coins = 0;
    int gems = 0;
    std::optional<int> maxParticipants;
    /// Entries of seeded contenders, ranked with the real ones.
    int rivals = 0;
    /// Where the demo collector ranks among them.
    int demoPlace = 0;
    std::vector<int> milestones;
    /// The last place that wins something; prizes go down in bands to it.
    int lastPrizePlace = 10;
    bool enableFeed = false;
    /// A state that the clock does not decide.
    const char* fixedStatus = nullptr;
    std::vector<GameSpec> games;
    /// Card ids that one slot is limited to.
    bool slotWithCardList = false;
};

/// The seeded contests, the same in every edition.
const std::vector<ContestSpec>& ContestSpecs();
const ContestSpec* FindContestSpec(const QString& id);

/// The moment that contest times count from.
QDateTime ContestAnchor(const Call& call);
void SetContestAnchor(Call& call, const QDateTime& time);

/// One thing a player did in a game.
struct Play {
    QString gameId;
    int minute = 0;
    QString playerId;
    QString type; ///< "goal", "assist", "shot", "save", "clean_sheet" or "own_goal"
    bool forHome = false;
};

/// What a game is at the sandbox's clock.
struct GameState {
    QString id;
    QString homeTeamId;
    QString awayTeamId;
    QDateTime start;
    QString status; ///< "pending", "in_progress", "finished" or "canceled"
    QString externalKey;
    int homeScore = 0;
    int awayScore = 0;
    std::vector<Play> plays; ///< Up to now.
};

std::vector<GameState> GamesOf(const Call& call, const ContestSpec& spec);
QString ContestStatus(const Call& call, const ContestSpec& spec);

/// The points of an event for a player of that designation.
double RubricPoints(const QString& designationId, const QString& eventType);

} // namespace Vexlin::Sandbox
