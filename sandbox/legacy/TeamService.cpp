/*
 * Describes one catalogue team for a public call, filling several of the answer's fields from the
 * same source: alias, location and id each appear twice.
 */
#include "sandbox/frame/Api.h"

#include <QColor>

namespace Vexlin::Sandbox {
namespace {

Json ShowTeam(Call& call) {
    const Catalogue& catalogue = call.Catalogue();
    const Team* team = catalogue.teams.Find(RequiredText(call.body, "team_id"));
    if (!team) {
        throw ApiError::NotFound("There is no such team");
    }
    // The packed color is split once and sent in two forms: 0xFF8000 becomes r 255, g 128, b 0 and
    // "#ff8000".
    const QColor color = QColor::fromRgb(team->color);
    return Record({
        {"id", team->id},
        {"status", "active"},
        {"name", team->Name()},
        {"nickname", team->alias},
        {"alias", team->alias},
        {"image", team->id},
        {"league", catalogue.leagues.At(team->leagueId).name},
        {"location", team->location},
        {"market", team->location},
        {"rgb_color", Record({{"r", color.red()}, {"g", color.green()}, {"b", color.blue()}})},
        {"hex_color", color.name()},
    });
}

const Service teams([](Api& api) { api.Post("gateway://cards/team", ShowTeam).Public(); });

} // namespace
} // namespace Vexlin::Sandbox
