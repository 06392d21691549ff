#pragma once

#include <QHash>

#include <stdexcept>

namespace Vexlin {

/// A service's copy of what a call returned: one value for each key, or with no `TKey` a single one. The
/// owner asks `IsDirty` to choose between the copy and a call. A value that equals `TData{}` counts as none.
template <class TData, class TKey = void>
class ServiceCache : public QHash<TKey, TData> {
public:
    virtual ~ServiceCache() = default;

    virtual void SetDirty(const TKey& key, bool dirty) { dirt.insert(key, dirty); }
    virtual bool IsDirty(const TKey& key) const { return !HasData(key) || dirt.value(key, true); }
    virtual bool HasData(const TKey& key) const { return this->value(key) != TData{}; }

    /// Throws std::out_of_range when the key is missing.
    virtual TData GetData(const TKey& key) const {
        if (!this->contains(key)) {
            throw std::out_of_range("The key is not in the cache.");
        }
        return this->value(key);
    }

    /// Leaves the key's flag as it is.
    virtual void SetData(const TKey& key, const TData& value) { this->insert(key, value); }

private:
    QHash<TKey, bool> dirt;
};

template <class TData>
class ServiceCache<TData, void> {
public:
    virtual ~ServiceCache() = default;

    virtual void SetDirty(bool isDirty) { dirty = isDirty; }
    virtual bool IsDirty() const { return !HasData() || dirty; }
    virtual bool HasData() const { return data != TData{}; }
    virtual TData GetData() const { return data; }

    /// Leaves the flag as it is.
    virtual void SetData(const TData& value) { data = value; }

private:
    TData data{};
    bool dirty = true;
};

} // namespace Vexlin
