/*
 * Sends the guide requests and folds each answer into a result pointer and an error text. The
 * definitions, start and skip calls take their payload through one helper, which drops the data of
 * an answer that carries an error. The step report reads its envelope itself, because it hands
 * such data on. Nothing is kept between calls.
 */
#include "features/guide/data/GuideService.h"

#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"

namespace Vexlin::Guide {
namespace {

constexpr auto UnknownError = "Unknown error";

/// The payload of an answer that has one and no error, else none.
template <class TData>
std::shared_ptr<TData> PayloadOf(const ResponseInfo<Response<TData>>& answer) {
    const auto& envelope = answer.Response;
    if (envelope && envelope->Data && !envelope->Error) {
        // The payload is copied, so the result outlives the answer it came from.
        return std::make_shared<TData>(*envelope->Data);
    }
    return nullptr;
}

} // namespace

Task<GuideAnswer<GuideModel>> GuideService::GetGuideDefinitions() {
    const auto answer =
        co_await NetworkUtility::CreateGetWebRequest<Response<GuideData>>(GUIDE_DEFINITIONS, Server::Drovel)
            .SendAsync({});
    if (const std::shared_ptr<GuideData> data = PayloadOf(answer)) {
        co_return {std::make_shared<GuideModel>(*data), {}};
    }
    const auto& envelope = answer.Response;
    // A custom message is the one server text passed on here; an error without one ends as the
    // unknown error below, like a missing envelope or payload.
    if (envelope && envelope->Error && !envelope->Error->CustomMessage.isEmpty()) {
        co_return {nullptr, envelope->Error->CustomMessage};
    }
    co_return {nullptr, UnknownError};
}

Task<GuideAnswer<GuideData>> GuideService::StartGuide(GuideStartRequest request) {
    const auto answer = co_await Drovel::PostForAnswer<GuideData>(GUIDE_START, request);
    co_return {PayloadOf(answer), {}};
}

Task<GuideAnswer<StepCompletedResult>> GuideService::CompleteGuideStep(GuideStepCompletedRequest request) {
    const auto answer = co_await Drovel::PostForAnswer<StepCompletedResult>(GUIDE_STEP_COMPLETED, request);
    const auto& envelope = answer.Response;
    // Without an envelope both the result and the text stay empty, the same as for an answer with
    // neither data nor error.
    if (!envelope) {
        co_return {};
    }
    std::shared_ptr<StepCompletedResult> data =
        envelope->Data ? std::make_shared<StepCompletedResult>(*envelope->Data) : nullptr;
    if (envelope->Error) {
        VELog::Log(envelope->Error->Reason);
        // Data and reason can go back together, so a result alone does not mean that the report
        // was accepted.
        co_return {std::move(data), envelope->Error->Reason};
    }
    co_return {std::move(data), {}};
}

Task<GuideAnswer<SkipResult>> GuideService::SkipGuide(SkipGuideRequest request) {
    const auto answer = co_await Drovel::PostForAnswer<SkipResult>(GUIDE_SKIP, request);
    co_return {PayloadOf(answer), {}};
}

} // namespace Vexlin::Guide
