#pragma once

#include "core/network/Service.h"
#include "engine/tasks/Task.h"
#include "features/mail/data/MailRecords.h"

namespace Vexlin::Mail {

/// The client of the mail endpoints: the user's mails, opening, removing and claiming one, and the number
/// still unread, always for the given profile. Every failure shows the server-error popup once.
class MailService : public Service<MailService> {
public:
    static constexpr auto FIND_AVAILABLE_ENDPOINT = "mail://mail_instances/find_available";
    static constexpr auto OPEN_ENDPOINT = "mail://mail_instances/open";
    static constexpr auto REMOVE_ENDPOINT = "mail://mail_instances/remove";
    static constexpr auto CLAIM_ENDPOINT = "mail://mail_instances/claim";
    static constexpr auto AVAILABLE_COUNT_ENDPOINT = "mail://mail_instances/available_count";

    struct ClaimMailData {
        RECORD(ClaimMailData);
        FIELD(Redemption::RedemptionResponseDataPtr, redemptionData, "redemption_response");
    };

    using MailList = QList<MailInstance>;

    /// Null on failure.
    Task<std::optional<MailList>> GetMailAsync(QString profileId);
    /// The updated mail; null on failure.
    Task<std::optional<MailInstance>> MarkAsReadAsync(QString profileId, QString mailId);
    /// The number removed; 0 on failure.
    Task<int> DeleteItemAsync(QString profileId, QString mailId);
    /// Null on failure.
    Task<std::shared_ptr<ClaimMailData>> ClaimMailAsync(QString profileId, QString instanceId);
    Task<std::optional<int>> GetMailUnreadCountOnly();
};

} // namespace Vexlin::Mail
