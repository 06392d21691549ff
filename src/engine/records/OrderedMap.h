#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace Vexlin {

/// A hash map that remembers the order in which its keys were added, as the server's JSON objects rely on.
/// Iterate with `for (const auto& [key, value] : map)`. Copies are cheap until one of them changes.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using key_type = K;
    using mapped_type = V;
    using value_type = Entry;
    using const_iterator = typename QList<Entry>::const_iterator;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial) {
            Set(entry.first, entry.second);
        }
    }

    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.isEmpty(); }
    bool Contains(const K& key) const { return PositionOf(key) != Missing; }

    /// Null when the key is missing. The pointer lasts until the map changes.
    const V* Find(const K& key) const {
        const qsizetype position = PositionOf(key);
        return position == Missing ? nullptr : &entries[position].second;
    }

    V* Find(const K& key) {
        const qsizetype position = PositionOf(key);
        return position == Missing ? nullptr : &entries[position].second;
    }

    V Get(const K& key, const V& fallback = {}) const {
        const V* found = Find(key);
        return found ? *found : fallback;
    }

    /// Throws std::out_of_range when the key is missing.
    const V& At(const K& key) const {
        if (const V* found = Find(key)) {
            return *found;
        }
        throw std::out_of_range("The key is not in the map.");
    }

    /// Adds an empty value when the key is missing.
    V& operator[](const K& key) {
        V* found = Find(key);
        return found ? *found : Append(key, V{});
    }

    /// Adds or replaces; a replaced value keeps its place.
    void Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }

    /// Leaves the map as it is, and answers false, when the key is present.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    /// Throws std::invalid_argument when the key is present.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value))) {
            throw std::invalid_argument("The key is already in the map.");
        }
    }

    bool Remove(const K& key) {
        const qsizetype removed = PositionOf(key);
        if (removed == Missing) {
            return false;
        }
        entries.removeAt(removed);
        if (entries.size() <= Unindexed) {
            positions.clear();
            return true;
        }
        positions.remove(key);
        for (qsizetype position = removed; position < entries.size(); ++position) {
            positions[entries[position].first] = position;
        }
        return true;
    }

    void Clear() { *this = {}; }

    QList<K> Keys() const {
        QList<K> keys;
        for (const Entry& entry : entries) {
            keys.append(entry.first);
        }
        return keys;
    }

    QList<V> Values() const {
        QList<V> values;
        for (const Entry& entry : entries) {
            values.append(entry.second);
        }
        return values;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    static constexpr qsizetype Missing = -1;
    /// Up to this many entries, which is what most objects of an answer hold, a key is looked for along the
    /// entries; a larger map keeps an index of its keys. Reading an answer makes thousands of small maps.
    static constexpr qsizetype Unindexed = 8;

    qsizetype PositionOf(const K& key) const {
        if (entries.size() > Unindexed) {
            return positions.value(key, Missing);
        }
        for (qsizetype position = 0; position < entries.size(); ++position) {
            if (entries[position].first == key) {
                return position;
            }
        }
        return Missing;
    }

    V& Append(const K& key, V value) {
        V& added = entries.emplaceBack(key, std::move(value)).second;
        if (entries.size() == Unindexed + 1) {
            for (qsizetype position = 0; position < entries.size(); ++position) {
                positions.insert(entries[position].first, position);
            }
        } else if (entries.size() > Unindexed) {
            positions.insert(key, entries.size() - 1);
        }
        return added;
    }

    QList<Entry> entries;
    /// Empty while the map has no more than `Unindexed` entries.
    QHash<K, qsizetype> positions;
};

/// The usual map of a record: a JSON object with free keys.
template <class V>
using StringMap = OrderedMap<QString, V>;

} // namespace Vexlin
