/*
 * Holds what must last between loading the consent service and the user's answer: whether the load
 * succeeded, whether the service wants the popup, the consent of each group, and the group list
 * once it has been read. Texts and button flags are not kept but looked up at each call, so they
 * can change while the group list stays as first read.
 */
#pragma once

#include "engine/objects/Component.h"
#include "engine/records/Value.h"
#include "features/privacy/business/IPrivacyProvider.h"

#include <map>

namespace Vexlin::Privacy {

/// The consent service's provider. The popup's texts, buttons and groups come from the service's preference
/// centre; the user's choices go to the service and, as two switches, to the profile on the server.
class OneTrustPrivacyProvider : public Component, public IPrivacyProvider {
    Q_OBJECT
    QML_ELEMENT

public:
    // Used when the configuration has no storageLocation.
    static constexpr auto DEFAULT_STORAGE_LOCATION = "https://consent.vexlin.test";
    static constexpr auto DEFAULT_API_VERSION = "6.26.0";
    static constexpr auto DEFAULT_PRIVACY_VERSION = "1.0";
    // Sent as the subject identifier while no profile id is known.
    static constexpr auto NO_IDENTIFIER_FOUND = "NONE";
    // Stands in for a missing group id, name or status. Groups without an id therefore share one
    // entry in cachedPreferences.
    static constexpr auto UNKNOWN_DATA_FIELD = "UNKNOWN";
    // The two groups mirrored in the profile. These ids must equal the CustomGroupId values in the
    // preference centre, or confirming stores both choices as refused.
    static constexpr auto GROUP_ID_DATA_TRACKING = "APP02";
    static constexpr auto GROUP_ID_PERSONALIZED_ADS = "APP03";
    static constexpr auto PopupTemplate = "PrivacyPopupTemplate";

    using Component::Component;

    Task<bool> Initialize() override;
    bool IsInitialized() const override { return isInitialized; }
    Task<bool> TryShowPrivacyPopupAsync() override;
    Task<bool> ForcePrivacyPopupAsync(bool backButtonEnabled) override;
    bool ShowCloseButton() const override { return false; }
    QString GetHeaderText() const override { return Text("titleText"); }
    QString GetBodyText() const override { return Text("descriptionText"); }
    bool ShowAllowAllButton() const override { return Flag("acceptAllButtonShow"); }
    QString GetAllowAllText() const override { return Text("acceptAllButtonText"); }
    void OnAllowAllButtonClick() override;
    bool ShowRejectAllButton() const override { return Flag("rejectAllButtonShow"); }
    QString GetRejectAllText() const override { return Text("rejectAllButtonText"); }
    void OnRejectAllButtonClick() override;
    QString GetConfirmChoicesText() const override { return Text("savePreferencesButtonText"); }
    void OnConfirmChoicesButtonClick() override;
    QString GetGroupTitleText() const override { return Text("purposeListTitleText"); }
    int GetGroupCount() const override;
    // Must run for each showing before the choices are confirmed, since it refills the cache that
    // confirming reads.
    QList<PrivacyGroupPtr> CreatePrivacyGroups() override;
    void OnTogglePreference(bool active, const PrivacyGroup& group) override;
    void UpdatePrivacyPreferences(const std::optional<Profile::PrivacyPreferences>& privacy) override;

    /// The consent that the popup shows for each group, as the user changes it.
    const std::map<QString, bool>& CachedPreferences() const { return cachedPreferences; }

private:
    /// The preference centre, read afresh; an empty map before a load.
    Value PreferenceCenter() const;
    QString Text(const char* key) const;
    bool Flag(const char* key) const;
    // Not const, because the first successful read fills _groups.
    const ValueList& Groups();

    static bool ShowRow(const Value& group);
    static bool ShouldShowToggle(const Value& group);
    static QString GetDescription(const Value& group);
    PrivacyGroupPtr CreatePrivacyGroup(const Value& group);
    bool GetIsConsentActive(const QString& status, const QString& id) const;

    Task<bool> ShowPrivacyPopupAsync(bool backButtonEnabled);
    void SetPrivacyPreferences(bool dataTracking, bool personalizedAds);
    Routine SendQueuedRecords();

    bool isInitialized = false;
    bool shouldShowPrivacyPopup = false;
    // Keyed by group id; emptied whenever the popup is about to be shown.
    std::map<QString, bool> cachedPreferences;
    // Absent until a group list has been read; an empty list counts as read.
    std::optional<ValueList> _groups;
};

} // namespace Vexlin::Privacy
