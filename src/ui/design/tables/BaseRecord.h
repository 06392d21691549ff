#pragma once

#include "engine/records/Record.h"
#include "ui/design/tables/IdGenerator.h"

#include <algorithm>

namespace Vexlin {

/// What every entry of the design tables has: the id by which tokens refer to it, and a label for its
/// authors.
struct BaseRecord {
    RECORD(BaseRecord);
    FIELD(QString, Id, "id", IdGenerator::InvalidId);
    FIELD(QString, Name, "name");
};

/// The first of `records` with that id; null when there is none.
template <class TRecord>
const TRecord* FindDesignRecord(const QList<TRecord>& records, const QString& id) {
    const auto found = std::ranges::find(records, id, &BaseRecord::Id);
    return found == records.end() ? nullptr : &*found;
}

/// The variants of one design value, under one id.
template <class TRecord>
struct VariantRecord : BaseRecord {
    RECORD(VariantRecord, BaseRecord);
    FIELD(QList<TRecord>, variants);

    using Variant = TRecord;

    const TRecord* GetVariant(const QString& id) const { return FindDesignRecord(variants, id); }
};

} // namespace Vexlin
