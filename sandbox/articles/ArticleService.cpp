/*
 * Seeds a fixed set of articles and answers requests to list, search, like, read and claim rewards
 * from them. Articles are shared by all users, while what differs per user sits in separate
 * collections, keyed by the article or widget id joined to the profile id. List answers pass
 * through Describe, which merges the user's state into a copy of the article and drops internal
 * fields. Describing a late reward also stores the moment it opens, so reading a list can write. A
 * claim goes through the same description, then records itself and hands the reward to Grant.
 */
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/rewards/Rewards.h"
#include "sandbox/wording/Wording.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Articles = "articles";
// Holds a record only once something changed for that user; until then StateOf makes up the
// defaults.
constexpr auto States = "article_states";
// The presence of a record is what counts: StatusOf reports the widget as claimed when it finds
// one.
constexpr auto Claims = "article_widget_claims";
// Keeps the opening moment of a late reward, one record per widget and user.
constexpr auto Openings = "article_widget_openings";
constexpr auto FeedDefinitions = "feed_definitions";

constexpr int AlreadyClaimed = 13801;
constexpr int ClaimFailed = 13800;
constexpr int RecentCount = 5;
/// How long a reward that opens late waits after the user first sees it.
constexpr int LateRewardSeconds = 30;

/// The six type labels that the list screens filter on.
const char* const Types[] = {
    "Collectibles", "Community Announcements", "Dev Announcements", "VIP Info", "Misc", "How to Play"};

// The fixed part of an article. SeedArticles derives the dates, image names, like count and
// widgets from it.
struct Seeded {
    const char* id;
    const char* title;
    // Index into Types, so it must stay within 0 to 5.
    int type;
    // Counted back from the moment of seeding, so the list looks equally fresh whenever it is
    // seeded. It also feeds the like count.
    int daysAgo;
    /// A new user has not read it.
    bool unread;
};

/// Twenty-six articles, newest first, over all six labels: two pages of the list.
constexpr Seeded Catalogue[] = {
    {"article-season-opener", "The new season is here", 0, 0, true},
    {"article-pack-odds", "What is inside each pack", 0, 1, true},
    {"article-how-to-trade", "How to trade safely", 5, 2, true},
    {"article-community-spotlight", "Community spotlight: binders of the month", 1, 3, true},
    {"article-dev-update", "Developer update: faster collections", 2, 4, true},
    {"article-vip-perks", "New perks for VIP collectors", 3, 5, true},
    {"article-misc-wallpapers", "Wallpapers for your phone", 4, 6, true},
    {"article-how-to-fuse", "How to fuse cards", 5, 7, true},
    {"article-pack-drop", "This week's pack drop", 0, 8, true},
    {"article-community-contest", "Community contest winners", 1, 9, true},
    {"article-dev-roadmap", "The road ahead", 2, 10, true},
    {"article-how-to-sets", "How to complete a set", 5, 11, true},
    {"article-misc-holidays", "Happy holidays from the team", 4, 12, false},
    {"article-vip-events", "VIP weekend events", 3, 13, false},
    {"article-pack-legends", "Legends pack returns", 0, 14, false},
    {"article-dev-fixes", "Fixes in the last update", 2, 15, false},
    {"article-community-ama", "Ask us anything: the recap", 1, 16, false},
    {"article-how-to-wheel", "How the prize wheel works", 5, 17, false},
    {"article-misc-behind", "Behind the scenes", 4, 18, false},
    {"article-vip-levels", "VIP levels explained", 3, 19, false},
    {"article-pack-classics", "Classic packs are back", 0, 20, false},
    {"article-dev-servers", "Server maintenance notes", 2, 21, false},
    {"article-community-guide", "Community guidelines", 1, 22, false},
    {"article-how-to-start", "Getting started with your binder", 5, 23, false},
    {"article-misc-sounds", "New sounds in the app", 4, 24, false},
    {"article-welcome-pinned", "Welcome, collectors!", 1, 25, false},
};

// The id is built from the article and the position, such as "article-pack-odds-widget-1", so an
// index must not repeat within an article: claims and openings are stored under it. An empty
// status leaves the field out altogether.
Object Widget(const QString& articleId, int index, const char* type, Object data, const char* status = "") {
    Object widget = Record({{"id", QString("%1-widget-%2").arg(articleId).arg(index)},
                            {"article_id", articleId},
                            {"type", type},
                            {"data", std::move(data)}});
    if (*status) {
        widget["status"] = status;
    }
    return widget;
}

// Starts from a proper text widget and then replaces its data with a string. DescribeWidget passes
// it on untouched, because it looks into the data of reward widgets only.
Object Malformed(const QString& articleId, int index) {
    Object widget = Widget(articleId, index, "text", Object());
    widget["data"] = "not an object";
    return widget;
}

Object Text(const QString& articleId, int index, const QString& text) {
    return Widget(articleId, index, "text", Record({{"text", text}}));
}

/// Rewards that are open now, open late, claimed already and past their end.
Array OpenerWidgets(const QString& id, const QDateTime& now) {
    // Widget 2 can be claimed at once. Widget 3 has to wait, through available_in. Widget 4
    // expired two days before the seeding, so ClaimWidget refuses it although its status is
    // "unclaimed". Widget 5 has the status "claimed" from the start and needs no claim record.
    return Array{
        Widget(id, 0, "image", Record({{"url", "season-opener.jpg"}})),
        Text(id, 1,
             "<b>A new season has started.</b> New sets, new packs and a reward for reading this far. "
             "Claim it below, then <i>spin the prize wheel</i>."),
        Widget(id, 2, "claimable_widget",
               Record({{"title", "Season welcome gift"},
                       {"expires_at", now.addDays(30)},
                       {"redeemable", Record({{"coins", 250}, {"packs", Record({{"pack-premier", 1}})}})}}),
               "unclaimed"),
        Widget(id, 3, "claimable_widget",
               Record({{"title", "Late arrival bonus"},
                       {"expires_at", now.addDays(30)},
                       {"available_in", LateRewardSeconds},
                       {"redeemable", Record({{"gems", 10}})}}),
               "unclaimed"),
        Widget(id, 4, "claimable_widget",
               Record({{"title", "Last season's gift"},
                       {"expires_at", now.addDays(-2)},
                       {"redeemable", Record({{"coins", 100}})}}),
               "unclaimed"),
        Widget(id, 5, "claimable_widget",
               Record({{"title", "Opening day gift"},
                       {"expires_at", now.addDays(30)},
                       {"claimed_for_all", true},
                       {"redeemable", Record({{"coins", 50}})}}),
               "claimed"),
        Widget(id, 6, "image", Record({{"url", "season-opener.jpg"}})),
    };
}

Array ShowcaseWidgets(const QString& id) {
    return Array{
        Text(id, 0, "Every pack holds five cards. Here are five of this season's favourites:"),
        // Not in the order the collection answers in.
        Widget(id, 1, "collectible",
               Record({{"title", "Favourites"},
                       {"collectibles", Array{"card-7", "card-2", "card-9", "card-4", "card-1"}}})),
        Widget(id, 2, "link",
               Record({{"text", "Read the full odds"}, {"url", "https://www.vexlin.test/help"}})),
        Widget(id, 3, "link", Record({{"text", ""}, {"url", "store"}})),
    };
}

Array TradeWidgets(const QString& id) {
    return Array{
        Text(id, 0,
             "Trading lets you swap cards with other collectors. <u>Check both sides</u> before you accept."),
        Widget(id, 1, "link", Record({{"text", "Start a trade"}, {"url", "trade"}})),
        Widget(id, 2, "link", Record({{"text", ""}, {"url", "wheel"}})),
    };
}

Array VideoWidgets(const QString& id) {
    return Array{
        Widget(id, 0, "video",
               Record({{"url", "dev-update.mp4"}, {"width", 1080}, {"height", 608}, {"looped", true}})),
        Text(id, 1, "Collections now open twice as fast. Here is a look at what changed."),
        Widget(id, 2, "video",
               Record({{"url", "dev-short.mp4"}, {"width", 1080}, {"height", 608}, {"looped", false}})),
        // The server sometimes sends a widget whose data is not an object.
        Malformed(id, 3),
        Widget(id, 4, "Image", Record({{"url", "dev-update.jpg"}})),
    };
}

void SeedArticles(Call& call) {
    Collection articles = call.Store(Articles);
    const QDateTime now = call.Now();
    for (const Seeded& seeded : Catalogue) {
        const QString id = seeded.id;
        // The extra hour puts even an article of day 0 in the past.
        const QDateTime published = now.addDays(-seeded.daysAgo).addSecs(-3600);
        // The likes run from 3 to 9: an article 8 days old gets 3 + 8 % 7 = 4. The field
        // starts_unread is for StateOf, and Describe removes it from answers.
        Object article = Record({{"id", id},
                                 {"title", seeded.title},
                                 {"type", Types[seeded.type]},
                                 {"header_image", id + ".jpg"},
                                 {"header_image_sqr", id},
                                 {"publish_at", published},
                                 {"calculated_date", published},
                                 {"enable_feed", true},
                                 {"hidden_feed", false},
                                 {"likes", 3 + seeded.daysAgo % 7},
                                 {"starts_unread", seeded.unread}});
        // A title that ends in its own mark, such as "Welcome, collectors!", takes no full stop after it.
        const QString title = seeded.title;
        // Reading the last character needs a title that is not empty, which holds for each entry
        // of the Catalogue.
        const QString opening = title.back().isPunct() ? title : title + ".";
        // The default content is a single text widget; the branches below replace it or change
        // other fields for particular ids.
        Array widgets{Text(id, 0, opening + " More about this in the app.")};
        if (id == "article-season-opener") {
            widgets = OpenerWidgets(id, now);
            article["header_image"] = "season-opener.jpg";
        } else if (id == "article-pack-odds") {
            widgets = ShowcaseWidgets(id);
        } else if (id == "article-how-to-trade") {
            widgets = TradeWidgets(id);
        } else if (id == "article-dev-update") {
            widgets = VideoWidgets(id);
        } else if (id == "article-misc-wallpapers") {
            // Gives the list one article whose two image names are both empty.
            article["header_image"] = "";
            article["header_image_sqr"] = "";
        } else if (id == "article-community-guide") {
            article["enable_feed"] = false;
            article["hidden_feed"] = true;
        } else if (id == "article-welcome-pinned") {
            // A ranking date ahead keeps it on top.
            article["calculated_date"] = ToJson(now.addYears(1));
        }
        article["widgets"] = std::move(widgets);
        articles.Put(std::move(article));
    }
}

// The same pair always gives the same id, so each user has at most one state per article and a
// lookup needs no search.
QString StateId(const QString& articleId, const QString& profileId) {
    return articleId + ':' + profileId;
}

// Returns the stored state, or a default that is not stored. In the default nothing is liked, and
// viewed is the opposite of starts_unread, so a new user finds the first twelve seeded articles
// unread without any records being made at sign-up.
Object StateOf(Call& call, const Object& article) {
    return call.Store(States)
        .Find(StateId(TextAt(article, "id"), call.profileId))
        .value_or(Record({{"id", StateId(TextAt(article, "id"), call.profileId)},
                          {"profile_id", call.profileId},
                          {"article_id", TextAt(article, "id")},
                          {"viewed", !FlagAt(article, "starts_unread")},
                          {"liked", false}}));
}

bool IsViewed(Call& call, const Object& article) {
    return FlagAt(StateOf(call, article), "viewed");
}

// Used for both claims and openings; they do not clash because they lie in separate collections.
QString ClaimId(const QString& widgetId, const QString& profileId) {
    return widgetId + ':' + profileId;
}

/// When a reward that opens late opens for this user: a fixed time after they first saw it.
std::optional<QDateTime> OpensAt(Call& call, const Object& data, const QString& widgetId) {
    // A reward without a delay gets no opening record.
    if (!data.contains("available_in")) {
        return std::nullopt;
    }
    Collection openings = call.Store(Openings);
    const QString id = ClaimId(widgetId, call.profileId);
    std::optional<Object> opening = openings.Find(id);
    // Only the first look sets the time. Seen first at 12:00:00 with a delay of 30, the reward
    // opens at 12:00:30, and looking again at 12:00:20 finds the stored record instead of starting
    // the wait over.
    if (!opening) {
        opening = openings.Put(Record({{"id", id},
                                       {"profile_id", call.profileId},
                                       {"available_at", call.Now().addSecs(IntAt(data, "available_in"))}}));
    }
    // Both paths parse the text of the record, so the first call and later ones give the same
    // moment.
    return QDateTime::fromString(TextAt(*opening, "available_at"), Qt::ISODateWithMs);
}

// A claim record of this user outranks the status stored in the widget, which is shared by all
// users and is not changed by a claim.
QString StatusOf(Call& call, const Object& widget) {
    const QString id = TextAt(widget, "id");
    if (FlagAt(ObjectAt(widget, "data"), "claimed_for_all") ||
        call.Store(Claims).Find(ClaimId(id, call.profileId))) {
        return "claimed";
    }
    return TextAt(widget, "status");
}

/// The widget as this user sees it: its claim state, and when a late reward opens.
Object DescribeWidget(Call& call, Object widget) {
    // Other widgets go out exactly as stored, including one whose data is not an object.
    if (TextAt(widget, "type") != "claimable_widget") {
        return widget;
    }
    const QString id = TextAt(widget, "id");
    Object data = ObjectAt(widget, "data");
    // Must run before available_in is erased below, since the delay is read from this data. The
    // client gets the absolute moment instead of the delay.
    if (const auto opens = OpensAt(call, data, id)) {
        data["available_at"] = ToJson(*opens);
    }
    data.erase("available_in");
    data.erase("claimed_for_all");
    widget["data"] = std::move(data);
    widget["status"] = ToJson(StatusOf(call, widget));
    return widget;
}

// Works on its own copy of the article, so the per-user fields set here do not reach the stored
// one.
Object Describe(Call& call, Object article) {
    // Has to come before the erase: the default state is worked out from starts_unread.
    const Object state = StateOf(call, article);
    article.erase("starts_unread");
    article["viewed"] = FlagAt(state, "viewed");
    article["liked"] = FlagAt(state, "liked");
    Array widgets;
    for (const Json& widget : ArrayAt(article, "widgets")) {
        widgets.push_back(DescribeWidget(call, widget.as_object()));
    }
    article["widgets"] = std::move(widgets);
    // Only this article is tied to a feed. Its id differs per app and is sent even when no
    // definition is stored under it; the definition is added only when found.
    if (TextAt(article, "id") == "article-season-opener") {
        const QString feedId = "feed-article-" + call.app;
        article["feed_id"] = ToJson(feedId);
        if (const auto feed = call.Store(FeedDefinitions).Find(feedId)) {
            article["feed_definition"] = *feed;
        }
    }
    return article;
}

// Describes every article in full, widgets included. As a result, any list request starts the wait
// of a late reward for a user who has not met it before, even if that article is then filtered out
// or falls on another page.
std::vector<Object> AllFor(Call& call) {
    std::vector<Object> described;
    for (const Object& article : call.Store(Articles).All()) {
        described.push_back(Describe(call, article));
    }
    return described;
}

/// A search of the titles finds what the collector reads, in their language as well as in the English that
/// the titles are stored in. Takes the search out of the query.
void KeepSearchedTitles(Call& call, Query& query, std::vector<Object>& articles) {
    // A query without a title filter, or whose title filter has no "like" text, is left as it is
    // for Query to handle.
    const auto field = query.filter.find("title");
    if (field == query.filter.end() || !field->value().is_object()) {
        return;
    }
    Object& operators = field->value().as_object();
    const auto like = operators.find("like");
    if (like == operators.end() || !like->value().is_string()) {
        return;
    }
    // Copied out first, because the erase below destroys the value that it is read from.
    const QString term = ToText(like->value().get_string());
    // If the operator stayed, Query would test it against the stored English titles and drop the
    // articles that matched only in the user's language. Other operators on the title remain.
    operators.erase(like);
    const Language language = LanguageOf(call, call.profileId);
    // Ignores case and keeps an article when either form of the title contains the term. An empty
    // term is contained in every title, so it removes nothing.
    std::erase_if(articles, [&](const Object& article) {
        const QString title = TextAt(article, "title");
        return !title.contains(term, Qt::CaseInsensitive) &&
               !Reworded(title, language).contains(term, Qt::CaseInsensitive);
    });
}

Json FindForProfile(Call& call) {
    Query query(call.body);
    // Bounds what a client may ask for: 500 becomes 100, and -5 becomes 0.
    query.pageSize = std::clamp(query.pageSize, 0, 100);
    if (query.sorts.empty()) {
        query.sorts.push_back({"calculated_date", false});
    }
    std::vector<Object> articles = AllFor(call);
    // Must come before the query runs, since it both narrows the list and takes the title search
    // out of the query.
    KeepSearchedTitles(call, query, articles);
    return Record({{"articles", query.Run(articles).records}});
}

Json Recent(Call& call) {
    std::vector<Object> all = AllFor(call);
    // The dates are compared as text, which matches time order as long as they share one ISO form.
    // With the seeded data the pinned article comes first, its date being a year ahead, followed
    // by those of days 0 to 3.
    std::ranges::sort(all, [](const Object& left, const Object& right) {
        return TextAt(left, "calculated_date") > TextAt(right, "calculated_date");
    });
    // The minimum keeps resize from padding a shorter list with empty objects.
    all.resize(std::min<std::size_t>(all.size(), RecentCount));
    return Record({{"articles", ListOf(all, std::identity())}});
}

// Lays the changes over the current or default state and stores the whole record. Liking an unread
// article therefore creates a record in which viewed is still false.
void SetState(Call& call, const Object& article, std::initializer_list<Field> changes) {
    Object state = StateOf(call, article);
    for (const Field& change : changes) {
        state[change.key] = change.value;
    }
    call.Store(States).Put(std::move(state));
}

Json Like(Call& call, bool like) {
    const Object article = call.Store(Articles).At(RequiredText(call.body, "article_id"));
    // Makes repeats harmless: with 3 likes, a first like gives 4, a second leaves 4, and an unlike
    // returns to 3. An unlike without an earlier like changes nothing.
    if (FlagAt(StateOf(call, article), "liked") != like) {
        SetState(call, article, {{"liked", like}});
        call.Store(Articles).Change(TextAt(article, "id"),
                                    {{"likes", std::max(0, IntAt(article, "likes") + (like ? 1 : -1))}});
    }
    // Read again from the collection, because the copy above still has the old count.
    return Record({{"articles", Array{Describe(call, call.Store(Articles).At(TextAt(article, "id")))}}});
}

Json View(Call& call) {
    const QString id = TextAt(ObjectAt(call.body, "filter_fields"), "id");
    const Object article = call.Store(Articles).At(id);
    SetState(call, article, {{"viewed", true}});
    return Record({{"viewed", true}});
}

// Reads only the states and does not describe the articles, so unlike a list request it starts no
// reward's wait.
Json CountUnread(Call& call) {
    int unread = 0;
    for (const Object& article : call.Store(Articles).All()) {
        unread += IsViewed(call, article) ? 0 : 1;
    }
    return Record({{"num", unread}});
}

// Counts only the articles that changed, so a second call in a row answers 0 and writes nothing.
Json MarkAllRead(Call& call) {
    int marked = 0;
    for (const Object& article : call.Store(Articles).All()) {
        if (!IsViewed(call, article)) {
            SetState(call, article, {{"viewed", true}});
            ++marked;
        }
    }
    return Record({{"count", marked}});
}

/// The reward widget of that id, with the article it is in.
Object FindWidget(Call& call, const QString& widgetId) {
    for (const Object& article : call.Store(Articles).All()) {
        for (const Json& widget : ArrayAt(article, "widgets")) {
            if (TextAt(widget.as_object(), "id") == widgetId) {
                // Only the matching widget is described, which gives callers this user's status
                // and opening moment. For a late reward not seen before, this is also what starts
                // the wait.
                return DescribeWidget(call, widget.as_object());
            }
        }
    }
    throw ApiError::NotFound("No such widget");
}

Json ClaimWidget(Call& call) {
    const Object widget = FindWidget(call, RequiredText(ObjectAt(call.body, "filter_fields"), "widget_id"));
    if (TextAt(widget, "type") != "claimable_widget") {
        throw ApiError(ClaimFailed, "That widget holds no reward");
    }
    // Tested ahead of the dates, so a claimed reward that has since expired still answers
    // AlreadyClaimed rather than ClaimFailed.
    if (TextAt(widget, "status") == "claimed") {
        throw ApiError(AlreadyClaimed, "That reward was claimed already");
    }
    const Object& data = ObjectAt(widget, "data");
    const QDateTime now = call.Now();
    const auto time = [&](const char* key) {
        return QDateTime::fromString(TextAt(data, key), Qt::ISODateWithMs);
    };
    // Both limits are inclusive: a claim at exactly available_at or expires_at goes through.
    // Claiming a late reward that was never seen before fails, because FindWidget has only just
    // set its opening 30 seconds ahead.
    if (TextAt(widget, "status") != "unclaimed" ||
        (data.contains("available_at") && time("available_at") > now) || time("expires_at") < now) {
        throw ApiError(ClaimFailed, "That reward cannot be claimed now");
    }
    // Stored under the id that StatusOf looks up, so the next description of this widget says
    // "claimed" and a second claim stops above.
    call.Store(Claims).Put(Record({{"id", ClaimId(TextAt(widget, "id"), call.profileId)},
                                   {"profile_id", call.profileId},
                                   {"claimed_at", now}}));
    return Grant(call, call.profileId, ObjectAt(data, "redeemable"));
}

Json WidgetInfo(Call& call) {
    const Object widget = FindWidget(call, RequiredText(call.body, "widget_id"));
    Object answer = Record({{"id", TextAt(widget, "id")}, {"status", TextAt(widget, "status")}});
    return Record({{"widget", std::move(answer)}});
}

// Nothing refers to this object by name; constructing it is what hands over the seeding and the
// routes. Like and unlike share one function and differ only in the flag.
const Service articles([](Api& api) {
    api.Seed(Articles, SeedArticles, SeedStage::Definitions);
    api.Post("articles://articles/for_profile", FindForProfile);
    api.Get("articles://articles/recent", Recent);
    api.Post("articles://articles/like", [](Call& call) { return Like(call, true); });
    api.Post("articles://articles/unlike", [](Call& call) { return Like(call, false); });
    api.Post("articles://articles/view", View);
    api.Get("articles://articles/count_unread", CountUnread);
    api.Get("articles://articles/mark_all_read", MarkAllRead);
    api.Post("articles://claimable_widget_instances/claim", ClaimWidget);
    api.Post("articles://articles/widget_info", WidgetInfo);
});

} // namespace
} // namespace Vexlin::Sandbox
