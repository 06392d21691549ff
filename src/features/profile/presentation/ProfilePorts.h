#pragma once

#include "core/network/records/PagedRequest.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/profile/business/ProfileModel.h"
#include "features/profile/business/ProfileViewModel.h"
#include "features/profile/data/TradePartnerData.h"

#include <functional>
#include <optional>

namespace Vexlin::Profile {

/// How the collector timeline answered: its result code by name ("SUCCESS", "CANCELLED", "UNKNOWN_ERROR"
/// or another), and its message.
struct TimelineAnswer {
    QString Code;
    QString Message;
    /// The muted collectors among those asked about; none when the answer carried none.
    std::optional<QStringList> MutedIds;
};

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
    /// Which of these collectors the user has muted on the collector timeline.
    static inline std::function<Task<TimelineAnswer>(QStringList profileIds, CancellationToken token)>
        GetMutedUsers;
    /// Mutes or unmutes these collectors' timelines.
    static inline std::function<Task<TimelineAnswer>(QStringList profileIds, bool mute)> MuteUsers;
    /// Opens another collector's curated collections.
    static inline std::function<void(const ProfileViewModel& profile)> OpenUserCuratedCollections;
    /// Opens a new trade with another collector, built from what their profile shows.
    static inline std::function<void(const ProfileModelPtr& partner)> OpenTradeWith;
};

} // namespace Vexlin::Profile
