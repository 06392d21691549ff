#pragma once

#include "core/account/LegacyAccountRecords.h"
#include "core/network/ResponseInfo.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/profile/data/PersonalInfoRecords.h"

namespace Vexlin::Profile {

/// The account calls that still go to the two older back ends: consent and age, and changing and checking
/// the e-mail address. It sends what its caller filled in and hands back what came, storing nothing.
class PersonalInfoManager : public StartupSingleton<PersonalInfoManager>, public IStartupSystemAsync {
public:
    static constexpr auto PersonalInfoEndpoint = "auth/fan/personal_info";
    static constexpr auto UpdateEmailEndpoint = "auth/fan/update_email";
    static constexpr auto CheckEmailEndpoint = "fan/check_email";
    static constexpr auto SendVerifyEndpoint = "fan/send_verify";

    /// Never waits on the network.
    Task<bool> StartupAsync() override;

    /// Null when the answer did not parse.
    Task<std::shared_ptr<GetPersonalInfoData::ResponseData>> GetPersonalInfo();
    Task<> PostPersonalInfo(PostPersonalInfoData::RequestData requestData);
    Task<ResponseInfo<PostUpdateEmailData::ResponseData>>
    PostUpdateEmail(PostUpdateEmailData::RequestData requestData);
    /// Null when the answer did not parse. A status code other than 200 refuses the address.
    Task<std::shared_ptr<CheckEmailData::ResponseData>> CheckEmail(CheckEmailData::RequestData requestData);
    Task<ResponseInfo<SendVerificationData::ResponseData>>
    SendVerificationEmail(SendVerificationData::RequestData requestData);
};

} // namespace Vexlin::Profile
