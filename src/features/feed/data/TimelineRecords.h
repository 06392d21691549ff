/*
 * Gives the timeline's server exchange its data shapes, each member bearing the same name as its
 * server key. The Post record comes back both from adding a post and from loading a page. A Post
 * names its author only by id; the author's name and avatar travel beside the posts in a
 * ProfileMap. Much of the content is optional, so a reader has to test each level before going
 * deeper.
 */
#pragma once

#include "core/network/records/PagedRequest.h"
#include "core/network/records/Response.h"

/// The server's records of the collector timeline: posts that show cards or a list, their likers and mutes.
namespace Vexlin::Feed {

/// What a timeline post shows; the server names all but the regular kind in "list_type".
enum class TimelinePostInfoType { Regular = 0, WishList = 1, TradeList = 2, Curated = 3 };

namespace Timeline {

/// An item is an object of one member, its id naming its type: {"card-1": "collectible"}.
using ItemObject = StringMap<Value>;

// Carries no post id, author or time; those appear only in the Post that the server sends back.
struct AddPostRequest {
    RECORD(AddPostRequest);
    FIELD(QString, post_text, "post_text");
    FIELD(std::optional<QList<ItemObject>>, items, "items");
    FIELD(QString, curated_collection_id, "curated_collection_id");
    // Optional, so that no number at all stays distinct from 0.
    FIELD(std::optional<int>, total_number, "total_number");
    FIELD(QString, list_type, "list_type");
};

// Holds no flag value, so it can only set a flag, unlike PreferencesRequest, whose bool works both
// ways.
struct FlagPostRequest {
    RECORD(FlagPostRequest);
    FIELD(QString, post_id, "post_id");
};

/// Post id, or profile id, to whether it is liked, or muted.
struct PreferencesRequest {
    RECORD(PreferencesRequest);
    // One map can mix both directions: {"p1": true, "p2": false} likes p1 and unlikes p2. The two
    // aliases below are this same type, so the compiler won't catch a like request passed where a
    // mute request is meant.
    FIELD(StringMap<bool>, preferences, "preferences");
};

using LikeCollectionRequestDTO = PreferencesRequest;
using MuteUsersRequestDTO = PreferencesRequest;

struct GetPostsInfoRequest : SortedPagedRequest {
    RECORD(GetPostsInfoRequest, SortedPagedRequest);
};

// Brings its own name and avatar, so showing a recent liker needs no ProfileMap entry.
struct MostRecentLiker {
    RECORD(MostRecentLiker);
    FIELD(QString, profile_id, "profile_id");
    FIELD(QString, user_name, "user_name");
    FIELD(QString, avatar_id, "avatar_id");
};

struct Post {
    RECORD(Post);
    FIELD(QString, id, "id");
    FIELD(QString, profile_id, "profile_id");
    FIELD(DateTime, created_at, "created_at");
    FIELD(DateTime, modified_at, "modified_at");
    FIELD(int, num_likers, "num_likers");
    FIELD(QString, post_text, "post_text");
    FIELD(std::optional<QStringList>, collectible_definition_ids, "collectible_definition_ids");
    FIELD(std::optional<QList<ItemObject>>, items, "items");
    FIELD(QString, curated_collection_id, "curated_collection_id");
    FIELD(std::optional<int>, total_number, "total_number");
    FIELD(QString, list_type, "list_type");
    // Optional twice over: the list may be absent, and an entry in a present list may be empty, so
    // check both before reading a liker.
    FIELD(std::optional<QList<std::optional<MostRecentLiker>>>, most_recent_likers, "most_recent_likers");
    FIELD(bool, liked_by_me, "liked_by_me");
};

// Has no id of its own; only its key in ProfileMap tells whose profile it is. Inside this
// namespace the name Profile means this struct, not the scope of the Profile::ProfileMap used by
// FeedService.
struct Profile {
    RECORD(Profile);
    FIELD(QString, user_name, "user_name");
    FIELD(double, trader_rating, "trader_rating");
    FIELD(double, collection_value_total, "collection_value_total");
    FIELD(QString, avatar_id, "avatar_id");
};

using ProfileMap = StringMap<Profile>;

struct AddPostInfoResponseDTO : Response<> {
    RECORD(AddPostInfoResponseDTO, Response<>);
    FIELD(std::optional<QList<Post>>, collector_timelines, "collector_timelines");
};

struct CollectorTimelinePosts {
    RECORD(CollectorTimelinePosts);
    FIELD(std::optional<QList<Post>>, posts, "posts");
    FIELD(std::optional<ProfileMap>, profiles, "profiles");
    FIELD(int, total_count, "total_count");
};

// Reaching the posts takes two checks, first this wrapper's member and then the posts list within
// it.
struct GetPostsInfoResponseDTO : Response<> {
    RECORD(GetPostsInfoResponseDTO, Response<>);
    FIELD(std::optional<CollectorTimelinePosts>, collector_timeline_posts, "collector_timeline_posts");
};

struct LikerInfo {
    RECORD(LikerInfo);
    FIELD(QString, liker_profile_id, "liker_profile_id");
    FIELD(QString, id, "id");
};

struct GetPostLikersResponseDTO : Response<> {
    RECORD(GetPostLikersResponseDTO, Response<>);
    FIELD(std::optional<QList<LikerInfo>>, collector_timeline_likers, "collector_timeline_likers");
};

// Holds the profile that is muted, not the one who mutes, whatever the type's name suggests.
struct MuterInfo {
    RECORD(MuterInfo);
    FIELD(QString, muted_profile_id, "muted_profile_id");
};

struct GetMutedUsersResponseDTO : Response<> {
    RECORD(GetMutedUsersResponseDTO, Response<>);
    FIELD(std::optional<QList<MuterInfo>>, collector_timeline_muters, "collector_timeline_muters");
};

} // namespace Timeline
} // namespace Vexlin::Feed
