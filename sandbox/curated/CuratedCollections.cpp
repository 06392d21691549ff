/*
 * Serves users' named lists of cards: making, editing, copying, deleting, finding and liking them,
 * each within the edition in call.app. Handlers load a record through CollectionAt, or through
 * ShownCollectionAt where another user's draft must stay hidden, and names and card lists from a
 * request pass CheckedName and KnownCards before they are stored. Records hold the list of likers,
 * which Describe turns into a count and a flag for the caller, together with how many of the cards
 * the caller owns. The Service object at the end ties the handlers to their routes and registers
 * the seeding.
 */
#include "sandbox/collectibles/CardRecords.h"
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/users/Collectors.h"

#include <QRegularExpression>

namespace Vexlin::Sandbox {
namespace {

constexpr auto Collections = "curated_collections";
/// Per profile: {"creation_locked": true} takes the right to make new collections away.
constexpr auto Limits = "curated_collection_limits";

constexpr int DuplicateName = 13120;
constexpr int InvalidName = 13121;
constexpr int TooManyCollections = 13122;
constexpr int TooManyCards = 13123;
constexpr int CreationLocked = 13124;
constexpr int InappropriateName = 12012;

constexpr int MaxCollections = 10;
constexpr int MaxCards = 10;
// Also the page size when a request names none.
constexpr int LargestPage = 100;
const QStringList BannedWords{"scam"};
const QString LikerConstraint = "unique_liker_profile_per_curated_collection";

Object CollectionAt(const Call& call, const QString& id) {
    const Object collection = call.Store(Collections).At(id);
    // The store holds every edition's collections, so one that belongs to another edition is
    // reported as not found.
    if (TextAt(collection, "app") != call.app) {
        throw ApiError::NotFound("No such curated collection");
    }
    return collection;
}

/// A collection without a featured card is its owner's draft, which nobody else sees.
bool IsShownTo(const Call& call, const Object& collection) {
    // An unfeatured collection stores null here, so being a string is what marks it as shared.
    return TextAt(collection, "profile_id") == call.profileId || ValueAt(collection, "featured").is_string();
}

/// A collection that the caller may see, as a reader or a copier: another's draft is not there.
Object ShownCollectionAt(const Call& call, const QString& id) {
    Object collection = CollectionAt(call, id);
    if (!IsShownTo(call, collection)) {
        throw ApiError::NotFound("No such curated collection");
    }
    return collection;
}

// Keeps only the caller's edition, which makes both the limit on collections and the unique names
// count per edition: ten collections in one leave the user free to make ten in another.
std::vector<Object> OwnedBy(const Call& call, const QString& profileId) {
    std::vector<Object> owned;
    for (Object collection : call.Store(Collections).OwnedBy(profileId)) {
        if (TextAt(collection, "app") == call.app) {
            owned.push_back(std::move(collection));
        }
    }
    return owned;
}

/// Refuses a name that is empty once its tags are gone, has a word that is not allowed, or that the owner
/// already gave another collection.
QString CheckedName(const Call& call, const QString& profileId, const QString& name, const QString& except) {
    static const QRegularExpression tags("<[^>]*>");
    const QString trimmed = name.trimmed();
    // Tags are removed from a copy, for this test alone; the name that is returned keeps them. So
    // "<b> </b>" is refused, while "<b>Foil</b>" is stored as written.
    if (QString(trimmed).remove(tags).trimmed().isEmpty()) {
        throw ApiError(InvalidName, "A collection needs a name");
    }
    for (const QString& word : BannedWords) {
        // Matches anywhere in the name and in any case, so "Scampi" is refused as well.
        if (trimmed.contains(word, Qt::CaseInsensitive)) {
            throw ApiError(InappropriateName, "The name has a word that is not allowed");
        }
    }
    for (const Object& other : OwnedBy(call, profileId)) {
        // The exception is the id of the collection being renamed, so that it may keep its own
        // name or change only its case. New collections pass an empty id and are compared with all
        // the owner has.
        if (TextAt(other, "id") != except &&
            TextAt(other, "name").compare(trimmed, Qt::CaseInsensitive) == 0) {
            throw ApiError(DuplicateName, "You already have a collection of that name");
        }
    }
    return trimmed;
}

/// Refuses a new collection of a user who has as many as allowed, or may make none.
void CheckMayCreate(const Call& call) {
    if (const auto limit = call.Store(Limits).Find(call.profileId);
        limit && FlagAt(*limit, "creation_locked")) {
        throw ApiError(CreationLocked, "You may not make curated collections");
    }
    // Runs before the new record is stored, so nine existing collections allow a tenth and ten
    // refuse the next.
    if (OwnedBy(call, call.profileId).size() >= MaxCollections) {
        throw ApiError(TooManyCollections, "You have as many curated collections as allowed");
    }
}

// Puts every id through RequireCard and drops repeats, keeping the order of first appearance. The
// limit is tested on what is left: twelve ids of which three are repeats pass as nine cards.
QStringList KnownCards(const Call& call, const QStringList& ids) {
    QStringList cards;
    for (const QString& id : ids) {
        RequireCard(call, id);
        if (!cards.contains(id)) {
            cards.append(id);
        }
    }
    if (cards.size() > MaxCards) {
        throw ApiError(TooManyCards, "A curated collection holds at most 10 cards");
    }
    return cards;
}

/// A collection as the caller sees it: likes counted, and what the caller owns of its cards.
Object Describe(const Call& call, Object collection) {
    const QStringList likers = TextsAt(collection, "likers");
    const QStringList cards = TextsAt(collection, "collectible_definition_ids");
    const Holdings holdings(call, call.profileId);
    int owned = 0;
    for (const QString& card : cards) {
        // Counts different cards, not copies: three copies of one card and none of another make
        // one owned of two.
        owned += holdings.Of(card).count > 0 ? 1 : 0;
    }
    collection["num_likers"] = likers.size();
    collection["liked_by_me"] = likers.contains(call.profileId);
    collection["total_count"] = cards.size();
    collection["owned_count"] = owned;
    collection["max_collectibles_per_cc"] = MaxCards;
    collection["max_curated_collections"] = MaxCollections;
    // The likers go only after they have been counted above. The answer still names the owner
    // through owner_profile_id, which holds the same id as the profile_id taken out here.
    collection.erase("likers");
    collection.erase("profile_id");
    collection.erase("app");
    return collection;
}

// Asks the query to keep fields that Describe works out for the caller, whichever fields the
// request selects. It returns the query it was given, so the call can be chained.
Query& WithCallerFields(Query& query) {
    for (const char* field : {"liked_by_me", "owned_count", "total_count", "max_collectibles_per_cc",
                              "max_curated_collections"}) {
        query.AlwaysSelect(field);
    }
    return query;
}

Json Find(Call& call) {
    const QString search = TextAt(call.body, "search");
    std::vector<Object> collections;
    for (Object collection : call.Store(Collections).Where("app", call.app)) {
        // Drafts of others are dropped before the query runs, so they take no place on a page. An
        // empty search matches every name.
        if (!IsShownTo(call, collection) ||
            (!search.isEmpty() && !TextAt(collection, "name").contains(search, Qt::CaseInsensitive))) {
            continue;
        }
        // The stored record has only the list of likers, so the count is added here for the query
        // to work with.
        collection["num_likers"] = TextsAt(collection, "likers").size();
        collections.push_back(std::move(collection));
    }
    Query query(call.body);
    // A size of 0 or 250 becomes 100, while 20 stays as it is.
    if (query.pageSize == 0 || query.pageSize > LargestPage) {
        query.pageSize = LargestPage;
    }
    const Page page = WithCallerFields(query).Run(collections);
    Array described;
    for (const Json& collection : page.records) {
        // Only the records of this page are described, because Describe looks up the caller's
        // holding of each card. The full record is read again by id, so the query's records must
        // still carry their id.
        described.push_back(
            query.Select(Describe(call, CollectionAt(call, TextAt(collection.as_object(), "id")))));
    }
    return Record({{"curated_collections", described},
                   {"total_count", page.total},
                   {"max_curated_collections", MaxCollections}});
}

Json Create(Call& call) {
    // The limit, the name and the cards are all checked before anything is stored, so a refused
    // request leaves no record behind.
    CheckMayCreate(call);
    const QString name = CheckedName(call, call.profileId, TextAt(call.body, "name"), {});
    const QStringList cards = KnownCards(call, TextsAt(call.body, "collectible_definition_ids"));
    const QString featured = TextAt(call.body, "featured");
    // The featured card is optional; without one, null is stored and the collection begins as a
    // draft.
    if (!featured.isEmpty()) {
        RequireCard(call, featured);
    }
    const Object collection = call.Store(Collections)
                                  .Put(Record({{"app", call.app},
                                               {"profile_id", call.profileId},
                                               {"owner_profile_id", call.profileId},
                                               {"name", name},
                                               {"featured", featured.isEmpty() ? Json() : ToJson(featured)},
                                               {"collectible_definition_ids", cards},
                                               {"likers", Array()}}));
    return Record({{"curated_collections", Array{Describe(call, collection)}}});
}

// Changes only what the request names: an empty or absent name, card list or featured card leaves
// the stored one. Everything is worked out on local copies and written in a single Change at the
// end, after all the checks.
Json Update(Call& call) {
    const QString id = RequiredText(ObjectAt(call.body, "filter_fields"), "id");
    const Object collection = CollectionAt(call, id);
    // Uses CollectionAt rather than ShownCollectionAt, as this line already limits the edit to the
    // owner, who may see the draft.
    call.RequireSelf(TextAt(collection, "profile_id"));
    QString name = TextAt(collection, "name");
    if (!TextAt(call.body, "name").isEmpty()) {
        name = CheckedName(call, call.profileId, TextAt(call.body, "name"), id);
    }
    QStringList cards = TextsAt(collection, "collectible_definition_ids");
    // Removals come before additions, so a card in both lists ends up in the collection: A and B,
    // removing B and adding B and C, gives A, B and C.
    for (const QString& removed : TextsAt(call.body, "removeCollectibles")) {
        cards.removeAll(removed);
    }
    for (const QString& added : TextsAt(call.body, "addCollectibles")) {
        if (!cards.contains(added)) {
            cards.append(added);
        }
    }
    // The limit applies to the finished list, so a full collection can swap one card for another
    // in a single request.
    cards = KnownCards(call, cards);
    Json featured = ValueAt(collection, "featured");
    if (const QString chosen = TextAt(call.body, "featured"); !chosen.isEmpty()) {
        RequireCard(call, chosen);
        featured = ToJson(chosen);
    }
    // A featured card has to be among the collection's cards after an edit. If it was removed, the
    // field is cleared, and the collection is a draft again until another card is chosen.
    if (featured.is_string() && !cards.contains(ToText(featured.as_string()))) {
        featured = nullptr;
    }
    const Object changed =
        call.Store(Collections)
            .Change(id, {{"name", name}, {"collectible_definition_ids", cards}, {"featured", featured}});
    // The query is built from select_fields alone, so the edit's other fields, such as name, are
    // not read as query terms.
    Query query(Object{{"select_fields", ValueAt(call.body, "select_fields")}});
    return WithCallerFields(query).Select(Describe(call, changed));
}

// The copy belongs to the caller and starts without likes, but takes over the cards and the
// featured card. A copy of a shared collection is therefore shared at once, and a copy of one's
// own draft is again a draft. The name is checked like any new one, so the caller cannot copy a
// collection of their own under the same name.
Json Copy(Call& call) {
    const Object source = ShownCollectionAt(call, RequiredText(call.body, "source_curated_collection_id"));
    CheckMayCreate(call);
    const QString name =
        CheckedName(call, call.profileId, TextAt(call.body, "new_curated_collection_name"), {});
    const Object copy =
        call.Store(Collections)
            .Put(Record({{"app", call.app},
                         {"profile_id", call.profileId},
                         {"owner_profile_id", call.profileId},
                         {"name", name},
                         {"featured", ValueAt(source, "featured")},
                         {"collectible_definition_ids", TextsAt(source, "collectible_definition_ids")},
                         {"likers", Array()}}));
    return Describe(call, copy);
}

Json Remove(Call& call) {
    const Json& ids = ValueAt(ObjectAt(call.body, "filter_fields"), "id");
    QStringList collectionIds;
    // The id may be a single text or a list of them; both end up as a list, and an empty one is
    // refused.
    if (ids.is_string()) {
        collectionIds.append(ToText(ids.as_string()));
    } else {
        collectionIds = TextsAt(ObjectAt(call.body, "filter_fields"), "id");
    }
    if (collectionIds.isEmpty()) {
        throw ApiError::Invalid("Name the collections to delete");
    }
    for (const QString& id : collectionIds) {
        // Ownership is tested for each id just before its removal, so one request cannot mix in a
        // collection of someone else.
        call.RequireSelf(TextAt(CollectionAt(call, id), "profile_id"));
        call.Store(Collections).Remove(id);
    }
    return Object();
}

// Takes a map of collection id to true or false, so one request can like some and unlike others.
// The answer describes only the last one changed, or is an empty object when the map is empty.
Json Like(Call& call) {
    Object last;
    for (const auto& entry : ObjectAt(call.body, "preferences")) {
        const Object collection = ShownCollectionAt(call, ToText(entry.key()));
        QStringList likers = TextsAt(collection, "likers");
        if (!entry.value().is_bool()) {
            throw ApiError::Invalid("A like is true or false");
        }
        const bool like = entry.value().as_bool();
        // A second like is refused with the text of a database constraint. Taking back a like that
        // was never given passes, and leaves the list as it was.
        if (like && likers.contains(call.profileId)) {
            throw ApiError(ErrorCode::ModelValidation,
                           "duplicate key value violates unique constraint \"" + LikerConstraint + '"');
        }
        likers.removeAll(call.profileId);
        if (like) {
            likers.append(call.profileId);
        }
        last = call.Store(Collections).Change(TextAt(collection, "id"), {{"likers", likers}});
    }
    return last.empty() ? Json(Object()) : Json(Describe(call, last));
}

// Lists likers in the order they liked, since Like appends to the end; someone who unlikes and
// likes again moves to the end.
Json Likers(Call& call) {
    const Object collection =
        ShownCollectionAt(call, RequiredText(ObjectAt(call.body, "filter_fields"), "curated_collection_id"));
    Array likers;
    for (const QString& liker : TextsAt(collection, "likers")) {
        likers.push_back(
            Record({{"liker_profile_id", liker}, {"curated_collection_id", TextAt(collection, "id")}}));
    }
    return Record({{"curated_collection_likers", likers}});
}

// The seeded collections.

QStringList Cards(const Call& call, int first, int count) {
    QStringList ids;
    const auto& cards = call.Catalogue().cards;
    // The size test also guards the remainder below against division by zero. Positions wrap
    // around, so with 50 cards a start at 49 and a count of 3 gives the cards at 49, 0 and 1.
    for (int index = 0; index < count && cards.size() > 0; ++index) {
        ids.append(cards[static_cast<std::size_t>(first + index) % cards.size()].id);
    }
    return ids;
}

// Stores a seeded collection directly, without the checks on names, cards and limits that requests
// go through. The age in hours sets created_at, so 100 puts it 360,000 seconds back.
void Put(Call& call, const QString& id, const QString& owner, const QString& name, const QStringList& cards,
         bool featured, const QStringList& likers, int hoursAgo) {
    call.Store(Collections)
        .Put(Record({{"id", id},
                     {"app", call.app},
                     {"profile_id", owner},
                     {"owner_profile_id", owner},
                     {"name", name},
                     {"featured", featured && !cards.isEmpty() ? ToJson(cards.first()) : Json()},
                     {"collectible_definition_ids", cards},
                     {"likers", likers},
                     {"created_at", ToJson(call.Now().addSecs(-3600LL * hoursAgo))}}));
}

const QStringList SeedNames{"Shiny Things", "Derby Day",      "Keepers Corner",  "Captains",
                            "Top Scorers",  "Autograph Wall", "Foil Favourites", "Last Minute Heroes",
                            "Wingers",      "Home Grown"};

/// What the edition calls those of its first role, such as "Goalkeepers" or "Goaltenders".
QString FirstRolePlural(const Catalogue& catalogue) {
    const QString name =
        catalogue.designations.size() == 0 ? QString("Goalkeeper") : catalogue.designations[0].name;
    // Adds an s only where the name does not end in one already.
    return name.endsWith('s') ? name : name + 's';
}

/// FoilFinder shares two: one to like and one without a featured card, which others do not see. Collectors
/// share thirty more, MintCondition as many as allowed, and one name is markup that must show as text.
void SeedCollections(Call& call) {
    const QStringList collectors = CollectorProfileIds(call);
    // The owners below reach up to collectors[5], so fewer than six collectors would be read out
    // of range.
    if (collectors.size() < 6) {
        return;
    }
    // The edition is part of each id, which keeps the seeds of different editions apart in the one
    // store.
    const QString prefix = "curated-" + call.app + '-';
    Put(call, prefix + "rookies", collectors[0], "Rookies of the Year", Cards(call, 3, 3), true,
        collectors.mid(1, 4), 100);
    Put(call, prefix + "goalkeepers", collectors[0], FirstRolePlural(call.Catalogue()), Cards(call, 20, 2),
        false, {}, 99);
    for (int index = 0; index < 30; ++index) {
        // The first ten are MintCondition's; the rest go round the others.
        const QString owner = index < MaxCollections ? collectors[1] : collectors[2 + index % 4];
        // The ten names come round three times, and the number keeps them different: "Shiny Things
        // 1", "Shiny Things 11" and "Shiny Things 21".
        const QString name = index == 12
                                 ? "<color=red><link=x>Click</link>"
                                 : SeedNames[index % SeedNames.size()] + QString(" %1").arg(index + 1);
        // Sizes run from one to four cards and starts are five apart, so index 7 takes four cards
        // from position 75. Every third collection has likers, which gives the like counts some
        // variety.
        Put(call, prefix + QString::number(index), owner, name, Cards(call, 40 + index * 5, 1 + index % 4),
            true, index % 3 == 0 ? collectors.mid(3, 2) : QStringList(), 10 + index);
    }
}

// Making and deleting share a path and are told apart by the method alone.
const Service curated([](Api& api) {
    api.Post("collections://curated_collections", Create);
    api.Delete("collections://curated_collections", Remove);
    api.Post("collections://curated_collections/find", Find);
    api.Post("collections://curated_collections/update_curated_collection", Update);
    api.Post("collections://curated_collections/copy", Copy);
    api.Post("collections://curated_collections/like", Like);
    api.Post("collections://curated_collections/likers", Likers);
    api.Seed("curated_collections", SeedCollections);
});

} // namespace
} // namespace Vexlin::Sandbox
