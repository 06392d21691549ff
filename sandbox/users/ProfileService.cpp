/*
 * Answers requests about profiles: finding them by id, filter or user name, showing the caller's
 * profiles in other editions, and changing the caller's settings. The finding endpoints meet in
 * FindProfiles, which narrows the stored records by id, describes what is left, runs the query
 * over the descriptions and then adds social data if wanted. The variants of one endpoint share a
 * handler, and the path or the flags in the body make the difference. Endpoints that change
 * settings take the profile from the call, not from the body.
 */
#include "sandbox/auth/Accounts.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/users/Profiles.h"
#include "sandbox/users/Relations.h"

namespace Vexlin::Sandbox {
namespace {

// The names serve three ends: flags in the request's body, entries of its "relationships", and
// keys of the social data in the answer.
const QStringList SocialLists{"following", "followers", "ignored"};
// Profiles::StatusOf acts on the last three. With "normal", the time since the last activity alone
// decides.
const QStringList StatusPreferences{"normal", "away_always", "offline_always", "friends_only"};

/// The counts of a profile's social lists, with the members of those that are named.
Object SocialData(Call& call, const QString& profileId, const QStringList& lists) {
    const Relations relations(call);
    QMap<QString, QStringList> members{{"following", relations.From(profileId, Relation::Follows)},
                                       {"followers", relations.To(profileId, Relation::Follows)}};
    Object social = Record({{"id", profileId},
                            {"total_following", members["following"].size()},
                            {"total_followers", members["followers"].size()}});
    // Whom a profile ignores is looked up only for the caller's own. Asked for on another profile,
    // "ignored" comes back as an empty object, since value() below gives an empty list for a
    // missing key.
    if (profileId == call.profileId) {
        members["ignored"] = relations.From(profileId, Relation::Ignores);
    }
    for (const QString& list : lists) {
        Object& profiles = social[list.toStdString()].emplace_object();
        for (const QString& id : members.value(list)) {
            profiles[id.toStdString()] = Profiles(call).Describe(id);
        }
    }
    return social;
}

/// The social lists that a request asks for, by flag or under "relationships"; nothing when it wants none.
std::optional<QStringList> WantedLists(const Call& call) {
    const QStringList relationships = TextsAt(call.body, "relationships");
    QStringList lists = SocialLists;
    lists.removeIf([&](const QString& list) {
        return !relationships.contains(list) && !FlagAt(call.body, list.toStdString());
    });
    // Naming lists is not enough: "following" alone, without "with_social" or the path's ending,
    // brings no social data. The other way round, wanting it without naming a list gives an empty
    // list here and so just the two totals.
    const bool isWanted = FlagAt(call.body, "with_social") || call.request.path.endsWith("_with_social");
    return isWanted ? std::optional(lists) : std::nullopt;
}

/// The profiles of the call's edition that a filter by id may pass. One that names a single id is read by
/// that id: reading the whole edition, over a thousand profiles with the seeded contenders, took most of the
/// few milliseconds of the profile's answer at every launch.
std::vector<Object> Candidates(Call& call, const Object& byId) {
    const Profiles profiles(call);
    const Json* const id = byId.if_contains("id");
    // A list of ids, as FindMany sets for "ids", is not text and takes the long way over the whole
    // edition. The caller's Passes then picks from it.
    if (!id || !id->is_string()) {
        return profiles.InThisEdition();
    }
    std::optional<Object> profile = profiles.Find(ToText(id->get_string()));
    // The lookup by id is not bound to an edition, so a profile of another one has to be turned
    // away here, to match what InThisEdition would give.
    if (!profile || TextAt(*profile, "app") != call.app) {
        return {};
    }
    return {std::move(*profile)};
}

Page FindProfiles(Call& call, Query query) {
    // Describing is dear, so a filter by id is applied beforehand as well.
    const Object byId = query.filter.contains("id") ? Record({{"id", query.filter["id"]}}) : Object();
    std::vector<Object> candidates;
    for (const Object& profile : Candidates(call, byId)) {
        if (Passes(byId, ReaderOf(profile))) {
            // The query must see descriptions and not stored records, because requests filter by
            // what only a description has, such as the nested "user" that SearchByUserName relies
            // on.
            candidates.push_back(Profiles(call).Describe(TextAt(profile, "id")));
        }
    }

    // The id is selected whatever fields the request chose, as the social data below is looked up
    // by it.
    Page page = query.AlwaysSelect("id").Run(candidates);
    if (const std::optional<QStringList> lists = WantedLists(call)) {
        // Added after the query has run, so that lists of followers are gathered only for the
        // profiles on this page. For the same reason, a request cannot filter or sort by them.
        for (Json& profile : page.records) {
            profile.as_object()["social_data"] = SocialData(call, TextAt(profile.as_object(), "id"), *lists);
        }
    }
    return page;
}

Json FindMany(Call& call) {
    Query query(call.body);
    if (call.body.contains("ids")) {
        // A list of "ids" in the body replaces any id that the filter already had.
        query.filter["id"] = ArrayAt(call.body, "ids");
    }
    return Record({{"profiles", FindProfiles(call, query).records}});
}

Json FindOne(Call& call) {
    Query query(call.body);
    if (call.body.contains("id")) {
        // The id stays a plain text here when the request sends one, which lets Candidates read
        // that single profile.
        query.filter["id"] = ValueAt(call.body, "id");
    }
    const Page page = FindProfiles(call, query);
    // An unknown id, an id of another edition and a filter that nothing meets all end in an empty
    // page, and so in the same refusal.
    if (page.records.empty()) {
        throw ApiError::NotFound("There is no such profile");
    }
    return Record({{"profile", page.records.front()}});
}

/// Narrows a filter by id to the profiles that the caller follows, for a search of those only.
void KeepFollowedOnly(Call& call, Query& query) {
    const bool isFollowingOnly = FlagAt(query.filter, "following_only");
    // The flag is no field of a profile, so it is taken out even when it is false; left in, the
    // query would treat it as a condition.
    query.filter.erase("following_only");
    if (!isFollowingOnly) {
        return;
    }
    QStringList followed = Relations(call).From(call.profileId, Relation::Follows);
    if (query.filter.contains("id")) {
        const Json& wanted = query.filter["id"];
        const QStringList ids =
            wanted.is_string() ? QStringList{ToText(wanted.as_string())} : TextsAt(query.filter, "id");
        // Keeps the ids on both sides: following a, b and c with a filter for b and d leaves b.
        followed.removeIf([&](const QString& id) { return !ids.contains(id); });
    }
    // An empty result is still written as a filter by id, not left off.
    query.filter["id"] = ToJson(followed);
}

Json SearchByUserName(Call& call) {
    Query query(call.body);
    KeepFollowedOnly(call, query);
    // Replaces any "user" filter that the request brought, so guests stay out whatever it asks.
    query.filter["user"] = Record({{"user_name", Record({{"like", TextAt(call.body, "user_name")}})},
                                   {"auth_type", Record({{"!=", AuthType::Guest}})}});
    const Page page = FindProfiles(call, query);
    return Record({{"profiles", page.records}, {"count", page.total}});
}

Json AssociatedProfiles(Call& call) {
    const Profiles profiles(call);
    // The account is what links the caller's profiles: each edition has its own profile with the
    // same "user_id".
    const QString accountId = TextAt(profiles.At(call.profileId), "user_id");
    Object byEdition;
    for (const QString& app : TextsAt(call.body, "apps")) {
        // Editions are seeded when first used; the ones asked about here are about to be, with their
        // collectors' profiles.
        if (EditionNames().contains(app)) {
            Call seeding{.world = call.world, .app = app};
            Api::Instance().RunNewSeeds(seeding);
        }
        const std::optional<Object> profile = profiles.FindIn(app, accountId);
        if (!profile) {
            // An edition without a profile is answered with null, so that each name asked about
            // has an entry.
            byEdition[app.toStdString()] = Json();
            continue;
        }
        // Each is the caller's own, with its wallet, as its edition tells it to its owner.
        Call owner = call;
        // Both the edition and the profile id have to change. Describe compares the id with the
        // call's own, and with the old one it would leave out coins, gems and email.
        owner.app = app;
        owner.profileId = TextAt(*profile, "id");
        byEdition[app.toStdString()] = Profiles(owner).Describe(owner.profileId);
    }
    return byEdition;
}

Json MarkActive(Call& call) {
    // A GET that writes: StatusOf counts from this time whether the profile is online, away or
    // offline.
    Profiles(call).Change(call.profileId, {{"active_at", call.Now()}});
    return Object();
}

Json SetOnlineStatus(Call& call) {
    const QString preference = RequiredText(call.body, "online_status_preference");
    if (!StatusPreferences.contains(preference)) {
        throw ApiError::Invalid("There is no such online status");
    }
    Profiles(call).Change(call.profileId, {{"online_status_preference", preference}});
    // Described after the change, so the status in the answer already follows it: "offline_always"
    // comes back with "offline".
    return Record({{"profile", Profiles(call).Describe(call.profileId)}});
}

Json ToggleEmail(Call& call) {
    const bool isOptedIn = FlagAt(call.body, "email_opt_in");
    const Object profile = Profiles(call).Change(call.profileId, {{"email_opt_in", isOptedIn}});
    // The choice is kept twice, under two names. The account is shared by the profiles of all
    // editions, so "email_on" changes for them all, while "email_opt_in" changes in this edition's
    // profile only.
    Accounts(call).Change(TextAt(profile, "user_id"), {{"email_on", isOptedIn}});
    return Object();
}

Json Report(Call& call) {
    // The profile is read before anything is stored, and the report takes its target's id from
    // that record.
    const Object reported = Profiles(call).At(RequiredText(call.body, "profile_id"));
    call.Store("reports").Put(Record({{"profile_id", call.profileId},
                                      {"target_id", reported.at("id")},
                                      {"reasons", TextsAt(call.body, "reasons")},
                                      {"notes", TextAt(call.body, "notes")}}));
    return Record({{"status_code", HttpStatus::Ok}, {"status_msg", "OK"}});
}

Json GetPreferences(Call& call) {
    // Copied and not bound by reference, because the record it is read from is a temporary that is
    // gone after this line. A new profile has no "privacy" yet.
    const Json privacy = ValueAt(Profiles(call).At(call.profileId), "privacy");
    return Record({{"profile_preferences", Record({{"profile_id", call.profileId}, {"privacy", privacy}})}});
}

Json SetPreferences(Call& call) {
    const Object& privacy = ObjectAt(call.body, "privacy");
    // The settings are built anew from the body, so one that the request leaves out does not keep
    // its earlier value.
    Profiles(call).Change(call.profileId,
                          {{"privacy", Record({
                                           {"data_tracking", FlagAt(privacy, "data_tracking")},
                                           {"personalized_ads", FlagAt(privacy, "personalized_ads")},
                                           {"version", TextAt(privacy, "version")},
                                       })}});
    return GetPreferences(call);
}

const Service profiles([](Api& api) {
    api.Post("users://profiles/find_one", FindOne);
    api.Post("users://profiles/find_one_with_social", FindOne);
    api.Post("users://profiles/find_one_with_options", FindOne);
    api.Post("users://profiles/find", FindMany);
    api.Post("users://profiles/find_with_social", FindMany);
    api.Post("users://profiles/find_with_options", FindMany);
    api.Post("users://profiles/search_by_username", SearchByUserName);
    api.Post("users://profiles/associated_profiles", AssociatedProfiles);
    api.Get("users://profiles/active", MarkActive);
    api.Post("users://profiles/set_online_status", SetOnlineStatus);
    api.Post("users://profiles/toggle_email", ToggleEmail);
    // Report builds its own "status_code" and "status_msg", hence the different registration.
    api.Post("users://profiles/report", Report).Unwrapped();
    api.Post("users://profile_preferences/get_preferences", GetPreferences);
    api.Post("users://profile_preferences/set_preferences", SetPreferences);
});

} // namespace
} // namespace Vexlin::Sandbox
