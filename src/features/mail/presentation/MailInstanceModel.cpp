/*
 * Turns a mail's message into the text shown to the user by swapping the tokens in braces for
 * their values. BuildReplacementMessage finds the tokens and asks GetReplacement for each one. A
 * fixed set of names is answered from the current profile, the rest from the lookup that came with
 * the mail. Nothing is cached here, so each call asks for the current profile anew.
 */
#include "features/mail/presentation/MailInstanceModel.h"

#include "core/logging/VELog.h"
#include "features/profile/business/ProfileManager.h"

#include <QRegularExpression>

namespace Vexlin::Mail {

QString MailInstanceModel::BuildReplacementMessage() const {
    const QString original = mail.mailDefinition ? mail.mailDefinition->message : QString();
    // The lazy group stops at the first closing brace, so "{a} and {b}" gives two tokens rather
    // than one long one.
    static const QRegularExpression Token(R"(\{(.*?)\})");
    QString message = original;
    for (const QRegularExpressionMatch& match : Token.globalMatch(original)) {
        const QString token = match.captured(0);
        const QString replacement = GetReplacement(token);
        // An empty value counts as missing, so an empty profile field also leaves its token
        // visible and logs the warning.
        if (replacement.isEmpty()) {
            VELog::LogWarning(
                "MailInstanceModel found token=" + token +
                " but no replacement value was found. MailInstanceId=" + mail.Id + " MailDefinitionId=" +
                (mail.mailDefinition ? mail.mailDefinition->Id : QString()) + " message=" + original);
            continue;
        }
        // Replaces every occurrence at once: in "{coins} of {coins}" the first match fills both,
        // and the second finds nothing left to change.
        message.replace(token, replacement);
    }
    return message;
}

QString MailInstanceModel::GetReplacement(const QString& token) const {
    static const QStringList ProfileTokens{REPLACEMENT_USERNAME,
                                           REPLACEMENT_USER_ID,
                                           REPLACEMENT_COINS,
                                           REPLACEMENT_GEMS,
                                           REPLACEMENT_COLLECTION_SCORE,
                                           REPLACEMENT_TOTAL_XP,
                                           REPLACEMENT_TOTAL_COLLECTIBLE_INSTANCE_COUNT,
                                           REPLACEMENT_TRADER_RATING,
                                           REPLACEMENT_TRADER_RATING_COUNT,
                                           REPLACEMENT_CREATED_AT};
    if (ProfileTokens.contains(token)) {
        const Profile::ProfileModelPtr profile = Profile::ProfileManager::CurrentProfile();
        // Profile tokens never fall back to the mail's own lookup, even without a profile.
        if (!profile) {
            return {};
        }
        const Culture& culture = Culture::Current();
        if (token == REPLACEMENT_USERNAME) {
            return profile->Username();
        }
        if (token == REPLACEMENT_USER_ID) {
            return profile->UserId();
        }
        if (token == REPLACEMENT_COINS) {
            return QString::number(profile->Coins());
        }
        if (token == REPLACEMENT_GEMS) {
            return QString::number(profile->Gems());
        }
        if (token == REPLACEMENT_COLLECTION_SCORE) {
            return Value(profile->CollectionScore()).ToString({}, culture);
        }
        if (token == REPLACEMENT_TOTAL_XP) {
            return QString::number(profile->XP());
        }
        if (token == REPLACEMENT_TOTAL_COLLECTIBLE_INSTANCE_COUNT) {
            return QString::number(profile->TotalInstanceCollectibleCount());
        }
        if (token == REPLACEMENT_TRADER_RATING) {
            return Value(profile->TraderRating()).ToString({}, culture);
        }
        if (token == REPLACEMENT_TRADER_RATING_COUNT) {
            return QString::number(profile->TraderRatingCount());
        }
        // Only the creation date is left here; a token added to the list above needs its own
        // branch, or it would show this date.
        return profile->CreatedAt();
    }
    if (!mail.dynamicData || !mail.dynamicData->replacementLookup || token.size() < 2) {
        return {};
    }
    // The lookup is asked without the braces: "{city}" has six characters, so mid(1, 4) gives
    // "city". The size check above keeps the length from going negative.
    const QString* value = mail.dynamicData->replacementLookup->Find(token.mid(1, token.size() - 2));
    return value ? *value : QString();
}

} // namespace Vexlin::Mail
