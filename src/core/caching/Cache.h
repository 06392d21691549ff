#pragma once

#include "engine/time/Clock.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <concepts>
#include <list>
#include <optional>
#include <utility>

namespace Vexlin {

/// The general memory cache of server records: entries may expire, and their number may be bounded. A full
/// cache drops expired entries first, then the least recently used. Look-ups take a margin in seconds, so
/// that a caller can ask for an entry that will stay valid for a while.
template <class TKey, class TValue>
class Cache {
public:
    using Limit = std::optional<quint32>;

    /// `maxCountDelta` lets the cache overshoot its bound, so that it trims in batches.
    Cache(Limit expireInterval, Limit bound, Limit boundDelta)
        : expirationInterval(expireInterval), maxCount(bound), maxCountDelta(boundDelta) {}

    Cache(const Cache&) = delete;
    Cache(Cache&&) = default;

    Limit ExpirationInterval() const { return expirationInterval; }
    void SetExpirationInterval(Limit seconds) { expirationInterval = seconds; }
    Limit MaxCountDelta() const { return maxCountDelta; }
    void SetMaxCountDelta(Limit delta) { maxCountDelta = delta; }
    Limit MaxCount() const { return maxCount; }

    void SetMaxCount(Limit bound) {
        maxCount = bound;
        MakeRoom();
    }

    /// Expired entries count until they are trimmed.
    int Count() const { return static_cast<int>(usage.size()); }

    bool ContainsKey(const TKey& key, quint32 minimumRemainingExpiration = 0) const {
        const auto found = entries.constFind(key);
        return found != entries.cend() && !WillBeExpiredIn(**found, minimumRemainingExpiration);
    }

    template <std::predicate<const TKey&> Predicate>
    bool ContainsKey(Predicate matches, quint32 minimumRemainingExpiration = 0) const {
        return std::ranges::any_of(usage, [&](const Info& info) {
            return matches(info.key) && !WillBeExpiredIn(info, minimumRemainingExpiration);
        });
    }

    /// Marks the entry as used.
    std::optional<TValue> TryGetValue(const TKey& key, quint32 minimumRemainingExpiration = 0) {
        if (!MarkUsUsed(key, minimumRemainingExpiration)) {
            return std::nullopt;
        }
        return usage.back().value;
    }

    /// Only the first entry whose key matches is considered.
    template <std::predicate<const TKey&> Predicate>
    std::optional<TValue> TryGetValue(Predicate matches, quint32 minimumRemainingExpiration = 0) {
        const auto found = std::ranges::find_if(usage, matches, &Info::key);
        return found == usage.end() ? std::nullopt : TryGetValue(found->key, minimumRemainingExpiration);
    }

    /// As TryGetValue, with the empty value for a missing or expired entry.
    TValue Get(const TKey& key) { return TryGetValue(key).value_or(TValue{}); }

    /// Adds or replaces, and marks the entry as used.
    void Add(const TKey& key, TValue value) { Touch(Store(key, std::move(value))); }
    /// Adds or replaces without marking, so that a new entry is the first to go.
    void Set(const TKey& key, TValue value) { Store(key, std::move(value)); }

    bool MarkUsUsed(const TKey& key, quint32 minimumRemainingExpiration = 0) {
        if (!ContainsKey(key, minimumRemainingExpiration)) {
            return false;
        }
        Touch(entries.value(key));
        return true;
    }

    void Remove(const TKey& key) {
        if (entries.contains(key)) {
            Erase(entries.value(key));
        }
    }

    /// Returns how many entries there were.
    int Clear() {
        entries.clear();
        return static_cast<int>(std::exchange(usage, {}).size());
    }

    /// Drops a share (0.5 is half) of the entries, sparing those used within the margin. Returns how many
    /// went.
    int Clear(float percentageToClear, quint32 minimumRemainingExpiration = 0) {
        const auto share = static_cast<int>(std::clamp(percentageToClear, 0.0F, 1.0F) * Count());
        return TrimSize(Count() - share, minimumRemainingExpiration);
    }

    /// Every key and value, expired ones included. Nothing is marked as used.
    QList<std::pair<TKey, TValue>> Entries() const {
        QList<std::pair<TKey, TValue>> all;
        for (const Info& info : usage) {
            all.append({info.key, info.value});
        }
        return all;
    }

private:
    struct Info {
        TKey key;
        TValue value;
        double updateTime = 0;
        /// 0 until the entry is first used.
        double useTime = 0;
    };
    using Position = typename std::list<Info>::iterator;

    static double Now() { return Clock::RealTime(); }

    bool WillBeExpiredIn(const Info& info, quint32 seconds) const {
        return expirationInterval && Now() + seconds > info.updateTime + *expirationInterval;
    }

    Position Store(const TKey& key, TValue value) {
        if (!entries.contains(key)) {
            MakeRoom();
            usage.push_front({key, std::move(value), Now()});
            return *entries.insert(key, usage.begin());
        }
        const Position position = entries.value(key);
        position->value = std::move(value);
        position->updateTime = Now();
        return position;
    }

    void Touch(Position position) {
        position->useTime = Now();
        usage.splice(usage.end(), usage, position);
    }

    Position Erase(Position position) {
        entries.remove(position->key);
        return usage.erase(position);
    }

    void MakeRoom() {
        if (maxCount && Count() >= qint64{*maxCount} + maxCountDelta.value_or(0) - 1) {
            TrimSize(std::max<qint64>(qint64{*maxCount} - 1, 0), 0);
        }
    }

    int TrimSize(qint64 maxSize, quint32 margin) {
        const int before = Count();
        for (auto position = usage.begin();
             expirationInterval && position != usage.end() && Count() > maxSize;) {
            position = WillBeExpiredIn(*position, margin) ? Erase(position) : std::next(position);
        }
        while (Count() > maxSize && (margin == 0 || Now() - usage.front().useTime > margin)) {
            Erase(usage.begin());
        }
        return before - Count();
    }

    Limit expirationInterval;
    Limit maxCount;
    Limit maxCountDelta;
    /// Never used entries first, then the least recently used.
    std::list<Info> usage;
    QHash<TKey, Position> entries;
};

} // namespace Vexlin
