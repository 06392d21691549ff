#pragma once

#include "cards/collectibles/RubricService.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

namespace Vexlin::Rubric {

/// One scoring rubric: for each kind of card, the points that one unit of each statistic earns.
class RubricModel {
public:
    explicit RubricModel(RubricService::RubricData data) : data(std::move(data)) {}

    const std::optional<StringMap<StringMap<float>>>& Rubric() const { return data.Rubric; }
    /// Logs an error and gives none when the kind is not in the rubric.
    std::optional<StringMap<float>> GetScoringRubric(const QString& designationType) const;

    RubricService::RubricData data;
};

/// Loads the default scoring rubric once at start-up, for the card statistics to weight games with.
class RubricManager : public StartupSingleton<RubricManager>, public IStartupSystemAsync {
public:
    /// The contests switch.
    std::optional<bool> Enabled() const override;
    Task<bool> StartupAsync() override;
    Task<bool> GetRubrics();

    /// None while no default rubric is held.
    std::optional<StringMap<float>> GetDefaultRubric(const QString& designationType) const;

private:
    std::optional<RubricModel> defaultScoringRubric;
};

} // namespace Vexlin::Rubric
