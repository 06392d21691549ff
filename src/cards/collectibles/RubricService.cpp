/*
 * Requests the scoring rubrics flagged as default and hands the caller a shared copy of the
 * answer's data, or null when there is none.
 */
#include "cards/collectibles/RubricService.h"

#include "core/network/NetworkUtility.h"
#include "core/session/SessionPorts.h"

namespace Vexlin::Rubric {

Task<std::shared_ptr<const RubricService::RubricResponseData>> RubricService::GetDefaultRubric() {
    Request request;
    request.AddFilter("is_default", true);
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<RubricResponseData>>(
                            RUBRIC_FIND_ENDPOINT, request, Server::Drovel)
                            .SendAsync();
    if (!answer || !answer.Envelope || answer.ServerError() || !answer.Response) {
        if (SessionPorts::Popups) {
            SessionPorts::Popups->DisplayServerErrorPopup(answer, {});
        }
        co_return nullptr;
    }
    // An answer that arrived without data gives null with no popup, unlike the failures handled
    // above.
    if (!answer.Response->Data) {
        co_return nullptr;
    }
    co_return std::make_shared<const RubricResponseData>(*answer.Response->Data);
}

} // namespace Vexlin::Rubric
