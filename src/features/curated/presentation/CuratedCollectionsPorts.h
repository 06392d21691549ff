#pragma once

#include "features/profile/business/ProfileViewModel.h"

#include <QStringList>

#include <functional>

namespace Vexlin::Curated {

/// What the curated collection screens ask of other features, wired in the app.
struct CuratedCollectionsPorts {
    /// The list of who liked a collection of `owner`'s; while it is empty, like counters take no taps.
    static inline std::function<void(const Profile::ProfileViewModel& owner, const QStringList& likerIds)>
        OpenLikers;
};

} // namespace Vexlin::Curated
