#pragma once

#include "core/legacy/FanData.h"
#include "core/network/caches/ServiceCache.h"

namespace Vexlin {

/// A cache by name whose values, once there, serve for the whole run.
template <class TData>
class LastingCache : public ServiceCache<TData, QString> {
public:
    bool IsDirty(const QString& key) const override { return !this->HasData(key); }
};

using TeamColorCache = LastingCache<Color>;
using FavoriteTeamColorCache = LastingCache<Color>;
using FanCache = LastingCache<std::shared_ptr<FanData>>;

struct DailyLoginData {
    int coins = 0;
    int experience = 0;
    QString rewardMessage;
    QString streakMessage;

    bool operator==(const DailyLoginData&) const = default;
};

/// The signed-in fan's reward for today's visit.
class DailyLoginCache : public ServiceCache<std::optional<DailyLoginData>> {
public:
    bool IsDirty() const override { return !HasData(); }
};

} // namespace Vexlin
