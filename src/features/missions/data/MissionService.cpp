/*
 * Sends POST requests for missions and turns each answer into a coroutine result. Failure takes a
 * different shape in each method: a null pointer, false, the answer itself for the caller to read,
 * or an empty optional, so callers must check the result in the way that fits the method.
 */
#include "features/missions/data/MissionService.h"

#include "core/network/Drovel.h"
#include "core/time/DateTimeUtility.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Missions {

Task<QuestDataPtr> MissionService::FetchMissionsAsync() {
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<QuestData>>(
                            FETCH_MISSIONS_ENDPOINT, Server::Drovel)
                            .SendAsync();
    if (!answer.Response || !answer.Response->Data) {
        co_return nullptr;
    }
    auto data = std::make_shared<QuestData>(*answer.Response->Data);
    // The time of receipt replaces whatever creationTime the answer carried.
    data->creationTime = DateTimeUtility::UtcNow();
    co_return data;
}

Task<bool> MissionService::GenerateMissionsAsync(CancellationToken token) {
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<QuestData>>(
                            GENERATE_MISSIONS_ENDPOINT, Request{}, Server::Drovel)
                            .SendAsync(token);
    // A token cancelled by now gives false even when an answer came, so false doesn't prove that
    // the server generated nothing.
    co_return answer && !token.IsCancelled() && answer.Response && !answer.Response->Error;
}

Task<MissionService::ClaimAnswer> MissionService::ClaimMissionAsync(QString profileId, QString missionId) {
    ClaimMissionRequest request;
    request.profileId = profileId;
    request.missionId = missionId;
    co_return co_await Drovel::PostForAnswer<ClaimMissionData>(CLAIM_MISSION_ENDPOINT, request);
}

Task<std::optional<int>> MissionService::GetMissionCountOnly() {
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<CountResponse>>(
                            MISSION_COUNT_ENDPOINT, Server::Drovel)
                            .SendAsync();
    // A count of 0 is a valid answer and is returned as 0; only a missing response or missing data
    // leads to the popup.
    if (answer.Response && answer.Response->Data) {
        co_return answer.Response->Data->Count;
    }
    if (const auto popups = PopupManager::Instance()) {
        popups->DisplayServerErrorPopup(answer,
                                        "Something went wrong when trying to fetch the mission count");
    }
    co_return std::nullopt;
}

} // namespace Vexlin::Missions
