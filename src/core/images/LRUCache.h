#pragma once

#include "engine/events/Event.h"

#include <QHash>

#include <limits>
#include <list>

namespace Vexlin::Caching {

/// A value that knows how many bytes it takes.
template <class T>
concept ISizeable = requires(const T& value) {
    { value.Size() } -> std::convertible_to<qint64>;
};

/// A map that keeps the sizes of its values within a budget by evicting the least recently used ones.
template <class TKey, ISizeable TValue>
class LRUCache {
public:
    struct Item {
        TKey Key;
        TValue Value;
        /// As the value reported it when it was stored.
        qint64 Size = 0;
    };

    using ValueTest = std::function<bool(const TValue&)>;
    using ItemTest = std::function<bool(const TKey&, const TValue&)>;

    explicit LRUCache(qint64 maxSize, int maxEntries = std::numeric_limits<int>::max())
        : maxSize(maxSize), maxEntries(maxEntries) {}
    Q_DISABLE_COPY_MOVE(LRUCache)

    /// Stores or replaces a value. False when it cannot fit, even after evicting all that `canBeRemoved`
    /// accepts; what was evicted on the way stays evicted.
    bool TryPut(const TKey& key, TValue value, const ValueTest& canBeRemoved = {}) {
        const qint64 size = value.Size();
        if (size > maxSize || maxEntries <= 0) {
            return false;
        }
        const auto mayGo = [&](const TKey& heldKey, const TValue& held) {
            return heldKey != key && (!canBeRemoved || canBeRemoved(held));
        };
        while (!HasRoomFor(key, size)) {
            if (!Evict(mayGo)) {
                return false;
            }
        }
        if (nodes.contains(key)) {
            Take(nodes.value(key));
        }
        items.push_front({key, std::move(value), size});
        nodes.insert(key, items.begin());
        currentSize += size;
        return true;
    }

    /// The value, which becomes the most recently used; null when there is none.
    const TValue* operator[](const TKey& key) {
        const auto found = nodes.constFind(key);
        if (found == nodes.cend()) {
            return nullptr;
        }
        items.splice(items.begin(), items, *found);
        return &items.front().Value;
    }

    /// Evicts the least recently used entry that the test accepts, if there is one.
    bool Evict(const ItemTest& canBeRemoved = {}) {
        for (Node node = items.end(); node != items.begin();) {
            --node;
            if (!canBeRemoved || canBeRemoved(node->Key, node->Value)) {
                EvictNode(node);
                return true;
            }
        }
        return false;
    }

    /// Drops everything, without `OnEvictCallback`.
    void Purge() {
        nodes.clear();
        items.clear();
        currentSize = 0;
    }

    void Purge(const TKey& key) {
        if (nodes.contains(key)) {
            EvictNode(nodes.value(key));
        }
    }

    /// The most recently used first.
    const std::list<Item>& Items() const { return items; }
    qint64 CurrentSize() const { return currentSize; }
    int CurrentCount() const { return static_cast<int>(items.size()); }

    Event<TKey, TValue> OnEvictCallback;

private:
    using Node = typename std::list<Item>::iterator;

    bool HasRoomFor(const TKey& key, qint64 size) const {
        if (nodes.contains(key)) {
            return currentSize - nodes.value(key)->Size + size <= maxSize;
        }
        return currentSize + size <= maxSize && CurrentCount() < maxEntries;
    }

    Item Take(Node node) {
        Item item = std::move(*node);
        items.erase(node);
        nodes.remove(item.Key);
        currentSize -= item.Size;
        return item;
    }

    void EvictNode(Node node) {
        const Item evicted = Take(node);
        OnEvictCallback.Raise(evicted.Key, evicted.Value);
    }

    std::list<Item> items;
    QHash<TKey, Node> nodes;
    qint64 currentSize = 0;
    qint64 maxSize;
    int maxEntries;
};

} // namespace Vexlin::Caching
