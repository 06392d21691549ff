/*
 * Serves a social timeline: reading, adding, deleting, liking and reporting posts, muting their
 * authors, and seeding sample posts. Likers and flaggers live as lists inside the post record,
 * while a mute is a record of its own, keyed by both profile ids. Handlers that act on one known
 * post fetch it through PostAt, which hides the posts of other editions, and Describe turns a
 * stored post into what a reader gets. Bad input ends in an ApiError, and the Service at the end
 * ties each handler to its address.
 */
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/users/Collectors.h"
#include "sandbox/users/Profiles.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Posts = "collector_timeline_posts";
/// "<muter>:<muted>".
constexpr auto Mutes = "collector_timeline_mutes";

constexpr int TooLongText = 13301;
constexpr int InappropriateText = 13302;
constexpr int TooManyItems = 13303;
constexpr int AlreadyDone = 13304;

// Compared with QString::size, which counts UTF-16 units: an emoji outside the basic plane takes
// two of the 200.
constexpr int TextLimit = 200;
constexpr int ItemLimit = 20;
constexpr int LargestPage = 100;
const QStringList BannedWords{"scam"};
const QStringList ListTypes{"wish", "trade", "curated"};
const QStringList ItemTypes{"collectible", "avatar", "trophy"};

/// The editions whose timeline has seeded posts.
bool HasTimeline(const Call& call) {
    // Decides only whether SeedTimeline writes posts; the handlers don't ask it.
    return call.app == "tavion";
}

// Worded like a database's unique violation, but no index stands behind it: the handlers look for
// the duplicate themselves and then call this.
[[noreturn]] void AlreadyDoneError(const QString& constraint) {
    throw ApiError(AlreadyDone, "duplicate key value violates unique constraint \"" + constraint + '"');
}

// The store holds the posts of all editions, so a post of another edition is refused here as if it
// did not exist.
Object PostAt(const Call& call, const QString& id) {
    const Object post = call.Store(Posts).At(id);
    if (TextAt(post, "app") != call.app) {
        throw ApiError::NotFound("No such post");
    }
    return post;
}

// Gives the ids of those whom this profile muted, not of those who muted it.
QStringList MutedBy(const Call& call, const QString& profileId) {
    QStringList muted;
    for (const Object& mute : call.Store(Mutes).OwnedBy(profileId)) {
        muted.append(TextAt(mute, "muted_profile_id"));
    }
    return muted;
}

Object Liker(Call& call, const QString& profileId) {
    const Object profile = Profiles(call).Describe(profileId);
    return Record({{"profile_id", profileId},
                   {"user_name", TextAt(ObjectAt(profile, "user"), "user_name")},
                   {"avatar_id", TextAt(ObjectAt(profile, "customization_instance"), "avatar")}});
}

/// A post as its reader gets it: likes counted, the two latest likers first, and whether the reader is one.
Object Describe(Call& call, Object post) {
    const QStringList likers = TextsAt(post, "likers");
    Array recent;
    // Like appends, so the newest liker is last and the walk goes backwards. Likers without a
    // profile are skipped but still counted: with likers a, b, c and no profile for c, the recent
    // ones are b and a, and `num_likers` is 3.
    for (qsizetype index = likers.size() - 1; index >= 0 && recent.size() < 2; --index) {
        if (Profiles(call).Find(likers[index])) {
            recent.push_back(Liker(call, likers[index]));
        }
    }
    post["num_likers"] = likers.size();
    post["most_recent_likers"] = recent;
    post["liked_by_me"] = likers.contains(call.profileId);
    // These keys are for the server only. They go last because the lines above still read the
    // likers.
    post.erase("likers");
    post.erase("flaggers");
    post.erase("app");
    return post;
}

Object AuthorOf(Call& call, const QString& profileId) {
    const Object profile = Profiles(call).Describe(profileId);
    return Record({{"user_name", TextAt(ObjectAt(profile, "user"), "user_name")},
                   {"trader_rating", NumberAt(profile, "trader_rating")},
                   {"collection_value_total", NumberAt(profile, "collection_value_total")},
                   {"avatar_id", TextAt(ObjectAt(profile, "customization_instance"), "avatar")}});
}

/// The public timeline leaves out whom the reader muted; any timeline leaves out what somebody reported,
/// but for its author.
Json Find(Call& call) {
    const Object& filters = ObjectAt(call.body, "filter_fields");
    const bool personal = FlagAt(filters, "personal");
    const QString profileId = TextAt(filters, "profile_id");
    const QString search = TextAt(filters, "search");
    const QStringList muted = MutedBy(call, call.profileId);
    std::vector<Object> posts;
    // Each post is a copy of its own, so it can be given a count and moved into the result.
    for (Object post : call.Store(Posts).Where("app", call.app)) {
        const QString author = TextAt(post, "profile_id");
        // One report is enough to hide a post from everybody but its author.
        const bool reported = !TextsAt(post, "flaggers").isEmpty() && author != call.profileId;
        // The first filter that is set wins: `personal`, then `profile_id`, then the public
        // timeline. Mutes count only in the last, so a muted author's posts still show when asked
        // for by profile.
        const bool inView = personal               ? author == call.profileId
                            : !profileId.isEmpty() ? author == profileId
                                                   : !muted.contains(author);
        if (reported || !inView || !Profiles(call).Find(author)) {
            continue;
        }
        // The author's profile is described only when the text itself has no match.
        if (!search.isEmpty() && !TextAt(post, "post_text").contains(search, Qt::CaseInsensitive) &&
            !TextAt(ObjectAt(Profiles(call).Describe(author), "user"), "user_name")
                 .contains(search, Qt::CaseInsensitive)) {
            continue;
        }
        // Added before the query runs, so that the query is given the count as a field of the
        // post; the stored record has only the list.
        post["num_likers"] = TextsAt(post, "likers").size();
        posts.push_back(std::move(post));
    }
    // The filters were applied above, so the query is built from a copy of the body without them.
    // `filters` still points into the original.
    Object body = call.body;
    body.erase("filter_fields");
    Query query(body);
    // A page size of 0 and one that is too large, such as 250, both become 100.
    if (query.pageSize == 0 || query.pageSize > LargestPage) {
        query.pageSize = LargestPage;
    }
    const Page page = query.Run(posts);
    Array described;
    Object profiles;
    // Only the posts of this page have their likers and authors looked up. Each author is
    // described once, however many posts they have here.
    for (const Json& post : page.records) {
        const Object& record = post.as_object();
        const QString author = TextAt(record, "profile_id");
        if (!profiles.contains(author.toStdString())) {
            profiles[author.toStdString()] = AuthorOf(call, author);
        }
        described.push_back(Describe(call, record));
    }
    return Record({{"collector_timeline_posts",
                    Record({{"posts", described}, {"profiles", profiles}, {"total_count", page.total}})}});
}

// Makes every check before the one Put, so a refused post leaves nothing behind.
Json Add(Call& call) {
    const QString text = TextAt(call.body, "post_text");
    if (text.size() > TextLimit) {
        throw ApiError(TooLongText, "The text is too long");
    }
    // Matches inside words and in any case: "Scammer" is refused because it contains "scam".
    for (const QString& word : BannedWords) {
        if (text.contains(word, Qt::CaseInsensitive)) {
            throw ApiError(InappropriateText, "The text has a word that is not allowed");
        }
    }
    const Array& items = ArrayAt(call.body, "items");
    if (items.size() > ItemLimit) {
        throw ApiError(TooManyItems, "A post shows at most 20 items");
    }
    for (const Json& item : items) {
        // An item looks like {"<id>": "collectible"}. The size is tested first, since an empty
        // object has no first member for `begin()` to reach.
        if (!item.is_object() || item.as_object().size() != 1 ||
            !item.as_object().begin()->value().is_string() ||
            !ItemTypes.contains(ToText(item.as_object().begin()->value().as_string()))) {
            throw ApiError::Invalid("An item is one id with its type");
        }
        const auto& [id, type] = *item.as_object().begin();
        // Only a collectible is looked up among the catalogue's cards; the other types name no
        // card.
        if (type.as_string() == "collectible" && !call.Catalogue().cards.Find(ToText(id))) {
            throw ApiError::NotFound(QString("There is no card \"%1\"").arg(ToText(id)));
        }
    }
    const QString collectionId = TextAt(call.body, "curated_collection_id");
    if (!collectionId.isEmpty()) {
        const std::optional<Object> collection = call.Store("curated_collections").Find(collectionId);
        // A collection of another edition gets the same answer as one that does not exist.
        if (!collection || TextAt(*collection, "app") != call.app) {
            throw ApiError::NotFound("There is no such curated collection");
        }
    }
    const QString listType = TextAt(call.body, "list_type");
    if (!listType.isEmpty() && !ListTypes.contains(listType)) {
        throw ApiError::Invalid("No such list type");
    }
    // The size of the whole list, of which the post may show a part: 20 items can come with a
    // total of 57. Without the field it is the number of items, and a negative value becomes 0.
    const int total = std::max(IntAt(call.body, "total_number", static_cast<int>(items.size())), 0);
    const Object post =
        call.Store(Posts).Put(Record({{"app", call.app},
                                      {"profile_id", call.profileId},
                                      {"post_text", text},
                                      {"items", items},
                                      {"curated_collection_id", collectionId},
                                      {"total_number", total},
                                      {"list_type", listType.isEmpty() ? Json() : ToJson(listType)},
                                      {"likers", Array()},
                                      {"flaggers", Array()}}));
    return Record({{"collector_timelines", Array{Describe(call, post)}}});
}

Json Remove(Call& call) {
    // The filter takes one id as a string or several as a list.
    const Json& ids = ValueAt(ObjectAt(call.body, "filter_fields"), "id");
    QStringList postIds;
    if (ids.is_string()) {
        postIds.append(ToText(ids.as_string()));
    } else {
        postIds = TextsAt(ObjectAt(call.body, "filter_fields"), "id");
    }
    if (postIds.isEmpty()) {
        throw ApiError::Invalid("Name the posts to delete");
    }
    for (const QString& id : postIds) {
        // Checks each post's author just before its removal. An id given twice fails the second
        // time, because PostAt no longer finds the post.
        call.RequireSelf(TextAt(PostAt(call, id), "profile_id"));
        call.Store(Posts).Remove(id);
    }
    return Object();
}

// Takes a map from post id to true or false. Liking twice is an error, while taking back a like
// that was never given passes and changes nothing in the list.
Json Like(Call& call) {
    for (const auto& entry : ObjectAt(call.body, "preferences")) {
        const Object post = PostAt(call, ToText(entry.key()));
        QStringList likers = TextsAt(post, "likers");
        if (!entry.value().is_bool()) {
            throw ApiError::Invalid("A like is true or false");
        }
        const bool like = entry.value().as_bool();
        if (like && likers.contains(call.profileId)) {
            AlreadyDoneError("unique_liker_per_owner");
        }
        likers.removeAll(call.profileId);
        if (like) {
            likers.append(call.profileId);
        }
        call.Store(Posts).Change(TextAt(post, "id"), {{"likers", likers}});
    }
    return Object();
}

// Lists all likers, oldest first. The ids are made up from the post and the profile, as a like has
// no record of its own.
Json Likers(Call& call) {
    const Object post =
        PostAt(call, RequiredText(ObjectAt(call.body, "filter_fields"), "collector_timeline_post_id"));
    Array likers;
    for (const QString& liker : TextsAt(post, "likers")) {
        likers.push_back(Record({{"liker_profile_id", liker}, {"id", TextAt(post, "id") + ':' + liker}}));
    }
    return Record({{"collector_timeline_likers", likers}});
}

Json Mute(Call& call) {
    for (const auto& entry : ObjectAt(call.body, "preferences")) {
        const QString target = ToText(entry.key());
        Profiles(call).At(target);
        if (target == call.profileId) {
            throw ApiError::Invalid("A user cannot mute themselves");
        }
        // One id for each pair keeps a mute unique. Put would silently replace an existing record,
        // so the Find below is what reports a repeated mute.
        const QString id = call.profileId + ':' + target;
        if (!entry.value().is_bool()) {
            throw ApiError::Invalid("A mute is true or false");
        }
        const bool mute = entry.value().as_bool();
        if (mute && call.Store(Mutes).Find(id)) {
            AlreadyDoneError("unique_muted_per_owner");
        }
        if (mute) {
            call.Store(Mutes).Put(
                Record({{"id", id}, {"profile_id", call.profileId}, {"muted_profile_id", target}}));
        } else if (call.Store(Mutes).Find(id)) {
            call.Store(Mutes).Remove(id);
        }
    }
    return Object();
}

// Lists whom the caller muted, narrowed to the asked ids when there are some.
Json Muters(Call& call) {
    const QStringList asked = TextsAt(ObjectAt(call.body, "filter_fields"), "muted_profile_id");
    Array muted;
    for (const QString& id : MutedBy(call, call.profileId)) {
        if (asked.isEmpty() || asked.contains(id)) {
            muted.push_back(Record({{"muted_profile_id", id}}));
        }
    }
    return Record({{"collector_timeline_muters", muted}});
}

// Adds the caller to the post's flaggers, which is what makes Find hide it from others. A second
// report by the same caller is an error.
Json Flag(Call& call) {
    const Object post = PostAt(call, RequiredText(call.body, "post_id"));
    QStringList flaggers = TextsAt(post, "flaggers");
    if (flaggers.contains(call.profileId)) {
        AlreadyDoneError("unique_flagger_per_post");
    }
    flaggers.append(call.profileId);
    call.Store(Posts).Change(TextAt(post, "id"), {{"flaggers", flaggers}});
    return Object();
}

// The seeded timeline.

const QStringList PostTexts{
    "My latest pulls, what do you think?",   "Finally finished this page of the binder.",
    "Three new rookies for the collection.", "Look at the shine on these foils!",
    "Happy with this week's packs.",
};

Array CardItems(const Call& call, int first, int count) {
    Array items;
    const auto& cards = call.Catalogue().cards;
    // Wraps round at the end of the catalogue: from 14 with 15 cards, three items are cards 14, 0
    // and 1. An empty catalogue gives no items, and the size test also keeps the modulo from
    // dividing by zero.
    for (int index = 0; index < count && cards.size() > 0; ++index) {
        Object item;
        item[cards[(first + index) % cards.size()].id.toStdString()] = "collectible";
        items.push_back(std::move(item));
    }
    return items;
}

void SeedTimeline(Call& call) {
    if (!HasTimeline(call)) {
        return;
    }
    // There must be at least one collector, because the likers below are picked modulo their
    // number.
    const QStringList collectors = CollectorProfileIds(call);
    const QString demo = DemoProfileId(call);
    // Up to six collectors and then the demo profile take turns. With all six, the demo profile
    // writes posts 6, 13, 20 and so on.
    QStringList authors = collectors.mid(0, 6);
    authors.append(demo);
    for (int index = 0; index < 45; ++index) {
        const QString author = authors[index % authors.size()];
        // Among the kinds: one regular post of 12 cards, a wish list of 57 (of which a post shows 20), and a
        // trade list.
        int cards = 3;
        QString listType;
        int total = cards;
        if (index == 1) {
            cards = total = 12;
        } else if (index == 2) {
            cards = ItemLimit;
            total = 57;
            listType = "wish";
        } else if (index == 3) {
            cards = total = 4;
            listType = "trade";
        }
        QStringList likers;
        if (index == 0) {
            likers.append(demo);
        }
        // Tries `index % 4` collectors, starting after the post's own number. Post 7 tries three,
        // but the author and repeats are skipped, so fewer may remain.
        for (int liker = 0; liker < index % 4; ++liker) {
            const QString id = collectors[(index + liker + 1) % collectors.size()];
            if (id != author && !likers.contains(id)) {
                likers.append(id);
            }
        }
        // The fixed id makes a second seeding replace the posts instead of doubling them. Put
        // keeps the given `created_at`, which runs from 45 hours ago for post 0 to one hour ago
        // for post 44, so higher numbers are newer.
        call.Store(Posts).Put(Record({{"id", QString("timeline-%1-%2").arg(call.app).arg(index)},
                                      {"app", call.app},
                                      {"profile_id", author},
                                      {"post_text", PostTexts[index % PostTexts.size()]},
                                      {"items", CardItems(call, index * 7, cards)},
                                      {"curated_collection_id", ""},
                                      {"total_number", total},
                                      {"list_type", listType.isEmpty() ? Json() : ToJson(listType)},
                                      {"likers", likers},
                                      {"flaggers", Array()},
                                      {"created_at", ToJson(call.Now().addSecs(-3600LL * (45 - index)))}}));
    }
}

const Service timeline([](Api& api) {
    api.Post("social://collector_timelines/find", Find);
    api.Post("social://collector_timelines", Add);
    api.Delete("social://collector_timelines", Remove);
    api.Post("social://collector_timelines/like", Like);
    api.Post("social://collector_timelines/likers", Likers);
    api.Post("social://collector_timelines/mute", Mute);
    api.Post("social://collector_timelines/muters", Muters);
    api.Post("social://collector_timelines/flag", Flag);
    api.Seed("collector_timeline", SeedTimeline);
});

} // namespace
} // namespace Vexlin::Sandbox
