/*
 * Answers the older fan profile calls by translating between their field names and the current
 * accounts and profiles. ShowFan first works out who asks, then finds the fan, then describes the
 * profile, adding wallet and settings when asker and fan are the same. The other calls change or
 * read the caller's own settings, email and consent. A profile leads to its account through
 * "user_id", and Outcome builds the status body that several of the calls share.
 */
#include "sandbox/auth/Accounts.h"
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/users/Profiles.h"
#include "sandbox/users/Relations.h"
#include "sandbox/wording/Wording.h"

namespace Vexlin::Sandbox {
namespace {

constexpr int XpPerLevel = 1000;
constexpr auto UnnamedFan = "NOFAN"; // What an app sends that has never stored a name.

// The message goes out under two keys, and the status is a field of the body, so a refusal can be
// reported inside a successful response.
Object Outcome(int status = HttpStatus::Ok, const char* message = "OK") {
    return Record({{"status_code", status}, {"status_msg", message}, {"msg", message}});
}

// Levels start at 1 and are 1000 points wide. With 2350 points the level is 2350 / 1000 + 1 = 3,
// which runs from 2000 to 3000; exactly 1000 points is already level 2. The upper bound is
// computed in 64 bits because near the largest int the level is 2147484, and 2147484 * 1000 no
// longer fits in an int.
Object DescribeLevel(int xp) {
    const int level = xp / XpPerLevel + 1;
    return Record({{"cl", level},
                   {"nl", level + 1},
                   {"clxp", (level - 1) * XpPerLevel},
                   {"nlxp", qint64(level) * XpPerLevel},
                   {"xp", xp}});
}

// Depends on call.profileId being settled beforehand, since that decides whether the private
// fields are added. The friends count is the number of profiles this one follows, whether or not
// they follow back.
Object DescribeFanProfile(Call& call, const Object& profile) {
    const QString id = TextAt(profile, "id");
    const Holdings::Totals totals = Holdings(call, id).Sum();
    // A profile without a favorite team shows the first team of the catalogue, which must
    // therefore hold at least one.
    const QString teamId = TextAt(profile, "favorite_team_id", call.Catalogue().teams[0].id);
    Object described = Record({
        {"count_cards", totals.copies},
        {"count_players", totals.cards},
        {"count_friends", Relations(call).From(id, Relation::Follows).size()},
        {"trader_rating", NumberAt(profile, "trader_rating")},
        {"trader_rating_count", IntAt(profile, "trader_rating_count")},
        {"fav_id", teamId},
        {"group_id", teamId},
        {"img", ValueAt(Profiles(call).CustomizationOf(id), "avatar")},
        {"collection_score", totals.value},
        {"level", DescribeLevel(IntAt(profile, "xp"))},
        {"joined", TimeAt(profile, "created_at").toSecsSinceEpoch()},
    });
    // A wallet and its settings are the owner's own, as in every other family's profile.
    if (id == call.profileId) {
        Update(described, {{"credit", IntAt(profile, "coins")},
                           {"gems", IntAt(profile, "gems")},
                           {"settings", ObjectAt(profile, "fan_settings")}});
    }
    return described;
}

/// Who asks, where anybody may: nobody without a valid session token, else as the family's admission takes
/// it, the token's profile or the one that the header names when that is of the token's account. A header
/// that names another account's profile is no caller's: the token's own is.
QString AskerOf(Call& call) {
    const std::optional<Session> session =
        call.world.tokens.Check(call.request.Header(Tokens::Header), TokenKind::Session);
    if (!session) {
        return {};
    }
    // The common cases, no header or the token's own profile, are answered before any profile is
    // looked up.
    const QString named = call.request.Header("profile_id");
    if (named.isEmpty() || named == session->profileId) {
        return session->profileId;
    }
    // Both profiles must exist and share a user id for the header to count. If the token is for
    // profile A and the header names B, B is returned when both belong to one account, and A
    // otherwise.
    const std::optional<Object> profile = Profiles(call).Find(named);
    const std::optional<Object> own = Profiles(call).Find(session->profileId);
    const bool isOwnAccounts = profile && own && TextAt(*profile, "user_id") == TextAt(*own, "user_id");
    return isOwnAccounts ? named : session->profileId;
}

// The placeholder name stands for the caller, so call.profileId must be set first. Any other name
// is resolved in two steps, from account name to account and from account to its profile in this
// app; a miss in either gives the same answer as an unknown fan.
Object ProfileOfFan(Call& call, const QString& fanName) {
    if (fanName == UnnamedFan) {
        if (call.profileId.isEmpty()) {
            throw ApiError::NotFound("There is no such fan");
        }
        return Profiles(call).At(call.profileId);
    }
    const std::optional<Object> account = Accounts(call).FindByName(fanName);
    const auto profile = account ? Profiles(call).FindIn(call.app, TextAt(*account, "id")) : std::nullopt;
    if (!profile) {
        throw ApiError::NotFound("There is no such fan");
    }
    return *profile;
}

Json ShowFan(Call& call) {
    // The route is public, so the caller is resolved here. This has to come first: ProfileOfFan
    // and DescribeFanProfile both read call.profileId.
    call.profileId = AskerOf(call);
    const Object profile = ProfileOfFan(call, RequiredText(call.body, "fan_name"));
    const Object account = Accounts(call).At(TextAt(profile, "user_id"));
    return Record({
        {"fan", Record({{"fan_name", ValueAt(account, "user_name")},
                        {"auth_type", ValueAt(account, "auth_type")},
                        {"verified", FlagAt(account, "verified") ? "yes" : "no"},
                        {"profile", DescribeFanProfile(call, profile)}})},
        // Daily rewards come from the main family now.
        {"user_msg", Record({{"reward", Record({{"credits", 0}, {"xp", 0}})},
                             {"reward_message", ""},
                             {"streak_message", ""}})},
    });
}

Json UpdateSettings(Call& call) {
    // Work starts from a copy of the stored settings, so fields that the body leaves out keep
    // their values. A body with just "SoundOn" replaces "sound_on" and leaves "email_on" and
    // "lang" alone.
    Object settings = ObjectAt(Profiles(call).At(call.profileId), "fan_settings");
    for (const auto& [field, key] : {std::pair("EmailOn", "email_on"), std::pair("SoundOn", "sound_on"),
                                     std::pair("Language", "lang")}) {
        if (call.body.contains(field)) {
            settings[key] = call.body[field];
        }
    }
    Profiles(call).Change(call.profileId, {{"fan_settings", settings}});
    RememberLanguage(call, TextAt(Profiles(call).At(call.profileId), "user_id"),
                     TextAt(call.body, "Language"));
    return Outcome();
}

/// The verdict travels in the body; the request itself succeeds.
Json CheckEmail(Call& call) {
    try {
        Accounts(call).RequireFreeEmail(TextAt(call.body, "email"));
        // Just an ApiError becomes a verdict in the body; any other exception passes through to
        // the caller.
        return Outcome();
    } catch (const ApiError& refusal) {
        return Outcome(refusal.status, refusal.what());
    }
}

Json UpdateEmail(Call& call) {
    const QString email = TextAt(call.body, "email");
    // Here a refused address ends the request with the error itself, unlike in CheckEmail, and it
    // does so before the account is touched.
    Accounts(call).RequireFreeEmail(email);
    Object account = Profiles(call).AccountOf(call.profileId);
    // This changes the local copy; the Put below is what stores it.
    Accounts::SetEmail(account, email);
    Accounts(call).Put(std::move(account));
    return Outcome();
}

Json GetPersonalInfo(Call& call) {
    const Object account = Profiles(call).AccountOf(call.profileId);
    // An account that has stored no consent is reported as "no".
    return Record({{"email", TextAt(account, "email")},
                   {"consent", TextAt(account, "consent", "no")},
                   {"age_verification", FlagAt(account, "age_verification")}});
}

Json SetPersonalInfo(Call& call) {
    // Consent is required in the body, and both fields are written together to the account, not
    // the profile.
    Accounts(call).Change(TextAt(Profiles(call).At(call.profileId), "user_id"),
                          {{"consent", RequiredText(call.body, "consent")},
                           {"age_verification", FlagAt(call.body, "age_verification")}});
    return Record({{"status", HttpStatus::Ok}});
}

const Service fans([](Api& api) {
    // This route and the email check are public, so they can be used before there is a session.
    api.Post("legacy://profile/show", ShowFan).Public();
    api.Post("legacy://profile/update", UpdateSettings);
    api.Post("legacy://fan/check_email", CheckEmail).Public();
    api.Post("legacy://fan/send_verify", [](Call&) { return Outcome(); });
    api.Post("gateway://auth/fan/update_email", UpdateEmail);
    api.Get("gateway://auth/fan/personal_info", GetPersonalInfo);
    api.Post("gateway://auth/fan/personal_info", SetPersonalInfo);
});

} // namespace
} // namespace Vexlin::Sandbox
