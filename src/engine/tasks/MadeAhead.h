#pragma once

#include <QHash>
#include <QMutex>
#include <QSet>

#include <utility>

namespace Vexlin {

/// What a worker makes before anyone asks for it, kept by key until the main thread takes it. Once a key has
/// been asked for the worker leaves it alone, and what it finishes for the key later is dropped: the main
/// thread made its own meanwhile. Safe to use from any thread.
///
/// A table that a worker fills is never destroyed (make it with `new` and keep it in a static): the program
/// may end while the worker still makes, and the pool it runs on waits for it after the statics have gone.
template <typename Key, typename Value>
class MadeAhead {
public:
    /// Whether the worker should still make the value of `key`.
    bool Wanted(const Key& key) {
        const QMutexLocker locked(&lock);
        return !asked.contains(key) && !made.contains(key);
    }

    /// Keeps what the worker made, unless the main thread asked for `key` meanwhile.
    void Put(const Key& key, Value value) {
        const QMutexLocker locked(&lock);
        if (!asked.contains(key)) {
            made.insert(key, std::move(value));
        }
    }

    /// The value made ahead, or an empty one; from now on the worker passes over `key`.
    Value Take(const Key& key) {
        const QMutexLocker locked(&lock);
        asked.insert(key);
        return made.take(key);
    }

private:
    QMutex lock;
    QHash<Key, Value> made;
    QSet<Key> asked;
};

} // namespace Vexlin
