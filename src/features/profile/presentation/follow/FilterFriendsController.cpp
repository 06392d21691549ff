/*
 * Keeps a copy of a list of collectors with the signed-in user taken out, matched by user name.
 */
#include "features/profile/presentation/follow/FilterFriendsController.h"

#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Profile {

int FilterFriendsController::BuildFriendsList(const std::optional<QList<ProfileModelPtr>>& profData) {
    // No data is not an empty list: the previous lists stay, and their size is returned.
    if (!profData) {
        return static_cast<int>(friendsList.size());
    }
    const ProfileModelPtr current = ProfileManager::CurrentProfile();
    const QString ownName = current ? current->Username() : QString();
    QList<ProfileModelPtr> others = *profData;
    others.removeIf(
        [&](const ProfileModelPtr& profile) { return profile && profile->Username() == ownName; });
    friendsList = others;
    filteredFriendsList = others;
    return static_cast<int>(friendsList.size());
}

} // namespace Vexlin::Profile
