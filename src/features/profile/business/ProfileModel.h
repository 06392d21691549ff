#pragma once

#include "core/account/LoginAuthType.h"
#include "features/profile/data/ProfileData.h"

namespace Vexlin::Profile {

/// The account behind a profile.
class User {
public:
    static constexpr auto GDPR_USERNAME_PREFIX = "NORKA_GDPR_";
    static constexpr auto GDPR_USERNAME_DISPLAY = "UNKNOWN*1B";

    explicit User(UserData userData);

    QString Id() const { return Data.UserId; }
    /// What the app shows: "Guest" for guests, a stand-in for erased accounts.
    QString Username() const;
    bool IsGuest() const { return AuthType == LoginAuthType::Anonymous; }
    bool IsGDPR() const { return AuthType == LoginAuthType::GDPR; }

    const UserData Data;
    const LoginAuthType AuthType;
};

/// A profile's privacy preferences.
class ProfilePreferencesModel {
public:
    explicit ProfilePreferencesModel(ProfilePreferencesDTO dto) : dto(std::move(dto)) {}

    /// Takes the record's privacy preferences, if it has any; the profile id stays.
    void UpdatePreferences(const ProfilePreferencesPtr& update);

    QString ProfileId() const { return dto.ProfileId; }
    bool HasPrivacyPreferences() const { return dto.PrivacyPreferences.has_value(); }
    std::optional<PrivacyPreferences> Privacy() const { return dto.PrivacyPreferences; }

private:
    ProfilePreferencesDTO dto;
};

/// A profile as every feature reads it. The signed-in user's own is the profile manager's `Current`; others
/// are made for each answer.
class ProfileModel {
public:
    explicit ProfileModel(std::shared_ptr<const ProfileData> profileData);

    /// Replaces the record. One without "user" keeps the account, one without "social_data" the lists.
    void Update(std::shared_ptr<const ProfileData> profileData);
    void UpdateSocialData(const std::shared_ptr<const SocialData>& socialData);
    /// None drops the preferences.
    void UpdatePreferences(const ProfilePreferencesPtr& dto);

    /// Makes the stored identity unusable if the signed-in user's account has been erased.
    void CheckForGDPRRevoke() const;

    // Bookkeeping of the social lists, once the server has agreed.
    void Follow(const QString& id);
    void Unfollow(const QString& id);
    void AddIgnoredUser(const QString& id);
    void RemoveIgnoredUser(const QString& id);

    const std::shared_ptr<const ProfileData>& Data() const { return data; }
    const std::optional<Profile::User>& GetUser() const { return user; }
    const std::optional<ProfilePreferencesModel>& GetPreferencesModel() const { return preferencesModel; }

    QString Id() const { return data ? data->Id : QString(); }
    LoginAuthType AuthType() const { return user ? user->AuthType : LoginAuthType::Unknown; }
    bool Admin() const { return data && data->Admin.value_or(false); }
    int Coins() const { return data ? data->Coins : 0; }
    int Gems() const { return data ? data->Gems : 0; }
    double CollectionScore() const { return data ? data->CollectionValueTotal : 0; }
    int XP() const { return data ? data->XP : 0; }
    int TotalInstanceCollectibleCount() const { return data ? data->CollectibleInstanceCount : 0; }
    float TraderRating() const { return data ? data->TraderRating : 0; }
    int TraderRatingCount() const { return data ? data->TraderRatingCount : 0; }
    QString Username() const { return user ? user->Username() : QString(); }
    QString UserId() const { return user ? user->Id() : QString(); }
    QString Email() const { return user ? user->Data.Email : QString(); }
    std::optional<bool> EmailOptIn() const { return data ? data->EmailOptIn : std::nullopt; }
    QString CreatedAt() const { return data ? data->CreatedAtDate : QString(); }
    QString Status() const { return data ? data->Status : QString(); }
    QString AvatarId() const;
    QString StatusPreference() const { return data ? data->StatusPreference : QString(); }
    /// Only where the record already holds one.
    void SetStatusPreference(const QString& preference);
    bool IsGuest() const { return user && user->IsGuest(); }
    /// Only an own account can lack a verified address.
    bool Verified() const { return AuthType() != LoginAuthType::Norka || (user && user->Data.Verified); }
    bool RegisteredAndVerified() const { return !IsGuest() && Verified(); }
    QStringList Tags() const { return data ? data->ProfileTags : QStringList(); }
    bool IsLocalProfile() const;
    bool HasPreferences() const;
    bool HasSetPrivacyPreferences() const {
        return preferencesModel && preferencesModel->HasPrivacyPreferences();
    }
    std::optional<Profile::PrivacyPreferences> PrivacyPreferences() const;

    bool EmailOn = false;
    ProfileMap Following;
    ProfileMap Followers;
    ProfileMap IgnoredUsers;
    int FollowingCount = 0;
    int FollowerCount = 0;

private:
    std::shared_ptr<const ProfileData> data;
    std::optional<Profile::User> user;
    std::optional<ProfilePreferencesModel> preferencesModel;
};

using ProfileModelPtr = std::shared_ptr<ProfileModel>;

} // namespace Vexlin::Profile
