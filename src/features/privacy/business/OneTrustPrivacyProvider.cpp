/*
 * Loads the consent service, turns its preference centre into popup texts and group rows, and
 * carries the user's choices to the service and the profile. Until Initialize has succeeded, both
 * popup calls end with false. Showing the popup empties cachedPreferences, CreatePrivacyGroups
 * fills it with the current consents, OnTogglePreference changes it, and
 * OnConfirmChoicesButtonClick reads the profile's two switches from it. In the other direction,
 * UpdatePrivacyPreferences brings the service into line with the choices stored in the profile.
 */
#include "features/privacy/business/OneTrustPrivacyProvider.h"

#include "core/config/ConfigManager.h"
#include "core/localization/StringTables.h"
#include "core/logging/VELog.h"
#include "engine/records/Json.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "features/privacy/business/PrivacyPorts.h"
#include "features/profile/business/ProfileManager.h"
#include "platform/consent/ConsentService.h"

namespace Vexlin::Privacy {
namespace {

using Profile::ProfileManager;

constexpr Seconds FirstSendDelay{3};
constexpr Seconds SendInterval{10};

// A missing profile manager and an empty profile id both give "NONE", so the service is not handed
// an empty identifier.
QString SubjectIdentifier() {
    const auto profiles = ProfileManager::Instance();
    const QString id = profiles ? profiles->ProfileId() : QString();
    return id.isEmpty() ? OneTrustPrivacyProvider::NO_IDENTIFIER_FOUND : id;
}

QString OneTrustSetting(const char* key, const char* fallback = "") {
    return ConfigManager::Get<QString>(ConfigSection::OneTrust, key, fallback);
}

/// The group's text under `key`, or "UNKNOWN".
QString KnownText(const Value& group, const char* key) {
    const Value& text = group[key];
    return text.IsText() ? text.ToString() : OneTrustPrivacyProvider::UNKNOWN_DATA_FIELD;
}

// False also for a value that is not a map. This tells an absent key from one that is present with
// an unexpected value.
bool HasKey(const Value& group, const char* key) {
    const ValueMap* map = group.AsMap();
    return map && map->Contains(key);
}

/// A present key whose value is false.
bool IsFalse(const Value& group, const char* key) {
    // An absent key or a value that cannot be read as a boolean does not count as false, so the
    // display switches tested with this are on unless plainly turned off.
    return HasKey(group, key) && !group[key].TryTo<bool>().value_or(true);
}

// A "Parent" that is absent, not text or empty marks a top-level group.
bool HasParent(const Value& group) {
    const Value& parent = group["Parent"];
    return parent.IsText() && !parent.ToString().isEmpty();
}

} // namespace

Task<bool> OneTrustPrivacyProvider::Initialize() {
    ConsentService& service = ConsentService::System();
    // After a successful load, a further call only renews the identifier, since the profile may
    // have arrived or changed in the meantime. A failed load leaves the flag off, so the next call
    // tries the whole load again.
    if (isInitialized) {
        service.SetDataSubjectIdentifier(SubjectIdentifier());
        co_return true;
    }
    StringMap<QString> parameters;
    parameters.Set("storageLocation", OneTrustSetting("storageLocation", DEFAULT_STORAGE_LOCATION));
    parameters.Set("domainIdentifier", OneTrustSetting("domainIdentifier"));
    parameters.Set("languageCode", StringTables::Instance()->CurrentLanguageCode());
    parameters.Set("apiVersion", OneTrustSetting("apiVersion", DEFAULT_API_VERSION));
    parameters.Set("identifier", SubjectIdentifier());
    // Set after the app's current language under the same key, so that a configured language wins.
    if (const QString language = OneTrustSetting("languageCodeOverride"); !language.isEmpty()) {
        parameters.Set("languageCode", language);
    }
    for (const char* overrideKey : {"countryCodeOverride", "regionCodeOverride"}) {
        if (const QString code = OneTrustSetting(overrideKey); !code.isEmpty()) {
            parameters.Set(code, code);
        }
    }
    const ConsentLoadResult loaded = co_await service.Load(parameters);
    if (!loaded.success) {
        VELog::LogError(
            Format("OneTrustPrivacyProvider.Initialize() SDK Failed to load exception={0}", loaded.error));
        isInitialized = false;
        co_return false;
    }
    VELog::Log("OneTrustPrivacyProvider.Initialize() SDK loaded successfully");
    isInitialized = true;
    // The service's own wish for the popup: TryShowPrivacyPopupAsync obeys it,
    // ForcePrivacyPopupAsync does not look at it.
    shouldShowPrivacyPopup = loaded.shouldShowBanner;
    // Must not be awaited: the routine loops without end, and Initialize would never finish.
    SendQueuedRecords();
    service.EventRaised.Add(this, [](const QString& name) {
        VELog::Log(Format("OneTrustPrivacyProvider.OneTrustEventHandler() event={0}", name));
    });
    co_return isInitialized;
}

// Sends first 3 seconds after the load, then waits 10 seconds after each send, so the sends start
// at about 3, 13 and 23 seconds.
Routine OneTrustPrivacyProvider::SendQueuedRecords() {
    co_await Delay(FirstSendDelay);
    while (true) {
        ConsentService::System().SendQueuedRecords();
        co_await Delay(SendInterval);
    }
}

Task<bool> OneTrustPrivacyProvider::TryShowPrivacyPopupAsync() {
    if (!isInitialized || !shouldShowPrivacyPopup) {
        return Task<bool>::Completed(false);
    }
    return ShowPrivacyPopupAsync(false);
}

Task<bool> OneTrustPrivacyProvider::ForcePrivacyPopupAsync(bool backButtonEnabled) {
    if (!isInitialized) {
        VELog::LogError(
            "OneTrustPrivacyProvider.ForcePrivacyPopup() Failed to force popup because OneTrust SDK is "
            "not initialized!");
        return Task<bool>::Completed(false);
    }
    return ShowPrivacyPopupAsync(backButtonEnabled);
}

Task<bool> OneTrustPrivacyProvider::ShowPrivacyPopupAsync(bool backButtonEnabled) {
    // Drops the consents left from an earlier showing; they come back as CreatePrivacyGroup builds
    // each row.
    cachedPreferences.clear();
    // With no popup connected nothing can be asked, which is reported as not answered.
    if (!PrivacyPorts::ShowPreferences) {
        co_return false;
    }
    co_return co_await PrivacyPorts::ShowPreferences(this, backButtonEnabled);
}

void OneTrustPrivacyProvider::OnAllowAllButtonClick() {
    ConsentService::System().AcceptAll();
    SetPrivacyPreferences(true, true);
}

void OneTrustPrivacyProvider::OnRejectAllButtonClick() {
    ConsentService::System().RejectAll();
    SetPrivacyPreferences(false, false);
}

// The toggles have already reached the service one by one through OnTogglePreference, so only the
// saving remains. A group that is not in the cache counts as refused: with APP02 on and no APP03
// listed, the profile gets tracking true and ads false.
void OneTrustPrivacyProvider::OnConfirmChoicesButtonClick() {
    ConsentService::System().SaveChanges();
    const auto consentOf = [this](const char* id) {
        const auto found = cachedPreferences.find(id);
        return found != cachedPreferences.end() && found->second;
    };
    SetPrivacyPreferences(consentOf(GROUP_ID_DATA_TRACKING), consentOf(GROUP_ID_PERSONALIZED_ADS));
}

void OneTrustPrivacyProvider::SetPrivacyPreferences(bool dataTracking, bool personalizedAds) {
    Profile::PrivacyPreferences privacy;
    privacy.DataTracking = dataTracking;
    privacy.PersonalizedAds = personalizedAds;
    // Joins the two constants into "1.0-6.26.0"; a configured apiVersion does not enter into it.
    privacy.Version = QString(DEFAULT_PRIVACY_VERSION) + "-" + DEFAULT_API_VERSION;
    if (const auto profiles = ProfileManager::Instance()) {
        profiles->SetPreferences(privacy);
    }
    // One remaining consent is enough to skip this call. It comes after the profile has been given
    // the new choices.
    if (!dataTracking && !personalizedAds && PrivacyPorts::ConsentWithdrawn) {
        PrivacyPorts::ConsentWithdrawn();
    }
}

// Parses the service's text at each call, so the getters follow the service at the price of a
// parse each. Empty or malformed data gives an empty value, from which callers get empty texts,
// false flags and a count of zero.
Value OneTrustPrivacyProvider::PreferenceCenter() const {
    const QString data = ConsentService::System().PreferenceCenterData();
    if (data.isEmpty()) {
        return {};
    }
    try {
        return ParseJson(data.toUtf8());
    } catch (const JsonError& error) {
        VELog::LogError(QString("The preference centre could not be read: ") + error.what());
        return {};
    }
}

QString OneTrustPrivacyProvider::Text(const char* key) const {
    // Kept in a local because the reference below points into it.
    const Value data = PreferenceCenter();
    const Value& text = data[key];
    return text.IsText() ? text.ToString() : QString();
}

bool OneTrustPrivacyProvider::Flag(const char* key) const {
    return PreferenceCenter()[key].TryTo<bool>().value_or(false);
}

// Keeps the first list that could be read and returns that one from then on. A missing list is not
// remembered, so a call made before the data is there does no lasting harm.
const ValueList& OneTrustPrivacyProvider::Groups() {
    if (!_groups) {
        const Value data = PreferenceCenter();
        const ValueList* list = data["groups"].AsList();
        if (!list) {
            static const ValueList none;
            return none;
        }
        _groups = *list;
    }
    return *_groups;
}

// Counts every listed group afresh, including sub-groups and those that ShowRow leaves out, so it
// can exceed the number of rows.
int OneTrustPrivacyProvider::GetGroupCount() const {
    const Value data = PreferenceCenter();
    const ValueList* list = data["groups"].AsList();
    return list ? static_cast<int>(list->size()) : 0;
}

// Works in two passes, top-level groups first, so that a sub-group finds its parent even when the
// service lists it earlier.
QList<IPrivacyProvider::PrivacyGroupPtr> OneTrustPrivacyProvider::CreatePrivacyGroups() {
    QList<PrivacyGroupPtr> result;
    const ValueList& groups = Groups();
    for (const Value& group : groups) {
        if (ShowRow(group) && group["isParent"].TryTo<bool>().value_or(false)) {
            result.append(CreatePrivacyGroup(group));
        }
    }
    for (const Value& group : groups) {
        if (!ShowRow(group) || group["isParent"].TryTo<bool>().value_or(false)) {
            continue;
        }
        // Built before a parent is looked for, so its consent enters cachedPreferences even if its
        // parent has no row and the sub-group is not shown.
        const PrivacyGroupPtr subGroup = CreatePrivacyGroup(group);
        // The search goes on after a match. The first match sets the sub-group's Parent; a later
        // one sees it set and adds a copy, because one shared object could point back to only one
        // parent.
        for (const PrivacyGroupPtr& parent : result) {
            if (!parent->Id.isNull() && parent->Id == subGroup->ParentId) {
                // A group listed under two parents is a row under each of them.
                parent->AddSubgroup(subGroup->Parent ? std::make_shared<PrivacyGroup>(*subGroup) : subGroup);
            }
        }
    }
    return result;
}

bool OneTrustPrivacyProvider::ShowRow(const Value& group) {
    if (HasParent(group) && IsFalse(group, "ShowSubgroup")) {
        return false;
    }
    // A cookie group is left out only when it lists its cookies and the list is empty.
    if (group["Type"].ToString() == "COOKIE") {
        // A list that is absent, unlike an empty one, keeps the group visible.
        const ValueList* cookies = group["FirstPartyCookies"].AsList();
        return !cookies || !cookies->isEmpty();
    }
    return true;
}

// Only a sub-group can lose its toggle; a top-level group keeps it whatever the key says.
bool OneTrustPrivacyProvider::ShouldShowToggle(const Value& group) {
    return !(HasParent(group) && IsFalse(group, "parentShowSubgroupToggle"));
}

QString OneTrustPrivacyProvider::GetDescription(const Value& group) {
    if (IsFalse(group, "showDescription")) {
        return {};
    }
    const Value& description = group["GroupDescription"];
    return description.IsText() ? description.ToString() : QString();
}

// Besides building the row, records its consent in cachedPreferences, so that confirming without
// touching a toggle keeps what was shown.
IPrivacyProvider::PrivacyGroupPtr OneTrustPrivacyProvider::CreatePrivacyGroup(const Value& group) {
    auto created = std::make_shared<PrivacyGroup>();
    created->Id = KnownText(group, "CustomGroupId");
    created->Name = KnownText(group, "GroupName");
    // A missing status becomes "UNKNOWN", which matches none of the states compared with, so the
    // group is neither always active nor active by status.
    const QString status = KnownText(group, "Status");
    created->ParentId = group["Parent"].IsText() ? group["Parent"].ToString() : QString("");
    created->Description = GetDescription(group);
    created->IsAlwaysActive = status.toLower() == "always active";
    created->IsConsentActive = GetIsConsentActive(status, created->Id);
    created->ShouldShowToggle = ShouldShowToggle(group);
    cachedPreferences[created->Id] = created->IsConsentActive;
    return created;
}

// A recorded answer outranks the listed status, which counts only when the record is negative. So
// 0 gives false even for "active", while -1 with "Inactive LandingPage" gives true.
bool OneTrustPrivacyProvider::GetIsConsentActive(const QString& status, const QString& id) const {
    const int recorded = ConsentService::System().ConsentStatus(id);
    if (recorded >= 0) {
        return recorded > 0;
    }
    const QString lowered = status.toLower();
    return lowered == "active" || lowered == "inactive landingpage";
}

// Both updates are needed: the cache feeds the profile's switches on confirmation, the service
// keeps its own record. Nothing is saved here.
void OneTrustPrivacyProvider::OnTogglePreference(bool active, const PrivacyGroup& group) {
    cachedPreferences[group.Id] = active;
    ConsentService::System().UpdateConsent(group.Id, active);
}

void OneTrustPrivacyProvider::UpdatePrivacyPreferences(
    const std::optional<Profile::PrivacyPreferences>& privacy) {
    ConsentService& service = ConsentService::System();
    if (!privacy) {
        service.UpdateConsent(GROUP_ID_DATA_TRACKING, false);
        service.UpdateConsent(GROUP_ID_PERSONALIZED_ADS, false);
        service.SaveChanges();
        return;
    }
    // No recorded answer is negative and so reads as withheld. With 1 and -1 recorded and true and
    // false stored, the two sides agree and nothing is written.
    const bool tracking = service.ConsentStatus(GROUP_ID_DATA_TRACKING) > 0;
    const bool ads = service.ConsentStatus(GROUP_ID_PERSONALIZED_ADS) > 0;
    if (tracking == privacy->DataTracking && ads == privacy->PersonalizedAds) {
        return;
    }
    service.UpdateConsent(GROUP_ID_DATA_TRACKING, privacy->DataTracking);
    service.UpdateConsent(GROUP_ID_PERSONALIZED_ADS, privacy->PersonalizedAds);
    service.SaveChanges();
}

} // namespace Vexlin::Privacy
