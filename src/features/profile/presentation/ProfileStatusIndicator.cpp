#include "features/profile/presentation/ProfileStatusIndicator.h"

namespace Vexlin::Profile {

OnlineStatus ProfileStatusIndicator::InitStatus(const QString& status) {
    if (status.isEmpty()) {
        return OnlineStatus::Offline;
    }
    const auto manager = ProfileManager::Instance();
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
