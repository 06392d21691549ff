#pragma once

#include "engine/objects/Component.h"
#include "features/profile/business/ProfileModel.h"

namespace Vexlin::Profile {

/// A list of collectors without the user among them, for scenes that show one from a list they hold.
class FilterFriendsController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Keeps the collectors other than the user; answers how many it keeps.
    int BuildFriendsList(const std::optional<QList<ProfileModelPtr>>& profData);
    ProfileModelPtr GetFanDataForIndex(int index) const { return filteredFriendsList.value(index); }

private:
    QList<ProfileModelPtr> friendsList;
    QList<ProfileModelPtr> filteredFriendsList;
};

} // namespace Vexlin::Profile
