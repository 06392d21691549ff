#pragma once

#include "cards/collectibles/BinderContext.h"
#include "engine/text/DateTime.h"

namespace Vexlin::Collectibles {

/// One scored statistic of a game: how often it happened, what the rubric gives for it, and the boosted
/// score.
class Stat {
public:
    Stat(QString name, float count, float baselineValue, float calculatedBoost)
        : name(std::move(name)), count(count), baselineValue(baselineValue), baseScore(count * baselineValue),
          evaluatedScore(baseScore * calculatedBoost) {}

    QString EventKey() const { return name; }

    QString name;
    float count = 0;
    float baselineValue = 0;
    float baseScore = 0;
    float evaluatedScore = 0;
};

/// The scored statistics of one game, of every rubric kind in one list.
class EvaluatedStats {
public:
    EvaluatedStats() = default;
    EvaluatedStats(const std::optional<StringMap<float>>& statCounts,
                   const std::optional<StringMap<float>>& scoringValues, float calculatedBoost) {
        AddStats(statCounts, scoringValues, calculatedBoost);
    }

    /// A statistic that the rubric does not list scores 0 but stays in the list.
    void AddStats(const std::optional<StringMap<float>>& statCounts,
                  const std::optional<StringMap<float>>& scoringValues, float calculatedBoost);

    QList<Stat> stats;
    /// None for an evaluation under the default rubric.
    QString rubricId;
};

using EvaluatedStatsPtr = std::shared_ptr<const EvaluatedStats>;
using GameStats = StringMap<std::optional<StringMap<float>>>;

/// One recent game of a card's player, with its points boosted by the card.
class GameModel : public ValueObject {
public:
    GameModel(GamesDTO gameDto, std::shared_ptr<const DesignationDTO> designation, float calculatedBoost)
        : gameDto(std::move(gameDto)), designation(std::move(designation)), calculatedBoost(calculatedBoost) {
    }

    QString Id() const { return gameDto.Id; }
    QString Status() const { return gameDto.Status; }
    QString HomeTeamName() const { return gameDto.HomeTeamName; }
    int HomeTeamScore() const { return gameDto.HomeTeamScore; }
    QString AwayTeamName() const { return gameDto.AwayTeamName; }
    int AwayTeamScore() const { return gameDto.AwayTeamScore; }
    const std::optional<GameStats>& Stats() const { return gameDto.Stats; }
    float CalculatedBoost() const { return calculatedBoost; }
    const std::shared_ptr<const DesignationDTO>& Designation() const { return designation; }
    float CalculatedPoints() const { return gameDto.GamePoints * calculatedBoost; }
    /// In local time; the minimum date when the game has no time, or one that does not parse.
    DateTime GameTime() const;

    /// Evaluated anew on every call, as a default evaluation carries no rubric id.
    EvaluatedStatsPtr GetDefaultEvaluatedStats();
    /// No evaluation under a named rubric exists.
    EvaluatedStatsPtr GetEvaluatedStats(const QString& /*rubricId*/) const { return nullptr; }

    GamesDTO gameDto;
    std::shared_ptr<const DesignationDTO> designation;
    float calculatedBoost = 0;
    EvaluatedStatsPtr evaluatedStats;
};

using GameModelPtr = std::shared_ptr<GameModel>;

/// Scores a game's statistic counts with the contests' default rubric.
struct StatEvaluator {
    static EvaluatedStatsPtr Evaluate(const QString& /*rubricId*/, const GameModel& /*gameModel*/) {
        return nullptr;
    }
    static EvaluatedStatsPtr EvaluateDefault(const GameModel& gameModel);
    /// None for no statistics, or when a kind has no counts or no rubric (which is logged).
    static EvaluatedStatsPtr EvaluateDefault(const std::optional<GameStats>& stats, float calculatedBoost);
};

/// A card's season scoring, boosted by the card, with its recent games.
class ScoreModel {
public:
    ScoreModel(std::shared_ptr<const ScoresDTO> scoreDto, std::shared_ptr<const DesignationDTO> designation,
               float calculatedBoost);

    bool IsScoring() const { return scoreDto && scoreDto->IsScoring; }
    bool PlayingNow() const { return scoreDto && scoreDto->PlayingNow; }
    float Boost() const { return scoreDto ? scoreDto->Boost : 0; }
    std::optional<float> BoostBonus() const { return scoreDto ? scoreDto->BoostBonus : std::nullopt; }
    QString BoostBonusStart() const { return scoreDto ? scoreDto->BoostBonusStart : QString(); }
    QString BoostBonusEnd() const { return scoreDto ? scoreDto->BoostBonusEnd : QString(); }
    float Points() const { return scoreDto ? static_cast<float>(scoreDto->Points) : 0; }
    float AverageGamePoints() const { return scoreDto ? scoreDto->AverageGamePoints : 0; }
    int Ranking() const { return scoreDto ? scoreDto->Ranking : 0; }
    int AverageGameRanking() const { return scoreDto ? scoreDto->AverageGameRanking : 0; }
    const QList<GameModelPtr>& GameModels() const { return gameModels; }
    /// Empty when the card has no tier.
    QString HeatIndexId() const;
    float CalculatedPoints() const { return calculatedBoost * Points(); }
    float CalculatedAverageGamePoints() const { return AverageGamePoints() * calculatedBoost; }

    std::shared_ptr<const ScoresDTO> scoreDto;
    std::shared_ptr<const DesignationDTO> designation;
    QList<GameModelPtr> gameModels;
    float calculatedBoost = 0;
};

} // namespace Vexlin::Collectibles
