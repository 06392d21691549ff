#pragma once

#include "core/network/caches/ServiceCache.h"
#include "engine/time/Clock.h"

namespace Vexlin {

/// A ServiceCache whose values also turn dirty with age.
template <class TData, class TKey = void>
class TimedServiceCache : public ServiceCache<TData, TKey> {
public:
    virtual float ExpirationTimeInSeconds() const = 0;

    void SetData(const TKey& key, const TData& value) override {
        ServiceCache<TData, TKey>::SetData(key, value);
        lastUpdates.insert(key, Clock::UtcNow());
    }

    bool IsDirty(const TKey& key) const override {
        return ServiceCache<TData, TKey>::IsDirty(key) || !lastUpdates.contains(key) ||
               (Clock::UtcNow() - lastUpdates.value(key)).TotalSeconds() >= ExpirationTimeInSeconds();
    }

private:
    QHash<TKey, DateTime> lastUpdates;
};

template <class TData>
class TimedServiceCache<TData, void> : public ServiceCache<TData> {
public:
    virtual float ExpirationTimeInSeconds() const = 0;

    void SetData(const TData& value) override {
        ServiceCache<TData>::SetData(value);
        lastUpdate = Clock::UtcNow();
    }

    bool IsDirty() const override {
        return ServiceCache<TData>::IsDirty() ||
               (Clock::UtcNow() - lastUpdate).TotalSeconds() >= ExpirationTimeInSeconds();
    }

private:
    DateTime lastUpdate = DateTime::MinValue();
};

} // namespace Vexlin
