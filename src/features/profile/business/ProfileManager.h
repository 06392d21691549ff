#pragma once

#include "core/caching/Cache.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/OwnedCallback.h"
#include "features/profile/business/ProfileViewModel.h"
#include "features/profile/business/SocialManager.h"
#include "features/profile/data/ProfileService.h"

namespace Vexlin {
class InteractableSaffelAsset;
} // namespace Vexlin

namespace Vexlin::Profile {

enum class OnlineStatus { Online, Away, Offline };

/// Owns the signed-in user's profile in each edition, and is how every feature reads it: `Current` and
/// `ProfileId` at the moment of use. It also fetches other users' profiles, and sets the user's status and
/// privacy preferences. When a user's session ends, all of it goes with that user.
class ProfileManager : public StartupSingleton<ProfileManager>, public IStartupSystemAsync {
public:
    // The user's choices of status.
    static constexpr auto STATUS_NORMAL = "normal";
    static constexpr auto STATUS_AWAY_ALWAYS = "away_always";
    static constexpr auto STATUS_OFFLINE_ALWAYS = "offline_always";
    static constexpr auto STATUS_FRIENDS_ONLY = "friends_only";
    // The statuses that others see.
    static constexpr auto STATUS_AWAY = "away";
    static constexpr auto STATUS_ONLINE = "online";
    static constexpr auto STATUS_OFFLINE = "offline";

    /// The rows of the status chooser.
    const QStringList StatusPreferenceOrder{STATUS_NORMAL, STATUS_AWAY_ALWAYS, STATUS_OFFLINE_ALWAYS,
                                            STATUS_FRIENDS_ONLY};
    /// Any other status shows as offline.
    const QHash<QString, OnlineStatus> OnlineStatusDictionary{{STATUS_AWAY, OnlineStatus::Away},
                                                              {STATUS_ONLINE, OnlineStatus::Online}};

    ProfileManager();
    ~ProfileManager() override;

    // The own profile

    /// Of the running edition; null before the user's profile has loaded.
    ProfileModelPtr Current() const;
    /// The same, from anywhere: also null before start-up has made the manager.
    static ProfileModelPtr CurrentProfile() { return Instance() ? Instance()->Current() : nullptr; }
    /// Empty without a current profile.
    QString ProfileId() const;
    bool HasProfileForApp(GameConfig::AppName appName) const { return profiles.contains(appName); }
    void SetProfileId(const QString& id) { profileId = id; }
    SocialManager& Social() const { return *social; }

    Task<bool> StartupAsync() override;
    /// Loads the stored user's own profile, with its social lists, and remembers who that is.
    Task<bool> FetchBundleCurrentProfile();
    void SetProfile(GameConfig::AppName app, const ProfileService::ProfilePtr& profileData);
    /// False, and nothing changes, when nothing came.
    Task<bool> RefreshCurrentProfile(bool triggerProfileUpdateEvent = true, bool withSocial = false,
                                     bool pullAgainToUpdateCollectionScore = false);
    /// Reads the own profile again, and goes on asking quietly, waiting longer each time, until it comes: for
    /// what the server changed without sending the profile back, such as the cards of opened packs, which
    /// must reach the count even when the first read meets maintenance or a lost answer. A later call takes
    /// the place of one still asking; another user's sign-in ends it.
    Task<> RefreshCurrentProfileUntilItComes();
    /// The same, for a caller that goes on after the first read: true when that read came. When it did not,
    /// the asking goes on quietly behind the caller, such as after an ad network credited the wallet.
    Task<bool> RefreshCurrentProfileOrAskAgain();
    /// Applies a profile that the server returned. With both flags it fetches once more, for the collection
    /// score that the server computes afterwards.
    void UpdateCurrentUserProfile(ProfileService::ProfilePtr profileData,
                                  bool triggerProfileUpdateEvent = true,
                                  bool pullAgainToUpdateCollectionScore = false);
    /// Tells the headers, which count the changes up.
    void TriggerProfileUpdate(bool triggerProfileUpdateEvent);
    /// Loads the account's profiles of every edition. Keeps the current one if the answer lacks it.
    Task<bool> FetchAssociatedProfiles();
    void SetProfileStatusAsActive(const CancellationToken& token = {});

    // The profile bar

    /// Shows that profile in the bar, or the own one for the own id.
    void SetProfileHeader(const ProfileViewModel& profileViewModel);
    void SetProfileHeader(const QString& id);

    /// The controls of the header and the bar that open the currency store, which the store switches off
    /// while it is open: the header shows one while the bar is out, the bar its own while it is hidden.
    void AddProfileHeaderCurrencyButton(const Ref<InteractableSaffelAsset>& button);
    void ToggleProfileHeaderCurrencyButton(bool toggle);

    // Other users

    /// The own view, or one stored within the last 300 seconds.
    std::optional<ProfileViewModel> TryGetProfileWithIdFromCache(const QString& id);
    Task<ProfileViewModel> GetProfileWithId(QString id);
    static ProfileModelPtr CreateProfile(const ProfileService::ProfilePtr& profileData);
    static QList<ProfileModelPtr> CreateProfileModelsFromData(const ProfileService::Profiles& profileData);

    /// Shows the server-error popup when nothing comes.
    Task<ProfileService::ProfilePtr> FetchProfileData(QString profileId, bool withSocial);
    Task<ProfileModelPtr> FetchProfile(QString profileId, bool withSocial);
    Task<ProfileService::ProfilePtr> FetchProfileWithStatusData(QString profileId, bool withSocial);
    Task<ProfileModelPtr> FetchProfileWithStatus(QString profileId, bool withSocial, bool updateLocalProfile);
    Task<ProfileService::Profiles> FetchProfilesData(PagedRequest request);
    Task<QList<ProfileModelPtr>> FetchProfiles(PagedRequest request);
    Task<ProfileService::Profiles> FetchProfilesWithStatusData(PagedRequest request, bool withRelationships,
                                                               bool withSocial);
    Task<QList<ProfileModelPtr>> FetchProfilesWithStatus(PagedRequest request, bool withRelationships,
                                                         bool withSocial);
    Task<ProfileService::Profiles>
    FetchProfilesWithSocialData(ProfileService::ProfilesSocialFollowingRequest request);
    Task<QList<ProfileModelPtr>>
    FetchProfilesWithSocial(ProfileService::ProfilesSocialFollowingRequest request);
    Task<QList<ProfileModelPtr>> SearchProfiles(ProfileService::ProfileSearchRequest request);
    Task<std::pair<QList<ProfileModelPtr>, int>>
    SearchProfilesWithCount(ProfileService::ProfileSearchRequest request);

    // Status and preferences

    /// The screens set the model's preference themselves, and put it back when this answers false.
    Task<bool> SetStatusPreference(QString preference);
    /// The chooser's row of the current preference; -1 for none of them.
    int StatusPreferenceIndex() const;
    /// Opens the status chooser, whose rows follow StatusPreferenceOrder with these pictures; `cb` gets the
    /// row chosen.
    void HandleOnlineStatusButtonClicked(const QList<QUrl>& statusPopupSprites, OwnedCallback<int> cb);
    Task<bool> GetPreferences();
    Task<bool> SetPreferences(PrivacyPreferences privacy);
    /// Gives the preferences to the current profile, or keeps them until there is one.
    void UpdateCurrentPreferences(const ProfilePreferencesPtr& dto);

private:
    /// Lets go of everything of the user whose session ended, and has the headers show nobody.
    void Forget();
    Task<> ShowProfileHeader(QString id);
    /// Asks for the profile of `id` again, waiting longer each time, until it comes, `token` is cancelled or
    /// another user signs in.
    Task<> AskAgainUntilItComes(QString id, CancellationToken token);
    void CacheView(const ProfileModelPtr& model, bool onlyIfCached);

    CancellationSource refreshing;
    /// Counts the sessions ended, so that an answer asked for in an earlier one is dropped.
    int sessionsEnded = 0;
    QList<Ref<InteractableSaffelAsset>> profileHeaderCurrencyButtons;
    QHash<GameConfig::AppName, ProfileModelPtr> profiles;
    QString profileId;
    ProfilePreferencesPtr currentPreferences;
    std::unique_ptr<SocialManager> social;
    Cache<QString, ProfileViewModel> otherUserProfileViewCache;
};

} // namespace Vexlin::Profile
