#pragma once

#include "engine/records/OrderedMap.h"
#include "features/customization/data/CustomizationData.h"

/// The server's records of a profile: its account, its social lists and its preferences.
namespace Vexlin::Profile {

struct SocialData;

/// The account that owns a profile.
struct UserData {
    RECORD(UserData);
    FIELD(QString, UserId, "id");
    FIELD(QString, Username, "user_name");
    /// How the account signs in; see LoginAuthType.
    FIELD(QString, AuthType, "auth_type");
    FIELD(QString, Email, "email");
    FIELD(bool, EmailOn, "email_on");
    FIELD(bool, Verified, "verified");
};

/// One profile: one account's purse, scores and choices in one edition.
struct ProfileData {
    RECORD(ProfileData);
    FIELD(QString, Id, "id");
    /// As the server wrote it.
    FIELD(QString, CreatedAtDate, "created_at");
    FIELD(std::optional<bool>, Admin, "admin");
    FIELD(int, Coins, "coins");
    FIELD(int, Gems, "gems");
    FIELD(std::optional<UserData>, User, "user");
    FIELD(float, TraderRating, "trader_rating");
    FIELD(int, TraderRatingCount, "trader_rating_count");
    /// Absent: never asked.
    FIELD(std::optional<bool>, EmailOptIn, "email_opt_in");
    FIELD(double, CollectionValueTotal, "collection_value_total");
    FIELD(int, CollectibleInstanceCount, "collectible_instance_count");
    FIELD(QStringList, ProfileTags, "tags");
    FIELD(std::shared_ptr<Customization::CustomizationData>, CustomizationData, "customization_instance");
    /// Only when the request asked for the social lists.
    FIELD(std::shared_ptr<::Vexlin::Profile::SocialData>, SocialData, "social_data");
    /// "online", "away" or "offline".
    FIELD(QString, Status, "status");
    /// One of ProfileManager's STATUS_ preferences.
    FIELD(QString, StatusPreference, "online_status_preference");
    FIELD(int, XP, "xp");
};

using ProfileMap = StringMap<ProfileData>;

/// A profile's social lists by profile id, and their sizes. Also a page of a social list.
struct SocialData {
    RECORD(SocialData);
    FIELD(QString, Id, "id");
    FIELD(int, FollowersCount, "total_followers");
    FIELD(int, FollowingCount, "total_following");
    FIELD(std::optional<ProfileMap>, Following, "following");
    FIELD(std::optional<ProfileMap>, Ignored, "ignored");
    FIELD(std::optional<ProfileMap>, Followers, "followers");
    /// Of a page: the entries on all pages.
    FIELD(int, TotalCount, "count");
};

/// The user's answers about tracking and advertising.
struct PrivacyPreferences {
    RECORD(PrivacyPreferences);
    FIELD(bool, DataTracking, "data_tracking");
    FIELD(bool, PersonalizedAds, "personalized_ads");
    FIELD(QString, Version, "version");

    QString ToString() const;
};

struct ProfilePreferencesDTO {
    RECORD(ProfilePreferencesDTO);
    FIELD(QString, ProfileId, "profile_id");
    FIELD(std::optional<Profile::PrivacyPreferences>, PrivacyPreferences, "privacy");

    QString ToString() const;
};

using ProfilePreferencesPtr = std::shared_ptr<const ProfilePreferencesDTO>;

/// A summary of a profile's collection.
struct ProfileInfo {
    RECORD(ProfileInfo);
    FIELD(double, CollectionValueTotal, "collection_value_total");
    FIELD(int, CollectibleInstanceCount, "collectible_instance_count");
    FIELD(QStringList, ProfileTags, "profile_tags");
};

} // namespace Vexlin::Profile
