#pragma once

#include "core/network/Service.h"
#include "core/network/records/Error.h"
#include "core/network/records/PagedRequest.h"
#include "engine/tasks/Task.h"
#include "features/profile/data/ProfileData.h"

namespace Vexlin::Profile {

/// The client of the social endpoints: the lists of whom a profile follows, who follows it and whom it
/// blocks, and following and blocking ("ignore" on the wire). It keeps no state.
class SocialService : public Service<SocialService> {
public:
    static constexpr auto FETCH_SOCIAL_ENDPOINT = "users://social/get_social";
    static constexpr auto FOLLOW_SOCIAL_ENDPOINT = "users://social/follow";
    static constexpr auto IGNORE_SOCIAL_ENDPOINT = "users://social/ignore";
    static constexpr auto SEARCH_SOCIAL_ENDPOINT = "users://social/search";
    static constexpr int DEFAULT_SOCIAL_PAGE_COUNT = 75;

    /// Which of a profile's lists to read.
    struct SocialProfRequest : PagedRequest {
        RECORD(SocialProfRequest, PagedRequest);
        FIELD(QString, ProfileId, "id");
        FIELD(bool, Following, "following");
        FIELD(bool, Followers, "followers");
        FIELD(bool, Ignored, "ignored");
        FIELD(bool, OnlineOnlySort, "online_only_sort");

        SocialProfRequest(QString profileId = {}, bool following = false, bool followers = false,
                          bool ignored = false, bool onlineOnlySort = false);
    };

    /// A search of one of a profile's lists.
    struct SocialProfileSearchRequest : PagedRequest {
        RECORD(SocialProfileSearchRequest, PagedRequest);
        FIELD(QString, ProfileId, "id");
        /// "following" or "followers".
        FIELD(QString, Relationship, "relationship");
        FIELD(QString, SearchTerm, "search_term");
        FIELD(bool, OnlineOnly, "online_only_sort");

        SocialProfileSearchRequest(QString profileId = {}, QString relationship = {}, QString searchTerm = {},
                                   bool onlineOnly = false);
    };

    struct FollowResult {
        bool Success = false;
        std::optional<Vexlin::Error> Error;
    };

    using SocialPtr = std::shared_ptr<const SocialData>;

    // The lists give null, with a line in the log, when the server gives nothing.
    Task<SocialPtr> FindProfileSocialData(SocialProfRequest fetchRequest);
    Task<SocialPtr> SearchProfilesWithSocialData(SocialProfileSearchRequest request);
    /// The error, if the server gave one, says why it refused.
    Task<FollowResult> SetFollowing(QString profileId, bool follow);
    Task<bool> SetIgnored(QString profileId, bool ignored);
};

} // namespace Vexlin::Profile
