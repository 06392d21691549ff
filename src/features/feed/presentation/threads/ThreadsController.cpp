/*
 * Runs two screens of conversation: one thread, shown as its root post with the replies beneath,
 * and an inbox of threads. Both controllers await a first answer under their own cancellation
 * source, then hand a FeedController the settings, the request, FindFeedAsync for fetching pages
 * and the posts already turned into models. PostsWithAuthors makes those models for both. The
 * thread screen also puts its root in front of page 1, which shifts its pages against the
 * server's, and fills a header from a campaign or an article. The FeedController's events come
 * back here and are reported as analytics.
 */
#include "features/feed/presentation/threads/ThreadsController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/typography/TextItem.h"
#include "features/activity/business/ActivityManager.h"
#include "features/feed/business/FeedManager.h"
#include "features/feed/presentation/FeedAnalytics.h"
#include "features/feed/presentation/panel/FeedController.h"
#include "features/feed/presentation/threads/ThreadInitializationData.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Feed {
namespace {

using FeedAnalytics::Add;
using FeedAnalytics::Track;

// A null post still gives the full set of keys, with empty strings for its ids and comment, so
// handlers may pass on whatever an event brought. source_id differs: without an article it gets an
// empty Value instead of an empty string.
AnalyticsMetadata CommonMetadata(const FeedPostModelPtr& post, const QString& source) {
    AnalyticsMetadata metadata;
    const QString article = post ? post->ArticleSourceId() : QString();
    Add(metadata, "post_id", post ? post->PrimaryId() : QString());
    Add(metadata, "source", source);
    Add(metadata, "source_id", article.isEmpty() ? Value() : Value(article));
    Add(metadata, "feed_id", post ? post->FeedDefinitionId() : QString());
    Add(metadata, "comment", post ? post->CommentText() : QString());
    return metadata;
}

// Without an ActivityManager this does nothing, so callers need no check of their own.
void RefreshThreadsBadge() {
    if (const auto activity = Activity::ActivityManager::Instance()) {
        activity->RefreshActivity(ActivityType::Threads);
    }
}

/// The posts whose author came with them, in the server's order, each with its author's record.
FeedList::Posts PostsWithAuthors(const QList<FeedPostData>& posts,
                                 const std::optional<Profile::ProfileMap>& profiles, bool showReplyCount) {
    FeedList::Posts models;
    // Without profiles no author can be found, so the result is empty even when posts came.
    if (!profiles) {
        return models;
    }
    for (const FeedPostData& post : posts) {
        // A post without its author is left out, so the result can be shorter than the server's
        // page: 150 posts, two of them with unknown authors, give 148 models. Code that asks
        // whether a page was full must count the response's posts, as LoadPage does.
        if (profiles->Find(post.ProfileId)) {
            FeedPostModelPtr model = MakePostModel(post, profiles);
            model->ShowReplyCount = showReplyCount;
            models.append(model);
        }
    }
    return models;
}

} // namespace

// The header.

void ThreadsView::Awake() {
    threadSourceButton->Clicked.Add(this, [this] { ThreadSourceButtonClicked.Raise(); });
    // The header stays hidden until ShowHeader finds a source to name.
    ToggleTitleText(false);
}

void ThreadsView::SetTitleText(const QString& text) {
    threadSourceTitleText.SetText(text);
}

void ThreadsView::ToggleTitleText(bool shown) {
    threadSourceRoot->SetActive(shown);
}

void ThreadsView::SetSourceImage(const QUrl& image) {
    // An empty address sets an empty sprite, which takes away the picture of a source shown
    // before.
    threadSourceImage->SetSprite(image.isEmpty() ? Sprite() : Sprite::Load(image));
}

// The thread.

PlayerPrefRecord<DateTime>*& ThreadsController::LastCommentTimePlayerPref() {
    // The function returns a reference to this pointer, so Initialize and the reset write to the
    // static itself. The record isn't owned here: whoever supplies it must keep it alive for as
    // long as a thread screen may use it.
    static PlayerPrefRecord<DateTime>* record = nullptr;
    return record;
}

void ThreadsController::Awake() {
    // The handlers below only report; none of them changes the thread. A deletion has the same
    // event name here and in the inbox, and the "source" entry, "thread" or "inbox", tells the two
    // apart.
    threadsView->ThreadSourceButtonClicked.Add(this, &ThreadsController::LoadThreadSource);
    feedController->TradeBegun.Add(this, [this](const FeedPostModelPtr& answered) {
        AnalyticsMetadata metadata = Metadata(answered);
        Add(metadata, "feed_user_id", answered ? answered->ProfileId() : QString());
        Track("Feed.threaded_comment.trade", metadata);
    });
    feedController->PostLiked.Add(this, [this](const FeedPostModelPtr& liked, bool like) {
        AnalyticsMetadata metadata = Metadata(liked);
        Add(metadata, "feed_user_id", liked ? liked->ProfileId() : QString());
        // Sent as text, so an unlike is the same event with "False".
        Add(metadata, "like", like ? "True" : "False");
        Track("Feed.threaded_comment.liked", metadata);
    });
    feedController->PostFlagged.Add(this, [this](const FeedPostModelPtr& flagged) {
        AnalyticsMetadata metadata = Metadata(flagged);
        Add(metadata, "feed_user_id", flagged ? flagged->ProfileId() : QString());
        Track("Feed.flagged_comment", metadata);
    });
    feedController->PostDeleted.Add(
        this, [this](const FeedPostModelPtr& deleted) { Track("Feed.deleted_comment", Metadata(deleted)); });
    feedController->ThreadedReplySubmitted.Add(
        this, [this](const QString& reply, const FeedPostModelPtr& answered) {
            AnalyticsMetadata metadata = Metadata(answered);
            Add(metadata, "reply_user_id", FeedAnalytics::ReplyUserId(reply, answered));
            Add(metadata, "original_comment_id", answered ? answered->ParentId() : QString());
            Add(metadata, "comment", reply);
            Track("Feed.threaded_comment.replied", metadata);
        });
}

void ThreadsController::OnDestroy() {
    // A load still waiting for the thread then finds its token cancelled when it resumes, and ends
    // before it fills the feed.
    cancellationTokenSource.Cancel();
}

AnalyticsMetadata ThreadsController::Metadata(const FeedPostModelPtr& answered) const {
    return CommonMetadata(answered, FeedSourceName);
}

void ThreadsController::Initialize(const Value& initializerData) {
    const auto data = initializerData.AsObject<ThreadInitializationData>();
    // A value that holds no ThreadInitializationData leaves the screen as it was and loads
    // nothing.
    if (!data) {
        return;
    }
    post = data->Post;
    showThreadTitle = data->ShowThreadTitle;
    // A null record doesn't clear the static one, so a thread opened without a record goes on with
    // that of an earlier thread.
    if (data->LastCommentTime) {
        LastCommentTimePlayerPref() = data->LastCommentTime;
    }
    ShowCommentsAsync();
}

Task<> ThreadsController::ShowCommentsAsync() {
    feedList->ShowLoading();
    // Opening another thread ends the load of the one before. A cancelled source stays cancelled,
    // so a new one takes its place, and the local token keeps standing for this load even if the
    // member is replaced during an await.
    cancellationTokenSource.Cancel();
    cancellationTokenSource = CancellationSource();
    const CancellationToken token = cancellationTokenSource.Token();
    if (!post) {
        co_return;
    }
    auto request = std::make_shared<FeedService::FeedShowThreadRequest>(post->PrimaryId(), true);
    request->Sorts = std::make_shared<ValueList>();
    // Ascending by creation time: the oldest reply comes first.
    request->AddSort(FeedService::CREATED_AT, true);
    // The root takes the first place of the list's first page.
    request->PageCount = pageCount - 1;
    const std::optional<FeedService::FeedShowThreadResponse> answer =
        co_await FeedService::Instance()->ShowThreadAsync(*request, token);
    // The same request object goes to the FeedController below, and LoadPage reads its PageCount
    // as the size of a list page. Left at 149 instead of 150, it would shift the page arithmetic
    // there by one more place.
    request->PageCount = pageCount;
    if (token.IsCancelled()) {
        co_return;
    }
    // Without an answer the header is left alone, but the feed is still initialized, with an empty
    // first page.
    if (answer) {
        RefreshThreadsBadge();
        // Awaited before the settings are made, because the article it may load decides below
        // whether replies are allowed.
        co_await ShowHeader(*answer);
    }
    FeedController::InitData data;
    data.IsInThread = true;
    data.IndentPosition = true;
    data.ShowLike = true;
    data.EndingRefreshEnabled = true;
    data.SubmitCommentAsReply = true;
    data.ReplyPopupTitle = I2Loc::Get("Social/Add Comment");
    data.LastCommentTimePlayerPrefRecord = LastCommentTimePlayerPref();
    // Replying is open unless a loaded article forbids it; the post button follows the same rule.
    data.ShowReplyButton = articleModel ? articleModel->CommentingAllowed : true;
    data.ShowPostButton = data.ShowReplyButton;
    feedController->Initialize(data, request, {this, &ThreadsController::FindFeedAsync},
                               GeneratePosts(answer, 1), {});
}

// The answer is taken by value so that the coroutine holds its own copy while it waits for the
// article. A campaign title wins over an article, and when neither gives a source the header is
// hidden and emptied.
Task<> ThreadsController::ShowHeader(FeedService::FeedShowThreadResponse answer) {
    if (!post->CampaignTitle().isEmpty() && showThreadTitle) {
        threadsView->ToggleTitleText(true);
        threadsView->SetTitleText(post->CampaignTitle());
        threadsView->SetSourceImage(threadsView->EventSprite());
        co_return;
    }
    if (!post->ArticleSourceId().isEmpty()) {
        // The article is fetched even when the title may not be shown, since the reply setting and
        // LoadThreadSource use it too. A failed fetch leaves articleModel as it is.
        if (FeedPorts::FetchArticle && answer.SourceInfo) {
            const CancellationToken token = cancellationTokenSource.Token();
            if (std::optional<FeedArticle> article =
                    co_await FeedPorts::FetchArticle(answer.SourceInfo->SourceId, token)) {
                articleModel = std::move(article);
            }
        }
        const bool shown = articleModel && !articleModel->Title.isEmpty() && showThreadTitle;
        threadsView->ToggleTitleText(shown);
        if (shown) {
            threadsView->SetTitleText(articleModel->Title);
            threadsView->SetSourceImage(threadsView->ArticleSprite());
        }
        co_return;
    }
    threadsView->ToggleTitleText(false);
    threadsView->SetTitleText(QString());
    threadsView->SetSourceImage(QUrl());
}

Task<std::optional<FeedList::Posts>> ThreadsController::FindFeedAsync(FeedList::Request request,
                                                                      CancellationToken token) {
    const auto thread = std::dynamic_pointer_cast<FeedService::FeedShowThreadRequest>(request);
    // LoadPage can only work on a thread request; with another kind there is no page to give.
    if (!thread) {
        co_return std::nullopt;
    }
    // Joins the request's token, the list's and this screen's, so that leaving the screen or
    // opening another thread also stops a page fetch.
    const CancellationToken combined =
        Request::GetCorrelatedToken(thread->GetCorrelatedToken(token), cancellationTokenSource.Token());
    co_return co_await LoadPage(thread, combined);
}

Task<std::optional<FeedList::Posts>>
ThreadsController::LoadPage(std::shared_ptr<FeedService::FeedShowThreadRequest> request,
                            CancellationToken token) {
    FeedService* const service = FeedService::Instance();
    const int page = request->Page;
    const int size = request->PageCount;
    if (page <= 1) {
        // Changed on a copy, because the shared request must keep the full size for later pages.
        // With a size of 150 this asks for 149 replies, and GeneratePosts adds the root to make
        // 150.
        FeedService::FeedShowThreadRequest first = *request;
        first.PageCount = size - 1;
        const auto answer = co_await service->ShowThreadAsync(first, token);
        if (token.IsCancelled()) {
            co_return std::nullopt;
        }
        co_return GeneratePosts(answer, 1);
    }
    // The list's page p holds replies (p-1)*size-1 to p*size-2: the last of the server's page p-1, then all
    // but the last of its page p.
    FeedService::FeedShowThreadRequest previous = *request;
    // With a size of 150, list page 2 holds replies 149 to 298, counted from 0. Server page 1
    // holds 0 to 149 and gives its last one; server page 2 holds 150 to 299 and gives its first
    // 149.
    previous.Page = page - 1;
    const auto before = co_await service->ShowThreadAsync(previous, token);
    if (token.IsCancelled() || !before) {
        co_return std::nullopt;
    }
    // A server page that isn't full was the last one, and its replies are already on the list.
    // With 149 replies, list page 1 showed them all and page 2 is empty; with 150, page 2 gets the
    // one left over. An empty page is returned here, while nullopt stands for a failed or
    // cancelled load.
    if (before->FeedPosts.size() < size) {
        co_return FeedList::Posts();
    }
    const auto answer = co_await service->ShowThreadAsync(*request, token);
    if (token.IsCancelled() || !answer) {
        co_return std::nullopt;
    }
    FeedService::FeedShowThreadResponse joined = *answer;
    joined.FeedPosts = {before->FeedPosts.last()};
    joined.FeedPosts.append(answer->FeedPosts.mid(0, size - 1));
    // The reply carried over from the earlier server page may have an author the later page
    // doesn't name, and PostsWithAuthors would drop it. The two maps are therefore joined, the
    // later page's record winning where both have one.
    if (before->Profiles) {
        Profile::ProfileMap profiles = joined.Profiles.value_or(Profile::ProfileMap());
        for (const auto& [id, profile] : *before->Profiles) {
            if (!profiles.Contains(id)) {
                profiles.Set(id, profile);
            }
        }
        joined.Profiles = profiles;
    }
    co_return GeneratePosts(joined, page);
}

FeedList::Posts
ThreadsController::GeneratePosts(const std::optional<FeedService::FeedShowThreadResponse>& response,
                                 int page) {
    FeedList::Posts posts;
    // Without a response not even the root is listed.
    if (!response) {
        return posts;
    }
    // The root is the object the screen was opened with, not one built from the response. It alone
    // shows its reply count; the replies below are made with the count turned off.
    if (page == 1 && post) {
        post->ShowReplyCount = true;
        posts.append(post);
        FeedManager::Instance()->SetRootComment(post);
    }
    posts.append(PostsWithAuthors(response->FeedPosts, response->Profiles, false));
    return posts;
}

void ThreadsController::LoadThreadSource() {
    if (!post) {
        return;
    }
    // A journey comes before an article: even when it has expired or can't be opened, the article
    // isn't tried.
    if (!post->JourneySourceID().isEmpty()) {
        if (post->JourneyStatus == CampaignStatus::Expired) {
            PopupManager::Instance()->Instantiate(I2Loc::Get("Campaigns/EVENT_NOT_ACTIVE"));
        } else if (FeedPorts::OpenCampaignJourney) {
            FeedPorts::OpenCampaignJourney(post->JourneySourceID());
        }
        return;
    }
    // Only an article that could be loaded is opened.
    if (!post->ArticleSourceId().isEmpty() && articleModel && FeedPorts::OpenArticle) {
        FeedPorts::OpenArticle(*articleModel);
    }
}

// The inbox.

void ThreadsInboxController::Awake() {
    feedController->WentToThread.Add(this, [this](const FeedPostModelPtr& post) {
        if (!post) {
            return;
        }
        // Marked first, so that the cell is refreshed from a post that already counts as viewed.
        post->MarkAsViewed();
        feedList->RefreshPostRooster(post);
        Track("Feed.comment.clicked", CommonMetadata(post, FeedSourceName));
    });
    feedController->PostDeleted.Add(this, [](const FeedPostModelPtr& post) {
        Track("Feed.deleted_comment", CommonMetadata(post, FeedSourceName));
    });
    feedController->Refreshed.Add(this, [] { RefreshThreadsBadge(); });
}

void ThreadsInboxController::OnEnable() {
    // init is set at the end of the first load. If the inbox is hidden before that, the next
    // showing loads again; afterwards a showing refreshes just the badge.
    if (!init) {
        InitializeAsync();
    }
    RefreshThreadsBadge();
}

void ThreadsInboxController::OnDisable() {
    cancellationTokenSource.Cancel();
    // FindFeedAsync joins its token with this source's. Once init is set, showing the inbox again
    // makes no new source, so a cancelled one left here would stop every later page.
    cancellationTokenSource = CancellationSource();
}

void ThreadsInboxController::Refresh() {
    feedList->Clear();
    feedController->RequestFeed(true);
}

Task<> ThreadsInboxController::InitializeAsync() {
    feedList->ShowLoading();
    cancellationTokenSource.Cancel();
    cancellationTokenSource = CancellationSource();
    const CancellationToken token = cancellationTokenSource.Token();
    auto request = std::make_shared<FeedService::FeedThreadsForProfileRequest>();
    request->Sorts = std::make_shared<ValueList>();
    // Descending by last activity: the most recently active thread comes first.
    request->AddSort(FeedService::LAST_ACTIVITY_AT, false);
    for (const char* field :
         {"feed_definition_id", "comment", "reply_count", "parent_id", "created_at", "likers"}) {
        request->AddSelect(field);
    }
    request->PageCount = pageCount;
    const auto answer = co_await FeedService::Instance()->GetThreadsForProfileAsync(*request, token);
    // Returns with init still false, so the next OnEnable starts over.
    if (token.IsCancelled()) {
        co_return;
    }
    FeedController::InitData data;
    data.IsThreadPreview = true;
    data.ShowReplyButton = true;
    data.GoToThreadOnReply = true;
    data.SubmitCommentAsReply = true;
    data.ShowThreadTitle = true;
    data.ReplyPopupTitle = I2Loc::Get("Social/Add Comment");
    feedController->Initialize(data, request, {this, &ThreadsInboxController::FindFeedAsync},
                               GeneratePosts(answer), {});
    init = true;
}

Task<std::optional<FeedList::Posts>> ThreadsInboxController::FindFeedAsync(FeedList::Request request,
                                                                           CancellationToken token) {
    const auto threads = std::dynamic_pointer_cast<FeedService::FeedThreadsForProfileRequest>(request);
    if (!threads) {
        co_return std::nullopt;
    }
    const CancellationToken combined =
        Request::GetCorrelatedToken(threads->GetCorrelatedToken(token), cancellationTokenSource.Token());
    // The request goes out unchanged: no extra cell stands in front of the inbox's posts, so its
    // pages match the server's and need no shift like that in LoadPage.
    const auto answer = co_await FeedService::Instance()->GetThreadsForProfileAsync(*threads, combined);
    if (combined.IsCancelled()) {
        co_return std::nullopt;
    }
    co_return GeneratePosts(answer);
}

FeedList::Posts ThreadsInboxController::GeneratePosts(
    const std::optional<FeedService::FeedThreadsForProfileResponse>& response) {
    if (!response) {
        return {};
    }
    // Inbox cells show their reply counts, unlike the replies within a thread.
    return PostsWithAuthors(response->FeedPosts, response->Profiles, true);
}

} // namespace Vexlin::Feed
