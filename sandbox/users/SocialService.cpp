/*
 * Answers requests for the follow and block lists and changes them. For reading, Members picks the
 * ids a caller may see, PageOfList describes, sorts and pages them, and ById turns the page into
 * an object keyed by id. For changes, TargetOf checks the other profile first; Follow and Ignore
 * then see to it that the caller does not both follow and ignore the same one.
 */
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/users/Profiles.h"
#include "sandbox/users/Relations.h"

namespace Vexlin::Sandbox {
namespace {

/// The social service's own refusal: the other user blocks the caller.
constexpr int BlockedByUser = 13305;

QStringList Members(const Call& call, const QString& profileId, const QString& list) {
    const Relations relations(call);
    if (list == "following") {
        return relations.From(profileId, Relation::Follows);
    }
    if (list == "followers") {
        return relations.To(profileId, Relation::Follows);
    }
    // Whom a user blocks is the user's own business.
    return profileId == call.profileId ? relations.From(profileId, Relation::Ignores) : QStringList();
}

/// One page of a list, online profiles first if asked, and the list's full length.
Page PageOfList(Call& call, const QString& profileId, const QString& list, const QString& term) {
    Object body = call.body;
    // Taken out of the copy so that the query does not apply it to the list.
    body.erase("filter_fields");
    Query query(body);
    if (FlagAt(call.body, "online_only_sort")) {
        // Goes before the request's own sorts, which then decide only among profiles that are
        // equal in it.
        query.sorts.insert(query.sorts.begin(), {"online_first", true});
    }
    std::vector<Object> profiles;
    for (const QString& id : Members(call, profileId, list)) {
        Object profile = Profiles(call).Describe(id);
        // An empty term keeps everyone, as GetSocial needs. Dropping the others before the query
        // runs makes the page's total count matches only.
        if (!term.isEmpty() &&
            !TextAt(ObjectAt(profile, "user"), "user_name").contains(term, Qt::CaseInsensitive)) {
            continue;
        }
        // Online gets 0, away and offline both get 1. The field serves the sort alone, and ById
        // removes it from the answer.
        profile["online_first"] = TextAt(profile, "status") == "online" ? 0 : 1;
        profiles.push_back(std::move(profile));
    }
    return query.Run(profiles);
}

Object ById(const Array& profiles) {
    Object byId;
    for (const Json& profile : profiles) {
        Object record = profile.as_object();
        record.erase("online_first");
        byId[TextAt(record, "id").toStdString()] = std::move(record);
    }
    return byId;
}

// Counts the whole lists, whatever the page or search term, so a search can answer with a "count"
// of 2 beside a "total_following" of 40.
Object Counts(Call& call, const QString& profileId) {
    const Relations relations(call);
    return Record({{"id", profileId},
                   {"total_following", relations.From(profileId, Relation::Follows).size()},
                   {"total_followers", relations.To(profileId, Relation::Follows).size()}});
}

Json GetSocial(Call& call) {
    const QString profileId = RequiredText(call.body, "id");
    // Only the lookup matters here. Without it, an id that has no profile would get empty lists
    // and zero totals.
    Profiles(call).At(profileId);
    Object social = Counts(call, profileId);
    int count = 0;
    for (const char* list : {"following", "followers", "ignored"}) {
        if (FlagAt(call.body, list)) {
            const Page page = PageOfList(call, profileId, list, {});
            social[list] = ById(page.records);
            // Adds up the full lengths of the lists asked for: 3 followed and 2 followers give 5,
            // even if one profile is in both.
            count += page.total;
        }
    }
    social["count"] = count;
    return social;
}

Json Search(Call& call) {
    const QString profileId = RequiredText(call.body, "id");
    const QString list = RequiredText(call.body, "relationship");
    if (list != "following" && list != "followers") {
        throw ApiError::Invalid("Only the follow lists can be searched");
    }
    const Page page = PageOfList(call, profileId, list, TextAt(call.body, "search_term"));
    Object social = Counts(call, profileId);
    social[list.toStdString()] = ById(page.records);
    social["count"] = page.total;
    return social;
}

QString TargetOf(Call& call) {
    const QString target = RequiredText(call.body, "target_id");
    Profiles(call).At(target);
    if (target == call.profileId) {
        throw ApiError::Invalid("A user cannot follow or block themselves");
    }
    return target;
}

Json Follow(Call& call) {
    const QString target = TargetOf(call);
    const bool follow = FlagAt(call.body, "follow");
    Relations relations(call);
    // Only a new follow is refused; a caller can still unfollow someone who has blocked them. The
    // test comes before any change.
    if (follow && relations.Has(target, Relation::Ignores, call.profileId)) {
        throw ApiError(BlockedByUser, "This user has blocked you");
    }
    relations.Set(call.profileId, Relation::Follows, target, follow);
    if (follow) {
        // Following someone lifts the caller's own block on them, while unfollowing leaves blocks
        // alone.
        relations.Set(call.profileId, Relation::Ignores, target, false);
    }
    return true;
}

Json Ignore(Call& call) {
    const QString target = TargetOf(call);
    const bool ignore = FlagAt(call.body, "ignore");
    Relations relations(call);
    relations.Set(call.profileId, Relation::Ignores, target, ignore);
    if (ignore) {
        // A block ends the following in both directions. Lifting it later brings neither back.
        relations.Set(call.profileId, Relation::Follows, target, false);
        relations.Set(target, Relation::Follows, call.profileId, false);
    }
    return true;
}

const Service social([](Api& api) {
    api.Post("users://social/get_social", GetSocial);
    api.Post("users://social/search", Search);
    api.Post("users://social/follow", Follow);
    api.Post("users://social/ignore", Ignore);
});

} // namespace
} // namespace Vexlin::Sandbox
