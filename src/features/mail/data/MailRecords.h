#pragma once

#include "features/redemption/data/Redeemable.h"
#include "ui/navigation/deeplinks/DeeplinkDTO.h"

namespace Vexlin::Mail {

/// The content that every recipient of one mailing shares.
struct MailDefinition {
    RECORD(MailDefinition);
    FIELD(QString, Id, "id");
    FIELD(QString, title, "title");
    /// The body, with tokens in braces that are filled in per user.
    FIELD(QString, message, "message");
    FIELD(QString, status, "status");
    FIELD(QString, recipientOption, "recipient_option");
    FIELD(Value, recipientCohorts, "recipient_cohorts");
    FIELD(QString, sentTime, "send_at");
    FIELD(QString, createTime, "created_at");
    FIELD(QString, modifyTime, "modified_at");
    /// Absent for a plain message.
    FIELD(std::shared_ptr<Redemption::RedeemableData>, redeemable, "redeemable");
    FIELD(std::optional<QList<DeeplinkDTO>>, deeplinkObjects, "deeplinks");
};

/// The values of one user's tokens.
struct MailDynamicData {
    RECORD(MailDynamicData);
    FIELD(std::optional<StringMap<QString>>, replacementLookup, "replacement_lookup");
};

/// One mail of one user.
struct MailInstance {
    RECORD(MailInstance);

    static constexpr auto OPENED_STATUS = "opened";

    FIELD(QString, Id, "id");
    FIELD(QString, app, "app");
    FIELD(QString, profileId, "profile_id");
    /// "opened" once the user has opened it; anything else counts as unread.
    FIELD(QString, status, "status");
    FIELD(QString, claimedAt, "claimed_at");
    FIELD(QString, mailDefId, "mail_definition_id");
    FIELD(std::optional<MailDefinition>, mailDefinition, "mail_definition");
    FIELD(std::optional<MailDynamicData>, dynamicData, "dynamic_data");
    FIELD(QString, createTime, "created_at");
    FIELD(QString, modifyTime, "modified_at");

    bool IsOpened() const { return status == OPENED_STATUS; }
};

} // namespace Vexlin::Mail
