/*
 * Keeps one profile for each account and edition, and turns the stored record into the description
 * that answers carry. Creation has a fixed order: the profile, its customization record under the
 * same id, then the announcement. A description is gathered from the account, the holdings, the
 * customization and the relations as well, so those records must be there. The call decides what
 * is told: private fields and the shown status depend on whose profile is asking.
 */
#include "sandbox/users/Profiles.h"

#include "sandbox/auth/Accounts.h"
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/users/Relations.h"

namespace Vexlin::Sandbox {
namespace {

constexpr int StartingCoins = 5000;
constexpr int StartingGems = 50;
// Both limits still belong to the better status: with the "normal" preference, 300 seconds after
// the last activity is online and 301 away, 1800 is away and 1801 offline.
constexpr qint64 OnlineSeconds = 5 * 60;
constexpr qint64 AwaySeconds = 30 * 60;

// Id, name and type are read with at(), which throws when they are missing, so each account needs
// them. The email goes only to its owner.
Object DescribeAccount(const Object& account, bool isOwn) {
    Object user = Record({
        {"id", account.at("id")},
        {"user_name", account.at("user_name")},
        {"auth_type", account.at("auth_type")},
        {"verified", FlagAt(account, "verified")},
    });
    if (isOwn) {
        Update(user, {{"email", ValueAt(account, "email")}, {"email_on", FlagAt(account, "email_on")}});
    }
    return user;
}

} // namespace

Object Profiles::FindOrCreate(const QString& accountId, const QString& newId) {
    // An account that already has a profile in this edition keeps it, and `newId` goes unused.
    if (std::optional<Object> profile = FindIn(call.app, accountId)) {
        return std::move(*profile);
    }
    Put(Record({
        {"id", newId},
        {"app", call.app},
        {"user_id", accountId},
        {"coins", StartingCoins},
        {"gems", StartingGems},
        {"online_status_preference", "normal"},
    }));
    // Has to come before the announcement, since describing a profile reads its customization
    // record.
    AddCustomization(newId);
    Api::Instance().AnnounceNewProfile(call, newId);
    // Read from the store again, so that any change made during the announcement is in the result.
    return At(newId);
}

std::optional<Object> Profiles::FindIn(const QString& app, const QString& accountId) const {
    // FindOrCreate keeps an account to one profile in each edition, so the first match is the
    // answer.
    for (Object& profile : Where("user_id", accountId)) {
        if (TextAt(profile, "app") == app) {
            return std::move(profile);
        }
    }
    return std::nullopt;
}

std::vector<Object> Profiles::InThisEdition() const {
    return Where("app", call.app);
}

Object Profiles::AccountOf(const QString& profileId) const {
    return Accounts(call).At(TextAt(At(profileId), "user_id"));
}

Object Profiles::Describe(const QString& profileId) const {
    const Object profile = At(profileId);
    const Object account = Accounts(call).At(TextAt(profile, "user_id"));
    // Decides both the email inside "user" and the wallet at the end.
    const bool isOwn = profileId == call.profileId;
    const Holdings::Totals totals = Holdings(call, profileId).Sum();

    Object description = Record({
        {"id", profileId},
        {"app", profile.at("app")},
        {"created_at", profile.at("created_at")},
        {"admin", FlagAt(profile, "admin")},
        {"xp", IntAt(profile, "xp")},
        {"user", DescribeAccount(account, isOwn)},
        {"trader_rating", NumberAt(profile, "trader_rating")},
        {"trader_rating_count", IntAt(profile, "trader_rating_count")},
        {"collection_value_total", totals.value},
        {"collectible_instance_count", totals.copies},
        {"tags", ArrayAt(profile, "tags")},
        {"customization_instance", CustomizationOf(profileId)},
        {"status", StatusOf(profile)},
    });
    // A wallet and its settings are the owner's own: another caller is never told them.
    if (isOwn) {
        Update(description, {{"coins", IntAt(profile, "coins")},
                             {"gems", IntAt(profile, "gems")},
                             {"email_opt_in", ValueAt(profile, "email_opt_in")},
                             {"online_status_preference", profile.at("online_status_preference")}});
    }
    return description;
}

Object Profiles::CustomizationOf(const QString& profileId) const {
    return call.Store("customization_instances").At(profileId);
}

void Profiles::AddCustomization(const QString& profileId) {
    const auto& avatars = call.Catalogue().avatars;
    // A catalogue without a default avatar is allowed for: the record then starts with an empty
    // avatar id.
    const auto avatar = std::ranges::find_if(avatars, &Avatar::isDefault);
    call.Store("customization_instances")
        .Put(Record({
            {"id", profileId},
            {"profile_id", profileId},
            {"avatar", avatar == avatars.end() ? QString() : avatar->id},
            {"avatar_unlocked", Array()},
            {"user_title1_unlocked", Array()},
            {"user_title2_unlocked", Array()},
        }));
}

QString Profiles::StatusOf(const Object& profile) const {
    const QString id = TextAt(profile, "id");
    const QString preference = TextAt(profile, "online_status_preference");
    const QDateTime activeAt = TimeAt(profile, "active_at");
    // What counts for "friends_only" is that the profile follows the caller, not that the caller
    // follows it. Owners see through that setting, but "offline_always" shows them offline as
    // well.
    const bool isHidden =
        preference == "offline_always" || (preference == "friends_only" && id != call.profileId &&
                                           !Relations(call).Has(id, Relation::Follows, call.profileId));
    // A profile that was never active has no valid time. The test for it is needed because secsTo
    // gives 0 for an invalid time, which would pass as online.
    if (isHidden || !activeAt.isValid() || activeAt.secsTo(call.Now()) > AwaySeconds) {
        return "offline";
    }
    // "away_always" matters only within the half hour: two minutes after the last activity it
    // gives away, but after 31 minutes the line above has already answered offline.
    return preference == "away_always" || activeAt.secsTo(call.Now()) > OnlineSeconds ? "away" : "online";
}

} // namespace Vexlin::Sandbox
