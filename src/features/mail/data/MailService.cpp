/*
 * Sends the mail requests and turns each answer into a plain value for the caller. Most of them
 * post a small record with the profile id and, for a single mail, its instance id, then pass the
 * answer through one shared check that shows the popup on failure. The unread count goes its own
 * way, with a GET request and a looser check. No state is kept between calls.
 */
#include "features/mail/data/MailService.h"

#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"
#include "core/session/SessionPorts.h"

namespace Vexlin::Mail {
namespace {

constexpr auto CountFailure = "Something went wrong when trying to fetch the Mail count";

struct MailProfRequest {
    RECORD(MailProfRequest);
    FIELD(QString, ProfileId, "profile_id");
};

// Shared by opening, removing and claiming, which differ only in endpoint and payload type.
struct MailProfInstanceRequest {
    RECORD(MailProfInstanceRequest);
    FIELD(QString, ProfileId, "profile_id");
    FIELD(QString, InstanceId, "instance_id");
};

struct MailResponse {
    RECORD(MailResponse);
    FIELD(std::optional<QList<MailInstance>>, mailItems, "mail_instances");
};

struct MailItemResponse {
    RECORD(MailItemResponse);
    FIELD(std::optional<MailInstance>, mailItem, "mail_instance");
};

struct MailDeleteResponse {
    RECORD(MailDeleteResponse);
    FIELD(int, count, "count");
};

MailProfInstanceRequest InstanceRequest(const QString& profileId, const QString& instanceId) {
    return {.ProfileId = profileId, .InstanceId = instanceId};
}

/// The payload, or null after the server-error popup.
template <class TData>
const TData* PayloadOf(const ResponseInfo<Response<TData>>& answer, const QString& description = {}) {
    // The result points into `answer`, so callers hold the answer in a local for as long as they
    // read the payload. An answer flagged as a server error is rejected even when it carries data.
    if (answer.Response && !answer.ServerError() && answer.Response->Data) {
        return &*answer.Response->Data;
    }
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(answer, description);
    }
    return nullptr;
}

} // namespace

Task<std::optional<MailService::MailList>> MailService::GetMailAsync(QString profileId) {
    const auto answer = co_await Drovel::PostForAnswer<MailResponse>(FIND_AVAILABLE_ENDPOINT,
                                                                     MailProfRequest{.ProfileId = profileId});
    const MailResponse* payload = PayloadOf(answer);
    if (!payload) {
        co_return std::nullopt;
    }
    // A good answer without the list counts as an empty mailbox, which callers can tell from the
    // null of a failure.
    co_return payload->mailItems.value_or(MailList());
}

Task<std::optional<MailInstance>> MailService::MarkAsReadAsync(QString profileId, QString mailId) {
    const auto answer =
        co_await Drovel::PostForAnswer<MailItemResponse>(OPEN_ENDPOINT, InstanceRequest(profileId, mailId));
    const MailItemResponse* payload = PayloadOf(answer);
    // Also null, but without a popup, when the answer succeeded and held no mail.
    co_return payload ? payload->mailItem : std::nullopt;
}

Task<int> MailService::DeleteItemAsync(QString profileId, QString mailId) {
    const auto answer = co_await Drovel::PostForAnswer<MailDeleteResponse>(
        REMOVE_ENDPOINT, InstanceRequest(profileId, mailId));
    const MailDeleteResponse* payload = PayloadOf(answer);
    co_return payload ? payload->count : 0;
}

Task<std::shared_ptr<MailService::ClaimMailData>> MailService::ClaimMailAsync(QString profileId,
                                                                              QString instanceId) {
    const auto answer =
        co_await Drovel::PostForAnswer<ClaimMailData>(CLAIM_ENDPOINT, InstanceRequest(profileId, instanceId));
    const ClaimMailData* payload = PayloadOf(answer);
    // Copied to the heap, because the payload dies with `answer` when the coroutine ends.
    co_return payload ? std::make_shared<ClaimMailData>(*payload) : nullptr;
}

Task<std::optional<int>> MailService::GetMailUnreadCountOnly() {
    const auto answer = co_await NetworkUtility::CreateGetWebRequest<Response<CountResponse>>(
                            AVAILABLE_COUNT_ENDPOINT, Server::Drovel)
                            .SendAsync({});
    // Only a missing answer counts as a failure here.
    if (!answer.Response || !answer.Response->Data) {
        if (SessionPorts::Popups) {
            SessionPorts::Popups->DisplayServerErrorPopup(answer, CountFailure);
        }
        co_return std::nullopt;
    }
    co_return answer.Response->Data->Count;
}

} // namespace Vexlin::Mail
