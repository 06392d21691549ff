#pragma once

#include "core/config/GameConfig.h"
#include "core/network/Service.h"
#include "core/network/records/PagedRequest.h"
#include "engine/tasks/Task.h"
#include "features/profile/data/ProfileData.h"

namespace Vexlin::Profile {

/// The client of the profile endpoints of the users service. It keeps no state; the profile manager makes
/// most of the calls.
class ProfileService : public Service<ProfileService> {
public:
    static constexpr auto FETCH_PROFILE_ENDPOINT = "users://profiles/find_one";
    static constexpr auto FETCH_PROFILES_ENDPOINT = "users://profiles/find";
    static constexpr auto FETCH_PROFILE_WITH_SOCIAL_ENDPOINT = "users://profiles/find_one_with_social";
    static constexpr auto FETCH_PROFILES_WITH_SOCIAL_ENDPOINT = "users://profiles/find_with_social";
    static constexpr auto PROFILE_SEARCH_ENDPOINT = "users://profiles/search_by_username";
    static constexpr auto FETCH_ASSOCIATED_PROFILES_EP = "users://profiles/associated_profiles";
    static constexpr auto SET_ONLINE_STATUS = "users://profiles/active";
    static constexpr auto FETCH_PROFILE_WITH_STATUS = "users://profiles/find_one_with_options";
    static constexpr auto FETCH_PROFILES_WITH_STATUS = "users://profiles/find_with_options";
    static constexpr auto SET_PROFILE_STATUS_PREFERENCE = "users://profiles/set_online_status";
    static constexpr auto POST_EMAIL_OPT_IN_ENDPOINT = "users://profiles/toggle_email";
    static constexpr auto GET_PROFILE_PREFERENCES = "users://profile_preferences/get_preferences";
    static constexpr auto SET_PROFILE_PREFERENCES = "users://profile_preferences/set_preferences";
    static constexpr auto FOLLOWING_KEY = "following";
    static constexpr auto FOLLOWER_KEY = "followers";
    static constexpr auto IGNORED_KEY = "ignored";
    static constexpr int DEFAULT_PROFILE_PAGE_COUNT = 75;

    struct ProfilesSocialFollowingRequest : PagedRequest {
        RECORD(ProfilesSocialFollowingRequest, PagedRequest);
        FIELD(QStringList, ProfileIdList, "ids");
    };

    struct ProfileSearchRequest : PagedRequest {
        RECORD(ProfileSearchRequest, PagedRequest);
        FIELD(QString, Keyword, "user_name");

        ProfileSearchRequest() { PageCount = DEFAULT_PROFILE_PAGE_COUNT; }
    };

    struct ProfileSearchResponseData {
        RECORD(ProfileSearchResponseData);
        FIELD(QList<Profile::ProfileData>, ProfileData, "profiles");
        /// The matches on all pages.
        FIELD(int, TotalCount, "count");
    };

    struct PreferencesResult {
        bool Success = false;
        ProfilePreferencesPtr Preferences;
    };

    using ProfilePtr = std::shared_ptr<const Profile::ProfileData>;
    using Profiles = std::optional<QList<Profile::ProfileData>>;

    /// The known edition keys of the associated-profiles answer.
    const QHash<QString, GameConfig::AppName> AppNameLookup;

    ProfileService();

    // Reads give null, with a line in the log, when the server gives nothing.
    Task<ProfilePtr> FetchProfile(QString profileId);
    Task<ProfilePtr> FetchProfileWithSocial(QString profileId);
    /// With the social lists and the online status.
    Task<ProfilePtr> FetchProfileWithStatus(QString profileId, bool withSocial);
    Task<Profiles> FetchProfiles(PagedRequest request);
    Task<Profiles> FetchProfilesWithSocial(ProfilesSocialFollowingRequest request);
    Task<Profiles> FetchProfilesWithStatus(PagedRequest request, bool withRelationships, bool withSocial);
    Task<std::optional<ProfileSearchResponseData>> SearchProfiles(ProfileSearchRequest request);

    /// The account's profile in each of these editions that it has one in. Unknown editions are left out.
    Task<std::optional<QHash<GameConfig::AppName, Profile::ProfileData>>>
    FetchAssociatedProfiles(QList<GameConfig::AppName> apps);

    /// Tells the server that the user is here; nothing comes back.
    void SetProfileStatusAsActive(const CancellationToken& token = {});
    /// False unless the server took the preference.
    Task<bool> SetProfileStatusPreference(QString preference);
    /// Shows the server-error popup when it fails.
    Task<bool> PostEmailOptInChoiceAsync(std::optional<bool> isEmailOptedIn);

    // Both show the server-error popup when they fail.
    Task<PreferencesResult> GetPreferences();
    Task<PreferencesResult> SetPreferences(PrivacyPreferences privacy);
};

} // namespace Vexlin::Profile
