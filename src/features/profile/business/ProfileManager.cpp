/*
 * Holds the signed-in user's profile for each app, refreshes it from the server and announces
 * changes on the event bus; it also fetches other users' profiles and caches views of them. Fetch
 * methods ending in Data return the raw records, and their partners wrap these in ProfileModel.
 * Several fetches compare sessionsEnded or the profile id after their await, because a sign-out in
 * between runs Forget and makes the answer stale. Preferences that arrive before the profile wait
 * in currentPreferences until SetProfile applies them.
 */
#include "features/profile/business/ProfileManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/SessionPorts.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "features/profile/business/ProfileEvents.h"
#include "platform/crashes/CrashReporter.h"
#include "ui/design/components/InteractableSaffelAsset.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/choices/ButtonListWithImagePopup.h"
#include "ui/widgets/buttons/ButtonDepressedDetection.h"

namespace Vexlin::Profile {
namespace {

/// How long a refresh that must come waits before asking again, the first time and at most.
constexpr Seconds FirstRefreshRetry = 2s;
constexpr Seconds LastRefreshRetry = 30s;

constexpr quint32 ViewCacheSeconds = 300;
constexpr quint32 ViewCacheSize = 1;

ProfileService& Server() {
    return *ProfileService::Instance();
}

} // namespace

ProfileManager::ProfileManager()
    : social(std::make_unique<SocialManager>()),
      otherUserProfileViewCache(ViewCacheSeconds, ViewCacheSize, std::nullopt) {
    AuthorizationManager::SignedOut.Add(this, &ProfileManager::Forget);
}

ProfileManager::~ProfileManager() {
    // A retry loop may still be waiting when the manager goes; cancelling its token tells it to
    // stop.
    refreshing.Cancel();
}

ProfileModelPtr ProfileManager::Current() const {
    return profiles.value(GameConfig::App());
}

// The loaded profile's id wins; the field serves while there is no profile or its id is empty.
QString ProfileManager::ProfileId() const {
    const ProfileModelPtr current = Current();
    return current && !current->Id().isEmpty() ? current->Id() : profileId;
}

Task<bool> ProfileManager::StartupAsync() {
    // Each startup destroys the former social manager, so no pointer to it may be kept across this
    // call.
    social = std::make_unique<SocialManager>();
    if (Current()) {
        co_return true;
    }
    co_return co_await FetchBundleCurrentProfile();
}

// Raising sessionsEnded is what makes running fetches drop their answers: one that began at 2
// finds 3 after its await and stores nothing. The header event goes out last, so its listeners
// already find the old profile gone, and the empty view replaces the last user's.
void ProfileManager::Forget() {
    ++sessionsEnded;
    refreshing.Cancel();
    profiles.clear();
    profileId.clear();
    currentPreferences = nullptr;
    otherUserProfileViewCache.Clear();
    SetProfileHeader(ProfileViewModel());
}

Task<bool> ProfileManager::FetchBundleCurrentProfile() {
    const int session = sessionsEnded;
    const ProfileService::ProfilePtr record =
        co_await FetchProfileData(NorkaPlayerPrefs::p_DrovelProfileId.Value(), true);
    if (!record || session != sessionsEnded) {
        co_return false;
    }
    // The profile must be stored before the update is triggered, because TriggerProfileUpdate does
    // nothing without a current profile.
    SetProfile(GameConfig::App(), record);
    TriggerProfileUpdate(true);
    // A record without a user writes empty strings, so that the name and id of an earlier account
    // do not linger.
    NorkaPlayerPrefs::norkaUserId.SetValue(record->User ? record->User->UserId : QString());
    NorkaPlayerPrefs::p_Name.SetValue(record->User ? record->User->Username : QString());
    NorkaPlayerPrefs::p_ProfileId.SetValue(record->Id);
    if (const ProfileModelPtr current = Current()) {
        current->CheckForGDPRRevoke();
    }
    co_return true;
}

void ProfileManager::SetProfile(GameConfig::AppName app, const ProfileService::ProfilePtr& profileData) {
    VELog::Log(Format("Setting new profile for app={0} profileData={1}", app,
                      profileData ? profileData->Id : QString("null")));
    profiles.insert(app, std::make_shared<ProfileModel>(profileData));
    if (Current()) {
        UpdateCurrentPreferences(currentPreferences);
    }
}

// Applies the preferences to the current profile, or parks them until there is one. SetProfile
// passes currentPreferences itself, so dto can be a reference to that field: it is cleared only
// after UpdatePreferences has read it. It is also null when nothing was parked.
void ProfileManager::UpdateCurrentPreferences(const ProfilePreferencesPtr& dto) {
    const ProfileModelPtr current = Current();
    if (!current) {
        currentPreferences = dto;
        return;
    }
    current->UpdatePreferences(dto);
    currentPreferences = nullptr;
}

Task<bool> ProfileManager::GetPreferences() {
    const ProfileService::PreferencesResult result = co_await Server().GetPreferences();
    if (result.Success) {
        UpdateCurrentPreferences(result.Preferences);
    }
    co_return result.Success;
}

Task<bool> ProfileManager::SetPreferences(PrivacyPreferences privacy) {
    const ProfileService::PreferencesResult result = co_await Server().SetPreferences(privacy);
    // Unlike GetPreferences, this parks nothing: without a current profile the returned
    // preferences are dropped, though the call still reports success.
    if (result.Success && Current()) {
        Current()->UpdatePreferences(result.Preferences);
    }
    co_return result.Success;
}

// False means that there was no current profile, that the user signed out during the fetch, or
// that the fetch failed. Social data is fetched only when withSocial is set.
Task<bool> ProfileManager::RefreshCurrentProfile(bool triggerProfileUpdateEvent, bool withSocial,
                                                 bool pullAgainToUpdateCollectionScore) {
    const ProfileModelPtr current = Current();
    if (!current) {
        co_return false;
    }
    const int session = sessionsEnded;
    const ProfileService::ProfilePtr record = co_await FetchProfileData(current->Id(), withSocial);
    if (session != sessionsEnded) {
        co_return false;
    }
    if (record) {
        UpdateCurrentUserProfile(record, triggerProfileUpdateEvent, pullAgainToUpdateCollectionScore);
    }
    co_return record != nullptr;
}

// Ends when the profile has come or the retries give up, so awaiting it can take long. The id is
// read before the first fetch, so that the retries can tell whether the account changed since.
Task<> ProfileManager::RefreshCurrentProfileUntilItComes() {
    const CancellationToken token = refreshing.Renew();
    const QString id = ProfileId();
    if (id.isEmpty() || co_await RefreshCurrentProfile(true, false, false)) {
        co_return;
    }
    co_await AskAgainUntilItComes(id, token);
}

Task<bool> ProfileManager::RefreshCurrentProfileOrAskAgain() {
    const CancellationToken token = refreshing.Renew();
    const QString id = ProfileId();
    if (id.isEmpty()) {
        co_return false;
    }
    if (co_await RefreshCurrentProfile(true, false, false)) {
        co_return true;
    }
    // Not awaited: the caller hears false after the first miss, while the retries go on in the
    // background.
    AskAgainUntilItComes(id, token);
    co_return false;
}

// Waits 2, 4, 8 and 16 seconds, then 30 before each further try, with no limit on their number.
// Both parameters are taken by value because RefreshCurrentProfileOrAskAgain returns while this
// still runs.
Task<> ProfileManager::AskAgainUntilItComes(QString id, CancellationToken token) {
    // The first miss has been reported; the next tries are the app's own business.
    for (Seconds wait = FirstRefreshRetry;; wait = std::min(wait * 2, LastRefreshRetry)) {
        co_await Delay(wait, token);
        if (ProfileId() != id) {
            co_return;
        }
        // Asks the service directly, since FetchProfileData would raise an error popup and a crash
        // report at each miss.
        const ProfileService::ProfilePtr record = co_await Server().FetchProfile(id);
        // Checked again because the account may have changed during the request; the record would
        // then overwrite another user's profile.
        if (token.IsCancelled() || ProfileId() != id) {
            co_return;
        }
        if (record) {
            UpdateCurrentUserProfile(record, true, false);
            co_return;
        }
    }
}

void ProfileManager::UpdateCurrentUserProfile(ProfileService::ProfilePtr profileData,
                                              bool triggerProfileUpdateEvent,
                                              bool pullAgainToUpdateCollectionScore) {
    if (profileData && Current()) {
        // Updates the model in place, so whoever holds the current ProfileModelPtr sees the new
        // values, whereas SetProfile puts a new model in its place.
        Current()->Update(profileData);
        TriggerProfileUpdate(triggerProfileUpdateEvent);
    }
    // Both flags are needed for the second read. That read passes false for the last flag, so a
    // refresh asked to pull again fetches twice and then stops. It is not awaited, so this method
    // returns before the score is there.
    if (triggerProfileUpdateEvent && pullAgainToUpdateCollectionScore) {
        // The collection score arrives only with a second read, which checks the account again itself.
        RefreshCurrentProfile(true, false, false);
        return;
    }
    if (const ProfileModelPtr current = Current()) {
        current->CheckForGDPRRevoke();
    }
}

void ProfileManager::TriggerProfileUpdate(bool triggerProfileUpdateEvent) {
    if (!triggerProfileUpdateEvent || !Current()) {
        return;
    }
    auto updated = EventFactory::Create<ProfileHeaderUpdatedEvent>({ProfileViewModel(Current().get())});
    updated.shouldAnimate = true;
    GlobalEventDispatcher::Dispatcher().Dispatch(updated);
}

Task<bool> ProfileManager::FetchAssociatedProfiles() {
    const auto associated = co_await Server().FetchAssociatedProfiles(GameConfig::SupportedApps());
    if (!associated) {
        co_return false;
    }
    // The new table is built aside and moved in as a whole. Apart from the current app's profile,
    // an app that the answer leaves out loses its entry.
    QHash<GameConfig::AppName, ProfileModelPtr> found;
    for (auto entry = associated->cbegin(); entry != associated->cend(); ++entry) {
        found.insert(entry.key(),
                     std::make_shared<ProfileModel>(std::make_shared<const ProfileData>(entry.value())));
    }
    // Every feature reads the current profile; an answer without it must not take it away.
    if (!found.contains(GameConfig::App()) && Current()) {
        found.insert(GameConfig::App(), Current());
    }
    profiles = std::move(found);
    co_return true;
}

void ProfileManager::SetProfileStatusAsActive(const CancellationToken& token) {
    Server().SetProfileStatusAsActive(token);
}

// The test for an empty id matters after a sign-out: ProfileId() is then empty too, and an empty
// view would otherwise count as the user's own.
void ProfileManager::SetProfileHeader(const ProfileViewModel& profileViewModel) {
    // By id: every guest has the same name.
    const bool isOwn = !profileViewModel.Id.isEmpty() && profileViewModel.Id == ProfileId();
    auto shown =
        EventFactory::Create<ProfileHeaderUpdatedEvent>({isOwn ? ProfileViewModel::Own() : profileViewModel});
    shown.shouldAnimate = false;
    GlobalEventDispatcher::Dispatcher().Dispatch(shown);
}

void ProfileManager::SetProfileHeader(const QString& id) {
    ShowProfileHeader(id);
}

// Takes the id by value, since SetProfileHeader returns without waiting for it. When the fetch
// fails, the header gets a view made from a null model.
Task<> ProfileManager::ShowProfileHeader(QString id) {
    SetProfileHeader(co_await GetProfileWithId(id));
}

// The user's own profile is answered from the live one and not from the cache, so it cannot be out
// of date there.
std::optional<ProfileViewModel> ProfileManager::TryGetProfileWithIdFromCache(const QString& id) {
    if (id.isEmpty()) {
        return std::nullopt;
    }
    if (Current() && id == Current()->Id()) {
        return ProfileViewModel::Own();
    }
    return otherUserProfileViewCache.TryGetValue(id);
}

Task<ProfileViewModel> ProfileManager::GetProfileWithId(QString id) {
    if (std::optional<ProfileViewModel> cached = TryGetProfileWithIdFromCache(id)) {
        co_return *cached;
    }
    const ProfileModelPtr model = co_await FetchProfileWithStatus(id, true, false);
    const ProfileViewModel view(model.get());
    // A failed fetch still returns a view, but it is not cached, so the next call asks the server
    // again.
    if (model && !id.isEmpty()) {
        otherUserProfileViewCache.Add(id, view);
    }
    co_return view;
}

ProfileModelPtr ProfileManager::CreateProfile(const ProfileService::ProfilePtr& profileData) {
    return profileData ? std::make_shared<ProfileModel>(profileData) : nullptr;
}

// A missing answer gives an empty list, so callers cannot tell it from an answer without profiles.
// Each record is copied into its model and does not depend on the answer's lifetime.
QList<ProfileModelPtr>
ProfileManager::CreateProfileModelsFromData(const ProfileService::Profiles& profileData) {
    QList<ProfileModelPtr> models;
    if (!profileData) {
        return models;
    }
    for (const ProfileData& record : *profileData) {
        models.append(std::make_shared<ProfileModel>(std::make_shared<const ProfileData>(record)));
    }
    return models;
}

// A failure is logged, reported and, where a popup port is set, shown to the user here, so callers
// need only handle the null.
Task<ProfileService::ProfilePtr> ProfileManager::FetchProfileData(QString profileId, bool withSocial) {
    ProfileService::ProfilePtr record = withSocial ? co_await Server().FetchProfileWithSocial(profileId)
                                                   : co_await Server().FetchProfile(profileId);
    if (record) {
        co_return record;
    }
    VELog::LogError("Something went wrong when fetching profile");
    CrashReporter::Report(std::runtime_error("Something went wrong when fetching profile: "));
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup();
    }
    co_return nullptr;
}

Task<ProfileModelPtr> ProfileManager::FetchProfile(QString profileId, bool withSocial) {
    const ProfileModelPtr model = CreateProfile(co_await FetchProfileData(profileId, withSocial));
    // Refreshes a view that is already cached but adds none, whereas FetchProfileWithStatus adds
    // one.
    if (withSocial) {
        CacheView(model, true);
    }
    co_return model;
}

Task<ProfileService::ProfilePtr> ProfileManager::FetchProfileWithStatusData(QString profileId,
                                                                            bool withSocial) {
    return Server().FetchProfileWithStatus(profileId, withSocial);
}

Task<ProfileModelPtr> ProfileManager::FetchProfileWithStatus(QString profileId, bool withSocial,
                                                             bool updateLocalProfile) {
    const ProfileService::ProfilePtr record = co_await FetchProfileWithStatusData(profileId, withSocial);
    const ProfileModelPtr model = CreateProfile(record);
    if (!model) {
        co_return nullptr;
    }
    // GetProfileWithId serves cached views in place of a fetch with social data, so a record
    // fetched without it must not enter the cache.
    if (withSocial) {
        CacheView(model, false);
    }
    // The local profile takes the new record only if it is the same user's; another user's record
    // leaves it alone.
    if (updateLocalProfile && Current() && record->Id == Current()->Id()) {
        Current()->Update(record);
    }
    co_return model;
}

// With onlyIfCached set and only A cached, a list of A and B refreshes the view of A and leaves B
// out.
void ProfileManager::CacheView(const ProfileModelPtr& model, bool onlyIfCached) {
    if (!model || model->Id().isEmpty()) {
        return;
    }
    if (!onlyIfCached || otherUserProfileViewCache.ContainsKey(model->Id())) {
        otherUserProfileViewCache.Add(model->Id(), ProfileViewModel(model.get()));
    }
}

Task<ProfileService::Profiles> ProfileManager::FetchProfilesData(PagedRequest request) {
    return Server().FetchProfiles(request);
}

Task<QList<ProfileModelPtr>> ProfileManager::FetchProfiles(PagedRequest request) {
    co_return CreateProfileModelsFromData(co_await FetchProfilesData(request));
}

Task<ProfileService::Profiles>
ProfileManager::FetchProfilesWithStatusData(PagedRequest request, bool withRelationships, bool withSocial) {
    return Server().FetchProfilesWithStatus(request, withRelationships, withSocial);
}

Task<QList<ProfileModelPtr>>
ProfileManager::FetchProfilesWithStatus(PagedRequest request, bool withRelationships, bool withSocial) {
    co_return CreateProfileModelsFromData(
        co_await FetchProfilesWithStatusData(request, withRelationships, withSocial));
}

Task<ProfileService::Profiles>
ProfileManager::FetchProfilesWithSocialData(ProfileService::ProfilesSocialFollowingRequest request) {
    return Server().FetchProfilesWithSocial(request);
}

Task<QList<ProfileModelPtr>>
ProfileManager::FetchProfilesWithSocial(ProfileService::ProfilesSocialFollowingRequest request) {
    const QList<ProfileModelPtr> models =
        CreateProfileModelsFromData(co_await FetchProfilesWithSocialData(request));
    for (const ProfileModelPtr& model : models) {
        CacheView(model, true);
    }
    co_return models;
}

Task<QList<ProfileModelPtr>> ProfileManager::SearchProfiles(ProfileService::ProfileSearchRequest request) {
    co_return (co_await SearchProfilesWithCount(request)).first;
}

Task<std::pair<QList<ProfileModelPtr>, int>>
ProfileManager::SearchProfilesWithCount(ProfileService::ProfileSearchRequest request) {
    const auto found = co_await Server().SearchProfiles(request);
    // No answer becomes an empty list with a count of 0.
    if (!found) {
        co_return {};
    }
    co_return {CreateProfileModelsFromData(found->ProfileData), found->TotalCount};
}

Task<bool> ProfileManager::SetStatusPreference(QString preference) {
    const bool success = co_await Server().SetProfileStatusPreference(preference);
    // Tracked only after the server has accepted the change, so a refused one leaves no event.
    if (success) {
        AnalyticsManager::TrackEventMetadata("profile.online_status.changed",
                                             {{"online_status", preference}});
        AnalyticsManager::TrackEvent("profile.online_status.changed");
    }
    co_return success;
}

// Buttons can disappear with their screens, so dead references are dropped at each new arrival to
// keep the list from growing. A button that is already known is not added twice.
void ProfileManager::AddProfileHeaderCurrencyButton(const Ref<InteractableSaffelAsset>& button) {
    profileHeaderCurrencyButtons.removeIf([](const Ref<InteractableSaffelAsset>& known) { return !known; });
    if (button && !profileHeaderCurrencyButtons.contains(button)) {
        profileHeaderCurrencyButtons.append(button);
    }
}

void ProfileManager::ToggleProfileHeaderCurrencyButton(bool toggle) {
    for (const Ref<InteractableSaffelAsset>& button : profileHeaderCurrencyButtons) {
        // A button may have gone since the last one was added, which is when the list is cleaned.
        if (!button) {
            continue;
        }
        button->SetInteractable(toggle);
        if (const auto pressed = button->GetComponent<ButtonDepressedDetection>()) {
            pressed->SetShouldInvoke(toggle);
        }
    }
}

// The images, texts and descriptions belong together by position, and StartingIndex comes from
// StatusPreferenceOrder, so all four must keep the same order. Index 1, for example, selects the
// text for appearing away.
void ProfileManager::HandleOnlineStatusButtonClicked(const QList<QUrl>& statusPopupSprites,
                                                     OwnedCallback<int> cb) {
    ButtonListWithImageData chooser;
    chooser.StartingIndex = StatusPreferenceIndex();
    chooser.OnSave = std::move(cb);
    chooser.ButtonImages = statusPopupSprites;
    chooser.ButtonTexts = {
        I2Loc::Get("ProfileMenu/STATUS_ONLINE"), I2Loc::Get("ProfileMenu/STATUS_APPEAR_AWAY"),
        I2Loc::Get("ProfileMenu/STATUS_INVISIBLE"), I2Loc::Get("ProfileMenu/STATUS_FOLLOWING_ONLY")};
    // The empty entries hold the places of the first two choices; without them the description for
    // invisible would move up to index 0.
    chooser.ButtonDescriptions = {{},
                                  {},
                                  I2Loc::Get("ProfileMenu/STATUS_INVISIBLE_DESCRIPTION"),
                                  I2Loc::Get("ProfileMenu/STATUS_FOLLOWING_ONLY_DESCRIPTION")};
    PopupManager::Instance()->InstantiateButtonListWithImagePopup(chooser);
}

// Gives -1 both without a profile and for a preference that is not in StatusPreferenceOrder, so
// the chooser must cope with no starting choice.
int ProfileManager::StatusPreferenceIndex() const {
    const ProfileModelPtr current = Current();
    return current ? static_cast<int>(StatusPreferenceOrder.indexOf(current->StatusPreference())) : -1;
}

} // namespace Vexlin::Profile
