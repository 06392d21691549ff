#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/announcements/data/AnnouncementRecords.h"

namespace Vexlin::Announcements {

/// The announcements that home shows, made on the device: those switched on and not dismissed, and the
/// page of each that the user has reached.
class AnnouncementManager : public StartupSingleton<AnnouncementManager>, public IStartupSystemAsync {
public:
    static constexpr auto APP_VERSION = "20.8.0";
    static constexpr auto RATE_AND_REVIEW_ID = "ANNOUNCEMENT.20.8.0";
    static constexpr auto EMAIL_OPT_IN_ID = "ANNOUNCEMENT.20.8.0.EmailOptIn";

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    /// None while `UI`/"Announcements" is off.
    QList<AnnouncementModelPtr> GetAnnouncements() const;
    void SaveAnnouncementState(const QString& id, int page);
    int GetAnnouncementState(const QString& id) const;
    void SaveAnnouncementDismissed(const QString& id, bool isDismissed);
    bool GetAnnouncementDismissed(const QString& id) const;
};

/// Makes the announcements of this version, fresh on every call.
class AnnouncementService {
public:
    static QList<AnnouncementModelPtr> FetchAnnouncements();
};

} // namespace Vexlin::Announcements
