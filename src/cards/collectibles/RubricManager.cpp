/*
 * Fetches the scoring rubrics at start-up, keeps one that is flagged as default, and answers
 * look-ups of a card kind's points from it. Look-ups give no value until GetRubrics has stored a
 * default.
 */
#include "cards/collectibles/RubricManager.h"

#include "core/config/ConfigManager.h"
#include "core/logging/VELog.h"

namespace Vexlin::Rubric {

std::optional<StringMap<float>> RubricModel::GetScoringRubric(const QString& designationType) const {
    if (!designationType.isNull() && data.Rubric) {
        if (const auto found = data.Rubric->Find(designationType)) {
            return *found;
        }
    }
    VELog::LogError("Rubric not found!");
    return std::nullopt;
}

std::optional<bool> RubricManager::Enabled() const {
    return ConfigManager::Get<bool>(ConfigSection::Contests, "enabled", false);
}

Task<bool> RubricManager::StartupAsync() {
    // An unset switch counts as off, since an empty optional differs from true; the rubrics are
    // then not requested.
    if (Enabled() != true || !co_await GetRubrics()) {
        VELog::Log("Unable to obtain default rubric!");
        co_return false;
    }
    co_return true;
}

Task<bool> RubricManager::GetRubrics() {
    const auto answer = co_await RubricService::Instance()->GetDefaultRubric();
    if (!answer || !answer->scoringRubrics || answer->scoringRubrics->isEmpty()) {
        co_return false;
    }
    // The first entry flagged as default wins. With none flagged, the held rubric stays as it was
    // and the result is still true.
    for (const RubricService::RubricData& rubric : *answer->scoringRubrics) {
        if (rubric.IsDefault) {
            defaultScoringRubric.emplace(rubric);
            break;
        }
    }
    co_return true;
}

std::optional<StringMap<float>> RubricManager::GetDefaultRubric(const QString& designationType) const {
    if (!defaultScoringRubric) {
        return std::nullopt;
    }
    return defaultScoringRubric->GetScoringRubric(designationType);
}

} // namespace Vexlin::Rubric
