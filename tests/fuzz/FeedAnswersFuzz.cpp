// Server answers of the feeds and the collector timeline: pages of posts with their replies and authors, a
// thread, the answers to posting, replying, liking, flagging and deleting, and the likers and mutes of the
// timeline, read into records and then into the models that the feed screens show.

#include "features/feed/business/CollectorTimelineService.h"
#include "features/feed/data/FeedModels.h"
#include "features/feed/data/FeedService.h"
#include "tests/fuzz/FuzzInput.h"

using namespace Vexlin;
using namespace Vexlin::Feed;
using namespace Vexlin::Fuzzing;

namespace {

/// Asks a post what its view asks, replies and all.
void LookAt(const FeedPostModel& post) {
    post.PlainCommentText();
    post.HasBeenViewed();
    post.ArticleTitle();
    post.ArticleSourceId();
    post.CampaignTitle();
    post.CampaignSourceId();
    post.JourneySourceID();
    post.ReplyCount();
    // The count and the list of likers must agree: a count of 3 needs three ids, and a post
    // without likers must count 0.
    if (post.LikesCount() != post.LikedUserIds().size()) {
        Fail("A post's likes do not count its likers.", post.PrimaryId().toUtf8());
    }
}

void LookAt(const std::optional<FeedData>& feed, const std::optional<FeedDefinitionData>& definition) {
    const FeedModel model(feed, definition);
    // The model must hold one post for each record of the page. Without a feed there is nothing to
    // compare, so the check is skipped.
    if (feed && model.FeedPosts.size() != feed->FeedPosts.size()) {
        Fail("A page of posts lost or gained posts on its way into the model.", ToJsonBytes(*feed));
    }
    for (const FeedPostModelPtr& post : model.FeedPosts) {
        LookAt(*post);
        // Replies are taken from the record that the post model keeps and are built with the
        // page's own profiles. This goes one level down; replies to replies are not visited here.
        for (const FeedPostData& reply : post->FeedPostData.FeedPosts) {
            LookAt(*MakePostModel(reply, feed->ProfileDataDictionary));
        }
    }
}

// For answers that bring a bare list of posts and no page: each record becomes a post model
// directly, without a FeedModel around it.
void LookAt(const QList<FeedPostData>& posts, const std::optional<Profile::ProfileMap>& profiles) {
    for (const FeedPostData& post : posts) {
        LookAt(*MakePostModel(post, profiles));
    }
}

void ReadFeed(const QByteArray& answer) {
    if (const auto read = ReadAnswer<FeedService::FindFeedResponse>(answer); read && read->Data) {
        LookAt(read->Data->FeedData, read->Data->FeedDefinition);
    }
}

void ReadPosted(const QByteArray& answer) {
    if (const auto read = ReadAnswer<FeedService::FeedPostResponse>(answer); read && read->Data) {
        LookAt(read->Data->FeedData, read->Data->FeedDefinition);
    }
}

void ReadThread(const QByteArray& answer) {
    if (const auto read = ReadAnswer<FeedService::FeedShowThreadResponse>(answer); read && read->Data) {
        LookAt(read->Data->FeedPosts, read->Data->Profiles);
    }
}

void ReadThreads(const QByteArray& answer) {
    if (const auto read = ReadAnswer<FeedService::FeedThreadsForProfileResponse>(answer);
        read && read->Data) {
        LookAt(read->Data->FeedPosts, read->Data->Profiles);
    }
}

void ReadDeleted(const QByteArray& answer) {
    // The posts and profiles lie at the top of this answer and not under Data, hence ReadWhole
    // where the readers above use ReadAnswer.
    if (const auto read = ReadWhole<FeedService::FeedDeleteResponse>(answer)) {
        LookAt(read->FeedPosts, read->ProfileDataDictionary);
    }
}

/// Asks a timeline post what its view asks. The latest liker's name waits for a signed-in user, which a
/// fuzz run has none of.
void LookAt(const Timeline::Post& record, const std::optional<Timeline::ProfileMap>& profiles) {
    const TimelinePostPtr post = CollectorTimelineService::MakePost(record, profiles);
    post->Text();
    post->Items();
    post->TotalNumber();
    post->Type();
    post->UserName();
    post->AvatarId();
    // Taken before the toggle so that there is something to compare with. When SetLiked returns
    // true, 4 likes must become another number, whichever way it moves; when it returns false, the
    // count is not checked.
    const int likes = post->LikeCount();
    if (post->SetLiked(!post->Liked()) && post->LikeCount() == likes) {
        Fail("A like did not change the count of likes.", ToJsonBytes(record));
    }
}

void ReadTimeline(const QByteArray& answer) {
    const auto read = ReadAnswer<Timeline::GetPostsInfoResponseDTO>(answer);
    // Each layer may be absent by itself, so they are tested from the outside in before the page
    // is dereferenced.
    if (read && read->Data && read->Data->collector_timeline_posts &&
        read->Data->collector_timeline_posts->posts) {
        const Timeline::CollectorTimelinePosts& page = *read->Data->collector_timeline_posts;
        for (const Timeline::Post& post : *page.posts) {
            LookAt(post, page.profiles);
        }
    }
}

void ReadTimelinePosted(const QByteArray& answer) {
    const auto read = ReadAnswer<Timeline::AddPostInfoResponseDTO>(answer);
    if (read && read->Data && read->Data->collector_timelines) {
        for (const Timeline::Post& post : *read->Data->collector_timelines) {
            // No profiles are passed here, so MakePost also gets exercised without a profile map.
            LookAt(post, std::nullopt);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Thirteen readers share the first byte: 18 modulo 13 gives 5, ReadTimeline. New readers
    // belong at the end if the present positions are to stay, though a new count still shifts the
    // larger bytes. No try surrounds these readers, so an exception from building a model ends the
    // run.
    static const Reader readers[] = {
        ReadFeed,
        ReadPosted,
        ReadThread,
        ReadThreads,
        ReadDeleted,
        ReadTimeline,
        ReadTimelinePosted,
        [](const QByteArray& answer) { ReadAnswer<FeedService::FindFeedOptionsResponseData>(answer); },
        [](const QByteArray& answer) { ReadAnswer<FeedService::FeedReplyResponse>(answer); },
        [](const QByteArray& answer) { ReadWhole<FeedService::FeedLikeResponse>(answer); },
        [](const QByteArray& answer) { ReadWhole<FeedService::FeedFlagResponse>(answer); },
        [](const QByteArray& answer) { ReadAnswer<Timeline::GetPostLikersResponseDTO>(answer); },
        [](const QByteArray& answer) { ReadAnswer<Timeline::GetMutedUsersResponseDTO>(answer); },
    };
    ReadWithOneOf(readers, data, size);
    return 0;
}
