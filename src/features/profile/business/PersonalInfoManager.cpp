/*
 * Builds one web request per call and sends it to the server that the endpoint belongs to.
 * GetPersonalInfo and CheckEmail wait and pass on just the response body, while the e-mail update
 * and the verification mail return the whole ResponseInfo for the caller to judge.
 */
#include "features/profile/business/PersonalInfoManager.h"

#include "core/network/NetworkUtility.h"
#include "engine/tasks/Tasks.h"
#include "engine/tasks/Yield.h"

namespace Vexlin::Profile {

Task<bool> PersonalInfoManager::StartupAsync() {
    // There is nothing to load; the await only gives way once before startup reports success.
    co_await Yield();
    co_return true;
}

Task<std::shared_ptr<GetPersonalInfoData::ResponseData>> PersonalInfoManager::GetPersonalInfo() {
    const auto answer = co_await NetworkUtility::CreateGetWebRequest<GetPersonalInfoData::ResponseData>(
                            PersonalInfoEndpoint, Server::Pellum)
                            .SendAsync();
    co_return answer.Response;
}

Task<> PersonalInfoManager::PostPersonalInfo(PostPersonalInfoData::RequestData requestData) {
    // The answer is awaited but not returned, so the caller learns when the request is over, not
    // how it went.
    co_await NetworkUtility::CreatePostWebRequest<Response<>>(PersonalInfoEndpoint, requestData,
                                                              Server::Pellum)
        .SendAsync();
}

Task<ResponseInfo<PostUpdateEmailData::ResponseData>>
PersonalInfoManager::PostUpdateEmail(PostUpdateEmailData::RequestData requestData) {
    // Hands on the task of SendAsync without waiting here, so the ResponseInfo reaches the caller
    // as it came.
    return NetworkUtility::CreatePostWebRequest<PostUpdateEmailData::ResponseData>(
               UpdateEmailEndpoint, requestData, Server::Pellum)
        .SendAsync();
}

Task<std::shared_ptr<CheckEmailData::ResponseData>>
PersonalInfoManager::CheckEmail(CheckEmailData::RequestData requestData) {
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<CheckEmailData::ResponseData>(
                            CheckEmailEndpoint, requestData, Server::Legacy)
                            .SendAsync();
    co_return answer.Response;
}

Task<ResponseInfo<SendVerificationData::ResponseData>>
PersonalInfoManager::SendVerificationEmail(SendVerificationData::RequestData requestData) {
    return NetworkUtility::CreatePostWebRequest<SendVerificationData::ResponseData>(
               SendVerifyEndpoint, requestData, Server::Legacy)
        .SendAsync();
}

} // namespace Vexlin::Profile
