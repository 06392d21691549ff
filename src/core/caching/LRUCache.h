#pragma once

#include "core/logging/VELog.h"
#include "engine/events/Event.h"

#include <QHash>
#include <QList>

#include <list>
#include <utility>

namespace Vexlin {

/// A least-recently-used map whose entries have a cost, such as a size in bytes, and whose total cost is
/// bounded. A locked entry is never evicted.
template <class TKey, class TValue>
class LRUCache {
public:
    /// Without `evicts`, an entry that does not fit is refused instead of making room.
    LRUCache(quint32 costBound, bool evicts) : maxCost(costBound), removeOnFull(evicts) {}

    /// Raised for every entry that leaves, so that the owner can release what it holds.
    Event<TKey, TValue> RemovedCallback;

    qint64 TotalCost() const { return totalCost; }
    bool ContainsKey(const TKey& key) const { return items.contains(key); }

    /// True when the key is now in the cache. A key that was there keeps its value and cost.
    bool Insert(const TKey& key, TValue value, quint32 cost) {
        if (ContainsKey(key)) {
            Touch(items.value(key));
            return true;
        }
        while (removeOnFull && !evictionQueue.empty() && totalCost + cost > maxCost) {
            RemoveItem(evictionQueue.begin());
        }
        if (totalCost + cost > maxCost) {
            VELog::LogWarning("Max Cache Size Reached");
            return false;
        }
        items.insert(key, evictionQueue.insert(evictionQueue.end(), {key, std::move(value), cost}));
        totalCost += cost;
        return true;
    }

    /// The empty value when the key is missing.
    TValue Get(const TKey& key, bool updateUse = true) {
        if (!ContainsKey(key)) {
            return {};
        }
        const Position position = items.value(key);
        if (updateUse) {
            Touch(position);
        }
        return position->value;
    }

    /// The least recently used value that is not locked.
    TValue GetLRU(bool updateUse = true) {
        return evictionQueue.empty() ? TValue{} : Get(evictionQueue.front().key, updateUse);
    }

    /// The locked values in locking order, then the others from the least to the most recently used.
    QList<TValue> GetAll() const {
        QList<TValue> values;
        for (const std::list<Item>* list : {&lockedList, &evictionQueue}) {
            for (const Item& item : *list) {
                values.append(item.value);
            }
        }
        return values;
    }

    void Remove(const TKey& key) {
        if (ContainsKey(key)) {
            RemoveItem(items.value(key));
        }
    }

    /// Announces the entries from the least to the most recently used, then those that were locked in locking
    /// order. While it does, every key is still in the cache and counted in the total.
    void Clear() {
        UnlockAll();
        while (!evictionQueue.empty()) {
            const Position position = evictionQueue.begin();
            position->place = Place::Leaving;
            leavingList.splice(leavingList.end(), evictionQueue, position);
            RemovedCallback.Raise(position->key, position->value);
        }
        items.clear();
        leavingList.clear();
        totalCost = 0;
    }

    /// Removes the entries whose value has gone: an empty pointer, or a reference to a destroyed object.
    void Clean() {
        for (const TKey& key : items.keys()) {
            if (!Get(key, false)) {
                Remove(key);
            }
        }
    }

    void Lock(const TKey& key) { SetLocked(key, true); }
    /// The entry becomes the most recently used.
    void Unlock(const TKey& key) { SetLocked(key, false); }

    void UnlockAll() {
        while (!lockedList.empty()) {
            Unlock(lockedList.front().key);
        }
    }

private:
    /// Leaving: announced by a clearing that has not ended yet.
    enum class Place { InUseOrder, Locked, Leaving };

    struct Item {
        TKey key;
        TValue value;
        quint32 cost = 0;
        Place place = Place::InUseOrder;
    };
    using Position = typename std::list<Item>::iterator;

    std::list<Item>& ListOf(Place place) {
        switch (place) {
        case Place::InUseOrder:
            return evictionQueue;
        case Place::Locked:
            return lockedList;
        case Place::Leaving:
            return leavingList;
        }
        return evictionQueue;
    }

    void Touch(Position position) {
        if (position->place == Place::InUseOrder) {
            evictionQueue.splice(evictionQueue.end(), evictionQueue, position);
        }
    }

    void SetLocked(const TKey& key, bool isLocked) {
        const Place wanted = isLocked ? Place::Locked : Place::InUseOrder;
        const Place other = isLocked ? Place::InUseOrder : Place::Locked;
        if (ContainsKey(key) && items.value(key)->place == other) {
            const Position position = items.value(key);
            position->place = wanted;
            ListOf(wanted).splice(ListOf(wanted).end(), ListOf(other), position);
        }
    }

    void RemoveItem(Position position) {
        const Item item = std::move(*position);
        ListOf(item.place).erase(position);
        items.remove(item.key);
        totalCost -= item.cost;
        RemovedCallback.Raise(item.key, item.value);
    }

    qint64 maxCost;
    bool removeOnFull;
    qint64 totalCost = 0;
    QHash<TKey, Position> items;
    std::list<Item> evictionQueue;
    std::list<Item> lockedList;
    std::list<Item> leavingList;
};

} // namespace Vexlin
