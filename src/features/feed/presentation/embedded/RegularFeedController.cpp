/*
 * Runs one feed inside a screen: it turns a source id or a definition id into a page request,
 * hands that to the panel's controller with callbacks for loading and posting, and reports the
 * user's actions to analytics. One of the two initialisers has to come before the first request
 * for the feed, since they create the shared request object. Loading writes the current sort and
 * filters into each page, so changing them means storing the new values and requesting again. The
 * definition that arrives with a page stays reachable through the request and serves both posting
 * and the cooldown. The trade tab's controller first looks up its definition id, then drives the
 * same steps.
 */
#include "features/feed/presentation/embedded/RegularFeedController.h"

#include "core/localization/I2Loc.h"
#include "engine/text/EnumNames.h"
#include "features/feed/business/FeedManager.h"
#include "features/feed/presentation/FeedAnalytics.h"
#include "features/feed/presentation/panel/CommentEntryView.h"
#include "features/feed/presentation/panel/FeedController.h"

namespace Vexlin::Feed {
namespace {

using FeedAnalytics::Add;

// Makes an id that this feed was not opened with count as none instead of as an empty string.
// After InitializeWithSourceId("77"), "source_id" is "77" and "feed_id" is none.
Value TextOrNone(const QString& text) {
    return text.isEmpty() ? Value() : Value(text);
}

} // namespace

// Configure uses the answer to send replies to a thread, and FindFeedAsync to show reply counts. A
// Trade feed gets false for both.
bool RegularFeedController::IsThreaded(FeedType type) {
    return type == FeedType::Articles || type == FeedType::Campaigns;
}

// Subscribes once for the controller's life. The handlers read the type and ids when an event
// fires, so initialising again with another id needs no new subscription.
void RegularFeedController::Awake() {
    feedController->TradeBegun.Add(this, [this](const FeedPostModelPtr& post) {
        AnalyticsMetadata metadata = PostMetadata(post);
        Add(metadata, "feed_user_id", post ? post->ProfileId() : QString());
        Add(metadata, "online_status", post && post->ProfileData ? post->ProfileData->Status : QString());
        Track("Feed.trade_clicked", metadata);
    });
    feedController->WentToThread.Add(
        this, [this](const FeedPostModelPtr& post) { Track("Feed.comment.clicked", PostMetadata(post)); });
    feedController->PostLiked.Add(this, [this](const FeedPostModelPtr& post, bool liked) {
        AnalyticsMetadata metadata = PostMetadata(post);
        Add(metadata, "feed_user_id", post ? post->ProfileId() : QString());
        Add(metadata, "like", liked ? "True" : "False");
        Track("Feed.liked_comment", metadata);
    });
    feedController->PostFlagged.Add(this, [this](const FeedPostModelPtr& post) {
        AnalyticsMetadata metadata = PostMetadata(post);
        Add(metadata, "feed_user_id", post ? post->ProfileId() : QString());
        Track("Feed.flagged_comment", metadata);
    });
    feedController->PostDeleted.Add(
        this, [this](const FeedPostModelPtr& post) { Track("Feed.deleted_comment", PostMetadata(post)); });
    feedController->ThreadedReplySubmitted.Add(this,
                                               [this](const QString& reply, const FeedPostModelPtr& post) {
                                                   TrackReply("Feed.threaded_comment.replied", reply, post);
                                               });
    feedController->FailedToUpdateFeed.Add(this, [this] { FailedToUpdateFeed.Raise(); });
    feedController->NorkaCodeErrorOccured.Add(this, [this](int code) { NorkaCodeErrorOccured.Raise(code); });
    // The sort controls are optional. With them, the stored choice is pushed out here so that the
    // controls and the panel's filter mark agree with what the first load will ask for.
    if (sortFilterController) {
        sortFilterController->OnFeedSortFilterChanged.Add(this, &RegularFeedController::OnSortFilterChanged);
        sortFilterController->CurrentSortType = currentSortType;
        sortFilterController->CurrentFilterTypes = currentFilterTypes;
        feedController->SetAreFiltersApplied(currentFilterTypes && !currentFilterTypes->isEmpty());
    }
}

void RegularFeedController::InitializeWithSourceId(const QString& id) {
    sourceId = id;
    // SubmitCommentAsync prefers this id, so one left from an earlier set-up would send comments
    // to the wrong feed.
    feedDefinitionId.clear();
    // A new request also starts with an empty LoadedDefinition, so nothing learned about the
    // previous feed carries over.
    request = std::make_shared<FeedService::FindFeedRequest>(Type(), sourceId);
    request->PageCount = pageCount;
    Configure(true);
}

void RegularFeedController::InitializeWithDefinitionId(const QString& definitionId, bool myPostsOnly,
                                                       bool showReplyButton) {
    sourceId.clear();
    feedDefinitionId = definitionId;
    request = std::make_shared<FeedService::FindFeedRequest>(feedDefinitionId, myPostsOnly);
    request->PageCount = pageCount;
    Configure(showReplyButton);
}

void RegularFeedController::Configure(bool showReplyButton) {
    const bool threaded = IsThreaded(Type());
    FeedController::InitData data;
    data.GoToThreadOnReply = threaded;
    data.ForceShowReply = threaded;
    data.ShowReplyButton = showReplyButton;
    data.ShowPostButton = true;
    data.ShowLike = Type() != FeedType::Trade;
    data.ReplyPopupTitle =
        I2Loc::Get(Type() == FeedType::Trade ? "Trades/PLUS_TRADE_POST" : "Social/Add Comment");
    // Chosen by type alone, so feeds of the same type share the record of the last comment,
    // whereas the cooldown below comes from this feed's own definition.
    data.LastCommentTimePlayerPrefRecord = FeedManager::GetLastCommentTimePlayerPrefsFor(Type());
    // The wait is this feed's own, not that of whichever feed another screen loaded last.
    const std::shared_ptr<FeedService::FindFeedRequest> own = request;
    data.PostCooldown = {this, [own] { return FeedManager::CooldownOf(FeedManager::DefinitionOf(*own)); }};
    feedController->Initialize(data, request, {this, &RegularFeedController::FindFeedAsync}, std::nullopt,
                               {this, &RegularFeedController::SubmitCommentAsync});
}

bool RegularFeedController::RequestFeed() {
    return feedController->RequestFeed(true);
}

// Loads one page for the panel. Returns none when the request is of another type, when the load is
// cancelled or when FindFeed gives no posts.
Task<std::optional<FeedList::Posts>> RegularFeedController::FindFeedAsync(FeedList::Request page,
                                                                          CancellationToken token) {
    const auto feedRequest = std::dynamic_pointer_cast<FeedService::FindFeedRequest>(page);
    if (!feedRequest) {
        co_return std::nullopt;
    }
    // Set on every page just before fetching, so later pages follow the same sort and filters as
    // the first and a changed choice takes effect on the next load.
    feedRequest->SetCommentSortFilterInfo(currentSortType, currentFilterTypes);
    const CancellationToken combined = feedRequest->GetCorrelatedToken(token);
    std::optional<FeedManager::PostModels> posts =
        co_await FeedManager::Instance()->FindFeed(feedRequest, combined);
    // Cancellation is checked again after the wait, so posts that arrive for an abandoned load are
    // dropped instead of shown.
    if (combined.IsCancelled() || !posts) {
        co_return std::nullopt;
    }
    const bool threaded = IsThreaded(Type());
    for (const FeedPostModelPtr& post : *posts) {
        post->ShowReplyCount = threaded;
    }
    co_return posts;
}

// Empty until a page of the current request has brought its definition.
QString RegularFeedController::LoadedDefinitionId() const {
    const std::optional<FeedDefinitionModel> loaded =
        request ? FeedManager::DefinitionOf(*request) : std::nullopt;
    return loaded ? loaded->DefinitionId() : QString();
}

// Sends the comment as a post to the feed itself, even when it answers someone: FeedPostRequest
// has no parent id, and `replyPost` only decides which analytics event is sent.
Task<bool> RegularFeedController::SubmitCommentAsync(QString comment, FeedPostModelPtr replyPost) {
    // A source's feed posts to the definition of its own pages, never to another screen's.
    const QString definition = !feedDefinitionId.isEmpty() ? feedDefinitionId : LoadedDefinitionId();
    const FeedModelPtr answer = co_await FeedManager::Instance()->SubmitCommentAsync(
        FeedService::FeedPostRequest(definition), comment);
    // An answer without posts counts as a failure, like no answer, and no event is tracked.
    if (!answer || answer->FeedPosts.isEmpty()) {
        co_return false;
    }
    if (replyPost) {
        TrackReply("Feed.comment.replied", comment, replyPost);
    } else {
        AnalyticsMetadata metadata;
        Add(metadata, "source", FeedService::SourceTypeToString(Type()));
        Add(metadata, "source_id", TextOrNone(sourceId));
        Add(metadata, "feed_id", TextOrNone(feedDefinitionId));
        Add(metadata, "comment", comment);
        Track("Feed.posted_comment", metadata);
    }
    co_return true;
}

void RegularFeedController::OnSortFilterChanged(SortType sortType,
                                                const std::optional<QList<FilterType>>& filterTypes) {
    // Stored before RequestFeed at the end, because FindFeedAsync reads these members and not the
    // arguments.
    currentSortType = sortType;
    currentFilterTypes = filterTypes;
    feedController->SetAreFiltersApplied(filterTypes && !filterTypes->isEmpty());
    QStringList filterNames;
    for (const FilterType filter : filterTypes.value_or(QList<FilterType>())) {
        filterNames.append(EnumName(filter));
    }
    AnalyticsMetadata metadata;
    Add(metadata, "source", FeedService::SourceTypeToString(Type()));
    Add(metadata, "source_id", TextOrNone(sourceId));
    Add(metadata, "feed_id", TextOrNone(feedDefinitionId));
    // The names are sent under these keys, the sort first.
    Add(metadata, "filter_name", EnumName(sortType));
    // Several filter names become one value, such as "A;B" for A and B; with no filters the value
    // is none.
    Add(metadata, "sorted_by", filterNames.isEmpty() ? Value() : Value(filterNames.join(";")));
    Track("Feed.sortFilter", metadata);
    RequestFeed();
}

// Builds the pairs shared by the post events. A null post is allowed and gives an empty post id
// and comment.
AnalyticsMetadata RegularFeedController::PostMetadata(const FeedPostModelPtr& post) const {
    AnalyticsMetadata metadata;
    Add(metadata, "post_id", post ? post->PrimaryId() : QString());
    Add(metadata, "source", FeedService::SourceTypeToString(Type()));
    Add(metadata, "source_id", TextOrNone(sourceId));
    Add(metadata, "feed_id", TextOrNone(feedDefinitionId));
    Add(metadata, "comment", post ? post->CommentText() : QString());
    return metadata;
}

void RegularFeedController::TrackReply(const QString& event, const QString& reply,
                                       const FeedPostModelPtr& post) const {
    AnalyticsMetadata metadata = PostMetadata(post);
    Add(metadata, "reply_user_id", FeedAnalytics::ReplyUserId(reply, post));
    Add(metadata, "original_comment_id", post ? post->ParentId() : QString());
    // PostMetadata has already filled "comment", and Add keeps a key's first value, so the event
    // carries the answered post's text here.
    Add(metadata, "comment", reply);
    Track(event, metadata);
}

void RegularFeedController::Track(const QString& event, const AnalyticsMetadata& metadata) const {
    FeedAnalytics::Track(event, metadata);
}

// The trade feed tab.

void TradeAnnouncementsController::Start() {
    Bind();
}

void TradeAnnouncementsController::OnEnable() {
    AnalyticsManager::TrackEvent("trades.tradefeed_tab.select");
}

void TradeAnnouncementsController::OnDestroy() {
    // Makes the check after the wait in Bind stop the coroutine before it touches the feed
    // controller of a destroyed tab.
    cancellationTokenSource.Cancel();
}

Task<> TradeAnnouncementsController::Bind() {
    feedList->ShowLoading();
    cancellationTokenSource = CancellationSource();
    // Taken before the wait, so the check below concerns this run even if the source is replaced
    // meanwhile.
    const CancellationToken token = cancellationTokenSource.Token();
    const QString id = co_await FeedManager::Instance()->GetTradeFeedDefinitionId(token);
    if (token.IsCancelled()) {
        co_return;
    }
    // Initialising comes first because it creates the request that RequestFeed loads. The
    // arguments ask for everyone's posts, with the reply button shown.
    feedController->InitializeWithDefinitionId(id, false, true);
    feedController->RequestFeed();
}

} // namespace Vexlin::Feed
