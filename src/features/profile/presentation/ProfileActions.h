#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "engine/tasks/Task.h"
#include "features/profile/business/ProfileViewModel.h"

#include <optional>

namespace Vexlin::Profile {

/// What every design of the profile page does alike for the collector it shows: open their collection,
/// their curated collections or a trade with them, show the collection-score sheet, and follow them.
struct ProfileActions {
    /// The collector's cards; the profile bar shows them meanwhile.
    static void OpenCollection(const ProfileViewModel& profile);
    static void OpenCuratedCollections(const ProfileViewModel& profile);
    /// A new trade with the collector, from what their profile shows; nothing while trading is locked, which
    /// says so, or without a collector.
    static void OpenTradeWith(const std::optional<ProfileViewModel>& profile);
    /// The seasons screen while the seasons are on; the press is counted either way.
    static void OpenOverallXP();
    /// The score's sheet with its rank among collectors; nothing when the ranks cannot be had.
    static Task<> ShowCollectionScoreSheet(double score, int cards);
    /// The follow or unfollow that a press on a collector asks for: past the guest gate, sent under the
    /// loading overlay with its analytics. Whether the user now follows them, when it went through.
    static Task<std::optional<bool>> ToggleFollow(QString profileId, bool following);
    /// A follow or unfollow that went through: the shown profile, the user's own lists, and the note.
    static void ApplyFollow(ProfileViewModel& profile, bool follow);
    /// The event, its metadata first when it has any.
    static void Track(const QString& event, const AnalyticsMetadata& metadata = {});
};

} // namespace Vexlin::Profile
