/*
 * Reads status strings in two ways: StatusLook picks the wording and dot for a preference, and the
 * indicator turns a status into which of its two images is active.
 */
#include "features/profile/presentation/ProfileStatusIndicator.h"

namespace Vexlin::Profile {

StatusLook StatusLook::Of(const QString& preference) {
    if (preference == ProfileManager::STATUS_AWAY_ALWAYS) {
        return {"ProfileMenu/STATUS_AWAY", ProfileManager::STATUS_AWAY};
    }
    if (preference == ProfileManager::STATUS_OFFLINE_ALWAYS) {
        return {"ProfileMenu/STATUS_OFFLINE", ProfileManager::STATUS_OFFLINE};
    }
    // This preference changes the text alone; the dot stays online.
    if (preference == ProfileManager::STATUS_FRIENDS_ONLY) {
        return {"ProfileMenu/STATUS_FOLLOWING_ONLY", ProfileManager::STATUS_ONLINE};
    }
    // Any other preference, an empty one included, reads as online.
    return {"ProfileMenu/STATUS_ONLINE", ProfileManager::STATUS_ONLINE};
}

OnlineStatus ProfileStatusIndicator::InitStatus(const QString& status) {
    // The returned Offline does not describe the images here, since they keep their earlier state.
    if (status.isEmpty()) {
        return OnlineStatus::Offline;
    }
    const auto manager = ProfileManager::Instance();
    // A missing manager gives Offline, which does hide both images.
    const OnlineStatus value = manager ? manager->OnlineStatusDictionary.value(status, OnlineStatus::Offline)
                                       : OnlineStatus::Offline;
    InitStatus(value);
    return value;
}

void ProfileStatusIndicator::InitStatus(OnlineStatus status) {
    onlineImage->SetActive(status == OnlineStatus::Online);
    awayImage->SetActive(status == OnlineStatus::Away);
    SetShown(status != OnlineStatus::Offline);
}

} // namespace Vexlin::Profile
