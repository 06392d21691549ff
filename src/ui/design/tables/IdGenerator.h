#pragma once

#include "engine/text/Guid.h"

#include <QHash>
#include <QStringList>

namespace Vexlin {

/// Ids for design records.
struct IdGenerator {
    /// Stands for no id: a look-up by it finds nothing.
    static constexpr auto InvalidId = "-";

    static bool NamesNothing(const QString& id) { return id.isEmpty() || id == InvalidId; }

    /// A random GUID, which is unique without a look at the ids in use.
    static QString GetUniqueId(const QStringList& /*ids*/ = {}) { return NewGuid(); }

    template <class T>
    static QString GetUniqueId(const QHash<QString, T>* records) {
        return records ? GetUniqueId(records->keys()) : InvalidId;
    }
};

} // namespace Vexlin
