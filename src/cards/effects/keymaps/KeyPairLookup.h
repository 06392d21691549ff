#pragma once

#include "engine/events/OwnedCallback.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace Vexlin::Collectibles {

/// A look-up over a component's authored key pairs, built on the first `TryGetValue` and kept until `Reset`,
/// so pairs changed meanwhile are seen only after a reset. Enumerating does not build it.
template <class T>
class KeyPairLookup {
public:
    using Pairs = QList<std::pair<QString, T>>;

    explicit KeyPairLookup(OwnedCallback<Pairs()> pairs) : pairs(std::move(pairs)) {}

    void Initialize() {
        if (isInitialize) {
            return;
        }
        lookup.clear();
        order.clear();
        for (auto& [key, value] : pairs().value_or(Pairs())) {
            if (!lookup.contains(key)) {
                order.append(key);
            }
            lookup.insert(key, std::move(value));
        }
        isInitialize = true;
    }

    bool TryGetValue(const QString& key, T& value) {
        Initialize();
        const auto found = lookup.constFind(key);
        if (found == lookup.constEnd()) {
            value = T();
            return false;
        }
        value = found.value();
        return true;
    }

    void Reset() {
        lookup.clear();
        order.clear();
        isInitialize = false;
    }

    /// The entries as the look-up holds them now, in the pairs' order.
    Pairs Entries() const {
        Pairs entries;
        for (const QString& key : order) {
            entries.append({key, lookup.value(key)});
        }
        return entries;
    }

private:
    OwnedCallback<Pairs()> pairs;
    QHash<QString, T> lookup;
    QStringList order;
    bool isInitialize = false;
};

} // namespace Vexlin::Collectibles
