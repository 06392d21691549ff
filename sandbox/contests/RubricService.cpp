/*
 * Answers with two scoring rubrics that are built afresh for each request from the catalogue's
 * designations and the shared point constants. The caller's body then goes through Query, which
 * picks the rubrics to return.
 */
#include "sandbox/collectibles/CardRecords.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"

namespace Vexlin::Sandbox {
namespace {

/// One rubric for every designation, marked as the default, and a stricter one that no card uses, named after
/// what the edition counts as goals.
Json FindRubrics(Call& call) {
    // Both objects are keyed by designation id. The standard one gives each designation the same
    // three weights; the strict one has the goal alone, so assists and shots have no entry there.
    Object standard;
    Object strict;
    for (const Designation& designation : call.Catalogue().designations) {
        standard[designation.id.toStdString()] =
            Record({{"goal", GoalPoints}, {"assist", AssistPoints}, {"shot", ShotPoints}});
        strict[designation.id.toStdString()] = Record({{"goal", GoalPoints}});
    }
    const Array rubrics{
        Record({{"id", "rubric-standard"},
                {"name", "Standard"},
                {"is_default", true},
                {"rubric", standard},
                {"created_at", "2026-08-01T00:00:00Z"},
                {"modified_at", "2026-08-01T00:00:00Z"}}),
        Record({{"id", "rubric-strict"},
                {"name", call.Catalogue().brand.statistics[1] + " only"},
                {"is_default", false},
                {"rubric", strict},
                {"created_at", "2026-08-01T00:00:00Z"},
                {"modified_at", "2026-08-01T00:00:00Z"}}),
    };
    std::vector<Object> records;
    for (const auto& rubric : rubrics) {
        records.push_back(rubric.as_object());
    }
    return Record({{"scoring_rubrics", Query(call.body).Run(records).records}});
}

const Service rubrics([](Api& api) { api.Post("contests://scoring_rubrics/find", FindRubrics); });

} // namespace
} // namespace Vexlin::Sandbox
