#pragma once

#include "core/network/Service.h"
#include "core/network/records/Request.h"
#include "engine/tasks/Task.h"

namespace Vexlin::Rubric {

/// The client of the contests service's scoring rubrics.
class RubricService : public Service<RubricService> {
public:
    static constexpr auto RUBRIC_FIND_ENDPOINT = "contests://scoring_rubrics/find";

    struct RubricData {
        RECORD(RubricData);
        FIELD(bool, IsDefault, "is_default");
        FIELD(QString, ModifiedAt, "modified_at");
        FIELD(QString, Name, "name");
        FIELD(QString, CreatedAt, "created_at");
        FIELD(QString, Id, "id");
        /// Designation type, then statistic: the points of one unit.
        FIELD(std::optional<StringMap<StringMap<float>>>, Rubric, "rubric");
    };

    struct RubricResponseData {
        RECORD(RubricResponseData);
        FIELD(std::optional<QList<RubricData>>, scoringRubrics, "scoring_rubrics");
    };

    /// Null after a failure, with the server-error popup shown.
    Task<std::shared_ptr<const RubricResponseData>> GetDefaultRubric();
};

} // namespace Vexlin::Rubric
