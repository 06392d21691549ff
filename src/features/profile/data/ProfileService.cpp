/*
 * Posts typed requests to the profile endpoints and unpacks the envelopes that come back. The
 * single and list reads only build a request and hand it to a shared coroutine, which sends it and
 * checks envelope and payload. Failed reads of profiles go to the log alone; the preference calls
 * and the email choice also tell the user, through the popup port when there is one. No call
 * changes a local profile, so the caller has to update its own copy.
 */
#include "features/profile/data/ProfileService.h"

#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/session/SessionPorts.h"

namespace Vexlin::Profile {
namespace {

const QStringList AllRelationships{ProfileService::FOLLOWING_KEY, ProfileService::FOLLOWER_KEY,
                                   ProfileService::IGNORED_KEY};

/// Its only addition is the filter.
struct ProfileRequest : Request {
    explicit ProfileRequest(const QString& profileId = {}) { AddFilter("id", profileId); }
};

struct ProfileStatusRequest : ProfileRequest {
    RECORD(ProfileStatusRequest, Request);
    FIELD(QStringList, Relationships, "relationships");
    FIELD(bool, WithSocial, "with_social");
    FIELD(bool, WithStatus, "with_online_status", true);

    using ProfileRequest::ProfileRequest;
};

struct ProfilesStatusRequest : PagedRequest {
    RECORD(ProfilesStatusRequest, PagedRequest);
    FIELD(std::optional<QStringList>, Relationships, "relationships");
    FIELD(bool, WithSocial, "with_social");
    FIELD(bool, WithStatus, "with_online_status", true);
};

struct ProfileSocialFollowingRequest {
    RECORD(ProfileSocialFollowingRequest);
    FIELD(QString, ProfileId, "id");
    FIELD(bool, Following, "following");
    FIELD(bool, Ignored, "ignored");
};

struct StatusPreferenceRequest : Request {
    RECORD(StatusPreferenceRequest, Request);
    FIELD(QString, StatusPreference, "online_status_preference");
};

struct AssociatedProfileRequest : Request {
    RECORD(AssociatedProfileRequest, Request);
    FIELD(QStringList, Apps, "apps");
};

struct EmailOptInRequest : Request {
    RECORD(EmailOptInRequest, Request);
    FIELD(std::optional<bool>, EmailOptIn, "email_opt_in");
};

struct SetProfilePreferencesRequest : Request {
    RECORD(SetProfilePreferencesRequest, Request);
    FIELD(PrivacyPreferences, Privacy, "privacy");
};

struct ProfileResponse {
    RECORD(ProfileResponse);
    FIELD(std::shared_ptr<Profile::ProfileData>, ProfileData, "profile");
};

struct ProfilesResponse {
    RECORD(ProfilesResponse);
    FIELD(std::optional<QList<Profile::ProfileData>>, ProfilesData, "profiles");
};

struct ProfilePreferencesResponse {
    RECORD(ProfilePreferencesResponse);
    FIELD(std::shared_ptr<ProfilePreferencesDTO>, PreferencesDto, "profile_preferences");
};

using AssociatedProfiles = StringMap<std::shared_ptr<ProfileData>>;

/// The payload of an envelope, or nothing with a line in the log.
template <class T>
std::optional<T> DataOf(const ResponseInfo<Response<T>>& answer, const QString& operation) {
    // Two failures get two messages: no envelope at all, and an envelope without data. An error
    // that comes beside data is not looked at here, so the payload still gets through.
    if (!answer.Response) {
        VELog::LogError("Server returned null on " + operation);
        return std::nullopt;
    }
    if (!answer.Response->Data) {
        VELog::LogError("Server returned null data on " + operation);
        return std::nullopt;
    }
    return *answer.Response->Data;
}

// The request is taken by value because the callers are not coroutines: they return this task and
// their local request ends there, while a coroutine keeps its own copy of each parameter. Of the
// endpoint only the pointer is kept, so pass a string literal. The result is null when the
// envelope, its data or the profile in it is missing.
Task<ProfileService::ProfilePtr> ReadProfile(const char* endpoint, auto request, QString operation) {
    const auto data = DataOf(co_await Drovel::PostForAnswer<ProfileResponse>(endpoint, request), operation);
    co_return data ? data->ProfileData : nullptr;
}

Task<ProfileService::Profiles> ReadProfiles(const char* endpoint, auto request, QString operation) {
    const auto data = DataOf(co_await Drovel::PostForAnswer<ProfilesResponse>(endpoint, request), operation);
    // DataOf has already logged a missing envelope or payload; this catches a payload without its
    // list, so that a failure is logged once. An empty list is no failure and comes back as an
    // empty list, not as nullopt.
    if (data && !data->ProfilesData) {
        VELog::LogError("Server returned null data on " + operation);
    }
    co_return data ? data->ProfilesData : std::nullopt;
}

void ShowServerError(const ResponseInfoBase& answer, const QString& description) {
    // The popup port can be unset, and then the description goes to the log instead.
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(answer, description);
    } else {
        VELog::LogError(description);
    }
}

// Success means that an envelope with data arrived. The preferences pointer in it can still be
// null, so callers must test both.
Task<ProfileService::PreferencesResult> ReadPreferences(const char* endpoint, auto request) {
    const auto answer = co_await Drovel::PostForAnswer<ProfilePreferencesResponse>(endpoint, request);
    if (answer.Response && answer.Response->Data) {
        co_return {true, answer.Response->Data->PreferencesDto};
    }
    ShowServerError(answer, "ProfileService failed to retrieve profile preferences");
    co_return {};
}

} // namespace

// The keys are lower case and matched exactly. FetchAssociatedProfiles keeps only answers found
// here, so a new edition needs an entry, or its profile is dropped even when it was asked for.
ProfileService::ProfileService()
    : AppNameLookup{
          {"ostrel", GameConfig::AppName::Ostrel},   {"kestel", GameConfig::AppName::Kestel},
          {"quennel", GameConfig::AppName::Quennel}, {"zezezuve", GameConfig::AppName::Zezezuve},
          {"halcyra", GameConfig::AppName::Halcyra}, {"zarora", GameConfig::AppName::Zarora},
          {"soccer", GameConfig::AppName::Soccer},   {"vesk", GameConfig::AppName::Vesk},
          {"brask", GameConfig::AppName::Brask},     {"tavion", GameConfig::AppName::Tavion},
          {"lumaro", GameConfig::AppName::Lumaro},
      } {}

Task<ProfileService::ProfilePtr> ProfileService::FetchProfile(QString profileId) {
    return ReadProfile(FETCH_PROFILE_ENDPOINT, ProfileRequest(profileId), "Profile find_one");
}

Task<ProfileService::ProfilePtr> ProfileService::FetchProfileWithSocial(QString profileId) {
    const ProfileSocialFollowingRequest request{.ProfileId = profileId, .Following = true, .Ignored = true};
    return ReadProfile(FETCH_PROFILE_WITH_SOCIAL_ENDPOINT, request, "Profile find_one_with_social");
}

Task<ProfileService::ProfilePtr> ProfileService::FetchProfileWithStatus(QString profileId, bool withSocial) {
    ProfileStatusRequest request(profileId);
    request.Relationships = AllRelationships;
    request.WithSocial = withSocial;
    return ReadProfile(FETCH_PROFILE_WITH_STATUS, request, "Profile find_one_with_options");
}

Task<ProfileService::Profiles> ProfileService::FetchProfiles(PagedRequest request) {
    return ReadProfiles(FETCH_PROFILES_ENDPOINT, request, "Profiles find");
}

Task<ProfileService::Profiles>
ProfileService::FetchProfilesWithSocial(ProfilesSocialFollowingRequest request) {
    return ReadProfiles(FETCH_PROFILES_WITH_SOCIAL_ENDPOINT, request, "Profiles find_with_social");
}

Task<ProfileService::Profiles>
ProfileService::FetchProfilesWithStatus(PagedRequest request, bool withRelationships, bool withSocial) {
    // The paging request is copied field by field into the larger record. A field added to
    // PagedRequest must be copied here as well, or it gets lost on the way to the server without
    // any message.
    ProfilesStatusRequest body;
    body.FilterFields = request.FilterFields;
    body.SelectFields = request.SelectFields;
    body.Sorts = request.Sorts;
    body.UpdateFields = request.UpdateFields;
    body.Page = request.Page;
    body.PageCount = request.PageCount;
    // Unset rather than empty when relationships are not wanted, so that the two cases stay
    // distinct in the request.
    body.Relationships = withRelationships ? std::optional(AllRelationships) : std::nullopt;
    body.WithSocial = withSocial;
    return ReadProfiles(FETCH_PROFILES_WITH_STATUS, body, "Profiles find_with_options");
}

Task<std::optional<ProfileService::ProfileSearchResponseData>>
ProfileService::SearchProfiles(ProfileSearchRequest request) {
    co_return DataOf(
        co_await Drovel::PostForAnswer<ProfileSearchResponseData>(PROFILE_SEARCH_ENDPOINT, request),
        "Profile search");
}

Task<std::optional<QHash<GameConfig::AppName, ProfileData>>>
ProfileService::FetchAssociatedProfiles(QList<GameConfig::AppName> apps) {
    AssociatedProfileRequest request;
    for (const GameConfig::AppName app : apps) {
        request.Apps.append(EnumName(app).toLower());
    }
    request.AddFilter("apps", request.Apps);
    const auto answer =
        co_await Drovel::PostForAnswer<AssociatedProfiles>(FETCH_ASSOCIATED_PROFILES_EP, request);
    if (!answer.Response || !answer.Response->Data) {
        VELog::LogError("Server returned null when pulling associated profiles");
        co_return std::nullopt;
    }
    QHash<GameConfig::AppName, ProfileData> profiles;
    for (const auto& [key, profile] : *answer.Response->Data) {
        // An edition that this build does not know would otherwise overwrite another's profile.
        const auto app = AppNameLookup.constFind(key);
        // For an answer of vesk with a profile, brask with null and a key not in the table, the
        // result holds Vesk alone. An edition absent from the result therefore had no usable
        // profile, while nullopt means that no data came at all.
        if (profile && app != AppNameLookup.cend()) {
            profiles.insert(*app, *profile);
        }
    }
    co_return profiles;
}

void ProfileService::SetProfileStatusAsActive(const CancellationToken& token) {
    // The result of this request is dropped, so a failure does not reach the caller. The token is
    // the caller's means to cancel it.
    NetworkUtility::CreateGetWebRequest<Response<>>(SET_ONLINE_STATUS, Server::Drovel).SendAsync(token);
}

// The profile in the answer is not read. The caller changes its own copy, as the modular header
// does before the call, and takes it back on false.
Task<bool> ProfileService::SetProfileStatusPreference(QString preference) {
    StatusPreferenceRequest request;
    request.StatusPreference = preference;
    const auto answer =
        co_await Drovel::PostForAnswer<ProfileResponse>(SET_PROFILE_STATUS_PREFERENCE, request);
    // An envelope with an error is a refusal, though it came back.
    co_return answer.Response && !answer.Response->Error;
}

Task<bool> ProfileService::PostEmailOptInChoiceAsync(std::optional<bool> isEmailOptedIn) {
    EmailOptInRequest request;
    request.EmailOptIn = isEmailOptedIn;
    const auto answer = co_await Drovel::PostForAnswer(POST_EMAIL_OPT_IN_ENDPOINT, request);
    if (answer.Response && !answer.Response->Error) {
        co_return true;
    }
    const QString reason = answer.ServerError() ? answer.ServerError()->ToString() : QString("no answer");
    ShowServerError(answer, "ProfileService failed to set email opt-in/out: " + reason);
    co_return false;
}

Task<ProfileService::PreferencesResult> ProfileService::GetPreferences() {
    return ReadPreferences(GET_PROFILE_PREFERENCES, Request());
}

// The answer is read like that of GetPreferences, so the caller gets the preferences as the server
// reports them, not the privacy it passed in.
Task<ProfileService::PreferencesResult> ProfileService::SetPreferences(PrivacyPreferences privacy) {
    SetProfilePreferencesRequest request;
    request.Privacy = privacy;
    return ReadPreferences(SET_PROFILE_PREFERENCES, request);
}

} // namespace Vexlin::Profile
