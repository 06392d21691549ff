#pragma once

#include "core/prefs/AppSettings.h"
#include "features/profile/business/ProfileModel.h"
#include "features/profile/business/ProfileViewModel.h"
#include "ui/popups/PopupCallback.h"

#include <QStringList>

#include <optional>

namespace Vexlin::Profile {

/// The user lists: whom a profile follows, its followers, whom the user blocks, a search for collectors to
/// follow, the likers of a post or collection, and two searches for a trade partner.
using Vexlin::ListType;

/// What the user-list screen opens on. A list that picks a user carries `OnSelected`, and `OnCancel` for
/// when the user leaves without one.
struct ProfileFollowInitializationData {
    ProfileFollowInitializationData(std::optional<ProfileViewModel> profile, ListType listType,
                                    std::optional<QStringList> profilesToShow = std::nullopt,
                                    QString tradeCollectibleId = {},
                                    OwnedCallback<ProfileModelPtr> onSelected = {},
                                    OwnedCallback<> onCancel = {})
        : DisplayListType(listType), Profile(std::move(profile)), ProfilesToShow(std::move(profilesToShow)),
          TradeCollectibleId(std::move(tradeCollectibleId)), OnSelected(std::move(onSelected)),
          OnCancel(std::move(onCancel)) {}

    ListType DisplayListType = ListType::Following;
    /// The profile whose list is shown; the user's own for the blocked, liker and partner lists.
    std::optional<ProfileViewModel> Profile;
    /// A fixed set of collectors, such as the likers of a post.
    std::optional<QStringList> ProfilesToShow;
    /// The wanted card, when a trade partner is searched.
    QString TradeCollectibleId;
    OwnedCallback<ProfileModelPtr> OnSelected;
    OwnedCallback<> OnCancel;
    /// Read by the older list screen only.
    bool FollowingModeToggleBlock = false;
    bool HeaderBlock = true;
};

using ProfileFollowInitializationDataPtr = std::shared_ptr<const ProfileFollowInitializationData>;

} // namespace Vexlin::Profile
