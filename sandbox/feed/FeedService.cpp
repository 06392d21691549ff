/*
 * Stores comment feeds as definitions, posts and participants, and answers the feed requests from
 * those records. A request that names a feed or a post is first resolved to one of the caller's
 * app and then checked before anything is written. Threads are one level deep: a root post has an
 * empty parent_id and its replies carry the root's id. A participant record holds when a profile
 * last opened a thread, and the root's last_activity_at is compared with it to find what is
 * unread. The seeders write the same kinds of record under fixed ids.
 */
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/users/Collectors.h"
#include "sandbox/users/Profiles.h"
#include "sandbox/users/Relations.h"

#include <algorithm>

namespace Vexlin::Sandbox {
namespace {

constexpr auto Definitions = "feed_definitions";
constexpr auto Posts = "feed_posts";
/// Who takes part in a thread, and when each last opened it: "<post>:<profile>".
constexpr auto Participants = "feed_participants";

constexpr int CannotPost = 12002;
constexpr int NaughtyComment = 12012;
constexpr int TooLong = 12013;
constexpr int Cooldown = 14001;
constexpr int NoFeedForSource = 14005;

// Both the upper limit of a page and its size when a request asks for 0.
constexpr int LargestPage = 150;
// Also the limit for a definition that has no char_max of its own.
constexpr int TradeCharMax = 200;
constexpr int TradeCooldownSeconds = 30;
constexpr int ArticleCharMax = 400;

/// Collectors whose comments the service has stopped.
const QStringList SuspendedCollectors{"PackRipper"};
// Entries have to be in lower case, because CheckedComment lowers the comment before it looks for
// them. They match inside longer words too, so "scam" also stops "Scammer".
const QStringList BannedWords{"scam"};
/// The collector who speaks for the editions' staff in the feeds.
constexpr auto AdminCollector = "GoldenGoal";

// "GoldenGoal" in the app "brask" becomes "goldengoal-brask". The seeded trade posts and the admin
// mark both get their ids here, so they point at the same profile.
QString CollectorId(const Call& call, const QString& name) {
    return name.toLower() + '-' + call.app;
}

QString UserNameOf(Call& call, const QString& profileId) {
    return TextAt(ObjectAt(Profiles(call).Describe(profileId), "user"), "user_name");
}

// A profile that cannot be found counts as no admin.
bool IsAdmin(Call& call, const QString& profileId) {
    const std::optional<Object> profile = Profiles(call).Find(profileId);
    return profile && FlagAt(*profile, "admin");
}

Object DefinitionOf(const Call& call, const QString& id) {
    const Object definition = call.Store(Definitions).At(id);
    // A feed of another app gets the same answer as one that does not exist.
    if (TextAt(definition, "app") != call.app) {
        throw ApiError::NotFound("No such feed");
    }
    return definition;
}

/// The feed that a request names, by its definition or by its source.
Object FeedOf(const Call& call, const Object& body) {
    const QString definitionId = TextAt(body, "feed_definition_id");
    if (!definitionId.isEmpty()) {
        return DefinitionOf(call, definitionId);
    }
    // The source sits inside filter_fields, while source_id is read from the top level of the
    // body.
    const QString source = TextAt(ObjectAt(body, "filter_fields"), "source");
    QString sourceId = TextAt(body, "source_id");
    // A journey's feed is named by the journey's definition, or by the user's instance of it.
    if (const std::optional<Object> journey = call.Store("journey_instances").Find(sourceId);
        journey && source == "campaigns") {
        // Swapped only for the source "campaigns". An id that matches no instance is taken to be
        // the journey's own and stays as it was.
        sourceId = TextAt(*journey, "journey_id");
    }
    // The store narrows by source alone; app, status and source id are compared here, and the
    // first match wins.
    for (const Object& definition : call.Store(Definitions).Where("source", source)) {
        if (TextAt(definition, "app") == call.app && TextAt(definition, "status") == "enabled" &&
            TextAt(definition, "source_id") == sourceId) {
            return definition;
        }
    }
    throw ApiError(NoFeedForSource, "No feed was found for the source");
}

/// Whether a reader sees the post: one that somebody flagged stays only on its author's pages.
bool Visible(const Object& post, const QString& readerId) {
    // One report is enough: once B flags a post by A, A still sees it, but B and C do not.
    return TextsAt(post, "flaggers").isEmpty() || TextAt(post, "profile_id") == readerId;
}

// Describe counts with this and ShowThread lists with it, so the number on a thread agrees with
// the replies that the same reader can open.
std::vector<Object> RepliesOf(const Call& call, const QString& rootId, const QString& readerId) {
    std::vector<Object> replies;
    for (Object reply : call.Store(Posts).Where("parent_id", rootId)) {
        if (Visible(reply, readerId)) {
            // The loop variable is a copy of the record, which is why it may be moved from.
            replies.push_back(std::move(reply));
        }
    }
    return replies;
}

/// A post as the client reads it, with the counts worked out.
Object Describe(const Call& call, Object post, const QString& readerId) {
    const QString id = TextAt(post, "id");
    post["likers_count"] = TextsAt(post, "likers").size();
    // Depends on the reader: a thread with three replies, one of them flagged, shows 3 to the
    // author of the flagged reply and 2 to others.
    post["reply_count"] = static_cast<int>(RepliesOf(call, id, readerId).size());
    // Left empty here; the replies themselves come from ShowThread.
    post["feed_posts"] = Array();
    // Visible decides by the flaggers, so a post must be filtered before it is described.
    // Afterwards there is nothing left to decide by.
    post.erase("flaggers");
    post.erase("app");
    return post;
}

// Maps each author's id to the described profile, once per author however many posts they have on
// the page. An author whose profile is not found is left out.
Object ProfilesOf(Call& call, const Array& posts) {
    Object profiles;
    for (const Json& post : posts) {
        const QString author = TextAt(post.as_object(), "profile_id");
        if (!profiles.contains(author.toStdString()) && Profiles(call).Find(author)) {
            profiles[author.toStdString()] = Profiles(call).Describe(author);
        }
    }
    return profiles;
}

/// Bounds a page to what one answer may carry.
Query PageQuery(const Object& body) {
    Object bare = body;
    // FeedPage applies these filters itself, so they are taken out of a copy of the body and the
    // query never gets them.
    bare.erase("filter_fields");
    Query query(bare);
    // A request for 500 gets 150, and so does one for 0, while 20 stays 20.
    if (query.pageSize == 0 || query.pageSize > LargestPage) {
        query.pageSize = LargestPage;
    }
    // A narrowed answer still names each post, its author and what the thread lists need.
    for (const char* field : {"id", "profile_id", "activity", "article", "journey"}) {
        // ProfilesOf reads profile_id from the finished page, so a selection without that field
        // would lose the authors.
        query.AlwaysSelect(field);
    }
    return query;
}

/// One page of a feed's root posts for the caller, with the user filters of the body.
Object FeedPage(Call& call, const Object& definition, const Object& body) {
    const Object& filters = ObjectAt(body, "filter_fields");
    const QString reader = call.profileId;
    // Read once before the loop, since it is the same list for every post.
    const QStringList followed = Relations(call).From(reader, Relation::Follows);
    std::vector<Object> roots;
    for (const Object& post : call.Store(Posts).Where("feed_definition_id", TextAt(definition, "id"))) {
        const QString author = TextAt(post, "profile_id");
        // Replies carry their root's feed id and so turn up in this search; the parent_id sorts
        // them out. The user filters add up: a post has to pass each one that is set.
        if (!TextAt(post, "parent_id").isEmpty() || !Visible(post, reader) ||
            (FlagAt(filters, "my_posts_only") && author != reader) ||
            (FlagAt(filters, "following") && !followed.contains(author)) ||
            (FlagAt(filters, "admins") && !IsAdmin(call, author))) {
            continue;
        }
        // Posts are described before the page is cut, so the query works on records that already
        // have their counts. The cost therefore grows with the whole feed, not with the page.
        roots.push_back(Describe(call, post, reader));
    }
    const Page page = PageQuery(body).Run(roots);
    return Record({{"feed_posts", page.records}, {"profiles", ProfilesOf(call, page.records)}});
}

Object PublicDefinition(Object definition) {
    definition.erase("app");
    return definition;
}

Json FindDefinitions(Call& call) {
    std::vector<Object> definitions;
    for (const Object& definition : call.Store(Definitions).All()) {
        if (TextAt(definition, "app") == call.app) {
            definitions.push_back(definition);
        }
    }
    // Built from the body as it stands, not through PageQuery, which would drop filter_fields and
    // add fields that belong to posts.
    Query query(call.body);
    if (query.pageSize == 0 || query.pageSize > LargestPage) {
        query.pageSize = LargestPage;
    }
    const Page page = query.Run(definitions);
    Array found;
    for (const Json& definition : page.records) {
        found.push_back(PublicDefinition(definition.as_object()));
    }
    return Record({{"feed_definitions", found}});
}

Json FindFeed(Call& call) {
    // The same body names the feed and sets the page, so one request serves both steps.
    const Object definition = FeedOf(call, call.body);
    return Record(
        {{"feed_definition", PublicDefinition(definition)}, {"feed", FeedPage(call, definition, call.body)}});
}

/// Refuses a comment that the feed does not take from the caller, or not yet.
QString CheckedComment(Call& call, const Object& definition) {
    // Trimmed before it is measured, so blanks alone count as an empty comment and blanks at the
    // ends do not use up the limit. The trimmed text is what gets returned and stored.
    const QString comment = RequiredText(call.body, "comment").trimmed();
    if (SuspendedCollectors.contains(UserNameOf(call, call.profileId), Qt::CaseInsensitive)) {
        throw ApiError(CannotPost, "This profile may not comment");
    }
    if (comment.isEmpty()) {
        throw ApiError::Invalid("A comment needs some text");
    }
    // The size is in UTF-16 units, so an emoji may count as two. With a limit of 200, a comment of
    // 200 units passes and one of 201 is refused.
    if (comment.size() > IntAt(definition, "char_max", TradeCharMax)) {
        throw ApiError(TooLong, "The comment is too long");
    }
    const QString lower = comment.toLower();
    for (const QString& word : BannedWords) {
        if (lower.contains(word)) {
            throw ApiError(NaughtyComment, "The comment has a word that is not allowed");
        }
    }
    // Admins are free of the waiting time, but not of the checks above.
    if (!IsAdmin(call, call.profileId)) {
        const int cooldown = IntAt(definition, "cooldown_sec");
        // Replies count as well as root posts, because both carry the feed's id, while posts in
        // other feeds do not. With 30 seconds, a post made at 12:00:00 blocks the next one at
        // 12:00:29 and no longer at 12:00:30.
        for (const Object& post : call.Store(Posts).OwnedBy(call.profileId)) {
            if (TextAt(post, "feed_definition_id") == TextAt(definition, "id") &&
                TimeAt(post, "created_at").addSecs(cooldown) > call.Now()) {
                throw ApiError(Cooldown, "Wait a little before posting again");
            }
        }
    }
    return comment;
}

void TakePart(Call& call, const QString& rootId, const QString& profileId, const QDateTime& viewedAt) {
    call.Store(Participants)
        .Put(Record({{"id", rootId + ':' + profileId},
                     {"post_id", rootId},
                     {"profile_id", profileId},
                     {"last_viewed_at", ToJson(viewedAt)}}));
}

Json PostComment(Call& call) {
    Object definition = FeedOf(call, call.body);
    // Checked before the first write, so a refused comment leaves no trace in the stores.
    const QString comment = CheckedComment(call, definition);
    const Object post = call.Store(Posts).Put(Record({{"app", call.app},
                                                      {"feed_definition_id", TextAt(definition, "id")},
                                                      {"profile_id", call.profileId},
                                                      {"comment", comment},
                                                      {"parent_id", ""},
                                                      {"likers", Array()},
                                                      {"flaggers", Array()},
                                                      {"last_activity_at", ToJson(call.Now())}}));
    // The author joins the thread with a view time no earlier than its last activity, so a new
    // thread does not show up as unread to the one who started it.
    TakePart(call, TextAt(post, "id"), call.profileId, call.Now());
    // A fixed query takes the place of the request's own, so user filters sent along with a
    // comment do not narrow the page that comes back.
    Object firstPage =
        Record({{"page", 1}, {"page_count", LargestPage}, {"sorts", Array{Record({{"created_at", false}})}}});
    return Record({{"post_id", TextAt(post, "id")},
                   {"feed_definition", PublicDefinition(definition)},
                   {"feed", FeedPage(call, definition, firstPage)}});
}

Object VisiblePostAt(const Call& call, const QString& id) {
    const Object post = call.Store(Posts).At(id);
    // Other apps' posts and hidden posts give the same error. Through this check a flagged post
    // can no longer be opened, liked or answered by others, though its author still can do so.
    if (TextAt(post, "app") != call.app || !Visible(post, call.profileId)) {
        throw ApiError::NotFound("No such post");
    }
    return post;
}

Json Reply(Call& call) {
    const Object root = VisiblePostAt(call, RequiredText(call.body, "parent_id"));
    // Keeps threads one level deep. Delete and the reply count look only at direct children, so a
    // reply to a reply would be neither counted on the root nor removed with it.
    if (!TextAt(root, "parent_id").isEmpty()) {
        throw ApiError::Invalid("Replies go to the thread's first post");
    }
    // Taken from the root and not from the request, so the reply meets the limits of the feed in
    // which it will appear.
    const Object definition = DefinitionOf(call, TextAt(root, "feed_definition_id"));
    const QString comment = CheckedComment(call, definition);
    const QString rootId = TextAt(root, "id");
    call.Store(Posts).Put(Record({{"app", call.app},
                                  {"feed_definition_id", TextAt(definition, "id")},
                                  {"profile_id", call.profileId},
                                  {"comment", comment},
                                  {"parent_id", rootId},
                                  {"likers", Array()},
                                  {"flaggers", Array()}}));
    // Makes the thread unread again for its other participants, whose last view is now older than
    // this.
    call.Store(Posts).Change(rootId, {{"last_activity_at", ToJson(call.Now())}});
    // Comes after the activity time is set: the view time must not be the earlier of the two, or
    // the caller's own reply would count as unread. It also makes a first-time replier a
    // participant.
    TakePart(call, rootId, call.profileId, call.Now());
    return Object();
}

/// Adds the caller to, or takes them out of, a list of profiles on a post.
void Mark(Call& call, const char* list, bool on) {
    const Object post = VisiblePostAt(call, RequiredText(call.body, "post_id"));
    QStringList profiles = TextsAt(post, list);
    // Taken out first in both cases, so nobody is listed twice. With likers A and B, a second like
    // by A gives B and A, still two; taking back a like that was never given changes nothing.
    profiles.removeAll(call.profileId);
    if (on) {
        profiles.append(call.profileId);
    }
    call.Store(Posts).Change(TextAt(post, "id"), {{list, profiles}});
}

Json Like(Call& call) {
    Mark(call, "likers", FlagAt(call.body, "like"));
    return Object();
}

// The first report hides the post from everyone but its author, the reporter included, so a later
// report by another reader ends in "No such post".
Json Flag(Call& call) {
    // There is no taking a report back.
    Mark(call, "flaggers", true);
    return Object();
}

Json Delete(Call& call) {
    const Object post = VisiblePostAt(call, RequiredText(call.body, "post_id"));
    // Has to stand before the first removal, so that a refused caller leaves the thread whole.
    call.RequireSelf(TextAt(post, "profile_id"));
    const QString id = TextAt(post, "id");
    // For a root this clears the thread; a reply has no children, so nothing is found. Participant
    // records stay behind, and ThreadsOf passes over those whose root is gone.
    for (const Object& reply : call.Store(Posts).Where("parent_id", id)) {
        call.Store(Posts).Remove(TextAt(reply, "id"));
    }
    call.Store(Posts).Remove(id);
    // The post is a local copy, so its feed id can still be read after the record is removed.
    const Object definition = DefinitionOf(call, TextAt(post, "feed_definition_id"));
    Object firstPage =
        Record({{"page", 1}, {"page_count", LargestPage}, {"sorts", Array{Record({{"created_at", false}})}}});
    return FeedPage(call, definition, firstPage);
}

std::optional<Object> ParticipationOf(const Call& call, const QString& rootId, const QString& profileId) {
    return call.Store(Participants).Find(rootId + ':' + profileId);
}

Json ShowThread(Call& call) {
    const Object root = VisiblePostAt(call, RequiredText(call.body, "post_id"));
    const QString rootId = TextAt(root, "id");
    std::vector<Object> replies;
    for (const Object& reply : RepliesOf(call, rootId, call.profileId)) {
        replies.push_back(Describe(call, reply, call.profileId));
    }
    // The page holds replies only; the root is not part of it.
    const Page page = PageQuery(call.body).Run(replies);
    // Opening a thread moves the view time of those who already take part. It does not make a mere
    // reader a participant, so the thread does not enter that reader's list.
    if (ParticipationOf(call, rootId, call.profileId)) {
        TakePart(call, rootId, call.profileId, call.Now());
    }
    Object answer = Record({{"feed_posts", page.records}, {"profiles", ProfilesOf(call, page.records)}});
    if (FlagAt(call.body, "include_source")) {
        const Object definition = DefinitionOf(call, TextAt(root, "feed_definition_id"));
        answer["source_info"] = Record({{"source_id", TextAt(definition, "source_id")}});
    }
    return answer;
}

/// The threads the profile takes part in, with when each changed and when the profile last opened it.
std::vector<Object> ThreadsOf(const Call& call, const QString& profileId) {
    std::vector<Object> threads;
    for (const Object& part : call.Store(Participants).OwnedBy(profileId)) {
        const std::optional<Object> root = call.Store(Posts).Find(TextAt(part, "post_id"));
        // A participant record can outlive its root or belong to another app's thread, and a root
        // can be flagged after the profile joined. Such threads drop out of both the list and the
        // unread count.
        if (!root || TextAt(*root, "app") != call.app || !Visible(*root, profileId)) {
            continue;
        }
        Object thread = Describe(call, *root, profileId);
        // The two times sit side by side so that IsUnread can decide from the thread alone,
        // without going back to the stores.
        thread["activity"] = Record({{"last_activity_at", ValueAt(*root, "last_activity_at")},
                                     {"last_viewed_at", ValueAt(part, "last_viewed_at")}});
        threads.push_back(std::move(thread));
    }
    return threads;
}

bool IsUnread(const Object& thread) {
    const Object& activity = ObjectAt(thread, "activity");
    const QDateTime viewed = TimeAt(activity, "last_viewed_at");
    // A thread never opened has no valid view time and counts as unread. Activity at 10:05 after a
    // view at 10:00 is unread too; equal times count as read.
    return !viewed.isValid() || TimeAt(activity, "last_activity_at") > viewed;
}

Json ThreadsForProfile(Call& call) {
    std::vector<Object> threads = ThreadsOf(call, call.profileId);
    if (FlagAt(call.body, "include_article")) {
        for (Object& thread : threads) {
            const Object definition = DefinitionOf(call, TextAt(thread, "feed_definition_id"));
            // Only feeds whose source is an article have a title to show; other threads go out
            // without the "article" field. It is added before paging, as PageQuery keeps that
            // field in a narrowed answer.
            const std::optional<Object> article =
                TextAt(definition, "source") == "article"
                    ? call.Store("articles").Find(TextAt(definition, "source_id"))
                    : std::nullopt;
            if (article) {
                thread["article"] =
                    Record({{"id", TextAt(*article, "id")}, {"title", TextAt(*article, "title")}});
            }
        }
    }
    const Page page = PageQuery(call.body).Run(threads);
    return Record({{"feed_posts", page.records}, {"profiles", ProfilesOf(call, page.records)}});
}

Json UnviewedCount(Call& call) {
    // Counts over all the threads, not over one page of them.
    const std::vector<Object> threads = ThreadsOf(call, call.profileId);
    return Record({{"count", static_cast<int>(std::count_if(threads.begin(), threads.end(), IsUnread))}});
}

// The seeded feeds.

const QStringList TradeComments{
    "Looking for gold parallels from the new wave, offering doubles.",
    "Anyone have the rookie chrome of the keeper? Paying well in trades.",
    "Got three spare foils, want to swap for anything from the legends set.",
    "Just pulled a gold autograph! Not trading it, just happy.",
    "Need two more cards to finish my club page, check my list.",
    "Fair trades only please, I rate every partner.",
    "Trading my holo striker for a vintage midfielder.",
    "Who is collecting the prism inserts? I have a stack.",
    "Completed my first set today, thanks to everyone who traded.",
    "Open to offers on my patch cards, send a trade.",
};

// Needs at least four entries: the short thread uses the first three by index, and the long one
// goes round with index % 4.
const QStringList ThreadReplies{
    "Agreed, the pull rates feel better this season.",
    "I opened five packs and got two inserts.",
    "Thanks for the write-up, very helpful.",
    "Does this apply to the older sets too?",
};

QDateTime Ago(const Call& call, int minutes) {
    // The long long factor keeps the product from being worked out in int.
    return call.Now().addSecs(-60LL * minutes);
}

// Sets the id and the creation time itself, which PostComment leaves to the store, so that a
// seeded post can lie in the past. The last activity starts equal to the creation; a thread with
// replies has to be corrected afterwards.
Object SeededPost(const Call& call, const QString& id, const QString& definitionId, const QString& author,
                  const QString& comment, const QString& parentId, const QDateTime& at) {
    return Record({{"id", id},
                   {"app", call.app},
                   {"feed_definition_id", definitionId},
                   {"profile_id", author},
                   {"comment", comment},
                   {"parent_id", parentId},
                   {"likers", Array()},
                   {"flaggers", Array()},
                   {"created_at", ToJson(at)},
                   {"last_activity_at", ToJson(at)}});
}

// The app is part of the id, so each edition has its own thread. JoinThreads finds the seeded
// thread by this same id.
QString SmallThreadId(const Call& call) {
    return "feed-thread-welcome-" + call.app;
}

QString LongThreadId(const Call& call) {
    return "feed-thread-long-" + call.app;
}

void SeedTradeFeed(Call& call) {
    const QString definitionId = "feed-trading-" + call.app;
    call.Store(Definitions)
        .Put(Record({{"id", definitionId},
                     {"app", call.app},
                     {"source", "trading"},
                     {"source_id", ""},
                     {"status", "enabled"},
                     {"char_max", TradeCharMax},
                     {"cooldown_sec", TradeCooldownSeconds},
                     {"created_at", ToJson(Ago(call, 60 * 24 * 90))}}));
    const QStringList authors{"FoilFinder",   "MintCondition", "BinderBelle",
                              "RookieHunter", "SleeveKeeper",  "TradeWinds"};
    // The posts are 53 minutes apart, from 40 minutes old at index 0 to 40 + 39 * 53 = 2107
    // minutes, about 35 hours, at index 39.
    for (int index = 0; index < 40; ++index) {
        const QString author = CollectorId(call, authors[index % authors.size()]);
        Object post =
            SeededPost(call, QString("feed-trade-%1-%2").arg(call.app).arg(index), definitionId, author,
                       TradeComments[index % TradeComments.size()], "", Ago(call, 40 + index * 53));
        QStringList likers;
        // Gives 0 to 4 likers, starting from the author after the post's own. With six authors the
        // step never comes round to the writer or repeats a name: post 9 is by author 3 and liked
        // by 4, 5, 0 and 1.
        for (int liker = 0; liker < index % 5; ++liker) {
            likers.append(CollectorId(call, authors[(index + liker + 1) % authors.size()]));
        }
        post["likers"] = ToJson(likers);
        call.Store(Posts).Put(std::move(post));
    }
    call.Store(Posts).Put(SeededPost(
        call, "feed-trade-admin-" + call.app, definitionId, CollectorId(call, AdminCollector),
        "Reminder: keep trades friendly and report anything that looks wrong.", "", Ago(call, 60 * 30)));
}

void SeedArticleFeed(Call& call) {
    const QString definitionId = "feed-article-" + call.app;
    call.Store(Definitions)
        .Put(Record({{"id", definitionId},
                     {"app", call.app},
                     {"source", "article"},
                     {"source_id", "article-season-opener"},
                     {"status", "enabled"},
                     {"char_max", ArticleCharMax},
                     {"cooldown_sec", TradeCooldownSeconds}}));
    const QStringList collectors = CollectorProfileIds(call);
    const QString small = SmallThreadId(call);
    const QString longThread = LongThreadId(call);
    // value() gives an empty id when there are fewer collectors than asked for, where an index
    // would be out of range.
    call.Store(Posts).Put(SeededPost(call, small, definitionId, collectors.value(0),
                                     "Welcome to the new season! What are you hoping to pull?", "",
                                     Ago(call, 60 * 6)));
    for (int index = 0; index < 3; ++index) {
        call.Store(Posts).Put(SeededPost(call, QString("%1-reply-%2").arg(small).arg(index), definitionId,
                                         collectors.value(index + 1), ThreadReplies[index], small,
                                         Ago(call, 60 * 5 - index * 20)));
    }
    // Seeding does not go through Reply, so the root's activity is set by hand to the time of the
    // last reply: 300 - 2 * 20 = 260 minutes ago.
    call.Store(Posts).Change(small, {{"last_activity_at", ToJson(Ago(call, 60 * 5 - 40))}});

    call.Store(Posts).Put(SeededPost(call, longThread, definitionId, collectors.value(2),
                                     "Post your best pull of the week below.", "", Ago(call, 60 * 24 * 3)));
    // 160 replies are more than LargestPage, so this thread takes a second page: 150 and then 10.
    // They run from 4319 minutes ago, one minute after the root, to 2729.
    for (int index = 0; index < 160; ++index) {
        call.Store(Posts).Put(
            SeededPost(call, QString("%1-reply-%2").arg(longThread).arg(index), definitionId,
                       collectors.value(index % collectors.size()),
                       QString("Pull number %1: %2").arg(index + 1).arg(ThreadReplies[index % 4]), longThread,
                       Ago(call, 60 * 24 * 3 - 1 - index * 10)));
    }
    // The 159 is the last index of the loop above and has to change with its count.
    call.Store(Posts).Change(longThread,
                             {{"last_activity_at", ToJson(Ago(call, 60 * 24 * 3 - 1 - 159 * 10))}});
}

/// Every newcomer takes part in both threads of the edition's article: the short one unread, the long one
/// read up to now.
void JoinThreads(Call& call, const QString& profileId) {
    // A profile can be made before the feeds are seeded, and then there is nothing to join yet.
    if (!call.Store(Posts).Find(SmallThreadId(call))) {
        return;
    }
    // Written without last_viewed_at, and so not through TakePart: the missing time is what makes
    // IsUnread count the thread.
    call.Store(Participants)
        .Put(Record({{"id", SmallThreadId(call) + ':' + profileId},
                     {"post_id", SmallThreadId(call)},
                     {"profile_id", profileId}}));
    TakePart(call, LongThreadId(call), profileId, call.Now());
}

/// The talk beside the contest whose feed is on.
void SeedContestFeed(Call& call) {
    const QString definitionId = "feed-contest-weekend-league-" + call.app;
    call.Store(Definitions)
        .Put(Record({{"id", definitionId},
                     {"app", call.app},
                     {"source", "contest"},
                     {"source_id", "weekend-league"},
                     {"status", "enabled"},
                     {"char_max", TradeCharMax},
                     {"cooldown_sec", TradeCooldownSeconds}}));
    const QStringList collectors = CollectorProfileIds(call);
    const QStringList comments{"Who did everyone put up front this week?",
                               "Two swaps left and a keeper who keeps conceding. Decisions.",
                               "That early goal has me dreaming of the top hundred."};
    for (int index = 0; index < comments.size(); ++index) {
        call.Store(Posts).Put(SeededPost(call, QString("feed-contest-%1-%2").arg(call.app).arg(index),
                                         definitionId, collectors.value(index), comments[index], "",
                                         Ago(call, 30 + index * 25)));
    }
}

void SeedFeeds(Call& call) {
    call.Store("profiles").Change(CollectorId(call, AdminCollector), {{"admin", true}});
    // The app "brask" gets no trading feed, so a search for that source finds none among the
    // seeded ones.
    if (call.app != "brask") {
        SeedTradeFeed(call);
    }
    SeedArticleFeed(call);
    SeedContestFeed(call);
    // Has to follow SeedArticleFeed, because JoinThreads does nothing while the short thread is
    // missing.
    JoinThreads(call, DemoProfileId(call));
}

const Service feed([](Api& api) {
    api.Post("feed://feed_definitions/find", FindDefinitions);
    api.Post("feed://feed_posts/find_feed", FindFeed);
    api.Post("feed://feed_posts/post", PostComment);
    api.Post("feed://feed_posts/reply", Reply);
    api.Post("feed://feed_posts/like", Like).Unwrapped();
    api.Post("feed://feed_posts/flag", Flag).Unwrapped();
    api.Post("feed://feed_posts/delete", Delete).Unwrapped();
    api.Post("feed://feed_posts/show_thread", ShowThread);
    api.Post("feed://feed_posts/threads_for_profile", ThreadsForProfile);
    api.Get("feed://feed_posts/unviewed_count_for_profile", UnviewedCount);
    api.Seed("feeds", SeedFeeds);
    api.OnNewProfile(JoinThreads);
});

} // namespace
} // namespace Vexlin::Sandbox
