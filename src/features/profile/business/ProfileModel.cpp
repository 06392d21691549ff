/*
 * Holds one profile's state and changes it from server records and from the user's own social
 * actions. The record is immutable and replaced whole, while account, social lists and preferences
 * sit beside it, so that a partial record leaves them standing. The social methods adjust only
 * these local lists and counts and send nothing.
 */
#include "features/profile/business/ProfileModel.h"

#include "core/json/SerializableEnum.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/text/Guid.h"
#include "features/profile/business/ProfileManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/toasters/WebSocketManager.h"

namespace Vexlin::Profile {
namespace {

LoginAuthType AuthTypeOf(const QString& text) {
    if (text.isEmpty() || text == "unlinked") {
        return LoginAuthType::Unknown;
    }
    return SerializableEnum<LoginAuthType>::FromStr(text);
}

} // namespace

// Data is declared before AuthType and so initialised first, which lets AuthType read the member
// after the parameter has been moved from.
User::User(UserData userData) : Data(std::move(userData)), AuthType(AuthTypeOf(Data.AuthType)) {}

QString User::Username() const {
    if (IsGuest()) {
        return I2Loc::Get("Common/Guest");
    }
    return IsGDPR() ? GDPR_USERNAME_DISPLAY : Data.Username;
}

void ProfilePreferencesModel::UpdatePreferences(const ProfilePreferencesPtr& update) {
    if (update && update->PrivacyPreferences) {
        dto.PrivacyPreferences = update->PrivacyPreferences;
    }
}

ProfileModel::ProfileModel(std::shared_ptr<const ProfileData> profileData) {
    Update(std::move(profileData));
}

void ProfileModel::Update(std::shared_ptr<const ProfileData> profileData) {
    if (!profileData) {
        VELog::LogError("Null Profile Data!");
        return;
    }
    if (profileData->User) {
        // User has const members and cannot be assigned, so a new one is built in place.
        user.emplace(*profileData->User);
        EmailOn = profileData->User->EmailOn;
    }
    // Reads profileData, so it has to come before the move below.
    UpdateSocialData(profileData->SocialData);
    data = std::move(profileData);
}

void ProfileModel::UpdateSocialData(const std::shared_ptr<const SocialData>& socialData) {
    if (!socialData) {
        return;
    }
    if (socialData->Ignored) {
        IgnoredUsers = *socialData->Ignored;
    }
    if (socialData->Followers) {
        Followers = *socialData->Followers;
    }
    if (socialData->Following) {
        Following = *socialData->Following;
    }
    FollowingCount = socialData->FollowingCount;
    FollowerCount = socialData->FollowersCount;
}

// Preferences already held for this profile are merged, so an update without privacy values keeps
// the old ones. Otherwise the new record replaces them whole, profile id included.
void ProfileModel::UpdatePreferences(const ProfilePreferencesPtr& dto) {
    if (!dto) {
        preferencesModel.reset();
    } else if (preferencesModel && preferencesModel->ProfileId() == Id()) {
        preferencesModel->UpdatePreferences(dto);
    } else {
        preferencesModel.emplace(*dto);
    }
}

void ProfileModel::CheckForGDPRRevoke() const {
    if (!IsLocalProfile() || !user || user->AuthType != LoginAuthType::GDPR) {
        return;
    }
    NorkaPlayerPrefs::p_Name.SetValue(User::GDPR_USERNAME_DISPLAY);
    // Each gets a new random value, so that nothing stored still names the account.
    NorkaPlayerPrefs::p_DrovelToken.SetValue(NewGuid());
    NorkaPlayerPrefs::p_PellumToken.SetValue(NewGuid());
    NorkaPlayerPrefs::p_LegacyToken.SetValue(NewGuid());
    NorkaPlayerPrefs::p_ProfileId.SetValue(NewGuid());
    NorkaPlayerPrefs::norkaUserId.SetValue(NewGuid());
    NorkaPlayerPrefs::p_DrovelProfileId.SetValue(NewGuid());
    NorkaPlayerPrefs::p_DrovelRefreshToken.SetValue(NewGuid());
    PlayerPrefs::Save();
    // Nor do the live events go on arriving for it.
    if (const auto socket = WebSocketManager::Instance()) {
        socket->Disconnect();
    }
}

void ProfileModel::Follow(const QString& id) {
    if (Following.Find(id)) {
        return;
    }
    Following.Set(id, {});
    ++FollowingCount;
    IgnoredUsers.Remove(id);
}

void ProfileModel::Unfollow(const QString& id) {
    if (!Following.Remove(id)) {
        VELog::LogError("UNFOLLOWING A USER NOT IN FOLLOWING LIST");
        return;
    }
    --FollowingCount;
}

// Each count falls only if its list held the id. With 10 followed and 7 followers, blocking
// someone in both lists gives 9 and 6, and a second call changes nothing. RemoveIgnoredUser does
// not bring the follows back.
void ProfileModel::AddIgnoredUser(const QString& id) {
    if (!IgnoredUsers.Find(id)) {
        IgnoredUsers.Set(id, {});
    }
    if (Following.Remove(id)) {
        --FollowingCount;
    }
    if (Followers.Remove(id)) {
        --FollowerCount;
    }
}

void ProfileModel::RemoveIgnoredUser(const QString& id) {
    IgnoredUsers.Remove(id);
}

QString ProfileModel::AvatarId() const {
    return data && data->CustomizationData ? data->CustomizationData->AvatarId : QString("");
}

void ProfileModel::SetStatusPreference(const QString& preference) {
    if (!data || data->StatusPreference.isEmpty()) {
        return;
    }
    // The record is const and may be shared through Data(), so a changed copy takes its place.
    // Whoever holds the old pointer goes on seeing the old preference.
    auto changed = std::make_shared<ProfileData>(*data);
    changed->StatusPreference = preference;
    data = std::move(changed);
}

// Compares ids, not pointers, so a separately fetched model of the signed-in user's profile counts
// as local too.
bool ProfileModel::IsLocalProfile() const {
    const auto manager = ProfileManager::Instance();
    return manager && manager->Current() && manager->Current()->Id() == Id();
}

bool ProfileModel::HasPreferences() const {
    // A model without a record has an empty id, which would equal an empty preferences id; the
    // emptiness check rules out that match.
    return preferencesModel && !preferencesModel->ProfileId().isEmpty() &&
           preferencesModel->ProfileId() == Id();
}

std::optional<Profile::PrivacyPreferences> ProfileModel::PrivacyPreferences() const {
    return preferencesModel ? preferencesModel->Privacy() : std::nullopt;
}

} // namespace Vexlin::Profile
