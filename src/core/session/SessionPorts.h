#pragma once

#include "core/network/ResponseInfo.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

/// The popups that the session shows.
class ISessionPopups {
public:
    virtual ~ISessionPopups() = default;

    virtual void SetServerErrorPopupEnabled(bool isEnabled) = 0;
    virtual void ClearAllPopups() = 0;

    /// A popup with no buttons or callbacks of its own.
    virtual void ShowMessage(const QString& title, const QString& message) = 0;
    virtual void ShowNotice(const QString& message, const QString& confirmText,
                            std::function<void()> onConfirm) = 0;
    /// Whether popups are turned away now, as while the maintenance or the update screen shows.
    virtual bool RefusesPopups() const { return false; }

    /// The no-internet kind while there is no network, else the general kind.
    virtual void DisplayServerErrorPopup() = 0;
    virtual void DisplayServerErrorPopup(const Error& error) = 0;
    /// `description` is for the log.
    virtual void DisplayServerErrorPopup(const ResponseInfoBase& result, const QString& description) = 0;
};

/// What the session needs of the manager of the current profile.
class ISessionProfile {
public:
    virtual ~ISessionProfile() = default;

    /// Tells it whose profile to fetch later.
    virtual void SetCurrentProfileId(const QString& profileId) = 0;

    // Both answer whether they succeeded.
    virtual Task<bool> FetchBundleCurrentProfile() = 0;
    virtual Task<bool> GetPreferences() = 0;

    virtual void SetProfileStatusAsActive(const CancellationToken& token) = 0;
};

/// What the session calls in the layers above it. Each owner fills its port in; an empty one is left out.
struct SessionPorts {
    /// Set once the popup manager exists.
    static inline std::shared_ptr<ISessionPopups> Popups;
    static inline std::shared_ptr<ISessionProfile> Profile;

    /// Readies navigation, which opens the first-time pages when nobody is signed in.
    static inline std::function<void()> InitializeNavigation;
    static inline std::function<void()> OpenSignIn;

    // What goes with each report of activity or of focus.
    static inline std::function<Task<>()> AutoJoinProgressions;
    static inline std::function<Task<>()> AutoJoinCampaigns;
    static inline std::function<void(const CancellationToken&)> GenerateMissions;
};

} // namespace Vexlin
