#pragma once

#include "engine/tasks/Task.h"
#include "features/profile/data/ProfileData.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Vexlin::Privacy {

/// A consent-management service as the privacy popup and the privacy manager see it: its texts, its
/// consent groups, and what the user's choices do.
class IPrivacyProvider {
public:
    /// One consent group, as a row of the popup.
    struct PrivacyGroup {
        QString Id;
        /// Empty for a top-level group.
        QString ParentId;
        QString Name;
        QString Description;
        /// Consent that the user cannot withdraw.
        bool IsAlwaysActive = false;
        bool IsConsentActive = false;
        bool ShouldShowToggle = true;
        /// The group this one was added to; null for a top-level group.
        PrivacyGroup* Parent = nullptr;
        /// Absent until the first sub-group is added.
        std::optional<QList<std::shared_ptr<PrivacyGroup>>> SubGroups;

        bool IsParent() const { return Parent == nullptr; }
        /// A null sub-group is refused with an error.
        void AddSubgroup(const std::shared_ptr<PrivacyGroup>& subGroup);
    };
    using PrivacyGroupPtr = std::shared_ptr<PrivacyGroup>;

    virtual ~IPrivacyProvider() = default;

    virtual Task<bool> Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Shows the popup when the service asks for it. True once it was shown and answered.
    virtual Task<bool> TryShowPrivacyPopupAsync() = 0;
    /// Shows the popup whatever the service says.
    virtual Task<bool> ForcePrivacyPopupAsync(bool backButtonEnabled) = 0;
    virtual bool ShowCloseButton() const = 0;
    virtual QString GetHeaderText() const = 0;
    virtual QString GetBodyText() const = 0;
    virtual bool ShowAllowAllButton() const = 0;
    virtual QString GetAllowAllText() const = 0;
    virtual void OnAllowAllButtonClick() = 0;
    virtual bool ShowRejectAllButton() const = 0;
    virtual QString GetRejectAllText() const = 0;
    virtual void OnRejectAllButtonClick() = 0;
    virtual QString GetConfirmChoicesText() const = 0;
    virtual void OnConfirmChoicesButtonClick() = 0;
    virtual QString GetGroupTitleText() const = 0;
    virtual int GetGroupCount() const = 0;
    /// The top-level groups, each with its sub-groups.
    virtual QList<PrivacyGroupPtr> CreatePrivacyGroups() = 0;
    virtual void OnTogglePreference(bool active, const PrivacyGroup& group) = 0;
    /// Takes the choices stored with the profile into the service; none withholds both.
    virtual void UpdatePrivacyPreferences(const std::optional<Profile::PrivacyPreferences>& privacy) = 0;
};

} // namespace Vexlin::Privacy
