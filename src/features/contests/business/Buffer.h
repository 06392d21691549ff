#pragma once

#include "cards/collectibles/CardPorts.h"

#include <QHash>
#include <QString>

#include <deque>

namespace Vexlin::Contests {

/// A bounded first-in-first-out set for each signed-in profile: what one profile has already been told.
/// When a queue outgrows its bound the oldest items go first; 0 means no bound.
template <class T>
class Buffer {
public:
    explicit Buffer(quint32 maxSize) : maxSize(maxSize) {}

    void Add(const T& item) { Add(Collectibles::CardPorts::ProfileId(), item); }

    /// An item already held keeps its place.
    void Add(const QString& profileId, const T& item) {
        if (profileId.isEmpty()) {
            return;
        }
        std::deque<T>& queue = bufferedItems[profileId];
        if (std::ranges::find(queue, item) != queue.end()) {
            return;
        }
        queue.push_back(item);
        while (maxSize != 0 && queue.size() > maxSize) {
            queue.pop_front();
        }
    }

    bool Contains(const T& item) const { return Contains(Collectibles::CardPorts::ProfileId(), item); }

    bool Contains(const QString& profileId, const T& item) const {
        if (profileId.isEmpty() || !bufferedItems.contains(profileId)) {
            return false;
        }
        const std::deque<T>& queue = bufferedItems[profileId];
        return std::ranges::find(queue, item) != queue.end();
    }

    void Clear() { bufferedItems.clear(); }

private:
    quint32 maxSize;
    QHash<QString, std::deque<T>> bufferedItems;
};

} // namespace Vexlin::Contests
