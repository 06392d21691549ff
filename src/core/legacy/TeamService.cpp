/*
 * Answers with a team's colour from the cache, or else requests it and answers when the response
 * arrives.
 */
#include "core/legacy/TeamService.h"

#include "core/legacy/TeamData.h"
#include "core/network/NetworkUtility.h"
#include "engine/events/EngineLog.h"

namespace Vexlin {

void TeamService::GetTeamColor(const std::function<void(Color)>& callback, const QString& team) {
    // Comes before the cache and the request, so an empty name reaches neither.
    if (team.isEmpty()) {
        EngineLog::Error("Cannot find the color for team, because no team was provided!");
        callback(Color::Clear());
        return;
    }
    if (!teamColorCache.IsDirty(team)) {
        // Here the callback runs before GetTeamColor returns, while after a request it may run
        // later; callers must allow for both.
        callback(teamColorCache.GetData(team));
        return;
    }
    NetworkUtility::CreatePostWebRequest<TeamResponseData>(TeamEndpoint, TeamRequestData{.TeamID = team},
                                                           Server::Pellum)
        .Send([this, callback, team](const std::shared_ptr<TeamResponseData>& response, const auto&) {
            const std::optional<Color> color = response ? response->TeamColor() : std::nullopt;
            if (color) {
                // Only a colour that was found is kept, so a failure is requested again next time.
                teamColorCache.SetData(team, *color);
            } else if (response) {
                EngineLog::Error("Color and Hex Color are both null! Failed to retrieve team color!");
            } else {
                EngineLog::Error("Failed to retrieve team color!");
            }
            callback(color.value_or(Color::Clear()));
        });
}

} // namespace Vexlin
