#pragma once

#include "features/mail/data/MailRecords.h"

namespace Vexlin::Mail {

/// One mail as the inbox shows it: its definition's texts with the user's values filled into the tokens.
class MailInstanceModel {
public:
    static constexpr auto REPLACEMENT_USERNAME = "{username}";
    static constexpr auto REPLACEMENT_USER_ID = "{user_id}";
    static constexpr auto REPLACEMENT_COINS = "{coins}";
    static constexpr auto REPLACEMENT_GEMS = "{gems}";
    static constexpr auto REPLACEMENT_COLLECTION_SCORE = "{collection_score}";
    static constexpr auto REPLACEMENT_TOTAL_XP = "{total_xp}";
    static constexpr auto REPLACEMENT_TOTAL_COLLECTIBLE_INSTANCE_COUNT = "{total_collectible_instance_count}";
    static constexpr auto REPLACEMENT_TRADER_RATING = "{trader_rating}";
    static constexpr auto REPLACEMENT_TRADER_RATING_COUNT = "{trader_rating_count}";
    static constexpr auto REPLACEMENT_CREATED_AT = "{created_at}";

    explicit MailInstanceModel(MailInstance mail) : mail(std::move(mail)) {}

    QString Id() const { return mail.Id; }
    QString Status() const { return mail.status; }
    QString CreateTime() const { return mail.createTime; }
    QString Title() const { return mail.mailDefinition ? mail.mailDefinition->title : QString(); }
    std::shared_ptr<Redemption::RedeemableData> Redeemable() const {
        return mail.mailDefinition ? mail.mailDefinition->redeemable : nullptr;
    }
    std::optional<QList<DeeplinkDTO>> DeeplinkObjects() const {
        return mail.mailDefinition ? mail.mailDefinition->deeplinkObjects : std::nullopt;
    }
    QString Message() const { return BuildReplacementMessage(); }

    /// Fills in every "{token}" that has a value; a token without one stays as written.
    QString BuildReplacementMessage() const;
    /// The value of one token, braces included; null when there is none.
    QString GetReplacement(const QString& token) const;

private:
    MailInstance mail;
};

} // namespace Vexlin::Mail
