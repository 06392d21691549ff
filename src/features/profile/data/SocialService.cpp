/*
 * Reads a profile's social lists a page at a time and switches following and blocking. Both list
 * reads share ReadList, which gives out data whenever it came; both switches go by the envelope's
 * error instead and leave the returned flag unread. A switch changes nothing locally, so the
 * caller updates what it shows.
 */
#include "features/profile/data/SocialService.h"

#include "core/logging/VELog.h"
#include "core/network/Drovel.h"

namespace Vexlin::Profile {
namespace {

// One endpoint serves both directions: follow = false undoes a follow. Only the target is named
// here, not the profile that follows.
struct SocialFollowRequest {
    RECORD(SocialFollowRequest);
    FIELD(QString, ProfileId, "target_id");
    FIELD(bool, follow, "follow");
};

struct SocialIgnoreRequest {
    RECORD(SocialIgnoreRequest);
    FIELD(QString, ProfileId, "target_id");
    FIELD(bool, Ignore, "ignore");
};

QString ReasonOf(const Error& error) {
    return error.Reason;
}

/// A list is used whenever it came, even beside an error.
Task<SocialService::SocialPtr> ReadList(const char* endpoint, auto request, QString missing,
                                        QString refused) {
    const auto answer = co_await Drovel::PostForAnswer<SocialData>(endpoint, request);
    if (!answer.Response || !answer.Response->Data) {
        VELog::LogError(missing);
        co_return nullptr;
    }
    if (answer.Response->Error) {
        VELog::LogError(refused + ReasonOf(*answer.Response->Error));
    }
    // Copies the payload into a shared constant object, which outlives the answer that ends with
    // this coroutine.
    co_return std::make_shared<const SocialData>(*answer.Response->Data);
}

} // namespace

SocialService::SocialProfRequest::SocialProfRequest(QString profileId, bool following, bool followers,
                                                    bool ignored, bool onlineOnlySort)
    : ProfileId(std::move(profileId)), Following(following), Followers(followers), Ignored(ignored),
      OnlineOnlySort(onlineOnlySort) {
    // Set in the body because PageCount belongs to PagedRequest, and a base's member cannot stand
    // in the initialiser list. A caller that wants another page size changes it after
    // construction.
    PageCount = DEFAULT_SOCIAL_PAGE_COUNT;
}

SocialService::SocialProfileSearchRequest::SocialProfileSearchRequest(QString profileId, QString relationship,
                                                                      QString searchTerm, bool onlineOnly)
    : ProfileId(std::move(profileId)), Relationship(std::move(relationship)),
      SearchTerm(std::move(searchTerm)), OnlineOnly(onlineOnly) {
    PageCount = DEFAULT_SOCIAL_PAGE_COUNT;
}

Task<SocialService::SocialPtr> SocialService::FindProfileSocialData(SocialProfRequest fetchRequest) {
    return ReadList(FETCH_SOCIAL_ENDPOINT, fetchRequest, "Problem finding Profile!",
                    "Error found while fetching profile! ");
}

Task<SocialService::SocialPtr>
SocialService::SearchProfilesWithSocialData(SocialProfileSearchRequest request) {
    return ReadList(SEARCH_SOCIAL_ENDPOINT, request, "Problem finding Profiles!",
                    "Error found while fetching profiles! ");
}

Task<SocialService::FollowResult> SocialService::SetFollowing(QString profileId, bool follow) {
    const auto answer = co_await Drovel::PostForAnswer<std::optional<bool>>(
        FOLLOW_SOCIAL_ENDPOINT, SocialFollowRequest{.ProfileId = profileId, .follow = follow});
    if (!answer.Response) {
        VELog::LogError("Problem (un)following user!");
        // Success false with no error stands for silence; a refusal below also carries the error,
        // so a caller can tell the two apart and show a reason.
        co_return {};
    }
    if (answer.Response->Error) {
        VELog::LogError("Error found when (un)following! " + ReasonOf(*answer.Response->Error));
        co_return {false, answer.Response->Error};
    }
    co_return {true, std::nullopt};
}

// Silence and refusal both give false; the reason only reaches the log. The modular header leaves
// its block state unchanged on false.
Task<bool> SocialService::SetIgnored(QString profileId, bool ignored) {
    const auto answer = co_await Drovel::PostForAnswer<std::optional<bool>>(
        IGNORE_SOCIAL_ENDPOINT, SocialIgnoreRequest{.ProfileId = profileId, .Ignore = ignored});
    if (!answer.Response) {
        VELog::LogError("Problem (un)ignoring user!");
        co_return false;
    }
    if (answer.Response->Error) {
        VELog::LogError("Error found when (un)ignoring user! " + ReasonOf(*answer.Response->Error));
        co_return false;
    }
    co_return true;
}

} // namespace Vexlin::Profile
