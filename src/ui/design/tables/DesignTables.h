#pragma once

#include "ui/design/tables/DesignRecords.h"

#include <typeindex>

namespace Vexlin {

/// A list of design records of one kind.
class BaseTable {
public:
    virtual ~BaseTable() = default;

    virtual std::type_index RecordType() const = 0;
};

template <class TRecord>
class ScriptableObjectTable : public BaseTable {
public:
    using Record = TRecord;

    explicit ScriptableObjectTable(QList<TRecord> records = {}) : records(std::move(records)) {}

    std::type_index RecordType() const override { return typeid(TRecord); }

    /// The first record with that id; null when there is none.
    const TRecord* Get(const QString& id) const { return FindDesignRecord(records, id); }
    const QList<TRecord>& Data() const { return records; }

private:
    QList<TRecord> records;
};

using AlphaTable = ScriptableObjectTable<AlphaRecord>;
using AlphaReferenceVariantTable = ScriptableObjectTable<AlphaReferenceVariantRecord>;
using ColorVariantTable = ScriptableObjectTable<ColorVariantRecord>;
using ColorReferenceVariantTable = ScriptableObjectTable<ColorReferenceVariantRecord>;
using IconVariantTable = ScriptableObjectTable<IconVariantRecord>;
using TypographyVariantTable = ScriptableObjectTable<TypographyVariantRecord>;
using ImageVariantTable = ScriptableObjectTable<ImageVariantRecord>;
using PrefabVariantTable = ScriptableObjectTable<PrefabVariantRecord>;
using MetricVariantTable = ScriptableObjectTable<MetricVariantRecord>;
using ButtonComponentVariantTable = ScriptableObjectTable<ButtonComponentVariantRecord>;
using GenericComponentVariantTable = ScriptableObjectTable<GenericComponentVariantRecord>;

// These two hold the same kind of record, so a look-up has to name the table that it means.

class IconTypeTable final : public ScriptableObjectTable<TypeRecord> {
public:
    using ScriptableObjectTable::ScriptableObjectTable;
};

class TypographyTypeTable final : public ScriptableObjectTable<TypeRecord> {
public:
    using ScriptableObjectTable::ScriptableObjectTable;
};

/// A table in the list of a TablesManager.
struct BaseTableRecord : BaseRecord {
    std::shared_ptr<const BaseTable> Table;

    std::optional<std::type_index> RecordType() const {
        return Table ? std::optional(Table->RecordType()) : std::nullopt;
    }
};

} // namespace Vexlin
