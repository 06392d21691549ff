#pragma once

#include "core/network/records/PagedRequest.h"
#include "engine/tasks/Task.h"
#include "features/profile/business/ProfileViewModel.h"
#include "features/profile/data/TradePartnerData.h"

#include <functional>
#include <optional>

namespace Vexlin::Profile {

/// The two lists of another collector's cards.
enum class ListSectionType { Tradelist, Wishlist };

/// What the profile screens and user lists ask of features built above them. Each owner fills its port in
/// from `app/wiring`; while a port is empty, what leads to it does nothing.
struct ProfilePorts {
    /// One page of the collectors who can trade a card. `request` carries its page, its sorts and the filters
    /// "to_collectible_id", "following" and "user_name". Nothing when no listing came.
    static inline std::function<Task<std::optional<QList<TradePartnerData>>>(PagedRequest request)>
        GetPartnerListings;
    /// Opens another collector's card lists, on a section or on the lists' own first.
    static inline std::function<void(const ProfileViewModel& profile, std::optional<ListSectionType> section)>
        OpenCardList;
};

} // namespace Vexlin::Profile
