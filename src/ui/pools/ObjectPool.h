#pragma once

#include "engine/objects/Ref.h"
#include "engine/records/OrderedMap.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace Vexlin {

/// Keeps objects for reuse, grouped by a tag; a pool that needs no tags leaves them out. It never creates
/// one: when it has none to hand out, its user makes one and registers it. Reuse is first in, first out.
template <class TObject, class TTag = int>
class ObjectPool {
public:
    static constexpr int Unbounded = 0;

    explicit ObjectPool(int maxCount = Unbounded) : maxCount(std::max(maxCount, 0)) {}
    virtual ~ObjectPool() = default;

    /// The number of free objects. Those that are handed out are neither counted nor bounded.
    int Count() const {
        int count = 0;
        for (const auto& [tag, queue] : availableMap) {
            count += int(queue.size());
        }
        return count;
    }

    /// The number of free objects under one tag.
    int Count(const TTag& tag) const {
        const Queue* queue = availableMap.Find(tag);
        return queue ? int(queue->size()) : 0;
    }

    int MaxCount() const { return maxCount; }

    /// Deletes the free objects beyond the new bound, from each tag in turn. Lifting a bound deletes them
    /// all.
    void SetMaxCount(int value) {
        value = std::max(value, 0);
        if (value == maxCount) {
            return;
        }
        for (int surplus = Count() - value; surplus > 0;) {
            for (const TTag& tag : availableMap.Keys()) {
                if (surplus > 0 && !availableMap.At(tag).isEmpty()) {
                    DeleteOldest(tag, 1);
                    --surplus;
                }
            }
        }
        maxCount = value;
    }

    /// Empty when the tag has no free object.
    Ref<TObject> TryAcquireObject(const TTag& tag = {}) {
        Queue* queue = availableMap.Find(tag);
        while (queue && !queue->isEmpty()) {
            const Ref<TObject> object = queue->takeFirst();
            if (Exists(object)) {
                acquired.insert(object);
                return object;
            }
            OnRemove(object);
        }
        return {};
    }

    /// Registers a new object as handed out. A full pool refuses.
    virtual bool AddAndAcquireObject(const Ref<TObject>& object, const TTag& tag = {}) {
        if (!object || IsFull() || tagMap.contains(object)) {
            return false;
        }
        ForgetDestroyedHandedOut();
        acquired.insert(object);
        tagMap.insert(object, tag);
        return true;
    }

    /// Whether the object is handed out now, under that tag.
    bool IsAcquired(const Ref<TObject>& object, const TTag& tag) const {
        return acquired.contains(object) && tagMap.value(object) == tag;
    }

    /// Takes a handed-out object back. After false, the object is the caller's to destroy.
    virtual bool ReleaseObject(const Ref<TObject>& object) {
        if (!acquired.remove(object)) {
            return false;
        }
        if (IsFull() || !Exists(object)) {
            OnRemove(object);
            return false;
        }
        const TTag tag = tagMap.value(object);
        availableMap.TryAdd(tag, {});
        availableMap.Find(tag)->append(object);
        return true;
    }

    /// Deletes a handed-out object.
    bool DeleteObject(const Ref<TObject>& object) {
        if (!acquired.remove(object)) {
            return false;
        }
        OnDelete(object);
        return true;
    }

    /// Deletes a share (1 is all) of every tag's free objects, oldest first. Returns how many.
    int Clear(float percentageToClear = 1) {
        int count = 0;
        for (const TTag& tag : availableMap.Keys()) {
            count += ClearTag(tag, percentageToClear);
        }
        return count;
    }

    int ClearTag(const TTag& tag, float percentageToClear = 1) {
        const Queue* queue = availableMap.Find(tag);
        if (!queue || !(percentageToClear > 0)) {
            return 0;
        }
        return DeleteOldest(tag, int(std::min(percentageToClear, 1.0F) * float(queue->size())));
    }

    /// Forgets the objects that were destroyed behind the pool's back.
    void RemoveDestroyedGameObjects() {
        for (const Ref<TObject>& object : tagMap.keys()) {
            if (object) {
                continue;
            }
            if (!acquired.remove(object)) {
                availableMap.Find(tagMap.value(object))->removeOne(object);
            }
            OnRemove(object);
        }
    }

protected:
    virtual bool Exists(const Ref<TObject>& object) const { return bool(object); }
    /// The pool forgets an object.
    virtual void OnRemove(const Ref<TObject>& object) { tagMap.remove(object); }
    virtual void OnDelete(const Ref<TObject>& object) { OnRemove(object); }

private:
    using Queue = QList<Ref<TObject>>;

    /// A user gives back or deletes what it was handed, and hears of one destroyed meanwhile from its
    /// `OnDestroy`. One that never woke ends without it, deleted with its screen before it showed: that one
    /// is dropped here. This runs at every addition and such a loss is rare, so a look through comes first;
    /// only when it finds one does the pool walk a copy, as an `OnRemove` may change what it holds.
    void ForgetDestroyedHandedOut() {
        if (std::ranges::all_of(std::as_const(acquired),
                                [](const Ref<TObject>& object) { return bool(object); })) {
            return;
        }
        for (const Ref<TObject>& object : QList<Ref<TObject>>(acquired.cbegin(), acquired.cend())) {
            if (!object) {
                acquired.remove(object);
                OnRemove(object);
            }
        }
    }

    bool IsFull() const { return maxCount != Unbounded && Count() >= maxCount; }

    /// Returns how many of them still existed.
    int DeleteOldest(const TTag& tag, int count) {
        Queue& queue = *availableMap.Find(tag);
        const Queue oldest = queue.first(count);
        queue.remove(0, count);
        int deleted = 0;
        for (const Ref<TObject>& object : oldest) {
            deleted += Exists(object) ? 1 : 0;
            OnDelete(object);
        }
        return deleted;
    }

    OrderedMap<TTag, Queue> availableMap;
    QSet<Ref<TObject>> acquired;
    QHash<Ref<TObject>, TTag> tagMap;
    int maxCount;
};

} // namespace Vexlin
