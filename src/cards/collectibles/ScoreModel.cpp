/*
 * Turns score records into models whose points carry the card's boost. ScoreModel wraps each game
 * of its record in a GameModel, and all of them share one designation and one boost. When a game's
 * statistics are asked for, StatEvaluator takes the default rubric of each kind and has AddStats
 * append the scored entries to a single list.
 */
#include "cards/collectibles/ScoreModel.h"

#include "cards/collectibles/RubricManager.h"
#include "core/logging/VELog.h"

namespace Vexlin::Collectibles {

// Appends to what is already there, so one call per kind builds up the list. A count of 3 with a
// rubric value of 10 and a boost of 1.5 gives a base score of 30 and an evaluated score of 45.
void EvaluatedStats::AddStats(const std::optional<StringMap<float>>& statCounts,
                              const std::optional<StringMap<float>>& scoringValues, float calculatedBoost) {
    if (!statCounts || !scoringValues) {
        return;
    }
    for (const auto& [name, count] : *statCounts) {
        const float* baseline = scoringValues->Find(name);
        stats.append(Stat(name, count, baseline ? *baseline : 0, calculatedBoost));
    }
}

DateTime GameModel::GameTime() const {
    // A time that does not parse is shown as no time rather than ending the list that shows it.
    const DateTime utc = DateTime::ParseOrMin(gameDto.GameTime);
    // The minimum date stands for "no time", so it is returned unconverted: a zone offset could
    // move it off the value that callers test for.
    return utc.IsMinValue() ? utc : utc.ToLocalTime();
}

EvaluatedStatsPtr GameModel::GetDefaultEvaluatedStats() {
    if (evaluatedStats && !evaluatedStats->rubricId.isEmpty()) {
        return evaluatedStats;
    }
    // The stored result is replaced, by null too if the evaluation fails; holders of an earlier
    // pointer keep their own list.
    evaluatedStats = StatEvaluator::EvaluateDefault(*this);
    return evaluatedStats;
}

EvaluatedStatsPtr StatEvaluator::EvaluateDefault(const GameModel& gameModel) {
    return EvaluateDefault(gameModel.Stats(), gameModel.CalculatedBoost());
}

EvaluatedStatsPtr StatEvaluator::EvaluateDefault(const std::optional<GameStats>& stats,
                                                 float calculatedBoost) {
    if (!stats || stats->IsEmpty()) {
        return nullptr;
    }
    auto evaluated = std::make_shared<EvaluatedStats>();
    const auto rubrics = Rubric::RubricManager::Instance();
    for (const auto& [kind, counts] : *stats) {
        // One bad kind discards the kinds already added, so a caller gets either the whole game or
        // null, never a partial list.
        if (!counts) {
            VELog::LogError("Something is wrong with the stats dict. Unable to evaulate stats!");
            return nullptr;
        }
        const auto rubric = rubrics ? rubrics->GetDefaultRubric(kind) : std::nullopt;
        if (!rubric) {
            VELog::LogError("No rubric found! Unable to evaluate stats!");
            return nullptr;
        }
        evaluated->AddStats(counts, rubric, calculatedBoost);
    }
    return evaluated;
}

ScoreModel::ScoreModel(std::shared_ptr<const ScoresDTO> scoreDto,
                       std::shared_ptr<const DesignationDTO> designation, float calculatedBoost)
    : scoreDto(std::move(scoreDto)), designation(std::move(designation)), calculatedBoost(calculatedBoost) {
    // The parameters share the members' names and have been moved from by now, so `this->` is
    // needed to reach the stored pointers.
    if (!this->scoreDto || !this->scoreDto->Games) {
        return;
    }
    for (const GamesDTO& game : *this->scoreDto->Games) {
        gameModels.append(std::make_shared<GameModel>(game, this->designation, calculatedBoost));
    }
}

QString ScoreModel::HeatIndexId() const {
    return scoreDto && !scoreDto->HeatIndexTier.isNull() ? scoreDto->HeatIndexTier : QString("");
}

} // namespace Vexlin::Collectibles
