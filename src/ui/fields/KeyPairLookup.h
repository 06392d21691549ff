#pragma once

#include "engine/events/EngineLog.h"
#include "engine/objects/Ref.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Vexlin::Fields {

/// The dictionary of a map field, built from its authored key pairs on first use. The first pair of a key
/// wins; a repeated one is reported once, when the dictionary is built.
template <class T>
class KeyPairLookup {
public:
    using Pairs = QList<std::pair<QString, T>>;

    template <class MakePairs>
    const QHash<QString, T>& Get(MakePairs&& makePairs) {
        return Get(std::forward<MakePairs>(makePairs), [](const T&) {});
    }

    /// The same, and `added` sees each value that goes in as it goes in (a repeated key's does not).
    template <class MakePairs, class Added>
    const QHash<QString, T>& Get(MakePairs&& makePairs, Added&& added) {
        if (!lookup) {
            lookup.emplace();
            for (auto& [key, value] : makePairs()) {
                if (lookup->contains(key)) {
                    EngineLog::Warning("Multiple keys found: " + key);
                    continue;
                }
                added(value);
                lookup->insert(key, std::move(value));
            }
        }
        return *lookup;
    }

    void Drop() { lookup.reset(); }

private:
    std::optional<QHash<QString, T>> lookup;
};

/// Reads the authored pairs of a list: each entry's `key`, and the member that holds its value.
template <class T, class List, class Member>
QList<std::pair<QString, T>> PairsOf(const List& pairs, Member value) {
    QList<std::pair<QString, T>> read;
    for (const auto& pair : pairs) {
        read.append({pair->key, T((*pair).*value)});
    }
    return read;
}

/// The authored pairs themselves under their keys, passing over empty entries.
template <class Pair, class List>
QList<std::pair<QString, Ref<Pair>>> EntriesOf(const List& pairs) {
    QList<std::pair<QString, Ref<Pair>>> read;
    for (const Ref<Pair>& pair : pairs) {
        if (pair) {
            read.append({pair->key, pair});
        }
    }
    return read;
}

} // namespace Vexlin::Fields
